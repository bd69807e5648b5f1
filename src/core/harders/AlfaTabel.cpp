#include "harders/AlfaTabel.h"

#include <cmath>

namespace vdl {

namespace {

// Hundredths for the classes 1 .. 100 (class k holds k - 1 < IC <= k).
constexpr int alfaHonderdsten[100] = {
    99, 99, 98, 97, 97, 96, 95, 94, 94, 93,  //  0 < IC <= 10
    93, 92, 90, 90, 89, 88, 88, 87, 86, 86,  // 10 < IC <= 20
    85, 84, 83, 82, 82, 80, 80, 79, 77, 76,  // 20 < IC <= 30
    76, 75, 74, 72, 72, 71, 70, 70, 68, 68,  // 30 < IC <= 40
    67, 65, 64, 63, 63, 62, 60, 60, 59, 58,  // 40 < IC <= 50
    57, 56, 55, 54, 52, 51, 50, 48, 48, 47,  // 50 < IC <= 60
    45, 45, 43, 42, 41, 40, 40, 38, 37, 35,  // 60 < IC <= 70
    35, 34, 32, 31, 30, 29, 28, 26, 25, 24,  // 70 < IC <= 80
    24, 23, 21, 20, 19, 18, 16, 14, 14, 12,  // 80 < IC <= 90
    11, 10, 8,  7,  6,  6,  4,  3,  2,  1,   // 90 < IC <  100
};

long double Tabelwaarde(long double ic)
{
    if (ic >= 100)
        return 0;
    if (ic <= 0)
        return 1;
    const int klasse = static_cast<int>(std::ceil(ic));
    // The exact quotient of two integers is the nearest extended value of the decimal.
    return alfaHonderdsten[klasse - 1] / 100.0L;
}

}  // namespace

long double AlfaWaarde(long double ic)
{
    // The small addition keeps every value off the class borders of the Lw table.
    return Tabelwaarde(ic) + 0.0001L;
}

}  // namespace vdl
