#include "model/ProjectBestandFormaat.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using vdl::DocumentStatus;
using vdl::ProjectData;

struct OpgeslagenMeldingen : vdl::Meldingen {
    std::vector<std::string> fouten;
    std::vector<std::string> waarschuwingen;
    void Fout(const std::string& tekst) override { fouten.push_back(tekst); }
    void Waarschuwing(const std::string& tekst) override { waarschuwingen.push_back(tekst); }
};

std::string LeesBytes(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void SchrijfBytes(const fs::path& pad, const std::string& bytes)
{
    std::ofstream(pad, std::ios::binary) << bytes;
}

ProjectData Standaard()
{
    using namespace std::chrono;
    ProjectData data;
    DocumentStatus document;
    vdl::NieuwBestandInstellingen(data, document, 2026y / December / 11d);
    return data;
}

class ProjectBestandTest : public testing::Test {
protected:
    void SetUp() override
    {
        map = fs::temp_directory_path() / ("vandrelo-bestand-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map);
        fs::create_directories(map);
    }
    void TearDown() override
    {
        fs::permissions(map, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(map);
    }

    // Reads a file that holds the given lines (joined with CR LF) into a
    // fresh default project.
    bool Open(const std::string& inhoud, char decimaalTeken = ',')
    {
        SchrijfBytes(map / "invoer.vdl", inhoud);
        data = Standaard();
        return vdl::DataBestandOpenen((map / "invoer.vdl").string(), data, document, decimaalTeken, meldingen);
    }

    fs::path map;
    ProjectData data;
    DocumentStatus document;
    OpgeslagenMeldingen meldingen;
};

std::string Regels(std::initializer_list<std::string> regels)
{
    std::string tekst;
    for (const auto& regel : regels) {
        tekst += regel + "\r\n";
    }
    return tekst;
}

const std::string AlgemeenKop = "[**Algemeen**]\r\nBestandsversie=100\r\n";

TEST_F(ProjectBestandTest, DefaultsAreWrittenAsTheHandWrittenFixture)
{
    const std::string verwacht = LeesBytes(fs::path(VANDRELO_TEST_DATA) / "Standaard.vdl");
    ASSERT_FALSE(verwacht.empty());
    EXPECT_EQ(vdl::ProjectBestandTekst(Standaard(), ','), verwacht);

    document.BestandGewijzigd = true;
    const auto naam = (map / "standaard.vdl").string();
    ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, Standaard(), document, ',', meldingen));
    EXPECT_FALSE(document.BestandGewijzigd);
    EXPECT_EQ(LeesBytes(naam), verwacht);
    EXPECT_EQ(std::distance(fs::directory_iterator(map), fs::directory_iterator{}), 1) << "no temporary left";
}

TEST_F(ProjectBestandTest, FixtureReadsBackToTheDefaults)
{
    // Start from a record whose count texts differ from the file's, so the
    // comparison shows that every field was really read.
    SchrijfBytes(map / "invoer.vdl", LeesBytes(fs::path(VANDRELO_TEST_DATA) / "Standaard.vdl"));
    ProjectData leeg;
    DocumentStatus doc;
    ASSERT_TRUE(vdl::DataBestandOpenen((map / "invoer.vdl").string(), leeg, doc, ',', meldingen));
    EXPECT_EQ(leeg, Standaard());
    EXPECT_EQ(doc.BestandsNaam, (map / "invoer.vdl").string());
    EXPECT_TRUE(meldingen.fouten.empty());
}

TEST_F(ProjectBestandTest, EveryFieldSurvivesSaveAndOpen)
{
    ProjectData gewijzigd = Standaard();
    gewijzigd.TypeKruispunt = "T-kruispunt";
    gewijzigd.Omschrijving = "Café Zeeën € façade = plein";
    gewijzigd.NoordPijlNoorden = -45;
    gewijzigd.Slop8eUur = 12.25;
    gewijzigd.SlopIntenArm4 = 2147483647;
    gewijzigd.HardersIntenDS12 = -2147483647 - 1;
    gewijzigd.OverstBreedteRijbaan = 7.1;
    gewijzigd.OverstReactie = 1e-7;
    gewijzigd.OverstSnelheid = 1.5e20;
    gewijzigd.OverstMiddeneiland = true;
    gewijzigd.OverstPoisson = false;
    gewijzigd.BrilonArm3DoetMee = false;
    gewijzigd.BrilonRijstrokenRotonde = "code die geen dialoog kent";

    for (const char scheiding : {',', '.'}) {
        const auto naam = (map / "alles.vdl").string();
        ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, gewijzigd, document, scheiding, meldingen));
        ProjectData gelezen = Standaard();
        ASSERT_TRUE(vdl::DataBestandOpenen(naam, gelezen, document, scheiding, meldingen));
        EXPECT_EQ(gelezen, gewijzigd) << "separator " << scheiding;
    }
    EXPECT_TRUE(meldingen.fouten.empty());
}

TEST_F(ProjectBestandTest, NonAsciiTextIsStoredAsWindows1252)
{
    ProjectData metTekens = Standaard();
    metTekens.Omschrijving = "é ë € ç";
    metTekens.Arm1 = "Łódź";  // Ł and ź have no Windows-1252 form; ó has
    const auto naam = (map / "tekens.vdl").string();
    ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, metTekens, document, ',', meldingen));

    const std::string bytes = LeesBytes(naam);
    EXPECT_NE(bytes.find("Omschrijving=\xE9 \xEB \x80 \xE7\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Arm1=?\xF3" "d?\r\nArm2="), std::string::npos);

    ProjectData gelezen = Standaard();
    ASSERT_TRUE(vdl::DataBestandOpenen(naam, gelezen, document, ',', meldingen));
    EXPECT_EQ(gelezen.Omschrijving, "é ë € ç");
    EXPECT_EQ(gelezen.Arm1, "?ód?");
}

TEST_F(ProjectBestandTest, ReaderRules)
{
    // Sections in another order, keys shuffled, LF-only lines, unknown keys.
    ASSERT_TRUE(Open("[Databestand voor iets anders]\n"
                     "[**Slop**]\nSlopIntenArm2=7\nonbekend=3\nzonder is-teken\n\nSlopIntenArm1=5\n"
                     "[**Algemeen**]\nArm2=Noord\nBestandsversie=100\n"));
    EXPECT_EQ(data.SlopIntenArm1, 5);
    EXPECT_EQ(data.SlopIntenArm2, 7);
    EXPECT_EQ(data.Arm2, "Noord");

    // Capital keys match; a blank before "=" does not; the value runs to the
    // end of the line, "=" included; the later of two lines wins.
    ASSERT_TRUE(Open(Regels({"[**Algemeen**]", "BESTANDSVERSIE=100", "ARM1=Hoofdweg", "Arm2 =Zijweg",
                             "Omschrijving=a = b == c", "Arm3=eerst", "arm3=later", "Arm4="})));
    EXPECT_EQ(data.Arm1, "Hoofdweg");
    EXPECT_EQ(data.Arm2, "Straatnaam arm 2");
    EXPECT_EQ(data.Omschrijving, "a = b == c");
    EXPECT_EQ(data.Arm3, "later");
    EXPECT_EQ(data.Arm4, "");

    // A key counts only in its own section; a header must match exactly.
    ASSERT_TRUE(Open(AlgemeenKop + Regels({"SlopIntenArm1=9", "[**slop**]", "SlopIntenArm2=9",
                                           "[**Akcelik**] ", "AkcelikK=1"})));
    EXPECT_EQ(data.SlopIntenArm1, 0);
    EXPECT_EQ(data.SlopIntenArm2, 0);
    EXPECT_EQ(data.AkcelikK, 1900);
}

TEST_F(ProjectBestandTest, BooleanOtherThanOneOrZeroKeepsTheField)
{
    ASSERT_TRUE(Open(AlgemeenKop + Regels({"[**Oversteekbaarheid**]", "OverstPoisson=true",
                                           "OverstMiddeneiland= 1", "[**Brilon/Stuwe**]",
                                           "BrilonArm2DoetMee=0", "BrilonArm3DoetMee=2"})));
    EXPECT_TRUE(data.OverstPoisson);
    EXPECT_FALSE(data.OverstMiddeneiland);
    EXPECT_FALSE(data.BrilonArm2DoetMee);
    EXPECT_TRUE(data.BrilonArm3DoetMee);
}

TEST_F(ProjectBestandTest, MissingSectionKeepsItsDefaults)
{
    ASSERT_TRUE(Open(AlgemeenKop + Regels({"[**Akcelik**]", "AkcelikC=120"})));
    EXPECT_EQ(data.AkcelikC, 120);
    ProjectData verwacht = Standaard();
    verwacht.AkcelikC = 120;
    EXPECT_EQ(data, verwacht);
    EXPECT_FALSE(document.BestandGewijzigd);
}

TEST_F(ProjectBestandTest, VersionRules)
{
    const std::string nieuwer =
        "Dit bestand is met een nieuwere versie van Vandrelo gemaakt. Mogelijk wordt de data niet "
        "correct/volledig ingelezen. Upgrade het programma.";
    const std::string ouder = "Dit bestand is met een oudere versie van Vandrelo gemaakt en kan niet worden geopend.";

    ASSERT_TRUE(Open(Regels({"[**Algemeen**]", "Bestandsversie=101", "[**Slop**]", "SlopIntenArm1=4"})));
    EXPECT_EQ(meldingen.waarschuwingen, std::vector<std::string>{nieuwer});
    EXPECT_EQ(data.SlopIntenArm1, 4);

    document = DocumentStatus{};
    document.BestandGewijzigd = true;
    EXPECT_FALSE(Open(Regels({"[**Algemeen**]", "Arm1=Gelezen", "[**Slop**]", "SlopIntenArm1=4"})));
    EXPECT_EQ(meldingen.fouten, std::vector<std::string>{ouder});
    EXPECT_EQ(data.Arm1, "Gelezen") << "the general section keeps what was read";
    EXPECT_EQ(data.SlopIntenArm1, 0);
    EXPECT_EQ(document.BestandsNaam, "Nieuw.vdl");
    EXPECT_TRUE(document.BestandGewijzigd);

    meldingen.fouten.clear();
    EXPECT_FALSE(Open(Regels({"[**Algemeen**]", "Bestandsversie=-1"})));
    EXPECT_TRUE(meldingen.fouten.empty());
}

TEST_F(ProjectBestandTest, BadNumberStopsAtThatLineWithTheConversionMessage)
{
    struct Geval {
        std::string regels;
        char decimaalTeken;
        std::string melding;
    };
    const Geval gevallen[] = {
        {Regels({"[**Slop**]", "SlopIntenArm1=3", "SlopIntenArm2=12a", "SlopIntenArm3=5"}), ',',
         "''12a'' is not a valid integer value"},
        {Regels({"[**Slop**]", "SlopIntenArm1=3", "SlopIntenArm2=", "SlopIntenArm3=5"}), ',',
         "'''' is not a valid integer value"},
        {Regels({"[**Slop**]", "SlopIntenArm1=3", "SlopIntenArm2=99999999999", "SlopIntenArm3=5"}), ',',
         "''99999999999'' is not a valid integer value"},
        {Regels({"[**Slop**]", "SlopIntenArm1=3", "Slop8eUur=6.3", "SlopIntenArm3=5"}), ',',
         "'6.3' is not a valid floating point value"},
        {Regels({"[**Slop**]", "SlopIntenArm1=3", "Slop8eUur=6,3", "SlopIntenArm3=5"}), '.',
         "'6,3' is not a valid floating point value"},
        {Regels({"[**Slop**]", "SlopIntenArm1=3", "Slop8eUur=1.000,5", "SlopIntenArm3=5"}), ',',
         "'1.000,5' is not a valid floating point value"},
    };
    for (const Geval& geval : gevallen) {
        meldingen.fouten.clear();
        document = DocumentStatus{};
        document.BestandGewijzigd = true;
        EXPECT_FALSE(Open(AlgemeenKop + geval.regels + Regels({"[**Akcelik**]", "AkcelikC=120"}),
                          geval.decimaalTeken));
        EXPECT_EQ(meldingen.fouten, std::vector<std::string>{geval.melding});
        EXPECT_EQ(data.SlopIntenArm1, 3) << "lines before the bad one keep their values";
        EXPECT_EQ(data.SlopIntenArm3, 0);
        EXPECT_EQ(data.AkcelikC, 90) << "later sections are not read";
        EXPECT_EQ(document.BestandsNaam, "Nieuw.vdl");
        EXPECT_TRUE(document.BestandGewijzigd);
    }
}

TEST_F(ProjectBestandTest, MissingFileCannotBeOpened)
{
    const auto naam = (map / "bestaat niet.vdl").string();
    data = Standaard();
    EXPECT_FALSE(vdl::DataBestandOpenen(naam, data, document, ',', meldingen));
    EXPECT_EQ(meldingen.fouten, std::vector<std::string>{"Kan bestand \"" + naam + "\" niet openen."});
    EXPECT_EQ(data, Standaard());
    EXPECT_EQ(document.BestandsNaam, "Nieuw.vdl");
}

// A save that cannot complete must leave the file that was there, byte for
// byte, and keep the document marked as changed.
class MisluktOpslaanTest : public ProjectBestandTest {
protected:
    void SetUp() override
    {
        ProjectBestandTest::SetUp();
        naam = (map / "project.vdl").string();
        SchrijfBytes(naam, oud);
        document.BestandGewijzigd = true;
        gewijzigd.Omschrijving = std::string(5000, 'x');
    }
    void VerwachtOudBestandOngeschonden()
    {
        EXPECT_EQ(LeesBytes(naam), oud);
        EXPECT_TRUE(document.BestandGewijzigd);
        EXPECT_EQ(meldingen.fouten.size(), 1u);
        EXPECT_EQ(std::distance(fs::directory_iterator(map), fs::directory_iterator{}), 1) << "no temporary left";
    }

    const std::string oud = "[Databestand voor Vandrelo]\r\noude inhoud\r\n";
    std::string naam;
    ProjectData gewijzigd = Standaard();
};

TEST_F(MisluktOpslaanTest, ReadOnlyFolder)
{
    fs::permissions(map, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    const std::string verwacht = "Kan bestand \"" + naam + "\" niet opslaan. Mogelijk geen schrijfrechten of "
                                 "schijf is schrijfbeveiligd.";
    if (geteuid() != 0) {
        EXPECT_FALSE(vdl::VandreloBestandOpslaan(naam, gewijzigd, document, ',', meldingen));
        EXPECT_EQ(meldingen.fouten, std::vector<std::string>{verwacht});
    } else {
        // Folder rights do not bind root, so the save runs in a child process
        // as an ordinary user, for whom this folder is read-only.
        const pid_t kind = fork();
        ASSERT_NE(kind, -1);
        if (kind == 0) {
            const bool geweigerd = setuid(65534) == 0 &&
                                   !vdl::VandreloBestandOpslaan(naam, gewijzigd, document, ',', meldingen) &&
                                   meldingen.fouten == std::vector<std::string>{verwacht};
            _exit(geweigerd ? 0 : 1);
        }
        int status = 0;
        waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save was not refused as expected";
        meldingen.fouten = {verwacht};
    }
    fs::permissions(map, fs::perms::owner_all);
    VerwachtOudBestandOngeschonden();
}

TEST_F(MisluktOpslaanTest, FolderThatDoesNotExist)
{
    const auto elders = (map / "geen map" / "project.vdl").string();
    EXPECT_FALSE(vdl::VandreloBestandOpslaan(elders, gewijzigd, document, ',', meldingen));
    EXPECT_EQ(meldingen.fouten, std::vector<std::string>{
                                    "Kan bestand \"" + elders + "\" niet opslaan. Mogelijk geen schrijfrechten of "
                                    "schijf is schrijfbeveiligd."});
    VerwachtOudBestandOngeschonden();
}

TEST_F(MisluktOpslaanTest, DiskFullHalfwayThroughTheFile)
{
    // A file-size limit makes every write past 1000 bytes fail, as a full
    // disk does, whatever rights the test runs with.
    rlimit oudeGrens{};
    getrlimit(RLIMIT_FSIZE, &oudeGrens);
    const auto oudeSignaal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grens = oudeGrens;
    grens.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grens), 0);
    const bool gelukt = vdl::VandreloBestandOpslaan(naam, gewijzigd, document, ',', meldingen);
    setrlimit(RLIMIT_FSIZE, &oudeGrens);
    std::signal(SIGXFSZ, oudeSignaal);

    EXPECT_FALSE(gelukt);
    ASSERT_EQ(meldingen.fouten.size(), 1u);
    EXPECT_NE(meldingen.fouten[0].find("\"" + naam + "\""), std::string::npos);
    VerwachtOudBestandOngeschonden();
}

TEST_F(MisluktOpslaanTest, ReplacesTheOldFileWhenAllIsWritten)
{
    ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, gewijzigd, document, ',', meldingen));
    EXPECT_EQ(LeesBytes(naam), vdl::ProjectBestandTekst(gewijzigd, ','));
    EXPECT_FALSE(document.BestandGewijzigd);
}

}  // namespace
