/*
 * Checks WachttijdTabel, which maps a total flow a and a shown crossing time to a waiting-time
 * class text, against the published table written out row by row. GrenzenVan parses each row's
 * cells into boundaries in tenths of a second. The main test probes every boundary one tenth below
 * it, at it and above it, at both ends of each flow band. Flows outside the bands give fixed texts
 * whatever the crossing time, and WachttijdKlasseSeconden reads a class text back to seconds.
 */
#include "modules/OversteekWachttijd.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "model/GetalTekst.h"

using vdl::WachttijdTabel;

namespace {

// A crossing time as the label with 1 decimal holds it, given in tenths.
double Getoond(int tienden)
{
    // Builds the comma text from tenths, e.g. 64 gives "6,4", and parses it with StringToReal, so
    // the value equals what reading the label would give.
    return vdl::StringToReal(std::to_string(tienden / 10) + "," + std::to_string(tienden % 10));
}

double Getoond(const std::string& tekst)
{
    return vdl::StringToReal(tekst);
}

// One row of the waiting-time table, written as it is published: a cell
// holds the crossing time from which the class of its column applies, "-"
// when the band has no such class, "*" when a time equal to the boundary
// still belongs to the lower class.
struct TabelRij {
    // First and last flow of the band; both ends are probed and must give the same classes.
    std::int64_t van;
    std::int64_t tot;
    std::array<const char*, 5> grenzen;
    // The top class of the band and the time from which it applies. Bands below 400 top out below
    // "> 30 sec.".
    const char* hoogsteKlasse;
    const char* hoogsteGrens;
};

// Classes of the five middle columns, in order; below the first boundary the class is 0 - 5 sec.
constexpr std::array<const char*, 5> KolomKlassen = {"8 sec. (5 - 10 sec.)", "13 sec. (10 - 15 sec.)",
                                                     "18 sec. (15 - 20 sec.)", "23 sec. (20 - 25 sec.)",
                                                     "28 sec. (25 - 30 sec.)"};

const std::vector<TabelRij> GepubliceerdeTabel = {
    {100, 149, {"-", "-", "-", "-", "-"}, "> 5 sec.", "15.5"},
    {150, 199, {"-", "-", "-", "-", "-"}, "> 5 sec.", "12.9"},
    {200, 249, {"11.5", "-", "-", "-", "-"}, "> 10 sec.", "15.5"},
    {250, 299, {"10.2*", "-", "-", "-", "-"}, "> 10 sec.", "13.6*"},
    {300, 349, {"9.2*", "12.4", "-", "-", "-"}, "> 15 sec.", "14.5"},
    {350, 399, {"8.5", "11.5", "13.2*", "-", "-"}, "> 20 sec.", "14.8"},
    {400, 449, {"7.9", "10.7*", "12.4", "13.8", "15.0"}, "> 30 sec.", "16.0"},
    {450, 499, {"7.5", "9.8", "11.5", "12.8", "14.0"}, "> 30 sec.", "14.8"},
    {500, 549, {"7.0", "9.5", "10.8", "12.0", "13.0"}, "> 30 sec.", "13.9"},
    {550, 599, {"6.6*", "8.8", "10.1*", "11.2*", "12.2*"}, "> 30 sec.", "13.0"},
    {600, 649, {"6.3*", "8.4", "9.8", "10.8", "11.6*"}, "> 30 sec.", "12.4"},
    {650, 699, {"6.0", "7.9", "9.2*", "10.2*", "11.0"}, "> 30 sec.", "11.7*"},
    {700, 749, {"5.8*", "7.6*", "8.8", "9.8", "10.5"}, "> 30 sec.", "11.2*"},
    {750, 799, {"5.6*", "7.2", "8.5", "9.3", "10.1*"}, "> 30 sec.", "10.7*"},
    {800, 849, {"5.3*", "6.9", "8.1*", "8.9", "9.6*"}, "> 30 sec.", "10.2*"},
    {850, 899, {"5.1*", "6.8*", "7.8*", "8.6*", "9.2*"}, "> 30 sec.", "9.8"},
    {900, 949, {"4.9", "6.5", "7.5", "8.2*", "8.9"}, "> 30 sec.", "9.4"},
    {950, 999, {"4.8*", "6.2", "7.2", "8.0", "8.6*"}, "> 30 sec.", "9.1*"},
    {1000, 1049, {"4.6*", "6.0", "7.0", "7.7", "8.3"}, "> 30 sec.", "8.7*"},
    {1050, 1099, {"4.5", "5.8*", "6.7", "7.4", "8.0"}, "> 30 sec.", "8.5"},
    {1100, 1149, {"4.3*", "5.7", "6.6*", "7.2", "7.8*"}, "> 30 sec.", "8.2*"},
    {1150, 1199, {"4.2", "5.5", "6.3*", "7.0", "7.5"}, "> 30 sec.", "8.0"},
    {1200, 1249, {"4.1*", "5.4", "6.1*", "6.8*", "7.3*"}, "> 30 sec.", "7.8*"},
    {1250, 1299, {"4.0", "5.2", "6.0", "6.7", "7.1*"}, "> 30 sec.", "7.5"},
    {1300, 1349, {"3.9*", "5.1*", "5.8*", "6.5", "6.9"}, "> 30 sec.", "7.3*"},
    {1350, 1399, {"3.8*", "5.0", "5.7", "6.3*", "6.8*"}, "> 30 sec.", "7.1*"},
    {1400, 1449, {"3.8*", "4.9", "5.5", "6.1*", "6.6*"}, "> 30 sec.", "7.0"},
    {1450, 1499, {"3.7", "4.8*", "5.3*", "6.0", "6.5"}, "> 30 sec.", "6.8*"},
    {1500, 1599, {"3.6", "4.7", "5.2", "5.8*", "6.2"}, "> 30 sec.", "6.6*"},
    {1600, 1699, {"3.4*", "4.4", "5.0", "5.6*", "5.9"}, "> 30 sec.", "6.3*"},
    {1700, 1799, {"3.2", "4.2", "4.8*", "5.3*", "5.6*"}, "> 30 sec.", "6.0"},
    {1800, 1899, {"3.1", "4.1*", "4.6*", "5.1*", "5.4"}, "> 30 sec.", "5.8*"},
    {1900, 1999, {"3.1", "4.0", "4.5", "4.9", "5.2"}, "> 30 sec.", "5.5"},
};

// One parsed boundary: its time in tenths, whether a time equal to it stays in the lower class,
// and the class from it on.
struct Grens {
    int tienden;
    bool gemarkeerd;
    const char* klasse;
};

std::vector<Grens> GrenzenVan(const TabelRij& rij)
{
    std::vector<Grens> grenzen;
    const auto voegToe = [&](const std::string& cel, const char* klasse) {
        if (cel == "-")
            return;
        const auto punt = cel.find('.');
        // Reads only the whole part and the one digit after the point, so "10.2*" gives 10 * 10 +
        // 2 = 102 and the "*" plays no part in the number.
        const int tienden = std::stoi(cel.substr(0, punt)) * 10 + (cel[punt + 1] - '0');
        grenzen.push_back({tienden, cel.back() == '*', klasse});
    };
    // Column boundaries come first and the top one last, so the list rises in time as the test's
    // running previous class needs.
    for (std::size_t i = 0; i < KolomKlassen.size(); ++i)
        voegToe(rij.grenzen[i], KolomKlassen[i]);
    voegToe(rij.hoogsteGrens, rij.hoogsteKlasse);
    return grenzen;
}

}  // namespace

// For each band end and each boundary, one tenth below gives the previous class and one tenth
// above gives the new one. The boundary itself gives the previous class only when it is marked.
// The class before the first boundary is 0 - 5 sec.
TEST(WachttijdTabel, ElkeGrensVanElkeBandMetDeGrensregel)
{
    for (const auto& rij : GepubliceerdeTabel) {
        for (const std::int64_t a : {rij.van, rij.tot}) {
            const char* vorige = "3 sec. (0 - 5 sec.)";
            for (const auto& grens : GrenzenVan(rij)) {
                const std::string waar = "a = " + std::to_string(a) + ", grens " + std::to_string(grens.tienden);
                EXPECT_EQ(WachttijdTabel(a, Getoond(grens.tienden - 1)), vorige) << waar;
                EXPECT_EQ(WachttijdTabel(a, Getoond(grens.tienden)), grens.gemarkeerd ? vorige : grens.klasse) << waar;
                EXPECT_EQ(WachttijdTabel(a, Getoond(grens.tienden + 1)), grens.klasse) << waar;
                vorige = grens.klasse;
            }
        }
    }
}

struct WachttijdGeval {
    std::int64_t a;
    const char* x;
    const char* klasse;
};

void PrintTo(const WachttijdGeval& g, std::ostream* os)
{
    *os << "a = " << g.a << ", x = " << g.x;
}

class WachttijdTabelVoorbeeld : public testing::TestWithParam<WachttijdGeval> {};

TEST_P(WachttijdTabelVoorbeeld, GeeftDeKlasse)
{
    EXPECT_EQ(WachttijdTabel(GetParam().a, Getoond(std::string(GetParam().x))), GetParam().klasse);
}

// At a = 250, 10,2 is a marked boundary and stays in 0 - 5. At 1200, 7,3 is marked and stays at 20
// - 25, while 7,4 moves up. Flow 0 gives "0 sec.", 1 to 99 give "> 0 sec.", and 2000 or more give
// the unknown text.
INSTANTIATE_TEST_SUITE_P(
    Voorbeelden, WachttijdTabelVoorbeeld,
    testing::Values(
        WachttijdGeval{630, "6,4", "8 sec. (5 - 10 sec.)"}, WachttijdGeval{250, "10,2", "3 sec. (0 - 5 sec.)"},
        WachttijdGeval{250, "10,3", "8 sec. (5 - 10 sec.)"}, WachttijdGeval{200, "11,5", "8 sec. (5 - 10 sec.)"},
        WachttijdGeval{1200, "7,3", "23 sec. (20 - 25 sec.)"}, WachttijdGeval{1200, "7,4", "28 sec. (25 - 30 sec.)"},
        WachttijdGeval{1200, "7,8", "28 sec. (25 - 30 sec.)"}, WachttijdGeval{1200, "7,9", "> 30 sec."},
        WachttijdGeval{1999, "5,5", "> 30 sec."}, WachttijdGeval{1500, "3,5", "3 sec. (0 - 5 sec.)"},
        // Outside the bands the crossing time plays no part.
        WachttijdGeval{0, "0,0", "0 sec."}, WachttijdGeval{0, "40,0", "0 sec."}, WachttijdGeval{1, "0,0", "> 0 sec."},
        WachttijdGeval{99, "99,9", "> 0 sec."}, WachttijdGeval{2000, "0,0", "Onbekend (intensiteit >= 2000)."},
        WachttijdGeval{12999997, "6,4", "Onbekend (intensiteit >= 2000)."}));

// A closed class yields its middle figure and an open "> n" class its lower limit. Both zero-flow
// texts yield 0, and the unknown text yields no value.
TEST(WachttijdKlasseSeconden, MiddleOfAClassLowerLimitOfAnOpenOne)
{
    const struct {
        const char* klasse;
        std::optional<int> seconden;
    } gevallen[] = {
        {"0 sec.", 0},
        {"> 0 sec.", 0},
        {"3 sec. (0 - 5 sec.)", 3},
        {"28 sec. (25 - 30 sec.)", 28},
        {"> 5 sec.", 5},
        {"> 30 sec.", 30},
        {"Onbekend (intensiteit >= 2000).", {}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(vdl::WachttijdKlasseSeconden(g.klasse), g.seconden) << g.klasse;
}
