/*
 * Tests the growth-sensitivity JSON. GroeiProjectBestanden writes one line per file with the
 * factor range and the growth assumptions. Per method it adds the value today, the critical
 * factors with their years, and a curve over the range. It returns 2 when a file cannot be read. A
 * replacement can override the base year or the growth; GroeiJson is also called directly on
 * ProjectData for the Akçelik edge cases.
 */
#include "bereken/GroeiJson.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Data = VANDRELO_TEST_DATA;

// Splits the output into lines, without their newline characters.
std::vector<std::string> Regels(const std::string& tekst)
{
    std::istringstream stroom(tekst);
    std::vector<std::string> regels;
    for (std::string regel; std::getline(stroom, regel);)
        regels.push_back(regel);
    return regels;
}

TEST(GroeiProjectBestanden, OneLinePerFileWithCriticalFactorsAndCurves)
{
    std::ostringstream uit;
    std::ostringstream fout;
    const std::string voorbeeld = Data + "/Groeivoorbeeld.vdl";
    const std::string ontbreekt = Data + "/bestaat-niet.vdl";
    // The range is given in hundredths, so {50, 300, 1} becomes Van 0.5, Tot 3.0 and Stap 0.01.
    // The replacement {2026, {}} sets only the base year and leaves the growth of 1.5. One
    // unreadable file makes the result 2, while the other file still gets its line.
    EXPECT_EQ(vdl::GroeiProjectBestanden({voorbeeld, ontbreekt}, {50, 300, 1}, uit, fout, std::nullopt, {2026, {}}), 2);
    const std::vector<std::string> regels = Regels(uit.str());
    ASSERT_EQ(regels.size(), 2u);

    const vdl::Json groei = vdl::Json::parse(regels[0]);
    std::vector<std::string> sleutels;
    for (auto lid = groei.begin(); lid != groei.end(); ++lid)
        sleutels.push_back(lid.key());
    EXPECT_EQ(sleutels, (std::vector<std::string>{"Bestand", "Bereik", "Groei", "Slop", "Harders", "Brilon", "Akcelik",
                                                  "Oversteekbaarheid"}));
    EXPECT_EQ(groei["Bereik"].dump(), R"({"Van":0.5,"Tot":3.0,"Stap":0.01})");
    EXPECT_EQ(groei["Groei"].dump(), R"({"Basisjaar":2026,"JaarlijkseGroei":1.5})");

    const vdl::Json& harders = groei["Harders"];
    EXPECT_EQ(harders["Figuur"], "Kleinste restcapaciteit");
    EXPECT_EQ(harders["BijHuidig"].dump(),
              R"({"Factor":1.0,"Waarde":417,"Tekst":"417","Plaats":"stroom 4","Overschreden":[]})");
    EXPECT_EQ(harders["Grenzen"].dump(),
              R"([{"Grens":"Acceptabel: Nee","Lijn":126,"Kritiek":"1,63","Jaar":"2059","AlBijHuidig":false,)"
              R"("Factor":1.63,"Plaats":"stroom 4"}])");
    // The curve has (3.0 - 0.5) / 0.01 + 1 = 251 points, so index 113 is factor 0.5 + 1.13 = 1.63,
    // the first where the limit is exceeded; index 112, at 1.62, is still within it.
    ASSERT_EQ(harders["Curve"].size(), 251u);
    EXPECT_EQ(harders["Curve"][113]["Factor"], 1.63);
    EXPECT_EQ(harders["Curve"][113]["Overschreden"].dump(), R"(["Acceptabel: Nee"])");
    EXPECT_EQ(harders["Curve"][112]["Overschreden"].dump(), "[]");

    const vdl::Json& oversteek = groei["Oversteekbaarheid"];
    EXPECT_TRUE(oversteek["Grenzen"].empty());
    EXPECT_FALSE(oversteek["BijHuidig"].contains("Overschreden")) << "crossability has no verdict";
    EXPECT_EQ(oversteek["BijHuidig"]["Waarde"], 3);

    EXPECT_EQ(regels[1],
              R"({"Bestand": ")" + ontbreekt + R"(", "Fout": "Kan bestand \")" + ontbreekt + R"(\" niet openen."})");
}

// Harders' reserve in Groeivoorbeeld.vdl fails first at 1,63: reached after
// 33 years at 1,50 % (1,015^32 = 1,610, 1,015^33 = 1,634), 17 at 3 %
// (1,03^16 = 1,605, 1,03^17 = 1,653) and 98 at 0,5 % (1,005^97 = 1,623,
// 1,005^98 = 1,631).
TEST(GroeiProjectBestanden, TheYearFollowsTheFilesAssumptionsUnlessReplaced)
{
    const std::string voorbeeld = Data + "/Groeivoorbeeld.vdl";
    // The process id in the name keeps parallel test runs from writing the same file.
    const std::string metGroei =
        (std::filesystem::temp_directory_path() / ("vandrelo-groeijson-" + std::to_string(getpid()) + ".vdl")).string();
    {
        std::ifstream in(voorbeeld, std::ios::binary);
        std::ofstream uit(metGroei, std::ios::binary);
        // The copy gets a growth section of its own: base year 2010 and 3,00 %, written with a
        // decimal comma.
        uit << in.rdbuf() << "\r\n[**Groei**]\r\nBasisjaar=2010\r\nJaarlijkseGroei=3,00\r\n";
    }
    const int vandaag = int(vdl::Vandaag().year());
    // In a replacement the first field is a base year and the second a growth in hundredths of a
    // percent; an empty field keeps the file's value, so 50 on the copy gives 0,5 % from 2010 and
    // 2010 + 98 = 2108.
    const struct {
        std::string bestand;
        vdl::GroeiAannamesVervanging vervanging;
        int basisjaar;
        double groei;
        int jaar;
    } gevallen[] = {
        {voorbeeld, {}, vandaag, 1.5, vandaag + 33},
        {voorbeeld, {{}, 300}, vandaag, 3.0, vandaag + 17},
        {metGroei, {}, 2010, 3.0, 2027},
        {metGroei, {{}, 50}, 2010, 0.5, 2108},
        {metGroei, {2030, {}}, 2030, 3.0, 2047},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bestand + " " + std::to_string(g.jaar));
        std::ostringstream uit;
        std::ostringstream fout;
        ASSERT_EQ(vdl::GroeiProjectBestanden({g.bestand}, {}, uit, fout, std::nullopt, g.vervanging), 0) << fout.str();
        const vdl::Json groei = vdl::Json::parse(uit.str());
        EXPECT_EQ(groei["Groei"]["Basisjaar"], g.basisjaar);
        EXPECT_EQ(groei["Groei"]["JaarlijkseGroei"], g.groei);
        EXPECT_EQ(groei["Harders"]["Grenzen"][0]["Kritiek"], "1,63");
        EXPECT_EQ(groei["Harders"]["Grenzen"][0]["Jaar"], std::to_string(g.jaar));
    }
    std::filesystem::remove(metGroei);
}

// Akçelik with traffic and no saturation flow fails today; without a cycle
// it has no limits, and says why.
TEST(GroeiJson, AkcelikWithoutSaturationFlowOrCycle)
{
    vdl::ProjectData data;
    data.AkcelikK = 0;
    data.AkcelikI = 500;
    // With traffic but a saturation flow K of 0, there is no value today and the degree of
    // saturation is already at least 1,00. The critical factor then reads as reached at 1,00.
    const vdl::Json zonderK = vdl::GroeiJson(vdl::GroeiGevoeligheid(data))["Akcelik"];
    EXPECT_EQ(zonderK["BijHuidig"].dump(),
              R"({"Factor":1.0,"Waarde":null,"Tekst":"","Overschreden":["Verzadigingsgraad )"
              "\u2265"
              R"( 1,00"]})");
    EXPECT_EQ(zonderK["Grenzen"][0]["Kritiek"], "al bij 1,00");
    EXPECT_FALSE(zonderK.contains("GeenOordeel"));

    data.AkcelikK = 1800;
    data.AkcelikC = 0;
    // With a cycle time of 0 nothing can be judged: Grenzen is empty, GeenOordeel gives the reason
    // and curve points carry no verdict.
    const vdl::Json zonderC = vdl::GroeiJson(vdl::GroeiGevoeligheid(data))["Akcelik"];
    EXPECT_TRUE(zonderC["Grenzen"].empty());
    EXPECT_EQ(zonderC["GeenOordeel"], "cyclustijd (C) is 0");
    EXPECT_FALSE(zonderC["Curve"][0].contains("Overschreden"));
}

}  // namespace
