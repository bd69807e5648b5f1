/*
 * Tests GroeiGevoeligheid, which multiplies a project's traffic by factors given in hundredths
 * across a GroeiBereik. For each module with traffic it returns today's value, a curve of points
 * and, per limit, an outcome with a critical factor and the place that fails first. The tests
 * check the critical factors of the example files and that those factors do not depend on the
 * range's step or start. They also check that each curve point equals a sweep of that factor alone
 * and that GroeiGrenzen gives the same limits without a curve. Range validation and the parsing
 * and formatting of factor text are covered as well.
 */
#include "groei/GroeiGevoeligheid.h"

#include "core/TestProject.h"

#include "groei/GroeiTeksten.h"
#include "harders/Factor.h"
#include "model/GetalTekst.h"
#include "modules/Akcelik.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vdl::GroeiUitkomst;
using vdl::Module;

// A missing module throws with its name, so the test fails instead of using a bad reference.
const vdl::GroeiModuleResultaat& ModuleUit(const vdl::GroeiResultaat& resultaat, Module module)
{
    for (const auto& m : resultaat.Modules) {
        if (m.Module == module)
            return m;
    }
    throw std::runtime_error(std::string("geen ") + vdl::ModuleNaam(module));
}

// Groeivoorbeeld.vdl: a crossing that copes today in every module and stops
// coping somewhere between 1,00 and 3,00.
TEST(GroeiGevoeligheid, CriticalFactorsOfTheExampleInsideTheRange)
{
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"));
    ASSERT_EQ(r.Modules.size(), 5u);
    // Per module, the expected values are today's text and, per limit in the module's own order,
    // the critical factor's text and the place that fails first. An empty place means the limit
    // names none. Oversteekbaarheid appears in the results but has no limits.
    const struct {
        Module module;
        const char* huidig;
        std::vector<std::pair<const char*, const char*>> grenzen;  // critical factor and who fails first
    } gevallen[] = {
        {Module::Slop, "0,72", {{"1,39", ""}, {"1,85", ""}}},
        {Module::Harders, "417", {{"1,63", "stroom 4"}}},
        {Module::Brilon, "0,55", {{"1,58", "arm 1"}, {"1,37", "arm 1"}}},
        {Module::Akcelik, "0,50", {{"2,00", ""}}},
        {Module::Oversteekbaarheid, "3 sec. (0 - 5 sec.)", {}},
    };
    for (const auto& geval : gevallen) {
        const auto& m = ModuleUit(r, geval.module);
        SCOPED_TRACE(vdl::ModuleNaam(geval.module));
        EXPECT_EQ(m.Huidig.Tekst, geval.huidig);
        // The default range runs from 0,50 to 3,00 in steps of 0,01: (300 − 50) / 1 + 1 = 251
        // points.
        EXPECT_EQ(m.Curve.size(), 251u);
        ASSERT_EQ(m.Grenzen.size(), geval.grenzen.size());
        for (std::size_t g = 0; g < m.Grenzen.size(); ++g) {
            EXPECT_EQ(m.Grenzen[g].Uitkomst, GroeiUitkomst::BinnenBereik) << m.Grenzen[g].Naam;
            EXPECT_EQ(vdl::GroeiUitkomstTekst(m.Grenzen[g], r.Bereik), geval.grenzen[g].first) << m.Grenzen[g].Naam;
            EXPECT_EQ(m.Grenzen[g].Plaats, geval.grenzen[g].second) << m.Grenzen[g].Naam;
        }
    }
}

// Akçelik has no factor button: its intensity I multiplied by hand, as the
// factor dialog would, at the factor the sweep names and one hundredth below.
TEST(GroeiGevoeligheid, AkcelikCriticalFactorMatchesTheFactorAppliedByHand)
{
    const vdl::ProjectData data = TestProject("Groeivoorbeeld.vdl");
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(data);
    const auto& akcelik = ModuleUit(r, Module::Akcelik);
    const vdl::GroeiGrens& grens = akcelik.Grenzen.at(0);
    ASSERT_EQ(grens.Uitkomst, GroeiUitkomst::BinnenBereik);
    const auto x = [&](int honderdsten) {
        vdl::AkcelikInvoer invoer = vdl::AkcelikInvoerUitProject(data);
        invoer.I = vdl::MetFactor(invoer.I, vdl::StringToReal(vdl::FactorTekst(honderdsten)), 0, vdl::AkcelikMaximum);
        return vdl::StringToReal(vdl::AkcelikLabelTeksten(vdl::AkcelikRekenen(invoer)).Verzadigingsgraad);
    };
    // The critical factor is the first hundredth where x reaches 1, so one hundredth below it must
    // still give x under 1.
    EXPECT_LT(x(grens.Factor - 1), 1.0);
    EXPECT_GE(x(grens.Factor), 1.0);
}

// The worked Harders example has streams reading "Nee" today: that is said,
// not turned into a factor.
TEST(GroeiGevoeligheid, AVerdictThatFailsTodayIsReportedAsSuch)
{
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(TestProject("HardersVoorbeeld.vdl"));
    ASSERT_EQ(r.Modules.size(), 1u) << "only Harders has traffic";
    const auto& harders = r.Modules[0];
    EXPECT_EQ(harders.Module, Module::Harders);
    EXPECT_EQ(harders.Huidig.Tekst, "112");
    ASSERT_EQ(harders.Grenzen.size(), 1u);
    // A limit already failing at 1,00 gets AlBijHuidig rather than a factor, and its text is "al
    // bij 1,00".
    EXPECT_EQ(harders.Grenzen[0].Uitkomst, GroeiUitkomst::AlBijHuidig);
    EXPECT_EQ(harders.Grenzen[0].Plaats, "stroom 4");
    EXPECT_EQ(vdl::GroeiUitkomstTekst(harders.Grenzen[0], r.Bereik), "al bij 1,00");
}

TEST(GroeiGevoeligheid, AProjectWithoutTrafficHasNothingToGrow)
{
    const vdl::ProjectData data = TestProject("Standaard.vdl");
    EXPECT_TRUE(vdl::GroeiGevoeligheid(data).Modules.empty());

    // Streams a T-junction lacks do not count, whatever their hidden spin edits hold.
    vdl::ProjectData t = data;
    // On a T-junction, DS11, arm 4 and R10 (with arm 4 switched off) are ignored, so the project
    // still has no traffic. DS4 does count toward Harders.
    t.TypeKruispunt = "T-kruispunt";
    t.HardersIntenDS11 = 500;
    t.SlopIntenArm4 = 3000;
    t.BrilonArm4DoetMee = false;
    t.BrilonIntenR10 = 200;
    EXPECT_TRUE(vdl::GroeiGevoeligheid(t).Modules.empty());
    t.HardersIntenDS4 = 50;
    EXPECT_TRUE(vdl::GroeiModuleHeeftVerkeer(t, Module::Harders));
}

TEST(GroeiGevoeligheid, ALimitNotReachedWithinTheRange)
{
    // Factors 80, 85, …, 150 give (150 − 80) / 5 + 1 = 15 points. Akçelik's limit at 2,00 lies
    // past 1,50, so it is NietBereikt. Today's point stays at factor 100.
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"), {80, 150, 5});
    const auto& akcelik = ModuleUit(r, Module::Akcelik);
    EXPECT_EQ(akcelik.Grenzen[0].Uitkomst, GroeiUitkomst::NietBereikt);
    EXPECT_EQ(vdl::GroeiUitkomstTekst(akcelik.Grenzen[0], r.Bereik), "> 1,50");
    ASSERT_EQ(akcelik.Curve.size(), 15u);
    EXPECT_EQ(akcelik.Curve.front().Factor, 80);
    EXPECT_EQ(akcelik.Curve.back().Factor, 150);
    EXPECT_EQ(akcelik.Huidig.Factor, 100);
    EXPECT_EQ(akcelik.Huidig.Tekst, "0,50");
}

// At or above the saturation flow the dialog shows "0" and a message: past
// any limit, though no x is shown. With the green longer than the cycle x
// stays below y, so this comes first.
TEST(GroeiGevoeligheid, AkcelikAtTheSaturationFlowHasPassedItsLimit)
{
    // 1000 × 1,80 = 1800 = K, so the critical factor is 180. In the default range that point sits
    // at index 180 − 50 = 130 and has no value.
    vdl::ProjectData data = TestProject("Standaard.vdl");
    data.AkcelikK = 1800;
    data.AkcelikI = 1000;
    data.AkcelikC = 60;
    data.AkcelikGeff = 70;
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(data);
    const auto& akcelik = ModuleUit(r, Module::Akcelik);
    EXPECT_EQ(akcelik.Grenzen[0].Uitkomst, GroeiUitkomst::BinnenBereik);
    EXPECT_EQ(akcelik.Grenzen[0].Factor, 180);
    const vdl::GroeiPunt& verzadigd = akcelik.Curve.at(180 - 50);
    EXPECT_EQ(verzadigd.Factor, 180);
    EXPECT_FALSE(verzadigd.Waarde);
    EXPECT_EQ(vdl::GroeiPuntTekst(akcelik, verzadigd), "-") << "the dialog's all-0 result is no x = 0";
}

// Traffic with no saturation flow or no green: x has no bound, so the limit
// fails today. Without a cycle there is no x at all: no verdict, and why.
TEST(GroeiGevoeligheid, AkcelikWithoutSaturationFlowGreenOrCycle)
{
    // The columns are K, I, C, Geff, then the expected table cells. In the last row, 1,015^40 =
    // 1,814 is the first power at or above 1,80, so the year is 2026 + 40 = 2066.
    const struct {
        std::int32_t K, I, C, Geff;
        const char* huidig;
        const char* grens;
        const char* kritiek;
        const char* jaar;
    } gevallen[] = {
        {0, 500, 60, 30, "-", "Verzadigingsgraad \u2265 1,00", "al bij 1,00", "al in 2026"},
        {1800, 500, 60, 0, "-", "Verzadigingsgraad \u2265 1,00", "al bij 1,00", "al in 2026"},
        {0, 500, 60, 0, "-", "Verzadigingsgraad \u2265 1,00", "al bij 1,00", "al in 2026"},
        {1800, 500, 0, 30, "-", "geen oordeel: cyclustijd (C) is 0", "-", "-"},
        {0, 500, 0, 0, "-", "geen oordeel: cyclustijd (C) is 0", "-", "-"},
        // 1,015^39 = 1,787 and 1,015^40 = 1,814
        {1800, 500, 60, 30, "0,56", "Verzadigingsgraad \u2265 1,00", "1,80", "2066"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.K) + " " + std::to_string(g.C) + " " + std::to_string(g.Geff));
        vdl::ProjectData data = TestProject("Standaard.vdl");
        data.AkcelikK = g.K;
        data.AkcelikI = g.I;
        data.AkcelikC = g.C;
        data.AkcelikGeff = g.Geff;
        // The base year is fixed so that the year cells of the table can be predicted.
        data.Groei.Basisjaar = 2026;
        const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(data);
        const std::vector<vdl::GroeiTabelRij> tabel = vdl::GroeiTabel(r);
        ASSERT_EQ(tabel.size(), 1u);
        EXPECT_EQ(tabel[0], (vdl::GroeiTabelRij{"Ak\u00E7elik", g.huidig, g.grens, g.kritiek, g.jaar, ""}));
    }

    // A factor that leaves no traffic leaves nothing to fail.
    vdl::ProjectData data = TestProject("Standaard.vdl");
    data.AkcelikK = 0;
    data.AkcelikI = 1;
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(data, {0, 300, 1});
    const auto& akcelik = ModuleUit(r, Module::Akcelik);
    EXPECT_FALSE(akcelik.Curve.front().Overschreden[0]) << "I = Round(0,5) = 0 at 0,50";
    EXPECT_TRUE(akcelik.Curve.back().Overschreden[0]);
}

// The critical factor is found to the hundredth, whatever the range's step
// and start: x reaches 1,00 at 1,05 in Verzadigd105.vdl, and Groeivoorbeeld's
// modules fail where the default range finds them. The curve keeps the
// range's own factors; "> tot" only when no hundredth up to tot fails.
TEST(GroeiGevoeligheid, CriticalFactorDoesNotDependOnTheStepOrStartOfTheRange)
{
    // Point counts: {50,105,7} gives 50 through 99, which is 8 points, because 106 lies past 105.
    // {50,104,30} gives only 50 and 80, yet its text is "> 1,04", the range's end. A start of 110
    // still reports 1,05.
    const vdl::ProjectData verzadigd = TestProject("Verzadigd105.vdl");
    const struct {
        vdl::GroeiBereik bereik;
        const char* kritiek;
        std::size_t punten;
    } gevallen[] = {
        {{50, 300, 1}, "1,05", 251},  {{50, 300, 25}, "1,05", 11}, {{50, 105, 7}, "1,05", 8},
        {{110, 300, 10}, "1,05", 20}, {{200, 300, 50}, "1,05", 3}, {{50, 104, 1}, "> 1,04", 55},
        {{50, 104, 30}, "> 1,04", 2},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(vdl::GroeiBereikTekst(g.bereik));
        const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(verzadigd, g.bereik);
        const auto& akcelik = ModuleUit(r, Module::Akcelik);
        EXPECT_EQ(vdl::GroeiUitkomstTekst(akcelik.Grenzen.at(0), r.Bereik), g.kritiek);
        ASSERT_EQ(akcelik.Curve.size(), g.punten);
        // Curve points keep exactly Van + i·Stap, not the refined hundredth.
        for (std::size_t i = 0; i < akcelik.Curve.size(); ++i)
            EXPECT_EQ(akcelik.Curve[i].Factor, g.bereik.Van + static_cast<int>(i) * g.bereik.Stap);
    }
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(verzadigd, {50, 300, 25});
    // A limit's Waarde is x at the first failing hundredth.
    EXPECT_EQ(ModuleUit(r, Module::Akcelik).Grenzen[0].Waarde, 1.0) << "x where it fails first";

    const vdl::ProjectData voorbeeld = TestProject("Groeivoorbeeld.vdl");
    const std::vector<vdl::GroeiTabelRij> standaard = vdl::GroeiTabel(vdl::GroeiGevoeligheid(voorbeeld));
    // The columns compared start at index 2 and run to 5. {0,300,300} sweeps only the factors 0
    // and 3,00.
    for (const vdl::GroeiBereik& bereik : {vdl::GroeiBereik{50, 300, 25}, vdl::GroeiBereik{50, 300, 7},
                                           vdl::GroeiBereik{150, 300, 10}, vdl::GroeiBereik{0, 300, 300}}) {
        SCOPED_TRACE(vdl::GroeiBereikTekst(bereik));
        std::vector<vdl::GroeiTabelRij> tabel = vdl::GroeiTabel(vdl::GroeiGevoeligheid(voorbeeld, bereik));
        ASSERT_EQ(tabel.size(), standaard.size());
        for (std::size_t rij = 0; rij < tabel.size(); ++rij) {
            EXPECT_EQ(tabel[rij][2], standaard[rij][2]);
            EXPECT_EQ(tabel[rij][3], standaard[rij][3]);
            EXPECT_EQ(tabel[rij][4], standaard[rij][4]);
            EXPECT_EQ(tabel[rij][5], standaard[rij][5]);
        }
    }
}

// Factors whose intensities round alike reuse the figures of the factor
// before; every point must still be what that factor alone gives.
TEST(GroeiGevoeligheid, EachPointEqualsTheFactorComputedOnItsOwn)
{
    const vdl::ProjectData data = TestProject("Groeivoorbeeld.vdl");
    const vdl::GroeiResultaat geheel = vdl::GroeiGevoeligheid(data);
    // Stepping by 7 tests factors spread across the default range. The default sweep's point for a
    // factor sits at index factor − 50.
    for (int factor = 50; factor <= 300; factor += 7) {
        const vdl::GroeiResultaat los = vdl::GroeiGevoeligheid(data, {factor, factor, 1});
        ASSERT_EQ(los.Modules.size(), geheel.Modules.size());
        for (std::size_t m = 0; m < los.Modules.size(); ++m) {
            const vdl::GroeiPunt& a = geheel.Modules[m].Curve.at(static_cast<std::size_t>(factor - 50));
            const vdl::GroeiPunt& b = los.Modules[m].Curve.at(0);
            EXPECT_EQ(a.Factor, b.Factor);
            EXPECT_EQ(a.Tekst, b.Tekst) << factor;
            EXPECT_EQ(a.Plaats, b.Plaats) << factor;
            EXPECT_EQ(a.Overschreden, b.Overschreden) << factor;
        }
    }
}

// Without the curve the verdicts are found by the same steps: every limit's
// outcome, factor, place and figure as the whole sweep gives them.
TEST(GroeiGevoeligheid, LimitsWithoutTheCurveEqualThoseOfTheWholeSweep)
{
    // Four files and five ranges are used, including the default range and {0,10000,500}.
    // GroeiGrenzen must give an empty curve but the same today's value and the same limits.
    for (const char* bestand : {"Groeivoorbeeld.vdl", "Verzadigd105.vdl", "HardersVoorbeeld.vdl", "Standaard.vdl"}) {
        const vdl::ProjectData data = TestProject(bestand);
        for (const vdl::GroeiBereik& bereik :
             {vdl::GroeiBereik{}, vdl::GroeiBereik{50, 300, 25}, vdl::GroeiBereik{150, 300, 10},
              vdl::GroeiBereik{50, 104, 1}, vdl::GroeiBereik{0, 10000, 500}}) {
            SCOPED_TRACE(std::string(bestand) + " " + vdl::GroeiBereikTekst(bereik));
            const vdl::GroeiResultaat geheel = vdl::GroeiGevoeligheid(data, bereik);
            const vdl::GroeiResultaat grenzen = vdl::GroeiGrenzen(data, bereik);
            ASSERT_EQ(grenzen.Modules.size(), geheel.Modules.size());
            for (std::size_t m = 0; m < geheel.Modules.size(); ++m) {
                const vdl::GroeiModuleResultaat& a = geheel.Modules[m];
                const vdl::GroeiModuleResultaat& b = grenzen.Modules[m];
                EXPECT_TRUE(b.Curve.empty());
                EXPECT_EQ(b.Huidig.Tekst, a.Huidig.Tekst);
                EXPECT_EQ(b.Huidig.Overschreden, a.Huidig.Overschreden);
                ASSERT_EQ(b.Grenzen.size(), a.Grenzen.size());
                for (std::size_t g = 0; g < a.Grenzen.size(); ++g) {
                    SCOPED_TRACE(a.Grenzen[g].Naam);
                    EXPECT_EQ(b.Grenzen[g].Uitkomst, a.Grenzen[g].Uitkomst);
                    EXPECT_EQ(b.Grenzen[g].Factor, a.Grenzen[g].Factor);
                    EXPECT_EQ(b.Grenzen[g].Plaats, a.Grenzen[g].Plaats);
                    EXPECT_EQ(b.Grenzen[g].Waarde, a.Grenzen[g].Waarde);
                }
            }
        }
    }
}

TEST(GroeiBereik, FactorsInWholeHundredths)
{
    // Index 50 of the default factors is 1,00. With a step of 30, the last factor is 50 + 8·30 =
    // 290, because 320 passes 300; Tot itself is not added.
    const std::vector<int> standaard = vdl::GroeiFactoren({});
    ASSERT_EQ(standaard.size(), 251u);
    EXPECT_EQ(standaard.front(), 50);
    EXPECT_EQ(standaard[50], 100);
    EXPECT_EQ(standaard.back(), 300);
    EXPECT_EQ(vdl::GroeiFactoren({50, 300, 30}).back(), 290);

    const struct {
        vdl::GroeiBereik bereik;
        const char* fout;
    } gevallen[] = {
        {{50, 300, 1}, ""},
        {{0, 0, 1}, ""},
        {{-1, 300, 1}, "De kleinste factor kan niet negatief zijn."},
        {{50, 10001, 1}, "De grootste factor is ten hoogste 100,00."},
        {{150, 100, 1}, "De kleinste factor is groter dan de grootste."},
        {{50, 300, 0}, "De stap is ten minste 0,01."},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(vdl::GroeiBereikFout(g.bereik), g.fout);
        // Every range that gets a message must make GroeiFactoren throw invalid_argument.
        if (*g.fout) {
            EXPECT_THROW(vdl::GroeiFactoren(g.bereik), std::invalid_argument) << "never a loop without end";
        }
    }
}

TEST(GroeiTeksten, FactorTextBothWays)
{
    // Hundredths print with a comma and two decimals.
    EXPECT_EQ(vdl::FactorTekst(5), "0,05");
    EXPECT_EQ(vdl::FactorTekst(118), "1,18");
    EXPECT_EQ(vdl::FactorTekst(300), "3,00");
    EXPECT_EQ(vdl::FactorTekst(0), "0,00");

    const struct {
        const char* tekst;
        std::optional<int> honderdsten;
    } gevallen[] = {
        {"0,5", 50},  {"0.5", 50},    {"3", 300},          {"0,01", 1},
        {",5", 50},   {"1,250", 125}, {"100,00", 10000},   {"1,255", {}},
        {"", {}},     {",", {}},      {"-1", {}},          {"1,2,3", {}},
        {"1 ,5", {}}, {"abc", {}},    {"99999999999", {}}, {"000001,5", 150},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(vdl::FactorUitTekst(g.tekst), g.honderdsten) << g.tekst;
}

}  // namespace
