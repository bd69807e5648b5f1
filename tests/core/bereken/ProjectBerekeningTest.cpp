/*
 * Tests the batch calculation. BerekenProjectBestanden reads each named project file and writes
 * one JSON line per file, in the order given. Each line starts with the file name and goes on with
 * Slop, Harders, Brilon, Akcelik, Oversteekbaarheid and the messages. A failing file still gets
 * its line, holding only its name and the error, and the same error goes to the error stream. The
 * result is 2 when a file fails and 0 otherwise.
 */
#include "bereken/ProjectBerekening.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Data = VANDRELO_TEST_DATA;

// Quotes and escapes a text the way the output does, so expected file names match even when a path
// holds characters that need escaping.
std::string JsonTekst(const std::string& tekst)
{
    return vdl::JsonRegel(vdl::Json(tekst));
}

// Builds the expected text of one Harders stream: its number as key, then IPAE, Po, Rcap,
// Wachttijd and Acceptabel in that order, all as strings.
std::string Stroom(const std::string& nm, const std::string& ipae, const std::string& po, const std::string& rcap,
                   const std::string& wachttijd, const std::string& acceptabel)
{
    return "\"" + nm + "\": {\"IPAE\": \"" + ipae + "\", \"Po\": \"" + po + "\", \"Rcap\": \"" + rcap +
           "\", \"Wachttijd\": \"" + wachttijd + "\", \"Acceptabel\": \"" + acceptabel + "\"}";
}

TEST(BerekenProjectBestanden, HardersWorkedExampleFromAProjectFile)
{
    std::ostringstream uit;
    std::ostringstream fout;
    EXPECT_EQ(vdl::BerekenProjectBestanden({Data + "/HardersVoorbeeld.vdl"}, uit, fout), 0);
    EXPECT_EQ(fout.str(), "");

    const std::string json = uit.str();
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(json.back(), '\n');
    // The only newline is the last character, so the whole file's result is one line.
    EXPECT_EQ(json.find('\n'), json.size() - 1) << "one line per file";
    // The first worked Harders example: streams 3 and 9 on their own lanes,
    // 4, 5, 6 and 10, 11, 12 on shared lanes of 244 with a reserve of 112.
    const std::string stromen =
        "\"Harders\": {\"Variant\": \"Viertak\", \"Stromen\": {" + Stroom("3", "110", "750", "640", "0 sec.", "Ja") +
        ", " + Stroom("4", "66", "244", "112", ">20 sec.", "Nee") + ", " +
        Stroom("5", "22", "244", "112", ">20 sec.", "Nee") + ", " + Stroom("6", "44", "244", "112", ">20 sec.", "Nee") +
        ", " + Stroom("9", "110", "750", "640", "0 sec.", "Ja") + ", " +
        Stroom("10", "66", "244", "112", ">20 sec.", "Nee") + ", " +
        Stroom("11", "22", "244", "112", ">20 sec.", "Nee") + ", " +
        Stroom("12", "44", "244", "112", ">20 sec.", "Nee") + "}}";
    EXPECT_NE(json.find(stromen), std::string::npos) << json;
    // rfind from position 0 only matches at the start, so this checks that the line begins with
    // the file name followed by Slop.
    EXPECT_EQ(json.rfind("{\"Bestand\": " + JsonTekst(Data + "/HardersVoorbeeld.vdl") + ", \"Slop\": {", 0), 0u)
        << json;
    for (const char* deel :
         {"\"Brilon\": {\"Arm1\": {\"DoetMee\": true", "\"Arm4\": {",
          "\"Akcelik\": {\"AfrijcapaciteitPerSec\": ", "\"Oversteekbaarheid\": {", "\"Meldingen\": ["}) {
        EXPECT_NE(json.find(deel), std::string::npos) << deel;
    }
}

TEST(BerekenProjectBestanden, OneLinePerFileInOrderAndAnUnreadableFileGivesItsError)
{
    std::ostringstream uit;
    std::ostringstream fout;
    const std::string standaard = Data + "/Standaard.vdl";
    const std::string ontbreekt = Data + "/bestaat-niet.vdl";
    const std::string voorbeeld = Data + "/HardersVoorbeeld.vdl";
    // Four files, two of them missing: each failure is reported once on the error stream, in
    // order. No failure stops the files after it, and the result is 2.
    EXPECT_EQ(vdl::BerekenProjectBestanden({standaard, ontbreekt, voorbeeld, ontbreekt}, uit, fout), 2);
    const std::string melding = "Kan bestand \"" + ontbreekt + "\" niet openen.";
    EXPECT_EQ(fout.str(), melding + "\n" + melding + "\n");

    std::istringstream stroom(uit.str());
    std::vector<std::string> regels;
    for (std::string regel; std::getline(stroom, regel);) {
        regels.push_back(regel);
    }
    ASSERT_EQ(regels.size(), 4u) << uit.str();
    const auto begin = [](const std::string& naam) { return "{\"Bestand\": " + JsonTekst(naam) + ", "; };
    EXPECT_EQ(regels[0].rfind(begin(standaard) + "\"Slop\": ", 0), 0u) << regels[0];
    EXPECT_NE(regels[0].find("\"Stromen\": {\"3\": {\"IPAE\": \"0\", "), std::string::npos);
    const std::string fouteRegel = begin(ontbreekt) + "\"Fout\": " + JsonTekst(melding) + "}";
    EXPECT_EQ(regels[1], fouteRegel);
    EXPECT_EQ(regels[2].rfind(begin(voorbeeld) + "\"Slop\": ", 0), 0u) << regels[2];
    EXPECT_NE(regels[2].find(Stroom("3", "110", "750", "640", "0 sec.", "Ja")), std::string::npos);
    EXPECT_EQ(regels[3], fouteRegel);
}

// A file that gives no results says why in its own line and on standard
// error, also where the window shows no message (a negative version).
TEST(BerekenProjectBestanden, EveryFileThatFailsSaysWhy)
{
    namespace fs = std::filesystem;
    // One directory per process id keeps parallel runs apart; the directory itself also serves as
    // a path that is not a file.
    const fs::path map = fs::temp_directory_path() / ("vandrelo-bereken-" + std::to_string(getpid()));
    fs::create_directories(map);
    const auto bestand = [&map](const std::string& naam, const std::string& inhoud) {
        // The temporary stream is destroyed at the end of the statement, which closes the file
        // before its path is returned and read.
        std::ofstream(map / naam, std::ios::binary) << inhoud;
        return (map / naam).string();
    };
    const std::string algemeen = "[**Algemeen**]\r\nBestandsversie=";
    struct Geval {
        std::string naam;
        std::string fout;
    };
    // Made before the table because its expected message contains its own path.
    const std::string negatief = bestand("negatief.vdl", algemeen + "-1\r\n");
    // Version -1 is not a project file and version 0 is too old. Version 100 with a real in an
    // integer field fails on conversion, quoting that field's text. The directory cannot be opened
    // as a file.
    const Geval gevallen[] = {
        {negatief, "Kan bestand \"" + negatief + "\" niet openen: het is geen projectbestand dat Vandrelo kan lezen."},
        {bestand("nul.vdl", algemeen + "0\r\n"),
         "Dit bestand is met een oudere versie van Vandrelo gemaakt en kan niet worden geopend."},
        {bestand("getal.vdl", algemeen + "100\r\n[**Slop**]\r\nSlopIntenArm1=1e3\r\n"),
         "''1e3'' is not a valid integer value"},
        {map.string(), "Kan bestand \"" + map.string() + "\" niet openen."},
    };
    for (const Geval& geval : gevallen) {
        std::ostringstream uit;
        std::ostringstream fout;
        EXPECT_EQ(vdl::BerekenProjectBestanden({geval.naam}, uit, fout), 2) << geval.naam;
        // The output line holds only the name and the error, and the error stream gets the same
        // text on a line of its own.
        EXPECT_EQ(uit.str(), "{\"Bestand\": " + JsonTekst(geval.naam) + ", \"Fout\": " + JsonTekst(geval.fout) + "}\n");
        EXPECT_EQ(fout.str(), geval.fout + "\n");
    }
    fs::remove_all(map);
}

// Every field at the far end of what a file can hold, module by module, from
// the file to the labels: integers give exact numbers (no overflow on the
// way, which the sanitizer run would stop), and what lies beyond the double
// range reads "n.b.", never a number it is not.
TEST(BerekenProjectBestanden, ExtremeWaardenGevenGetallenOfNb)
{
    // The largest 32-bit integer and a value at the top of the double range, written with the
    // decimal comma project files use.
    const std::string grootsteInt = "2147483647";
    const std::string grootsteReal = "1,79769313486232E308";
    struct Geval {
        const char* module;
        std::vector<std::string> regels;
        std::vector<std::string> labels;
    };
    std::vector<std::string> harders = {"[**Harders**]"};
    // All twelve Harders streams get the largest integer.
    for (int ds = 1; ds <= 12; ++ds)
        harders.push_back("HardersIntenDS" + std::to_string(ds) + "=" + grootsteInt);
    const Geval gevallen[] = {
        {"Slop",
         {"[**Slop**]", "Slop8eUur=" + grootsteReal, "SlopIntenArm1=" + grootsteInt, "SlopIntenArm2=5"},
         {R"("WaardeA": "n.b.")", R"("Label44": "a = n.b.   :   Maatregel noodzakelijk")"}},
        // 999999999 after the spin edit's limit: 909090908 vehicles, 999999999 pae.
        {"Harders", harders, {R"("3": {"IPAE": "999999999", "Po": "190", "Rcap": "-999999809")"}},
        // Capacity 1 against 2999999997 pae: a ratio of 2999999997 and the
        // largest queue the method gives, 2999999997 x 1499999999.
        {"Brilon",
         {"[**Brilon/Stuwe**]", "BrilonIntenR1=" + grootsteInt, "BrilonIntenR2=" + grootsteInt,
          "BrilonIntenR3=" + grootsteInt, "BrilonIntenR5=9420"},
         {R"("CapaciteitToerit": "1", "IcVerhouding": "2999999997,00")",
          R"("GemWachtrij": "4499999992500000003 pae", "GemWachttijd": "5399999996400 sec.")"}},
        // K and C at 99999999: W = 99999999 x (1 - u) / 2 with u = 1E-8.
        {"Akcelik",
         {"[**Akcelik**]", "AkcelikK=" + grootsteInt, "AkcelikI=1", "AkcelikC=" + grootsteInt, "AkcelikGeff=1",
          "AkcelikTf=" + grootsteInt},
         {R"("AfrijcapaciteitPerSec": "27777,78")", R"("WachttijdPerVoertuig": "49999999,00")"}},
        // Two widths of the largest double make a length beyond it; the
        // waiting time is then the band's longest.
        {"Oversteekbaarheid",
         {"[**Oversteekbaarheid**]", "OverstBreedteRijbaan=" + grootsteReal, "OverstBreedteParkeer=" + grootsteReal,
          "OverstSnelheid=1,2", "OverstMvtIntRijbaan=650"},
         {R"("Oversteeklengte": "n.b.", "OversteekduurZonderReactie": "n.b.", "BenodigdeOversteektijd": "n.b.")",
          R"("WachttijdTekst": "> 30 sec.")"}},
    };
    namespace fs = std::filesystem;
    const fs::path naam = fs::temp_directory_path() / ("vandrelo-uitersten-" + std::to_string(getpid()) + ".vdl");
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.module);
        // Each file starts with a version that reads, followed only by the lines of its module.
        std::string inhoud = "[**Algemeen**]\r\nBestandsversie=100\r\n";
        for (const std::string& regel : geval.regels)
            inhoud += regel + "\r\n";
        std::ofstream(naam, std::ios::binary) << inhoud;
        std::ostringstream uit;
        std::ostringstream fout;
        // Even at these extremes the calculation must succeed and return 0.
        ASSERT_EQ(vdl::BerekenProjectBestanden({naam.string()}, uit, fout), 0) << fout.str();
        const std::string json = uit.str();
        // Labels are searched from the module's own key onward, so the same text in an earlier
        // module cannot satisfy the check.
        const std::size_t module = json.find("\"" + std::string(geval.module) + "\": {");
        ASSERT_NE(module, std::string::npos);
        for (const std::string& label : geval.labels)
            EXPECT_NE(json.find(label, module), std::string::npos) << label << "\n" << json;
    }
    fs::remove(naam);
}

}  // namespace
