/*
 * Checks how a read count is applied to project data. Opstelling reads a file, takes the standard
 * vehicle classes and the automatic division of its columns. Keuze then packs these, with a chosen
 * hour given as a row index, into a TellingMetKeuze. The tests cover the hour texts and which
 * ProjectData fields change for the ticked modules. They also check that a named scenario is added
 * and made active while the old one keeps its values, that each refusal leaves the data as it was,
 * and the day figures for Slop.
 */
#include "telling/TellingToepassen.h"

#include "core/telling/GelezenTelling.h"
#include "model/ScenarioBewerkingen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Thursday 12 March 2026 from 07:00 in half hours; the busiest hour is 07:30-08:30.
const char* Ochtend =
    "Tijd;R1;R2 zwaar;R7\n"
    "12-03-2026 07:00;10;1;3\n"
    "12-03-2026 07:30;20;2;4\n"
    "12-03-2026 08:00;30;3;5\n"
    "12-03-2026 08:30;5;0;1\n";

struct Opstelling {
    vdl::Telling telling;
    std::vector<vdl::VoertuigKlasse> klassen = vdl::StandaardKlassen();
    vdl::TellingIndeling indeling;
    // Members are built in declaration order, so telling and klassen already exist when the body
    // derives indeling from them.
    explicit Opstelling(const std::string& tekst) : telling(Gelezen(tekst))
    {
        indeling = vdl::AutomatischeIndeling(telling.Kolommen, klassen);
    }
    // uur picks the hour that starts at that row: with the half-hour rows of Ochtend, index 1 is
    // 07:30-08:30, and index 3 would run past its four rows.
    vdl::TellingMetKeuze Keuze(std::size_t uur) const { return {telling, indeling, klassen, uur}; }
};

TEST(TellingToepassen, TekstenVanHetUur)
{
    const Opstelling ochtend(Ochtend);
    EXPECT_EQ(vdl::UurTellingTekst(ochtend.telling, 1), "donderdag 12-3-2026 van 07.30 tot 08.30 uur");
    EXPECT_EQ(vdl::VoorgesteldeScenarioNaam(ochtend.telling, 1), "Telling 12-3-2026 07.30-08.30");

    // An hour after midnight takes the next day; without dates only the hour.
    const Opstelling nacht("Tijd;R1\n12-3-2026 23:30;1\n13-3-2026 00:30;2\n13-3-2026 01:30;3\n");
    // The day name follows each hour's own date, so index 1, after midnight, gives Friday 13
    // March.
    EXPECT_EQ(vdl::UurTellingTekst(nacht.telling, 0), "donderdag 12-3-2026 van 23.30 tot 00.30 uur");
    EXPECT_EQ(vdl::UurTellingTekst(nacht.telling, 1), "vrijdag 13-3-2026 van 00.30 tot 01.30 uur");
    const Opstelling zonderDatum("Tijd;R1\n23:30;1\n00:30;2\n");
    EXPECT_EQ(vdl::UurTellingTekst(zonderDatum.telling, 1), "van 00.30 tot 01.30 uur");
    EXPECT_EQ(vdl::VoorgesteldeScenarioNaam(zonderDatum.telling, 1), "Telling 00.30-01.30");
}

TEST(TellingToepassen, InHetActieveScenarioVoorDeAangevinkteModules)
{
    const Opstelling ochtend(Ochtend);
    vdl::ProjectData data;
    data.BrilonTelling = "oud";
    data.BrilonIntenR1 = 999;
    // Only Harders is ticked and no scenario name is given, so the Brilon fields keep their old
    // values and no scenario is added.
    ASSERT_EQ(vdl::TellingToepassen(data, ochtend.Keuze(1), {.Harders = true, .Brilon = false}, std::nullopt), "");

    // 07:30-08:30: R1 20+30, R2 (2+3) x 2, R7 4+5.
    EXPECT_EQ(data.HardersIntenDS1, 50);
    EXPECT_EQ(data.HardersIntenDS2, 10);
    EXPECT_EQ(data.HardersIntenDS7, 9);
    // No column of Ochtend is divided to DS3, so it gets 0.
    EXPECT_EQ(data.HardersIntenDS3, 0);
    EXPECT_EQ(data.HardersTelling, "donderdag 12-3-2026 van 07.30 tot 08.30 uur");
    EXPECT_EQ(data.BrilonIntenR1, 999);
    EXPECT_EQ(data.BrilonTelling, "oud");
    EXPECT_EQ(data.Scenarios.size(), 1u);
}

TEST(TellingToepassen, InEenNieuwScenarioDatActiefWordt)
{
    const Opstelling ochtend(Ochtend);
    vdl::ProjectData data;
    data.HardersIntenDS1 = 123;
    data.BrilonIntenR7 = 77;
    const std::string naam = vdl::VoorgesteldeScenarioNaam(ochtend.telling, 1);
    // Empty braces leave the default TellingModules, which here change both Harders and Brilon;
    // BrilonIntenR7 becomes 4 + 5 = 9.
    ASSERT_EQ(vdl::TellingToepassen(data, ochtend.Keuze(1), {}, naam), "");

    ASSERT_EQ(data.Scenarios.size(), 2u);
    EXPECT_EQ(data.ActiefScenario, 1u);
    EXPECT_EQ(data.Scenarios[1].Naam, "Telling 12-3-2026 07.30-08.30");
    EXPECT_EQ(data.HardersIntenDS1, 50);
    EXPECT_EQ(data.BrilonIntenR7, 9);
    EXPECT_EQ(data.BrilonTelling, "donderdag 12-3-2026 van 07.30 tot 08.30 uur");

    // The scenario that was active keeps its own demand.
    const vdl::ProjectData basis = vdl::MetActiefScenario(data, 0);
    EXPECT_EQ(basis.HardersIntenDS1, 123);
    EXPECT_EQ(basis.BrilonIntenR7, 77);
}

TEST(TellingToepassen, WatNietKanVeranderdNiets)
{
    const Opstelling ochtend(Ochtend);
    struct Geval {
        const char* naam;
        vdl::TellingModules modules;
        std::optional<std::string> scenario;
        std::size_t uur;
        std::string melding;
    };
    const std::vector<Geval> gevallen = {
        {"bestaande naam", {}, "basis", 1, "Er is al een scenario met de naam \"Basis\"."},
        {"Slop zonder etmaal",
         {.Slop = true},
         std::nullopt,
         1,
         "De telling beslaat 2 uur; de etmaalintensiteiten van Slop vragen een telling van precies 24 uur."},
        {"uur buiten de telling", {}, std::nullopt, 3, "Het gekozen uur valt niet binnen de telling."},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        vdl::ProjectData data;
        data.HardersIntenDS1 = 5;
        const vdl::ProjectData voor = data;
        EXPECT_EQ(vdl::TellingToepassen(data, ochtend.Keuze(geval.uur), geval.modules, geval.scenario), geval.melding);
        // ProjectData is compared as a whole, so a refusal may not leave any field changed.
        EXPECT_EQ(data, voor);
    }
}

TEST(TellingToepassen, SlopKrijgtDeEtmaalcijfers)
{
    // 24 hours from 06:00 on 12 March: R2 100 an hour, 400 from 16:00; R4 50.
    // Arm 1: 23 x 100 + 400 = 2700, arm 2: 1200; the day 3900 pae. Hours:
    // 450 once and 150 23 times, so the 8th busiest holds 150 / 3900 = 3,85 %.
    std::string tekst = "Tijd;R2;R4\n";
    for (int i = 0; i < 24; ++i) {
        // Rows run from 06:00. Values of i below 18 give 06:00 to 23:00 on 12 March, and the rest
        // give 00:00 to 05:00 on 13 March, written without a leading zero, as in "6:00".
        const int uur = (6 + i) % 24;
        tekst += std::string(i < 18 ? "12-3-2026 " : "13-3-2026 ") + std::to_string(uur) + ":00;" +
                 (uur == 16 ? "400" : "100") + ";50\n";
    }
    const Opstelling dag(tekst);
    vdl::ProjectData data;
    data.SlopNeUur = "8";
    // Index 10 is just an hour inside the day; the expected Slop figures come from all 24 rows.
    ASSERT_EQ(
        vdl::TellingToepassen(data, dag.Keuze(10), {.Harders = false, .Brilon = false, .Slop = true}, std::nullopt),
        "");
    EXPECT_EQ(data.SlopIntenArm1, 2700);
    EXPECT_EQ(data.SlopIntenArm2, 1200);
    EXPECT_EQ(data.SlopIntenArm3, 0);
    EXPECT_EQ(data.SlopIntenArm4, 0);
    EXPECT_DOUBLE_EQ(data.Slop8eUur, 3.85);
    // Slop gets only the date, not an hour, and Harders stays unticked so DS2 keeps 0.
    EXPECT_EQ(data.SlopTelling, "donderdag 12-3-2026");
    EXPECT_EQ(data.HardersIntenDS2, 0);
}

}  // namespace
