#include "model/GetalTekst.h"

#include "model/Afronden.h"
#include "model/DecimaalGetal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vdl {

namespace {

// Fixed-point text of v with a comma, for values the 15-digit placement
// cannot express (one million and up, or tiny non-zero values).
std::string VasteKomma(double v, int afrondenOp)
{
    char buf[400];
    const auto [eind, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, afrondenOp);
    std::string tekst = ec == std::errc{} ? std::string(buf, eind) : std::string("0");
    for (char& c : tekst)
        if (c == '.')
            c = ',';
    return tekst;
}

}  // namespace

std::string RealToString(double alfa, int afrondenOp)
{
    // Extreme inputs can drive a calculation to NaN or infinity; every label,
    // the report and the command line show that as "not determined".
    if (!std::isfinite(alfa))
        return NietBepaald;
    if (afrondenOp < 0)
        afrondenOp = 0;
    if (afrondenOp > 9)
        afrondenOp = 9;
    long double f = 1.0L;
    for (int i = 0; i < afrondenOp; ++i)
        f *= 10.0L;

    // The product is exact in extended precision, so a half is a true half.
    const long double n = RondHalfEven(static_cast<long double>(alfa) * f);
    const double v = static_cast<double>(n / f);
    if (n == 0.0L)
        return afrondenOp == 0 ? "0" : "0," + std::string(afrondenOp, '0');

    // 15 significant digits: d.dddddddddddddde±x
    char buf[64];
    const auto [eind, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string wetenschappelijk(buf, eind);
    const std::string cijfers = wetenschappelijk.substr(0, 1) + wetenschappelijk.substr(2, 14);
    const int e = std::atoi(wetenschappelijk.c_str() + wetenschappelijk.find('e') + 1);

    std::string tekst = v < 0 ? "-" : "";
    std::string geheel;
    std::string fractie;
    if (e >= 0 && e <= 5) {
        geheel = cijfers.substr(0, e + 1);
        fractie = cijfers.substr(e + 1);
    } else if (e >= -6 && e <= -1) {
        geheel = "0";
        fractie = std::string(-e - 1, '0') + cijfers;
    } else {
        return tekst + VasteKomma(v, afrondenOp);
    }

    tekst += geheel;
    if (afrondenOp > 0) {
        tekst += ',';
        tekst += fractie.substr(0, afrondenOp);
    }
    return tekst;
}

double StringToReal(const std::string& realString)
{
    std::string tekst = realString;
    const auto komma = tekst.find(',');
    if (komma == std::string::npos)
        tekst += '.';
    else
        tekst[komma] = '.';

    // Grammar: blanks, sign, digits with at most one point, optional exponent, end.
    std::size_t i = 0;
    while (i < tekst.size() && tekst[i] == ' ')
        ++i;
    const std::size_t begin = i;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
        ++i;
    bool punt = false;
    std::string mantisseCijfers;
    std::string gelezenCijfers;
    for (; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c >= '0' && c <= '9') {
            mantisseCijfers += c;
            gelezenCijfers += c;
        } else if (c == '.' && !punt) {
            punt = true;
        } else {
            break;
        }
    }
    bool geldig = true;
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
            ++i;
        std::size_t exponentCijfers = 0;
        for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i, ++exponentCijfers)
            gelezenCijfers += tekst[i];
        geldig = exponentCijfers > 0;
    }
    geldig = geldig && i == tekst.size();

    if (geldig) {
        if (mantisseCijfers.empty())
            return 0.0;
        std::string_view getal(tekst);
        getal.remove_prefix(begin);
        if (getal[0] == '+')
            getal.remove_prefix(1);
        return DecimaalGetalNaarDouble(getal);
    }

    // Not a number: the digits read so far, as one whole number.
    double waarde = 0.0;
    std::from_chars(gelezenCijfers.data(), gelezenCijfers.data() + gelezenCijfers.size(), waarde);
    return waarde;
}

}  // namespace vdl
