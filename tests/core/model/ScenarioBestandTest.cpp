/*
 * Tests the scenario part of the project file: a list section after the module sections, then one
 * section per scenario holding its demand, while the module sections hold the active scenario's
 * demand. DrieScenarios builds a project in which every scenario can be told apart; the tests save
 * it, open it through the fixture's Open and compare data, flags, warnings and bytes. A file with
 * only the default scenario must be written exactly as before scenarios existed. A damaged
 * scenario part must open with one warning naming what was left out, keep every whole scenario,
 * mark the document changed and be written whole on the next save.
 */
#include "ProjectBestandTestHulp.h"

#include "model/ScenarioBestand.h"
#include "model/ScenarioBewerkingen.h"
#include "model/SectieLezen.h"
#include "model/TekstRegels.h"
#include "model/Windows1252.h"

#include "model/BestandsGetal.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace projectbestandtest;

// Three scenarios, the second active, every demand field of each different
// from the others', with a text that needs Windows-1252.
ProjectData DrieScenarios()
{
    // Scenario 1's values, set while it is the only and active scenario.
    ProjectData data = Standaard();
    data.Omschrijving = "Kruispunt Café-plein";
    data.Scenarios.front().Naam = "Ochtendspits 2026";
    data.SlopIntenArm1 = 410;
    data.HardersIntenDS5 = 75;
    data.Slop8eUur = 7.25;
    data.BrilonIntenR12 = 33;
    // An empty string means the scenario was added.
    EXPECT_EQ(vdl::VoegScenarioToe(data, "Avondspits 2026"), "");
    // Scenario 3 is scaled by 1.15, so BrilonIntenR12 33 becomes 38 and HardersIntenDS5 75 becomes
    // 86 in its section.
    EXPECT_EQ(vdl::VoegScenarioMetFactorToe(data, "Avondspits 2036 autonoom", 1.15), "");
    // Index 1 is the second scenario; the fields set after this belong to it, so scenario 2
    // differs from scenario 1, for example SlopIntenArm1 520 against 410.
    vdl::KiesScenario(data, 1);
    data.SlopTelling = "donderdag 10-12-2026 van 16.00 tot 17.00 uur, één telling";
    data.SlopIntenArm1 = 520;
    data.AkcelikI = 640;
    data.OverstFietsIntRijbaan = 80;
    data.SlopNeUur = "9";
    return data;
}

// Takes C strings so a braced list of literals picks this overload over the helper's std::string
// one.
std::string Regels(std::initializer_list<const char*> regels)
{
    std::string tekst;
    for (const char* r : regels)
        tekst += std::string(r) + "\r\n";
    return tekst;
}

TEST_F(ProjectBestandTest, ThreeScenariosSurviveSaveAndOpen)
{
    const ProjectData origineel = DrieScenarios();
    const auto naam = (map / "drie.vdl").string();
    ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, origineel, document, ',', meldingen));
    const std::string bytes = LeesBytes(naam);

    // The layout: the list after the Brilon/Stuwe section, then each
    // scenario's section; the file ends on the last key of the last one.
    const std::string lijst =
        Regels({"", "[**Scenario's**]", "Actief=2", "Aantal=3", "Naam1=Ochtendspits 2026", "Naam2=Avondspits 2026",
                "Naam3=Avondspits 2036 autonoom", "", "[**Scenario 1**]", "SlopTelling=vrijdag 11-12-2026"});
    // The list follows the last Brilon key of the module sections directly; Actief=2 counts from
    // 1, so it names index 1.
    EXPECT_NE(bytes.find("BrilonIntenR12=33\r\n" + lijst), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\r\n[**Scenario 2**]\r\n"), std::string::npos);
    // The last scenario's last key: 33 × 1.15 = 37.95, written as 38.
    EXPECT_TRUE(bytes.ends_with("BrilonIntenR11=0\r\nBrilonIntenR12=38\r\n"));
    // The é of scenario 2's count text must appear as its single Windows-1252 byte.
    EXPECT_NE(bytes.find("SlopTelling=donderdag 10-12-2026 van 16.00 tot 17.00 uur, \xE9\xE9n telling\r\n"
                         "SlopIntenArm1=520"),
              std::string::npos)
        << "Windows-1252 like every text of the file";

    // Opening the saved bytes must give the project back unmarked and without warnings, and
    // writing it again must give the same bytes.
    ASSERT_TRUE(Open(bytes));
    EXPECT_EQ(data, origineel);
    EXPECT_FALSE(document.BestandGewijzigd);
    EXPECT_TRUE(meldingen.waarschuwingen.empty());
    EXPECT_EQ(vdl::ProjectBestandTekst(data, ','), bytes);
}

TEST_F(ProjectBestandTest, AReaderOfTheModuleSectionsAloneGetsTheActiveScenario)
{
    ProjectData origineel = DrieScenarios();
    vdl::KiesScenario(origineel, 0);  // the scenario sections after it hold other values for every key
    // VanWindows1252 turns the file bytes into the text that TekstRegels and LeesModuleSecties
    // take.
    const std::string tekst = vdl::VanWindows1252(vdl::ProjectBestandTekst(origineel, ','));

    ProjectData alleenModules = Standaard();
    // Reads only the module sections, as a reader that knows nothing of scenarios would.
    ASSERT_TRUE(vdl::LeesModuleSecties(vdl::TekstRegels(tekst), alleenModules, meldingen));
    ProjectData verwacht = origineel;
    // Such a reader leaves the scenario list at its default, so only the list and the active index
    // differ from the original.
    verwacht.Scenarios = ProjectData{}.Scenarios;
    verwacht.ActiefScenario = 0;
    EXPECT_EQ(alleenModules, verwacht);
}

TEST_F(ProjectBestandTest, TheModuleSectionsWinForTheActiveScenario)
{
    const ProjectData origineel = DrieScenarios();
    std::string tekst = vdl::ProjectBestandTekst(origineel, ',');
    const std::string inSectie = "[**Scenario 2**]\r\nSlopTelling=";
    const auto plaats = tekst.find(inSectie);
    ASSERT_NE(plaats, std::string::npos);
    // Changes a value only in scenario 2's own section; scenario 2 is active, so opening must keep
    // the module sections' value and give no warning.
    tekst.insert(plaats + inSectie.size(), "anders ");
    ASSERT_TRUE(Open(tekst));
    EXPECT_EQ(data, origineel);
    EXPECT_TRUE(meldingen.waarschuwingen.empty());
}

// The file as it was before scenarios: the header line and the module
// sections, nothing after the last Brilon/Stuwe key.
std::string AlleenModuleSecties(const ProjectData& data)
{
    // The header line, then each section of ProjectSecties after a blank line, with each field as
    // key=value.
    std::string tekst = "[Databestand voor Vandrelo]\r\n";
    for (const vdl::ProjectSectie& sectie : vdl::ProjectSecties()) {
        tekst += "\r\n" + sectie.kop + "\r\n";
        for (const vdl::ProjectVeld& veld : sectie.velden)
            tekst += veld.sleutel + "=" + vdl::VeldWaardeTekst(data, veld.veld, ',') + "\r\n";
    }
    // Converted at the end like the file's own bytes, so the two can be compared byte for byte.
    return vdl::NaarWindows1252(tekst);
}

TEST_F(ProjectBestandTest, OneScenarioBasisWritesEveryFixtureAsItIs)
{
    // Each fixture must open with the default scenario list and the changed flag clear, then be
    // written back as just the module sections.
    for (const char* fixture :
         {"Standaard.vdl", "Groeivoorbeeld.vdl", "HardersVoorbeeld.vdl", "Rapportvoorbeeld.vdl", "Verzadigd105.vdl"}) {
        ASSERT_TRUE(Open(LeesBytes(fs::path(VANDRELO_TEST_DATA) / fixture))) << fixture;
        EXPECT_EQ(data.Scenarios, ProjectData{}.Scenarios) << fixture;
        EXPECT_FALSE(document.BestandGewijzigd) << fixture;
        const std::string geschreven = vdl::ProjectBestandTekst(data, ',');
        EXPECT_EQ(geschreven, AlleenModuleSecties(data)) << fixture;
        const ProjectData gelezen = data;
        // Reading the written text again must give the same data.
        ASSERT_TRUE(Open(geschreven)) << fixture;
        EXPECT_EQ(data, gelezen) << fixture;
    }
    // A single scenario under another name does need its part.
    ProjectData hernoemd = Standaard();
    ASSERT_EQ(vdl::HernoemScenario(hernoemd, 0, "Ochtend"), "");
    // The list section is then written with Actief=1, Aantal=1 and the new name.
    EXPECT_NE(vdl::ProjectBestandTekst(hernoemd, ',').find("[**Scenario's**]\r\nActief=1\r\nAantal=1\r\nNaam1=Ochtend"),
              std::string::npos);
}

TEST_F(ProjectBestandTest, AControlCharacterInAScenarioIsRefusedOnSave)
{
    ProjectData project = DrieScenarios();
    // A newline in the third scenario's name; the message counts scenarios from 1.
    project.Scenarios[2].Naam = "Avond\nspits";
    const auto naam = (map / "stuur.vdl").string();
    EXPECT_FALSE(vdl::VandreloBestandOpslaan(naam, project, document, ',', meldingen));
    ASSERT_EQ(meldingen.fouten.size(), 1u);
    EXPECT_EQ(meldingen.fouten[0], "Kan bestand \"" + naam +
                                       "\" niet opslaan: de naam van scenario 3 bevat een regeleinde of een ander "
                                       "stuurteken. Verwijder dat teken en sla opnieuw op.");
    // No file is created, so the check happens before anything is written.
    EXPECT_FALSE(fs::exists(naam));
}

}  // namespace

namespace {

using Bewerking = std::function<void(std::string&)>;

// Replaces the first `oud` after `na` in the file.
Bewerking Vervang(std::string na, std::string oud, std::string nieuw)
{
    // Searches for `oud` only from the first place of `na`, so the same key can be aimed at one
    // scenario's section; a failed ASSERT ends only this lambda and is reported as a failure.
    return [=](std::string& tekst) {
        const auto vanaf = tekst.find(na);
        ASSERT_NE(vanaf, std::string::npos) << na;
        const auto plaats = tekst.find(oud, vanaf);
        ASSERT_NE(plaats, std::string::npos) << oud;
        tekst.replace(plaats, oud.size(), nieuw);
    };
}

Bewerking VoegToeAanHetEinde(std::string regels)
{
    return [=](std::string& tekst) { tekst += regels; };
}

// Expected warning: what was left out, then the name of the scenario that is active after opening.
std::string Beschadigd(const std::string& weggelaten, const std::string& actief)
{
    return "Het scenariodeel van dit bestand is beschadigd. Weggelaten: " + weggelaten + ". Het actieve scenario \"" +
           actief + "\" heeft de intensiteiten van de modulesecties. Sla het project op om het bestand te herstellen.";
}

// One damaged file; `namen` and `actief` are the scenario names and active index expected after
// opening it.
struct BeschadigdGeval {
    std::string wat;
    Bewerking bewerking;
    std::string melding;  // empty: nothing is left out
    std::vector<std::string> namen;
    std::size_t actief;
};

const std::string Ochtend = "Ochtendspits 2026";
const std::string Avond = "Avondspits 2026";
const std::string Later = "Avondspits 2036 autonoom";
const std::string Lijst = "[**Scenario's**]";

std::vector<BeschadigdGeval> BeschadigdeGevallen()
{
    // A missing or doubled list section or an Aantal outside 1 to 50 drops all scenarios and
    // leaves one active Basis. An Actief out of range keeps all three behind a new active Basis. A
    // fault in one scenario drops only that one, and the active index follows the active scenario:
    // dropping scenario 1 moves Avond from 1 to 0.
    return {
        {"the list section is missing",
         Vervang(Lijst, Lijst + "\r\n", ""),
         "Het scenariodeel van dit bestand is beschadigd. Weggelaten: alle scenario's, want de sectie "
         "[**Scenario's**] ontbreekt. Het actieve scenario \"Basis\" heeft de intensiteiten van de modulesecties. "
         "Sla het project op om het bestand te herstellen.",
         {"Basis"},
         0},
        {"the list section twice",
         VoegToeAanHetEinde("\r\n[**Scenario's**]\r\nAantal=1\r\nNaam1=X\r\n"),
         Beschadigd("alle scenario's, want de sectie [**Scenario's**] staat er meer dan eens in", "Basis"),
         {"Basis"},
         0},
        {"Aantal 0",
         Vervang(Lijst, "Aantal=3", "Aantal=0"),
         Beschadigd("alle scenario's, want Aantal=0 ligt niet tussen 1 en 50", "Basis"),
         {"Basis"},
         0},
        {"Aantal 51",
         Vervang(Lijst, "Aantal=3", "Aantal=51"),
         Beschadigd("alle scenario's, want Aantal=51 ligt niet tussen 1 en 50", "Basis"),
         {"Basis"},
         0},
        {"Aantal not a number",
         Vervang(Lijst, "Aantal=3", "Aantal=drie"),
         Beschadigd("alle scenario's, want Aantal=drie ligt niet tussen 1 en 50", "Basis"),
         {"Basis"},
         0},
        {"Aantal missing",
         Vervang(Lijst, "Aantal=3\r\n", ""),
         Beschadigd("alle scenario's, want Aantal= ligt niet tussen 1 en 50", "Basis"),
         {"Basis"},
         0},
        {"Actief out of range",
         Vervang(Lijst, "Actief=2", "Actief=4"),
         Beschadigd("de aanduiding van het actieve scenario (Actief=4)", "Basis"),
         {"Basis", Ochtend, Avond, Later},
         0},
        {"the active scenario's name empty",
         Vervang(Lijst, "Naam2=" + Avond, "Naam2="),
         Beschadigd("de naam van het actieve scenario 2: Geef het scenario een naam.", "Basis"),
         {Ochtend, "Basis", Later},
         1},
        {"a name twice",
         Vervang(Lijst, "Naam3=" + Later, "Naam3=OCHTENDSPITS 2026"),
         Beschadigd("scenario 3 (\"OCHTENDSPITS 2026\"): Er is al een scenario met de naam \"" + Ochtend + "\".",
                    Avond),
         {Ochtend, Avond},
         1},
        {"a name too long",
         Vervang(Lijst, "Naam1=" + Ochtend, "Naam1=" + std::string(61, 'x')),
         Beschadigd("scenario 1 (\"" + std::string(61, 'x') +
                        "\"): De naam van een scenario is hoogstens 60 tekens lang; deze telt er 61.",
                    Avond),
         {Avond, Later},
         0},
        {"a name missing",
         Vervang(Lijst, "Naam3=" + Later + "\r\n", ""),
         Beschadigd("scenario 3: Geef het scenario een naam.", Avond),
         {Ochtend, Avond},
         1},
        {"a section missing",
         Vervang("[**Scenario 3**]", "[**Scenario 3**]", "[**Scenario 9**]"),
         Beschadigd("scenario 3 (\"" + Later + "\"): de sectie [**Scenario 3**] ontbreekt", Avond),
         {Ochtend, Avond},
         1},
        {"a section twice",
         VoegToeAanHetEinde("\r\n[**Scenario 1**]\r\nSlopIntenArm1=1\r\n"),
         Beschadigd("scenario 1 (\"" + Ochtend + "\"): de sectie [**Scenario 1**] staat er meer dan eens in", Avond),
         {Avond, Later},
         0},
        {"a value that does not convert",
         Vervang("[**Scenario 3**]", "HardersIntenDS5=", "HardersIntenDS5=x"),
         Beschadigd("scenario 3 (\"" + Later + "\"): " + vdl::GeenGeldigeIntegerMelding("x86"), Avond),
         {Ochtend, Avond},
         1},
        {"a key missing",
         Vervang("[**Scenario 1**]", "AkcelikI=0\r\n", ""),
         Beschadigd("scenario 1 (\"" + Ochtend + "\"): de regel AkcelikI ontbreekt", Avond),
         {Avond, Later},
         0},
        {"two faults in one message",
         [](std::string& tekst) {
             // "alle" is refused as a name, so scenario 1 is dropped.
             Vervang(Lijst, "Naam1=" + Ochtend, "Naam1=alle")(tekst);
             // The extra space means no header reads [**Scenario 3**], so scenario 3 is dropped
             // too; both faults share one message, joined by "; ".
             Vervang("[**Scenario 3**]", "[**Scenario 3**]", "[**Scenario 3 **]")(tekst);
         },
         Beschadigd("scenario 1 (\"alle\"): \"alle\" kan geen naam van een scenario zijn: op de opdrachtregel "
                    "kiest \"alle\" alle scenario's.; scenario 3 (\"" +
                        Later + "\"): de sectie [**Scenario 3**] ontbreekt",
                    Avond),
         {Avond},
         0},
        // The active scenario's demand stands in the module sections, so
        // nothing is lost without its own section.
        {"the active scenario's own section missing",
         Vervang("[**Scenario 2**]", "[**Scenario 2**]", "[**Weg**]"),
         "",
         {Ochtend, Avond, Later},
         1},
    };
}

TEST_F(ProjectBestandTest, ADamagedScenarioPartKeepsEveryWholeScenario)
{
    const ProjectData origineel = DrieScenarios();
    const std::string goed = vdl::ProjectBestandTekst(origineel, ',');
    for (const BeschadigdGeval& geval : BeschadigdeGevallen()) {
        SCOPED_TRACE(geval.wat);
        std::string tekst = goed;
        geval.bewerking(tekst);
        // Messages and document are reset per case so only this case's warning and flag are
        // checked.
        meldingen = {};
        document = {};
        ASSERT_TRUE(Open(tekst));
        EXPECT_TRUE(meldingen.fouten.empty());
        if (geval.melding.empty()) {
            EXPECT_TRUE(meldingen.waarschuwingen.empty());
        } else {
            EXPECT_EQ(meldingen.waarschuwingen, std::vector<std::string>{geval.melding});
        }
        // The document counts as changed exactly when a warning was given.
        EXPECT_EQ(document.BestandGewijzigd, !geval.melding.empty());

        std::vector<std::string> namen;
        for (const auto& s : data.Scenarios)
            namen.push_back(s.Naam);
        EXPECT_EQ(namen, geval.namen);
        EXPECT_EQ(data.ActiefScenario, geval.actief);
        // The active scenario has the module sections' demand, each other one
        // the demand it was saved with; nothing else of the project changed.
        for (std::size_t i = 0; i < data.Scenarios.size(); ++i) {
            const auto zelfde = std::find_if(origineel.Scenarios.begin(), origineel.Scenarios.end(),
                                             [&](const auto& s) { return s.Naam == data.Scenarios[i].Naam; });
            // The active scenario, and one whose name the original lacks such as a new Basis, must
            // carry the original active scenario's demand; any other must match the original
            // scenario of the same name.
            const std::size_t bron = i == data.ActiefScenario || zelfde == origineel.Scenarios.end()
                                         ? origineel.ActiefScenario
                                         : std::size_t(zelfde - origineel.Scenarios.begin());
            EXPECT_EQ(vdl::ScenarioVraag(data, i), vdl::ScenarioVraag(origineel, bron)) << data.Scenarios[i].Naam;
        }
        // With the scenario list and active index swapped back, everything else must equal the
        // original.
        ProjectData rest = data;
        rest.Scenarios = origineel.Scenarios;
        rest.ActiefScenario = origineel.ActiefScenario;
        EXPECT_EQ(rest, origineel);

        // Saving writes a whole part again.
        const std::string hersteld = vdl::ProjectBestandTekst(data, ',');
        const ProjectData geopend = data;
        meldingen = {};
        ASSERT_TRUE(Open(hersteld));
        EXPECT_EQ(data, geopend);
        EXPECT_TRUE(meldingen.waarschuwingen.empty());
    }
}

}  // namespace
