/*
 * Formats a count's pae totals, peak-hour factors and pae factors as text, and parses a typed pae
 * factor into integer hundredths.
 */
#include "telling/TellingTeksten.h"

#include "model/GetalTekst.h"

namespace vdl {

std::string PaeTekst(std::int64_t honderdsten)
{
    return RealToString(static_cast<double>(honderdsten) / 100.0, 1);
}

std::string SpitsuurfactorTekst(const UurTotaal& uur, std::size_t intervallenPerUur)
{
    return RealToString(uur.Spitsuurfactor(intervallenPerUur), 2);
}

std::string PaeFactorTekst(int honderdsten)
{
    // Two decimals are shown only when the hundredths digit is not zero: 125 gives 1,25, 150 gives
    // 1,5 and 200 gives 2,0.
    return RealToString(honderdsten / 100.0, honderdsten % 10 != 0 ? 2 : 1);
}

std::optional<int> PaeFactorUitTekst(std::string_view tekst)
{
    // Only spaces are trimmed, not tabs.
    while (!tekst.empty() && tekst.front() == ' ')
        tekst.remove_prefix(1);
    while (!tekst.empty() && tekst.back() == ' ')
        tekst.remove_suffix(1);
    const std::size_t scheiding = tekst.find_first_of(",.");
    const std::string_view heel = tekst.substr(0, scheiding);
    const std::string_view deel =
        scheiding == std::string_view::npos ? std::string_view() : tekst.substr(scheiding + 1);
    const auto cijfers = [](std::string_view t) { return t.find_first_not_of("0123456789") == std::string_view::npos; };
    // The whole part must be one or two digits and the fraction at most two. A separator needs
    // digits after it. A second separator lands in the fraction and fails the digit check.
    if (heel.empty() || heel.size() > 2 || !cijfers(heel) || deel.size() > 2 || !cijfers(deel) ||
        (scheiding != std::string_view::npos && deel.empty()))
        return std::nullopt;
    int honderdsten = std::stoi(std::string(heel)) * 100;
    if (!deel.empty())
        honderdsten += std::stoi(std::string(deel)) * (deel.size() == 1 ? 10 : 1);
    // "10" gives 1000 and passes; "10,01" gives 1001 and is refused.
    if (honderdsten > 1000)
        return std::nullopt;
    return honderdsten;
}

}  // namespace vdl
