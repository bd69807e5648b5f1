/*
 * Checks the Slop intensity criterion as computed by SlopRekenen and formatted by
 * SlopLabelTeksten. Daily arm flows and a peak-hour share, given as text with a decimal comma,
 * become side-road and main-road hourly flows. Lane counts and speed give the constants C and k,
 * and these lead to the value a and the verdict with its limits. Each test builds a SlopInvoer
 * through Invoer, often from the worked Voorbeeld, changes a field or two and compares results or
 * label texts. Parameterised suites cover the table of constants and the verdict boundaries on
 * exact doubles.
 */
#include "modules/SlopRekenen.h"
#include "modules/SlopTeksten.h"

#include <gtest/gtest.h>

#include <cmath>

using vdl::SlopInvoer;
using vdl::SlopLabelTeksten;
using vdl::SlopOordeel;
using vdl::SlopRekenen;
using vdl::SlopRijstroken;

namespace {

// Verdict texts exactly as the results and labels are expected to carry them; comparisons are on
// the full string.
const char* const Geen = "Geen maatregel noodzakelijk";
const char* const Twijfel = "Noodzaak maatregel twijfelachtig";
const char* const Nodig = "Maatregel noodzakelijk";
// The one message expected when a side road carries more than the main-road arms together.
const char* const ZijwegMelding =
    "De intensiteit op één van de zijwegen is groter dan de som van de intensiteiten op de hoofdweg.";

// Only the four daily flows and the share text are set; every other field keeps SlopInvoer's
// defaults, which the tests treat as one lane everywhere, at most 50 km/h and a four-arm crossing,
// since they set TKruispunt to true where a T is meant.
SlopInvoer Invoer(std::int32_t i1, std::int32_t i2, std::int32_t i3, std::int32_t i4, const char* aandeel)
{
    SlopInvoer invoer;
    invoer.EtmaalIntensiteitArm1 = i1;
    invoer.EtmaalIntensiteitArm2 = i2;
    invoer.EtmaalIntensiteitArm3 = i3;
    invoer.EtmaalIntensiteitArm4 = i4;
    invoer.AandeelNeUurTekst = aandeel;
    return invoer;
}

// One lane everywhere, <= 50 km/h, 5000 + 5000 on the main road and 2000 on
// arm 2 at 10 %: qz = 200, main road 1000, a = (sqrt(13) - 1) * 200 / 300 = 1.737.
SlopInvoer Voorbeeld()
{
    // Arm 4 stays 0, so arm 2 is the side road and arms 1 and 3 form the main road.
    return Invoer(5000, 2000, 5000, 0, "10,00");
}

}  // namespace

TEST(SlopRekenen, VoorbeeldViertak)
{
    // Each main-road arm gets its own hourly flow, 5000 * 10 % = 500, and the main road is their
    // sum; A1 and A3 stay 0 because the halves are not assessed apart here.
    const auto r = SlopRekenen(Voorbeeld());
    EXPECT_DOUBLE_EQ(r.IntensiteitZijweg, 200);
    EXPECT_DOUBLE_EQ(r.IntensiteitHoofdweg, 1000);
    EXPECT_DOUBLE_EQ(r.IntensiteitArm1, 500);
    EXPECT_DOUBLE_EQ(r.IntensiteitArm3, 500);
    EXPECT_EQ(r.ConstanteC, 300);
    EXPECT_DOUBLE_EQ(r.ConstanteK, 2.4);
    EXPECT_NEAR(r.WaardeA, 1.737034, 1e-6);
    EXPECT_EQ(r.WaardeA1, 0);
    EXPECT_EQ(r.WaardeA3, 0);
    EXPECT_TRUE(r.Meldingen.empty());

    // a is shown with two decimals and a comma: 1.737 becomes 1,74, which is above the four-arm
    // limit of 1.33.
    const auto t = SlopLabelTeksten(r);
    EXPECT_EQ(t.WaardeA, "1,74");
    EXPECT_EQ(t.Oordeel, Nodig);
    EXPECT_EQ(t.Label44, "a = 1,74   :   Maatregel noodzakelijk");
}

TEST(SlopRekenen, VoorbeeldTKruispuntLigtBoven167)
{
    auto invoer = Voorbeeld();
    // On a T-crossing the upper limit is 1.67 rather than 1.33, and 1.74 is still above it.
    invoer.TKruispunt = true;
    EXPECT_EQ(SlopLabelTeksten(SlopRekenen(invoer)).Label44, "a = 1,74   :   Maatregel noodzakelijk");
}

TEST(SlopRekenen, ZonderVerkeerGeenMaatregel)
{
    // With no traffic a is 0 and there is no message, since a side road of 0 does not exceed a
    // main road of 0.
    const auto r = SlopRekenen(Invoer(0, 0, 0, 0, "6,30"));
    EXPECT_EQ(SlopLabelTeksten(r).Label44, "a = 0,00   :   Geen maatregel noodzakelijk");
    EXPECT_TRUE(r.Meldingen.empty());
}

TEST(SlopRekenen, AandeelNulGeeftGeenDelingDoorNul)
{
    // A share of 0 makes qz and the main road 0, so the formula's main-road / qz would divide by
    // zero; the expected result is exactly a = 0 and the lowest verdict.
    const auto r = SlopRekenen(Invoer(5000, 2000, 5000, 0, "0,00"));
    EXPECT_EQ(r.WaardeA, 0);
    EXPECT_EQ(r.Oordeel, Geen);
}

TEST(SlopRekenen, DrukkereZijwegTelt)
{
    // Arm 4 busier than arm 2, and both equal: the side road is 2000 either way.
    EXPECT_EQ(SlopLabelTeksten(SlopRekenen(Invoer(5000, 500, 5000, 2000, "10,00"))).WaardeA, "1,74");
    // Two equal side roads still give the one arm's 2000, not their sum.
    EXPECT_EQ(SlopLabelTeksten(SlopRekenen(Invoer(5000, 2000, 5000, 2000, "10,00"))).WaardeA, "1,74");
}

TEST(SlopRekenen, DeelkruispuntenAfzonderlijk)
{
    // qz = 200; arm 1: 600 -> (sqrt(3 * 2.4 + 1) - 1) * 2/3 = 1.2424;
    // arm 3: 200 -> (sqrt(3.4) - 1) * 2/3 = 0.5626; together 800 -> 1.5038.
    auto invoer = Invoer(6000, 2000, 2000, 0, "10,00");
    // Assessed apart, each main-road arm is set against the same side road with the same C and k:
    // A1 from arm 1's 600, A3 from arm 3's 200.
    invoer.DeelkruispuntenApart = true;
    const auto r = SlopRekenen(invoer);
    EXPECT_NEAR(r.WaardeA1, 1.242376, 1e-6);
    EXPECT_NEAR(r.WaardeA3, 0.562606, 1e-6);
    // The label shows the larger half, 1.24, which lies from 1 up to 1.33 and so is doubtful.
    EXPECT_EQ(SlopLabelTeksten(r).Label44, "a = 1,24   :   Noodzaak maatregel twijfelachtig");

    // The larger half decides, whichever side it is on.
    std::swap(invoer.EtmaalIntensiteitArm1, invoer.EtmaalIntensiteitArm3);
    EXPECT_EQ(SlopLabelTeksten(SlopRekenen(invoer)).WaardeA, "1,24");

    invoer.DeelkruispuntenApart = false;
    // Taken together, the main road's 800 gives 1.50, above 1.33.
    EXPECT_EQ(SlopLabelTeksten(SlopRekenen(invoer)).Label44, "a = 1,50   :   Maatregel noodzakelijk");
}

// One row of the constants table: straight-on lanes on arms 1 and 3, storage lanes on arms 2 and
// 4, speed above 50 km/h, and the expected C and k.
struct ConstanteGeval {
    SlopRijstroken rechtdoor1, rechtdoor3, opstel2, opstel4;
    bool boven50;
    int c;
    double k;
};

class SlopConstanten : public testing::TestWithParam<ConstanteGeval> {};

TEST_P(SlopConstanten, VolgenUitRijstrokenEnSnelheid)
{
    const auto& g = GetParam();
    auto invoer = Voorbeeld();
    invoer.Rechtdoor1 = g.rechtdoor1;
    invoer.Rechtdoor3 = g.rechtdoor3;
    invoer.Opstel2 = g.opstel2;
    invoer.Opstel4 = g.opstel4;
    invoer.SnelheidBoven50 = g.boven50;
    const auto r = SlopRekenen(invoer);
    EXPECT_EQ(r.ConstanteC, g.c);
    EXPECT_DOUBLE_EQ(r.ConstanteK, g.k);
}

constexpr auto E = SlopRijstroken::Een;
constexpr auto T = SlopRijstroken::TweeOfMeer;

// Read from the rows: C is 400 with a two-lane storage arm and 300 without, times 0.7 above 50
// km/h (210, 280); k is 2.4 with no two-lane arms, 2.0 with straight-on only, 3.2 with storage
// only and 2.7 with both.
INSTANTIATE_TEST_SUITE_P(
    Tabel, SlopConstanten,
    testing::Values(ConstanteGeval{E, E, E, E, false, 300, 2.4}, ConstanteGeval{E, E, E, E, true, 210, 2.4},
                    ConstanteGeval{T, E, E, E, false, 300, 2.0}, ConstanteGeval{E, T, E, E, true, 210, 2.0},
                    ConstanteGeval{E, E, T, E, false, 400, 3.2}, ConstanteGeval{E, E, E, T, true, 280, 3.2},
                    ConstanteGeval{T, E, E, T, false, 400, 2.7}, ConstanteGeval{T, T, T, T, true, 280, 2.7}));

TEST(SlopRekenen, TweeStrokenSnelheidBoven50)
{
    // C = 280, k = 2.7: a = (sqrt(14.5) - 1) * 200 / 280 = 2.0056.
    auto invoer = Voorbeeld();
    invoer.Rechtdoor1 = T;
    invoer.Opstel2 = T;
    invoer.SnelheidBoven50 = true;
    // A two-lane straight-on arm and a two-lane storage arm give k = 2.7; the storage lane gives C
    // = 400, which becomes 280 above 50 km/h; 2.0056 rounds to 2,01.
    EXPECT_EQ(SlopLabelTeksten(SlopRekenen(invoer)).WaardeA, "2,01");
}

TEST(SlopRekenen, PreciesEenOpDeGrens)
{
    // k = 2.0, C = 300, qz = 300, main road 450: a = (sqrt(1.5 * 2 + 1) - 1) * 1 = 1 exactly.
    auto invoer = Invoer(2250, 3000, 2250, 0, "10,00");
    invoer.Rechtdoor1 = T;
    const auto viertak = SlopRekenen(invoer);
    // Compared exactly: the computation must land on 1.0 itself, because 1 is the four-arm limit
    // from which a measure is doubtful.
    EXPECT_EQ(viertak.WaardeA, 1.0);
    EXPECT_EQ(SlopLabelTeksten(viertak).Label44, "a = 1,00   :   Noodzaak maatregel twijfelachtig");

    invoer.TKruispunt = true;
    // On a T-crossing the lower limit is 1.33, so exactly 1 still needs no measure.
    EXPECT_EQ(SlopLabelTeksten(SlopRekenen(invoer)).Label44, "a = 1,00   :   Geen maatregel noodzakelijk");
}

// A value of a, the crossing kind and the verdict SlopOordeel is expected to give for them.
struct OordeelGeval {
    double a;
    bool tKruispunt;
    const char* oordeel;
};

void PrintTo(const OordeelGeval& g, std::ostream* os)
{
    *os << std::hexfloat << g.a << (g.tKruispunt ? " T" : " viertak");
}

class SlopGrenzen : public testing::TestWithParam<OordeelGeval> {};

// The cases put the limits at 1 and 1.33 on a four-arm crossing and at 1.33 and 1.67 on a
// T-crossing; the double 1.33 already counts as above its limit, while the double 1.67 does not.
TEST_P(SlopGrenzen, OpExtendedPrecisie)
{
    const auto& g = GetParam();
    EXPECT_EQ(SlopOordeel(g.a, g.tKruispunt), g.oordeel);
}

// The double nearest 1.33 lies above 1.33 (by 7e-17) and so above the extended
// limit (within 5e-20 of 1.33); the double nearest 1.67 lies below 1.67.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, SlopGrenzen,
    testing::Values(OordeelGeval{std::nextafter(1.0, 0.0), false, Geen}, OordeelGeval{1.0, false, Twijfel},
                    OordeelGeval{std::nextafter(1.33, 0.0), false, Twijfel}, OordeelGeval{1.33, false, Nodig},
                    OordeelGeval{1.0, true, Geen}, OordeelGeval{std::nextafter(1.33, 0.0), true, Geen},
                    OordeelGeval{1.33, true, Twijfel}, OordeelGeval{1.67, true, Twijfel},
                    OordeelGeval{std::nextafter(1.67, 2.0), true, Nodig}, OordeelGeval{1.67, false, Nodig}));

TEST(SlopRekenen, ZijwegDrukkerDanHoofdwegGeeftMeldingEnRekentDoor)
{
    // Arm 2's 250 per hour exceeds the main road's 100 + 100; the message is added but a is still
    // computed.
    const auto arm2 = SlopRekenen(Invoer(1000, 2500, 1000, 0, "10,00"));
    ASSERT_EQ(arm2.Meldingen.size(), 1u);
    EXPECT_EQ(arm2.Meldingen[0], ZijwegMelding);
    EXPECT_GT(arm2.WaardeA, 0);

    const auto arm4 = SlopRekenen(Invoer(1000, 0, 1000, 2500, "10,00"));
    ASSERT_EQ(arm4.Meldingen.size(), 1u);
    EXPECT_EQ(arm4.Meldingen[0], ZijwegMelding);

    // Both side roads too busy still give one message; equal sums give none.
    EXPECT_EQ(SlopRekenen(Invoer(1000, 2500, 1000, 2500, "10,00")).Meldingen.size(), 1u);
    // 200 against 100 + 100 gives no message: the check is strictly greater than.
    EXPECT_TRUE(SlopRekenen(Invoer(1000, 2000, 1000, 2000, "10,00")).Meldingen.empty());
}

TEST(SlopRekenen, TKruispuntKentGeenArm4)
{
    // Traffic and storage lanes left on arm 4 (hidden control, file) count as nothing.
    auto invoer = Invoer(5000, 2000, 5000, 20000, "10,00");
    invoer.Opstel4 = T;
    // On a T-crossing arm 4's 20000 and its storage lanes are ignored: the side road stays arm 2's
    // 200 and C stays 300.
    invoer.TKruispunt = true;
    const auto r = SlopRekenen(invoer);
    EXPECT_TRUE(r.Meldingen.empty());
    EXPECT_DOUBLE_EQ(r.IntensiteitZijweg, 200);
    EXPECT_EQ(r.ConstanteC, 300);
    EXPECT_DOUBLE_EQ(r.ConstanteK, 2.4);
    EXPECT_EQ(SlopLabelTeksten(r).Label44, "a = 1,74   :   Maatregel noodzakelijk");

    // The same on a four-arm crossing does count.
    invoer.TKruispunt = false;
    const auto viertak = SlopRekenen(invoer);
    EXPECT_EQ(viertak.Meldingen.size(), 1u);
    // On a four-arm crossing arm 4's 2000 per hour exceeds the main road's 1000, and its storage
    // lanes raise C to 400.
    EXPECT_EQ(viertak.ConstanteC, 400);
}

TEST(SlopRekenen, AandeelKomtUitDeTekst)
{
    // 10000 on arm 2 at "6,67" %: 667 pae/uur.
    const auto r = SlopRekenen(Invoer(10000, 10000, 10000, 0, "6,67"));
    // "6,67" is read with its comma as decimal point: 6.67 % of 10000 is 667 per arm, and the main
    // road is 667 + 667 = 1334.
    EXPECT_DOUBLE_EQ(r.IntensiteitZijweg, 667);
    EXPECT_DOUBLE_EQ(r.IntensiteitHoofdweg, 1334);
}
