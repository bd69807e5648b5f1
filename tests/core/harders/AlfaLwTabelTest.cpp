/*
 * Tests the two Harders lookup tables one value at a time. AlfaWaarde maps an IC percentage to its
 * class value plus 0.0001. LwFactor looks up the row holding p in the column of the length Lw.
 * Cases sit on and just past the class borders, and values must match exactly, so any change in
 * comparison or rounding shows up.
 */
#include "harders/AlfaTabel.h"
#include "harders/LwTabel.h"

#include <gtest/gtest.h>

#include <cmath>

using vdl::AlfaWaarde;
using vdl::LwFactor;

namespace {

// One IC input with the table value printed for its class. The expected Alfa is that value plus
// 0.0001.
struct AlfaGeval {
    long double ic;
    long double tabelwaarde;
};

// gtest uses this overload to name a failing parameter by its IC, instead of printing raw bytes.
void PrintTo(const AlfaGeval& g, std::ostream* os)
{
    *os << "IC " << static_cast<double>(g.ic);
}

// The smallest extended value above a whole percent belongs to the next class.
long double NetBoven(long double x)
{
    // Returns the next representable long double above x. An x that sits exactly on a class border
    // thus moves into the class above it.
    return std::nextafter(x, 1000.0L);
}

class AlfaWaardeTest : public testing::TestWithParam<AlfaGeval> {};

TEST_P(AlfaWaardeTest, TabelwaardePlusEenTienduizendste)
{
    // Exact equality works because the expected value is built with the same long double addition.
    EXPECT_EQ(AlfaWaarde(GetParam().ic), GetParam().tabelwaarde + 0.0001L);
}

// A border value stays in the lower class and the value just past it moves up. For example, IC 2
// gives 0.99 while NetBoven(2) gives 0.98, and IC 100 or more gives 0.00.
INSTANTIATE_TEST_SUITE_P(Klassen, AlfaWaardeTest,
                         testing::Values(AlfaGeval{0, 1.00L}, AlfaGeval{0.5L, 0.99L}, AlfaGeval{2, 0.99L},
                                         AlfaGeval{NetBoven(2), 0.98L}, AlfaGeval{14.67L, 0.89L},
                                         AlfaGeval{17.74L, 0.87L}, AlfaGeval{5.95L, 0.96L}, AlfaGeval{42.5L, 0.64L},
                                         AlfaGeval{50, 0.58L}, AlfaGeval{NetBoven(50), 0.57L}, AlfaGeval{60, 0.47L},
                                         AlfaGeval{NetBoven(60), 0.45L}, AlfaGeval{99, 0.02L}, AlfaGeval{99.5L, 0.01L},
                                         AlfaGeval{100, 0.00L}, AlfaGeval{250, 0.00L}));

struct LwGeval {
    int lw;
    long double p;
    long double factor;
};

void PrintTo(const LwGeval& g, std::ostream* os)
{
    *os << "Lw " << g.lw << ", p " << static_cast<double>(g.p);
}

class LwFactorTest : public testing::TestWithParam<LwGeval> {};

TEST_P(LwFactorTest, RijVanPInDeKolomVanLw)
{
    // Compared exactly, so the table values must come back bit for bit as long doubles.
    EXPECT_EQ(LwFactor(GetParam().lw, GetParam().p), GetParam().factor);
}

// A p above the last row of its column, such as 1.0001 at Lw 6, gives 1.00.
INSTANTIATE_TEST_SUITE_P(Voorbeelden, LwFactorTest,
                         testing::Values(LwGeval{30, 0.5501L, 1.00L}, LwGeval{30, 0.5401L, 0.99L},
                                         LwGeval{6, 0.0601L, 0.15L}, LwGeval{6, 1.0001L, 1.00L},
                                         LwGeval{12, 0.9601L, 1.00L}, LwGeval{12, 0.5001L, 0.86L}));

// A row holds a < p <= b; above the last row of its column a factor is 1.00.
INSTANTIATE_TEST_SUITE_P(Rijgrenzen, LwFactorTest,
                         testing::Values(LwGeval{6, 0, 0.05L}, LwGeval{30, -0.1L, 0.16L}, LwGeval{18, 0.0001L, 0.13L},
                                         LwGeval{6, 0.025L, 0.07L}, LwGeval{6, 0.0251L, 0.11L},
                                         LwGeval{30, 0.55L, 0.99L}, LwGeval{24, 0.625L, 0.99L},
                                         LwGeval{24, 0.6251L, 1.00L}, LwGeval{18, 0.7L, 0.99L},
                                         LwGeval{18, 0.7001L, 1.00L}, LwGeval{12, 0.85L, 0.99L},
                                         LwGeval{12, 0.8501L, 1.00L}, LwGeval{6, 0.95L, 0.99L},
                                         LwGeval{6, 0.9501L, 1.00L}));

// Lw 10 is not one of the lengths the other cases use (6, 12, 18, 24, 30), and it gives 1.00 for
// any p.
TEST(LwFactor, OnbekendeLengteRemtNiet)
{
    EXPECT_EQ(LwFactor(10, 0.3L), 1.00L);
}

}  // namespace
