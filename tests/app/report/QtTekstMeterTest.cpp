#include "report/QtTekstMeter.h"

#include <gtest/gtest.h>

TEST(QtTekstMeter, MaatGroeitMetTekstEnLettergrootte)
{
    QtTekstMeter meter;
    const vdl::Lettertype klein{"Arial", 9, vdl::Zwart};
    const vdl::Lettertype groot{"Arial", 56, vdl::Zwart};
    const vdl::TekstMaat ag = meter.Meet(klein, "Ag");
    // 9 pt is 12 px on the reference screen; a line is a little higher.
    EXPECT_GE(ag.Hoogte, 12);
    EXPECT_LE(ag.Hoogte, 18);
    EXPECT_GT(meter.Meet(klein, "Richting 12: 44 pae/uur").Breedte, meter.Meet(klein, "Richting 1").Breedte);
    // 56 pt against 9 pt: about 6.2 times as large.
    const vdl::TekstMaat agGroot = meter.Meet(groot, "Ag");
    EXPECT_NEAR(static_cast<double>(agGroot.Hoogte) / ag.Hoogte, 56.0 / 9.0, 0.8);
    EXPECT_EQ(meter.Meet(klein, ""), (vdl::TekstMaat{0, ag.Hoogte}));
    EXPECT_EQ(meter.Meet(klein, "Ag"), ag) << "the same each time";
}

TEST(QtTekstMeter, LettertypeOpPixelhoogte)
{
    const QFont font = QtTekstMeter::Font({"Arial", 56, vdl::Zwart});
    EXPECT_EQ(font.pixelSize(), 75);
    EXPECT_EQ(font.family(), "Arial");
}

// The page layout was made for Arial's widths. At 2048 px, a font's units
// are pixels: Arial's advances (R 1479, i 455, c 1024, r 682, space, colon
// and slash 569, digits and most lower case 1139) add up to 21177 for this
// line. The font that stands in for Arial here must keep them.
TEST(QtTekstMeter, ArialHeeftDeBreedtesVanArial)
{
    QtTekstMeter meter;
    const vdl::Lettertype arial{"Arial", 1536, vdl::Zwart};
    ASSERT_EQ(QtTekstMeter::Font(arial).pixelSize(), 2048);
    EXPECT_EQ(meter.Meet(arial, "Richting 12: 44 pae/uur").Breedte, 21177);
}
