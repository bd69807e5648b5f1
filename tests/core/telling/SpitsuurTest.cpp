#include "telling/Spitsuur.h"

#include <gtest/gtest.h>
#include "core/telling/GelezenTelling.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// A morning count in quarters, three classes on stream 2 and cyclists on
// stream 4. By hand, pae per quarter (licht 1, middelzwaar 1,5, zwaar 2):
//   07:00  R2 40+2x1,5+1x2 = 45    + R8 30 + R4 10 =  85
//   07:15  R2 50+3+4       = 57    + 35    + 12    = 104
//   07:30  R2 60+6+4       = 70    + 40    + 15    = 125
//   07:45  R2 70+4,5+6     = 80,5  + 45    + 20    = 145,5
//   08:00  R2 65+3+4       = 72    + 50    + 18    = 140
//   08:15  R2 55+3+2       = 60    + 40    + 14    = 114
//   08:30  R2 45+1,5+0     = 46,5  + 30    + 10    =  86,5
//   08:45  R2 35+0+2       = 37    + 25    +  8    =  70
// Hours: 07:00 459,5; 07:15 514,5; 07:30 524,5; 07:45 486; 08:00 410,5.
// Peak hour 07:30-08:30, 524,5 pae; its largest quarter 145,5, so the
// peak-hour factor is 524,5 / (4 x 145,5) = 0,9012. Streams in that hour:
// R2 = 70+80,5+72+60 = 282,5 -> 282 (half to even), R8 = 40+45+50+40 = 175,
// R4 = 15+20+18+14 = 67, and 5+6+2+1 = 14 cyclists on R4 counted apart.
const char* OchtendTelling =
    "Tijd;R2 licht;R2 middelzwaar;R2 zwaar;R8;R4;R4 fiets\n"
    "07:00;40;2;1;30;10;3\n"
    "07:15;50;2;2;35;12;4\n"
    "07:30;60;4;2;40;15;5\n"
    "07:45;70;3;3;45;20;6\n"
    "08:00;65;2;2;50;18;2\n"
    "08:15;55;2;1;40;14;1\n"
    "08:30;45;1;0;30;10;0\n"
    "08:45;35;0;1;25;8;0\n";

TEST(Spitsuur, HetVoorbeeldKloptMetDeHandberekening)
{
    const vdl::Telling telling = Gelezen(OchtendTelling);
    const auto klassen = vdl::StandaardKlassen();
    const vdl::TellingIndeling indeling = vdl::AutomatischeIndeling(telling.Kolommen, klassen);

    const std::vector<vdl::UurTotaal> uren = vdl::UurTotalen(telling, indeling, klassen);
    std::vector<std::int64_t> totalen;
    for (const auto& uur : uren)
        totalen.push_back(uur.TotaalHonderdsten);
    EXPECT_EQ(totalen, (std::vector<std::int64_t>{45950, 51450, 52450, 48600, 41050}));

    const std::size_t spits = vdl::SpitsuurIndex(uren);
    ASSERT_EQ(spits, 2u);
    EXPECT_EQ(telling.Begin(uren[spits].EersteInterval), 7 * 60 + 30);
    EXPECT_EQ(uren[spits].GrootsteIntervalHonderdsten, 14550);
    EXPECT_NEAR(uren[spits].Spitsuurfactor(telling.IntervallenPerUur()), 524.5 / 582.0, 1e-12);

    const vdl::StroomIntensiteiten stromen = vdl::UurIntensiteiten(telling, indeling, klassen, spits);
    EXPECT_EQ(stromen.Pae, (std::array<std::int32_t, 12>{0, 282, 0, 67, 0, 0, 0, 175, 0, 0, 0, 0}));
    EXPECT_EQ(stromen.Apart, (std::array<std::int64_t, 12>{0, 0, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Spitsuur, BijGelijkeUrenWintHetVroegste)
{
    // Hours 07:00 and 07:30 both hold 10 vehicles; 07:15 only 8.
    const vdl::Telling telling = Gelezen("Tijd;R1\n07:00;4\n07:15;1\n07:30;2\n07:45;3\n08:00;2\n08:15;3\n");
    const auto klassen = vdl::StandaardKlassen();
    const auto uren = vdl::UurTotalen(telling, vdl::AutomatischeIndeling(telling.Kolommen, klassen), klassen);
    ASSERT_EQ(uren.size(), 3u);
    EXPECT_EQ(uren[0].TotaalHonderdsten, 1000);
    EXPECT_EQ(uren[1].TotaalHonderdsten, 800);
    EXPECT_EQ(uren[2].TotaalHonderdsten, 1000);
    EXPECT_EQ(vdl::SpitsuurIndex(uren), 0u);
}

TEST(Spitsuur, HalvenAfrondenNaarEven)
{
    // One quarter of each stream with n middelzwaar vehicles: n x 1,5 pae.
    struct Geval {
        std::int64_t aantal;
        std::int32_t pae;
    };
    for (const Geval geval : {Geval{1, 2}, Geval{3, 4}, Geval{5, 8}, Geval{7, 10}, Geval{2, 3}}) {
        SCOPED_TRACE(geval.aantal);
        const vdl::Telling telling = Gelezen("Tijd;R5 middelzwaar\n07:00-08:00;" + std::to_string(geval.aantal) + "\n");
        const auto klassen = vdl::StandaardKlassen();
        const auto stromen =
            vdl::UurIntensiteiten(telling, vdl::AutomatischeIndeling(telling.Kolommen, klassen), klassen, 0);
        EXPECT_EQ(stromen.Pae[4], geval.pae);
    }
}

TEST(Spitsuur, ZonderVerkeerGeenSpitsuurfactor)
{
    const vdl::Telling telling = Gelezen("Tijd;Opmerking;R3\n07:00-08:00;5;0\n");
    const auto klassen = vdl::StandaardKlassen();
    const auto indeling = vdl::AutomatischeIndeling(telling.Kolommen, klassen);
    EXPECT_EQ(indeling[0].Stroom, 0);  // a column that names no stream counts nowhere
    const auto uren = vdl::UurTotalen(telling, indeling, klassen);
    ASSERT_EQ(uren.size(), 1u);
    EXPECT_EQ(uren[0].TotaalHonderdsten, 0);
    EXPECT_TRUE(std::isnan(uren[0].Spitsuurfactor(telling.IntervallenPerUur())));
}

// A day in hours: R2 100 pae an hour, 300 from 07:00 and 400 from 16:00;
// R5 10, R8 50 and 5 heavy vehicles (10 pae) on R11 every hour. By hand:
// arm 1 (R1-R3) 22 x 100 + 300 + 400 = 2900, arm 2 (R4-R6) 24 x 10 = 240,
// arm 3 (R7-R9) 24 x 50 = 1200, arm 4 (R10-R12) 24 x 10 = 240; the day
// 4580 pae. Hours: 470 (16:00), 370 (07:00) and 22 hours of 170, so the
// 1st hour is 470 / 4580 = 10,26 %, the 2nd 8,08 % and the 8th 3,71 %.
std::string Etmaal(int beginUur)
{
    std::string tekst = "Tijd;R2;R5;R8;R11 zwaar\n";
    for (int i = 0; i < 24; ++i) {
        const int uur = (beginUur + i) % 24;
        const int r2 = uur == 7 ? 300 : uur == 16 ? 400 : 100;
        tekst += std::to_string(uur) + ":00;" + std::to_string(r2) + ";10;50;5\n";
    }
    return tekst;
}

TEST(Spitsuur, EtmaalcijfersVanSlop)
{
    struct Geval {
        int beginUur;
        int neUur;
        double percentage;
    };
    for (const Geval geval :
         {Geval{0, 8, 3.71}, Geval{0, 1, 10.26}, Geval{0, 2, 8.08}, Geval{6, 8, 3.71}, Geval{6, 24, 3.71}}) {
        SCOPED_TRACE(std::to_string(geval.beginUur) + " " + std::to_string(geval.neUur));
        const vdl::Telling telling = Gelezen(Etmaal(geval.beginUur));
        const auto klassen = vdl::StandaardKlassen();
        const auto cijfers =
            vdl::SlopEtmaalCijfers(telling, vdl::AutomatischeIndeling(telling.Kolommen, klassen), klassen, geval.neUur);
        ASSERT_TRUE(std::holds_alternative<vdl::SlopEtmaal>(cijfers)) << std::get<std::string>(cijfers);
        const auto& etmaal = std::get<vdl::SlopEtmaal>(cijfers);
        EXPECT_EQ(etmaal.Armen, (std::array<std::int32_t, 4>{2900, 240, 1200, 240}));
        EXPECT_DOUBLE_EQ(etmaal.NeUurPercentage, geval.percentage);
    }
}

TEST(Spitsuur, EtmaalcijfersAlleenVanEenHeelEtmaal)
{
    const auto klassen = vdl::StandaardKlassen();
    const vdl::Telling ochtend = Gelezen(OchtendTelling);
    const auto cijfers =
        vdl::SlopEtmaalCijfers(ochtend, vdl::AutomatischeIndeling(ochtend.Kolommen, klassen), klassen, 8);
    ASSERT_TRUE(std::holds_alternative<std::string>(cijfers));
    EXPECT_EQ(std::get<std::string>(cijfers),
              "De telling beslaat 2 uur; de etmaalintensiteiten van Slop vragen een telling van precies 24 uur.");

    const vdl::Telling leeg = Gelezen(Etmaal(0));
    const auto zonderKolommen = vdl::SlopEtmaalCijfers(leeg, vdl::TellingIndeling(4), klassen, 8);
    ASSERT_TRUE(std::holds_alternative<std::string>(zonderKolommen));
    EXPECT_EQ(std::get<std::string>(zonderKolommen), "In de gekozen kolommen is over het etmaal geen verkeer geteld.");
}

}  // namespace
