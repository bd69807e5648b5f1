/*
 * Tests the growth section of the project file: a base year and a yearly growth kept in hundredths
 * of a percent, so -275 is written as "-2,75". The section follows the Brilon keys and comes
 * before the scenarios. Defaults write no section at all. On reading, a damaged value gets its
 * default, adds a single warning and marks the document as changed. The fixture supplies the
 * folder, the document state, the messages, the read record and the Open and Standaard helpers.
 */
#include "ProjectBestandTestHulp.h"

#include "model/GroeiBestand.h"
#include "model/ScenarioBewerkingen.h"

#include <string>
#include <vector>

namespace {

using namespace projectbestandtest;

// Each line, the last one included, ends in CRLF, as the writer writes it.
std::string Regels(std::initializer_list<const char*> regels)
{
    std::string tekst;
    for (const char* r : regels)
        tekst += std::string(r) + "\r\n";
    return tekst;
}

// For both separators, the expected bytes fix the section's place between the last Brilon key and
// the scenario header. Reading the result must give the same record with no warning and an
// unchanged document. ProjectBestandTekst of the read record must reproduce the saved bytes
// exactly.
TEST_F(ProjectBestandTest, GrowthAssumptionsSurviveSaveAndOpenBeforeTheScenarios)
{
    ProjectData origineel = Standaard();
    origineel.Groei = {2019, -275};
    origineel.Scenarios.front().Naam = "Ochtendspits 2019";
    // An empty text means the scenario was added.
    ASSERT_EQ(vdl::VoegScenarioMetFactorToe(origineel, "Ochtendspits 2030", 1.18), "");
    for (const char decimaalTeken : {',', '.'}) {
        SCOPED_TRACE(decimaalTeken);
        const auto naam = (map / "groei.vdl").string();
        ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, origineel, document, decimaalTeken, meldingen));
        const std::string bytes = LeesBytes(naam);
        const std::string groei =
            std::string("BrilonIntenR12=0\r\n\r\n[**Groei**]\r\nBasisjaar=2019\r\nJaarlijkseGroei=-2") + decimaalTeken +
            "75\r\n\r\n[**Scenario's**]\r\n";
        EXPECT_NE(bytes.find(groei), std::string::npos);

        // Open reads these bytes into the fixture's data, document and messages.
        ASSERT_TRUE(Open(bytes));
        EXPECT_EQ(data, origineel);
        EXPECT_TRUE(meldingen.waarschuwingen.empty());
        EXPECT_FALSE(document.BestandGewijzigd);
        EXPECT_EQ(vdl::ProjectBestandTekst(data, decimaalTeken), bytes);
    }
}

// Either assumption away from its default writes both, so that a fixed base
// year never moves; the defaults write nothing.
TEST_F(ProjectBestandTest, TheGrowthSectionIsWrittenWhenEitherAssumptionIsSet)
{
    struct Geval {
        vdl::GroeiAannames groei;
        std::string sectie;
    };
    // A base year with zero growth is still written, so that a set year is never lost. Growth is
    // written with two decimals: 5 hundredths becomes "0,05".
    const std::vector<Geval> gevallen{
        {{}, ""},
        {{2026, 150}, Regels({"", "[**Groei**]", "Basisjaar=2026", "JaarlijkseGroei=1,50"})},
        {{2100, 0}, Regels({"", "[**Groei**]", "Basisjaar=2100", "JaarlijkseGroei=0,00"})},
        {{1900, 2500}, Regels({"", "[**Groei**]", "Basisjaar=1900", "JaarlijkseGroei=25,00"})},
        {{2200, -1000}, Regels({"", "[**Groei**]", "Basisjaar=2200", "JaarlijkseGroei=-10,00"})},
        {{2030, 5}, Regels({"", "[**Groei**]", "Basisjaar=2030", "JaarlijkseGroei=0,05"})},
    };
    for (const Geval& geval : gevallen) {
        ProjectData project = Standaard();
        project.Groei = geval.groei;
        EXPECT_EQ(vdl::GroeiDeelTekst(project, ','), geval.sectie) << geval.sectie;
    }
}

// Each case appends a growth section to the default file. Keys match in any case, and a blank
// after "=" is allowed in the year. "3,000" is accepted as 300 hundredths but "1,505" is refused.
// A missing growth key quietly gives 150. A year outside 1900 to 2200 gives no year. A later
// duplicate key wins. Two faults share one header. A long value shows only its first 40
// characters.
TEST_F(ProjectBestandTest, ADamagedGrowthValueGetsItsDefaultAndAMessage)
{
    const std::string basis = vdl::ProjectBestandTekst(Standaard(), ',');
    const std::string jaarFout =
        "Het basisjaar \"%\" is geen jaar van 1900 tot en met 2200; het jaar van vandaag "
        "wordt gebruikt.";
    const std::string groeiFout =
        "De jaarlijkse groei \"%\" is geen percentage van -10,00 tot en met 25,00 in "
        "hooguit twee decimalen; 1,50 % wordt gebruikt.";
    const auto met = [](std::string tekst, const std::string& waarde) {
        return tekst.replace(tekst.find('%'), 1, waarde);
    };
    const std::string kop = "De groeiaannamen in het bestand zijn beschadigd. ";
    struct Geval {
        std::string regels;
        vdl::GroeiAannames groei;
        std::string melding;
    };
    const std::vector<Geval> gevallen{
        {Regels({"Basisjaar=2031", "JaarlijkseGroei=2.5"}), {2031, 250}, ""},
        {Regels({"basisjaar= 2031", "JAARLIJKSEGROEI=-0,5"}), {2031, -50}, ""},
        {Regels({"Basisjaar=2031", "JaarlijkseGroei=3,000"}), {2031, 300}, ""},
        {Regels({"Basisjaar=2031"}), {2031, 150}, ""},
        {Regels({"Basisjaar=2031", "Basisjaar=2032"}), {2032, 150}, ""},
        {Regels({"Basisjaar=1899", "JaarlijkseGroei=1,00"}), {std::nullopt, 100}, kop + met(jaarFout, "1899")},
        {Regels({"Basisjaar=2201"}), {std::nullopt, 150}, kop + met(jaarFout, "2201")},
        {Regels({"Basisjaar=twintig", "JaarlijkseGroei=2"}), {std::nullopt, 200}, kop + met(jaarFout, "twintig")},
        {Regels({"Basisjaar=", "JaarlijkseGroei=2"}), {std::nullopt, 200}, kop + met(jaarFout, "")},
        {Regels({"Basisjaar=2026,5"}), {std::nullopt, 150}, kop + met(jaarFout, "2026,5")},
        {Regels({"Basisjaar=2030", "JaarlijkseGroei=25,01"}), {2030, 150}, kop + met(groeiFout, "25,01")},
        {Regels({"Basisjaar=2030", "JaarlijkseGroei=-10,01"}), {2030, 150}, kop + met(groeiFout, "-10,01")},
        {Regels({"Basisjaar=2030", "JaarlijkseGroei=1,505"}), {2030, 150}, kop + met(groeiFout, "1,505")},
        {Regels({"Basisjaar=2030", "JaarlijkseGroei=1,5%"}), {2030, 150}, kop + met(groeiFout, "1,5%")},
        {Regels({"Basisjaar=2030", "JaarlijkseGroei=1,2,3"}), {2030, 150}, kop + met(groeiFout, "1,2,3")},
        {Regels({"Basisjaar=0", "JaarlijkseGroei=veel"}),
         {std::nullopt, 150},
         kop + met(jaarFout, "0") + " " + met(groeiFout, "veel")},
        {"Basisjaar=2030\r\nJaarlijkseGroei=" + std::string(60, '9') + "\r\n",
         {2030, 150},
         kop + met(groeiFout, std::string(40, '9') + "...")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.regels);
        // Messages and document state are reset, so that each case is judged on its own reading.
        meldingen = {};
        document = {};
        ASSERT_TRUE(Open(basis + "\r\n[**Groei**]\r\n" + geval.regels));
        EXPECT_EQ(data.Groei, geval.groei);
        if (geval.melding.empty()) {
            EXPECT_TRUE(meldingen.waarschuwingen.empty());
        } else {
            EXPECT_EQ(meldingen.waarschuwingen, std::vector<std::string>{geval.melding});
        }
        EXPECT_TRUE(meldingen.fouten.empty());
        // The document counts as changed exactly when a default replaced a damaged value.
        EXPECT_EQ(document.BestandGewijzigd, !geval.melding.empty());
        // Nothing else of the project changed.
        ProjectData rest = data;
        rest.Groei = {};
        EXPECT_EQ(rest, Standaard());
    }
}

}  // namespace
