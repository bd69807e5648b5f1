/*
 * Checks the Metafile canvas, which records each drawing call as a readable text record. It can
 * replay its records onto another canvas and measures text with a text measurer in the current
 * font. The helpers LettertypePixels and Rond are checked too. Legen starts a page over with a
 * size, no records and the default font.
 */
#include "core/VasteTekstMeter.h"
#include "metafile/Metafile.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

void TekenIets(vdl::Canvas& c)
{
    c.ZetPen({{10, 20, 30}, 2, vdl::PenStijl::Gestippeld});
    c.ZetPenseel({true, vdl::Zwart});
    c.ZetLettertype({"Arial", 9, vdl::Zwart});
    // Lijn is recorded as a moveto followed by a lineto.
    vdl::Lijn(c, {1, 2}, {3, 4});
    c.Arc({0, 0, 10, 10}, {10, 5}, {5, 0});
    c.Ellipse({0, 0, 4, 6});
    c.Polygon({{0, 0}, {5, 0}, {0, 5}});
    // Text is kept in UTF-8, including characters outside Windows-1252.
    c.TextOut({80, 26}, "Stra\u00DFe \u25B2");
}

}  // namespace

TEST(Metafile, LeesbareRegelsPerRecord)
{
    VasteTekstMeter meter;
    vdl::Metafile m(meter);
    m.Legen(800, 1131);
    TekenIets(m);
    EXPECT_EQ(m.Tekst(),
              "pen 10 20 30 breedte 2 gestippeld\n"
              "penseel vol 0 0 0\n"
              "lettertype \"Arial\" 9 pt 0 0 0\n"
              "moveto 1 2\n"
              "lineto 3 4\n"
              "arc 0 0 10 10 van 10 5 naar 5 0\n"
              "ellipse 0 0 4 6\n"
              "polygon 0 0, 5 0, 0 5\n"
              "tekst 80 26 \"Stra\u00DFe \u25B2\"\n");
}

TEST(Metafile, AfspelenInEenAndereMetafileGeeftDezelfdeRecords)
{
    VasteTekstMeter meter;
    vdl::Metafile bron(meter);
    bron.Legen(100, 100);
    TekenIets(bron);
    vdl::Metafile doel(meter);
    doel.Legen(100, 100);
    doel.TextOut({0, 0}, "eerst");
    // Playback appends, so the records of bron follow the one text already in doel.
    bron.AfspelenOp(doel);
    ASSERT_EQ(doel.Records().size(), bron.Records().size() + 1);
    EXPECT_TRUE(std::equal(bron.Records().begin(), bron.Records().end(), doel.Records().begin() + 1));
}

TEST(Metafile, TekstmaatInHetHuidigeLettertypeEnLegenBegintOpnieuw)
{
    VasteTekstMeter meter;
    vdl::Metafile m(meter);
    m.Legen(100, 100);
    m.ZetLettertype({"Arial", 9, vdl::Zwart});  // 12 px
    EXPECT_EQ(m.TextExtent("Ag"), (vdl::TekstMaat{14, 14}));
    m.ZetLettertype({"Arial", 56, vdl::Zwart});  // 75 px
    EXPECT_EQ(m.TextExtent("Ag").Hoogte, 86);

    m.Legen(50, 60);
    EXPECT_TRUE(m.Records().empty());
    EXPECT_EQ(m.Breedte(), 50);
    EXPECT_EQ(m.Hoogte(), 60);
    // After Legen the font is back to Lettertype{}, so the size matches a direct measurement in
    // the default font.
    EXPECT_EQ(m.TextExtent("Ag"), meter.Meet(vdl::Lettertype{}, "Ag")) << "back to the default font";
}

TEST(Canvas, LetterhoogteOp96PuntenPerDuim)
{
    // Points become pixels at 96 per inch over 72: 9 x 96 / 72 = 12.
    EXPECT_EQ(vdl::LettertypePixels(9), 12);
    EXPECT_EQ(vdl::LettertypePixels(16), 21);  // 21.33
    EXPECT_EQ(vdl::LettertypePixels(56), 75);  // 74.67
    // Rond rounds halves to the even neighbour, also below zero.
    EXPECT_EQ(vdl::Rond(2.5L), 2);
    EXPECT_EQ(vdl::Rond(3.5L), 4);
    EXPECT_EQ(vdl::Rond(-2.5L), -2);
}

// A figure beyond an int's range lands on the nearest int instead of
// overflowing: a font of two billion points is absurd, but defined.
TEST(Canvas, RondBlijftBinnenHetBereikVanEenInt)
{
    constexpr int grootste = std::numeric_limits<int>::max();
    constexpr int kleinste = std::numeric_limits<int>::min();
    EXPECT_EQ(vdl::LettertypePixels(grootste), grootste);
    EXPECT_EQ(vdl::LettertypePixels(kleinste), kleinste);
    // 1610612735 x 96 / 72 = 2147483646.67, which rounds up to exactly the int maximum.
    EXPECT_EQ(vdl::LettertypePixels(1610612735), 2147483647);  // 2147483646.67
    EXPECT_EQ(vdl::Rond(1e300L), grootste);
    EXPECT_EQ(vdl::Rond(-std::numeric_limits<long double>::infinity()), kleinste);
    // NaN has no nearest int and gives 0.
    EXPECT_EQ(vdl::Rond(std::numeric_limits<long double>::quiet_NaN()), 0);
}
