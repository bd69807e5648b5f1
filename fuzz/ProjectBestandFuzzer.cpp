// Any bytes as a project file. What reads is saved with either decimal
// separator and opened again: the save must read back and give the same
// file, or a user loses data by saving a project he opened. A control
// character (a tab, a NUL) in a text field reads as a blank, as typing it
// gives, so no text field that was read holds one. Scenarios that open keep
// the name rules, however damaged their part was.

#include "Eis.h"
#include "TijdelijkBestand.h"

#include "model/EenRegel.h"
#include "model/ProjectBestandFormaat.h"
#include "model/ProjectData.h"
#include "model/ProjectVelden.h"
#include "model/ScenarioNaam.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

class OpgeslagenMeldingen : public vdl::Meldingen {
public:
    void Fout(const std::string& tekst) override { fouten.push_back(tekst); }
    void Waarschuwing(const std::string&) override {}
    std::vector<std::string> fouten;
};

// Opens `naam` as the program does: into the defaults of a new project.
bool Openen(const std::string& naam, vdl::ProjectData& data)
{
    using namespace std::chrono;
    vdl::DocumentStatus document;
    vdl::NieuwBestandInstellingen(data, document, year{2024} / January / 15);
    OpgeslagenMeldingen meldingen;
    return vdl::DataBestandOpenen(naam, data, document, meldingen);
}

std::string Opslaan(const std::string& naam, const vdl::ProjectData& data, char decimaalTeken)
{
    vdl::DocumentStatus document;
    OpgeslagenMeldingen meldingen;
    Eis(vdl::VandreloBestandOpslaan(naam, data, document, decimaalTeken, meldingen), "opslaan in " + naam);
    return vdl::ProjectBestandTekst(data, decimaalTeken);
}

// No text field that was read holds a character the save would refuse.
void TekstveldenZijnEenRegel(const vdl::ProjectData& data)
{
    for (const vdl::ProjectSectie& sectie : vdl::ProjectSecties()) {
        for (const vdl::ProjectVeld& veld : sectie.velden) {
            if (const auto* tekst = std::get_if<std::string vdl::ProjectData::*>(&veld.veld)) {
                Eis(vdl::IsEenRegel(data.**tekst), veld.sleutel + " houdt een stuurteken na het openen");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    static const TijdelijkBestand invoer("invoer.vdl");
    static const TijdelijkBestand opgeslagen("opgeslagen.vdl");
    invoer.Schrijf(bytes, grootte);

    vdl::ProjectData gelezen;
    if (!Openen(invoer.Naam(), gelezen)) {
        return 0;
    }
    TekstveldenZijnEenRegel(gelezen);
    // Whatever a scenario part held, what opens keeps the name rules.
    Eis(!gelezen.Scenarios.empty() && gelezen.Scenarios.size() <= vdl::MaximumScenarios &&
            gelezen.ActiefScenario < gelezen.Scenarios.size(),
        "scenariolijst buiten de regels");
    for (std::size_t i = 0; i < gelezen.Scenarios.size(); ++i) {
        Eis(vdl::ScenarioNaamFout(gelezen.Scenarios, gelezen.Scenarios[i].Naam, i).empty(),
            "scenarionaam buiten de regels: " + gelezen.Scenarios[i].Naam);
    }
    for (const char decimaalTeken : {',', '.'}) {
        const std::string tekst = Opslaan(opgeslagen.Naam(), gelezen, decimaalTeken);
        vdl::ProjectData terug;
        Eis(Openen(opgeslagen.Naam(), terug), "het opgeslagen bestand leest niet:\n" + tekst);
        Eis(vdl::ProjectBestandTekst(terug, decimaalTeken) == tekst,
            "opslaan en openen verandert het project:\n" + tekst);
    }
    return 0;
}
