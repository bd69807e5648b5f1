#include "bereken/GroeiJson.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Data = VANDRELO_TEST_DATA;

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
    EXPECT_EQ(vdl::GroeiProjectBestanden({voorbeeld, ontbreekt}, {50, 300, 1}, uit, fout), 2);
    const std::vector<std::string> regels = Regels(uit.str());
    ASSERT_EQ(regels.size(), 2u);

    const vdl::Json groei = vdl::Json::parse(regels[0]);
    std::vector<std::string> sleutels;
    for (auto lid = groei.begin(); lid != groei.end(); ++lid)
        sleutels.push_back(lid.key());
    EXPECT_EQ(sleutels, (std::vector<std::string>{"Bestand", "Bereik", "Slop", "Harders", "Brilon", "Akcelik",
                                                  "Oversteekbaarheid"}));
    EXPECT_EQ(groei["Bereik"].dump(), R"({"Van":0.5,"Tot":3.0,"Stap":0.01})");

    const vdl::Json& harders = groei["Harders"];
    EXPECT_EQ(harders["Figuur"], "Kleinste restcapaciteit");
    EXPECT_EQ(harders["BijHuidig"].dump(),
              R"({"Factor":1.0,"Waarde":417,"Tekst":"417","Plaats":"stroom 4","Overschreden":[]})");
    EXPECT_EQ(harders["Grenzen"].dump(),
              R"([{"Grens":"Acceptabel: Nee","Lijn":126,"Kritiek":"1,63","AlBijHuidig":false,"Factor":1.63,)"
              R"("Plaats":"stroom 4"}])");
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

// Akçelik with traffic and no saturation flow fails today; without a cycle
// it has no limits, and says why.
TEST(GroeiJson, AkcelikWithoutSaturationFlowOrCycle)
{
    vdl::ProjectData data;
    data.AkcelikK = 0;
    data.AkcelikI = 500;
    const vdl::Json zonderK = vdl::GroeiJson(vdl::GroeiGevoeligheid(data))["Akcelik"];
    EXPECT_EQ(zonderK["BijHuidig"].dump(),
              R"({"Factor":1.0,"Waarde":null,"Tekst":"","Overschreden":["Verzadigingsgraad )"
              "\u2265"
              R"( 1,00"]})");
    EXPECT_EQ(zonderK["Grenzen"][0]["Kritiek"], "al bij 1,00");
    EXPECT_FALSE(zonderK.contains("GeenOordeel"));

    data.AkcelikK = 1800;
    data.AkcelikC = 0;
    const vdl::Json zonderC = vdl::GroeiJson(vdl::GroeiGevoeligheid(data))["Akcelik"];
    EXPECT_TRUE(zonderC["Grenzen"].empty());
    EXPECT_EQ(zonderC["GeenOordeel"], "cyclustijd (C) is 0");
    EXPECT_FALSE(zonderC["Curve"][0].contains("Overschreden"));
}

}  // namespace
