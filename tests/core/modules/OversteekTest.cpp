/*
 * Tests the crossing-time module. OversteekRekenen turns an OversteekInvoer of decimal-comma texts
 * and counts into a result, and OversteekLabelTeksten turns that result into the texts checked
 * here. Crossing length is road plus parking width, and crossing time is length over speed plus
 * reaction time, each step working from the one-decimal text shown rather than the raw value.
 * Cyclists are converted at 0,3 each and added to the motor-vehicle flow, which with the crossing
 * time picks the waiting-time class; the speed band only picks the legend. Loading from
 * ProjectData, with clamping and one-decimal formatting, is checked too.
 */
#include "modules/Oversteek.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "modules/OversteekTabellen.h"

using vdl::OversteekInvoer;
using vdl::OversteekTeksten;

namespace {

// Runs the calculation and then the label formatting, so each test compares the texts that end up
// in the labels.
OversteekTeksten Teksten(const OversteekInvoer& invoer)
{
    return vdl::OversteekLabelTeksten(vdl::OversteekRekenen(invoer));
}

// Type 3 crossers, whose table speed is 1,4, cross 7 m of road and 2 m of parking with no reaction
// time, against 600 motor vehicles and 100 cyclists. Several tests start from this input and
// change one field.
OversteekInvoer Volwassenen600Mvt100Fietsers()
{
    OversteekInvoer invoer;
    invoer.BreedteRijbaan = "7,0";
    invoer.BreedteParkeer = "2,0";
    invoer.TypeOverstekers = 3;
    invoer.Snelheid = "1,4";
    invoer.Reactie = "0,0";
    invoer.MvtIntRijbaan = 600;
    invoer.FietsIntRijbaan = 100;
    return invoer;
}

}  // namespace

// 9,0 m / 1,4 m/s = 6,43 shows 6,4, and 100 cyclists x 0,3 = 30 gives 630 in total, which with 6,4
// falls in the 5 - 10 sec. class. The speed band, not set here, gives the heading for at most 50
// km/u.
TEST(OversteekRekenen, VolwassenenOverNegenMeter)
{
    const auto t = Teksten(Volwassenen600Mvt100Fietsers());
    EXPECT_EQ(t.Oversteeklengte, "9,0");
    EXPECT_EQ(t.OversteekduurZonderReactie, "6,4");
    EXPECT_EQ(t.BenodigdeOversteektijd, "6,4");
    EXPECT_EQ(t.IntensiteitMvt, "600");
    EXPECT_EQ(t.FietsersOmgerekend, "30");
    EXPECT_EQ(t.IntensiteitTotaal, "630");
    EXPECT_EQ(t.WachttijdTekst, "8 sec. (5 - 10 sec.)");
    EXPECT_EQ(t.KwalificatieKop, " Kwalificatie bij snelheid maximaal 50 km/u: ");
    EXPECT_EQ(t.KwalificatieRijen,
              (std::vector<std::string>{"0 - 5 sec.", "5 - 10 sec.", "10 - 15 sec.", "15 - 30 sec.", "> 30 sec."}));
}

// One case of the crossing-time chain: the four input texts, then the expected texts for length,
// duration without reaction and total time.
struct OversteektijdGeval {
    const char* rijbaan;
    const char* parkeer;
    const char* snelheid;
    const char* reactie;
    const char* lengte;
    const char* zonderReactie;
    const char* benodigd;
};

// Lets gtest name a failing case by its widths, speed and reaction instead of raw bytes.
void PrintTo(const OversteektijdGeval& g, std::ostream* os)
{
    *os << g.rijbaan << " + " << g.parkeer << " m, " << g.snelheid << " m/s, " << g.reactie << " sec.";
}

class Oversteektijd : public testing::TestWithParam<OversteektijdGeval> {};

TEST_P(Oversteektijd, RekentDoorMetDeGetoondeTeksten)
{
    const auto& g = GetParam();
    OversteekInvoer invoer;
    invoer.BreedteRijbaan = g.rijbaan;
    invoer.BreedteParkeer = g.parkeer;
    invoer.Snelheid = g.snelheid;
    invoer.Reactie = g.reactie;
    const auto t = Teksten(invoer);
    EXPECT_EQ(t.Oversteeklengte, g.lengte);
    EXPECT_EQ(t.OversteekduurZonderReactie, g.zonderReactie);
    EXPECT_EQ(t.BenodigdeOversteektijd, g.benodigd);
}

// The last case shows that a speed text that is not a number, such as "geen", gives the same 0,0
// crossing time as a zero speed.
INSTANTIATE_TEST_SUITE_P(
    Voorbeelden, Oversteektijd,
    testing::Values(OversteektijdGeval{"7,0", "2,0", "1,4", "0,0", "9,0", "6,4", "6,4"},
                    // Children: 9 / 1,6 = 5,625 shows 5,6; plus 2,5 gives 8,1.
                    OversteektijdGeval{"7,0", "2,0", "1,6", "2,5", "9,0", "5,6", "8,1"},
                    // 4,44 shows as 4,4, and 4,4 / 0,5 = 8,8 (not 8,88); 8,8 + 0,3 = 9,1 (not 9,18).
                    OversteektijdGeval{"4,44", "0,0", "0,5", "0,3", "4,4", "8,8", "9,1"},
                    // 3,25 is an exact half and shows as the even 3,2.
                    OversteektijdGeval{"3,0", "0,25", "1,0", "0,0", "3,2", "3,2", "3,2"},
                    // No speed: 0,0 without reaction, the reaction time alone is needed.
                    OversteektijdGeval{"7,0", "2,0", "0,0", "1,5", "9,0", "0,0", "1,5"},
                    OversteektijdGeval{"7,0", "2,0", "geen", "0,0", "9,0", "0,0", "0,0"}));

// Checks the conversion on its own and in the totals; the 10 motor vehicles show that the
// converted cyclists are added to them.
TEST(FietsersOmgerekend, RondtHetExtendedProductAfOpEven)
{
    // 5 x 0,3 = 1,5 -> 2 and 15 x 0,3 = 4,5 -> 4 (halves to even); 25 x 0,3 and
    // 95 x 0,3 lie just above 7,5 and 28,5 in extended precision.
    const std::vector<std::pair<std::int64_t, std::int64_t>> gevallen = {
        {0, 0}, {5, 2}, {15, 4}, {25, 8}, {95, 29}, {100, 30}, {9999999, 3000000}};
    for (const auto& [fietsers, omgerekend] : gevallen) {
        EXPECT_EQ(vdl::FietsersOmgerekend(fietsers), omgerekend) << fietsers;
        OversteekInvoer invoer;
        invoer.MvtIntRijbaan = 10;
        invoer.FietsIntRijbaan = fietsers;
        const auto t = Teksten(invoer);
        EXPECT_EQ(t.FietsersOmgerekend, std::to_string(omgerekend)) << fietsers;
        EXPECT_EQ(t.IntensiteitTotaal, std::to_string(10 + omgerekend)) << fietsers;
    }
}

// The band changes only the heading and the legend rows. The class text stays the one the base
// input gives, since it comes from the flow and the crossing time.
TEST(OversteekRekenen, SnelheidsbandKiestAlleenDeLegenda)
{
    auto invoer = Volwassenen600Mvt100Fietsers();
    invoer.SnelheidRijbaan = 2;
    const auto t = Teksten(invoer);
    EXPECT_EQ(t.WachttijdTekst, "8 sec. (5 - 10 sec.)");
    EXPECT_EQ(t.KwalificatieKop, " Kwalificatie bij snelheid tussen 60 en 75 km/u: ");
    EXPECT_EQ(t.KwalificatieRijen,
              (std::vector<std::string>{"0 - 3 sec.", "3 - 7 sec.", "7 - 10 sec.", "10 - 21 sec.", "> 21 sec."}));

    // Band 1 has its own legend rows, lying between those of band 0 and band 2.
    invoer.SnelheidRijbaan = 1;
    EXPECT_EQ(Teksten(invoer).KwalificatieRijen,
              (std::vector<std::string>{"0 - 4 sec.", "4 - 9 sec.", "9 - 13 sec.", "13 - 27 sec.", "> 27 sec."}));
}

// A band of -1 matches no legend: the heading keeps an empty speed part and there are no rows, yet
// the waiting-time class is still given.
TEST(OversteekRekenen, ZonderSnelheidsbandBlijftDeLegendaStaan)
{
    auto invoer = Volwassenen600Mvt100Fietsers();
    invoer.SnelheidRijbaan = -1;
    const auto t = Teksten(invoer);
    EXPECT_EQ(t.KwalificatieKop, " Kwalificatie bij snelheid : ");
    EXPECT_TRUE(t.KwalificatieRijen.empty());
    EXPECT_EQ(t.WachttijdTekst, "8 sec. (5 - 10 sec.)");
}

// Each checkbox adds its own message, the median island first and then the non-Poisson one. The
// second appears only when Poisson is false, and neither message stops the calculation.
TEST(OversteekRekenen, MeldingenVanDeVinkjes)
{
    const std::string middeneiland =
        "Indien fietsers of voetgangers in etappes kunnen oversteken, dient de oversteekbaarheid voor elke rijbaan "
        "afzonderlijk te worden berekend.";
    const std::string nietPoisson =
        "Indien de verkeersstroom niet Poisson-verdeeld is kan de wachttijd niet volgens deze methode worden bepaald.";

    auto invoer = Volwassenen600Mvt100Fietsers();
    // The base input has no median island and counts as Poisson, so there are no messages.
    EXPECT_TRUE(vdl::OversteekRekenen(invoer).Meldingen.empty());

    invoer.Middeneiland = true;
    EXPECT_EQ(vdl::OversteekRekenen(invoer).Meldingen, std::vector<std::string>{middeneiland});

    invoer.Poisson = false;
    const auto resultaat = vdl::OversteekRekenen(invoer);
    EXPECT_EQ(resultaat.Meldingen, (std::vector<std::string>{middeneiland, nietPoisson}));
    // The waiting time is still given.
    EXPECT_EQ(vdl::OversteekLabelTeksten(resultaat).WachttijdTekst, "8 sec. (5 - 10 sec.)");
}

// The type table has 10 entries. Only index 4, children, carries a reaction time, and the last
// entry, "Overig", has speed 0,0.
TEST(OversteekTypeTabel, KinderenKrijgenAlsEnigeEenReactietijd)
{
    ASSERT_EQ(vdl::OversteekTypeTabel.size(), 10u);
    for (std::size_t i = 0; i < vdl::OversteekTypeTabel.size(); ++i) {
        const auto& type = vdl::OversteekTypeTabel[i];
        EXPECT_STREQ(type.Reactie, i == 4 ? "2,5" : "0,0") << type.ItemTekst;
    }
    EXPECT_STREQ(vdl::OversteekTypeTabel[4].ItemTekst, "Voetgangers: kinderen");
    EXPECT_STREQ(vdl::OversteekTypeTabel[4].Snelheid, "1,6");
    EXPECT_STREQ(vdl::OversteekTypeTabel[3].Snelheid, "1,4");
    EXPECT_STREQ(vdl::OversteekTypeTabel[9].ItemTekst, "Overig");
    EXPECT_STREQ(vdl::OversteekTypeTabel[9].Snelheid, "0,0");
}

// A default ProjectData loads as zero widths, type 0 with speed 5,5, Poisson on and band 0. With
// no flow the waiting text is a plain "0 sec." without a class range.
TEST(OversteekInvoerUitProject, NieuwProject)
{
    const auto invoer = vdl::OversteekInvoerUitProject(vdl::ProjectData{});
    EXPECT_FALSE(invoer.Middeneiland);
    EXPECT_EQ(invoer.BreedteRijbaan, "0,0");
    EXPECT_EQ(invoer.BreedteParkeer, "0,0");
    EXPECT_EQ(invoer.TypeOverstekers, 0);
    EXPECT_EQ(invoer.Snelheid, "5,5");
    EXPECT_EQ(invoer.Reactie, "0,0");
    EXPECT_TRUE(invoer.Poisson);
    EXPECT_EQ(invoer.SnelheidRijbaan, 0);
    EXPECT_EQ(invoer.MvtIntRijbaan, 0);
    EXPECT_EQ(invoer.FietsIntRijbaan, 0);

    const auto t = Teksten(invoer);
    EXPECT_EQ(t.Oversteeklengte, "0,0");
    EXPECT_EQ(t.BenodigdeOversteektijd, "0,0");
    EXPECT_EQ(t.IntensiteitTotaal, "0");
    EXPECT_EQ(t.WachttijdTekst, "0 sec.");
}

// Loaded from numbers rather than texts, the adult example gives the same results as the
// hand-built input, and band 1 selects the 50 to 60 km/u heading.
TEST(OversteekInvoerUitProject, VeldenTotDeGetoondeResultaten)
{
    vdl::ProjectData data;
    data.OverstMiddeneiland = true;
    data.OverstBreedteRijbaan = 7.0;
    data.OverstBreedteParkeer = 2.0;
    data.OverstTypeOverstekers = 3;
    data.OverstSnelheid = 1.4;
    data.OverstReactie = 0.0;
    data.OverstPoisson = false;
    data.OverstSnelheidRijbaan = 1;
    data.OverstMvtIntRijbaan = 600;
    data.OverstFietsIntRijbaan = 100;
    const auto invoer = vdl::OversteekInvoerUitProject(data);
    EXPECT_TRUE(invoer.Middeneiland);
    EXPECT_FALSE(invoer.Poisson);
    EXPECT_EQ(invoer.TypeOverstekers, 3);
    EXPECT_EQ(invoer.SnelheidRijbaan, 1);

    const auto t = Teksten(invoer);
    EXPECT_EQ(t.Oversteeklengte, "9,0");
    EXPECT_EQ(t.OversteekduurZonderReactie, "6,4");
    EXPECT_EQ(t.BenodigdeOversteektijd, "6,4");
    EXPECT_EQ(t.IntensiteitMvt, "600");
    EXPECT_EQ(t.FietsersOmgerekend, "30");
    EXPECT_EQ(t.IntensiteitTotaal, "630");
    EXPECT_EQ(t.WachttijdTekst, "8 sec. (5 - 10 sec.)");
    EXPECT_EQ(t.KwalificatieKop, " Kwalificatie bij snelheid tussen 50 en 60 km/u: ");
}

// Numeric fields become one-decimal comma texts; 1,44 and 2,46 round to 1,4 and 2,5.
TEST(OversteekInvoerUitProject, EditsTonenEenDecimaal)
{
    vdl::ProjectData data;
    data.OverstBreedteRijbaan = 7.25;  // an exact half: shows the even 7,2
    data.OverstBreedteParkeer = 2.75;  // shows 2,8
    data.OverstSnelheid = 1.44;
    data.OverstReactie = 2.46;
    const auto invoer = vdl::OversteekInvoerUitProject(data);
    EXPECT_EQ(invoer.BreedteRijbaan, "7,2");
    EXPECT_EQ(invoer.BreedteParkeer, "2,8");
    EXPECT_EQ(invoer.Snelheid, "1,4");
    EXPECT_EQ(invoer.Reactie, "2,5");
}

// Loading keeps the stored speed and reaction, so the table values of the stored type are not
// applied.
TEST(OversteekInvoerUitProject, LadenPastDeDoelgroepNietToe)
{
    vdl::ProjectData data;
    data.OverstTypeOverstekers = 4;  // children, whose defaults would be 1,6 and 2,5
    data.OverstSnelheid = 1.0;
    data.OverstReactie = 0.0;
    const auto invoer = vdl::OversteekInvoerUitProject(data);
    EXPECT_EQ(invoer.TypeOverstekers, 4);
    EXPECT_EQ(invoer.Snelheid, "1,0");
    EXPECT_EQ(invoer.Reactie, "0,0");
}

// Flows are clamped to 0..9999999. A type of 10 or -1 and a band of 3 or -1 each fall back to 0,
// both above and below the range.
TEST(OversteekInvoerUitProject, BegrenstSpinEditsEnCombos)
{
    vdl::ProjectData data;
    data.OverstMvtIntRijbaan = -20;
    data.OverstFietsIntRijbaan = 10000000;
    data.OverstTypeOverstekers = 10;
    data.OverstSnelheidRijbaan = 3;
    auto invoer = vdl::OversteekInvoerUitProject(data);
    EXPECT_EQ(invoer.MvtIntRijbaan, 0);
    EXPECT_EQ(invoer.FietsIntRijbaan, 9999999);
    EXPECT_EQ(invoer.TypeOverstekers, 0);
    EXPECT_EQ(invoer.SnelheidRijbaan, 0);

    data.OverstTypeOverstekers = -1;
    data.OverstSnelheidRijbaan = -1;
    invoer = vdl::OversteekInvoerUitProject(data);
    EXPECT_EQ(invoer.TypeOverstekers, 0);
    EXPECT_EQ(invoer.SnelheidRijbaan, 0);
}
