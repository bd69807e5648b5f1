/*
 * Tests the text written out by HardersExactTekst and HardersExactSchrijven. The text is built
 * from an input and its HardersRekenen result. It holds header lines taken from the input, then a
 * tab-separated row per stream, then part-junction rows after "Als deelkruispunten:". Every line
 * ends in CRLF and every real number uses one fixed 14-decimal exponent format.
 * HardersExactSchrijven writes that same text to a file, replacing any earlier content, and throws
 * std::runtime_error when the path cannot be opened.
 */
#include "harders/HardersExact.h"
#include "harders/HardersRekenen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

using namespace vdl;

namespace {

// A T-junction at 50 km/h, "B6", Lw 6 m, all level, no own lanes, with only
// 110 pae/h turning left from arm 1 and 440 pae/h straight on from arm 3
// (q3 = 100, q8 = 400).
HardersInvoer KleinTKruispunt()
{
    // Intensiteit is indexed by stream number minus one. All other fields keep their defaults,
    // which give the 50, "B6" and Lw 6 of the expected header.
    HardersInvoer invoer;
    invoer.TKruispunt = true;
    invoer.Intensiteit[3 - 1] = 110;
    invoer.Intensiteit[8 - 1] = 440;
    return invoer;
}

// Real numbers are written with a leading space, 14 decimals and a signed four-digit exponent.
// These strings are that format for the values the comments name.
const std::string t50 = " 5.00000000000000E+0000";
const std::string t60 = " 6.00000000000000E+0000";
const std::string t65 = " 6.50000000000000E+0000";
const std::string nul = " 0.00000000000000E+0000";
const std::string vrij = " 1.00010000000000E+0000";   // Alfa at IC 0
const std::string ic3 = " 1.39240506329114E+0001";    // 110 / 790 x 100
const std::string alfa3 = " 9.00100000000000E-0001";  // class 13 < IC <= 14

// Puts the stream name, already padded to four characters, before the rest of the row and closes
// it with CRLF.
std::string Regel(const std::string& nm, const std::string& rest)
{
    return nm + rest + "\r\n";
}

}  // namespace

TEST(HardersExact, KleinVoorbeeldMetDeHandUitgewerkt)
{
    // Stream 3 crosses 400 veh/h (Pb 790); stream 5 = Round(0.9001 x 1.0001 x 530),
    // stream 6 = Round(470 x 0.9001), stream 12 has no capacity on a T-junction.
    // The lane 4, 6 carries nothing, so 4 and 6 show their own Pw.
    const std::string verwacht =
        "\r\n"
        "Drietak\r\n"
        "50\r\n"
        "B6\r\n"
        "6\r\n"
        "2x1 rechtdoor\r\n"
        "\r\n"
        "Nm  IPAE\tSomQ\tT\t\t\tPb\tIC\t\t\tAlfa\t\t\tPv\tPw\tPo\tRcap\r\n"
        "\r\n" +
        Regel("3   ", "110\t\t400\t" + t50 + "\t790\t" + ic3 + "\t" + alfa3 + "\t790\t790\t790\t680") +
        Regel("4   ", "0\t\t400\t" + t50 + "\t790\t" + nul + "\t" + vrij + "\t790\t790\t790\t790") +
        Regel("5   ", "0\t\t500\t" + t60 + "\t530\t" + nul + "\t" + vrij + "\t477\t477\t477\t477") +
        Regel("6   ", "0\t\t500\t" + t65 + "\t470\t" + nul + "\t" + vrij + "\t423\t423\t423\t423") +
        Regel("9   ", "0\t\t0\t" + t50 + "\t1210\t" + nul + "\t" + vrij + "\t1210\t1210\t1210\t1210") +
        Regel("10  ", "0\t\t0\t" + t50 + "\t1210\t" + nul + "\t" + vrij + "\t1210\t1210\t1210\t1210") +
        Regel("11  ", "0\t\t500\t" + t60 + "\t530\t" + nul + "\t" + vrij + "\t477\t477\t477\t477") +
        Regel("12  ", "0\t\t500\t" + t65 + "\t470\t" + nul + "\t" + vrij + "\t0\t1\t0\t0") +
        "Als deelkruispunten:\r\n" + Regel("3A  ", "110\t\t400\t" + t50 + "\t790\t" + ic3 + "\t" + alfa3 + "\t790\t0") +
        Regel("5A  ", "0\t\t400\t" + t60 + "\t610\t" + nul + "\t" + vrij + "\t610\t0") +
        Regel("5B  ", "0\t\t100\t" + t60 + "\t890\t" + nul + "\t" + vrij + "\t801\t0") +
        Regel("6A  ", "0\t\t400\t" + t65 + "\t530\t" + nul + "\t" + vrij + "\t530\t0") +
        Regel("6B  ", "0\t\t100\t" + t65 + "\t810\t" + nul + "\t" + vrij + "\t729\t0") +
        Regel("9A  ", "0\t\t100\t" + t50 + "\t1070\t" + nul + "\t" + vrij + "\t963\t0") +
        Regel("11A ", "0\t\t100\t" + t60 + "\t890\t" + nul + "\t" + vrij + "\t801\t0\t") +
        Regel("11B ", "0\t\t400\t" + t60 + "\t610\t" + nul + "\t" + vrij + "\t610\t0\t") +
        Regel("12A ", "0\t\t100\t" + t65 + "\t810\t" + nul + "\t" + vrij + "\t0\t0\t") +
        Regel("12B ", "0\t\t400\t" + t65 + "\t530\t" + nul + "\t" + vrij + "\t0\t0\t") + "\r\n";

    const HardersInvoer invoer = KleinTKruispunt();
    // The whole text is compared in one piece, so spacing, order and line endings all count.
    EXPECT_EQ(HardersExactTekst(invoer, HardersRekenen(invoer)), verwacht);
}

TEST(HardersExact, KopregelsVolgenDeInvoer)
{
    HardersInvoer invoer;
    invoer.OpstelruimteAanwezig = true;
    invoer.Snelheid = 90;
    invoer.Voorrang = Voorrangsregeling::B7;
    invoer.Lw = 30;
    // The lambda captures invoer by reference and recomputes each time. The changes made after the
    // first check therefore show up in the second.
    const auto kop = [&invoer](std::size_t lengte) {
        return HardersExactTekst(invoer, HardersRekenen(invoer)).substr(0, lengte);
    };
    // OpstelruimteAanwezig turns the variant into "Viertak2".
    const std::string viertak2 = "\r\nViertak2\r\n90\r\nB7\r\n30\r\n2x1 rechtdoor\r\n";
    EXPECT_EQ(kop(viertak2.size()), viertak2);

    invoer.OpstelruimteAanwezig = false;
    invoer.RechtdoorArm3 = 2;
    // RechtdoorArm3 = 2 turns the last header line into "2x2 rechtdoor".
    const std::string viertak = "\r\nViertak\r\n90\r\nB7\r\n30\r\n2x2 rechtdoor\r\n";
    EXPECT_EQ(kop(viertak.size()), viertak);
}

TEST(HardersExact, SchrijftDeTekstNaarHetBestand)
{
    // A directory of its own under gtest's temp directory, removed again at the end of the test.
    const std::filesystem::path map = std::filesystem::path(testing::TempDir()) / "harders_exact_test";
    std::filesystem::create_directories(map);
    const std::filesystem::path pad = map / HardersExactBestandsnaam;
    {
        std::ofstream oud(pad, std::ios::binary);
        // After writing, only the new text may remain. A file that was only overwritten from the
        // start would keep the tail of these 5000 bytes.
        oud << std::string(5000, 'x');  // an older, longer file is replaced entirely
    }
    const HardersInvoer invoer = KleinTKruispunt();
    const HardersResultaat resultaat = HardersRekenen(invoer);
    HardersExactSchrijven(pad, invoer, resultaat);

    // Read in binary mode so that the CRLF line endings come back unchanged.
    std::ifstream bestand(pad, std::ios::binary);
    const std::string inhoud{std::istreambuf_iterator<char>(bestand), std::istreambuf_iterator<char>()};
    EXPECT_EQ(inhoud, HardersExactTekst(invoer, resultaat));
    std::filesystem::remove_all(map);
}

TEST(HardersExact, OnschrijfbaarBestandGeeftEenFout)
{
    // The parent directory is never created, so the file cannot be opened and the writer must
    // throw.
    const std::filesystem::path pad =
        std::filesystem::path(testing::TempDir()) / "bestaat_niet_harders" / HardersExactBestandsnaam;
    const HardersInvoer invoer;
    EXPECT_THROW(HardersExactSchrijven(pad, invoer, HardersRekenen(invoer)), std::runtime_error);
}
