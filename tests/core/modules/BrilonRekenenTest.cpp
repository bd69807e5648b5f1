#include "modules/BrilonRekenen.h"
#include "modules/BrilonTeksten.h"

#include <gtest/gtest.h>

using vdl::BrilonInvoer;
using vdl::BrilonLabelTeksten;
using vdl::BrilonRekenen;
using vdl::BrilonTeksten;

namespace {

BrilonTeksten Teksten(const BrilonInvoer& invoer)
{
    return BrilonLabelTeksten(BrilonRekenen(invoer));
}

// Relation Rn gets `waarde`.
void Zet(BrilonInvoer& invoer, int n, std::int32_t waarde)
{
    invoer.Intensiteit[n - 1] = waarde;
}

}  // namespace

TEST(BrilonRekenen, VoorbeeldEenRijstrook)
{
    // R5 (2 -> 4) circulates in front of arm 1, R2 (1 -> 3) enters at arm 1
    // and circulates in front of arm 4.
    BrilonInvoer invoer;
    Zet(invoer, 5, 1000);
    Zet(invoer, 2, 400);
    const auto t = Teksten(invoer);

    // Qc = 1000: C = Round(1089 * 2.7182818^-0.742) = Round(518.54) = 519; 400/519 shows
    // 0,77; w = Round(900 * (-0.23 + sqrt(0.0529 + 6.16/519)) + ...) = Round(22.05).
    EXPECT_EQ(t[0].IntensiteitRotonde, "1000");
    EXPECT_EQ(t[0].IntensiteitToerit, "400");
    EXPECT_EQ(t[0].CapaciteitToerit, "519");
    EXPECT_EQ(t[0].IcVerhouding, "0,77");
    EXPECT_EQ(t[0].GemWachttijd, "22 sec.");
    EXPECT_EQ(t[0].GemWachtrij, "2 pae");

    // Arm 2: Qc = 0, entry 1000: C = 1089, 0,92, w = Round(31.24), queue Round(8.61).
    EXPECT_EQ(t[1].IntensiteitRotonde, "0");
    EXPECT_EQ(t[1].IntensiteitToerit, "1000");
    EXPECT_EQ(t[1].CapaciteitToerit, "1089");
    EXPECT_EQ(t[1].IcVerhouding, "0,92");
    EXPECT_EQ(t[1].GemWachttijd, "31 sec.");
    EXPECT_EQ(t[1].GemWachtrij, "9 pae");

    // Arm 4: Qc = 400, no entry: C = Round(809.34).
    EXPECT_EQ(t[3].IntensiteitRotonde, "400");
    EXPECT_EQ(t[3].CapaciteitToerit, "809");
    EXPECT_EQ(t[3].IcVerhouding, "0,00");
    EXPECT_EQ(t[3].GemWachttijd, "0 sec.");
    EXPECT_EQ(t[3].GemWachtrij, "0 pae");
}

TEST(BrilonRekenen, StromenPerArm)
{
    // Each relation a power of two, so that every sum shows which relations it holds.
    BrilonInvoer invoer;
    for (int n = 1; n <= 12; ++n)
        Zet(invoer, n, 1 << n);
    const auto r = BrilonRekenen(invoer);
    const auto som = [](std::initializer_list<int> relaties) {
        std::int64_t s = 0;
        for (int n : relaties)
            s += std::int64_t{1} << n;
        return s;
    };
    EXPECT_EQ(r[0].IntensiteitRotonde, som({5, 6, 9}));
    EXPECT_EQ(r[1].IntensiteitRotonde, som({8, 9, 12}));
    EXPECT_EQ(r[2].IntensiteitRotonde, som({11, 12, 3}));
    EXPECT_EQ(r[3].IntensiteitRotonde, som({2, 3, 6}));
    EXPECT_EQ(r[0].IntensiteitToerit, som({1, 2, 3}));
    EXPECT_EQ(r[1].IntensiteitToerit, som({4, 5, 6}));
    EXPECT_EQ(r[2].IntensiteitToerit, som({7, 8, 9}));
    EXPECT_EQ(r[3].IntensiteitToerit, som({10, 11, 12}));
}

TEST(BrilonRekenen, ZonderVerkeer)
{
    for (const auto& arm : Teksten(BrilonInvoer{})) {
        EXPECT_TRUE(arm.DoetMee);
        EXPECT_EQ(arm.IntensiteitRotonde, "0");
        EXPECT_EQ(arm.IntensiteitToerit, "0");
        EXPECT_EQ(arm.CapaciteitToerit, "1089");
        EXPECT_EQ(arm.IcVerhouding, "0,00");
        EXPECT_EQ(arm.GemWachttijd, "0 sec.");
        EXPECT_EQ(arm.GemWachtrij, "0 pae");
    }
}

struct ParameterGeval {
    int rotonde;
    int toerit;
    const char* capaciteitLeeg;    // Qc = 0: A
    const char* capaciteitBij500;  // Round(A * 2.7182818^(-B * 500 / 10000))
};

void PrintTo(const ParameterGeval& g, std::ostream* os)
{
    *os << g.rotonde << "/" << g.toerit;
}

class BrilonParameters : public testing::TestWithParam<ParameterGeval> {};

TEST_P(BrilonParameters, CapaciteitVolgtUitAEnB)
{
    const auto& g = GetParam();
    BrilonInvoer invoer;
    invoer.RijstrokenRotonde = g.rotonde;
    invoer.RijstrokenToerit = {g.toerit, g.toerit, g.toerit, g.toerit};
    Zet(invoer, 5, 500);  // in front of arm 1 only
    const auto t = Teksten(invoer);
    EXPECT_EQ(t[0].CapaciteitToerit, g.capaciteitBij500);
    EXPECT_EQ(t[2].CapaciteitToerit, g.capaciteitLeeg);
}

INSTANTIATE_TEST_SUITE_P(Tabel, BrilonParameters,
                         testing::Values(ParameterGeval{1, 1, "1089", "751"}, ParameterGeval{2, 1, "1200", "830"},
                                         ParameterGeval{3, 1, "1200", "830"}, ParameterGeval{2, 2, "1553", "1111"},
                                         ParameterGeval{3, 2, "2018", "1445"}));

TEST(BrilonRekenen, ZonderParameterrijNeemtToeritErvoor)
{
    // One circle lane with two-lane entries on arms 1 and 3, as a project file may hold:
    // arm 1 has nothing before it (capacity 0), arm 3 takes arm 2's 1089 / 7.42.
    BrilonInvoer invoer;
    invoer.RijstrokenToerit = {2, 1, 2, 1};
    Zet(invoer, 2, 400);
    const auto t = Teksten(invoer);
    EXPECT_EQ(t[0].IntensiteitToerit, "400");
    EXPECT_EQ(t[0].CapaciteitToerit, "0");
    EXPECT_EQ(t[0].IcVerhouding, "0");
    EXPECT_EQ(t[0].GemWachttijd, "0 sec.");
    EXPECT_EQ(t[0].GemWachtrij, "0 pae");
    EXPECT_EQ(t[1].CapaciteitToerit, "1089");
    EXPECT_EQ(t[2].CapaciteitToerit, "1089");
    EXPECT_EQ(t[3].CapaciteitToerit, "809");  // Qc = 400
}

TEST(BrilonRekenen, CapaciteitAfgerondOpNul)
{
    // From Qc = 10359 on, 1089 * 2.7182818^(-7.42e-4 * Qc) is below 0.5.
    BrilonInvoer invoer;
    Zet(invoer, 5, 20000);
    Zet(invoer, 1, 300);
    const auto t = Teksten(invoer);
    EXPECT_EQ(t[0].CapaciteitToerit, "0");
    EXPECT_EQ(t[0].IcVerhouding, "0");
    EXPECT_EQ(t[0].GemWachttijd, "0 sec.");
    EXPECT_EQ(t[0].GemWachtrij, "0 pae");
}

TEST(BrilonRekenen, GroteIntensiteitenLopenNietOver)
{
    BrilonInvoer invoer;
    Zet(invoer, 5, 999999999);
    Zet(invoer, 6, 999999999);
    Zet(invoer, 9, 999999999);
    const auto t = Teksten(invoer);
    EXPECT_EQ(t[0].IntensiteitRotonde, "2999999997");
    EXPECT_EQ(t[0].CapaciteitToerit, "0");
    EXPECT_EQ(t[1].IntensiteitToerit, "1999999998");
}

TEST(BrilonRekenen, VerhoudingBovenEen)
{
    // Qc = 115: C = Round(999.93) = 1000; 1200 / 1000 = 1,20:
    // w = Round(900 * (0.2 + sqrt(0.04 + 9.6/1000))) = Round(380.44); queue Round(126.67).
    BrilonInvoer invoer;
    Zet(invoer, 5, 115);
    Zet(invoer, 1, 1200);
    const auto t = Teksten(invoer);
    EXPECT_EQ(t[0].CapaciteitToerit, "1000");
    EXPECT_EQ(t[0].IcVerhouding, "1,20");
    EXPECT_EQ(t[0].GemWachttijd, "380 sec.");
    EXPECT_EQ(t[0].GemWachtrij, "127 pae");
}

TEST(BrilonRekenen, WachttijdUitDeGetoondeVerhouding)
{
    // C = 1089 on both; 1083/1089 = 0.9945 and 1080/1089 = 0.9917 both show 0,99.
    // With 0.99: w = Round(900 * (-0.01 + sqrt(0.0001 + 7.92/1089))) = Round(68.28);
    // the unrounded 0.9945 would give 72.
    BrilonInvoer invoer;
    Zet(invoer, 1, 1083);
    Zet(invoer, 4, 1080);
    const auto t = Teksten(invoer);
    for (int k : {0, 1}) {
        EXPECT_EQ(t[k].IcVerhouding, "0,99");
        EXPECT_EQ(t[k].GemWachttijd, "68 sec.");
        EXPECT_EQ(t[k].GemWachtrij, "20 pae");  // 1083/3600*68 = 20.46, 1080/3600*68 = 20.4
    }
}

TEST(BrilonRekenen, ArmDieNietMeedoetTeltNiet)
{
    // Every relation 100, arm 4 out: R1, R5, R9 (into arm 4) and R10 .. R12 count as 0,
    // and its two-lane entry as one lane.
    BrilonInvoer invoer;
    invoer.Intensiteit.fill(100);
    invoer.DoetMee[3] = false;
    invoer.RijstrokenRotonde = 2;
    invoer.RijstrokenToerit[3] = 2;
    const auto t = Teksten(invoer);
    for (int k : {0, 1, 2}) {
        EXPECT_TRUE(t[k].DoetMee);
        EXPECT_EQ(t[k].IntensiteitRotonde, "100");
        EXPECT_EQ(t[k].IntensiteitToerit, "200");
        // Round(1200 * 2.7182818^(-0.0738)) = Round(1114.63); 200/1115 shows 0,18: w = Round(0.71).
        EXPECT_EQ(t[k].CapaciteitToerit, "1115");
        EXPECT_EQ(t[k].IcVerhouding, "0,18");
        EXPECT_EQ(t[k].GemWachttijd, "1 sec.");
        EXPECT_EQ(t[k].GemWachtrij, "0 pae");
    }
    EXPECT_FALSE(t[3].DoetMee);
    EXPECT_EQ(t[3].IntensiteitRotonde, "300");
    EXPECT_EQ(t[3].IntensiteitToerit, "0");
    EXPECT_EQ(t[3].CapaciteitToerit, "962");  // 1200 / 7.38 at Qc = 300, not 1553 / 6.69 (1271)
}
