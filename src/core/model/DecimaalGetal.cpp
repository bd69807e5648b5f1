/*
 * Converts a checked point-form decimal to a double with from_chars. Only when that reports out of
 * range does OrdeVanGrootte, reading the same grammar by hand, decide between underflow (0) and
 * overflow (largest double with the sign).
 */
#include "model/DecimaalGetal.h"

#include <charconv>
#include <limits>

namespace vdl {

namespace {

bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten of the first non-zero digit, exponent included; large
// enough exponents saturate, which is all the sign test below needs.
long OrdeVanGrootte(std::string_view tekst)
{
    std::size_t i = tekst.empty() || tekst[0] != '-' ? 0 : 1;
    long orde = 0;
    bool gevonden = false;
    // Each integer digit after the first non-zero one raises the order: "0123" gives 2.
    for (; i < tekst.size() && IsCijfer(tekst[i]); ++i) {
        if (gevonden) {
            ++orde;
        } else if (tekst[i] != '0') {
            gevonden = true;
        }
    }
    if (i < tekst.size() && tekst[i] == '.') {
        for (++i; i < tekst.size() && IsCijfer(tekst[i]); ++i) {
            // Each fraction digit up to the first non-zero one lowers it: "0.005" gives -3.
            if (!gevonden) {
                --orde;
                gevonden = tekst[i] != '0';
            }
        }
    }
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        const bool negatief = i < tekst.size() && tekst[i] == '-';
        if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
            ++i;
        }
        long exponent = 0;
        for (; i < tekst.size() && IsCijfer(tekst[i]); ++i) {
            // Saturating near a million keeps a long exponent text from overflowing long.
            if (exponent < 1000000) {
                exponent = exponent * 10 + (tekst[i] - '0');
            }
        }
        orde += negatief ? -exponent : exponent;
    }
    return orde;
}

}  // namespace

double DecimaalGetalNaarDouble(std::string_view puntVorm)
{
    double waarde = 0.0;
    const auto [eind, fout] = std::from_chars(puntVorm.data(), puntVorm.data() + puntVorm.size(), waarde);
    if (fout != std::errc::result_out_of_range) {
        return waarde;
    }
    // A negative order means below 1, so the range error was an underflow: "1e-400" has order -400
    // and gives 0, "1e400" has order 400 and gives the largest double.
    if (OrdeVanGrootte(puntVorm) < 0) {
        return 0.0;
    }
    const double grootste = std::numeric_limits<double>::max();
    return !puntVorm.empty() && puntVorm[0] == '-' ? -grootste : grootste;
}

}  // namespace vdl
