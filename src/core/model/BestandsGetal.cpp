/*
 * Converts numbers between doubles or 32-bit integers and the text the files hold, and builds the
 * messages for a text that is no number. Writing gets the digits and exponent from to_chars in
 * scientific form, then places the separator by the exponent. Reading a real first checks and
 * rewrites the text with GetalInPuntVorm, then hands the point form to DecimaalGetalNaarDouble.
 * Both messages pass the value through Zichtbaar.
 */
#include "model/BestandsGetal.h"

#include "model/DecimaalGetal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vdl {

namespace {

// to_chars gets one less as its precision, because the first digit stands before the point.
constexpr int SignificanteCijfers = 15;

bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}

// A longer value shows its start and "...": a message of megabytes would
// take the message dialog minutes to lay out and run off the screen.
constexpr std::size_t LangsteZichtbareWaarde = 200;

// The value as a message shows it, with control characters escaped.
std::string Zichtbaar(std::string_view waarde)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string tekst;
    tekst.reserve(std::min(waarde.size(), LangsteZichtbareWaarde) + 8);
    for (const char c : waarde) {
        const auto b = static_cast<unsigned char>(c);
        const bool begintTeken = (b & 0xC0) != 0x80;  // not inside a UTF-8 sequence
        // The cut falls only on a byte that starts a character, so a UTF-8 sequence is never
        // split; the limit counts bytes of the escaped text, where an escaped byte takes four.
        if (begintTeken && tekst.size() >= LangsteZichtbareWaarde) {
            return tekst + "...";
        }
        if (b < 0x20 || b == 0x7F) {
            tekst += "\\x";
            tekst += hex[b >> 4];
            tekst += hex[b & 0xF];
        } else {
            tekst += c;
        }
    }
    return tekst;
}

}  // namespace

std::string RealNaarBestandsTekst(double waarde, char decimaalTeken)
{
    // Also catches -0.0, which compares equal, so no "-0" is written.
    if (waarde == 0.0) {
        return "0";
    }
    if (std::isnan(waarde)) {
        return "0";
    }
    // The largest double is finite, so this recursion goes one level deep.
    if (std::isinf(waarde)) {
        const double grootste = std::numeric_limits<double>::max();
        return RealNaarBestandsTekst(waarde > 0 ? grootste : -grootste, decimaalTeken);
    }
    // d.dddddddddddddde±x: the 15 significant digits and the exponent.
    char buffer[64];
    const auto geschreven = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(waarde),
                                          std::chars_format::scientific, SignificanteCijfers - 1);
    // For 6.3 the text is "6.30000000000000e+00": cijfers becomes "630000000000000", exponent 0,
    // and the loop below trims it to "63".
    const std::string wetenschappelijk(buffer, geschreven.ptr);
    const auto e = wetenschappelijk.find('e');
    std::string cijfers = wetenschappelijk.substr(0, 1) + wetenschappelijk.substr(2, e - 2);
    const int exponent = std::atoi(wetenschappelijk.c_str() + e + 1);
    while (cijfers.size() > 1 && cijfers.back() == '0') {
        cijfers.pop_back();
    }

    std::string tekst = waarde < 0 ? "-" : "";
    // 1.5e20 has exponent 20 and cijfers "15", giving "1,5E20".
    if (exponent < -5 || exponent >= SignificanteCijfers) {
        tekst += cijfers.substr(0, 1);
        if (cijfers.size() > 1) {
            tekst += decimaalTeken + cijfers.substr(1);
        }
        return tekst + "E" + std::to_string(exponent);
    }
    if (exponent < 0) {
        // For 0.0012 the exponent is -3 and cijfers "12": two zeros after "0," give "0,0012".
        return tekst + "0" + decimaalTeken + std::string(-exponent - 1, '0') + cijfers;
    }
    const auto voorKomma = std::size_t(exponent) + 1;
    if (cijfers.size() <= voorKomma) {
        // For 1200 cijfers is "12" and voorKomma 4, so two zeros are added and no separator.
        return tekst + cijfers + std::string(voorKomma - cijfers.size(), '0');
    }
    // For 6.3, voorKomma 1 gives "6", the separator, then "3".
    return tekst + cijfers.substr(0, voorKomma) + decimaalTeken + cijfers.substr(voorKomma);
}

std::optional<double> BestandsTekstNaarReal(std::string_view tekst)
{
    // The check happens here because DecimaalGetalNaarDouble expects a text that has already been
    // checked.
    const std::optional<std::string> puntVorm = GetalInPuntVorm(tekst);
    if (!puntVorm)
        return std::nullopt;
    return DecimaalGetalNaarDouble(*puntVorm);
}

std::optional<std::string> GetalInPuntVorm(std::string_view tekst)
{
    // Only spaces count as blanks; a tab makes the text no number.
    const auto begin = tekst.find_first_not_of(' ');
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    const auto einde = tekst.find_last_not_of(' ') + 1;

    // Validate by hand, building the point form on the way.
    std::string getal;
    getal.reserve(einde - begin);
    std::size_t i = begin;
    // A "+" is dropped from the point form; only "-" is kept.
    if (tekst[i] == '+' || tekst[i] == '-') {
        if (tekst[i] == '-') {
            getal += '-';
        }
        ++i;
    }
    int mantisseCijfers = 0;
    bool scheidingGezien = false;
    for (; i < einde; ++i) {
        if (IsCijfer(tekst[i])) {
            ++mantisseCijfers;
            getal += tekst[i];
        } else if ((tekst[i] == ',' || tekst[i] == '.') && !scheidingGezien) {
            scheidingGezien = true;
            getal += '.';
        } else {
            break;
        }
    }
    // A sign or a separator alone, with no digit, is refused; "5," and ",5" are accepted.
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
    // Any character left over, a second separator say, refuses the text.
    if (i != einde) {
        return std::nullopt;
    }
    return getal;
}

std::optional<std::int32_t> BestandsTekstNaarInt(std::string_view tekst)
{
    // Only leading blanks are skipped; a trailing blank leaves rest short of eind and is refused.
    std::size_t i = tekst.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return std::nullopt;
    }
    const bool negatief = tekst[i] == '-';
    if (tekst[i] == '+' || negatief) {
        ++i;
    }
    if (i == tekst.size() || !IsCijfer(tekst[i])) {
        return std::nullopt;
    }
    // The magnitude as unsigned, so that -2147483648 fits before the sign.
    std::uint32_t grootte = 0;
    const char* eind = tekst.data() + tekst.size();
    const auto [rest, fout] = std::from_chars(tekst.data() + i, eind, grootte);
    // from_chars already fails beyond 32 bits unsigned; grens narrows that to the int32 range for
    // the sign.
    const std::uint32_t grens = negatief ? 2147483648u : 2147483647u;
    if (fout != std::errc{} || rest != eind || grootte > grens) {
        return std::nullopt;
    }
    // 0u - grootte wraps modulo 2^32, so for 2147483648 the conversion gives -2147483648.
    return negatief ? static_cast<std::int32_t>(0u - grootte) : static_cast<std::int32_t>(grootte);
}

std::string GeenGeldigeIntegerMelding(std::string_view waarde)
{
    return std::string("''").append(Zichtbaar(waarde)).append("'' is not a valid integer value");
}

std::string GeenGeldigeRealMelding(std::string_view waarde)
{
    return std::string("'").append(Zichtbaar(waarde)).append("' is not a valid floating point value");
}

}  // namespace vdl
