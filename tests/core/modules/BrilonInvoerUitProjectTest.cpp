/*
 * Checks that BrilonInvoerUitProject turns stored project fields into the values the Brilon
 * controls show. Lane codes become lane counts, and relation intensities are clamped to the
 * spin-edit range. Codes the controls do not offer leave the default of one lane, and an arm that
 * does not take part has its relations cleared. The last test feeds the result through
 * BrilonRekenen and BrilonLabelTeksten to check that arm's labels.
 */
#include "modules/BrilonInvoerUitProject.h"
#include "modules/BrilonTeksten.h"

#include <gtest/gtest.h>

using vdl::BrilonInvoerUitProject;
using vdl::ProjectData;

// A default ProjectData has every arm taking part. Arms 2 and 4 get no lane code here and come out
// with one lane, and relations left unset come out as 0.
TEST(BrilonInvoerUitProject, VeldenNaarBedieningselementen)
{
    ProjectData data;
    data.BrilonRijstrokenArm1 = "2";
    data.BrilonRijstrokenArm3 = "2";
    data.BrilonRijstrokenRotonde = "3";
    data.BrilonIntenR1 = 10;
    data.BrilonIntenR7 = 70;
    data.BrilonIntenR12 = 120;
    const auto invoer = BrilonInvoerUitProject(data);
    EXPECT_EQ(invoer.DoetMee, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(invoer.RijstrokenToerit, (std::array<int, 4>{2, 1, 2, 1}));
    EXPECT_EQ(invoer.RijstrokenRotonde, 3);
    EXPECT_EQ(invoer.Intensiteit, (std::array<std::int32_t, 12>{10, 0, 0, 0, 0, 0, 70, 0, 0, 0, 0, 120}));
}

// The bounds are 0 and 999999999: -1 rises to 0, 1000000000 drops to 999999999, and the upper
// bound itself passes unchanged.
TEST(BrilonInvoerUitProject, IntensiteitenBinnenDeGrenzenVanDeSpinEdits)
{
    ProjectData data;
    data.BrilonIntenR1 = -1;
    data.BrilonIntenR2 = 1000000000;
    data.BrilonIntenR3 = 999999999;
    const auto invoer = BrilonInvoerUitProject(data);
    EXPECT_EQ(invoer.Intensiteit[0], 0);
    EXPECT_EQ(invoer.Intensiteit[1], 999999999);
    EXPECT_EQ(invoer.Intensiteit[2], 999999999);
}

// Codes are matched exactly, so a trailing space in "2 ", an empty string or a count the control
// does not offer each leave one lane, for the entries and for the circle alike.
TEST(BrilonInvoerUitProject, OnbekendeCodesHoudenDeStandaard)
{
    ProjectData data;
    data.BrilonRijstrokenArm1 = "3";  // entries offer only "1" and "2"
    data.BrilonRijstrokenArm2 = "";
    data.BrilonRijstrokenArm3 = "2 ";
    data.BrilonRijstrokenRotonde = "4";
    auto invoer = BrilonInvoerUitProject(data);
    EXPECT_EQ(invoer.RijstrokenToerit, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(invoer.RijstrokenRotonde, 1);

    // An empty circle code also gives one lane, while "2" is taken as it stands.
    data.BrilonRijstrokenRotonde = "";
    EXPECT_EQ(BrilonInvoerUitProject(data).RijstrokenRotonde, 1);
    data.BrilonRijstrokenRotonde = "2";
    EXPECT_EQ(BrilonInvoerUitProject(data).RijstrokenRotonde, 2);
}

TEST(BrilonInvoerUitProject, ArmDieNietMeedoetMeteenLeeg)
{
    // Arm 2 out: its own relations R4 .. R6 and those into it (R3, R7, R11) are cleared,
    // its entry shows one lane; the other relations keep their values.
    ProjectData data;
    // Arm 2's own code "2" is set so the test shows it is overridden to one lane once the arm is
    // out.
    data.BrilonArm2DoetMee = false;
    data.BrilonRijstrokenArm2 = "2";
    data.BrilonRijstrokenRotonde = "2";
    data.BrilonIntenR1 = 1;
    data.BrilonIntenR2 = 2;
    data.BrilonIntenR3 = 3;
    data.BrilonIntenR4 = 4;
    data.BrilonIntenR5 = 5;
    data.BrilonIntenR6 = 6;
    data.BrilonIntenR7 = 7;
    data.BrilonIntenR8 = 8;
    data.BrilonIntenR9 = 9;
    data.BrilonIntenR10 = 10;
    data.BrilonIntenR11 = 11;
    data.BrilonIntenR12 = 12;
    const auto invoer = BrilonInvoerUitProject(data);
    EXPECT_EQ(invoer.DoetMee, (std::array<bool, 4>{true, false, true, true}));
    EXPECT_EQ(invoer.RijstrokenToerit, (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(invoer.Intensiteit, (std::array<std::int32_t, 12>{1, 2, 0, 0, 0, 0, 0, 8, 9, 10, 0, 12}));

    // The cleared input then goes through the calculation: arm 2 still shows the circulating flow
    // in front of it, but its entry carries nothing.
    const auto t = vdl::BrilonLabelTeksten(vdl::BrilonRekenen(invoer));
    EXPECT_FALSE(t[1].DoetMee);
    EXPECT_EQ(t[1].IntensiteitToerit, "0");
    EXPECT_EQ(t[1].IntensiteitRotonde, "29");  // R8 + R9 + R12
}
