/*
 * Checks that SlopInvoerUitProject turns stored project fields into the values of the controls.
 * Codes select the lane and speed options, and daily flows are clamped. The peak-hour number is
 * parsed and kept within 1 to 24, and the peak-hour share becomes a two-decimal text. Two tests
 * then run SlopRekenen, and one also SlopLabelTeksten, to show that the loaded values drive the
 * calculation.
 */
#include "modules/SlopInvoerUitProject.h"
#include "modules/SlopRekenen.h"
#include "modules/SlopTeksten.h"

#include <gtest/gtest.h>

using vdl::ProjectData;
using vdl::SlopInvoerUitProject;
using vdl::SlopRijstroken;

// A default ProjectData gives a crossroads with one lane everywhere, speed up to 50, a share of
// 6,30 and hour 8.
TEST(SlopInvoerUitProject, NieuwProject)
{
    const auto invoer = SlopInvoerUitProject(ProjectData{});
    EXPECT_FALSE(invoer.TKruispunt);
    EXPECT_FALSE(invoer.DeelkruispuntenApart);
    EXPECT_EQ(invoer.Rechtdoor1, SlopRijstroken::Een);
    EXPECT_EQ(invoer.Opstel4, SlopRijstroken::Een);
    EXPECT_FALSE(invoer.SnelheidBoven50);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm1, 0);
    EXPECT_EQ(invoer.AandeelNeUurTekst, "6,30");
    EXPECT_EQ(invoer.NeUur, 8);
}

// "1" for the storage space, "2" for a lane code and ">50" for speed switch their options on,
// while "1" as a lane code keeps one lane.
TEST(SlopInvoerUitProject, VeldenNaarBedieningselementen)
{
    ProjectData data;
    data.OpstelruimteAanwezig = "1";
    data.SlopRechtdoor1 = "2";
    data.SlopRechtdoor3 = "1";
    data.SlopOpstel2 = "2";
    data.SlopOpstel4 = "2";
    data.SlopSnelheid = ">50";
    data.SlopIntenArm1 = 5000;
    data.SlopIntenArm2 = 2000;
    data.SlopIntenArm3 = 4500;
    data.SlopIntenArm4 = 1500;
    data.SlopNeUur = "12";
    const auto invoer = SlopInvoerUitProject(data);
    EXPECT_TRUE(invoer.DeelkruispuntenApart);
    EXPECT_EQ(invoer.Rechtdoor1, SlopRijstroken::TweeOfMeer);
    EXPECT_EQ(invoer.Rechtdoor3, SlopRijstroken::Een);
    EXPECT_EQ(invoer.Opstel2, SlopRijstroken::TweeOfMeer);
    EXPECT_EQ(invoer.Opstel4, SlopRijstroken::TweeOfMeer);
    EXPECT_TRUE(invoer.SnelheidBoven50);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm1, 5000);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm2, 2000);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm3, 4500);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm4, 1500);
    EXPECT_EQ(invoer.NeUur, 12);
}

// Daily flows are clamped to 0..999999999, and the upper bound itself is kept.
TEST(SlopInvoerUitProject, IntensiteitenBinnenDeGrenzenVanDeSpinEdits)
{
    ProjectData data;
    data.SlopIntenArm1 = -5;
    data.SlopIntenArm2 = 2000000000;
    data.SlopIntenArm3 = 999999999;
    const auto invoer = SlopInvoerUitProject(data);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm1, 0);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm2, 999999999);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm3, 999999999);
}

// Lane codes must be exactly "2": spaces or other wordings fall back to one lane. "ja" is not "1",
// so the sub-intersections stay combined, and "Rotonde" gives no T-junction.
TEST(SlopInvoerUitProject, OnbekendeCodes)
{
    ProjectData data;
    data.TypeKruispunt = "Rotonde";
    data.OpstelruimteAanwezig = "ja";
    data.SlopRechtdoor1 = "3";
    data.SlopRechtdoor3 = "";
    data.SlopOpstel2 = "2 of meer";
    data.SlopOpstel4 = " 2";
    data.SlopSnelheid = "50";
    const auto invoer = SlopInvoerUitProject(data);
    EXPECT_FALSE(invoer.TKruispunt);
    EXPECT_FALSE(invoer.DeelkruispuntenApart);
    EXPECT_EQ(invoer.Rechtdoor1, SlopRijstroken::Een);
    EXPECT_EQ(invoer.Rechtdoor3, SlopRijstroken::Een);
    EXPECT_EQ(invoer.Opstel2, SlopRijstroken::Een);
    EXPECT_EQ(invoer.Opstel4, SlopRijstroken::Een);
    // Anything but "<=50" checks the other speed button.
    EXPECT_TRUE(invoer.SnelheidBoven50);
}

struct NeUurGeval {
    const char* tekst;
    int waarde;
};

void PrintTo(const NeUurGeval& g, std::ostream* os)
{
    *os << '"' << g.tekst << '"';
}

class SlopNeUur : public testing::TestWithParam<NeUurGeval> {};

TEST_P(SlopNeUur, BinnenEenTot24)
{
    ProjectData data;
    data.SlopNeUur = GetParam().tekst;
    EXPECT_EQ(SlopInvoerUitProject(data).NeUur, GetParam().waarde);
}

// Text that parses as a whole integer is clamped to 1..24, so 0 and -3 give 1, 25 gives 24, and a
// leading + is accepted. Empty, partly numeric, non-numeric or overflowing text keeps 8.
INSTANTIATE_TEST_SUITE_P(Waarden, SlopNeUur,
                         testing::Values(NeUurGeval{"1", 1}, NeUurGeval{"24", 24}, NeUurGeval{"25", 24},
                                         NeUurGeval{"0", 1}, NeUurGeval{"-3", 1}, NeUurGeval{"+5", 5},
                                         NeUurGeval{"99999999999999999999", 8}, NeUurGeval{"", 8}, NeUurGeval{"8e", 8},
                                         NeUurGeval{"acht", 8}));

// The share is shown with two decimals, so 6,666 becomes "6,67".
TEST(SlopInvoerUitProject, AandeelZoalsEdit7HetToont)
{
    ProjectData data;
    data.Slop8eUur = 6.666;
    EXPECT_EQ(SlopInvoerUitProject(data).AandeelNeUurTekst, "6,67");

    // The calculation works with the shown 6.67, not with 6.666: 10000 -> 667.
    data.SlopIntenArm2 = 10000;
    // Arm 2 is the only flow set, so 10000 x 6,67 / 100 = 667.
    EXPECT_DOUBLE_EQ(vdl::SlopRekenen(SlopInvoerUitProject(data)).IntensiteitZijweg, 667);
}

// A T-junction drops arm 4: its flow becomes 0 and its storage one lane, whatever is stored. The
// label then gives a = 1,74 from arms 1 to 3 at a 10 % share.
TEST(SlopInvoerUitProject, TKruispuntZonderArm4)
{
    ProjectData data;
    data.TypeKruispunt = "T-kruispunt";
    data.SlopIntenArm1 = 5000;
    data.SlopIntenArm2 = 2000;
    data.SlopIntenArm3 = 5000;
    data.SlopIntenArm4 = 7000;
    data.SlopOpstel4 = "2";
    data.Slop8eUur = 10;
    const auto invoer = SlopInvoerUitProject(data);
    EXPECT_TRUE(invoer.TKruispunt);
    EXPECT_EQ(invoer.EtmaalIntensiteitArm4, 0);
    EXPECT_EQ(invoer.Opstel4, SlopRijstroken::Een);
    EXPECT_EQ(vdl::SlopLabelTeksten(vdl::SlopRekenen(invoer)).Label44, "a = 1,74   :   Maatregel noodzakelijk");
}
