/*
 * Checks how the Harders calculation splits streams over shared and own lanes. It uses the first
 * worked example with lane flags set, streams zeroed or the T-junction switched on. Each test
 * builds an input, runs HardersRekenen and then HardersLabelTeksten (directly or through Teksten),
 * and compares the five labels of a row with ToontRegel; the T-junction tests also read the raw
 * result. On every row checked, the reserve is the capacity minus the intensity of the whole lane,
 * so one own lane also changes the rows of the streams beside it.
 */
#include "HardersVoorbeelden.h"
#include "harders/HardersExact.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"

#include <gtest/gtest.h>

using namespace vdl;
using namespace harderstest;

// Shared lanes, own lanes and the T-junction, on the intensities of the first
// worked example. Pw there: 4 and 10 770, 5 and 11 182, 6 and 12 132.

namespace {

// The first example on a T-junction; the values for streams 1, 5, 9, 10, 11
// and 12 are left in hidden controls and must not count.
HardersInvoer TKruispunt()
{
    // The copy keeps all twelve intensities, so only the junction type differs from the four-arm
    // example.
    HardersInvoer invoer = EersteVoorbeeld();
    invoer.TKruispunt = true;
    return invoer;
}

}  // namespace

TEST(HardersStroken, EigenStrookRechtsafZijweg)
{
    HardersInvoer invoer = EersteVoorbeeld();
    invoer.EigenStrook4 = true;
    const HardersTeksten t = Teksten(invoer);
    // Stream 4 is alone on its lane: reserve 770 - 66 = 704.
    ToontRegel(t, R4, {"66", "770", "704", "0 sec.", "Ja"});
    // c = Round(1 / (44/66/132 + 22/66/182)) = 145
    ToontRegel(t, R5, {"22", "145", "79", ">20 sec.", "Nee"});
    // Streams 5 and 6 now share a lane of 22 + 44 = 66 veh/h, so the reserve is 145 - 66 = 79 for
    // both.
    ToontRegel(t, R6, {"44", "145", "79", ">20 sec.", "Nee"});
    // The opposite side road is untouched: its lane of 66 + 22 + 44 = 132 veh/h keeps capacity 244
    // and reserve 112.
    ToontRegel(t, R10, {"66", "244", "112", ">20 sec.", "Nee"});
}

TEST(HardersStroken, EigenStrookLinksafZijweg)
{
    HardersInvoer invoer = EersteVoorbeeld();
    invoer.EigenStrook12 = true;
    const HardersTeksten t = Teksten(invoer);
    // c = Round(1 / (22/88/182 + 66/88/770)) = 426
    ToontRegel(t, R10, {"66", "426", "338", "<15 sec.", "Ja"});
    // Streams 10 and 11 share 66 + 22 = 88 veh/h, so 426 - 88 = 338.
    ToontRegel(t, R11, {"22", "426", "338", "<15 sec.", "Ja"});
    // Stream 12 on its own lane keeps its own 132, with reserve 132 - 44 = 88.
    ToontRegel(t, R12, {"44", "132", "88", ">20 sec.", "Nee"});
    ToontRegel(t, R6, {"44", "244", "112", ">20 sec.", "Nee"});
}

TEST(HardersStroken, BeideAfslagenEigenStrookLaatRechtdoorAlleen)
{
    HardersInvoer invoer = EersteVoorbeeld();
    invoer.EigenStrook4 = true;
    invoer.EigenStrook6 = true;
    invoer.EigenStrook10 = true;
    invoer.EigenStrook12 = true;
    const HardersTeksten t = Teksten(invoer);
    // With all four turn flags set, every side-road stream stands alone, so the through streams 5
    // and 11 show their own 182, with reserve 182 - 22 = 160.
    for (Rij rij : {R4, R10})
        ToontRegel(t, rij, {"66", "770", "704", "0 sec.", "Ja"});
    for (Rij rij : {R5, R11})
        ToontRegel(t, rij, {"22", "182", "160", "20 sec.", "Ja"});
    for (Rij rij : {R6, R12})
        ToontRegel(t, rij, {"44", "132", "88", ">20 sec.", "Nee"});
}

TEST(HardersStroken, StrookZonderVerkeerToontDeEigenCapaciteit)
{
    HardersInvoer invoer = EersteVoorbeeld();
    // Intensities are indexed from zero, so stream n sits at n - 1.
    invoer.Intensiteit[4 - 1] = 0;
    invoer.Intensiteit[5 - 1] = 0;
    invoer.Intensiteit[6 - 1] = 0;
    const HardersTeksten t = Teksten(invoer);
    // With no traffic the reserve equals the capacity and the waiting time is 0 sec.
    ToontRegel(t, R4, {"0", "770", "770", "0 sec.", "Ja"});
    ToontRegel(t, R5, {"0", "182", "182", "0 sec.", "Ja"});
    ToontRegel(t, R6, {"0", "132", "132", "0 sec.", "Ja"});
    // Stream 12 now crosses 1025 veh/h (Pb 210) and streams 4 and 5 no longer
    // impede it: Round(0.8901 x 0.8901 x 1.0001 x 1.0001 x 210) = 166, so
    // c = Round(1 / (44/132/166 + 22/132/182 + 66/132/770)) = 280.
    ToontRegel(t, R10, {"66", "280", "148", "20 sec.", "Ja"});
}

TEST(HardersStroken, TKruispunt)
{
    const HardersResultaat r = HardersRekenen(TKruispunt());
    EXPECT_EQ(r.Variant, "Drietak");
    // Stream 6 at 25 + 400 + 100 + 400 = 925 veh/h and 6.5 s: Pb 250,
    // impeded by stream 3 alone: Round(250 x 0.8901) = 223.
    EXPECT_EQ(r.Stromen[R6].SomQ, 925);
    EXPECT_EQ(r.Stromen[R6].Pv, 223);
    // On the three-arm variant, stream 12 and its parts 12A and 12B get no capacity.
    EXPECT_EQ(r.Stromen[R12].Pv, 0);
    EXPECT_EQ(r.Deelstromen[8].Pv, 0);  // 12A
    EXPECT_EQ(r.Deelstromen[9].Pv, 0);  // 12B

    const HardersTeksten t = HardersLabelTeksten(r);
    EXPECT_EQ(t.Variant, "Drietak");
    ToontRegel(t, R3, {"110", "750", "640", "0 sec.", "Ja"});
    // Lane 4, 6: c = Round(1 / (44/110/223 + 66/110/770)) = 389.
    ToontRegel(t, R4, {"66", "389", "279", "<15 sec.", "Ja"});
    ToontRegel(t, R6, {"44", "389", "279", "<15 sec.", "Ja"});
    ToontRegel(t, R12, {"0", "0", "0", "0 sec.", "Ja"});
    // Streams absent on a T-junction show intensity 0, whatever the input holds.
    for (Rij rij : {R5, R9, R10, R11})
        EXPECT_EQ(t.Stromen[rij].IPAE, "0") << rij;
}

TEST(HardersStroken, TKruispuntNegeertVerborgenIntensiteiten)
{
    HardersInvoer zonder = TKruispunt();
    for (int stroom : {1, 5, 9, 10, 11, 12})
        zonder.Intensiteit[stroom - 1] = 0;
    zonder.Lw = 18;
    zonder.OpstelruimteAanwezig = true;
    HardersInvoer met = TKruispunt();
    met.Lw = 18;
    met.OpstelruimteAanwezig = true;
    // The whole exact text must match, so no hidden value reaches any figure; with Lw 18 and
    // storage space the variant becomes "Drietak2".
    EXPECT_EQ(HardersExactTekst(met, HardersRekenen(met)), HardersExactTekst(zonder, HardersRekenen(zonder)));
    EXPECT_EQ(HardersRekenen(met).Variant, "Drietak2");
}

TEST(HardersStroken, TKruispuntMetEenEigenAfslagstrookZetBeideAlleen)
{
    // Either flag alone puts 4 and 6 each on its own lane, so both rounds expect the same rows:
    // stream 6 shows its capacity 223 and reserve 223 - 44 = 179.
    for (bool rechtsEigen : {true, false}) {
        HardersInvoer invoer = TKruispunt();
        invoer.EigenStrook4 = rechtsEigen;
        invoer.EigenStrook6 = !rechtsEigen;
        const HardersTeksten t = Teksten(invoer);
        SCOPED_TRACE(rechtsEigen ? "eigen strook voor 4" : "eigen strook voor 6");
        ToontRegel(t, R4, {"66", "770", "704", "0 sec.", "Ja"});
        ToontRegel(t, R6, {"44", "223", "179", "15 sec.", "Ja"});
    }
}
