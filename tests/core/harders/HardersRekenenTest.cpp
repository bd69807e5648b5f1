/*
 * Tests HardersRekenen on the worked examples from HardersVoorbeelden, figure by figure. The
 * checks cover the conflict sums, gaps, base capacities, IC, Alfa, Pv and Pw of streams and part
 * streams. ToontRegel then checks the label rows that HardersLabelTeksten makes from each result:
 * intensity, capacity, reserve, waiting class and acceptability. Further cases pin rounding to
 * even, the cap of conflicting flow, slope factors, 80-bit arithmetic and overflow of the reserve.
 * The last test pins the band borders of WachttijdKlasse.
 */
#include "HardersVoorbeelden.h"
#include "harders/HardersExact.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"

#include <gtest/gtest.h>

#include <string>

using namespace vdl;
using namespace harderstest;

namespace {

// Indices into Deelstromen, in the order of the part rows 3A to 12B of the exact text.
enum Deel { D3A, D5A, D5B, D6A, D6B, D9A, D11A, D11B, D12A, D12B };

}  // namespace

TEST(HardersRekenen, EersteVoorbeeldGedeeldeStrook)
{
    const HardersResultaat r = HardersRekenen(EersteVoorbeeld());
    const HardersStroom& s3 = r.Stromen[R3];
    EXPECT_EQ(s3.SomQ, 450);
    EXPECT_EQ(s3.T, 5.0L);
    EXPECT_EQ(s3.Pb, 750);
    EXPECT_NEAR(static_cast<double>(s3.IC), 14.67, 0.005);
    // Alfa is the table value plus 0.0001, as AlfaWaarde gives it.
    EXPECT_EQ(s3.Alfa, 0.89L + 0.0001L);
    EXPECT_EQ(r.Stromen[R4].SomQ, 425);
    EXPECT_EQ(r.Stromen[R4].Pb, 770);
    EXPECT_EQ(r.Stromen[R4].Alfa, 0.94L + 0.0001L);
    EXPECT_EQ(r.Stromen[R5].SomQ, 1075);
    EXPECT_EQ(r.Stromen[R5].T, 6.0L);
    EXPECT_EQ(r.Stromen[R5].Pb, 230);
    EXPECT_EQ(r.Stromen[R5].Pv, 182);
    EXPECT_EQ(r.Stromen[R6].SomQ, 1105);
    EXPECT_EQ(r.Stromen[R6].T, 6.5L);
    EXPECT_EQ(r.Stromen[R6].Pb, 190);
    EXPECT_EQ(r.Stromen[R6].Pv, 132);

    const HardersTeksten t = HardersLabelTeksten(r);
    EXPECT_EQ(t.Variant, "Viertak");
    // The reserve is capacity minus intensity, so 750 − 110 = 640.
    ToontRegel(t, R3, {"110", "750", "640", "0 sec.", "Ja"});
    ToontRegel(t, R9, {"110", "750", "640", "0 sec.", "Ja"});
    // Streams 4, 5 and 6 share one lane with one capacity. The reserve is 244 − (66 + 22 + 44) =
    // 112, which falls below 126 and gives ">20 sec." and "Nee".
    ToontRegel(t, R4, {"66", "244", "112", ">20 sec.", "Nee"});
    ToontRegel(t, R5, {"22", "244", "112", ">20 sec.", "Nee"});
    ToontRegel(t, R6, {"44", "244", "112", ">20 sec.", "Nee"});
    ToontRegel(t, R10, {"66", "244", "112", ">20 sec.", "Nee"});
    ToontRegel(t, R11, {"22", "244", "112", ">20 sec.", "Nee"});
    ToontRegel(t, R12, {"44", "244", "112", ">20 sec.", "Nee"});
}

TEST(HardersRekenen, TweeRechtdoorstrokenGevenHetTussengat)
{
    HardersInvoer invoer = EersteVoorbeeld();
    invoer.Snelheid = 60;
    invoer.RechtdoorArm1 = 2;
    const HardersResultaat r = HardersRekenen(invoer);
    EXPECT_TRUE(r.Rechtdoor2x2);
    // 5.6 s: the mean of the 5.5 s (640) and 5.7 s (600) columns at 450 veh/h.
    EXPECT_EQ(r.Stromen[R3].T, 5.6L);
    EXPECT_EQ(r.Stromen[R9].T, 5.6L);
    EXPECT_EQ(r.Stromen[R3].Pb, 630);
    // Reserve 630 − 110 = 520 lies in the band from 251 to 600, which gives "<15 sec.".
    ToontRegel(HardersLabelTeksten(r), R3, {"110", "630", "520", "<15 sec.", "Ja"});
}

TEST(HardersRekenen, DeelkruispuntenVoorbeeld)
{
    const HardersResultaat r = HardersRekenen(DeelkruispuntVoorbeeld());
    EXPECT_EQ(r.Variant, "Viertak2");
    EXPECT_EQ(r.Stromen[R3].T, 5.25L);
    EXPECT_EQ(r.Stromen[R3].SomQ, 450);
    EXPECT_EQ(r.Stromen[R3].Pb, 700);
    // Parts 3A and 9A mirror each other, so they have the same figures.
    for (Deel d : {D3A, D9A}) {
        EXPECT_EQ(r.Deelstromen[d].SomQ, 550);
        EXPECT_EQ(r.Deelstromen[d].Pb, 620);
        EXPECT_NEAR(static_cast<double>(r.Deelstromen[d].IC), 17.74, 0.005);
        EXPECT_EQ(r.Deelstromen[d].Alfa, 0.87L + 0.0001L);
    }
    EXPECT_EQ(r.Deelstromen[D3A].Pv, 539);
    // Stream 3 takes the 539 of part 3A as its Pw.
    EXPECT_EQ(r.Stromen[R3].Pw, 539);
    EXPECT_EQ(r.Stromen[R5].T, 7.25L);
    EXPECT_EQ(r.Deelstromen[D5A].SomQ, 525);
    EXPECT_EQ(r.Deelstromen[D5A].Pb, 370);
    EXPECT_EQ(r.Deelstromen[D5A].Alfa, 0.96L + 0.0001L);
    EXPECT_EQ(r.Deelstromen[D5A].Pv, 322);
    EXPECT_EQ(r.Deelstromen[D5A].Pw, 322);
    EXPECT_EQ(r.Deelstromen[D5B].SomQ, 550);
    EXPECT_EQ(r.Deelstromen[D5B].Pb, 350);
    EXPECT_EQ(r.Deelstromen[D5B].Pv, 305);
    EXPECT_EQ(r.Deelstromen[D5B].Pw, 305);
    EXPECT_EQ(r.Stromen[R5].Pw, 305);

    // Lane 4, 5, 6 by hand: Pw 550 (4), 305 (5), and for 6 the smaller of
    // 6A Round(320 x 0.8701) = 278 and 6B Round(0.8701 x 0.9201 x 0.9601 x 0.9001 x 260) = 180;
    // c = Round(1 / (44/132/180 + 22/132/305 + 66/132/550)) = 302. Arm 4 mirrors arm 2.
    EXPECT_EQ(r.Stromen[R6].Pw, 180);
    const HardersTeksten t = HardersLabelTeksten(r);
    // 539 − 110 leaves 429. The shared lanes keep 302 − 132 = 170, which lies in the "20 sec."
    // band.
    ToontRegel(t, R3, {"110", "539", "429", "<15 sec.", "Ja"});
    ToontRegel(t, R9, {"110", "539", "429", "<15 sec.", "Ja"});
    for (Rij rij : {R4, R10})
        ToontRegel(t, rij, {"66", "302", "170", "20 sec.", "Ja"});
    for (Rij rij : {R5, R11})
        ToontRegel(t, rij, {"22", "302", "170", "20 sec.", "Ja"});
    for (Rij rij : {R6, R12})
        ToontRegel(t, rij, {"44", "302", "170", "20 sec.", "Ja"});
}

TEST(HardersRekenen, DeelkruispuntenNegerenTweeRechtdoorstroken)
{
    HardersInvoer invoer = DeelkruispuntVoorbeeld();
    invoer.RechtdoorArm1 = 2;
    invoer.RechtdoorArm3 = 2;
    const HardersResultaat r = HardersRekenen(invoer);
    // With part-junctions the two straight-on lanes are ignored. The whole exact text must match
    // the unchanged example, not only the gap.
    EXPECT_FALSE(r.Rechtdoor2x2);
    EXPECT_EQ(r.Stromen[R3].T, 5.25L);
    EXPECT_EQ(HardersExactTekst(invoer, r),
              HardersExactTekst(DeelkruispuntVoorbeeld(), HardersRekenen(DeelkruispuntVoorbeeld())));
}

TEST(HardersRekenen, ZonderDeelkruispuntenTellenDeDeelstromenNiet)
{
    const HardersResultaat r = HardersRekenen(EersteVoorbeeld());
    // Always computed, but their Pw stays 0 and the streams keep Pv.
    EXPECT_EQ(r.Deelstromen[D3A].SomQ, 550);
    for (const HardersStroom& d : r.Deelstromen)
        EXPECT_EQ(d.Pw, 0) << d.Nm;
    // The Pw of 750 equals the Pb of stream 3 in this example, so the part 3A did not lower it.
    EXPECT_EQ(r.Stromen[R3].Pw, 750);
}

TEST(HardersRekenen, IntensiteitNulWachtNooit)
{
    HardersInvoer invoer = EersteVoorbeeld();
    invoer.Intensiteit[3 - 1] = 0;
    // With no traffic the reserve is the full 750, and WachttijdKlasse gives "0 sec." for any
    // intensity of 0.
    ToontRegel(Teksten(invoer), R3, {"0", "750", "750", "0 sec.", "Ja"});
}

TEST(HardersRekenen, ConflicterendeStroomBoven1600TeltAls1600)
{
    HardersInvoer invoer;
    invoer.Intensiteit[8 - 1] = 2200;  // 2000 veh/h straight on from arm 3
    invoer.Intensiteit[3 - 1] = 11;
    const HardersResultaat r = HardersRekenen(invoer);
    EXPECT_EQ(r.Stromen[R3].SomQ, 1600);
    // 5.0 s from 1550 veh/h: 180 + 10.
    ToontRegel(HardersLabelTeksten(r), R3, {"11", "190", "179", "15 sec.", "Ja"});
}

TEST(HardersRekenen, EigenStrookRechtsafHoofdwegValtUitDeConflicterendeStromen)
{
    HardersInvoer invoer = EersteVoorbeeld();
    const HardersResultaat zonder = HardersRekenen(invoer);
    invoer.EigenStrook1 = true;
    invoer.EigenStrook7 = true;
    const HardersResultaat met = HardersRekenen(invoer);
    // Half of the 50 right-turners of stream 1 (and 7) drop out.
    for (Rij rij : {R4, R5, R6, R10, R11, R12})
        EXPECT_EQ(met.Stromen[rij].SomQ, zonder.Stromen[rij].SomQ - 25) << rij;
    for (Deel d : {D5A, D6A, D11A, D12A})
        EXPECT_EQ(met.Deelstromen[d].SomQ, zonder.Deelstromen[d].SomQ - 25) << d;
    // Streams 3 and 9 and the other parts do not count the right-turners of streams 1 and 7, so
    // their sums stay the same.
    for (Rij rij : {R3, R9})
        EXPECT_EQ(met.Stromen[rij].SomQ, zonder.Stromen[rij].SomQ) << rij;
    for (Deel d : {D3A, D5B, D6B, D9A, D11B, D12B})
        EXPECT_EQ(met.Deelstromen[d].SomQ, zonder.Deelstromen[d].SomQ) << d;
}

TEST(HardersRekenen, HelftRechtsafHoofdwegRondtNaarEven)
{
    HardersInvoer invoer;
    // Halves round to even: 2.5 becomes 2 and 3.5 becomes 4.
    invoer.Intensiteit[7 - 1] = 6;  // 5 veh/h: half is 2.5, counted as 2
    EXPECT_EQ(HardersRekenen(invoer).Stromen[R4].SomQ, 2);
    invoer.Intensiteit[7 - 1] = 8;  // 7 veh/h: half is 3.5, counted as 4
    EXPECT_EQ(HardersRekenen(invoer).Stromen[R4].SomQ, 4);
}

TEST(HardersRekenen, HellingsfactorVanDeArmWaarDeStroomBegint)
{
    HardersInvoer invoer;
    // Only streams 3 and 9 carry traffic, starting on arms 1 and 3 whose slopes differ.
    invoer.Intensiteit = {0, 0, 110, 0, 0, 0, 0, 0, 110, 0, 0, 0};
    invoer.HellingArm = {-4, 0, 4, 0};
    const HardersResultaat r = HardersRekenen(invoer);
    // 100 veh/h: x 1.7 on arm 1, x 0.9 on arm 3.
    EXPECT_EQ(r.Stromen[R3].IPAE, 170);
    EXPECT_EQ(r.Stromen[R9].IPAE, 90);
    invoer.HellingArm = {-2, 0, 2, 0};
    // Slopes of −2 and 2 give 140 and 100, that is factors of 1.4 and 1.0 on the 100 veh/h.
    EXPECT_EQ(HardersRekenen(invoer).Stromen[R3].IPAE, 140);
    EXPECT_EQ(HardersRekenen(invoer).Stromen[R9].IPAE, 100);
}

TEST(HardersRekenen, PaeVanEenVlakkeArmRondtDeHelftNaarEven)
{
    // 17 pae/h is 15 veh/h, and 15 x 1.1 is 16.5 in extended precision: 16.
    // 6 pae/h is 5 veh/h, and 5 x 1.1 = 5.5 gives 6.
    HardersInvoer invoer;
    invoer.Intensiteit[3 - 1] = 17;
    invoer.Intensiteit[9 - 1] = 6;
    const HardersResultaat r = HardersRekenen(invoer);
    EXPECT_EQ(r.Stromen[R3].IPAE, 16);
    EXPECT_EQ(r.Stromen[R9].IPAE, 6);
}

TEST(HardersRekenen, IcVolgtDeRekenkunstVanTachtigBits)
{
    // 726 / 1210 x 100 is 60 exactly, but the extended quotient lands just
    // above it and so in the class 60 < IC <= 61 (0.45 instead of 0.47).
    HardersInvoer invoer;
    invoer.Intensiteit[3 - 1] = 726;
    invoer.Intensiteit[11 - 1] = 11;
    const HardersResultaat r = HardersRekenen(invoer);
    EXPECT_EQ(r.Stromen[R3].Pb, 1210);
    // The IC must lie strictly above 60, which only holds for the extended quotient.
    EXPECT_GT(r.Stromen[R3].IC, 60.0L);
    EXPECT_EQ(r.Stromen[R3].Alfa, 0.45L + 0.0001L);
    // Stream 11 at 660 veh/h and 6.0 s: Pb 430, alone on its lane:
    // Round(1.0001 x 0.4501 x 430) = 194.
    const HardersTeksten t = HardersLabelTeksten(r);
    ToontRegel(t, R3, {"726", "1210", "484", "<15 sec.", "Ja"});
    // Reserve 194 − 11 = 183 gives "15 sec.".
    ToontRegel(t, R11, {"11", "194", "183", "15 sec.", "Ja"});
}

TEST(HardersRekenen, GeenIntensiteitOmTeWikkelen)
{
    HardersInvoer invoer;
    // Every stream is set to 999999999, the largest intensity the project input lets through.
    invoer.Intensiteit.fill(999999999);
    const HardersTeksten t = Teksten(invoer);
    // Every flow is limited to 1600 veh/h and every Alfa to 0.0001; the lane
    // 4, 5, 6 carries 3 x 999999999 pae/h at a capacity of 1.
    ToontRegel(t, R3, {"999999999", "190", "-999999809", ">20 sec.", "Nee"});
    // 1 − 3 × 999999999 = −2999999996 does not fit in 32 bits. The reserve must be carried in a
    // wider type to print this without wrapping.
    ToontRegel(t, R5, {"999999999", "1", "-2999999996", ">20 sec.", "Nee"});
}

TEST(WachttijdKlasse, Klassegrenzen)
{
    struct Geval {
        std::int64_t rcap;
        std::int64_t ipae;
        const char* wachttijd;
        const char* acceptabel;
    };
    // Taken together, the cases set the borders. An intensity of 0 gives "0 sec." whatever the
    // reserve. Otherwise a reserve up to 125 gives ">20 sec." and "Nee", 126 to 175 gives "20
    // sec.", 176 to 250 gives "15 sec.", 251 to 600 gives "<15 sec." and anything above 600 gives
    // "0 sec.".
    const Geval gevallen[] = {
        {-50, 0, "0 sec.", "Ja"},   {-1, 5, ">20 sec.", "Nee"}, {125, 5, ">20 sec.", "Nee"}, {126, 5, "20 sec.", "Ja"},
        {175, 5, "20 sec.", "Ja"},  {176, 5, "15 sec.", "Ja"},  {250, 5, "15 sec.", "Ja"},   {251, 5, "<15 sec.", "Ja"},
        {600, 5, "<15 sec.", "Ja"}, {601, 5, "0 sec.", "Ja"},   {100, 0, "0 sec.", "Ja"},
    };
    for (const Geval& g : gevallen) {
        const HardersWachttijd w = WachttijdKlasse(g.rcap, g.ipae);
        EXPECT_EQ(w.Wachttijd, g.wachttijd) << g.rcap;
        EXPECT_EQ(w.Acceptabel, g.acceptabel) << g.rcap;
    }
}
