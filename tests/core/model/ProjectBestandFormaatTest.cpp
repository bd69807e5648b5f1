/*
 * Tests the reading and writing of whole project files. Output must match the hand-written default
 * fixture byte for byte, and every field must survive a save and an open with either separator.
 * Text is stored as Windows-1252, and control characters become blanks on reading. The tests also
 * cover the reader's rules for sections, keys and case, the version check, a bad number that stops
 * reading, and reals beyond the double range. A child process, limited by an alarm and a memory
 * cap, shows that only regular files of at most 16 MB are read.
 */
#include "ProjectBestandTestHulp.h"

#include "model/ProjectVelden.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace {

using namespace projectbestandtest;

// Saving clears BestandGewijzigd and must leave exactly one file in the folder, so no temporary
// file is left behind.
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
    ASSERT_TRUE(vdl::DataBestandOpenen((map / "invoer.vdl").string(), leeg, doc, meldingen));
    EXPECT_EQ(leeg, Standaard());
    EXPECT_EQ(doc.BestandsNaam, (map / "invoer.vdl").string());
    EXPECT_TRUE(meldingen.fouten.empty());
}

// The changed fields reach the limits: int32 maximum and minimum, tiny and huge reals, flipped
// booleans, text with "=" and characters that Windows-1252 holds, and a code that no dialog knows.
// All of these must come back unchanged with either separator.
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
        ASSERT_TRUE(vdl::DataBestandOpenen(naam, gelezen, document, meldingen));
        EXPECT_EQ(gelezen, gewijzigd) << "separator " << scheiding;
    }
    EXPECT_TRUE(meldingen.fouten.empty());
}

// Characters with no Windows-1252 form are written as '?', so after a save they read back as '?'
// and the original is lost.
TEST_F(ProjectBestandTest, NonAsciiTextIsStoredAsWindows1252)
{
    ProjectData metTekens = Standaard();
    metTekens.Omschrijving = "é ë € ç";
    metTekens.Arm1 = "Łódź";  // Ł and ź have no Windows-1252 form; ó has
    const auto naam = (map / "tekens.vdl").string();
    ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, metTekens, document, ',', meldingen));

    const std::string bytes = LeesBytes(naam);
    EXPECT_NE(bytes.find("Omschrijving=\xE9 \xEB \x80 \xE7\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Arm1=?\xF3"
                         "d?\r\nArm2="),
              std::string::npos);

    ProjectData gelezen = Standaard();
    ASSERT_TRUE(vdl::DataBestandOpenen(naam, gelezen, document, meldingen));
    EXPECT_EQ(gelezen.Omschrijving, "é ë € ç");
    EXPECT_EQ(gelezen.Arm1, "?ód?");
}

// A hand-edited file with a control character in any text field opens with
// that character as a blank, as typing it would have given, and then saves
// and opens again unchanged.
TEST_F(ProjectBestandTest, ControlCharactersInEveryTextFieldAreCleanedOnReading)
{
    const struct {
        std::string waarde;  // as the file holds it, Windows-1252
        std::string veld;    // as the record holds it
    } gevallen[] = {
        {"Kruis\tpunt", "Kruis punt"},   {"0\t", "0 "},
        {std::string("\0B6", 3), " B6"}, {"\x1B[31mrood\x7F", " [31mrood "},
        {"caf\xE9\x81\x9Dx", "café  x"},  // bytes Windows-1252 leaves undefined are C1 controls
    };
    // Walks the field table and takes only the string members, so that a text field added to the
    // table is covered without changing this test.
    for (const auto& sectie : vdl::ProjectSecties()) {
        for (const auto& veld : sectie.velden) {
            const auto* tekst = std::get_if<std::string ProjectData::*>(&veld.veld);
            if (!tekst)
                continue;
            for (const auto& geval : gevallen) {
                // AlgemeenKop already holds the general header, so that section's header is not
                // written again.
                const std::string kop = sectie.kop == "[**Algemeen**]" ? "" : sectie.kop + "\r\n";
                ASSERT_TRUE(Open(AlgemeenKop + kop + veld.sleutel + "=" + geval.waarde + "\r\n")) << veld.sleutel;
                EXPECT_EQ(data.**tekst, geval.veld) << veld.sleutel;

                const auto naam = (map / "opgeslagen.vdl").string();
                // Saving the cleaned record and opening it again must give the same record, so
                // cleaning a second time changes nothing.
                ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, data, document, ',', meldingen)) << veld.sleutel;
                ProjectData terug = Standaard();
                ASSERT_TRUE(vdl::DataBestandOpenen(naam, terug, document, meldingen));
                EXPECT_EQ(terug, data) << veld.sleutel;
            }
        }
    }
    EXPECT_TRUE(meldingen.fouten.empty());
}

// Unknown header lines, unknown keys, lines without "=" and blank lines are skipped. Sections may
// come in any order, and the version line may follow another section.
TEST_F(ProjectBestandTest, ReaderRules)
{
    // Sections in another order, keys shuffled, LF-only lines, unknown keys.
    ASSERT_TRUE(
        Open("[Databestand voor iets anders]\n"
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
    // "Arm2 =Zijweg" has a blank before "=", so it matches no key and Arm2 keeps its default.
    EXPECT_EQ(data.Arm2, "Straatnaam arm 2");
    EXPECT_EQ(data.Omschrijving, "a = b == c");
    EXPECT_EQ(data.Arm3, "later");
    EXPECT_EQ(data.Arm4, "");

    // A key counts only in its own section; a header must match exactly.
    ASSERT_TRUE(Open(AlgemeenKop +
                     Regels({"SlopIntenArm1=9", "[**slop**]", "SlopIntenArm2=9", "[**Akcelik**] ", "AkcelikK=1"})));
    // A Slop key in the general section is ignored. "[**slop**]" in lowercase and "[**Akcelik**] "
    // with a trailing blank match no header, so their keys are not read and AkcelikK keeps 1900.
    EXPECT_EQ(data.SlopIntenArm1, 0);
    EXPECT_EQ(data.SlopIntenArm2, 0);
    EXPECT_EQ(data.AkcelikK, 1900);
}

// Only "1" and "0" are read. "true", " 1" and "2" leave the field as it was.
TEST_F(ProjectBestandTest, BooleanOtherThanOneOrZeroKeepsTheField)
{
    ASSERT_TRUE(Open(AlgemeenKop + Regels({"[**Oversteekbaarheid**]", "OverstPoisson=true", "OverstMiddeneiland= 1",
                                           "[**Brilon/Stuwe**]", "BrilonArm2DoetMee=0", "BrilonArm3DoetMee=2"})));
    EXPECT_TRUE(data.OverstPoisson);
    EXPECT_FALSE(data.OverstMiddeneiland);
    EXPECT_FALSE(data.BrilonArm2DoetMee);
    EXPECT_TRUE(data.BrilonArm3DoetMee);
}

// Akcelik keys other than AkcelikC keep their defaults, and the other missing sections keep
// theirs. A file that reads cleanly leaves the document unchanged.
TEST_F(ProjectBestandTest, MissingSectionKeepsItsDefaults)
{
    ASSERT_TRUE(Open(AlgemeenKop + Regels({"[**Akcelik**]", "AkcelikC=120"})));
    EXPECT_EQ(data.AkcelikC, 120);
    ProjectData verwacht = Standaard();
    verwacht.AkcelikC = 120;
    EXPECT_EQ(data, verwacht);
    EXPECT_FALSE(document.BestandGewijzigd);
}

// Version 101 gives a warning and reading goes on. A file without a version fails with an error,
// keeps what the general section gave, reads no later section and leaves the document's name and
// changed flag as they were. Version -1 also fails but leaves no error message.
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

// The bad line ends the read with the conversion message. Earlier lines keep their values, later
// lines and sections are not read, and the document state stays as it was.
TEST_F(ProjectBestandTest, BadNumberStopsAtThatLineWithTheConversionMessage)
{
    struct Geval {
        std::string regel;
        std::string melding;
    };
    const Geval gevallen[] = {
        {"SlopIntenArm2=12a", "''12a'' is not a valid integer value"},
        {"SlopIntenArm2=", "'''' is not a valid integer value"},
        {"SlopIntenArm2=99999999999", "''99999999999'' is not a valid integer value"},
        {"Slop8eUur=6,3.1", "'6,3.1' is not a valid floating point value"},
        {"Slop8eUur=1.000,5", "'1.000,5' is not a valid floating point value"},
        {"Slop8eUur=zes", "'zes' is not a valid floating point value"},
        // A NUL byte shows as an escape, and the value goes on behind it.
        {std::string("Slop8eUur=6\0,3", 14), "'6\\x00,3' is not a valid floating point value"},
    };
    for (const Geval& geval : gevallen) {
        meldingen.fouten.clear();
        document = DocumentStatus{};
        document.BestandGewijzigd = true;
        EXPECT_FALSE(Open(AlgemeenKop + Regels({"[**Slop**]", "SlopIntenArm1=3", geval.regel, "SlopIntenArm3=5",
                                                "[**Akcelik**]", "AkcelikC=120"})));
        EXPECT_EQ(meldingen.fouten, std::vector<std::string>{geval.melding});
        EXPECT_EQ(data.SlopIntenArm1, 3) << "lines before the bad one keep their values";
        EXPECT_EQ(data.SlopIntenArm3, 0);
        EXPECT_EQ(data.AkcelikC, 90) << "later sections are not read";
        EXPECT_EQ(document.BestandsNaam, "Nieuw.vdl");
        EXPECT_TRUE(document.BestandGewijzigd);
    }
}

// Files travel between desktops whose decimal separator differs.
TEST_F(ProjectBestandTest, RealsReadWithACommaOrAPoint)
{
    // The separator is a std::string so that it can be joined to the literals with +.
    for (const std::string scheiding : {",", "."}) {
        ASSERT_TRUE(Open(AlgemeenKop + Regels({"[**Slop**]", "Slop8eUur=6" + scheiding + "3", "[**Oversteekbaarheid**]",
                                               "OverstBreedteRijbaan=7" + scheiding + "25",
                                               "OverstReactie=-1" + scheiding + "5E-7"})))
            << scheiding;
        EXPECT_EQ(data.Slop8eUur, 6.3) << scheiding;
        EXPECT_EQ(data.OverstBreedteRijbaan, 7.25) << scheiding;
        EXPECT_EQ(data.OverstReactie, -1.5e-7) << scheiding;
    }
}

// The 17-digit largest double and 1E999 both read as max. Max is saved in 15 digits, and that text
// still reads as max because it is clamped. A second save therefore writes the same bytes.
TEST_F(ProjectBestandTest, RealsBeyondTheDoubleRangeOpenAndSaveTheSameAgain)
{
    const double grootste = std::numeric_limits<double>::max();
    ASSERT_TRUE(Open(AlgemeenKop + Regels({"[**Slop**]", "Slop8eUur=1,7976931348623157E308", "[**Oversteekbaarheid**]",
                                           "OverstBreedteRijbaan=1E999", "OverstBreedteParkeer=-1E999",
                                           "OverstSnelheid=1E-400", "OverstReactie=-1.5E-400"})));
    EXPECT_EQ(data.Slop8eUur, grootste);
    EXPECT_EQ(data.OverstBreedteRijbaan, grootste);
    EXPECT_EQ(data.OverstBreedteParkeer, -grootste);
    EXPECT_EQ(data.OverstSnelheid, 0.0);
    EXPECT_EQ(data.OverstReactie, 0.0);
    EXPECT_TRUE(meldingen.fouten.empty());

    const auto naam = (map / "grens.vdl").string();
    ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, data, document, ',', meldingen));
    const std::string eerste = LeesBytes(naam);
    EXPECT_NE(eerste.find("Slop8eUur=1,79769313486232E308\r\n"), std::string::npos);
    ProjectData gelezen = Standaard();
    ASSERT_TRUE(vdl::DataBestandOpenen(naam, gelezen, document, meldingen));
    EXPECT_EQ(gelezen, data);
    ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, gelezen, document, ',', meldingen));
    EXPECT_EQ(LeesBytes(naam), eerste) << "what was read is written as the same text";
}

// Every real field, at the values its free edit box can hold (whatever
// StringToReal gives: up to the largest double, down to the smallest
// subnormal) and at the edges of the 15-digit format, through a whole save
// and open with either separator. The first save may round a value to 15
// digits once; from then on the file's text never changes.
TEST_F(ProjectBestandTest, EveryRealFieldReadsBackAndThenKeepsItsText)
{
    using Grenzen = std::numeric_limits<double>;
    const double waarden[] = {
        Grenzen::max(),
        -Grenzen::max(),
        std::nextafter(Grenzen::max(), 0.0),
        Grenzen::min(),
        Grenzen::denorm_min(),
        -Grenzen::denorm_min(),
        1.2345e-310,
        999999999999999.0,  // the last whole number without an exponent
        999999999999999.5,  // rounds up to 1E15
        1e15,
        123456789012345.67,
        -0.1 - 0.2,
        0.00001,
        0.0000099999999999999995,  // on either side of the exponent form below 1E-5
        9.99999999999999e-6,
        1.0 / 3.0,
        2.0 / 3.0 * 1e300,
        6.3,
        0.0,
        -0.0,
    };
    // Collects every double field from the table. The count check makes this test notice when a
    // real field is added or removed.
    std::vector<double ProjectData::*> velden;
    for (const vdl::ProjectSectie& sectie : vdl::ProjectSecties()) {
        for (const vdl::ProjectVeld& veld : sectie.velden) {
            if (const auto* getal = std::get_if<double ProjectData::*>(&veld.veld))
                velden.push_back(*getal);
        }
    }
    ASSERT_EQ(velden.size(), 5u) << "Slop8eUur and the four crossability reals";

    const auto naam = (map / "getallen.vdl").string();
    // Reads into a fresh default record. EXPECT, not ASSERT, lets the lambda still return a value
    // when the open fails.
    const auto openen = [&] {
        ProjectData gelezen = Standaard();
        EXPECT_TRUE(vdl::DataBestandOpenen(naam, gelezen, document, meldingen)) << LeesBytes(naam);
        return gelezen;
    };
    for (const double waarde : waarden) {
        for (const char scheiding : {',', '.'}) {
            SCOPED_TRACE(testing::Message() << waarde << " with '" << scheiding << "'");
            ProjectData data = Standaard();
            for (const auto veld : velden)
                data.*veld = waarde;
            ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, data, document, scheiding, meldingen));
            const ProjectData eersteKeer = openen();
            const std::string tekst = LeesBytes(naam);
            for (const auto veld : velden) {
                const double terug = eersteKeer.*veld;
                // Fifteen digits round by at most half a unit in the 15th digit, within 5e-15
                // relative. The absolute floor of denorm_min covers zero and subnormals.
                EXPECT_LE(std::fabs(terug - waarde), std::max(std::fabs(waarde) * 5e-15, Grenzen::denorm_min()))
                    << "read back as " << terug;
            }
            // From the second save on, the text and the read record must stay fixed.
            ASSERT_TRUE(vdl::VandreloBestandOpslaan(naam, eersteKeer, document, scheiding, meldingen));
            EXPECT_EQ(LeesBytes(naam), tekst) << "what was read is written as the same text";
            EXPECT_EQ(openen(), eersteKeer);
        }
    }
    EXPECT_TRUE(meldingen.fouten.empty());
}

// A failed open leaves the record and the document name untouched and names the file in its error.
TEST_F(ProjectBestandTest, MissingFileCannotBeOpened)
{
    const auto naam = (map / "bestaat niet.vdl").string();
    data = Standaard();
    EXPECT_FALSE(vdl::DataBestandOpenen(naam, data, document, meldingen));
    EXPECT_EQ(meldingen.fouten, std::vector<std::string>{"Kan bestand \"" + naam + "\" niet openen."});
    EXPECT_EQ(data, Standaard());
    EXPECT_EQ(document.BestandsNaam, "Nieuw.vdl");
}

// Opens `naam` in a child process that an alarm and a memory limit end, so
// that a read which blocks or never stops fails the test instead of hanging
// it. Gives the messages, or nothing when the child did not finish.
std::optional<std::string> MeldingBijOpenenInKind(const std::string& naam)
{
    // The pipe carries the child's messages to the parent.
    int buis[2];
    if (pipe(buis) != 0) {
        return std::nullopt;
    }
    // After fork, only the child runs the branch with kind == 0. A failed fork gives -1, which the
    // check after the read turns into nothing.
    const pid_t kind = fork();
    if (kind == 0) {
        close(buis[0]);
        // After 10 seconds SIGALRM ends the child. It then did not exit normally, so the parent
        // gives nothing.
        alarm(10);
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer reserves far more address space than this; in
        // the sanitizer run the alarm alone guards the read.
        const rlimit geheugen{1ul << 30, 1ul << 30};
        // An address-space cap of 1 GiB makes a read that allocates without bound fail instead of
        // exhausting the machine.
        setrlimit(RLIMIT_AS, &geheugen);
#endif
        ProjectData data = Standaard();
        DocumentStatus document;
        OpgeslagenMeldingen meldingen;
        vdl::DataBestandOpenen(naam, data, document, meldingen);
        std::string tekst;
        for (const std::string& fout : meldingen.fouten) {
            tekst += fout;
        }
        // The exit status tells the parent whether the whole message got through the pipe.
        const bool geschreven = write(buis[1], tekst.data(), tekst.size()) == ssize_t(tekst.size());
        // _exit ends the child without running the parent's exit handlers or flushing stdio
        // buffers it inherited.
        _exit(geschreven ? 0 : 1);
    }
    // The parent closes its write end, so read sees end of file once the child exits.
    close(buis[1]);
    std::string melding;
    char blok[4096];
    for (ssize_t n; (n = read(buis[0], blok, sizeof blok)) > 0;) {
        melding.append(blok, std::size_t(n));
    }
    close(buis[0]);
    int status = 0;
    // A failed fork, a failed wait, a signal or a non-zero exit all give nothing, so the
    // comparison in the test fails.
    if (kind < 0 || waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return melding;
}

// A FIFO, a link to one, a folder, /dev/null and /dev/zero each get the plain open error. Files of
// 20 MB and of 16 MB plus one byte get the size error. A file of exactly 16 MB is read and then
// refused, because it has no version.
TEST_F(ProjectBestandTest, OnlyARegularFileOfAtMost16MegabytesIsRead)
{
    const auto fifo = (map / "buis.vdl").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, map / "naar buis.vdl");
    const auto groot = map / "groot.vdl";
    SchrijfBytes(groot, "");
    // resize_file extends the empty file with zero bytes to the given size.
    fs::resize_file(groot, 20 * 1024 * 1024);
    const auto netTeGroot = map / "net te groot.vdl";
    SchrijfBytes(netTeGroot, "");
    fs::resize_file(netTeGroot, 16 * 1024 * 1024 + 1);
    const auto netNiet = map / "net niet te groot.vdl";
    SchrijfBytes(netNiet, "");
    fs::resize_file(netNiet, 16 * 1024 * 1024);

    const auto nietOpenen = [](const std::string& naam) { return "Kan bestand \"" + naam + "\" niet openen."; };
    const auto teGroot = [](const std::string& naam) {
        return "Kan bestand \"" + naam +
               "\" niet openen: het is groter dan 16 MB en dus geen projectbestand van "
               "Vandrelo.";
    };
    const std::pair<std::string, std::string> gevallen[] = {
        {fifo, nietOpenen(fifo)},
        {(map / "naar buis.vdl").string(), nietOpenen((map / "naar buis.vdl").string())},
        {map.string(), nietOpenen(map.string())},
        {"/dev/null", nietOpenen("/dev/null")},
        {"/dev/zero", nietOpenen("/dev/zero")},
        {groot.string(), teGroot(groot.string())},
        {netTeGroot.string(), teGroot(netTeGroot.string())},
        // Read, and found to be no project file.
        {netNiet.string(), "Dit bestand is met een oudere versie van Vandrelo gemaakt en kan niet worden geopend."},
    };
    for (const auto& [naam, verwacht] : gevallen) {
        EXPECT_EQ(MeldingBijOpenenInKind(naam), verwacht) << naam;
    }
}

}  // namespace
