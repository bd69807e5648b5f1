#include "model/BestandsGetal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vdl {

namespace {

constexpr int SignificanteCijfers = 15;

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string RealNaarBestandsTekst(double waarde, char decimaalTeken)
{
    if (waarde == 0.0) {
        return "0";
    }
    if (std::isnan(waarde)) {
        return "NAN";
    }
    if (std::isinf(waarde)) {
        return waarde > 0 ? "INF" : "-INF";
    }
    // d.dddddddddddddde±x: the 15 significant digits and the exponent.
    char buffer[64];
    const auto geschreven = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(waarde),
                                          std::chars_format::scientific, SignificanteCijfers - 1);
    const std::string wetenschappelijk(buffer, geschreven.ptr);
    const auto e = wetenschappelijk.find('e');
    std::string cijfers = wetenschappelijk.substr(0, 1) + wetenschappelijk.substr(2, e - 2);
    const int exponent = std::atoi(wetenschappelijk.c_str() + e + 1);
    while (cijfers.size() > 1 && cijfers.back() == '0') {
        cijfers.pop_back();
    }

    std::string tekst = waarde < 0 ? "-" : "";
    if (exponent < -5 || exponent >= SignificanteCijfers) {
        tekst += cijfers.substr(0, 1);
        if (cijfers.size() > 1) {
            tekst += decimaalTeken + cijfers.substr(1);
        }
        return tekst + "E" + std::to_string(exponent);
    }
    if (exponent < 0) {
        return tekst + "0" + decimaalTeken + std::string(-exponent - 1, '0') + cijfers;
    }
    const auto voorKomma = std::size_t(exponent) + 1;
    if (cijfers.size() <= voorKomma) {
        return tekst + cijfers + std::string(voorKomma - cijfers.size(), '0');
    }
    return tekst + cijfers.substr(0, voorKomma) + decimaalTeken + cijfers.substr(voorKomma);
}

std::optional<double> BestandsTekstNaarReal(const std::string& tekst, char decimaalTeken)
{
    const auto begin = tekst.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    const auto einde = tekst.find_last_not_of(' ') + 1;

    // Validate by hand, then hand a point-form copy to from_chars.
    std::string getal;
    std::size_t i = begin;
    if (tekst[i] == '+' || tekst[i] == '-') {
        getal += tekst[i++];
    }
    int mantisseCijfers = 0;
    bool scheidingGezien = false;
    for (; i < einde; ++i) {
        if (IsCijfer(tekst[i])) {
            ++mantisseCijfers;
            getal += tekst[i];
        } else if (tekst[i] == decimaalTeken && !scheidingGezien) {
            scheidingGezien = true;
            getal += '.';
        } else {
            break;
        }
    }
    if (mantisseCijfers == 0) {
        return std::nullopt;
    }
    if (i < einde && (tekst[i] == 'e' || tekst[i] == 'E')) {
        getal += 'e';
        ++i;
        if (i < einde && (tekst[i] == '+' || tekst[i] == '-')) {
            getal += tekst[i++];
        }
        int exponentCijfers = 0;
        for (; i < einde && IsCijfer(tekst[i]); ++i, ++exponentCijfers) {
            getal += tekst[i];
        }
        if (exponentCijfers == 0) {
            return std::nullopt;
        }
    }
    if (i != einde) {
        return std::nullopt;
    }

    // Out of the double range is no usable number either.
    const char* eerste = getal.c_str() + (getal[0] == '+' ? 1 : 0);
    double waarde = 0.0;
    const auto [rest, fout] = std::from_chars(eerste, getal.c_str() + getal.size(), waarde);
    if (fout != std::errc{} || rest != getal.c_str() + getal.size()) {
        return std::nullopt;
    }
    return waarde;
}

std::optional<std::int32_t> BestandsTekstNaarInt(const std::string& tekst)
{
    std::size_t i = tekst.find_first_not_of(' ');
    if (i == std::string::npos) {
        return std::nullopt;
    }
    const bool negatief = tekst[i] == '-';
    if (tekst[i] == '+' || negatief) {
        ++i;
    }
    if (i == tekst.size() || !IsCijfer(tekst[i])) {
        return std::nullopt;
    }
    const std::string getal = (negatief ? "-" : "") + tekst.substr(i);
    std::int32_t waarde = 0;
    const auto [rest, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    if (fout != std::errc{} || rest != getal.data() + getal.size()) {
        return std::nullopt;
    }
    return waarde;
}

std::string GeenGeldigeIntegerMelding(const std::string& waarde)
{
    return "''" + waarde + "'' is not a valid integer value";
}

std::string GeenGeldigeRealMelding(const std::string& waarde)
{
    return "'" + waarde + "' is not a valid floating point value";
}

}  // namespace vdl
