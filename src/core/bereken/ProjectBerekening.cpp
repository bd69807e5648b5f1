/*
 * Turns a project into the JSON of its computed results and writes one JSON line per project file
 * for the command line. ProjectBerekeningJson runs the five modules on the loaded data and gathers
 * their label texts. JsonRegelsPerBestand starts each file from the same defaults and loads it,
 * reporting its messages through FoutStroomMeldingen. When a scenario is asked for, it switches
 * the file's data to each chosen scenario in turn. It adds the members that `resultaten` gives to
 * a line that already holds the file (and scenario) name, then serialises it with JsonRegel. A
 * write failure stops the loop, and the final flush decides the exit code 3.
 */
#include "bereken/ProjectBerekening.h"

#include "bereken/ScenarioKeuze.h"

#include "harders/HardersInvoerUitProject.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"
#include "model/ProjectBestandFormaat.h"
#include "model/ScenarioBewerkingen.h"
#include "modules/Akcelik.h"
#include "modules/BrilonInvoerUitProject.h"
#include "modules/BrilonTeksten.h"
#include "modules/Oversteek.h"
#include "modules/SlopInvoerUitProject.h"
#include "modules/SlopTeksten.h"

#include <algorithm>
#include <ostream>

namespace vdl {

namespace {

// Each of these helpers takes its texts by value so that every text can be moved into the JSON
// rather than copied.
Json SlopJson(SlopTeksten teksten)
{
    return JsonObject()
        .Lid("WaardeA", std::move(teksten.WaardeA))
        .Lid("Oordeel", std::move(teksten.Oordeel))
        .Lid("Label44", std::move(teksten.Label44));
}

Json HardersJson(HardersTeksten teksten)
{
    // Keys are the stream names Nm; JsonObject does not look for an existing key, so each name
    // must differ.
    JsonObject stromen;
    for (HardersStroomTeksten& stroom : teksten.Stromen) {
        stromen.Lid(stroom.Nm, JsonObject()
                                   .Lid("IPAE", std::move(stroom.IPAE))
                                   .Lid("Po", std::move(stroom.Po))
                                   .Lid("Rcap", std::move(stroom.Rcap))
                                   .Lid("Wachttijd", std::move(stroom.Wachttijd))
                                   .Lid("Acceptabel", std::move(stroom.Acceptabel)));
    }
    return JsonObject().Lid("Variant", std::move(teksten.Variant)).Lid("Stromen", std::move(stromen));
}

Json BrilonJson(BrilonTeksten teksten)
{
    JsonObject armen;
    // Arms are keyed by position, counting from 1: index 0 gives "Arm1".
    for (std::size_t arm = 0; arm < teksten.size(); ++arm) {
        BrilonArmTeksten& t = teksten[arm];
        armen.Lid("Arm" + std::to_string(arm + 1), JsonObject()
                                                       .Lid("DoetMee", t.DoetMee)
                                                       .Lid("IntensiteitRotonde", std::move(t.IntensiteitRotonde))
                                                       .Lid("IntensiteitToerit", std::move(t.IntensiteitToerit))
                                                       .Lid("CapaciteitToerit", std::move(t.CapaciteitToerit))
                                                       .Lid("IcVerhouding", std::move(t.IcVerhouding))
                                                       .Lid("GemWachtrij", std::move(t.GemWachtrij))
                                                       .Lid("GemWachttijd", std::move(t.GemWachttijd)));
    }
    return armen;
}

Json AkcelikJson(AkcelikTeksten teksten)
{
    return JsonObject()
        .Lid("AfrijcapaciteitPerSec", std::move(teksten.AfrijcapaciteitPerSec))
        .Lid("Belastingsgraad", std::move(teksten.Belastingsgraad))
        .Lid("AandeelGroen", std::move(teksten.AandeelGroen))
        .Lid("Prestatie", std::move(teksten.Prestatie))
        .Lid("Verzadigingsgraad", std::move(teksten.Verzadigingsgraad))
        .Lid("VerzadigingsgraadX0", std::move(teksten.VerzadigingsgraadX0))
        .Lid("OverflowQueue", std::move(teksten.OverflowQueue))
        .Lid("WachttijdPerVoertuig", std::move(teksten.WachttijdPerVoertuig));
}

Json OversteekJson(OversteekTeksten teksten)
{
    return JsonObject()
        .Lid("Oversteeklengte", std::move(teksten.Oversteeklengte))
        .Lid("OversteekduurZonderReactie", std::move(teksten.OversteekduurZonderReactie))
        .Lid("BenodigdeOversteektijd", std::move(teksten.BenodigdeOversteektijd))
        .Lid("IntensiteitMvt", std::move(teksten.IntensiteitMvt))
        .Lid("FietsersOmgerekend", std::move(teksten.FietsersOmgerekend))
        .Lid("IntensiteitTotaal", std::move(teksten.IntensiteitTotaal))
        .Lid("WachttijdTekst", std::move(teksten.WachttijdTekst));
}

// Appends the messages at the end, so the overall order follows the order of the calls.
void VoegToe(std::vector<std::string>& alle, const std::vector<std::string>& meldingen)
{
    alle.insert(alle.end(), meldingen.begin(), meldingen.end());
}

// File messages go to standard error, one per line; the errors are also kept
// for the file's own JSON line.
class FoutStroomMeldingen : public Meldingen {
public:
    explicit FoutStroomMeldingen(std::ostream& fout) : FFout(fout) {}
    void Fout(const std::string& tekst) override
    {
        FFout << tekst << '\n';
        // Errors are joined with a newline and none is placed before the first: "A" and then "B"
        // give "A\nB".
        FFouten += (FFouten.empty() ? "" : "\n") + tekst;
    }
    // Warnings go only to the stream and are not kept, so a file with warnings alone still has
    // empty Fouten.
    void Waarschuwing(const std::string& tekst) override { FFout << tekst << '\n'; }

    std::string Fouten() const { return FFouten; }

private:
    std::ostream& FFout;
    std::string FFouten;
};

constexpr const char* NietGeschrevenMelding =
    "Kan de resultaten niet naar de standaarduitvoer schrijven; mogelijk is de schijf vol of is de uitvoer "
    "gesloten.";

// The message for a file whose opening failed without any error of its own.
std::string NietGelezenMelding(const std::string& naam)
{
    return "Kan bestand \"" + naam + "\" niet openen: het is geen projectbestand dat " + ApplicatieNaam + " kan lezen.";
}

}  // namespace

// Each module computes its results from `data` on its own; none depends on another's result.
Json ProjectBerekeningJson(const ProjectData& data)
{
    const SlopResultaat slop = SlopRekenen(SlopInvoerUitProject(data));
    const HardersResultaat harders = HardersRekenen(HardersInvoerUitProject(data));
    const BrilonResultaat brilon = BrilonRekenen(BrilonInvoerUitProject(data));
    const AkcelikResultaat akcelik = AkcelikRekenen(AkcelikInvoerUitProject(data));
    const OversteekResultaat oversteek = OversteekRekenen(OversteekInvoerUitProject(data));

    // Collects the messages of Slop, Harders, Akçelik and Oversteek, in that order.
    std::vector<std::string> meldingen;
    VoegToe(meldingen, slop.Meldingen);
    VoegToe(meldingen, harders.Meldingen);
    VoegToe(meldingen, akcelik.Meldingen);
    VoegToe(meldingen, oversteek.Meldingen);

    // The members appear in the output in the order they are added here, because Json keeps
    // insertion order.
    return JsonObject()
        .Lid("Slop", SlopJson(SlopLabelTeksten(slop)))
        .Lid("Harders", HardersJson(HardersLabelTeksten(harders)))
        .Lid("Brilon", BrilonJson(BrilonLabelTeksten(brilon)))
        .Lid("Akcelik", AkcelikJson(AkcelikLabelTeksten(akcelik)))
        .Lid("Oversteekbaarheid", OversteekJson(OversteekLabelTeksten(oversteek)))
        .Lid("Meldingen", std::move(meldingen));
}

int JsonRegelsPerBestand(const std::vector<std::string>& namen,
                         const std::function<Json(const ProjectData&)>& resultaten, std::ostream& uit,
                         std::ostream& fout, const std::optional<std::string>& scenario)
{
    // Each file starts from the defaults, as opening it in the program does.
    ProjectData standaard;
    // Built once and copied for each file, so every file starts from identical defaults and
    // nothing from the previous file leaks in.
    DocumentStatus standaardDocument;
    NieuwBestandInstellingen(standaard, standaardDocument, Vandaag());

    // Stays 0 while all goes well. It becomes 1 for a missing scenario and 2 for an unreadable
    // file. Using max for the scenario case keeps an earlier 2 from being lowered back to 1.
    int afsluitCode = 0;
    // Adds the members of `resultaten` after those already in `regel` ("Bestand", possibly
    // "Scenario"); with a null `data` the line keeps only its own members. It returns the stream
    // state so that the caller stops at the first failed write.
    const auto schrijf = [&uit, &resultaten](JsonObject regel, const ProjectData* data) {
        if (data) {
            Json leden = resultaten(*data);
            // Each result member's value is moved out of `leden`, which is thrown away afterwards.
            for (auto lid = leden.begin(); lid != leden.end(); ++lid)
                regel.Lid(lid.key(), std::move(lid.value()));
        }
        uit << JsonRegel(std::move(regel)) << '\n';
        return bool(uit);
    };
    for (const std::string& naam : namen) {
        ProjectData data = standaard;
        DocumentStatus document = standaardDocument;
        FoutStroomMeldingen meldingen(fout);
        JsonObject regel;
        regel.Lid("Bestand", naam);
        // A failed open still writes a line, so the output keeps exactly one line per name.
        if (!DataBestandOpenen(naam, data, document, meldingen)) {
            // The window says nothing about some files it refuses; a line
            // on its own must still say why the file gave no results.
            if (meldingen.Fouten().empty())
                meldingen.Fout(NietGelezenMelding(naam));
            regel.Lid("Fout", meldingen.Fouten());
            afsluitCode = 2;
            // When writing fails the loop ends; the flush below then turns the failure into exit
            // code 3.
            if (!schrijf(std::move(regel), nullptr))
                break;
            continue;
        }
        // Without --scenario the file is computed as it loaded, giving one line.
        if (!scenario) {
            if (!schrijf(std::move(regel), &data))
                break;
            continue;
        }
        const ScenarioKeuze keuze = KiesScenarios(data, *scenario, naam);
        // An empty choice means no scenario matched; keuze.Fout already holds the message that
        // names the scenarios the file does have.
        if (keuze.Gekozen.empty()) {
            fout << keuze.Fout << '\n';
            regel.Lid("Fout", keuze.Fout);
            afsluitCode = std::max(afsluitCode, 1);
            if (!schrijf(std::move(regel), nullptr))
                break;
            continue;
        }
        // The file's own copy switches from scenario to scenario: far cheaper
        // than a copy of the project per scenario.
        for (const std::size_t index : keuze.Gekozen) {
            JsonObject scenarioRegel;
            // The name is taken from the index before KiesScenario changes `data`, so each line
            // names the scenario it was computed on.
            scenarioRegel.Lid("Bestand", naam).Lid("Scenario", data.Scenarios[index].Naam);
            KiesScenario(data, index);
            // This break leaves only the scenario loop; the stream check below also ends the file
            // loop.
            if (!schrijf(std::move(scenarioRegel), &data))
                break;
        }
        if (!uit)
            break;
    }
    // A script must not take lost results for success.
    if (!uit.flush()) {
        fout << NietGeschrevenMelding << '\n';
        return 3;
    }
    return afsluitCode;
}

int BerekenProjectBestanden(const std::vector<std::string>& namen, std::ostream& uit, std::ostream& fout,
                            const std::optional<std::string>& scenario)
{
    return JsonRegelsPerBestand(namen, ProjectBerekeningJson, uit, fout, scenario);
}

}  // namespace vdl
