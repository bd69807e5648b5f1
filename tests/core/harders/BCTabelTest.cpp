/*
 * Tests two lookups on the base capacity table. BasisCapaciteit(qc, gap) gives the printed
 * capacity for the class of the conflicting flow in the column of that gap, and 0 when the gap is
 * not one of the 12 columns. BasisCapaciteitTussenwaarde gives the truncated integer mean of the
 * two neighbouring columns for an in-between gap, and 0 otherwise. Rows are checked on both sides
 * of each class border, and column classes need not share their borders.
 */
#include "harders/BCTabel.h"

#include <gtest/gtest.h>

#include <array>

using vdl::BasisCapaciteit;
using vdl::BasisCapaciteitTussenwaarde;

namespace {

// The 12 gap columns in seconds. Their index matches the order of capaciteit in each Klassegrens.
constexpr std::array<long double, 12> kolommen = {5.0L, 5.5L, 5.7L, 6.0L, 6.5L, 7.0L,
                                                  7.3L, 7.5L, 8.0L, 8.3L, 9.0L, 10.0L};

struct Klassegrens {
    int qc;
    std::array<int, 12> capaciteit;  // per column, as printed in the table
};

// Table rows at and around the class borders, 800 and 1300 veh/h above all.
constexpr Klassegrens grenzen[] = {
    {0, {1200, 1100, 1040, 1000, 920, 860, 820, 790, 740, 720, 660, 600}},
    {24, {1200, 1100, 1040, 1000, 920, 860, 820, 790, 740, 720, 660, 600}},
    {25, {1180, 1040, 1000, 960, 880, 820, 780, 760, 720, 680, 660, 560}},
    {600, {620, 540, 480, 460, 360, 340, 300, 280, 240, 220, 200, 160}},
    {625, {600, 540, 480, 440, 380, 320, 300, 280, 240, 240, 200, 140}},
    {799, {500, 420, 380, 360, 300, 260, 240, 220, 180, 180, 140, 100}},
    {800, {480, 420, 360, 340, 280, 240, 220, 200, 180, 160, 140, 100}},
    {824, {480, 420, 360, 340, 280, 240, 220, 200, 180, 160, 140, 100}},
    {825, {460, 400, 360, 340, 280, 240, 220, 200, 180, 160, 140, 100}},
    {849, {460, 400, 360, 340, 280, 240, 220, 200, 180, 160, 140, 100}},
    {850, {460, 380, 340, 300, 260, 220, 200, 200, 160, 140, 110, 80}},
    {900, {420, 360, 320, 280, 240, 200, 180, 180, 140, 120, 100, 90}},
    {1000, {380, 320, 280, 240, 200, 160, 160, 140, 100, 80, 60, 40}},
    {1299, {260, 200, 200, 160, 140, 100, 100, 80, 60, 60, 40, 40}},
    {1300, {240, 200, 180, 160, 120, 100, 80, 80, 60, 40, 40, 20}},
    {1349, {240, 200, 180, 160, 120, 100, 80, 80, 60, 40, 40, 20}},
    {1350, {240, 180, 160, 140, 120, 100, 80, 80, 60, 40, 40, 20}},
    {1399, {240, 180, 160, 140, 120, 100, 80, 80, 60, 40, 40, 20}},
    {1400, {220, 160, 140, 120, 100, 80, 80, 80, 60, 40, 20, 20}},
    {1499, {200, 160, 140, 120, 100, 80, 80, 80, 60, 40, 20, 20}},
    {1500, {180, 140, 120, 120, 80, 60, 60, 40, 40, 40, 20, 20}},
    {1549, {180, 140, 120, 120, 80, 60, 60, 40, 40, 40, 20, 20}},
    {1550, {180, 120, 120, 100, 80, 60, 60, 40, 40, 40, 20, 20}},
    {1600, {180, 120, 120, 100, 80, 60, 60, 40, 40, 40, 20, 20}},
};

// Each gap is the midpoint of its two columns, and those columns need not be adjacent. For
// example, 5.75 lies between 5.5 (index 1) and 6.0 (index 3), skipping 5.7.
struct Tussengat {
    long double gat;
    int onder;  // column index of the lower neighbour
    int boven;
};

constexpr Tussengat tussengaten[] = {
    {5.25L, 0, 1}, {5.6L, 1, 2},  {5.75L, 1, 3}, {5.85L, 2, 3}, {6.25L, 3, 4}, {6.75L, 4, 5},  {6.9L, 4, 6},
    {7.25L, 5, 7}, {7.65L, 6, 8}, {7.75L, 7, 8}, {7.9L, 7, 9},  {8.5L, 8, 10}, {8.65L, 9, 10}, {9.5L, 10, 11},
};

}  // namespace

TEST(BasisCapaciteit, ElkeKolomOpDeKlassegrenzen)
{
    for (const Klassegrens& g : grenzen) {
        // Every column is checked at every border row, 24 rows times 12 columns.
        for (std::size_t k = 0; k < kolommen.size(); ++k)
            EXPECT_EQ(BasisCapaciteit(g.qc, kolommen[k]), g.capaciteit[k]) << g.qc << " veh/h, " << kolommen[k] << " s";
    }
}

TEST(BasisCapaciteit, VoorbeeldenUitDeTabel)
{
    EXPECT_EQ(BasisCapaciteit(0, 5.0L), 1200);
    EXPECT_EQ(BasisCapaciteit(799, 10.0L), 100);
    EXPECT_EQ(BasisCapaciteit(800, 10.0L), 100);
    EXPECT_EQ(BasisCapaciteit(1600, 6.0L), 100);
    EXPECT_EQ(BasisCapaciteit(1600, 10.0L), 20);
    // Callers holding a gap in a double find the same column.
    EXPECT_EQ(BasisCapaciteit(1000, 5.7), 280);
}

// An in-between gap or one below the first column has no column of its own, so the lookup gives 0.
TEST(BasisCapaciteit, GeenKolomGeeftNul)
{
    for (const Tussengat& t : tussengaten)
        EXPECT_EQ(BasisCapaciteit(450, t.gat), 0) << t.gat;
    EXPECT_EQ(BasisCapaciteit(450, 4.0L), 0);
}

TEST(BasisCapaciteitTussenwaarde, GemiddeldeVanDeBuurkolommenOpDeKlassegrenzen)
{
    for (const Klassegrens& g : grenzen) {
        for (const Tussengat& t : tussengaten) {
            // Integer division truncates. For example, at 0 veh/h and 5.25 s the mean is (1200 +
            // 1100) / 2 = 1150.
            const int gemiddelde = (g.capaciteit[t.onder] + g.capaciteit[t.boven]) / 2;
            EXPECT_EQ(BasisCapaciteitTussenwaarde(g.qc, t.gat), gemiddelde) << g.qc << " veh/h, " << t.gat << " s";
        }
    }
}

TEST(BasisCapaciteitTussenwaarde, VoorbeeldenUitDeTabel)
{
    EXPECT_EQ(BasisCapaciteitTussenwaarde(0, 5.25L), 1150);
    // 5.5 s from the class 1000-1024 (320), 5.7 s from the class 1000-1049 (280).
    EXPECT_EQ(BasisCapaciteitTussenwaarde(1000, 5.6L), 300);
    EXPECT_EQ(BasisCapaciteitTussenwaarde(1024, 5.6L), 300);
    // At 1025 veh/h only the 5.5 s column has entered its next class, at 300. The 5.7 s column
    // stays at 280, so the mean is 290.
    EXPECT_EQ(BasisCapaciteitTussenwaarde(1025, 5.6L), (300 + 280) / 2);
}

TEST(BasisCapaciteitTussenwaarde, EenKolomOfOnbekendGatGeeftNul)
{
    // A gap that is exactly a column, or one not in the table such as 5.3, has no neighbour pair
    // and gives 0.
    for (long double kolom : kolommen)
        EXPECT_EQ(BasisCapaciteitTussenwaarde(450, kolom), 0) << kolom;
    EXPECT_EQ(BasisCapaciteitTussenwaarde(450, 5.3L), 0);
}
