/*
 * Checks that TellingDatum writes a Dutch weekday and the date with no leading zeros, a leap day
 * included. It also checks that NieuwBestandInstellingen resets project fields and names the
 * document Nieuw.vdl, while leaving the changed flag and the report module as they were.
 */
#include "model/ProjectData.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(TellingDatum, DutchWeekdayAndDateWithoutLeadingZeros)
{
    EXPECT_EQ(vdl::TellingDatum(2026y / December / 11d), "vrijdag 11-12-2026");
    EXPECT_EQ(vdl::TellingDatum(2026y / March / 5d), "donderdag 5-3-2026");
    EXPECT_EQ(vdl::TellingDatum(2026y / December / 13d), "zondag 13-12-2026");
    EXPECT_EQ(vdl::TellingDatum(2024y / February / 29d), "donderdag 29-2-2024");
}

TEST(NieuwBestandInstellingen, ResetsEveryFieldAndUsesTheLaterDate)
{
    vdl::ProjectData data;
    vdl::DocumentStatus document;
    document.BestandsNaam = "/home/a/oud.vdl";
    document.BestandGewijzigd = true;
    document.RapportModule = vdl::Module::Slop;
    data.Arm1 = "iets";
    data.OverstSnelheid = 1.0;

    vdl::NieuwBestandInstellingen(data, document, 2026y / December / 11d);
    // The second call must overwrite every date of the first, so 14 December shows in all count
    // texts.
    vdl::NieuwBestandInstellingen(data, document, 2026y / December / 14d);

    EXPECT_EQ(data.SlopTelling, "maandag 14-12-2026");
    // The four module counts get the date plus the default hour span; Slop's holds the date alone.
    for (const auto* telling : {&data.HardersTelling, &data.AkcelikTelling, &data.OverstTelling, &data.BrilonTelling}) {
        EXPECT_EQ(*telling, "maandag 14-12-2026 van 08.00 tot 09.00 uur");
    }
    EXPECT_EQ(data.Arm1, "Straatnaam arm 1");
    EXPECT_EQ(data.OverstSnelheid, 5.5);
    EXPECT_EQ(document.BestandsNaam, "Nieuw.vdl");
    // The caller decides about these.
    EXPECT_TRUE(document.BestandGewijzigd);
    EXPECT_EQ(vdl::RapportOnderwerpNaam(document.RapportModule), "Slop");
}

}  // namespace
