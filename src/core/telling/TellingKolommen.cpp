/*
 * Parses the --kolommen text into a TellingIndeling. The entries are separated by commas, each
 * written as KOLOM=RICHTING or KOLOM=RICHTING:KLASSE. TelKolom resolves each KOLOM to a count
 * column, either by its header without regard to case or as #n, the column's number in the file.
 * Columns that are not named map nowhere. The first faulty entry stops parsing, and its message is
 * returned instead of a mapping.
 */
#include "telling/TellingKolommen.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vdl {

namespace {

std::string_view Getrimd(std::string_view tekst)
{
    const std::size_t begin = tekst.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return tekst.substr(begin, tekst.find_last_not_of(" \t") - begin + 1);
}

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Joins the names as "a, b, c of d": commas between them and "of" before the last. One class gives
// just its name, and an empty table gives an empty text.
std::string KlasseNamen(const std::vector<VoertuigKlasse>& klassen)
{
    std::string namen;
    for (std::size_t i = 0; i < klassen.size(); ++i)
        namen += (i == 0 ? "" : i + 1 == klassen.size() ? " of " : ", ") + klassen[i].Naam;
    return namen;
}

// The count column `kolom` names, or the message why it names none.
std::variant<std::size_t, std::string> TelKolom(std::string_view kolom, const Telling& telling)
{
    // "#n" picks a column by its number in the file. At most six digits are accepted, so stoul
    // cannot overflow. A number that is not among KolomNummers, or a malformed one, gets the
    // message.
    if (kolom.starts_with('#')) {
        const std::string_view cijfers = kolom.substr(1);
        if (!cijfers.empty() && cijfers.size() <= 6 &&
            cijfers.find_first_not_of("0123456789") == std::string_view::npos) {
            const std::size_t nummer = std::stoul(std::string(cijfers));
            const auto plaats = std::find(telling.KolomNummers.begin(), telling.KolomNummers.end(), nummer);
            if (plaats != telling.KolomNummers.end())
                return static_cast<std::size_t>(plaats - telling.KolomNummers.begin());
        }
        return "kolom " + std::string(kolom) + " van de telling heeft geen tellingen.";
    }
    std::optional<std::size_t> gevonden;
    // The search runs through every header, so a header that appears twice is refused. The message
    // then names both file columns, to be chosen with #.
    for (std::size_t k = 0; k < telling.Kolommen.size(); ++k) {
        if (GelijkZonderHoofdletters(telling.Kolommen[k], kolom)) {
            if (gevonden)
                return "de kop \"" + std::string(kolom) + "\" staat boven meer kolommen; noem de kolom met #" +
                       std::to_string(telling.KolomNummers[k]) + " of #" +
                       std::to_string(telling.KolomNummers[*gevonden]) + ".";
            gevonden = k;
        }
    }
    if (!gevonden)
        return "de telling heeft geen kolom \"" + std::string(kolom) + "\".";
    return *gevonden;
}

}  // namespace

std::variant<TellingIndeling, std::string> KolommenUitTekst(std::string_view tekst, const Telling& telling,
                                                            const std::vector<VoertuigKlasse>& klassen)
{
    TellingIndeling indeling(telling.Kolommen.size());
    // genoemd marks the columns already named, so a column given twice is an error rather than the
    // later entry silently winning.
    std::vector<bool> genoemd(telling.Kolommen.size());
    std::size_t begin = 0;
    // As with --modules, an empty piece (from an empty text or a trailing comma) is parsed too. It
    // has no '=', so it returns the first message.
    while (begin <= tekst.size()) {
        const std::size_t eind = std::min(tekst.find(',', begin), tekst.size());
        const std::string_view regel = Getrimd(tekst.substr(begin, eind - begin));
        begin = eind + 1;
        // rfind takes the last '=', so a header that contains '=' can still be named. For example,
        // "a=b=3" names the header "a=b" with stream 3.
        const std::size_t is = regel.rfind('=');
        if (is == std::string_view::npos)
            return "\"" + std::string(regel) + "\" in --kolommen is geen KOLOM=RICHTING of KOLOM=RICHTING:KLASSE.";

        const auto kolom = TelKolom(Getrimd(regel.substr(0, is)), telling);
        if (const auto* fout = std::get_if<std::string>(&kolom))
            return "--kolommen: " + *fout;
        const std::size_t k = std::get<std::size_t>(kolom);
        if (genoemd[k])
            return "--kolommen noemt de kolom \"" + telling.Kolommen[k] + "\" twee keer.";
        genoemd[k] = true;

        const std::string_view doel = regel.substr(is + 1);
        // Without ':', substr(0, npos) takes the whole target, and the class stays 0, the first in
        // the table.
        const std::size_t dubbelePunt = doel.find(':');
        const std::string_view richting = Getrimd(doel.substr(0, dubbelePunt));
        const auto stroom = StroomUitTekst(richting);
        if (!stroom)
            return "--kolommen: \"" + std::string(richting) +
                   "\" is geen richting; kies 1 tot en met 12 of R1 tot "
                   "en met R12.";
        std::size_t klasse = 0;
        if (dubbelePunt != std::string_view::npos) {
            const std::string_view naam = Getrimd(doel.substr(dubbelePunt + 1));
            const auto index = KlasseIndex(klassen, naam);
            if (!index)
                return "--kolommen: \"" + std::string(naam) + "\" is geen voertuigklasse; kies " +
                       KlasseNamen(klassen) + ".";
            klasse = *index;
        }
        indeling[k] = {*stroom, klasse};
    }
    return indeling;
}

}  // namespace vdl
