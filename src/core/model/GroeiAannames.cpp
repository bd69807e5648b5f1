/*
 * Turns growth assumptions into text and back: whole hundredths of a percent are written with a
 * chosen decimal sign, and text is read back into hundredths or a year. Both readers trim spaces
 * first and return nothing, not a partial value, for text they refuse.
 */
#include "model/GroeiAannames.h"

#include <cstdlib>

namespace vdl {

namespace {

bool AlleenCijfers(std::string_view tekst)
{
    return tekst.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view ZonderSpaties(std::string_view tekst)
{
    const std::size_t begin = tekst.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {};
    return tekst.substr(begin, tekst.find_last_not_of(' ') - begin + 1);
}

}  // namespace

std::string PercentageTekst(int honderdsten, char decimaalTeken)
{
    // Sign and magnitude are split so the remainder stays positive: -125 gives rest 25 and
    // "-1,25"; 5 gives "0,05" through the padding zero.
    const int waarde = std::abs(honderdsten);
    const int rest = waarde % 100;
    return (honderdsten < 0 ? "-" : "") + std::to_string(waarde / 100) + decimaalTeken + (rest < 10 ? "0" : "") +
           std::to_string(rest);
}

std::optional<int> HonderdstenUitTekst(std::string_view tekst)
{
    tekst = ZonderSpaties(tekst);
    const bool negatief = !tekst.empty() && tekst.front() == '-';
    if (negatief || (!tekst.empty() && tekst.front() == '+'))
        tekst.remove_prefix(1);
    // A comma or a point splits the number; in "1,2,3" the decimals "2,3" fail the digit check,
    // while ",5" passes as 50.
    const std::size_t scheiding = tekst.find_first_of(",.");
    std::string_view geheel = tekst.substr(0, scheiding);
    std::string_view decimalen = scheiding == std::string_view::npos ? "" : tekst.substr(scheiding + 1);
    if ((geheel.empty() && decimalen.empty()) || !AlleenCijfers(geheel) || !AlleenCijfers(decimalen))
        return std::nullopt;
    // Finer than a hundredth only with zeros.
    while (decimalen.size() > 2 && decimalen.back() == '0')
        decimalen.remove_suffix(1);
    // Leading zeros are dropped so "0000012" counts as two digits for the length check below.
    while (geheel.size() > 1 && geheel.front() == '0')
        geheel.remove_prefix(1);
    // Far beyond any limit of a growth, and within int.
    if (decimalen.size() > 2 || geheel.size() > 6)
        return std::nullopt;
    int waarde = 0;
    for (const char c : geheel)
        waarde = waarde * 10 + (c - '0');
    // Pads the decimals to two places: "1,5" gives 1, then 15, then 150.
    for (std::size_t d = 0; d < 2; ++d)
        waarde = waarde * 10 + (d < decimalen.size() ? decimalen[d] - '0' : 0);
    return negatief ? -waarde : waarde;
}

std::optional<int> JaarUitTekst(std::string_view tekst)
{
    tekst = ZonderSpaties(tekst);
    // At most four digits, so at most 9999; whether the year lies in the range of a base year is
    // not checked here.
    if (tekst.empty() || tekst.size() > 4 || !AlleenCijfers(tekst))
        return std::nullopt;
    int jaar = 0;
    for (const char c : tekst)
        jaar = jaar * 10 + (c - '0');
    return jaar;
}

}  // namespace vdl
