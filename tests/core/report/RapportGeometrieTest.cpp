/*
 * Checks the integer layout of a report page that RapportGeometrieBerekenen derives from page
 * width, height, font size and monitor scale. It also checks how RapportRij turns fractional row
 * counts into pixels, and the sketch square sizes from SchetsMaten. Every expectation is an exact
 * int, so each rounding step in the derivation is pinned down.
 */
#include "report/RapportGeometrie.h"
#include "report/SchetsMaten.h"

#include <gtest/gtest.h>

#include <limits>

using vdl::RapportGeometrie;
using vdl::RapportGeometrieBerekenen;

// Equal side margins: 80 + 680 + 80 = 800.
TEST(RapportGeometrie, SchermPaginaVan800Breed)
{
    const RapportGeometrie g = RapportGeometrieBerekenen(800, 1131, 11, 1.0);
    EXPECT_EQ(g.X0, 80);
    EXPECT_EQ(g.Y0, 23);
    EXPECT_EQ(g.TW, 680);
    // PH is the full page height as passed in.
    EXPECT_EQ(g.PH, 1131);
    EXPECT_EQ(g.FS, 9);
    EXPECT_EQ(g.LP, 19);
    EXPECT_EQ(g.XR, 379);
    EXPECT_EQ(g.YT, 91);
    EXPECT_EQ(g.YD, 368);
    EXPECT_EQ(g.YC, 656);
    EXPECT_EQ(g.YCS, 611);
    EXPECT_EQ(g.YL, 905);
    EXPECT_EQ(g.YLS, 769);
    EXPECT_EQ(g.CW, 88);
}

TEST(RapportGeometrie, SchaalVanDeMonitorMaaktDeLetterKleinerEnDeRegelsRuimer)
{
    // FS = Round(8.976 / 1.5) = 6; LP = Round(Round(12.6) x 1.4) = Round(18.2) = 18.
    const RapportGeometrie g = RapportGeometrieBerekenen(800, 1131, 11, 1.5);
    EXPECT_EQ(g.FS, 6);
    EXPECT_EQ(g.LP, 18);
    EXPECT_EQ(g.X0, 80) << "the margins do not depend on the scale";

    // Below 1.5 the pitch is not widened: Round(Round(8.976 / 1.25) x 2.1) = 15.
    EXPECT_EQ(RapportGeometrieBerekenen(800, 1131, 11, 1.25).LP, 15);
}

// The same tenth margin holds at printer resolution: 496 + 4216 + 496 = 4960.
TEST(RapportGeometrie, PrinterPaginaVanA4Op600Dpi)
{
    const RapportGeometrie g = RapportGeometrieBerekenen(4960, 7016, 11, 1.0);
    EXPECT_EQ(g.X0, 496);
    EXPECT_EQ(g.Y0, 140);
    EXPECT_EQ(g.TW, 4216);
    EXPECT_EQ(g.FS, 56);
    EXPECT_EQ(g.LP, 118);
    EXPECT_EQ(g.CW, 548);
}

TEST(RapportGeometrie, GebrokenRijenRondenHalfNaarEven)
{
    const RapportGeometrie g = RapportGeometrieBerekenen(800, 1131, 11, 1.0);  // LP 19
    // RapportRij adds rows x LP, rounding halves to the even neighbour: 0.5 x 19 = 9.5 gives 10,
    // and 1.5 x 19 = 28.5 gives 28.
    EXPECT_EQ(vdl::RapportRij(g, 656, 0.5L), 656 + 10);                        // 9.5 goes to the even 10
    EXPECT_EQ(vdl::RapportRij(g, 656, 1.5L), 656 + 28);                        // 28.5 goes to the even 28
    EXPECT_EQ(vdl::RapportRij(g, 656, 1.8L), 656 + 34);                        // 34.2
    EXPECT_EQ(vdl::RapportRij(g, 656, 12), 656 + 228);
}

// The settings dialog allows a font of 999999999 points; the page then
// uses the largest font it takes, and no row runs beyond an int.
TEST(RapportGeometrie, LettergrootteBinnen0Tot1000)
{
    // Each entry pairs an out-of-range font size with the size the page must behave as.
    const struct {
        int fontSize;
        int gebruikt;
    } gevallen[] = {{999999999, 1000},
                    {std::numeric_limits<int>::max(), 1000},
                    {1001, 1000},
                    {-5, 0},
                    {std::numeric_limits<int>::min(), 0}};
    for (const auto& geval : gevallen) {
        // The whole structs are compared, so every derived field must match the clamped font size.
        EXPECT_EQ(RapportGeometrieBerekenen(10000, 14142, geval.fontSize, 1.5),
                  RapportGeometrieBerekenen(10000, 14142, geval.gebruikt, 1.5))
            << geval.fontSize;
    }
    const RapportGeometrie grootste = RapportGeometrieBerekenen(10000, 14142, 1000, 1.5);
    EXPECT_EQ(grootste.FS, 6800);  // 8500 / 1000 x 1000 x 1.2 / 1.5
    // Even at the largest font, 40 rows below YL is exactly YL + 40 x LP, with no overflow.
    EXPECT_EQ(vdl::RapportRij(grootste, grootste.YL, 40), grootste.YL + 40 * grootste.LP);
}

TEST(SchetsMaten, DialoogAfbeeldingVan288Pixels)
{
    const vdl::SchetsKader kader = vdl::DialoogSchetsKader(288);
    // The square's side is twice the picture size: 2 x 288 = 576.
    EXPECT_EQ(kader, (vdl::SchetsKader{0, 0, 576}));
    EXPECT_EQ(vdl::SchetsLetterGrootte(kader, 1.0), 16);  // Round(16.128)
    EXPECT_EQ(vdl::SchetsLetterGrootte(kader, 1.5), 11);  // Round(10.752)
}

TEST(SchetsMaten, VierkantOpDePaginaLinksVanDeRechterKolom)
{
    const vdl::SchetsKader kader = vdl::PaginaSchetsKader(800, 1131);
    EXPECT_EQ(kader, (vdl::SchetsKader{80, 90, 240}));  // Round(90.48) = 90
    const vdl::RapportGeometrie g = RapportGeometrieBerekenen(800, 1131, 11, 1.0);
    // The square ends at 80 + 240 = 320, before XR 379, and at 90 + 240 = 330, above YD 368.
    EXPECT_LT(kader.X0 + kader.S, g.XR);
    EXPECT_LT(kader.Y0 + kader.S, g.YD);
}

TEST(SchetsMaten, WachtruimteVerbreedtDeHoofdweg)
{
    const vdl::SchetsKader kader{0, 0, 1000};
    const vdl::SchetsMaten zonder = vdl::SchetsMatenBerekenen(kader, false);
    EXPECT_EQ(zonder.HT, 300);
    EXPECT_EQ(zonder.HB, 700);
    // Without waiting space, HM1 and HM2 coincide on the single middle line at 500.
    EXPECT_EQ(zonder.HM1, 500);
    EXPECT_EQ(zonder.HM2, 500);
    const vdl::SchetsMaten met = vdl::SchetsMatenBerekenen(kader, true);
    EXPECT_EQ(met.HT, 200);
    EXPECT_EQ(met.HB, 800);
    EXPECT_EQ(met.HM1, 430);
    EXPECT_EQ(met.HM2, 570);
    // K stays 30 whether or not the main road is widened.
    EXPECT_EQ(met.K, 30);
}
