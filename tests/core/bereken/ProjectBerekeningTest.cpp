#include "bereken/ProjectBerekening.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const std::string Data = VANDRELO_TEST_DATA;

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
    EXPECT_EQ(vdl::BerekenProjectBestanden({Data + "/HardersVoorbeeld.vdl"}, ',', uit, fout), 0);
    EXPECT_EQ(fout.str(), "");

    const std::string json = uit.str();
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(json.back(), '\n');
    EXPECT_EQ(json.find('\n'), json.size() - 1) << "one line per file";
    // The first worked Harders example: streams 3 and 9 on their own lanes,
    // 4, 5, 6 and 10, 11, 12 on shared lanes of 244 with a reserve of 112.
    const std::string stromen = "\"Harders\": {\"Variant\": \"Viertak\", \"Stromen\": {" +
                                Stroom("3", "110", "750", "640", "0 sec.", "Ja") + ", " +
                                Stroom("4", "66", "244", "112", ">20 sec.", "Nee") + ", " +
                                Stroom("5", "22", "244", "112", ">20 sec.", "Nee") + ", " +
                                Stroom("6", "44", "244", "112", ">20 sec.", "Nee") + ", " +
                                Stroom("9", "110", "750", "640", "0 sec.", "Ja") + ", " +
                                Stroom("10", "66", "244", "112", ">20 sec.", "Nee") + ", " +
                                Stroom("11", "22", "244", "112", ">20 sec.", "Nee") + ", " +
                                Stroom("12", "44", "244", "112", ">20 sec.", "Nee") + "}}";
    EXPECT_NE(json.find(stromen), std::string::npos) << json;
    for (const char* deel : {"{\"Slop\": {", "\"Brilon\": {\"Arm1\": {\"DoetMee\": true", "\"Arm4\": {",
                             "\"Akcelik\": {\"AfrijcapaciteitPerSec\": ", "\"Oversteekbaarheid\": {",
                             "\"Meldingen\": ["}) {
        EXPECT_NE(json.find(deel), std::string::npos) << deel;
    }
}

TEST(BerekenProjectBestanden, UnreadableFileGivesItsMessageAndExitCode2AndTheOthersStillRun)
{
    std::ostringstream uit;
    std::ostringstream fout;
    const std::string ontbreekt = Data + "/bestaat-niet.vdl";
    EXPECT_EQ(vdl::BerekenProjectBestanden({Data + "/Standaard.vdl", ontbreekt, Data + "/HardersVoorbeeld.vdl"},
                                           ',', uit, fout),
              2);
    EXPECT_EQ(fout.str(), "Kan bestand \"" + ontbreekt + "\" niet openen.\n");

    std::istringstream regels(uit.str());
    std::string standaard;
    std::string voorbeeld;
    std::string rest;
    ASSERT_TRUE(std::getline(regels, standaard));
    ASSERT_TRUE(std::getline(regels, voorbeeld));
    EXPECT_FALSE(std::getline(regels, rest));
    EXPECT_NE(standaard.find("\"Stromen\": {\"3\": {\"IPAE\": \"0\", "), std::string::npos) << standaard;
    EXPECT_NE(voorbeeld.find(Stroom("3", "110", "750", "640", "0 sec.", "Ja")), std::string::npos);
}

}  // namespace
