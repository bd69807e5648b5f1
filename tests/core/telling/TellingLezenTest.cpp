/*
 * Checks that vdl::LeesTelling turns the raw bytes of a count file into either a Telling or a
 * TellingFout. One table of LeesGeval cases covers separators, line ends, encodings, time and date
 * notations and the crossing of midnight, and compares every field of the Telling read. A table of
 * FoutGeval cases compares the exact text TellingFoutMelding makes of each refusal, including the
 * limits on rows and bytes. Both tables run in a loop under SCOPED_TRACE, so a failure names its
 * case.
 */
#include "telling/Telling.h"
#include "telling/TellingTabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// One file that must be read, with the Telling fields expected from it.
struct LeesGeval {
    const char* naam;
    std::string bytes;
    std::vector<std::string> kolommen;
    int interval;
    // Minutes after midnight of the first row: 07:15 gives 7 × 60 + 15 = 435, and 23:30 gives
    // 1410.
    int beginMinuut;
    // Set only in the cases whose rows carry a date; it is then the date of the first row, even
    // when later rows fall on the next day.
    std::optional<std::chrono::year_month_day> datum;
    // One inner vector per time row, in the order of kolommen.
    std::vector<std::vector<std::int64_t>> aantallen;
};

// Makes UTF-16 little-endian bytes behind the FF FE byte order mark by adding a zero high byte
// after each char, which is right only for ASCII input: "T" becomes FF FE 54 00.
std::string Utf16Le(const std::string& ascii)
{
    std::string uit = "\xFF\xFE";
    for (const char c : ascii) {
        uit += c;
        uit += '\0';
    }
    return uit;
}

TEST(TellingLezen, LeestElkeVormVanBestand)
{
    // The expected kolommen show several rules. The time column and any date column are not count
    // columns. A quoted header cell keeps the comma inside it. Blanks around cells are dropped,
    // and a header cell left empty gives no column. Windows-1252 bytes in the header come back as
    // UTF-8.
    const std::vector<LeesGeval> gevallen = {
        {"puntkomma, UTF-8",
         "Tijd;R1;R2\n07:15;1;2\n07:30;3;4\n07:45;5;6\n08:00;7;8\n",
         {"R1", "R2"},
         15,
         435,
         std::nullopt,
         {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {"komma, CR LF, decimale komma tussen aanhalingstekens in de kop",
         "Tijd,\"R1, licht\",R2\r\n7:00,1,2\r\n7:30,3,4\r\n",
         {"R1, licht", "R2"},
         30,
         420,
         std::nullopt,
         {{1, 2}, {3, 4}}},
        {"tab, tijd met punt",
         "Tijd\t1\t2\n7.00\t1\t2\n8.00\t3\t4\n",
         {"1", "2"},
         60,
         420,
         std::nullopt,
         {{1, 2}, {3, 4}}},
        {"BOM, tijd als interval",
         "\xEF\xBB\xBFTijd;R1\n07:00-07:30;9\n07:30-08:00;8\n",
         {"R1"},
         30,
         420,
         std::nullopt,
         {{9}, {8}}},
        {"Windows-1252 in de kop",
         "Tijd;Rijbaan \xE9\xE9n\n07:00;1\n08:00;2\n",
         {"Rijbaan \xC3\xA9\xC3\xA9n"},
         60,
         420,
         std::nullopt,
         {{1}, {2}}},
        {"UTF-16 met BOM", Utf16Le("Tijd\tR1\r\n07:00\t1\r\n08:00\t2\r\n"), {"R1"}, 60, 420, std::nullopt, {{1}, {2}}},
        {"datum dag-maand-jaar voor de tijd",
         "Tijd;R1\n12-03-2026 07:00;1\n12-03-2026 07:30;2\n",
         {"R1"},
         30,
         420,
         2026y / 3 / 12,
         {{1}, {2}}},
        {"datum jaar-maand-dag, seconden",
         "Tijd;R1\n2026-03-12 07:00:00;1\n2026-03-12 07:30:00;2\n",
         {"R1"},
         30,
         420,
         2026y / 3 / 12,
         {{1}, {2}}},
        {"datum in een eigen kolom",
         "Datum;Tijd;R1\n12-3-2026;07:00;1\n12-3-2026;08:00;2\n",
         {"R1"},
         60,
         420,
         2026y / 3 / 12,
         {{1}, {2}}},
        {"kolom zonder kop, lege regels en blanco's",
         "\nTijd; R1 ;\n\n 07:00 ; 1 ;\n08:00;2;\n\n",
         {"R1"},
         60,
         420,
         std::nullopt,
         {{1}, {2}}},
        {"over middernacht zonder datum",
         "Tijd;R1\n23:30;1\n23:45;2\n00:00;3\n00:15;4\n",
         {"R1"},
         15,
         1410,
         std::nullopt,
         {{1}, {2}, {3}, {4}}},
        {"over middernacht in de tweede rij",
         "Tijd;R1\n23:30;1\n00:30;2\n",
         {"R1"},
         60,
         1410,
         std::nullopt,
         {{1}, {2}}},
        {"over middernacht met datum",
         "Tijd;R1\n12-3-2026 23:30;1\n13-3-2026 00:30;2\n",
         {"R1"},
         60,
         1410,
         2026y / 3 / 12,
         {{1}, {2}}},
    };
    for (const LeesGeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const auto gelezen = vdl::LeesTelling(geval.bytes);
        // On a refusal the message is reported and the case skipped, because the std::get that
        // follows would otherwise throw std::bad_variant_access.
        if (const auto* fout = std::get_if<vdl::TellingFout>(&gelezen)) {
            ADD_FAILURE() << vdl::TellingFoutMelding(*fout);
            continue;
        }
        const vdl::Telling& telling = std::get<vdl::Telling>(gelezen);
        EXPECT_EQ(telling.Kolommen, geval.kolommen);
        EXPECT_EQ(telling.IntervalMinuten, geval.interval);
        EXPECT_EQ(telling.BeginMinuut, geval.beginMinuut);
        EXPECT_EQ(telling.Datum, geval.datum);
        EXPECT_EQ(telling.Aantallen, geval.aantallen);
    }
}

TEST(TellingLezen, DeKolomNummersZijnDieVanHetBestand)
{
    // KolomNummers counts file columns from 1: Datum is 1, Tijd 2 and R1 3. The column with an
    // empty header is 4; it is skipped although a row holds "x" in it. R2 is 5.
    const auto gelezen = vdl::LeesTelling("Datum;Tijd;R1;;R2\n12-3-2026;07:00;1;x;2\n12-3-2026;08:00;3;;4\n");
    ASSERT_TRUE(std::holds_alternative<vdl::Telling>(gelezen));
    EXPECT_EQ(std::get<vdl::Telling>(gelezen).KolomNummers, (std::vector<std::size_t>{3, 5}));
}

struct FoutGeval {
    const char* naam;
    std::string bytes;
    // The full text from TellingFoutMelding: the row, and the column where one applies, counted
    // from 1 with the header as row 1, in front of the text itself.
    std::string melding;
};

// A header followed by rijen lines that all read "00:00;1"; because the time repeats, such a file
// that passes the size limits still fails on its third line with a duplicate time.
std::string VeelRijen(std::size_t rijen)
{
    std::string tekst = "Tijd;R1\n";
    for (std::size_t i = 0; i < rijen; ++i)
        tekst += "00:00;1\n";
    return tekst;
}

TEST(TellingLezen, ElkeFoutNoemtRijEnKolom)
{
    // The row named is the line where the fault shows. "te weinig cellen" reports its short third
    // line as an empty cell in column 3. "minder dan een uur" names row 4, the last, because three
    // rows of 15 minutes cover only 45. The size cases are built from TellingMeesteRijen and
    // TellingGrootsteLengte, so their expected texts follow those constants.
    const std::vector<FoutGeval> gevallen = {
        {"leeg bestand", "", "Het bestand bevat geen telling."},
        {"alleen lege regels", "\n\r\n  \n", "Het bestand bevat geen telling."},
        {"alleen een kopregel", "Tijd;R1\n\n", "rij 2: na de kopregel volgt geen rij met tellingen."},
        {"kop zonder telkolommen", "Tijd\n07:00\n08:00\n",
         "rij 1: de kopregel heeft naast de tijd geen kolommen met tellingen."},
        {"negatief aantal", "Tijd;R1;R2\n07:00;1;2\n08:00;1;-3\n",
         "rij 3, kolom 3: \"-3\" is negatief; een telling is een geheel aantal van 0 of meer."},
        {"decimale komma tussen aanhalingstekens", "Tijd,R1,R2\n07:00,1,\"2,5\"\n08:00,1,2\n",
         "rij 2, kolom 3: \"2,5\" is geen geheel aantal; een telling telt voertuigen."},
        {"decimale punt", "Tijd;R1\n07:00;1.5\n08:00;1\n",
         "rij 2, kolom 2: \"1.5\" is geen geheel aantal; een telling telt voertuigen."},
        {"geen getal", "Tijd;R1\n07:00;veel\n08:00;1\n", "rij 2, kolom 2: \"veel\" is geen getal."},
        {"lege cel", "Tijd;R1;R2\n07:00;1;\n08:00;1;2\n",
         "rij 2, kolom 3: de cel is leeg; vul 0 in waar niets is geteld."},
        {"te weinig cellen", "Tijd;R1;R2\n07:00;1;2\n08:00;1\n",
         "rij 3, kolom 3: de cel is leeg; vul 0 in waar niets is geteld."},
        {"aantal te groot", "Tijd;R1\n07:00;1000000000\n08:00;1\n",
         "rij 2, kolom 2: \"1000000000\" is groter dan 999999999."},
        {"geen tijd", "Tijd;R1\n7u15;1\n",
         "rij 2, kolom 1: \"7u15\" is geen tijd; verwacht zoals 07:15, 7.15 of 07:15-07:30."},
        {"minuten buiten het uur", "Tijd;R1\n07:75;1\n",
         "rij 2, kolom 1: \"07:75\" is geen tijd; verwacht zoals 07:15, 7.15 of 07:15-07:30."},
        {"dubbele tijd", "Tijd;R1\n07:00;1\n07:15;1\n07:15;1\n07:30;1\n07:45;1\n",
         "rij 4, kolom 1: de tijd 07:15 komt al voor in rij 3."},
        {"tijden niet op volgorde", "Tijd;R1\n07:00;1\n07:15;1\n07:00;1\n",
         "rij 4, kolom 1: de tijd 07:00 komt na 07:15; de rijen staan niet op volgorde van tijd."},
        {"terug in de tweede rij", "Tijd;R1\n07:15;1\n07:00;1\n",
         "rij 3, kolom 1: de tijd 07:00 komt na 07:15; de rijen staan niet op volgorde van tijd."},
        {"ongelijke intervallen", "Tijd;R1\n07:00;1\n07:15;1\n07:25;1\n",
         "rij 4, kolom 1: van 07:15 tot 07:25 is 10 minuten, de eerdere intervallen 15 minuten; de intervallen "
         "moeten gelijk zijn."},
        {"ongelijk interval als bereik", "Tijd;R1\n07:00-07:15;1\n07:15-07:45;1\n",
         "rij 3, kolom 1: dit interval duurt 30 minuten, de eerdere 15 minuten; de intervallen moeten gelijk zijn."},
        {"een gat", "Tijd;R1\n07:00;1\n07:15;1\n07:45;1\n08:00;1\n",
         "rij 4, kolom 1: na 07:15 ontbreekt 07:30; de telling heeft een gat."},
        {"interval dat niet mag", "Tijd;R1\n07:00;1\n07:20;1\n07:40;1\n",
         "rij 3, kolom 1: een interval van 20 minuten; mogelijk zijn 5, 10, 15, 30 of 60 minuten."},
        {"minder dan een uur", "Tijd;R1\n07:00;1\n07:15;1\n07:30;1\n",
         "rij 4: de telling beslaat 45 minuten, minder dan een uur; het spitsuur vraagt een heel uur."},
        {"een rij zonder interval", "Tijd;R1\n07:00;1\n",
         "rij 2: de telling heeft maar een rij; het spitsuur vraagt een heel uur."},
        {"datum ontbreekt later", "Tijd;R1\n12-3-2026 07:00;1\n08:00;1\n",
         "rij 3, kolom 1: de datum ontbreekt, terwijl de eerste rij er een heeft."},
        {"aanhalingsteken niet gesloten", "Tijd;R1\n07:00;\"1\n08:00;1\n",
         "rij 2, kolom 2: een aanhalingsteken wordt niet gesloten."},
        {"meer dan 100.000 rijen", VeelRijen(vdl::TellingMeesteRijen),
         "rij 100001: meer dan 100.000 rijen; zo'n grote telling wordt niet ingelezen."},
        {"groter dan 16 MiB", std::string(vdl::TellingGrootsteLengte + 1, ';'),
         "Het bestand is groter dan 16 MiB; zo'n grote telling wordt niet ingelezen."},
    };
    // ASSERT_TRUE ends the whole test at the first case that reads without error, because the
    // std::get after it would throw.
    for (const FoutGeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const auto gelezen = vdl::LeesTelling(geval.bytes);
        ASSERT_TRUE(std::holds_alternative<vdl::TellingFout>(gelezen));
        EXPECT_EQ(vdl::TellingFoutMelding(std::get<vdl::TellingFout>(gelezen)), geval.melding);
    }
}

TEST(TellingLezen, HonderdDuizendRijenWordenNogGelezen)
{
    // The last row the limit allows: the header and 99,999 intervals.
    const auto gelezen = vdl::LeesTelling(VeelRijen(vdl::TellingMeesteRijen - 1));
    // The times repeat, so the fault is a duplicate time, not the size.
    ASSERT_TRUE(std::holds_alternative<vdl::TellingFout>(gelezen));
    // Tekst holds the message without the row and column that TellingFoutMelding puts in front;
    // the first repeat of 00:00 is on row 3, so the text names row 2.
    EXPECT_EQ(std::get<vdl::TellingFout>(gelezen).Tekst, "de tijd 00:00 komt al voor in rij 2.");
}

}  // namespace
