/*
 * Checks the naming rules for scenarios through a table of cases. Each case gives the typed name,
 * the index of the scenario being renamed (none when adding) and the expected message, which is
 * empty when the name is accepted. Names are trimmed before every check. Length counts characters,
 * clashes ignore case even for accented letters, and the text must be storable in a project file.
 */
#include "model/ScenarioNaam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using vdl::Scenario;

// The accented capitals let the table test case-insensitive clashes beyond ASCII.
const std::vector<Scenario> Bestaand{{"Basis", {}}, {"Ochtendspits 2026", {}}, {"Étude À", {}}};

struct NaamGeval {
    std::string naam;
    // Index of the scenario being renamed, so that matching its own name is no clash; nullopt when
    // adding.
    std::optional<std::size_t> eigen;
    std::string melding;  // empty: accepted
};

class ScenarioNaamRegels : public testing::TestWithParam<NaamGeval> {};

TEST_P(ScenarioNaamRegels, GivesTheMessageOfWhatIsWrong)
{
    const NaamGeval& geval = GetParam();
    EXPECT_EQ(vdl::ScenarioNaamFout(Bestaand, geval.naam, geval.eigen), geval.melding) << geval.naam;
}

// Traced limits: 60 x's with two blanks on each side trim to 60 and pass, while 61 fail and the
// message reports 61. "alle" in any case and all-digit names are refused, but "alle spitsen" and
// "2036a" pass.
INSTANTIATE_TEST_SUITE_P(
    Tabel, ScenarioNaamRegels,
    testing::Values(
        NaamGeval{"Avondspits 2036 autonoom", std::nullopt, ""},
        NaamGeval{"  Avondspits  ", std::nullopt, ""},  // trimmed; the inner blanks stay
        NaamGeval{"", std::nullopt, "Geef het scenario een naam."},
        NaamGeval{"    ", std::nullopt, "Geef het scenario een naam."},
        NaamGeval{std::string(60, 'x'), std::nullopt, ""},
        NaamGeval{"  " + std::string(60, 'x') + "  ", std::nullopt, ""},
        NaamGeval{std::string(61, 'x'), std::nullopt,
                  "De naam van een scenario is hoogstens 60 tekens lang; deze telt er 61."},
        // Characters, not bytes: 60 times "é" is 120 bytes and allowed.
        NaamGeval{[] {
                      // A lambda builds 60 copies of a two-byte letter as one std::string inside
                      // the case list.
                      std::string n;
                      for (int i = 0; i < 60; ++i)
                          n += "é";
                      return n;
                  }(),
                  std::nullopt, ""},
        NaamGeval{"Spits\tavond", std::nullopt,
                  "De naam van een scenario mag geen regeleinde, tab of ander stuurteken bevatten."},
        NaamGeval{"Spits\r\n", std::nullopt,
                  "De naam van een scenario mag geen regeleinde, tab of ander stuurteken bevatten."},
        NaamGeval{"Spits \xE2\x86\x92 avond", std::nullopt,
                  "De naam \"Spits \xE2\x86\x92 avond\" bevat een teken dat een projectbestand niet kan bewaren."},
        NaamGeval{"Spits € 2026", std::nullopt, ""},
        NaamGeval{"alle", std::nullopt,
                  "\"alle\" kan geen naam van een scenario zijn: op de opdrachtregel kiest \"alle\" alle scenario's."},
        NaamGeval{" ALLE ", std::nullopt,
                  "\"ALLE\" kan geen naam van een scenario zijn: op de opdrachtregel kiest \"alle\" alle scenario's."},
        NaamGeval{"alle spitsen", std::nullopt, ""},
        NaamGeval{"2036", std::nullopt,
                  "Een naam van alleen cijfers kan niet: op de opdrachtregel is \"2036\" het nummer van een scenario."},
        NaamGeval{"2036a", std::nullopt, ""},
        NaamGeval{"basis", std::nullopt, "Er is al een scenario met de naam \"Basis\"."},
        NaamGeval{"OCHTENDSPITS 2026", std::nullopt, "Er is al een scenario met de naam \"Ochtendspits 2026\"."},
        NaamGeval{"étude à", std::nullopt, "Er is al een scenario met de naam \"Étude À\"."},
        // Renaming a scenario to its own name in another case is no clash,
        // renaming it to another's name is.
        NaamGeval{"BASIS", 0, ""}, NaamGeval{"basis", 1, "Er is al een scenario met de naam \"Basis\"."}));

TEST(ScenarioNaam, TrimsOnlyBlanksAtBothEnds)
{
    // The double blank inside stays, and a name of only blanks trims to empty.
    EXPECT_EQ(vdl::GetrimdeScenarioNaam("  Ochtend  spits "), "Ochtend  spits");
    EXPECT_EQ(vdl::GetrimdeScenarioNaam("   "), "");
}

}  // namespace
