/*
 * Checks that VergelijkScenarios puts every scenario of a project side by side, one column per
 * scenario and one row per module figure. Each test builds a project, runs the comparison and
 * checks it against GroeiGevoeligheid or against a comparison of a single scenario. Each cell must
 * carry the text and the fail verdict that the growth sweep of its own scenario gives. A module
 * with no traffic in a scenario shows the no-traffic cell in that column, and it gets no rows at
 * all when no scenario has traffic for it. The critical-year row turns each scenario's critical
 * factor into a calendar year counted from the base year.
 */
#include "groei/ScenarioVergelijking.h"

#include "core/TestProject.h"
#include "groei/GroeiTeksten.h"
#include "model/ScenarioBewerkingen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using vdl::ProjectData;

// The example with traffic in every module, as scenario "Nu", with "Druk"
// at twice and "Leeg" at no traffic.
ProjectData DrieScenarios()
{
    // Each helper call below must return an empty message, and each adds one scenario after "Nu".
    // The columns of the comparison then follow that order: "Nu", "Druk", "Leeg".
    ProjectData data = TestProject("Rapportvoorbeeld.vdl");
    data.Scenarios.front().Naam = "Nu";
    EXPECT_EQ(vdl::VoegScenarioMetFactorToe(data, "Druk", 2.0), "");
    EXPECT_EQ(vdl::VoegScenarioMetFactorToe(data, "Leeg", 0.0), "");
    return data;
}

// The comparison and every growth sweep in these tests get this same range, so their figures can
// be compared cell by cell.
const vdl::GroeiBereik Bereik{50, 300, 5};

TEST(ScenarioVergelijking, OneColumnPerScenarioWithTheFiguresOfThatScenarioAlone)
{
    const ProjectData data = DrieScenarios();
    const vdl::ScenarioVergelijking vergelijking = vdl::VergelijkScenarios(data, Bereik);
    EXPECT_EQ(vergelijking.Scenarios, (std::vector<std::string>{"Nu", "Druk", "Leeg"}));
    std::set<vdl::Module> modules;
    for (const auto& rij : vergelijking.Rijen) {
        // Each row needs one cell per scenario, in the order of data.Scenarios. Otherwise the
        // index i used further on would run past the cells.
        ASSERT_EQ(rij.Cellen.size(), 3u) << rij.Figuur;
        modules.insert(rij.Module);
    }
    // The set keeps each module once, so equal sizes mean every module got at least one row.
    EXPECT_EQ(modules.size(), vdl::AlleModules.size()) << "every module of the example has traffic";

    for (std::size_t i = 0; i < data.Scenarios.size(); ++i) {
        // The single scenario that is left is made active at index 0, so the comparison of alleen
        // has exactly one column. That column holds only the figures of scenario i.
        ProjectData alleen = vdl::MetActiefScenario(data, i);
        alleen.Scenarios = {vdl::Scenario{"Alleen", {}}};
        alleen.ActiefScenario = 0;
        const vdl::ScenarioVergelijking enkel = vdl::VergelijkScenarios(alleen, Bereik);
        // A module without traffic in this scenario alone has no rows; in
        // the comparison its column says "-".
        std::size_t r = 0;
        // The rows of the single-scenario run must appear, in order, within the rows of the
        // comparison. The walk advances r only on a match of module and figure, so any comparison
        // row without a partner must be the no-traffic cell.
        for (const auto& rij : vergelijking.Rijen) {
            if (r < enkel.Rijen.size() && enkel.Rijen[r].Module == rij.Module && enkel.Rijen[r].Figuur == rij.Figuur) {
                EXPECT_EQ(rij.Cellen[i].Tekst, enkel.Rijen[r].Cellen[0].Tekst) << rij.Figuur << " " << i;
                EXPECT_EQ(rij.Cellen[i].Faalt, enkel.Rijen[r].Cellen[0].Faalt) << rij.Figuur << " " << i;
                ++r;
            } else {
                EXPECT_EQ(rij.Cellen[i].Tekst, vdl::GeenVerkeerCel) << rij.Figuur << " " << i;
                EXPECT_FALSE(rij.Cellen[i].Faalt);
            }
        }
        // If r stops short, a single-scenario row was missing from the comparison or stood in a
        // different order.
        EXPECT_EQ(r, enkel.Rijen.size()) << i;
    }
}

TEST(ScenarioVergelijking, FiguresAndVerdictsAreThoseOfTheGrowthSweep)
{
    const ProjectData data = DrieScenarios();
    const vdl::ScenarioVergelijking vergelijking = vdl::VergelijkScenarios(data, Bereik);
    // Index 1 is "Druk", so cell 1 of each row is checked against this sweep.
    const vdl::GroeiResultaat druk = vdl::GroeiGevoeligheid(vdl::MetActiefScenario(data, 1), Bereik);
    for (const vdl::GroeiModuleResultaat& m : druk.Modules) {
        // The first row of a module is taken as its figure row. Rows of one module are searched
        // from there on.
        const auto figuur = std::find_if(vergelijking.Rijen.begin(), vergelijking.Rijen.end(),
                                         [&](const auto& rij) { return rij.Module == m.Module; });
        ASSERT_NE(figuur, vergelijking.Rijen.end());
        EXPECT_EQ(figuur->Cellen[1].Tekst, vdl::GroeiPuntTekst(m, m.Huidig));
        // A limit counts as passed at the current point when its optional entry holds a value.
        const bool overschreden = std::any_of(m.Huidig.Overschreden.begin(), m.Huidig.Overschreden.end(),
                                              [](const auto& o) { return o.has_value(); });
        // The search starts at figuur, so it finds the critical-factor row of this same module and
        // not that of an earlier one.
        const auto kritiek = std::find_if(figuur, vergelijking.Rijen.end(), [&](const auto& rij) {
            return rij.Module == m.Module && rij.Figuur == "Kritieke groeifactor";
        });
        ASSERT_NE(kritiek, vergelijking.Rijen.end());
        // A limit passed at 1,00 makes both the figure's row or its
        // neighbour and the critical factor fail.
        bool moduleFaalt = false;
        // Scans the rows from the figure up to, but not including, the critical-factor row. Any
        // failing "Druk" cell there marks the module as failing.
        for (auto rij = figuur; rij != kritiek; ++rij)
            moduleFaalt = moduleFaalt || rij->Cellen[1].Faalt;
        EXPECT_EQ(moduleFaalt, overschreden) << vdl::ModuleKorteNaam(m.Module);
        EXPECT_EQ(kritiek->Cellen[1].Faalt, overschreden) << vdl::ModuleKorteNaam(m.Module);
        if (overschreden) {
            // An rfind at position 0 that returns 0 checks that the text starts with the quoted
            // prefix.
            EXPECT_EQ(kritiek->Cellen[1].Tekst.rfind("al bij 1,00 (", 0), 0u) << kritiek->Cellen[1].Tekst;
        }
    }
}

// One module with one limit: its year per scenario is the base year plus the
// whole years the growth needs to reach that scenario's critical factor.
TEST(ScenarioVergelijking, TheCriticalYearOfEachScenario)
{
    ProjectData data;
    data.Groei = {2030, 200};
    data.HardersIntenDS3 = 300;
    data.HardersIntenDS5 = 500;
    data.Scenarios.front().Naam = "Nu";
    // Factors 1.5 and 6.0 give three scenarios: the current traffic, one and a half times it, and
    // six times it.
    ASSERT_EQ(vdl::VoegScenarioMetFactorToe(data, "Later", 1.5), "");
    ASSERT_EQ(vdl::VoegScenarioMetFactorToe(data, "Veel later", 6.0), "");
    const vdl::ScenarioVergelijking vergelijking = vdl::VergelijkScenarios(data, Bereik);
    EXPECT_EQ(vergelijking.Basisjaar, 2030);
    EXPECT_EQ(vergelijking.JaarlijkseGroei, 200);
    const auto jaarRij = std::find_if(vergelijking.Rijen.begin(), vergelijking.Rijen.end(),
                                      [](const auto& rij) { return rij.Figuur == vdl::KritiekJaarRij; });
    ASSERT_NE(jaarRij, vergelijking.Rijen.end());
    ASSERT_EQ(jaarRij->Cellen.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(data.Scenarios[i].Naam);
        // Each scenario's own sweep tells which outcome its cell must show.
        const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(vdl::MetActiefScenario(data, i), Bereik);
        ASSERT_EQ(r.Modules.size(), 1u);
        ASSERT_EQ(r.Modules[0].Grenzen.size(), 1u);
        const vdl::GroeiGrens& grens = r.Modules[0].Grenzen[0];
        const vdl::VergelijkingCel& cel = jaarRij->Cellen[i];
        switch (grens.Uitkomst) {
        case vdl::GroeiUitkomst::BinnenBereik: {
            // The first year whose growth 1,02^n reaches the factor.
            int jaren = 0;
            // Factor is compared with growth times 100 and compounded by 1.02 a year. For a factor
            // of 150, 1.02^20 × 100 ≈ 148.6 still lies below it and 1.02^21 × 100 ≈ 151.6 does
            // not, so jaren = 21 and the cell reads "2051". The 1e-9 keeps a factor that is
            // reached exactly from costing an extra year through rounding.
            for (double groei = 1; groei * 100 < grens.Factor - 1e-9; groei *= 1.02)
                ++jaren;
            EXPECT_EQ(cel.Tekst, std::to_string(2030 + jaren));
            EXPECT_FALSE(cel.Faalt);
            break;
        }
        case vdl::GroeiUitkomst::AlBijHuidig:
            EXPECT_EQ(cel.Tekst, "al in 2030");
            EXPECT_TRUE(cel.Faalt);
            break;
        case vdl::GroeiUitkomst::NietBereikt: ADD_FAILURE() << "every scenario fails within 3,00"; break;
        }
    }
    // The third column must fall in the AlBijHuidig case whatever the switch saw.
    EXPECT_EQ(jaarRij->Cellen[2].Tekst, "al in 2030") << "six times the traffic fails today";
}

TEST(ScenarioVergelijking, AModuleWithoutTrafficInAnyScenarioHasNoRows)
{
    // Only stream 3 of Harders has traffic. The added "Later" scenario scales the same traffic, so
    // no other module gets traffic in any scenario.
    ProjectData data;
    data.HardersIntenDS3 = 300;
    ASSERT_EQ(vdl::VoegScenarioMetFactorToe(data, "Later", 1.5), "");
    const vdl::ScenarioVergelijking vergelijking = vdl::VergelijkScenarios(data, Bereik);
    ASSERT_FALSE(vergelijking.Rijen.empty());
    for (const auto& rij : vergelijking.Rijen)
        EXPECT_EQ(rij.Module, vdl::Module::Harders) << rij.Figuur;
    // Both finds return the same position, so the first parenthesis in the "Later" column is the
    // one that opens "(stroom ".
    EXPECT_EQ(vergelijking.Rijen[0].Cellen[1].Tekst.find("(stroom "), vergelijking.Rijen[0].Cellen[1].Tekst.find('('));
}

}  // namespace
