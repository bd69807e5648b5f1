/*
 * Reads stream numbers and class names from texts and maps count headers to their destinations.
 * StandaardKlassen gives the default class table. StroomUitTekst parses a stream, and KlasseIndex
 * finds a class by name without regard to case. AutomatischeIndeling combines the two for each
 * header.
 */
#include "telling/TellingIndeling.h"

#include <algorithm>
#include <cctype>

namespace vdl {

namespace {

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Trims blanks and tabs at both ends. An all-blank text gives an empty view.
std::string_view Getrimd(std::string_view tekst)
{
    const std::size_t begin = tekst.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return tekst.substr(begin, tekst.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

std::vector<VoertuigKlasse> StandaardKlassen()
{
    // The factors are in hundredths, so 150 stands for 1,5. Index 0, licht, is the class a column
    // gets when none is named.
    return {{"licht", 100, false},
            {"middelzwaar", 150, false},
            {"zwaar", 200, false},
            {"bus", 200, false},
            {"fiets", 100, true}};
}

std::optional<int> StroomUitTekst(std::string_view tekst)
{
    tekst = Getrimd(tekst);
    constexpr std::string_view richting = "richting";
    // "Richting" counts as a prefix only when more follows it; the blanks after it are then
    // trimmed, so "Richting 7" becomes "7". Otherwise one leading R or r is dropped.
    if (tekst.size() > richting.size() && GelijkZonderHoofdletters(tekst.substr(0, richting.size()), richting))
        tekst = Getrimd(tekst.substr(richting.size()));
    else if (!tekst.empty() && (tekst.front() == 'R' || tekst.front() == 'r'))
        tekst.remove_prefix(1);
    // The stream must be one or two digits with no sign or blank, so stoi cannot overflow. A
    // leading zero is refused, so "0" and "07" fail, and "13" fails the range check against
    // AantalStromen.
    if (tekst.empty() || tekst.size() > 2 ||
        !std::all_of(tekst.begin(), tekst.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    const int stroom = std::stoi(std::string(tekst));
    if (stroom < 1 || stroom > AantalStromen || tekst.front() == '0')
        return std::nullopt;
    return stroom;
}

std::optional<std::size_t> KlasseIndex(const std::vector<VoertuigKlasse>& klassen, std::string_view naam)
{
    naam = Getrimd(naam);
    for (std::size_t i = 0; i < klassen.size(); ++i) {
        if (GelijkZonderHoofdletters(klassen[i].Naam, naam))
            return i;
    }
    return std::nullopt;
}

TellingIndeling AutomatischeIndeling(const std::vector<std::string>& koppen, const std::vector<VoertuigKlasse>& klassen)
{
    TellingIndeling indeling(koppen.size());
    for (std::size_t k = 0; k < koppen.size(); ++k) {
        const std::string_view kop = Getrimd(koppen[k]);
        if (auto stroom = StroomUitTekst(kop)) {
            indeling[k] = {*stroom, 0};
            continue;
        }
        // A class after the stream: the last word.
        const std::size_t spatie = kop.find_last_of(" \t");
        // For a header like "R7 zwaar", the part before the last blank must be a stream and the
        // word after it a class. If either fails, the column maps nowhere.
        if (spatie == std::string_view::npos)
            continue;
        const auto stroom = StroomUitTekst(kop.substr(0, spatie));
        const auto klasse = KlasseIndex(klassen, kop.substr(spatie + 1));
        if (stroom && klasse)
            indeling[k] = {*stroom, *klasse};
    }
    return indeling;
}

}  // namespace vdl
