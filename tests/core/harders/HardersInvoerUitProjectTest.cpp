/*
 * Tests how HardersInvoerUitProject turns the stored project fields into a HardersInvoer. The text
 * codes for junction type, slopes, speed, priority and lane choices become typed fields, and
 * intensities are copied into an array indexed by stream number minus one. An empty project yields
 * the default input. An unknown code leaves its field at the default, and intensities are clamped.
 * The last test runs the result through HardersRekenen and checks that streams hidden on a
 * T-junction do not reach the calculation.
 */
#include "harders/HardersInvoerUitProject.h"
#include "harders/HardersRekenen.h"

#include <gtest/gtest.h>

using namespace vdl;

TEST(HardersInvoerUitProject, NieuwProjectGeeftDeOntwerpstand)
{
    const HardersInvoer invoer = HardersInvoerUitProject(ProjectData{});
    // The whole struct must equal the default, so every field of an empty project maps to its
    // default. The checks after this one spell out the defaults that matter.
    EXPECT_EQ(invoer, HardersInvoer{});
    EXPECT_EQ(invoer.Lw, 6);
    EXPECT_EQ(invoer.Snelheid, 50);
    EXPECT_EQ(invoer.Voorrang, Voorrangsregeling::B6);
    EXPECT_EQ(invoer.HellingArm, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(invoer.TKruispunt);
}

TEST(HardersInvoerUitProject, NeemtElkVeldOver)
{
    ProjectData data;
    data.TypeKruispunt = "T-kruispunt";
    data.OpstelruimteAanwezig = "1";
    data.HardersOpstelRuimteLengte = "18";
    data.HardersSnelheid = "80";
    data.HardersVoorrang = "B7";
    // Slopes are stored as text with a percent sign and come back as signed integers.
    data.HardersHellingArm1 = "-4%";
    data.HardersHellingArm2 = "-2%";
    data.HardersHellingArm3 = "2%";
    data.HardersHellingArm4 = "4%";
    data.HardersDS1apart = "1";
    data.HardersDS4apart = "1";
    data.HardersDS6apart = "1";
    data.HardersDS7apart = "1";
    data.HardersDS10apart = "1";
    data.HardersDS12apart = "1";
    data.HardersRechtdoorArm1 = "2";
    data.HardersIntenDS1 = 1;
    data.HardersIntenDS2 = 2;
    data.HardersIntenDS3 = 3;
    data.HardersIntenDS4 = 4;
    data.HardersIntenDS5 = 5;
    data.HardersIntenDS6 = 6;
    data.HardersIntenDS7 = 7;
    data.HardersIntenDS8 = 8;
    data.HardersIntenDS9 = 9;
    data.HardersIntenDS10 = 10;
    data.HardersIntenDS11 = 11;
    data.HardersIntenDS12 = 12;

    const HardersInvoer invoer = HardersInvoerUitProject(data);
    EXPECT_TRUE(invoer.TKruispunt);
    EXPECT_TRUE(invoer.OpstelruimteAanwezig);
    EXPECT_EQ(invoer.Lw, 18);
    EXPECT_EQ(invoer.Snelheid, 80);
    EXPECT_EQ(invoer.Voorrang, Voorrangsregeling::B7);
    EXPECT_EQ(invoer.HellingArm, (std::array<int, 4>{-4, -2, 2, 4}));
    EXPECT_TRUE(invoer.EigenStrook1 && invoer.EigenStrook4 && invoer.EigenStrook6 && invoer.EigenStrook7 &&
                invoer.EigenStrook10 && invoer.EigenStrook12);
    EXPECT_EQ(invoer.RechtdoorArm1, 2);
    // RechtdoorArm3 is not set in the project and stays at 1.
    EXPECT_EQ(invoer.RechtdoorArm3, 1);
    // The spin edits are filled after the type is set, so the hidden ones keep the file's values.
    EXPECT_EQ(invoer.Intensiteit, (std::array<std::int32_t, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(HardersInvoerUitProject, OnbekendeCodeHoudtHetItemVanDeStandaard)
{
    ProjectData data;
    data.TypeKruispunt = "Rotonde";
    data.OpstelruimteAanwezig = "ja";
    data.HardersOpstelRuimteLengte = "7";
    data.HardersSnelheid = "55";
    // Codes must match exactly. Here the lowercase "b7", "ja" for the storage flag, speed 55 and
    // Lw 7 all fall back to their defaults.
    data.HardersVoorrang = "b7";
    data.HardersHellingArm2 = "3%";
    data.HardersRechtdoorArm3 = "3";  // anything but "1" is the second item, "2"

    const HardersInvoer invoer = HardersInvoerUitProject(data);
    EXPECT_FALSE(invoer.TKruispunt);
    EXPECT_FALSE(invoer.OpstelruimteAanwezig);
    EXPECT_EQ(invoer.Lw, 6);
    EXPECT_EQ(invoer.Snelheid, 50);
    EXPECT_EQ(invoer.Voorrang, Voorrangsregeling::B6);
    EXPECT_EQ(invoer.HellingArm[1], 0);
    EXPECT_EQ(invoer.RechtdoorArm3, 2);
}

TEST(HardersInvoerUitProject, IntensiteitenBinnenDeGrenzenVanDeSpinEdits)
{
    ProjectData data;
    // Values are clamped to the range 0 to 999999999.
    data.HardersIntenDS3 = -5;
    data.HardersIntenDS8 = 2000000000;
    data.HardersIntenDS2 = 999999999;
    const HardersInvoer invoer = HardersInvoerUitProject(data);
    EXPECT_EQ(invoer.Intensiteit[3 - 1], 0);
    EXPECT_EQ(invoer.Intensiteit[8 - 1], 999999999);
    EXPECT_EQ(invoer.Intensiteit[2 - 1], 999999999);
}

TEST(HardersInvoerUitProject, TKruispuntRekentZonderDeVerborgenStromen)
{
    ProjectData data;
    data.TypeKruispunt = "T-kruispunt";
    data.HardersIntenDS3 = 110;
    data.HardersIntenDS8 = 440;
    // Streams 1 and 9 are hidden on a T-junction, so these 5000 must not appear in any conflict
    // sum.
    data.HardersIntenDS1 = 5000;  // left behind by the factor or a hand-edited file
    data.HardersIntenDS9 = 5000;
    const HardersResultaat r = HardersRekenen(HardersInvoerUitProject(data));
    // Streams 5 and 6 cross q3 + q8 = 100 + 400 veh/h, not streams 1 and 9 as well.
    EXPECT_EQ(r.Stromen[2].SomQ, 500);
    // A sum of exactly 500 leaves no room for either 5000 from streams 1 and 9.
    EXPECT_EQ(r.Stromen[3].SomQ, 500);
    EXPECT_EQ(r.Stromen[4].IPAE, 0);
}
