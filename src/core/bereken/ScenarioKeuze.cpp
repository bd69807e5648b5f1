/*
 * Resolves the text given to --scenario into indices of a project's scenarios. The word for all
 * scenarios is tried first, then a text of digits only, taken as a number counting from 1, then a
 * name match through ZelfdeScenarioNaam. On no match, the result holds no index and a Dutch
 * message that lists the file's scenarios by number and name.
 */
#include "bereken/ScenarioKeuze.h"

#include "model/ScenarioNaam.h"

#include <algorithm>
#include <numeric>

namespace vdl {

namespace {

std::string BestaandeScenarios(const ProjectData& data)
{
    std::string tekst;
    for (std::size_t i = 0; i < data.Scenarios.size(); ++i) {
        // Lists every scenario as its number from 1 and its quoted name: 1 "Ochtend", 2 "Avond".
        tekst += (i ? ", " : "") + std::to_string(i + 1) + " \"" + data.Scenarios[i].Naam + "\"";
    }
    return tekst;
}

ScenarioKeuze Onbekend(const ProjectData& data, const std::string& bestand, const std::string& gezocht)
{
    // The wording changes when the file has exactly one scenario. `gezocht` is inserted as given,
    // so the caller quotes names but leaves numbers bare.
    return {{},
            "Bestand \"" + bestand + "\" heeft geen scenario " + gezocht + ". Het heeft " +
                (data.Scenarios.size() == 1 ? "alleen het scenario " : "de scenario's ") + BestaandeScenarios(data) +
                "."};
}

}  // namespace

ScenarioKeuze KiesScenarios(const ProjectData& data, std::string_view keuze, const std::string& bestand)
{
    const std::string getrimd = GetrimdeScenarioNaam(keuze);
    if (ZelfdeScenarioNaam(getrimd, AlleScenariosWoord)) {
        ScenarioKeuze alle;
        alle.Gekozen.resize(data.Scenarios.size());
        // Fills Gekozen with 0, 1, ..., n - 1, which picks every scenario in file order.
        std::iota(alle.Gekozen.begin(), alle.Gekozen.end(), std::size_t{0});
        return alle;
    }
    // Names are never digits only, so digits are always a number.
    const bool nummer =
        !getrimd.empty() && std::all_of(getrimd.begin(), getrimd.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (nummer) {
        // Leading zeros are dropped: "007" becomes "7". A text of zeros only becomes "0", which
        // the range check below rejects.
        const auto begin = getrimd.find_first_not_of('0');
        const std::string cijfers = begin == std::string::npos ? "0" : getrimd.substr(begin);
        // Three digits at most keep stoul far from overflow and rule out anything above 999. With
        // 3 scenarios, "0012" becomes "12", fails since 12 > 3, and the message names "0012".
        if (cijfers.size() <= 3 && std::stoul(cijfers) >= 1 && std::stoul(cijfers) <= data.Scenarios.size()) {
            return {{std::stoul(cijfers) - 1}, {}};
        }
        return Onbekend(data, bestand, getrimd);
    }
    for (std::size_t i = 0; i < data.Scenarios.size(); ++i) {
        if (ZelfdeScenarioNaam(data.Scenarios[i].Naam, getrimd)) {
            return {{i}, {}};
        }
    }
    // The message quotes the text as given, untrimmed.
    return Onbekend(data, bestand, "\"" + std::string(keuze) + "\"");
}

}  // namespace vdl
