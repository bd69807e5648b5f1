/*
 * Tests the Akcelik calculation. AkcelikRekenen turns K, I, C, Geff and Tf into results and
 * messages, AkcelikLabelTeksten formats them with a decimal comma and two decimals, and
 * AkcelikInvoerUitProject takes and bounds the input from the project fields. The hand traces use
 * s = K/3600, y = I/K, u = Geff/C, Q = K x u and x = y/u. Zero or overloaded input gives all-zero
 * texts, with at most the green-time message and the capacity message, in that order.
 */
#include "modules/Akcelik.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

using vdl::AkcelikInvoer;
using vdl::AkcelikTeksten;

namespace {

// Runs the calculation and formats it, for tests that check only texts.
AkcelikTeksten Teksten(const AkcelikInvoer& invoer)
{
    return vdl::AkcelikLabelTeksten(vdl::AkcelikRekenen(invoer));
}

// The order of verwacht is s, y, u, Q, x, xo, the overflow queue No, and the delay W.
void VerwachtTeksten(const AkcelikTeksten& t, const std::array<const char*, 8>& verwacht)
{
    EXPECT_EQ(t.AfrijcapaciteitPerSec, verwacht[0]);
    EXPECT_EQ(t.Belastingsgraad, verwacht[1]);
    EXPECT_EQ(t.AandeelGroen, verwacht[2]);
    EXPECT_EQ(t.Prestatie, verwacht[3]);
    EXPECT_EQ(t.Verzadigingsgraad, verwacht[4]);
    EXPECT_EQ(t.VerzadigingsgraadX0, verwacht[5]);
    EXPECT_EQ(t.OverflowQueue, verwacht[6]);
    EXPECT_EQ(t.WachttijdPerVoertuig, verwacht[7]);
}

constexpr std::array<const char*, 8> AllesNul = {"0", "0", "0", "0", "0", "0", "0", "0"};

}  // namespace

TEST(AkcelikRekenen, OnderXoGeenOverflowQueue)
{
    // s = 0,5; y = 0,25; u = 0,5; Q = 900; x = 0,5 < xo = 0,695 (stored just below,
    // so "0,69"); W = 60 x 0,25 / 1,5 = 10.
    const auto resultaat = vdl::AkcelikRekenen({1800, 450, 60, 30, 1});
    EXPECT_TRUE(resultaat.Meldingen.empty());
    VerwachtTeksten(vdl::AkcelikLabelTeksten(resultaat),
                    {"0,50", "0,25", "0,50", "900,00", "0,50", "0,69", "0,00", "10,00"});
}

TEST(AkcelikRekenen, BovenXoMetOverflowQueue)
{
    // No = 225 x (-0,05 + sqrt(0,0025 + 12 x 0,255 / 900)) = 6,0326;
    // W = 15 / 1,05 + No x 0,95 / 0,2375 = 14,2857 + 24,1303 = 38,4160.
    VerwachtTeksten(Teksten({1800, 855, 60, 30, 1}),
                    {"0,50", "0,47", "0,50", "900,00", "0,95", "0,69", "6,03", "38,42"});
}

TEST(AkcelikRekenen, TijdsduurTeltMeeInDeOverflowQueue)
{
    // Tf = 2: No = 450 x (-0,05 + sqrt(0,0025 + 12 x 0,255 / 1800)) = 6,6633;
    // W = 14,2857 + 4 x 6,6633 = 40,9390.
    const auto t = Teksten({1800, 855, 60, 30, 2});
    EXPECT_EQ(t.OverflowQueue, "6,66");
    EXPECT_EQ(t.WachttijdPerVoertuig, "40,94");
}

TEST(AkcelikRekenen, GroentijdGelijkAanCyclustijdGeeftGeenMelding)
{
    // u = 1: the uniform delay vanishes; x = 0,25 < xo = 0,72.
    const auto resultaat = vdl::AkcelikRekenen({1800, 450, 60, 60, 1});
    EXPECT_TRUE(resultaat.Meldingen.empty());
    VerwachtTeksten(vdl::AkcelikLabelTeksten(resultaat),
                    {"0,50", "0,25", "1,00", "1800,00", "0,25", "0,72", "0,00", "0,00"});
}

TEST(AkcelikRekenen, GroentijdBovenCyclustijdMeldtEnRekentDoor)
{
    // u = 61/60; Q = 1830; x = 0,2459; xo = 0,7208; W = 60 x (1/60)^2 / 1,5 = 0,0111.
    const auto resultaat = vdl::AkcelikRekenen({1800, 450, 60, 61, 1});
    // The message is raised, but the calculation goes on with u above 1.
    EXPECT_EQ(resultaat.Meldingen, std::vector<std::string>{"Effectieve groentijd is groter dan de cyclustijd."});
    VerwachtTeksten(vdl::AkcelikLabelTeksten(resultaat),
                    {"0,50", "0,25", "1,02", "1830,00", "0,25", "0,72", "0,00", "0,01"});
}

struct NulGeval {
    AkcelikInvoer invoer;
    const char* naam;
    bool groentijdMelding = false;
};

// Lets GoogleTest show a case by its name in failure output.
void PrintTo(const NulGeval& g, std::ostream* os)
{
    *os << g.naam;
}

class AkcelikNulInvoer : public testing::TestWithParam<NulGeval> {};

TEST_P(AkcelikNulInvoer, GeeftNulZonderEigenMelding)
{
    // Only the check on the green time, which comes first, may still speak.
    const auto resultaat = vdl::AkcelikRekenen(GetParam().invoer);
    // With C = 0, Geff 30 exceeds C and the green-time message appears. The last case keeps that
    // message even though I = 0 zeros every text.
    if (GetParam().groentijdMelding)
        EXPECT_EQ(resultaat.Meldingen, std::vector<std::string>{"Effectieve groentijd is groter dan de cyclustijd."});
    else
        EXPECT_TRUE(resultaat.Meldingen.empty());
    VerwachtTeksten(vdl::AkcelikLabelTeksten(resultaat), AllesNul);
}

INSTANTIATE_TEST_SUITE_P(ElkeInvoer, AkcelikNulInvoer,
                         testing::Values(NulGeval{{0, 450, 60, 30, 1}, "K"}, NulGeval{{1800, 0, 60, 30, 1}, "I"},
                                         NulGeval{{1800, 450, 0, 30, 1}, "C", true},
                                         NulGeval{{1800, 450, 60, 0, 1}, "Geff"},
                                         NulGeval{{1800, 450, 60, 30, 0}, "Tf"},
                                         NulGeval{{1800, 0, 60, 61, 1}, "I met groentijd boven cyclustijd", true}));

TEST(AkcelikRekenen, IntensiteitOpOfBovenAfrijcapaciteitMeldtEnGeeftNul)
{
    for (const std::int32_t intensiteit : {1800, 1801, 5000}) {
        const auto resultaat = vdl::AkcelikRekenen({1800, intensiteit, 60, 30, 1});
        EXPECT_EQ(resultaat.Meldingen,
                  std::vector<std::string>{"De intensiteit is gelijk aan of groter dan de afrijcapaciteit."})
            << intensiteit;
        VerwachtTeksten(vdl::AkcelikLabelTeksten(resultaat), AllesNul);
    }
}

TEST(AkcelikRekenen, BeideMeldingenInVolgorde)
{
    const auto resultaat = vdl::AkcelikRekenen({1800, 1800, 60, 90, 1});
    EXPECT_EQ(resultaat.Meldingen,
              (std::vector<std::string>{"Effectieve groentijd is groter dan de cyclustijd.",
                                        "De intensiteit is gelijk aan of groter dan de afrijcapaciteit."}));
}

TEST(AkcelikInvoerUitProject, NeemtDeVeldenOver)
{
    vdl::ProjectData data;
    data.AkcelikK = 1800;
    data.AkcelikI = 855;
    data.AkcelikC = 60;
    data.AkcelikGeff = 30;
    data.AkcelikTf = 2;
    const auto invoer = vdl::AkcelikInvoerUitProject(data);
    EXPECT_EQ(invoer.K, 1800);
    EXPECT_EQ(invoer.I, 855);
    EXPECT_EQ(invoer.C, 60);
    EXPECT_EQ(invoer.Geff, 30);
    EXPECT_EQ(invoer.Tf, 2);
}

TEST(AkcelikInvoerUitProject, SpinEditsBegrenzen)
{
    vdl::ProjectData data;
    data.AkcelikK = -50;
    data.AkcelikI = 100000000;
    data.AkcelikC = -1;
    data.AkcelikGeff = 2147483647;
    data.AkcelikTf = 0;
    // K, I, C and Geff are clamped to 0..99999999. Tf is clamped to 1..99999999, so 0 and
    // negatives become 1.
    auto invoer = vdl::AkcelikInvoerUitProject(data);
    EXPECT_EQ(invoer.K, 0);
    EXPECT_EQ(invoer.I, 99999999);
    EXPECT_EQ(invoer.C, 0);
    EXPECT_EQ(invoer.Geff, 99999999);
    EXPECT_EQ(invoer.Tf, 1);

    data.AkcelikTf = -7;
    invoer = vdl::AkcelikInvoerUitProject(data);
    EXPECT_EQ(invoer.Tf, 1);
    data.AkcelikTf = 100000000;
    invoer = vdl::AkcelikInvoerUitProject(data);
    EXPECT_EQ(invoer.Tf, 99999999);
}

TEST(AkcelikInvoerUitProject, NieuwProjectGeeftNulResultaat)
{
    // A new project has I = 0, so the page shows zeros until traffic is entered.
    const auto invoer = vdl::AkcelikInvoerUitProject(vdl::ProjectData{});
    // A new project has K = 1900 and Tf = 1, and with I = 0 every text is zero.
    EXPECT_EQ(invoer.K, 1900);
    EXPECT_EQ(invoer.Tf, 1);
    VerwachtTeksten(Teksten(invoer), AllesNul);
}

// Each symbol is stored in its double field before the next step uses it;
// these inputs put a value on a half of the last decimal, where the stored
// double and an extended intermediate round to different texts.
TEST(AkcelikRekenen, VolgendeStapRekentMetHetOpgeslagenVeld)
{
    struct Geval {
        AkcelikInvoer invoer;
        // Pointer to the text member to compare, so each case checks only the field its reason
        // traces.
        std::string AkcelikTeksten::*veld;
        const char* tekst;
        const char* waarom;
    };
    const Geval gevallen[] = {
        {{2000, 10, 70, 14, 1},
         &AkcelikTeksten::Verzadigingsgraad,
         "0,02",
         "x = y / u = 0,005 / 0,2 from the stored y and u lies just below 0,025"},
        {{3350, 200, 80, 97, 3},
         &AkcelikTeksten::Prestatie,
         "4061,87",
         "Q = K x u with u = 97/80 stored just below 1,2125"},
        {{2900, 1000, 113, 108, 4},
         &AkcelikTeksten::VerzadigingsgraadX0,
         "0,82",
         "xo = s x 108 / 600 + 0,67 = 0,815 with s = 2900/3600 stored just above"},
        {{2700, 2080, 108, 139, 3}, &AkcelikTeksten::WachttijdPerVoertuig, "19,37", "W from the stored u, y, x and No"},
    };
    for (const Geval& geval : gevallen) {
        // Attaches the reason to any failure in this iteration.
        SCOPED_TRACE(geval.waarom);
        EXPECT_EQ(Teksten(geval.invoer).*geval.veld, geval.tekst);
    }
}
