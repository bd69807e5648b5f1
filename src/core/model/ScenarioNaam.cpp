/*
 * Checks a proposed scenario name and compares names. ScenarioNaamFout trims the name, then tries
 * its rules in a fixed order and returns the first failure's Dutch message: empty, more than one
 * line, a character Windows-1252 lacks, too many characters, the command-line word for all
 * scenarios, digits only, and finally a case-blind clash with another scenario. Case is folded by
 * KleineLetters, which only knows ASCII and the Latin-1 capitals.
 */
#include "model/ScenarioNaam.h"

#include "model/EenRegel.h"
#include "model/Windows1252.h"

#include <algorithm>

namespace vdl {

namespace {

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "café" is 5 bytes
// but 4 characters.
std::size_t AantalTekens(std::string_view utf8)
{
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Lower case for ASCII and the Latin-1 capitals (UTF-8 C3 80..C3 9E but
// the multiplication sign): what a project file can hold.
std::string KleineLetters(std::string_view utf8)
{
    std::string klein(utf8);
    for (std::size_t i = 0; i < klein.size(); ++i) {
        const auto c = static_cast<unsigned char>(klein[i]);
        if (c >= 'A' && c <= 'Z') {
            klein[i] = char(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < klein.size()) {
            const auto volgend = static_cast<unsigned char>(klein[i + 1]);
            // Adding 0x20 to the second byte gives the small letter, so C3 89 becomes C3 A9.
            if (volgend >= 0x80 && volgend <= 0x9E && volgend != 0x97) {
                klein[i + 1] = char(volgend + 0x20);
            }
            // Skips the second byte so it is never read as a lead byte. Other multi-byte sequences
            // pass unchanged, because their continuation bytes are neither A..Z nor C3.
            ++i;
        }
    }
    return klein;
}

bool AlleenCijfers(std::string_view naam)
{
    // An empty name would also pass this test, so ScenarioNaamFout rules out empty names first.
    return std::all_of(naam.begin(), naam.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string GetrimdeScenarioNaam(std::string_view naam)
{
    const auto begin = naam.find_first_not_of(' ');
    // Only spaces are trimmed. A name that is empty or all spaces comes back empty.
    if (begin == std::string_view::npos) {
        return {};
    }
    // With "  a b ", begin is 2 and the last non-space is at 4, so the length is 3 and the result
    // is "a b".
    return std::string(naam.substr(begin, naam.find_last_not_of(' ') - begin + 1));
}

bool ZelfdeScenarioNaam(std::string_view a, std::string_view b)
{
    return KleineLetters(a) == KleineLetters(b);
}

std::string ScenarioNaamFout(const std::vector<Scenario>& scenarios, std::string_view naam,
                             std::optional<std::size_t> eigen)
{
    const std::string getrimd = GetrimdeScenarioNaam(naam);
    if (getrimd.empty()) {
        return "Geef het scenario een naam.";
    }
    if (!IsEenRegel(getrimd)) {
        return "De naam van een scenario mag geen regeleinde, tab of ander stuurteken bevatten.";
    }
    // NaarWindows1252 turns any character it cannot hold into "?", so the round trip only gives
    // back the same text when every character fits.
    if (VanWindows1252(NaarWindows1252(getrimd)) != getrimd) {
        return "De naam \"" + getrimd + "\" bevat een teken dat een projectbestand niet kan bewaren.";
    }
    // The limit counts characters, so 60 accented letters (120 bytes) still pass.
    if (const std::size_t tekens = AantalTekens(getrimd); tekens > ScenarioNaamLengte) {
        return "De naam van een scenario is hoogstens " + std::to_string(ScenarioNaamLengte) +
               " tekens lang; deze telt er " + std::to_string(tekens) + ".";
    }
    // Compared without regard to case, so "Alle" is refused as well.
    if (ZelfdeScenarioNaam(getrimd, AlleScenariosWoord)) {
        return "\"" + getrimd + "\" kan geen naam van een scenario zijn: op de opdrachtregel kiest \"" +
               AlleScenariosWoord + "\" alle scenario's.";
    }
    if (AlleenCijfers(getrimd)) {
        return "Een naam van alleen cijfers kan niet: op de opdrachtregel is \"" + getrimd +
               "\" het nummer van een scenario.";
    }
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        // An optional with no value never equals an index, so without `eigen` every scenario is
        // checked. The message quotes the existing name as it is spelled there.
        if (i != eigen && ZelfdeScenarioNaam(scenarios[i].Naam, getrimd)) {
            return "Er is al een scenario met de naam \"" + scenarios[i].Naam + "\".";
        }
    }
    return {};
}

}  // namespace vdl
