/*
 * Writes and reads the scenario part of a project file: a list section with Actief, Aantal and
 * NaamN, then one section per scenario holding its demand keys. Writing merges the active
 * scenario's demand from the module fields with the stored demand of the other scenarios. Reading
 * first resets to the single "Basis" scenario, then keeps every scenario whose name and section
 * are whole. The active scenario is never read from its own section, because its demand is what
 * the module sections already loaded. Whatever is dropped is collected into one Dutch message for
 * the user.
 */
#include "model/ScenarioBestand.h"

#include "model/BestandsGetal.h"
#include "model/EenRegel.h"
#include "model/ProjectVelden.h"
#include "model/ScenarioBewerkingen.h"
#include "model/ScenarioNaam.h"
#include "model/SectieLezen.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <variant>

namespace vdl {

namespace {

// Scenario lines end in CR LF.
const std::string RegelEinde = "\r\n";

// The demand keys as one section, so that a scenario section is read as a
// module section is.
const ProjectSectie& ScenarioVeldenSectie()
{
    // Copies the demand keys into one section, in ScenarioVelden order, so a gezien index k
    // matches ScenarioVelden()[k].
    static const ProjectSectie sectie = [] {
        ProjectSectie s;
        for (const ProjectVeld* veld : ScenarioVelden()) {
            s.velden.push_back(*veld);
        }
        return s;
    }();
    return sectie;
}

const SectieSleutels& ScenarioSleutels()
{
    // Built once from that section and reused for every scenario read.
    static const SectieSleutels sleutels(ScenarioVeldenSectie());
    return sleutels;
}

bool AlleenBasis(const ProjectData& data)
{
    // Only a lone scenario named "Basis" writes no scenario part. A renamed single scenario is
    // still written.
    return data.Scenarios.size() == 1 && data.Scenarios.front().Naam == BasisScenarioNaam;
}

// Every section that starts with `kop`: its lines up to the next header.
std::vector<RegelBereik> Secties(const std::vector<std::string_view>& regels, std::string_view kop)
{
    std::vector<RegelBereik> bereiken;
    for (std::size_t r = 0; r < regels.size(); ++r) {
        // Every occurrence of the header gives its own range, so callers can tell a missing
        // section from a repeated one.
        if (regels[r] == kop) {
            std::size_t einde = r + 1;
            while (einde < regels.size() && !IsSectieKop(regels[einde])) {
                ++einde;
            }
            // The range starts after the header and ends before the next header or at the end.
            // Example: header at 10 and next header at 14 gives {11, 14}.
            bereiken.push_back({r + 1, einde});
        }
    }
    return bereiken;
}

// The list section's values by lower-case key; a later line wins.
struct ScenarioLijst {
    std::optional<std::string_view> Actief;
    std::optional<std::string_view> Aantal;
    std::vector<std::pair<std::string, std::string_view>> Namen;  // "naam3" and its value

    std::optional<std::string_view> Naam(std::size_t nummer) const
    {
        const std::string sleutel = "naam" + std::to_string(nummer);
        std::optional<std::string_view> waarde;
        for (const auto& [s, w] : Namen) {
            // No break: the last matching line wins, so two "Naam3" lines keep the second.
            if (s == sleutel) {
                waarde = w;
            }
        }
        return waarde;
    }
};

ScenarioLijst LeesLijst(const std::vector<std::string_view>& regels, RegelBereik bereik)
{
    ScenarioLijst lijst;
    for (std::size_t r = bereik.begin; r < bereik.einde; ++r) {
        const auto is = regels[r].find('=');
        // Lines without '=' are skipped.
        if (is == std::string_view::npos) {
            continue;
        }
        std::string sleutel(regels[r].substr(0, is));
        // Only ASCII letters are lowered, so "NAAM3" and "Naam3" both become "naam3". The value is
        // kept exactly as written.
        std::transform(sleutel.begin(), sleutel.end(), sleutel.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        const std::string_view waarde = regels[r].substr(is + 1);
        if (sleutel == "actief") {
            lijst.Actief = waarde;
        } else if (sleutel == "aantal") {
            lijst.Aantal = waarde;
        } else if (sleutel.rfind("naam", 0) == 0) {
            lijst.Namen.emplace_back(std::move(sleutel), waarde);
        }
    }
    return lijst;
}

std::optional<std::int32_t> Getal(std::optional<std::string_view> waarde, std::int32_t van, std::int32_t tot)
{
    if (!waarde) {
        return std::nullopt;
    }
    // A missing value, text that is not a number, or a number outside [van, tot] all give none.
    const auto getal = BestandsTekstNaarInt(*waarde);
    if (!getal || *getal < van || *getal > tot) {
        return std::nullopt;
    }
    return getal;
}

// The demand of one scenario section, or why it is not whole.
std::variant<std::vector<ScenarioWaarde>, std::string> LeesVraag(const std::vector<std::string_view>& regels,
                                                                 std::size_t index)
{
    const std::vector<RegelBereik> secties = Secties(regels, ScenarioSectieKop(index));
    if (secties.empty()) {
        return "de sectie " + ScenarioSectieKop(index) + " ontbreekt";
    }
    // A repeated section is refused rather than picking one of the copies.
    if (secties.size() > 1) {
        return "de sectie " + ScenarioSectieKop(index) + " staat er meer dan eens in";
    }
    // Reads into a fresh ProjectData, so only the demand keys change. gezien records which keys
    // the section really held.
    ProjectData gelezen;
    int versie = 0;
    std::vector<bool> gezien(ScenarioVeldenSectie().velden.size(), false);
    try {
        LeesSectie(regels, secties.front(), ScenarioSleutels(), gelezen, versie, &gezien);
    } catch (const ConversieFout& fout) {
        // The conversion error's text becomes the reason this scenario is dropped.
        return std::string(fout.what());
    }
    const auto ontbreekt = std::find(gezien.begin(), gezien.end(), false);
    // Every demand key must be present; the first missing one is named.
    if (ontbreekt != gezien.end()) {
        return "de regel " + ScenarioVeldenSectie().velden[std::size_t(ontbreekt - gezien.begin())].sleutel +
               " ontbreekt";
    }
    return ActieveVraag(gelezen);
}

std::string VrijeNaam(const std::vector<Scenario>& scenarios)
{
    std::string naam = BasisScenarioNaam;
    // Tries "Basis", then "Basis 2", "Basis 3" and so on, until ScenarioNaamFout finds nothing
    // wrong.
    for (int n = 2; !ScenarioNaamFout(scenarios, naam).empty(); ++n) {
        naam = std::string(BasisScenarioNaam) + " " + std::to_string(n);
    }
    return naam;
}

std::string Melding(const std::vector<std::string>& weggelaten, const std::string& actief)
{
    std::string tekst = "Het scenariodeel van dit bestand is beschadigd. Weggelaten: ";
    for (std::size_t i = 0; i < weggelaten.size(); ++i) {
        tekst += (i ? "; " : "") + weggelaten[i];
    }
    return tekst + ". Het actieve scenario \"" + actief +
           "\" heeft de intensiteiten van de modulesecties. Sla het project op om het bestand te herstellen.";
}

std::string Aangeduid(std::size_t nummer, std::string_view naam)
{
    std::string tekst = "scenario " + std::to_string(nummer);
    if (!naam.empty()) {
        tekst += " (\"" + EenRegel(naam) + "\")";
    }
    return tekst;
}

}  // namespace

std::string ScenarioSectieKop(std::size_t index)
{
    return "[**Scenario " + std::to_string(index + 1) + "**]";
}

std::string ScenarioDeelTekst(const ProjectData& data, char decimaalTeken)
{
    // A project whose only scenario is "Basis" keeps a file without scenario sections.
    if (AlleenBasis(data)) {
        return {};
    }
    std::string tekst = RegelEinde + ScenarioLijstKop + RegelEinde;
    // Actief and the NaamN keys are 1-based, while ActiefScenario is 0-based.
    tekst += "Actief=" + std::to_string(data.ActiefScenario + 1) + RegelEinde;
    tekst += "Aantal=" + std::to_string(data.Scenarios.size()) + RegelEinde;
    for (std::size_t i = 0; i < data.Scenarios.size(); ++i) {
        tekst += "Naam" + std::to_string(i + 1) + "=" + data.Scenarios[i].Naam + RegelEinde;
    }
    for (std::size_t i = 0; i < data.Scenarios.size(); ++i) {
        // Each scenario's demand is written into a fresh ProjectData. VeldWaardeTekst then formats
        // it by member, using the file's decimal sign. The active scenario's demand comes from the
        // module fields, so the file holds it twice.
        ProjectData vraag;
        ZetActieveVraag(vraag, ScenarioVraag(data, i));
        tekst += RegelEinde + ScenarioSectieKop(i) + RegelEinde;
        for (const ProjectVeld* veld : ScenarioVelden()) {
            tekst += veld->sleutel + "=" + VeldWaardeTekst(vraag, veld->veld, decimaalTeken) + RegelEinde;
        }
    }
    return tekst;
}

std::optional<std::string> ScenarioMetStuurteken(const ProjectData& data)
{
    for (std::size_t i = 0; i < data.Scenarios.size(); ++i) {
        // The active scenario's Vraag is empty, so only its name is checked here; its text demand
        // lives in the module fields.
        const Scenario& scenario = data.Scenarios[i];
        if (!IsEenRegel(scenario.Naam)) {
            return "de naam van scenario " + std::to_string(i + 1);
        }
        for (std::size_t k = 0; k < scenario.Vraag.size(); ++k) {
            const auto* tekst = std::get_if<std::string>(&scenario.Vraag[k]);
            if (tekst && !IsEenRegel(*tekst)) {
                return "het veld \"" + ScenarioVelden()[k]->sleutel + "\" van scenario \"" + EenRegel(scenario.Naam) +
                       "\"";
            }
        }
    }
    return std::nullopt;
}

std::string LeesScenarioDeel(const std::vector<std::string_view>& regels, ProjectData& data)
{
    const std::vector<RegelBereik> lijsten = Secties(regels, ScenarioLijstKop);
    // Scenario sections without a list section still count as a damaged scenario part, not as a
    // plain file.
    const bool losseSecties = !Secties(regels, ScenarioSectieKop(0)).empty();
    // Reset before any early return, so a failed read always leaves one "Basis" scenario active.
    data.Scenarios = {Scenario{BasisScenarioNaam, {}}};
    data.ActiefScenario = 0;
    if (lijsten.empty() && !losseSecties) {
        return {};
    }
    if (lijsten.size() != 1) {
        const std::string reden = lijsten.empty()
                                      ? "de sectie " + std::string(ScenarioLijstKop) + " ontbreekt"
                                      : "de sectie " + std::string(ScenarioLijstKop) + " staat er meer dan eens in";
        // Without exactly one list section nothing can be trusted; every scenario is dropped and
        // "Basis" stays active.
        return Melding({"alle scenario's, want " + reden}, BasisScenarioNaam);
    }
    const ScenarioLijst lijst = LeesLijst(regels, lijsten.front());
    const auto aantal = Getal(lijst.Aantal, 1, std::int32_t(MaximumScenarios));
    if (!aantal) {
        return Melding({"alle scenario's, want Aantal=" + EenRegel(lijst.Aantal.value_or("")) +
                        " ligt niet tussen 1 en " + std::to_string(MaximumScenarios)},
                       BasisScenarioNaam);
    }
    // Actief must lie in 1..Aantal. If it does not, no scenario is active and one is made below.
    const auto actief = Getal(lijst.Actief, 1, *aantal);

    std::vector<std::string> weggelaten;
    if (!actief) {
        weggelaten.push_back("de aanduiding van het actieve scenario (Actief=" + EenRegel(lijst.Actief.value_or("")) +
                             ")");
    }
    std::vector<Scenario> scenarios;
    std::optional<std::size_t> actiefIndex;  // in `scenarios`
    bool actiefNaamlos = !actief;
    for (std::int32_t nummer = 1; nummer <= *aantal; ++nummer) {
        const std::string_view naam = lijst.Naam(std::size_t(nummer)).value_or("");
        // ScenarioNaamFout checks against the scenarios kept so far, so a duplicate name loses to
        // the earlier one, unless the duplicate is the active scenario.
        const std::string naamFout = ScenarioNaamFout(scenarios, naam);
        // The active scenario's section is never read: its demand is the module fields, and its
        // Vraag stays empty.
        if (actief && nummer == *actief) {
            if (naamFout.empty()) {
                actiefIndex = scenarios.size();
                scenarios.push_back({GetrimdeScenarioNaam(naam), {}});
            } else {
                actiefNaamlos = true;
                weggelaten.push_back("de naam van het actieve " + Aangeduid(std::size_t(nummer), naam) + ": " +
                                     naamFout);
                actiefIndex = scenarios.size();
                scenarios.push_back({});  // named below, once every other name is known
            }
            // The active scenario is kept even when its name is bad, because the module fields
            // already hold its demand.
            continue;
        }
        if (!naamFout.empty()) {
            weggelaten.push_back(Aangeduid(std::size_t(nummer), naam) + ": " + naamFout);
            continue;
        }
        // Section numbers follow the list's numbering, not the position in `scenarios`, so a
        // dropped scenario does not shift the sections of later ones.
        auto vraag = LeesVraag(regels, std::size_t(nummer - 1));
        if (const auto* reden = std::get_if<std::string>(&vraag)) {
            weggelaten.push_back(Aangeduid(std::size_t(nummer), naam) + ": " + *reden);
            continue;
        }
        scenarios.push_back({GetrimdeScenarioNaam(naam), std::get<std::vector<ScenarioWaarde>>(std::move(vraag))});
    }
    if (!actiefIndex) {
        // A fresh active scenario is inserted at the front. If 50 were already kept, the last one
        // is dropped to make room. Example: Aantal=50 with a bad Actief keeps 50, drops number 50
        // and inserts the new scenario at index 0.
        if (scenarios.size() == MaximumScenarios) {
            weggelaten.push_back(Aangeduid(MaximumScenarios, scenarios.back().Naam) + ": er is plaats voor " +
                                 std::to_string(MaximumScenarios) + " scenario's");
            scenarios.pop_back();
        }
        actiefIndex = 0;
        scenarios.insert(scenarios.begin(), Scenario{});
    }
    if (actiefNaamlos) {
        // The new name is checked only against the other scenarios, so the placeholder's own empty
        // name cannot block it.
        std::vector<Scenario> anderen = scenarios;
        anderen.erase(anderen.begin() + std::ptrdiff_t(*actiefIndex));
        scenarios[*actiefIndex].Naam = VrijeNaam(anderen);
    }
    data.Scenarios = std::move(scenarios);
    data.ActiefScenario = *actiefIndex;
    // The message names the active scenario, which by now always has a name.
    return weggelaten.empty() ? std::string() : Melding(weggelaten, data.Scenarios[data.ActiefScenario].Naam);
}

}  // namespace vdl
