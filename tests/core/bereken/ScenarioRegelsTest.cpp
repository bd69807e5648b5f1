/*
 * Tests how KiesScenarios picks scenarios by name, by 1-based number or by "alle", and checks the
 * per-scenario lines written by BerekenProjectBestanden and GroeiProjectBestanden. The fixture
 * saves each project with VandreloBestandOpslaan into a temporary directory of its own. The file
 * paths go to the batch command, and JsonRegels splits that command's output into one JSON object
 * per line. The main property draws random projects with several scenarios. It checks that each
 * scenario's line, minus "Bestand" and "Scenario", equals the line of a one-scenario file that
 * holds only that scenario's demand.
 */
#include "bereken/GroeiJson.h"
#include "bereken/ProjectBerekening.h"
#include "bereken/ScenarioKeuze.h"
#include "model/ProjectBestandFormaat.h"
#include "model/ScenarioBewerkingen.h"

#include "core/TestProject.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vdl::ProjectData;

// The three scenarios are Ochtend, Avond and Avond 2036, in that order. The first comes from
// renaming the default scenario. Each add must return an empty string, which these tests treat as
// success.
ProjectData DrieNamen()
{
    ProjectData data;
    data.Scenarios.front().Naam = "Ochtend";
    EXPECT_EQ(vdl::VoegScenarioToe(data, "Avond"), "");
    EXPECT_EQ(vdl::VoegScenarioToe(data, "Avond 2036"), "");
    return data;
}

// One selection case: the text typed, the expected zero-based indices, and the expected error
// text, which is empty on success.
struct KeuzeGeval {
    std::string keuze;
    std::vector<std::size_t> gekozen;
    std::string fout;
};

// Names match without regard to case or surrounding spaces, so " avond " gives index 1. Numbers
// are 1-based and may have leading zeros, so "003" gives index 2. "Avond 20" must not match "Avond
// 2036" as a prefix. Unknown numbers appear bare in the error and unknown names appear quoted,
// even a number too long for any integer type.
TEST(KiesScenarios, ANameANumberOrAlle)
{
    const std::string geen = "Bestand \"a.vdl\" heeft geen scenario ";
    const std::string heeft = ". Het heeft de scenario's 1 \"Ochtend\", 2 \"Avond\", 3 \"Avond 2036\".";
    for (const KeuzeGeval& geval : {
             KeuzeGeval{"Avond", {1}, ""},
             KeuzeGeval{"aVOND 2036", {2}, ""},
             KeuzeGeval{" avond ", {1}, ""},
             KeuzeGeval{"2", {1}, ""},
             KeuzeGeval{"003", {2}, ""},
             KeuzeGeval{"alle", {0, 1, 2}, ""},
             KeuzeGeval{"Alle", {0, 1, 2}, ""},
             KeuzeGeval{"4", {}, geen + "4" + heeft},
             KeuzeGeval{"0", {}, geen + "0" + heeft},
             KeuzeGeval{"99999999999999999999", {}, geen + "99999999999999999999" + heeft},
             KeuzeGeval{"Nacht", {}, geen + "\"Nacht\"" + heeft},
             KeuzeGeval{"", {}, geen + "\"\"" + heeft},
             KeuzeGeval{"Avond 20", {}, geen + "\"Avond 20\"" + heeft},
         }) {
        // A fresh project is built for each case, so one case cannot affect another.
        const vdl::ScenarioKeuze keuze = vdl::KiesScenarios(DrieNamen(), geval.keuze, "a.vdl");
        EXPECT_EQ(keuze.Gekozen, geval.gekozen) << geval.keuze;
        EXPECT_EQ(keuze.Fout, geval.fout) << geval.keuze;
    }
    // With only the default scenario, the message uses the singular wording and names that
    // scenario "Basis".
    EXPECT_EQ(vdl::KiesScenarios(ProjectData{}, "2", "b.vdl").Fout,
              "Bestand \"b.vdl\" heeft geen scenario 2. Het heeft alleen het scenario 1 \"Basis\".");
}

class ScenarioRegels : public testing::Test {
public:
    void SetUp() override
    {
        // The directory name holds the process id and the test name, so separate processes and
        // separate tests never share files. Anything left from an earlier run is removed before
        // the directory is created.
        map = fs::temp_directory_path() / ("vandrelo-scenario-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map);
        fs::create_directories(map);
    }
    void TearDown() override { fs::remove_all(map); }

    std::string Bewaar(const ProjectData& data, const std::string& naam)
    {
        // Any error or warning raised while saving fails the test.
        struct Stil : vdl::Meldingen {
            void Fout(const std::string& tekst) override { ADD_FAILURE() << tekst; }
            void Waarschuwing(const std::string& tekst) override { ADD_FAILURE() << tekst; }
        } meldingen;
        vdl::DocumentStatus document;
        const std::string pad = (map / naam).string();
        // The path is returned even if saving failed, so the later steps then fail on that file.
        EXPECT_TRUE(vdl::VandreloBestandOpslaan(pad, data, document, ',', meldingen));
        return pad;
    }

    fs::path map;
};

// Each output line must be a complete JSON document; a line that is not JSON makes parse fail.
std::vector<vdl::Json> JsonRegels(const std::string& tekst)
{
    std::istringstream stroom(tekst);
    std::vector<vdl::Json> regels;
    for (std::string regel; std::getline(stroom, regel);)
        regels.push_back(vdl::Json::parse(regel));
    return regels;
}

// A project with every module in use, its demand drawn at random per
// scenario, 2 to 5 scenarios, any of them active.
ProjectData WillekeurigProject(std::mt19937& toeval)
{
    // Each call of trek overwrites all 31 intensity fields with values from 0 to 900, in whichever
    // scenario is selected at that moment.
    ProjectData data = TestProject("Rapportvoorbeeld.vdl");
    std::uniform_int_distribution<int> aantal(2, 5);
    std::uniform_int_distribution<std::int32_t> intensiteit(0, 900);
    const auto trek = [&] {
        for (std::int32_t* veld :
             {&data.SlopIntenArm1,   &data.SlopIntenArm2,       &data.SlopIntenArm3,         &data.SlopIntenArm4,
              &data.HardersIntenDS1, &data.HardersIntenDS2,     &data.HardersIntenDS3,       &data.HardersIntenDS4,
              &data.HardersIntenDS5, &data.HardersIntenDS6,     &data.HardersIntenDS7,       &data.HardersIntenDS8,
              &data.HardersIntenDS9, &data.HardersIntenDS10,    &data.HardersIntenDS11,      &data.HardersIntenDS12,
              &data.AkcelikI,        &data.OverstMvtIntRijbaan, &data.OverstFietsIntRijbaan, &data.BrilonIntenR1,
              &data.BrilonIntenR2,   &data.BrilonIntenR3,       &data.BrilonIntenR4,         &data.BrilonIntenR5,
              &data.BrilonIntenR6,   &data.BrilonIntenR7,       &data.BrilonIntenR8,         &data.BrilonIntenR9,
              &data.BrilonIntenR10,  &data.BrilonIntenR11,      &data.BrilonIntenR12})
            *veld = intensiteit(toeval);
    };
    trek();
    const int n = aantal(toeval);
    // Each new scenario is selected before trek runs, so its draw lands in that scenario. With n =
    // 3, scenario 0 keeps the first draw and Scenario 1 and Scenario 2 get one draw each.
    for (int i = 1; i < n; ++i) {
        EXPECT_EQ(vdl::VoegScenarioToe(data, "Scenario " + std::to_string(i)), "");
        vdl::KiesScenario(data, std::size_t(i));
        trek();
    }
    // The active scenario is drawn last, so the per-scenario lines must not depend on which
    // scenario is active.
    vdl::KiesScenario(data, std::uniform_int_distribution<std::size_t>(0, std::size_t(n - 1))(toeval));
    return data;
}

// Each scenario's line, apart from "Bestand" and "Scenario", is the line of
// a file that holds that scenario's demand in its module sections.
template <typename Regels>
void ElkScenarioAlsEigenBestand(ScenarioRegels& test, std::uint32_t zaad, const Regels& regels)
{
    // The fixed seed gives the same four random projects on every run.
    std::mt19937 toeval(zaad);
    for (int ronde = 0; ronde < 4; ++ronde) {
        const ProjectData data = WillekeurigProject(toeval);
        const std::string bestand = test.Bewaar(data, "alle.vdl");
        std::ostringstream uit, fout;
        // "alle" must succeed and give one line per scenario, in the file's scenario order.
        ASSERT_EQ(regels({bestand}, uit, fout, std::string("alle")), 0) << fout.str();
        const std::vector<vdl::Json> perScenario = JsonRegels(uit.str());
        ASSERT_EQ(perScenario.size(), data.Scenarios.size());
        for (std::size_t i = 0; i < data.Scenarios.size(); ++i) {
            vdl::Json regel = perScenario[i];
            ASSERT_GE(regel.size(), 2u);
            // The test requires "Bestand" and "Scenario" to be the first two keys of each line.
            EXPECT_EQ(regel.begin().key(), "Bestand");
            EXPECT_EQ(std::next(regel.begin()).key(), "Scenario");
            EXPECT_EQ(regel["Bestand"], bestand);
            EXPECT_EQ(regel["Scenario"], data.Scenarios[i].Naam);

            // MetActiefScenario must leave scenario i's demand in the module fields. The scenario
            // list is then replaced by a single default-named scenario with empty data.
            ProjectData enkel = vdl::MetActiefScenario(data, i);
            enkel.Scenarios = {vdl::Scenario{vdl::BasisScenarioNaam, {}}};
            enkel.ActiefScenario = 0;
            std::ostringstream enkelUit, enkelFout;
            // nullopt means no scenario choice is passed for the one-scenario file.
            ASSERT_EQ(regels({test.Bewaar(enkel, "enkel.vdl")}, enkelUit, enkelFout, std::nullopt), 0);
            vdl::Json verwacht = JsonRegels(enkelUit.str()).at(0);
            // "Bestand" differs between the two files, so it is erased from both lines. "Scenario"
            // is erased only from the per-scenario line, so the plain file's line must not contain
            // that key.
            regel.erase("Bestand");
            regel.erase("Scenario");
            verwacht.erase("Bestand");
            EXPECT_EQ(regel, verwacht) << "scenario " << i + 1 << " of " << data.Scenarios.size();
        }
    }
}

TEST_F(ScenarioRegels, BerekenPerScenarioEqualsAFileOfThatScenarioAlone)
{
    // Seed 21 draws projects different from those of the growth test, which uses seed 22.
    ElkScenarioAlsEigenBestand(*this, 21,
                               [](const std::vector<std::string>& namen, std::ostream& uit, std::ostream& fout,
                                  const std::optional<std::string>& scenario) {
                                   return vdl::BerekenProjectBestanden(namen, uit, fout, scenario);
                               });
}

TEST_F(ScenarioRegels, GroeiPerScenarioEqualsAFileOfThatScenarioAlone)
{
    ElkScenarioAlsEigenBestand(*this, 22,
                               [](const std::vector<std::string>& namen, std::ostream& uit, std::ostream& fout,
                                  const std::optional<std::string>& scenario) {
                                   // The range runs from 0,80 to 2,00 in steps of 0,10, given in
                                   // hundredths.
                                   return vdl::GroeiProjectBestanden(namen, {80, 200, 10}, uit, fout, scenario);
                               });
}

TEST_F(ScenarioRegels, OneScenarioByNameOrNumberAndAnUnknownOneFails)
{
    ProjectData data = DrieNamen();
    data.HardersIntenDS1 = 120;
    const std::string a = Bewaar(data, "a.vdl");
    const std::string b = Bewaar(ProjectData{}, "b.vdl");

    std::ostringstream uit, fout;
    // File b has no Avond scenario, so the exit code is 1. Both files still get a line: b's line
    // holds only "Bestand" and "Fout", and the same message goes to the error stream followed by a
    // newline.
    EXPECT_EQ(vdl::BerekenProjectBestanden({a, b}, uit, fout, std::string("avond")), 1);
    const std::vector<vdl::Json> regels = JsonRegels(uit.str());
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[0]["Scenario"], "Avond");
    const std::string onbekend =
        "Bestand \"" + b + "\" heeft geen scenario \"avond\". Het heeft alleen het scenario 1 \"Basis\".";
    EXPECT_EQ(regels[1], vdl::Json::parse(vdl::JsonRegel(
                             vdl::JsonObject().Lid("Bestand", b).Lid("Fout", onbekend).operator vdl::Json())));
    EXPECT_EQ(fout.str(), onbekend + "\n");

    std::ostringstream nummerUit, nummerFout;
    // "3" picks the third scenario by number.
    EXPECT_EQ(vdl::BerekenProjectBestanden({a}, nummerUit, nummerFout, std::string("3")), 0);
    EXPECT_EQ(JsonRegels(nummerUit.str()).at(0)["Scenario"], "Avond 2036");
}

}  // namespace
