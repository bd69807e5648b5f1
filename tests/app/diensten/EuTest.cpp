/*
 * Tests the Eu unit: a log in the program's cache folder, reading a file name from the command
 * line, text and number conversions, file size and copying, finding a bundled file, and restoring
 * a window's place. The log fixture points XDG_CACHE_HOME at a temporary folder that already holds
 * the Vandrelo folder. Its TearDown restores the variable and calls Eu::Initialiseren again, so
 * later tests see the real cache folder. The tests show that logging only happens when the log
 * file already exists.
 */
#include "diensten/Eu.h"

#include "Installatie.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// Points the cache folder, where the program's own folder lies, at a fresh
// directory and starts the unit over.
class EuLogTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        // Saved before the override, so TearDown can put back the value the process had.
        oudeCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", map.path().toLocal8Bit());
        // The folder exists beforehand, so whether a log appears depends only on whether the file
        // itself exists.
        ASSERT_TRUE(QDir().mkpath(map.path() + "/Vandrelo"));
    }
    void TearDown() override
    {
        qputenv("XDG_CACHE_HOME", oudeCache);
        // Eu reads the folder paths when it initialises, so it must start over after the variable
        // is put back.
        Eu::Initialiseren();
    }
    QString LogPad() const { return map.path() + "/Vandrelo/EslLog.zzz"; }
    QByteArray LogInhoud() const
    {
        QFile f(LogPad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir map;
    QByteArray oudeCache;
};

TEST_F(EuLogTest, WithoutTheFileNothingIsEverLogged)
{
    Eu::Initialiseren();
    Eu::Log("iets");
    Eu::Finaliseren();
    // Initialising does not create the log; the file must already exist for logging to happen.
    EXPECT_FALSE(QFile::exists(LogPad()));
}

TEST_F(EuLogTest, LinesCarryATimeStampAndEndWithCrLf)
{
    // The empty file has to exist before Initialiseren; that is what switches logging on.
    QFile(LogPad()).open(QIODevice::WriteOnly);
    Eu::Initialiseren();
    Eu::Log("Café");
    Eu::Finaliseren();

    // Splitting on LF alone leaves the CR at the end of each line, and the checks below expect it
    // there.
    const QList<QByteArray> regels = LogInhoud().split('\n');
    ASSERT_EQ(regels.size(), 4);  // three lines and the empty rest after the last CR LF
    const QRegularExpression stempel(R"(^\d{8} \d\d:\d\d:\d\d\.\d{3} )");
    EXPECT_TRUE(stempel.match(QString::fromLatin1(regels[0])).hasMatch()) << regels[0].toStdString();
    EXPECT_TRUE(regels[0].endsWith(" euInitialize\r"));
    // The é is stored as the single byte E9, not as two UTF-8 bytes.
    EXPECT_TRUE(regels[1].endsWith(" Caf\xE9\r")) << "Windows-1252 on disk";
    EXPECT_TRUE(regels[2].endsWith(" euFinalize ==========================\r"));
}

TEST_F(EuLogTest, ALogPastTheLimitKeepsItsNewerHalf)
{
    QFile bestand(LogPad());
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // 10000 lines of 50 bytes: exactly the limit, so the next line crosses it.
    for (int i = 0; i < 10000; ++i) {
        // 48 padded digits plus CR LF make 50 bytes; 10000 such lines make 500000 bytes.
        bestand.write(QByteArray::number(i).rightJustified(48, '0') + "\r\n");
    }
    bestand.close();
    Eu::Initialiseren();  // its own line takes the file past the limit

    const QList<QByteArray> regels = LogInhoud().split('\n');
    ASSERT_EQ(regels.size(), 5000 + 1);
    EXPECT_EQ(regels[0], QByteArray::number(5001).rightJustified(48, '0') + "\r");
    EXPECT_TRUE(regels[4999].endsWith(" euInitialize\r"));
}

TEST(Eu, CommandLineFile)
{
    struct Geval {
        std::vector<std::string> argumenten;
        std::string bestand;
    };
    // Arguments after the program are joined with single spaces. Surrounding quotes and blanks are
    // stripped, only blanks give an empty name, and non-UTF-8 bytes pass through unchanged.
    const Geval gevallen[] = {
        {{"/usr/bin/vandrelo"}, ""},
        {{"/usr/bin/vandrelo", "/home/an/plan.vdl"}, "/home/an/plan.vdl"},
        {{"/usr/bin/vandrelo", "/home/an/mijn", "project", "2.vdl"}, "/home/an/mijn project 2.vdl"},
        {{"/usr/bin/vandrelo", "\"/home/an/mijn project.vdl\""}, "/home/an/mijn project.vdl"},
        {{"/usr/bin/vandrelo", "  plan.vdl "}, "plan.vdl"},
        {{"/usr/bin/vandrelo", " \t "}, ""},
        {{"/usr/bin/vandrelo", "caf\xE9", "\xE9\xE9n.vdl"}, "caf\xE9 \xE9\xE9n.vdl"},  // Latin-1 bytes, no UTF-8
    };
    for (const Geval& geval : gevallen) {
        EXPECT_EQ(Eu::CommandLineFile(geval.argumenten), geval.bestand) << testing::PrintToString(geval.argumenten);
    }
}

TEST(Eu, TextHelpers)
{
    EXPECT_FALSE(Eu::TekstNaarBool("FALSE", true));
    EXPECT_FALSE(Eu::TekstNaarBool("0", true));
    EXPECT_TRUE(Eu::TekstNaarBool("True", false));
    EXPECT_TRUE(Eu::TekstNaarBool("1", false));
    EXPECT_TRUE(Eu::TekstNaarBool("ja", true));
    EXPECT_FALSE(Eu::TekstNaarBool("", false));
    EXPECT_EQ(Eu::BoolNaarTekst(true), "1");
    EXPECT_EQ(Eu::BoolNaarTekst(false), "0");
    EXPECT_EQ(Eu::TekstNaarIntOfStandaard("-12", 5), -12);
    // Trailing characters, an empty text and a number outside the int range all give the default.
    EXPECT_EQ(Eu::TekstNaarIntOfStandaard("12a", 5), 5);
    EXPECT_EQ(Eu::TekstNaarIntOfStandaard("", 5), 5);
    EXPECT_EQ(Eu::TekstNaarIntOfStandaard("99999999999", 5), 5);
    EXPECT_EQ(Eu::MetSlash("/tmp"), "/tmp/");
    EXPECT_EQ(Eu::MetSlash("/tmp/"), "/tmp/");
}

TEST(Eu, FileSizeAndCopyIntoFolder)
{
    QTemporaryDir van;
    QTemporaryDir naar;
    QFile bron(van.path() + "/a.txt");
    ASSERT_TRUE(bron.open(QIODevice::WriteOnly));
    bron.write("nieuw");
    bron.close();
    QFile oud(naar.path() + "/a.txt");
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write("oude inhoud");
    oud.close();

    EXPECT_TRUE(Eu::KopieerNaarMap(van.path(), naar.path(), "a.txt"));
    // 5 is the length of "nieuw", not of "oude inhoud", so the copy replaced the existing file.
    EXPECT_EQ(Eu::BestandsGrootte(naar.path() + "/a.txt"), 5);
    EXPECT_FALSE(Eu::KopieerNaarMap(van.path(), naar.path(), "bestaat-niet.txt"));
    // A missing source file and a target folder that does not exist both make the copy fail.
    EXPECT_FALSE(Eu::KopieerNaarMap(van.path(), naar.path() + "/geen-map", "a.txt"));
    EXPECT_EQ(Eu::BestandsGrootte(naar.path() + "/bestaat-niet.txt"), -1);
    EXPECT_EQ(Eu::BestandsGrootte(naar.path()), -1) << "a folder has no file size";
}

// The layouts the program runs from: the build folder or a copied program
// folder (the file next to the program), an installation (<prefix>/bin with
// the file in the data folder beside it), and a broken one.
TEST(Eu, MeegeleverdBestandNextToTheProgramOrInstalled)
{
    QTemporaryDir prefix;
    const QString bin = prefix.path() + "/bin";
    // The data folder is reached from bin by the relative path that Installatie gives.
    const QString data = QDir::cleanPath(bin + '/' + Installatie::DataMapVanafProgramma);
    // If the two folders were the same, "installed" and "next to the program" could not be told
    // apart.
    ASSERT_NE(data, bin);
    const auto maak = [](const QString& pad) {
        QDir().mkpath(QFileInfo(pad).path());
        QFile f(pad);
        return f.open(QIODevice::WriteOnly);
    };
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString naastProgramma = bin + "/LeesMij.txt";
    const QString geinstalleerd = data + "/LeesMij.txt";

    EXPECT_EQ(Eu::MeegeleverdBestand(bin, "LeesMij.txt"), naastProgramma) << "neither: the name next to the program";
    ASSERT_TRUE(maak(geinstalleerd));
    EXPECT_EQ(Eu::MeegeleverdBestand(bin, "LeesMij.txt"), geinstalleerd);
    EXPECT_EQ(Eu::MeegeleverdBestand(bin + '/', "LeesMij.txt"), geinstalleerd);
    ASSERT_TRUE(maak(naastProgramma));
    EXPECT_EQ(Eu::MeegeleverdBestand(bin, "LeesMij.txt"), naastProgramma) << "next to the program wins";
}

TEST(Eu, RestoreWindowPlace)
{
    QRect bureaublad;
    // The union of all screens; on more than one screen it can include areas that no screen
    // covers.
    for (const QScreen* scherm : QGuiApplication::screens()) {
        bureaublad = bureaublad.united(scherm->geometry());
    }
    QWidget venster;
    venster.setGeometry(100, 100, 300, 200);

    EXPECT_FALSE(Eu::HerstelVensterPlaats(venster, false, bureaublad.left() - 21, 10, 400, 300));
    // A width of zero is refused, whatever the position.
    EXPECT_FALSE(Eu::HerstelVensterPlaats(venster, false, 10, 10, 0, 300));
    EXPECT_FALSE(Eu::HerstelVensterPlaats(venster, false, bureaublad.right() + 1, 10, 400, 300));
    EXPECT_EQ(venster.size(), QSize(300, 200)) << "a refused place keeps the designed size";

    EXPECT_TRUE(Eu::HerstelVensterPlaats(venster, false, bureaublad.left() - 20, 20, 400, 300));
    EXPECT_EQ(venster.size(), QSize(400, 300));
    // When maximised, the window keeps the given size as its normal size rather than the 500 by
    // 350 passed in.
    EXPECT_TRUE(Eu::HerstelVensterPlaats(venster, true, 30, 40, 500, 350));
    EXPECT_TRUE(venster.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(venster.size(), QSize(400, 300)) << "a maximised window keeps its normal size";
}

}  // namespace
