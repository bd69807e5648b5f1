#include "groei/OntwerpJaar.h"

#include "core/TestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using vdl::GroeiUitkomst;
using vdl::OntwerpJaarSoort;

// Growths in hundredths of a percent, factors in hundredths. The years are
// those of exact fractions; the rows marked "float" are boundaries where
// ceil(log f / log(1 + g)) in double gives the year after or before.
TEST(OntwerpJaar, YearsUntilAFactorIsReachedAreExactAtTheBoundary)
{
    struct Geval {
        int factor;
        int groei;
        std::optional<int> jaren;
    };
    const std::vector<Geval> gevallen{
        {144, 2000, 2},  // float: 1,20^2 is 1,44 exactly, log gives 2,0000000000000004
        {121, 1000, 2},  // 1,10^2 is 1,21 exactly
        {110, 1000, 1},  // float with log1p: 1,0000000000000007
        {101, 100, 1},   // float with log1p: 1,0000000000000009
        {112, 1200, 1},  // float with log1p
        {115, 1500, 1},
        {111, 1000, 2},  // just past 1,10
        {120, 1000, 2},
        {118, 150, 12},
        {300, 150, 74},
        {301, 150, 75},
        {101, 1, 100},      // 1,0001^100 = 1,01004...
        {300, 1, 10987},    // a tiny growth takes millennia
        {10001, 2500, 21},  // past the largest factor of a sweep
        {100, 150, 0},      // today's traffic needs no growth
        {50, 150, 0},
        {100, 0, 0},
        {101, 0, std::nullopt},  // no growth never reaches a factor above 1,00
        {300, 0, std::nullopt},
        {101, -1, std::nullopt},
        {101, -1000, std::nullopt},
    };
    for (const Geval& geval : gevallen) {
        EXPECT_EQ(vdl::JarenTotFactor(geval.factor, geval.groei), geval.jaren)
            << geval.factor << " bij " << geval.groei;
    }
}

TEST(OntwerpJaar, TheYearOfALimitAndItsText)
{
    const vdl::GroeiBereik bereik{50, 300, 1};
    const auto grens = [](GroeiUitkomst uitkomst, int factor = 0) {
        vdl::GroeiGrens g;
        g.Uitkomst = uitkomst;
        g.Factor = factor;
        return g;
    };
    struct Geval {
        vdl::GroeiGrens grens;
        vdl::GroeiBereik bereik;
        int groei;
        vdl::OntwerpJaar jaar;
        std::string tekst;
    };
    const std::vector<Geval> gevallen{
        {grens(GroeiUitkomst::BinnenBereik, 144), bereik, 2000, {OntwerpJaarSoort::InJaar, 2028}, "2028"},
        {grens(GroeiUitkomst::BinnenBereik, 118), bereik, 150, {OntwerpJaarSoort::InJaar, 2038}, "2038"},
        {grens(GroeiUitkomst::BinnenBereik, 101), bereik, 2500, {OntwerpJaarSoort::InJaar, 2027}, "2027"},
        {grens(GroeiUitkomst::AlBijHuidig), bereik, 150, {OntwerpJaarSoort::AlInBasisjaar, 2026}, "al in 2026"},
        {grens(GroeiUitkomst::AlBijHuidig), bereik, -500, {OntwerpJaarSoort::AlInBasisjaar, 2026}, "al in 2026"},
        // Nothing up to 3,00 fails: 3,01 is the first that could, reached in
        // 2101 at 1,50 %, so the limit holds at least up to 2100.
        {grens(GroeiUitkomst::NietBereikt), bereik, 150, {OntwerpJaarSoort::Na, 2100}, "na 2100"},
        {grens(GroeiUitkomst::NietBereikt), {50, 80, 1}, 150, {OntwerpJaarSoort::Na, 2026}, "na 2026"},
        {grens(GroeiUitkomst::BinnenBereik, 118), bereik, 0, {}, "niet bij deze groei"},
        {grens(GroeiUitkomst::BinnenBereik, 118), bereik, -150, {}, "niet bij deze groei"},
        {grens(GroeiUitkomst::NietBereikt), bereik, 0, {}, "niet bij deze groei"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.tekst);
        const vdl::OntwerpJaar jaar = vdl::OntwerpJaarVan(geval.grens, geval.bereik, 2026, geval.groei);
        EXPECT_EQ(jaar, geval.jaar);
        EXPECT_EQ(vdl::OntwerpJaarTekst(jaar), geval.tekst);
    }
}

TEST(OntwerpJaar, TheFactorOfAYearRoundsHalvesToEvenExactly)
{
    struct Geval {
        int groei;
        int jaar;
        std::optional<int> factor;
    };
    // Base year 2026; halves go to the even hundredth, also where double
    // lands just below them (1.015 * 100 is 101,49999...).
    const std::vector<Geval> gevallen{
        {150, 2026, 100},            // no years
        {150, 2027, 102},            // 101,5
        {350, 2027, 104},            // 103,5
        {250, 2027, 102},            // 102,5
        {-50, 2027, 100},            // 99,5
        {50, 2027, 100},             // 100,5
        {50, 2028, 101},             // 101,0025
        {1000, 2028, 121},           // exactly 121
        {2500, 2028, 156},           // 156,25
        {150, 2036, 116},            // 116,054...
        {150, 2016, 86},             // before the base year: 86,166...
        {-1000, 2028, 81},           // exactly 81
        {0, 2200, 100},              // no growth
        {2500, 2046, 8674},          // 86,7361...
        {2500, 2047, std::nullopt},  // 108,42: past the sweep's largest factor
        {-1000, 2200, 0},            // 0,9^174: nothing left
        {150, 2201, std::nullopt},   // no year of a study
        {150, 1899, std::nullopt},
    };
    for (const Geval& geval : gevallen) {
        const std::optional<int> factor = vdl::FactorVoorJaar(2026, geval.groei, geval.jaar);
        EXPECT_EQ(factor, geval.factor) << geval.groei << " tot " << geval.jaar;
    }
}

TEST(OntwerpJaar, AScenarioNameGetsTheYear)
{
    const std::vector<std::pair<std::string, std::string>> gevallen{
        {"Avondspits 2026", "Avondspits 2036"},
        {"2026 ochtend", "2036 ochtend"},
        {"Avondspits 2026 autonoom", "Avondspits 2036 autonoom"},
        {"Plan 2 (2024) en 2026", "Plan 2 (2024) en 2036"},  // the last year
        {"Variant 12345", "Variant 12345 2036"},             // no year: five digits
        {"Avondspits 1850", "Avondspits 1850 2036"},         // not a year of a study
        {"Avondspits", "Avondspits 2036"},
        {"", "2036"},
    };
    for (const auto& [naam, verwacht] : gevallen)
        EXPECT_EQ(vdl::NaamVoorJaar(naam, 2036), verwacht) << naam;
}

}  // namespace

namespace {

// The growth example at the default growth of 1,50 % from 2026: each limit's
// year is the first n with 1,015^n at or above its critical factor, worked
// out here by plain multiplication from the sweep's own factors. By hand:
//   Slop 1,39: 1,015^22 = 1,3876, 1,015^23 = 1,4084 -> 2049
//   Slop 1,85: 1,015^41 = 1,8412, 1,015^42 = 1,8688 -> 2068
//   Harders 1,63: 1,015^32 = 1,6103, 1,015^33 = 1,6345 -> 2059
//   Brilon/Stuwe 1,58: 1,015^30 = 1,5631, 1,015^31 = 1,5865 -> 2057
//   Brilon/Stuwe 1,37: 1,015^21 = 1,3671, 1,015^22 = 1,3876 -> 2048
//   Akcelik 2,00: 1,015^46 = 1,9835, 1,015^47 = 2,0133 -> 2073
TEST(OntwerpJaar, TheGrowthExampleGivesTheYearsWorkedOutByHand)
{
    vdl::ProjectData data = TestProject("Groeivoorbeeld.vdl");
    data.Groei = {2026, 150};
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(data);
    std::vector<std::pair<int, std::string>> jaren;
    for (const vdl::GroeiModuleResultaat& m : r.Modules) {
        for (const vdl::GroeiGrens& grens : m.Grenzen) {
            ASSERT_EQ(grens.Uitkomst, vdl::GroeiUitkomst::BinnenBereik) << grens.Naam;
            int aantal = 0;
            double groei = 1;
            while (groei * 100 < grens.Factor) {
                groei *= 1.015;
                ++aantal;
            }
            // Far enough from a boundary for double to tell.
            EXPECT_GT(std::abs(groei * 100 - grens.Factor), 1e-6) << grens.Naam;
            const std::string jaar = vdl::OntwerpJaarTekst(vdl::OntwerpJaarVan(grens, r));
            EXPECT_EQ(jaar, std::to_string(2026 + aantal)) << grens.Naam;
            jaren.emplace_back(grens.Factor, jaar);
        }
    }
    const std::vector<std::pair<int, std::string>> metDeHand{{139, "2049"}, {185, "2068"}, {163, "2059"},
                                                             {158, "2057"}, {137, "2048"}, {200, "2073"}};
    EXPECT_EQ(jaren, metDeHand);
}

}  // namespace
