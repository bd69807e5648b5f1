/*
 * Carries out a command-line request to put one hour of a count into a project file.
 * TellingInProject first reads and parses the count, maps its columns (from --kolommen or from the
 * headers), and picks the hour and the modules. Only then does it read the project, choose an
 * existing scenario or name a new one, apply the count to a copy of the project data and save it.
 * A JSON line about the hour, its intensities and the filled modules is written only after the
 * save succeeds. The helpers in the anonymous namespace turn optional option texts into a choice
 * or into a message, which is printed before exit code 1.
 */
#include "telling/TellingInProject.h"

#include "bereken/JsonRegel.h"
#include "bereken/ScenarioKeuze.h"
#include "model/GetalTekst.h"
#include "model/GewoonBestand.h"
#include "model/ProjectBestandFormaat.h"
#include "model/ScenarioBewerkingen.h"
#include "model/ScenarioNaam.h"
#include "telling/TellingKolommen.h"
#include "telling/TellingTabel.h"
#include "telling/TellingTeksten.h"
#include "telling/TellingToepassen.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace vdl {

namespace {

// Exit codes that TellingInProject returns besides 0.
constexpr int FouteAanroep = 1;
constexpr int NietGelezen = 2;
constexpr int NietGeschreven = 3;

// Gathers errors and warnings into one list. A read or a save can then be judged by whether any
// message came at all, and every message can be printed afterwards.
class VerzamelMeldingen : public Meldingen {
public:
    void Fout(const std::string& tekst) override { FMeldingen.push_back(tekst); }
    void Waarschuwing(const std::string& tekst) override { FMeldingen.push_back(tekst); }
    const std::vector<std::string>& Lijst() const { return FMeldingen; }

private:
    std::vector<std::string> FMeldingen;
};

// Compares the two texts byte by byte after tolower, so texts of different lengths are never
// equal.
bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// True when the intervals cover exactly one day. For example, 96 intervals of 15 minutes give
// 1440. The product is taken in long long.
bool IsEtmaal(const Telling& telling)
{
    return static_cast<long long>(telling.Aantallen.size()) * telling.IntervalMinuten == MinutenPerDag;
}

// Without --modules, Harders and Brilon are on, and Slop is on only for a 24-hour count. With
// --modules, only the modules named are on. The text is split at commas, spaces are trimmed, and
// names are matched without regard to case.
std::variant<TellingModules, std::string> ModulesUitTekst(const std::optional<std::string>& tekst,
                                                          const Telling& telling)
{
    if (!tekst)
        return TellingModules{.Harders = true, .Brilon = true, .Slop = IsEtmaal(telling)};
    TellingModules modules{.Harders = false, .Brilon = false, .Slop = false};
    std::size_t begin = 0;
    // The condition is <= so that the piece after the last comma is also checked. An empty text or
    // a trailing comma gives an empty name, which matches no module and returns the message.
    while (begin <= tekst->size()) {
        const std::size_t eind = std::min(tekst->find(',', begin), tekst->size());
        std::string naam = tekst->substr(begin, eind - begin);
        // Only spaces are trimmed, not tabs. For an all-space name, find_first_not_of gives npos
        // and the whole name is erased.
        naam.erase(0, naam.find_first_not_of(' '));
        naam.erase(naam.find_last_not_of(' ') + 1);
        begin = eind + 1;
        if (GelijkZonderHoofdletters(naam, "Harders"))
            modules.Harders = true;
        else if (GelijkZonderHoofdletters(naam, "Brilon"))
            modules.Brilon = true;
        else if (GelijkZonderHoofdletters(naam, "Slop"))
            modules.Slop = true;
        else
            return "\"" + naam + "\" in --modules is geen module die een telling neemt; kies Harders, Brilon of Slop.";
    }
    return modules;
}

// The hour that starts at `uur` (the first such on a count of more days).
std::variant<std::size_t, std::string> GekozenUur(const Telling& telling, const std::vector<UurTotaal>& uren,
                                                  const std::optional<std::string>& uur)
{
    // Without --uur the hour is the peak hour, as SpitsuurIndex picks it from uren.
    if (!uur)
        return SpitsuurIndex(uren);
    const std::optional<int> minuut = KloktijdUitTekst(*uur);
    if (!minuut)
        return "\"" + *uur + "\" na --uur is geen tijd; schrijf zoals 07:15.";
    for (std::size_t i = 0; i < uren.size(); ++i) {
        // The start is taken modulo a day, so "07:15" also finds an hour on a later day. For
        // example, with BeginMinuut 0 and 15-minute intervals, interval 125 starts at 1875, which
        // is 435 (07:15) modulo 1440. The first matching hour in uren wins.
        if (telling.Begin(uren[i].EersteInterval) % MinutenPerDag == *minuut)
            return i;
    }
    // This is the start of the interval just past the last one. For example, a count from 07:00
    // with 8 intervals of 15 minutes gives 09:00.
    const int laatste = telling.Begin(telling.Aantallen.size());
    return "Geen heel uur van de telling begint om " + TijdTekst(*minuut) + "; de telling loopt van " +
           TijdTekst(telling.BeginMinuut) + " tot " + TijdTekst(laatste) + " in intervallen van " +
           std::to_string(telling.IntervalMinuten) + " minuten.";
}

// Copies any range of values into a JSON array, element by element.
Json Lijst(const auto& waarden)
{
    Json lijst = Json::array();
    for (const auto waarde : waarden)
        lijst.push_back(waarde);
    return lijst;
}

}  // namespace

int TellingInProject(const TellingVerzoek& verzoek, char decimaalTeken, std::ostream& uit, std::ostream& fout)
{
    // The count file is read with TellingGrootsteLengte as its limit. A file that cannot be opened
    // or is too large stops here with exit code 2, before any parsing.
    const GelezenBestand bestand = LeesGewoonBestand(verzoek.Telling, TellingGrootsteLengte);
    if (bestand.uitkomst == LeesUitkomst::NietTeOpenen) {
        fout << "Kan telling \"" << verzoek.Telling << "\" niet openen.\n";
        return NietGelezen;
    }
    if (bestand.uitkomst == LeesUitkomst::TeGroot) {
        fout << "Telling \"" << verzoek.Telling << "\": " << TellingTeGroot << '\n';
        return NietGelezen;
    }
    auto gelezen = LeesTelling(bestand.inhoud);
    if (const auto* telFout = std::get_if<TellingFout>(&gelezen)) {
        fout << "Telling \"" << verzoek.Telling << "\": " << TellingFoutMelding(*telFout) << '\n';
        return NietGelezen;
    }
    // The reference points into gelezen, which lives until the function returns.
    const Telling& telling = std::get<Telling>(gelezen);

    const std::vector<VoertuigKlasse> klassen = StandaardKlassen();
    // An explicit --kolommen wins. The automatic mapping cannot fail, but it may map no column at
    // all, which the next check catches.
    auto indeling = verzoek.Kolommen
                        ? KolommenUitTekst(*verzoek.Kolommen, telling, klassen)
                        : std::variant<TellingIndeling, std::string>(AutomatischeIndeling(telling.Kolommen, klassen));
    if (const auto* melding = std::get_if<std::string>(&indeling)) {
        fout << *melding << '\n';
        return FouteAanroep;
    }
    const TellingIndeling& kolommen = std::get<TellingIndeling>(indeling);
    // Stream 0 means a column goes nowhere. If every column has stream 0, nothing of the count
    // would reach the project.
    if (std::none_of(kolommen.begin(), kolommen.end(), [](const KolomBestemming& k) { return k.Stroom != 0; })) {
        fout << "Geen kolom van de telling hoort bij een richting; geef met --kolommen op welke kolom bij welke "
                "richting hoort, zoals --kolommen \"Auto R1=1:licht,Vracht R1=1:zwaar\".\n";
        return FouteAanroep;
    }

    const std::vector<UurTotaal> uren = UurTotalen(telling, kolommen, klassen);
    const auto uur = GekozenUur(telling, uren, verzoek.Uur);
    if (const auto* melding = std::get_if<std::string>(&uur)) {
        fout << *melding << '\n';
        return FouteAanroep;
    }
    // The index from GekozenUur always points into uren, because it is either SpitsuurIndex(uren)
    // or a position found in the loop.
    const UurTotaal& gekozen = uren[std::get<std::size_t>(uur)];
    const auto modules = ModulesUitTekst(verzoek.Modules, telling);
    if (const auto* melding = std::get_if<std::string>(&modules)) {
        fout << *melding << '\n';
        return FouteAanroep;
    }

    // The project data starts from the new-file settings dated today before DataBestandOpenen is
    // given it.
    ProjectData data;
    DocumentStatus document;
    NieuwBestandInstellingen(data, document, Vandaag());
    VerzamelMeldingen gelezenMeldingen;
    const bool project = DataBestandOpenen(verzoek.Project, data, document, gelezenMeldingen);
    for (const std::string& melding : gelezenMeldingen.Lijst())
        fout << melding << '\n';
    // Any message at all, even a warning, counts as a project not read whole. The file is then
    // left untouched and the exit code is 2.
    if (!project || !gelezenMeldingen.Lijst().empty()) {
        fout << "Het project \"" << verzoek.Project << "\" is niet gewijzigd"
             << (project ? ": het werd niet volledig gelezen." : ".") << '\n';
        return NietGelezen;
    }

    std::optional<std::size_t> bestaand;
    std::optional<std::string> nieuw;
    // One match is an existing scenario. Several matches are refused, because a count goes into
    // one scenario. With no match, the text becomes a new scenario when ScenarioNaamFout finds
    // nothing wrong with it; otherwise the message from KiesScenarios is shown. Without
    // --scenario, both stay empty and the count goes into the active scenario.
    if (verzoek.Scenario) {
        const ScenarioKeuze keuze = KiesScenarios(data, *verzoek.Scenario, verzoek.Project);
        if (keuze.Gekozen.size() == 1) {
            bestaand = keuze.Gekozen.front();
        } else if (!keuze.Gekozen.empty()) {
            fout << "Een telling gaat in een scenario: noem na --scenario een scenario of de naam van een nieuw.\n";
            return FouteAanroep;
        } else if (ScenarioNaamFout(data.Scenarios, *verzoek.Scenario).empty()) {
            nieuw = GetrimdeScenarioNaam(*verzoek.Scenario);
        } else {
            fout << keuze.Fout << '\n';
            return FouteAanroep;
        }
    }

    const TellingMetKeuze keuze{telling, kolommen, klassen, gekozen.EersteInterval};
    const TellingModules& gekozenModules = std::get<TellingModules>(modules);
    const std::size_t actief = data.ActiefScenario;
    // All changes go to the copy nieuwData, while data stays as read.
    ProjectData nieuwData = data;
    // An existing scenario is made active so that TellingToepassen fills it.
    if (bestaand)
        KiesScenario(nieuwData, *bestaand);
    if (const std::string melding = TellingToepassen(nieuwData, keuze, gekozenModules, nieuw); !melding.empty()) {
        fout << melding << '\n';
        return FouteAanroep;
    }
    // The name is read before the earlier scenario is made active again, so it names the scenario
    // that received the count.
    const std::string scenarioNaam = nieuwData.Scenarios[nieuwData.ActiefScenario].Naam;
    // Restoring the earlier active scenario keeps it active in the saved file. A new scenario
    // stays active.
    if (bestaand && *bestaand != actief)
        KiesScenario(nieuwData, actief);

    VerzamelMeldingen opslaan;
    // Saving comes before any output, so a JSON line on uit appears only for a project that was
    // written.
    if (!VandreloBestandOpslaan(verzoek.Project, nieuwData, document, decimaalTeken, opslaan)) {
        for (const std::string& melding : opslaan.Lijst())
            fout << melding << '\n';
        return NietGeschreven;
    }

    const StroomIntensiteiten stromen = UurIntensiteiten(telling, kolommen, klassen, gekozen.EersteInterval);
    JsonObject regel;
    regel.Lid("Telling", verzoek.Telling)
        .Lid("Project", verzoek.Project)
        .Lid("Scenario", scenarioNaam)
        .Lid("Uur", UurTellingTekst(telling, gekozen.EersteInterval))
        .Lid("Spitsuur", gekozen.EersteInterval == uren[SpitsuurIndex(uren)].EersteInterval)
        .Lid("Totaal", PaeTekst(gekozen.TotaalHonderdsten))
        .Lid("Spitsuurfactor", SpitsuurfactorTekst(gekozen, telling.IntervallenPerUur()))
        .Lid("Intensiteiten", Lijst(stromen.Pae))
        .Lid("Fietsen", Lijst(stromen.Apart));
    Json gevuld = Json::array();
    // Lists the modules that are on, in the fixed order Harders, Brilon, Slop.
    for (const auto& [aan, naam] :
         {std::pair{gekozenModules.Harders, "Harders"}, std::pair{gekozenModules.Brilon, "Brilon"},
          std::pair{gekozenModules.Slop, "Slop"}}) {
        if (aan)
            gevuld.push_back(naam);
    }
    regel.Lid("Modules", std::move(gevuld));
    if (gekozenModules.Slop) {
        // The Slop values come from the scenario that received the count. That is the existing
        // scenario by its index, or else the active one, which is either the new scenario or the
        // one that was active all along.
        const ProjectData slop = MetActiefScenario(nieuwData, bestaand.value_or(nieuwData.ActiefScenario));
        regel.Lid("Slop", JsonObject()
                              .Lid("Etmaal", Lijst(std::array{slop.SlopIntenArm1, slop.SlopIntenArm2,
                                                              slop.SlopIntenArm3, slop.SlopIntenArm4}))
                              .Lid("NeUur", slop.SlopNeUur)
                              .Lid("Percentage", RealToString(slop.Slop8eUur, 2)));
    }
    uit << JsonRegel(std::move(regel)) << '\n';
    // The stream is flushed before its state is checked, so a failed write surfaces here as exit
    // code 3. The project has already been saved by this point.
    uit.flush();
    if (!uit) {
        fout << "De uitvoer kon niet worden geschreven.\n";
        return NietGeschreven;
    }
    return 0;
}

}  // namespace vdl
