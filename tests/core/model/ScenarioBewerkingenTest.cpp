/*
 * Tests the scenario operations on a project: choosing, adding (plain or with a growth factor),
 * renaming, deleting and moving scenarios. The project keeps the active scenario's demand in its
 * module fields, while each other scenario holds its own copy in its Vraag list, in the order
 * ScenarioVelden gives. Most tests start from DrieScenarios. After each operation they check that
 * the names, the active index and the module fields still agree, and that the active scenario's
 * Vraag stays empty.
 */
#include "model/ScenarioBewerkingen.h"

#include "model/ProjectVelden.h"
#include "modules/Akcelik.h"
#include "modules/Oversteek.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vdl::ProjectData;

// Keeps the stored order, so tests compare the order of the names as well as the names themselves.
std::vector<std::string> Namen(const ProjectData& data)
{
    std::vector<std::string> namen;
    for (const auto& s : data.Scenarios)
        namen.push_back(s.Naam);
    return namen;
}

// A project of three scenarios whose demand tells them apart: A (active),
// B and C, with Harders' stream 1 at 100, 200 and 300.
ProjectData DrieScenarios()
{
    // Each VoegScenarioToe copies the module fields as they are at that moment, so each value is
    // set just before its scenario is added. A's values are written last because the active
    // scenario's demand lives only in the module fields.
    ProjectData data;
    data.Scenarios.front().Naam = "A";
    data.HardersIntenDS1 = 200;
    data.SlopTelling = "telling B";
    EXPECT_EQ(vdl::VoegScenarioToe(data, "B"), "");
    data.HardersIntenDS1 = 300;
    data.SlopTelling = "telling C";
    EXPECT_EQ(vdl::VoegScenarioToe(data, "C"), "");
    data.HardersIntenDS1 = 100;
    data.SlopTelling = "telling A";
    return data;
}

TEST(ScenarioBewerkingen, ANewProjectHasOneActiveScenarioBasis)
{
    const ProjectData data;
    EXPECT_EQ(Namen(data), std::vector<std::string>{"Basis"});
    EXPECT_EQ(data.ActiefScenario, 0u);
    EXPECT_TRUE(data.Scenarios.front().Vraag.empty());
}

TEST(ScenarioBewerkingen, TheDemandKeysAreExactlyThoseOfAScenario)
{
    std::vector<std::string> sleutels;
    for (const auto* veld : vdl::ScenarioVelden())
        sleutels.push_back(veld->sleutel);
    std::vector<std::string> verwacht{"SlopTelling",   "SlopIntenArm1", "SlopIntenArm2", "SlopIntenArm3",
                                      "SlopIntenArm4", "Slop8eUur",     "SlopNeUur",     "HardersTelling"};
    // The comparison fixes the order as well as the set, 38 keys in all. HardersIntenDS1 lands at
    // index 8, after the telling, four arms, two hour fields and HardersTelling, which is why
    // later tests read ScenarioVraag(...)[8].
    for (int i = 1; i <= 12; ++i)
        verwacht.push_back("HardersIntenDS" + std::to_string(i));
    for (const char* k : {"AkcelikTelling", "AkcelikI", "OverstTelling", "OverstMvtIntRijbaan", "OverstFietsIntRijbaan",
                          "BrilonTelling"})
        verwacht.push_back(k);
    for (int i = 1; i <= 12; ++i)
        verwacht.push_back("BrilonIntenR" + std::to_string(i));
    EXPECT_EQ(sleutels, verwacht);
}

TEST(ScenarioBewerkingen, SwitchingStoresTheActiveDemandAndLoadsTheChosen)
{
    ProjectData data = DrieScenarios();
    data.HardersIntenDS1 = 150;  // an edit of A before switching
    data.Omschrijving = "gedeeld";
    // A's edited 150 is stored in scenario 0's Vraag, C's demand is loaded into the module fields,
    // and C's Vraag is emptied.
    vdl::KiesScenario(data, 2);
    EXPECT_EQ(data.ActiefScenario, 2u);
    EXPECT_EQ(data.HardersIntenDS1, 300);
    EXPECT_EQ(data.SlopTelling, "telling C");
    EXPECT_EQ(data.Omschrijving, "gedeeld") << "layout and descriptions are shared";
    EXPECT_TRUE(data.Scenarios[2].Vraag.empty()) << "no second copy of the active demand";

    vdl::KiesScenario(data, 0);
    EXPECT_EQ(data.HardersIntenDS1, 150);
    EXPECT_EQ(data.SlopTelling, "telling A");
    EXPECT_EQ(std::get<std::int32_t>(vdl::ScenarioVraag(data, 2)[8]), 300) << "HardersIntenDS1 of C kept";
    // With three scenarios, index 3 is one past the end and throws rather than being clamped.
    EXPECT_THROW(vdl::KiesScenario(data, 3), std::out_of_range);
}

TEST(ScenarioBewerkingen, MetActiefScenarioLeavesTheProjectAlone)
{
    const ProjectData data = DrieScenarios();
    // Works on a copy: b has B's 200 loaded, while data keeps A active with 100.
    const ProjectData b = vdl::MetActiefScenario(data, 1);
    EXPECT_EQ(b.HardersIntenDS1, 200);
    EXPECT_EQ(data.HardersIntenDS1, 100);
    EXPECT_EQ(data.ActiefScenario, 0u);
}

TEST(ScenarioBewerkingen, AddCopiesTheActiveDemandAndChecksTheName)
{
    ProjectData data = DrieScenarios();
    // The input is trimmed and compared without regard to case, and the message quotes the
    // existing name "A", not what was typed.
    EXPECT_EQ(vdl::VoegScenarioToe(data, " a "), "Er is al een scenario met de naam \"A\".");
    EXPECT_EQ(vdl::VoegScenarioToe(data, "  D "), "");
    EXPECT_EQ(Namen(data), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(data.ActiefScenario, 0u) << "a new scenario is not made active";
    EXPECT_EQ(vdl::ScenarioVraag(data, 3), vdl::ActieveVraag(data));

    // After the list is filled to the limit, the next add fails with a message and the count stays
    // the same.
    while (data.Scenarios.size() < vdl::MaximumScenarios)
        ASSERT_EQ(vdl::VoegScenarioToe(data, "S" + std::to_string(data.Scenarios.size())), "");
    EXPECT_EQ(vdl::VoegScenarioToe(data, "Te veel"), "Een project heeft hoogstens 50 scenario's.");
    EXPECT_EQ(data.Scenarios.size(), vdl::MaximumScenarios);
}

TEST(ScenarioBewerkingen, AFactorScalesEveryIntensityAndNothingElse)
{
    ProjectData data;
    data.SlopIntenArm1 = 5;     // 7,5: half to even, 8
    data.HardersIntenDS1 = 10;  // 15
    data.HardersIntenDS12 = 3;  // 4,5: half to even, 4
    data.BrilonIntenR7 = 1001;  // 1501,5: 1502
    data.AkcelikI = 99999990;   // past Akcelik's maximum
    data.OverstMvtIntRijbaan = 9999999;
    data.OverstFietsIntRijbaan = 2;
    data.Slop8eUur = 6.3;
    data.SlopNeUur = "8";
    data.SlopTelling = "dinsdag";
    // Each intensity is scaled, rounded and then clamped to its module's maximum, and 2 x 1,5
    // gives exactly 3. Counts, the hour fields and the Slop8eUur double are copied unchanged.
    ASSERT_EQ(vdl::VoegScenarioMetFactorToe(data, "Groei", 1.5), "");
    vdl::KiesScenario(data, 1);
    EXPECT_EQ(data.SlopIntenArm1, 8);
    EXPECT_EQ(data.HardersIntenDS1, 15);
    EXPECT_EQ(data.HardersIntenDS12, 4);
    EXPECT_EQ(data.BrilonIntenR7, 1502);
    EXPECT_EQ(data.AkcelikI, vdl::AkcelikMaximum);
    EXPECT_EQ(data.OverstMvtIntRijbaan, vdl::OversteekIntensiteitMaximum);
    EXPECT_EQ(data.OverstFietsIntRijbaan, 3);
    EXPECT_EQ(data.Slop8eUur, 6.3);
    EXPECT_EQ(data.SlopNeUur, "8");
    EXPECT_EQ(data.SlopTelling, "dinsdag");
    EXPECT_EQ(data.HardersIntenDS2, 0);

    vdl::KiesScenario(data, 0);
    EXPECT_EQ(data.HardersIntenDS1, 10) << "the original stays";
    // A factor of -1 gives 10 x -1 = -10 for HardersIntenDS1, which is raised to 0 in the new
    // scenario at index 2.
    ASSERT_EQ(vdl::VoegScenarioMetFactorToe(data, "Min", -1.0), "");
    EXPECT_EQ(std::get<std::int32_t>(vdl::ScenarioVraag(data, 2)[8]), 0) << "never below the spin edit's 0";
}

TEST(ScenarioBewerkingen, Rename)
{
    ProjectData data = DrieScenarios();
    // "c" clashes with C at index 2. Renaming B to "b" only changes the case of its own name and
    // is accepted.
    EXPECT_EQ(vdl::HernoemScenario(data, 1, "c"), "Er is al een scenario met de naam \"C\".");
    EXPECT_EQ(vdl::HernoemScenario(data, 1, "b"), "");
    EXPECT_EQ(vdl::HernoemScenario(data, 2, " Avond "), "");
    EXPECT_EQ(Namen(data), (std::vector<std::string>{"A", "b", "Avond"}));
    EXPECT_EQ(vdl::HernoemScenario(data, 0, "12"),
              "Een naam van alleen cijfers kan niet: op de opdrachtregel is \"12\" het nummer van een scenario.");
    EXPECT_THROW(vdl::HernoemScenario(data, 5, "X"), std::out_of_range);
}

// One delete case: the active index before, the index removed, the names left, and the active
// index after.
struct VerwijderGeval {
    std::size_t actief;
    std::size_t weg;
    std::vector<std::string> namen;
    std::size_t nieuwActief;
    std::int32_t harders;  // HardersIntenDS1 in the module fields afterwards
};

TEST(ScenarioBewerkingen, DeleteKeepsTheModuleFieldsOnTheActiveScenario)
{
    // Traced: with active 2 and index 0 removed, C shifts to index 1 and stays active with 300.
    // With active 1 and index 1 removed, C moves into index 1 and its stored 300 is loaded into
    // the module fields.
    for (const VerwijderGeval& geval : {
             VerwijderGeval{0, 1, {"A", "C"}, 0, 100}, VerwijderGeval{2, 0, {"B", "C"}, 1, 300},
             VerwijderGeval{1, 1, {"A", "C"}, 1, 300},  // the next one takes the active's place
             VerwijderGeval{2, 2, {"A", "B"}, 1, 200},  // the last: the one before
         }) {
        ProjectData data = DrieScenarios();
        vdl::KiesScenario(data, geval.actief);
        ASSERT_TRUE(vdl::VerwijderScenario(data, geval.weg));
        EXPECT_EQ(Namen(data), geval.namen) << geval.actief << " " << geval.weg;
        EXPECT_EQ(data.ActiefScenario, geval.nieuwActief) << geval.actief << " " << geval.weg;
        EXPECT_EQ(data.HardersIntenDS1, geval.harders) << geval.actief << " " << geval.weg;
        EXPECT_TRUE(data.Scenarios[data.ActiefScenario].Vraag.empty());
    }
    ProjectData een;
    EXPECT_FALSE(vdl::VerwijderScenario(een, 0)) << "never the last one";
    EXPECT_EQ(een.Scenarios.size(), 1u);
}

TEST(ScenarioBewerkingen, MoveKeepsTheActiveScenario)
{
    ProjectData data = DrieScenarios();
    // true moves toward the front and false toward the back. The first scenario cannot go up and
    // the last cannot go down, so both calls return false and change nothing.
    EXPECT_FALSE(vdl::VerplaatsScenario(data, 0, true));
    EXPECT_FALSE(vdl::VerplaatsScenario(data, 2, false));
    // A swaps with B, the active index follows A from 0 to 1, and the module fields are not
    // reloaded.
    ASSERT_TRUE(vdl::VerplaatsScenario(data, 0, false));
    EXPECT_EQ(Namen(data), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(data.ActiefScenario, 1u);
    ASSERT_TRUE(vdl::VerplaatsScenario(data, 2, true));
    EXPECT_EQ(Namen(data), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(data.ActiefScenario, 2u);
    EXPECT_EQ(data.HardersIntenDS1, 100);
    vdl::KiesScenario(data, 0);
    EXPECT_EQ(data.HardersIntenDS1, 200) << "B's demand moved with its name";
}

}  // namespace
