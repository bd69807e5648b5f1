/*
 * Writes and reads the growth section of a project file. The writer adds the header and both key
 * lines only when the assumptions differ from the defaults. The reader finds the header, ends the
 * section at the next section header, looks both keys up without regard to case, and keeps a value
 * only when it parses and lies in range. Each refused value adds a Dutch sentence to the returned
 * message, quoting the value shortened by Getoond.
 */
#include "model/GroeiBestand.h"

#include "model/EenRegel.h"
#include "model/SectieLezen.h"

#include <algorithm>
#include <cctype>

namespace vdl {

namespace {

const std::string RegelEinde = "\r\n";
constexpr std::string_view BasisjaarSleutel = "Basisjaar";
constexpr std::string_view GroeiSleutel = "JaarlijkseGroei";

bool ZelfdeSleutel(std::string_view a, std::string_view b)
{
    // The four-iterator form of std::equal makes keys of different lengths unequal; case is folded
    // per byte.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The value of `sleutel` in the section's lines; a later line wins.
std::optional<std::string_view> Waarde(const std::vector<std::string_view>& regels, RegelBereik bereik,
                                       std::string_view sleutel)
{
    std::optional<std::string_view> waarde;
    for (std::size_t r = bereik.begin; r < bereik.einde; ++r) {
        // Split at the first '=', so a value may hold '=' itself; lines without one are skipped.
        const std::size_t is = regels[r].find('=');
        if (is != std::string_view::npos && ZelfdeSleutel(regels[r].substr(0, is), sleutel))
            waarde = regels[r].substr(is + 1);
    }
    return waarde;
}

// A value in a message: one line, and short.
std::string Getoond(std::string_view waarde)
{
    // A 50-byte value is cut to 40 bytes plus "..."; when byte 40 is a UTF-8 continuation byte the
    // cut moves back to the lead byte, dropping that character whole.
    std::size_t lengte = std::min<std::size_t>(waarde.size(), 40);
    // Not through a character of UTF-8.
    while (lengte < waarde.size() && lengte > 0 && (static_cast<unsigned char>(waarde[lengte]) & 0xC0) == 0x80)
        --lengte;
    const std::string tekst = EenRegel(waarde.substr(0, lengte));
    return lengte < waarde.size() ? tekst + "..." : tekst;
}

}  // namespace

std::string GroeiDeelTekst(const ProjectData& data, char decimaalTeken)
{
    if (IsStandaard(data.Groei))
        return {};
    // An unfixed base year is written as this year, so reading the file back sets Basisjaar to it.
    const int basisjaar = BasisjaarOf(data.Groei, int(Vandaag().year()));
    return RegelEinde + GroeiKop + RegelEinde + std::string(BasisjaarSleutel) + "=" + std::to_string(basisjaar) +
           RegelEinde + std::string(GroeiSleutel) + "=" + PercentageTekst(data.Groei.JaarlijkseGroei, decimaalTeken) +
           RegelEinde;
}

std::string LeesGroeiDeel(const std::vector<std::string_view>& regels, ProjectData& data)
{
    // The header must match a whole line exactly; only its first occurrence is read.
    const auto kop = std::find(regels.begin(), regels.end(), std::string_view(GroeiKop));
    if (kop == regels.end())
        return {};
    RegelBereik bereik{std::size_t(kop - regels.begin()) + 1, regels.size()};
    for (std::size_t r = bereik.begin; r < regels.size(); ++r) {
        if (IsSectieKop(regels[r])) {
            bereik.einde = r;
            break;
        }
    }

    std::string melding;
    if (const auto tekst = Waarde(regels, bereik, BasisjaarSleutel)) {
        const auto jaar = JaarUitTekst(*tekst);
        // A year like 1850 is refused; data.Groei.Basisjaar then keeps whatever the caller had in
        // it.
        if (jaar && IsGeldigBasisjaar(*jaar)) {
            data.Groei.Basisjaar = jaar;
        } else {
            melding += "Het basisjaar \"" + Getoond(*tekst) + "\" is geen jaar van " + std::to_string(EersteBasisjaar) +
                       " tot en met " + std::to_string(LaatsteBasisjaar) + "; het jaar van vandaag wordt gebruikt.";
        }
    }
    if (const auto tekst = Waarde(regels, bereik, GroeiSleutel)) {
        const auto groei = HonderdstenUitTekst(*tekst);
        if (groei && IsGeldigeJaarlijkseGroei(*groei)) {
            data.Groei.JaarlijkseGroei = *groei;
        } else {
            // A space joins the second sentence to the first.
            melding += std::string(melding.empty() ? "" : " ") + "De jaarlijkse groei \"" + Getoond(*tekst) +
                       "\" is geen percentage van " + PercentageTekst(KleinsteJaarlijkseGroei) + " tot en met " +
                       PercentageTekst(GrootsteJaarlijkseGroei) + " in hooguit twee decimalen; " +
                       PercentageTekst(StandaardJaarlijkseGroei) + " % wordt gebruikt.";
        }
    }
    return melding.empty() ? melding : "De groeiaannamen in het bestand zijn beschadigd. " + melding;
}

}  // namespace vdl
