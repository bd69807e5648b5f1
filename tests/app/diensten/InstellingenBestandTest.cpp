/*
 * Tests for reading and writing the program's settings file. Each test points XDG_CONFIG_HOME and
 * PATH at its own temporary folder and runs Eu::Initialiseren again. It then writes raw bytes with
 * Schrijf, calls InstellingenOphalen or InstellingenOpslaan, and checks the shared
 * ProgrammaInstellingen record, the bytes on disk through Lees, and the messages captured by
 * FMeldingen. TearDown puts the old environment back and initialises Eu again, so nothing of the
 * test folder outlives the test. The second fixture also clears the shared record after each test,
 * because its tests fill the count-layout lists of that record.
 */
#include "GewoneGebruiker.h"
#include "ZonderVastlopen.h"
#include "app/QStringAfdruk.h"
#include "app/toolkit/MeldingOpnemer.h"
#include "diensten/Eu.h"
#include "diensten/ProgInstellingen.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QWidget>

#include <sys/stat.h>

#include <functional>
#include <random>
#include <string>

namespace {

// Every test gets its own configuration folder, never the user's, and a
// PATH of one empty folder of its own, where a test may put a program.
class InstellingenBestandTest : public testing::Test {
protected:
    // The old values are read before they are overwritten, and the bin folder exists before PATH
    // names it. Eu::Initialiseren is run only once both variables point at the test folder.
    void SetUp() override
    {
        // With no temporary folder, every path below would be relative, so the test stops here.
        ASSERT_TRUE(FMap.isValid());
        FOudeMap = qgetenv("XDG_CONFIG_HOME");
        FOudPath = qgetenv("PATH");
        qputenv("XDG_CONFIG_HOME", FMap.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(ProgrammaMap()));
        qputenv("PATH", ProgrammaMap().toLocal8Bit());
        Eu::Initialiseren();
    }
    void TearDown() override
    {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // "". Checking isNull keeps that difference, so an unset XDG_CONFIG_HOME is unset again
        // rather than set to empty.
        if (FOudeMap.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FOudeMap);
        qputenv("PATH", FOudPath);
        // Run again with the restored variables, so the next test does not start from this test's
        // folders.
        Eu::Initialiseren();
    }

    // The only folder on PATH during a test; it starts empty, so no program is found unless a test
    // puts one there.
    QString ProgrammaMap() const { return FMap.path() + "/bin"; }

    // The place the program is expected to use under XDG_CONFIG_HOME; the first test checks that
    // InstellingenBestand agrees.
    QString Pad() const { return FMap.path() + "/Vandrelo/Vandrelo.ini"; }

    // Writes the bytes exactly as given, with no line-end or encoding conversion, creating the
    // folder first. An ASSERT here only leaves this helper, not the calling test.
    void Schrijf(const QByteArray& inhoud) const
    {
        ASSERT_TRUE(QDir().mkpath(FMap.path() + "/Vandrelo"));
        QFile bestand(Pad());
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
    }

    QByteArray Lees() const
    {
        QFile bestand(Pad());
        // A missing or unreadable file gives an empty array, so an absent file and an empty one
        // read the same here.
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir FMap;
    QByteArray FOudeMap;
    QByteArray FOudPath;
    // Records the messages shown during the test; tests expect it to start empty and compare
    // counts taken before and after a call.
    MeldingOpnemer FMeldingen;
};

// The expected default font depends on the fonts installed on the machine: Segoe UI where present,
// otherwise Arial.
QString StandaardLettertype()
{
    return QFontDatabase::families().contains("Segoe UI") ? "Segoe UI" : "Arial";
}

// Reading with no file must not create one; only saving writes it. The saved file holds the
// section lines and thirteen keys in a fixed order, each line ended by CR LF.
TEST_F(InstellingenBestandTest, EersteRunSchrijftDeZestienRegelsMetStandaardwaardenEnVensterplaats)
{
    EXPECT_EQ(InstellingenBestand(), Pad());
    InstellingenOphalen();
    EXPECT_FALSE(QFile::exists(Pad()));

    QWidget venster;
    // A negative left edge is written as it is, as MainWindowLeft=-1280, not clamped to the
    // screen.
    venster.move(-1280, 40);
    venster.resize(800, 600);
    ASSERT_TRUE(InstellingenOpslaan(venster));

    const QByteArray verwacht =
        "[Vandrelo settings]\r\n"
        "\r\n"
        "[**General variables**]\r\n"
        "FontName=" +
        StandaardLettertype().toLatin1() +
        "\r\n"
        "FontSize=11\r\n"
        "LineWidth=1\r\n"
        "PathToPelvaro=\r\n"
        "InterfaceTheme=1\r\n"
        "CheckForUpdates=1\r\n"
        "CheckForUpdatesDate=\r\n"
        "CheckForUpdatesVersion=\r\n"
        "MainWindowMaximized=0\r\n"
        "MainWindowLeft=-1280\r\n"
        "MainWindowTop=40\r\n"
        "MainWindowWidth=800\r\n"
        "MainWindowHeight=600\r\n";
    EXPECT_EQ(Lees(), verwacht);
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

// Pelvaro's place defaults to the program of that name on PATH, if there is one.
TEST_F(InstellingenBestandTest, PelvaroStaatStandaardWaarPathHemVindt)
{
    // Two cases on the same path: the owner-executable file is taken as Pelvaro's place, and the
    // same file without the execute bit is not.
    const QString programma = ProgrammaMap() + "/pelvaro";
    const struct {
        const char* wat;
        QFileDevice::Permissions rechten;
        QString verwacht;
    } gevallen[] = {
        {"uitvoerbaar", QFileDevice::ReadOwner | QFileDevice::ExeOwner, programma},
        {"niet uitvoerbaar", QFileDevice::ReadOwner, QString()},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        QFile bestand(programma);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.close();
        // Permissions are set after closing, so the file exists empty with exactly these owner
        // bits.
        ASSERT_TRUE(bestand.setPermissions(geval.rechten));
        InstellingenOphalen();
        EXPECT_EQ(ProgrammaInstellingen().PathToPelvaro, geval.verwacht);
        ASSERT_TRUE(bestand.remove());
    }
    // With the file removed, a new read gives an empty place again, so the default is looked up at
    // each read and not kept from the previous one.
    InstellingenOphalen();
    EXPECT_TRUE(ProgrammaInstellingen().PathToPelvaro.isEmpty());
}

TEST_F(InstellingenBestandTest, SleutelsInAndereVolgordeEnHoofdletterGebruikLezenHetzelfde)
{
    // Lines above the section are ignored even when they look like keys;
    // unknown lines and later section headers do not stop the reading.
    Schrijf(
        "[Vandrelo settings]\n"
        "FontSize=99\n"
        "[**General variables**]\n"
        "MAINWINDOWHEIGHT=480\r\n"
        "mainwindowwidth=640\r\n"
        "Onbekend=7\r\n"
        "[**Andere sectie**]\r\n"
        "fontsize=14\r\n"
        "MainWindowLeft=-8\r\n"
        "pathtopelvaro=d:\\Pelvaro\\Pelvaro.exe\r\n"
        "FONTNAME=Caf\xE9 Sans\r\n"
        "LineWidth=3\r\n"
        "CheckForUpdatesVersion=3.1.0.80\r\n"
        "checkforupdatesdate=20231204\r\n"
        "InterfaceTheme=3\r\n"
        "MainWindowTop=12\r\n"
        "MainWindowMaximized=1\r\n"
        "CheckForUpdates=FALSE\r\n");
    // FontSize ends as 14, from below the other section header, not 99 from above the general
    // section. Keys match in any letter case, and LF-only lines before the section do no harm.
    InstellingenOphalen();

    const ProgrammaInstellingenRecord& gelezen = ProgrammaInstellingen();
    // The single byte E9 in the file reads as é, so the file bytes are taken as single-byte text.
    EXPECT_EQ(gelezen.FontName, QString::fromUtf8("Café Sans"));
    EXPECT_EQ(gelezen.FontSize, 14);
    EXPECT_EQ(gelezen.LineWidth, 3);
    EXPECT_EQ(gelezen.PathToPelvaro, "d:\\Pelvaro\\Pelvaro.exe");
    EXPECT_EQ(gelezen.InterfaceTheme, 3);
    // The word FALSE in capitals counts as false.
    EXPECT_FALSE(gelezen.CheckForUpdates);
    EXPECT_EQ(gelezen.CheckForUpdatesDate, "20231204");
    EXPECT_EQ(gelezen.CheckForUpdatesVersion, "3.1.0.80");
    EXPECT_TRUE(gelezen.MainWindowMaximized);
    EXPECT_EQ(gelezen.MainWindowLeft, -8);
    EXPECT_EQ(gelezen.MainWindowTop, 12);
    EXPECT_EQ(gelezen.MainWindowWidth, 640);
    EXPECT_EQ(gelezen.MainWindowHeight, 480);
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

// The two keys follow different rules. CheckForUpdates is true unless the value reads as false:
// "False" and "0" give false, while "", "ja", "1" and "TRUE" give true. MainWindowMaximized is
// true only for exactly "1"; "true", " 1" and "2" give false.
TEST_F(InstellingenBestandTest, WaarOnwaarWaardenVolgenHunEigenRegel)
{
    struct Geval {
        QByteArray checkForUpdates;
        bool verwachtCheck;
        QByteArray maximized;
        bool verwachtMaximized;
    };
    const QList<Geval> gevallen = {
        {"true", true, "1", true}, {"TRUE", true, "true", false}, {"1", true, "0", false}, {"False", false, "", false},
        {"0", false, "2", false},  {"ja", true, "ja", false},     {"", true, " 1", false},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.checkForUpdates.toStdString() + " / " + geval.maximized.toStdString());
        // Each case replaces the whole file, so no value remains from the previous case.
        Schrijf("[**General variables**]\r\nCheckForUpdates=" + geval.checkForUpdates +
                "\r\nMainWindowMaximized=" + geval.maximized + "\r\n");
        InstellingenOphalen();
        EXPECT_EQ(ProgrammaInstellingen().CheckForUpdates, geval.verwachtCheck);
        EXPECT_EQ(ProgrammaInstellingen().MainWindowMaximized, geval.verwachtMaximized);
    }
}

TEST_F(InstellingenBestandTest, OngeldigGetalStoptHetLezenMetMeldingEnLaatDeRestStandaard)
{
    // The value set here is gone after the read, which shows that the read starts from the
    // defaults and does not merge into what the record held.
    ProgrammaInstellingen().PathToPelvaro = "van een vorige keer";
    Schrijf(
        "[**General variables**]\r\n"
        "FontSize=12\r\n"
        "CheckForUpdates=0\r\n"
        "LineWidth=2x\r\n"
        "InterfaceTheme=3\r\n"
        "PathToPelvaro=e:\\Pelvaro.exe\r\n");
    // Reading stops at LineWidth=2x. FontSize and CheckForUpdates, above it, are kept; LineWidth
    // itself and InterfaceTheme and PathToPelvaro, below it, keep their defaults of 1, 1 and
    // empty.
    InstellingenOphalen();

    const ProgrammaInstellingenRecord& gelezen = ProgrammaInstellingen();
    EXPECT_EQ(gelezen.FontSize, 12);
    EXPECT_FALSE(gelezen.CheckForUpdates);
    EXPECT_EQ(gelezen.LineWidth, 1);
    EXPECT_EQ(gelezen.InterfaceTheme, 1);
    EXPECT_TRUE(gelezen.PathToPelvaro.isEmpty());

    // Exactly one error message, with the program name as caption, no title, the bad value between
    // doubled single quotes, and a single OK button.
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    const EVcl::Melding& melding = FMeldingen.Meldingen().first();
    EXPECT_EQ(melding.soort, EVcl::Fout);
    EXPECT_EQ(melding.caption, "Vandrelo");
    EXPECT_EQ(melding.title, "");
    EXPECT_EQ(melding.msg, "''2x'' is not a valid integer value");
    EXPECT_EQ(melding.knoppen, QStringList({"&OK"}));
}

TEST_F(InstellingenBestandTest, LegeOfTeGroteGetallenZijnOngeldig)
{
    // An empty value, 2147483648 (one past the largest 32-bit signed integer) and a decimal value
    // are all rejected, and FontSize keeps its default of 11. Messages pile up over the loop, so
    // each case counts from its own starting size.
    for (const QByteArray& waarde : {QByteArray(""), QByteArray("2147483648"), QByteArray("1.5")}) {
        SCOPED_TRACE(waarde.toStdString());
        Schrijf("[**General variables**]\r\nFontSize=" + waarde + "\r\n");
        const qsizetype voor = FMeldingen.Meldingen().size();
        InstellingenOphalen();
        EXPECT_EQ(ProgrammaInstellingen().FontSize, 11);
        ASSERT_EQ(FMeldingen.Meldingen().size(), voor + 1);
        EXPECT_EQ(FMeldingen.Meldingen().last().msg,
                  "''" + QString::fromLatin1(waarde) + "'' is not a valid integer value");
    }
}

// Whatever a readable settings file holds, the start goes on: what cannot
// be read keeps its default, silently, and only an integer that is no
// integer gives its message (and stops the reading there).
TEST_F(InstellingenBestandTest, VijandigBestandGeeftDeStandaardVoorWatNietTeLezenIs)
{
    using Record = ProgrammaInstellingenRecord;
    using namespace std::string_literals;
    // With no file yet, the read yields pure defaults, kept as the baseline for every case.
    InstellingenOphalen();
    const Record standaard = ProgrammaInstellingen();
    const QByteArray kop = "[Vandrelo settings]\r\n\r\n[**General variables**]\r\n";
    // A fixed seed, so the 60000 garbage bytes are the same on every run.
    std::mt19937 toeval(7);
    QByteArray rommel(60000, '\0');
    for (char& b : rommel)
        b = static_cast<char>(toeval());
    // 60000 bytes on one line, below the 64 KiB size that the refused-file test shows is too
    // large.
    const QByteArray bijnaDeGrens(60000, 'p');

    struct Geval {
        const char* wat;
        std::function<void()> maak;             // the state of the file at Pad()
        std::function<void(Record&)> verwacht;  // what differs from the defaults
        QString melding;
    };
    // Returns a deferred writer that holds its own copy of the bytes, so the file is written only
    // after the loop has cleared the folder.
    const auto inhoud = [this](const QByteArray& bytes) { return [this, bytes] { Schrijf(bytes); }; };
    const auto niets = [](Record&) {};
    const Geval gevallen[] = {
        {"binary garbage", inhoud(rommel), niets, {}},
        {"binary garbage after the header", inhoud(kop + rommel), niets, {}},
        {"a text field of 60 KB is read whole",
         inhoud(kop + "PathToPelvaro=" + bijnaDeGrens + "\r\n"),
         [&](Record& r) { r.PathToPelvaro = QString::fromLatin1(bijnaDeGrens); },
         {}},
        {"NUL bytes stay in a text",
         inhoud(kop + QByteArray::fromStdString("FontName=Ar\0ial\r\nFontSize=12\r\n"s)),
         [](Record& r) {
             // The length of 6 is needed because the literal holds a NUL, which would otherwise
             // end the text after "Ar".
             r.FontName = QString::fromLatin1("Ar\0ial", 6);
             r.FontSize = 12;
         },
         {}},
        {"an integer beyond 32 bits stops the reading",
         inhoud(kop + "FontSize=12\r\nLineWidth=4294967296\r\nInterfaceTheme=3\r\n"),
         [](Record& r) { r.FontSize = 12; }, "''4294967296'' is not a valid integer value"},
        {"1e999 is no integer", inhoud(kop + "MainWindowLeft=1e999\r\n"), niets,
         "''1e999'' is not a valid integer value"},
        {"nan is no integer", inhoud(kop + "FontSize=nan\r\n"), niets, "''nan'' is not a valid integer value"},
        {"inf is no integer", inhoud(kop + "FontSize=inf\r\n"), niets, "''inf'' is not a valid integer value"},
        {"CR-only line ends read",
         inhoud("[**General variables**]\rFontSize=14\rLineWidth=2\r"),
         [](Record& r) {
             // A lone CR also ends a line, so these two keys are read.
             r.FontSize = 14;
             r.LineWidth = 2;
         },
         {}},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // The folder is removed and made again per case, so no file, folder or FIFO remains from
        // the case before.
        QDir(FMap.path() + "/Vandrelo").removeRecursively();
        ASSERT_TRUE(QDir().mkpath(FMap.path() + "/Vandrelo"));
        geval.maak();
        Record verwacht = standaard;
        geval.verwacht(verwacht);
        const qsizetype voor = FMeldingen.Meldingen().size();
        // Collects only the texts of messages added after this case's starting count.
        const auto nieuweMeldingen = [&] {
            QStringList teksten;
            for (const EVcl::Melding& melding : FMeldingen.Meldingen().mid(voor))
                teksten << melding.msg;
            return teksten;
        };
        const QStringList verwachteMeldingen = geval.melding.isEmpty() ? QStringList() : QStringList{geval.melding};
        ZonderVastlopen(InstellingenOphalen);
        // Only the first 20 characters of FontName are printed, since a case may put tens of
        // kilobytes into a text field.
        EXPECT_TRUE(ProgrammaInstellingen() == verwacht)
            << "FontName " << ProgrammaInstellingen().FontName.left(20).toStdString() << ", FontSize "
            << ProgrammaInstellingen().FontSize << ", LineWidth " << ProgrammaInstellingen().LineWidth;
        EXPECT_EQ(nieuweMeldingen(), verwachteMeldingen);
    }
}

// The expected warning for a refused file: its path and the name it was moved to.
QString OpzijMelding(const QString& pad, const QString& opzij)
{
    return "Het instellingenbestand \"" + pad + "\" is niet te lezen. Het is bewaard als \"" + opzij +
           "\"; het programma start met de standaardinstellingen.";
}

// lstat does not follow a link, so a link counts as a link. The result is just the file-type bits,
// and 0 when nothing exists at the path, which is how the tests see that a path is gone.
mode_t Soort(const QString& pad)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(pad).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A settings file the reader refuses is kept aside, said once, and the run
// starts from the defaults; the settings saved at its end go into a new
// file beside it. Before, the defaults were written over the file.
TEST_F(InstellingenBestandTest, GeweigerdBestandWordtOpzijGezet)
{
    InstellingenOphalen();
    const ProgrammaInstellingenRecord standaard = ProgrammaInstellingen();
    // CheckForUpdates=0 differs from the default, so a read that accepted any part of a refused
    // file would no longer equal the defaults.
    const QByteArray kop = "[Vandrelo settings]\r\n\r\n[**General variables**]\r\nCheckForUpdates=0\r\n";
    const QString opzij = Pad() + ".onleesbaar";
    // For the first case, the file is the header, the 23 bytes of "CheckForUpdatesVersion=", the
    // nines and the CR LF. The 25 subtracted covers that key and the line end, which brings the
    // total to 65537 bytes, one more than 64 KiB.
    const struct {
        const char* wat;
        std::function<void()> maak;
        bool alsGewoneGebruiker = false;
    } gevallen[] = {
        // What a long update answer once made of the file.
        {"one byte over 64 KiB",
         [&] { Schrijf(kop + "CheckForUpdatesVersion=" + QByteArray(64 * 1024 + 1 - kop.size() - 25, '9') + "\r\n"); }},
        {"a line of 50 MB", [&] { Schrijf(kop + "FontName=" + QByteArray(50 * 1024 * 1024, 'x')); }},
        {"a folder", [this] { ASSERT_TRUE(QDir().mkpath(Pad())); }},
        {"a FIFO", [this] { ASSERT_EQ(mkfifo(QFile::encodeName(Pad()).constData(), 0666), 0); }},
        {"a file without read permission",
         [&] {
             // Write permission only, so the owner cannot read the file.
             Schrijf(kop);
             ASSERT_TRUE(QFile::setPermissions(Pad(), QFileDevice::WriteOwner));
             // The ordinary user owns the folder, as a user owns the settings folder.
             if (geteuid() == 0) {
                 for (const QString& pad : {FMap.path() + "/Vandrelo", Pad()})
                     ASSERT_EQ(chown(QFile::encodeName(pad).constData(), GewoneGebruiker, GewoneGebruiker), 0);
             }
             // Opens the test folder to others, so that the ordinary user can reach the folder
             // inside it.
             ASSERT_EQ(chmod(QFile::encodeName(FMap.path()).constData(), 0755), 0);
         },
         true},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        QDir(FMap.path() + "/Vandrelo").removeRecursively();
        ASSERT_TRUE(QDir().mkpath(FMap.path() + "/Vandrelo"));
        geval.maak();
        // Type and size are taken before the read, to compare with what is found under the new
        // name afterwards.
        const mode_t soort = Soort(Pad());
        const qint64 grootte = QFileInfo(Pad()).size();
        const qsizetype voor = FMeldingen.Meldingen().size();

        // Returns a bool so the same check can run through AlsGewoneGebruiker. Each stage only
        // counts if the stages before it held, and its own EXPECT says which stage failed.
        const auto controleer = [&] {
            ZonderVastlopen(InstellingenOphalen);
            bool goed = ProgrammaInstellingen() == standaard;
            EXPECT_TRUE(goed) << "the defaults";
            const QList<EVcl::Melding> meldingen = FMeldingen.Meldingen().mid(voor);
            goed = goed && meldingen.size() == 1 && meldingen[0].soort == EVcl::Waarschuwing &&
                   meldingen[0].caption == "Vandrelo" && meldingen[0].title.isEmpty() &&
                   meldingen[0].msg == OpzijMelding(Pad(), opzij) && meldingen[0].knoppen == QStringList({"&OK"});
            EXPECT_TRUE(goed) << (meldingen.isEmpty() ? std::string("no message") : meldingen[0].msg.toStdString());
            // The original path must be empty and the new name must hold the same kind of entry.
            goed = goed && Soort(Pad()) == 0 && Soort(opzij) == soort;
            EXPECT_TRUE(goed) << "kept aside as it was";

            QWidget venster;
            // Saving writes a new file at the original path and adds no second message.
            goed = goed && InstellingenOpslaan(venster) && Lees().startsWith("[Vandrelo settings]\r\n") &&
                   FMeldingen.Meldingen().size() == voor + 1;
            EXPECT_TRUE(goed) << "a new file, nothing more said";
            return goed;
        };
        if (geval.alsGewoneGebruiker)
            EXPECT_TRUE(AlsGewoneGebruiker(controleer));
        else
            controleer();
        EXPECT_EQ(Soort(opzij), soort);
        // For a regular file, the same size under the new name shows that it was moved whole.
        if (soort == S_IFREG) {
            EXPECT_EQ(QFileInfo(opzij).size(), grootte);
        }
    }
}

// An earlier kept-aside file stays as it is; the next one takes the next name.
TEST_F(InstellingenBestandTest, OpzijGezetBestandBlijftStaan)
{
    // A file already kept aside takes the first name, and a folder at the path makes the next read
    // refuse it.
    Schrijf("eerder\r\n");
    ASSERT_TRUE(QFile::rename(Pad(), Pad() + ".onleesbaar"));
    ASSERT_TRUE(QDir().mkpath(Pad()));
    InstellingenOphalen();
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    // The new name adds .2, and the earlier file keeps its bytes.
    EXPECT_EQ(FMeldingen.Meldingen()[0].msg, OpzijMelding(Pad(), Pad() + ".onleesbaar.2"));
    EXPECT_TRUE(QFileInfo(Pad() + ".onleesbaar.2").isDir());
    QFile eerder(Pad() + ".onleesbaar");
    ASSERT_TRUE(eerder.open(QIODevice::ReadOnly));
    EXPECT_EQ(eerder.readAll(), "eerder\r\n");
}

// Where the refused file cannot be moved, the run leaves it as it is.
TEST_F(InstellingenBestandTest, GeweigerdBestandDatNietOpzijKanWordtNietOverschreven)
{
    // CheckForUpdates=0 again makes the file differ from the defaults.
    Schrijf("[**General variables**]\r\nCheckForUpdates=0\r\n");
    const QByteArray oud = Lees();
    // Mode 0 makes the file unreadable, and 0555 on its folder stops both renaming it and creating
    // anything beside it. 0755 on the test folder lets the ordinary user get there, and the whole
    // check runs as that user because root would pass these permissions by.
    ASSERT_EQ(chmod(QFile::encodeName(Pad()).constData(), 0), 0);
    ASSERT_EQ(chmod(QFile::encodeName(FMap.path() + "/Vandrelo").constData(), 0555), 0);
    ASSERT_EQ(chmod(QFile::encodeName(FMap.path()).constData(), 0755), 0);
    EXPECT_TRUE(AlsGewoneGebruiker([&] {
        InstellingenOphalen();
        QWidget venster;
        const QList<EVcl::Melding>& meldingen = FMeldingen.Meldingen();
        // Saving must fail, and the only message is the one given at reading; saving adds none of
        // its own.
        return !InstellingenOpslaan(venster) && meldingen.size() == 1 &&
               meldingen[0].msg == "Het instellingenbestand \"" + Pad() +
                                       "\" is niet te lezen en kan niet opzij worden gezet. Het programma start "
                                       "met de standaardinstellingen en laat het bestand bij afsluiten ongemoeid.";
    }));
    ASSERT_EQ(chmod(QFile::encodeName(FMap.path() + "/Vandrelo").constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Pad()).constData(), 0644), 0);
    // With the permissions back, the bytes are unchanged and no kept-aside file was made.
    EXPECT_EQ(Lees(), oud);
    EXPECT_FALSE(QFileInfo::exists(Pad() + ".onleesbaar"));
}

// The writer never makes a file that the reader would refuse: a text that
// no font name or path reaches goes back to its default, the longest first.
TEST_F(InstellingenBestandTest, SchrijverBlijftBinnenWatDeLezerNeemt)
{
    using Record = ProgrammaInstellingenRecord;
    // The text fields are written only while the whole file stays within 64 KiB. In the first
    // case, 30000 plus 40000 characters do not fit together: the longer path goes back to its
    // default and the font name stays. 70000 characters alone never fit, and 60000 alone do.
    InstellingenOphalen();
    const Record standaard = ProgrammaInstellingen();
    const struct {
        const char* wat;
        std::function<void(Record&)> zet;       // before saving
        std::function<void(Record&)> verwacht;  // what reads back, beside the defaults
    } gevallen[] = {
        {"two long texts that fit apart, not together",
         [](Record& r) {
             r.FontName = QString(30000, 'f');
             r.PathToPelvaro = QString(40000, 'p');
         },
         [](Record& r) { r.FontName = QString(30000, 'f'); }},
        {"one text over the limit on its own", [](Record& r) { r.CheckForUpdatesDate = QString(70000, '2'); },
         [](Record&) {}},
        {"a long text that fits stays", [](Record& r) { r.PathToPelvaro = QString(60000, 'p'); },
         [](Record& r) { r.PathToPelvaro = QString(60000, 'p'); }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // A reference to the shared record, so the changes below are what InstellingenOpslaan
        // writes.
        Record& instellingen = ProgrammaInstellingen();
        instellingen = standaard;
        // Non-text values that differ from the defaults, to show that they survive when a text is
        // dropped.
        instellingen.FontSize = 15;
        instellingen.CheckForUpdates = false;
        geval.zet(instellingen);
        QWidget venster;
        ASSERT_TRUE(InstellingenOpslaan(venster));
        EXPECT_LE(Lees().size(), 64 * 1024);

        Record verwacht = instellingen;
        // Starts with all four texts at their defaults; each case then puts back the one that
        // fits.
        for (QString Record::*tekst :
             {&Record::FontName, &Record::PathToPelvaro, &Record::CheckForUpdatesDate, &Record::CheckForUpdatesVersion})
            verwacht.*tekst = standaard.*tekst;
        geval.verwacht(verwacht);
        InstellingenOphalen();
        EXPECT_TRUE(ProgrammaInstellingen() == verwacht);
        EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
    }
}

TEST_F(InstellingenBestandTest, GeschrevenWaardenKomenOngewijzigdTerug)
{
    ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    InstellingenOphalen();
    instellingen.FontName = QString::fromUtf8("Façade €");
    instellingen.FontSize = 9;
    instellingen.PathToPelvaro = "/opt/pelvaro/Pelvaro.exe";
    instellingen.InterfaceTheme = 2;
    instellingen.CheckForUpdates = false;
    instellingen.CheckForUpdatesDate = "20240101";
    QWidget venster;
    venster.move(5, 6);
    venster.resize(700, 500);
    ASSERT_TRUE(InstellingenOpslaan(venster));
    // Windows-1252 in the file: ç is E7, € is 80.
    EXPECT_TRUE(
        Lees().contains("FontName=Fa\xE7"
                        "ade \x80\r\n"));

    // Empty before reading, so every value checked below comes from the file.
    instellingen = ProgrammaInstellingenRecord{};
    InstellingenOphalen();
    EXPECT_EQ(instellingen.FontName, QString::fromUtf8("Façade €"));
    EXPECT_EQ(instellingen.FontSize, 9);
    EXPECT_EQ(instellingen.PathToPelvaro, "/opt/pelvaro/Pelvaro.exe");
    EXPECT_EQ(instellingen.InterfaceTheme, 2);
    EXPECT_FALSE(instellingen.CheckForUpdates);
    EXPECT_EQ(instellingen.CheckForUpdatesDate, "20240101");
    EXPECT_EQ(instellingen.MainWindowLeft, 5);
    EXPECT_EQ(instellingen.MainWindowHeight, 500);
}

// A regular file at the folder's name blocks making the folder, and with it the settings file.
TEST_F(InstellingenBestandTest, OnschrijfbaarBestandGeeftDeFoutmelding)
{
    // A file where the folder should be: neither the folder nor the file can be made.
    QFile inDeWeg(FMap.path() + "/Vandrelo");
    ASSERT_TRUE(inDeWeg.open(QIODevice::WriteOnly));
    inDeWeg.close();

    QWidget venster;
    // A failed save returns false and gives one error message with the path and an OK button.
    EXPECT_FALSE(InstellingenOpslaan(venster));
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    const EVcl::Melding& melding = FMeldingen.Meldingen().first();
    EXPECT_EQ(melding.soort, EVcl::Fout);
    EXPECT_EQ(melding.caption, "Vandrelo");
    EXPECT_EQ(melding.title, "");
    EXPECT_EQ(melding.msg, "Kan instellingenbestand \"" + Pad() +
                               "\" niet opslaan. Mogelijk geen schrijfrechten of schijf is schrijfbeveiligd.");
    EXPECT_EQ(melding.knoppen, QStringList({"&OK"}));
}

}  // namespace

namespace {

// The record is cleared before the base TearDown, so the count-layout lists filled here do not
// reach later tests through the shared record.
class TellingIndelingBestandTest : public InstellingenBestandTest {
protected:
    void TearDown() override
    {
        ProgrammaInstellingen() = ProgrammaInstellingenRecord{};
        InstellingenBestandTest::TearDown();
    }
};

// A file as every earlier version wrote it, with values other than the defaults.
const QByteArray OudBestand =
    "[Vandrelo settings]\r\n"
    "\r\n"
    "[**General variables**]\r\n"
    "FontName=Arial\r\n"
    "FontSize=9\r\n"
    "LineWidth=2\r\n"
    "PathToPelvaro=/opt/pelvaro\r\n"
    "InterfaceTheme=2\r\n"
    "CheckForUpdates=0\r\n"
    "CheckForUpdatesDate=20260301\r\n"
    "CheckForUpdatesVersion=3.1\r\n"
    "MainWindowMaximized=0\r\n"
    "MainWindowLeft=5\r\n"
    "MainWindowTop=6\r\n"
    "MainWindowWidth=700\r\n"
    "MainWindowHeight=500\r\n";

// With both lists empty, a saved old file comes out byte for byte as before, with no empty extra
// section.
TEST_F(TellingIndelingBestandTest, OudBestandBlijftZonderIndelingByteVoorByteGelijk)
{
    Schrijf(OudBestand);
    InstellingenOphalen();
    EXPECT_TRUE(ProgrammaInstellingen().TellingKolommen.empty());
    EXPECT_TRUE(ProgrammaInstellingen().TellingPaeFactoren.empty());
    QWidget venster;
    venster.move(5, 6);
    venster.resize(700, 500);
    ASSERT_TRUE(InstellingenOpslaan(venster));
    EXPECT_EQ(Lees(), OudBestand);
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

// Each column is written as Kolom<n>=<number>;<class>;<header>. The header comes last, so it may
// hold ";" and "=" and still read back. PAE factors are kept in hundredths: 125 is written as 1,25
// and 250 as 2,5, with a decimal comma and no trailing zero. Façade goes out as the byte E7, and
// an empty header is allowed.
TEST_F(TellingIndelingBestandTest, IndelingKomtOngewijzigdTerugEnStoortDeOudeSleutelsNiet)
{
    Schrijf(OudBestand);
    InstellingenOphalen();
    ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    // Headers that look like keys of the file or hold its separators.
    const std::vector<OnthoudenTellingKolom> kolommen = {
        {"R7", 7, "licht"},  {"FontSize=abc", 12, "zwaar"},
        {"a;b=c", 0, "bus"}, {QString::fromUtf8("Façade"), 3, "middelzwaar"},
        {"", 1, "fiets"},
    };
    instellingen.TellingKolommen = kolommen;
    instellingen.TellingPaeFactoren = {{"middelzwaar", 125}, {"zwaar", 250}};
    QWidget venster;
    venster.move(5, 6);
    venster.resize(700, 500);
    ASSERT_TRUE(InstellingenOpslaan(venster));
    EXPECT_EQ(Lees(), OudBestand +
                          "\r\n"
                          "[**Telling inlezen**]\r\n"
                          "Kolom1=7;licht;R7\r\n"
                          "Kolom2=12;zwaar;FontSize=abc\r\n"
                          "Kolom3=0;bus;a;b=c\r\n"
                          "Kolom4=3;middelzwaar;Fa\xE7"
                          "ade\r\n"
                          "Kolom5=1;fiets;\r\n"
                          "PaeFactor1=middelzwaar;1,25\r\n"
                          "PaeFactor2=zwaar;2,5\r\n");

    instellingen = ProgrammaInstellingenRecord{};
    // InstellingenLezen returns an empty string for this file, and the old keys before the new
    // section read as before.
    EXPECT_EQ(InstellingenLezen(), "") << "the general keys read as before";
    EXPECT_EQ(instellingen.FontSize, 9);
    EXPECT_EQ(instellingen.MainWindowHeight, 500);
    EXPECT_EQ(instellingen.TellingKolommen, kolommen);
    const std::vector<OnthoudenPaeFactor> factoren = {{"middelzwaar", 125}, {"zwaar", 250}};
    EXPECT_EQ(instellingen.TellingPaeFactoren, factoren);
}

// A header with a line break or with a character the file encoding lacks would not read back the
// same. Both are left out, and the one that is kept is numbered Kolom1.
TEST_F(TellingIndelingBestandTest, KopDieNietTerugKomtWordtNietGeschreven)
{
    InstellingenOphalen();
    ProgrammaInstellingen().TellingKolommen = {{"twee\r\nregels", 1, "licht"},
                                               {QString::fromUtf8("R1 → R2"), 2, "licht"},
                                               {"R3", 3, "licht"}};
    QWidget venster;
    ASSERT_TRUE(InstellingenOpslaan(venster));
    EXPECT_TRUE(Lees().endsWith("[**Telling inlezen**]\r\nKolom1=3;licht;R3\r\n"));
}

// Every damaged entry is skipped without a message. Column number 13 is refused, as are a negative
// number, a leading zero, a missing class, missing separators, and a key without a number or with
// a letter for one. A lower-case key is still read. For a header that appears twice, the first one
// counts, and bus;3 becomes 300 while 11 is refused. Entries after another section header are not
// read, unlike the general keys.
TEST_F(TellingIndelingBestandTest, BeschadigdeWaardenWordenOvergeslagenZonderMelding)
{
    Schrijf(OudBestand +
            "\r\n[**Telling inlezen**]\r\n"
            "Kolom1=13;licht;buiten bereik\r\n"
            "Kolom2=-1;licht;negatief\r\n"
            "Kolom3=x;licht;geen getal\r\n"
            "Kolom4=07;licht;voorloopnul\r\n"
            "Kolom5=7;;geen klasse\r\n"
            "Kolom6=7 licht\r\n"
            "Kolom=7;licht;zonder nummer\r\n"
            "KolomA=7;licht;letter als nummer\r\n"
            "kolom7=5;bus;goed\r\n"
            "Kolom8=6;licht;goed\r\n"
            "PaeFactor1=zwaar;11\r\n"
            "PaeFactor2=zwaar;abc\r\n"
            "PaeFactor3=;1,5\r\n"
            "PaeFactor4=zwaar\r\n"
            "PaeFactor5=bus;3\r\n"
            "PaeFactor6=bus;4\r\n"
            "[**Iets anders**]\r\n"
            "Kolom9=1;licht;na de sectie\r\n");
    InstellingenOphalen();
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
    const std::vector<OnthoudenTellingKolom> kolommen = {{"goed", 5, "bus"}};
    EXPECT_EQ(ProgrammaInstellingen().TellingKolommen, kolommen) << "the first of a header counts";
    const std::vector<OnthoudenPaeFactor> factoren = {{"bus", 300}};
    EXPECT_EQ(ProgrammaInstellingen().TellingPaeFactoren, factoren);
    EXPECT_EQ(ProgrammaInstellingen().FontSize, 9);
}

// 70 headers of 1000 characters each are far beyond 64 KiB, so the whole count-layout section is
// left out while the general keys are still written.
TEST_F(TellingIndelingBestandTest, TeGroteIndelingWijktVoorDeAndereInstellingen)
{
    InstellingenOphalen();
    ProgrammaInstellingen().PathToPelvaro = "/opt/pelvaro";
    ProgrammaInstellingen().TellingKolommen.assign(70, {QString(1000, 'k'), 1, "licht"});
    QWidget venster;
    ASSERT_TRUE(InstellingenOpslaan(venster));
    const QByteArray inhoud = Lees();
    EXPECT_TRUE(inhoud.contains("PathToPelvaro=/opt/pelvaro\r\n"));
    EXPECT_FALSE(inhoud.contains("[**Telling inlezen**]"));
}

}  // namespace
