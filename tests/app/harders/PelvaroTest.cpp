/*
 * Tests the Pelvaro export button of the Harders form from end to end. The program path is set to
 * a small shell script written into a temporary folder. The script records how many arguments it
 * got and the first one, and copies the file it was handed, so a test can read back both the file
 * the form wrote and where the form put it. The export's delayed cleanup is caught through
 * ZetPelvaroUitstel: each delay and its follow-up are queued in the fixture, and a test runs them
 * by hand to check when the file and its folder disappear. SetUp saves the program settings and
 * TearDown restores them.
 */
#include "HardersFormOmgeving.h"

#include "diensten/Eu.h"
#include "diensten/PriveMap.h"
#include "diensten/ProgInstellingen.h"
#include "modules/PelvaroExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <unistd.h>

namespace {

class Pelvaro : public HardersFormTest {
protected:
    void SetUp() override
    {
        HardersFormTest::SetUp();
        // Saves the settings before PathToPelvaro is changed below, so TearDown can put them back
        // for the tests that follow.
        FBewaard = ProgrammaInstellingen();
        // A stand-in for Pelvaro: notes its arguments and keeps a copy of the file.
        const QString script = FMap.filePath("pelvaro");
        QFile bestand(script);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        // The script writes both outputs under .tmp names and renames them last, argumenten.txt
        // after kopie.pvr. A reader that waits for argumenten.txt therefore never sees a
        // half-written copy.
        bestand.write(QStringLiteral("#!/bin/sh\n"
                                     "printf '%s\\n' \"$#\" \"$1\" > '%1/argumenten.tmp'\n"
                                     "cp \"$1\" '%1/kopie.tmp'\n"
                                     "mv '%1/kopie.tmp' '%1/kopie.pvr'\n"
                                     "mv '%1/argumenten.tmp' '%1/argumenten.txt'\n")
                          .arg(FMap.path())
                          .toUtf8());
        bestand.close();
        // Makes the script executable by its owner so the form can run it by path.
        bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ProgrammaInstellingen().PathToPelvaro = script;
        // The hook does not wait. It records the delay in milliseconds and queues the follow-up,
        // and nothing runs until a test calls an entry of FNaWachten.
        ZetPelvaroUitstel([this](std::chrono::milliseconds wachttijd, std::function<void()> daarna) {
            FWachttijden.append(int(wachttijd.count()));
            FNaWachten.append(std::move(daarna));
        });
    }

    void TearDown() override
    {
        // Clears the hook so it no longer holds a lambda that captures this fixture.
        ZetPelvaroUitstel({});
        ProgrammaInstellingen() = FBewaard;
    }

    // Waits for the stand-in's copy of what it was handed.
    QByteArray Kopie()
    {
        const QString kopie = FMap.filePath("kopie.pvr");
        const QString argumenten = FMap.filePath("argumenten.txt");
        // Waits up to 10 s for argumenten.txt, the script's last rename, which means kopie.pvr is
        // already complete.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(argumenten); }, 10000));
        QFile bestand(kopie);
        EXPECT_TRUE(bestand.open(QIODevice::ReadOnly));
        const QByteArray inhoud = bestand.readAll();
        // Removing the copy makes a later click's copy be read fresh instead of this one.
        QFile::remove(kopie);
        return inhoud;
    }

    // The one argument Pelvaro was handed.
    QString Argument()
    {
        QFile bestand(FMap.filePath("argumenten.txt"));
        EXPECT_TRUE(bestand.open(QIODevice::ReadOnly));
        const QList<QByteArray> regels = bestand.readAll().split('\n');
        // Removing the file makes the next Kopie wait for the next run rather than find this run's
        // output at once.
        bestand.remove();
        // The first line is $#, the number of arguments, and exactly one is expected.
        EXPECT_EQ(regels.value(0), "1");
        return QFile::decodeName(regels.value(1));
    }

    // What exports left behind in the user's own folder.
    static QStringList ExportMappen()
    {
        // Matches files as well as folders, hidden ones included, so any leftover of an export is
        // counted.
        return QDir(PriveMap::Map()).entryList({"Pelvaro-*"}, QDir::AllEntries | QDir::Hidden);
    }

    void Klik() { QTest::mouseClick(Control<QPushButton>("PelvaroButton"), Qt::LeftButton); }

    // Holds the script and its outputs; the folder goes away with the fixture.
    QTemporaryDir FMap;
    ProgrammaInstellingenRecord FBewaard;
    // Filled by the hook in call order: entry i of FWachttijden is the delay for entry i of
    // FNaWachten.
    QList<int> FWachttijden;
    QList<std::function<void()>> FNaWachten;
};

TEST_F(Pelvaro, GeeftDeTwintigRegelsVanDeDialoogAanPelvaro)
{
    Openen();
    Control<QLineEdit>("Edit1")->setText("Kruispunt Café Dorpsstraat");
    Control<QLineEdit>("Edit6")->setText("dinsdag 08.00 tot 09.00 uur");
    // Spin boxes 1 to 12 get the values 1 to 12, so the output order shows which box feeds which
    // line. The twelve numbers come out as 3,2,1,4,6,5,8,7,9,12,11,10, with SpinEdit3's value
    // first and SpinEdit10's last.
    for (int stroom = 1; stroom <= 12; ++stroom)
        Control<QSpinBox>(QStringLiteral("SpinEdit%1").arg(stroom))->setValue(stroom);
    Klik();

    // Each line ends in CR LF, and é arrives as the single Latin-1 byte E9.
    EXPECT_EQ(Kopie(), QByteArray("210\r\n1234-kruispunt\r\nIntensiteiten Kruispunt Caf\xE9 Dorpsstraat\r\n"
                                  "dinsdag 08.00 tot 09.00 uur\r\n"
                                  "Straatnaam arm 1\r\nStraatnaam arm 2\r\nStraatnaam arm 3\r\nStraatnaam arm 4\r\n"
                                  "3\r\n2\r\n1\r\n4\r\n6\r\n5\r\n8\r\n7\r\n9\r\n12\r\n11\r\n10\r\n"));
    // In a folder of its own below the user's own folder, for the user alone.
    const QString pad = Argument();
    // PriveMap::Map() is joined to "Pelvaro-" with no separator, so it must end in one. The folder
    // name has six non-slash characters after the dash, and the file is named Nieuw.pvr.
    const QRegularExpression vorm("^" + QRegularExpression::escape(PriveMap::Map()) + "Pelvaro-[^/]{6}/Nieuw\\.pvr$");
    EXPECT_TRUE(vorm.match(pad).hasMatch()) << pad.toStdString();
    const QString map = QFileInfo(pad).path();
    // Read, write and execute for the owner only, with nothing for group or others.
    EXPECT_EQ(QFileInfo(map).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                                QFile::WriteUser | QFile::ExeUser);
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());

    // The file and its folder stay for the wait, then go.
    ASSERT_EQ(FWachttijden, QList<int>({3000}));
    EXPECT_TRUE(QFile::exists(pad));
    // Running the queued follow-up by hand removes both the file and its folder.
    FNaWachten.takeFirst()();
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_TRUE(ExportMappen().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Project().Omschrijving, vdl::ProjectData{}.Omschrijving) << "the export stores nothing";
}

TEST_F(Pelvaro, TKruispuntHoudtTwintigRegels)
{
    Project().TypeKruispunt = "T-kruispunt";
    Project().HardersIntenDS2 = 440;
    Openen();
    // The newline typed into Edit5 comes back as a blank at line index 7 below.
    Control<QLineEdit>("Edit5")->setText("Regel\nbreuk");
    Klik();
    const QList<QByteArray> regels = Kopie().split('\n');
    // Twenty CR LF lines give 21 pieces after splitting on LF, and the last piece is empty.
    ASSERT_EQ(regels.size(), 21);
    // A T-kruispunt gives 123-kruispunt, where the four-arm crossing in the test above gives
    // 1234-kruispunt.
    EXPECT_EQ(regels[1], "123-kruispunt\r");
    EXPECT_EQ(regels[7], "Regel breuk\r");
    EXPECT_EQ(regels[9], "440\r");
    EXPECT_EQ(regels[19], "0\r");
}

TEST_F(Pelvaro, EenTweedeKlikBinnenDeWachttijdHoudtZijnBestand)
{
    Openen();
    Klik();
    // Each Kopie and Argument pair uses up one run's outputs, so the second pair waits for the
    // second click.
    Kopie();
    const QString eerste = Argument();
    Klik();
    Kopie();
    const QString tweede = Argument();
    // The second click writes to a different path, so the first cleanup cannot take the second
    // file with it.
    EXPECT_NE(eerste, tweede);
    ASSERT_EQ(FNaWachten.size(), 2);
    // The first follow-up removes only the first file.
    FNaWachten[0]();
    EXPECT_FALSE(QFile::exists(eerste));
    EXPECT_TRUE(QFile::exists(tweede));
    FNaWachten[1]();
    EXPECT_FALSE(QFile::exists(tweede));
    EXPECT_TRUE(ExportMappen().isEmpty());
}

TEST_F(Pelvaro, OnvindbaarProgrammaGeeftDeMeldingEnRuimtOp)
{
    // A path that does not exist and an empty path must fail in the same way.
    for (const QString& pad : {QStringLiteral("/bestaat/niet/pelvaro"), QString()}) {
        SCOPED_TRACE(pad.toStdString());
        ProgrammaInstellingen().PathToPelvaro = pad;
        const qsizetype eerder = FMeldingen.Meldingen().size();
        // The form is never opened here; the slot is called directly.
        FForm->PelvaroButtonClick();
        ASSERT_EQ(FMeldingen.Meldingen().size(), eerder + 1);
        const EVcl::Melding melding = FMeldingen.Meldingen().constLast();
        EXPECT_EQ(melding.soort, EVcl::Fout);
        EXPECT_EQ(melding.caption, "Vandrelo");
        EXPECT_TRUE(melding.title.isEmpty());
        EXPECT_EQ(melding.msg, "Kan programma \"" + pad +
                                   "\" niet starten. Controleer de \"Programma-instellingen\" in het menu \"Extra\".");
        EXPECT_EQ(melding.knoppen, QStringList({"&OK"}));
        // A failed start leaves no export folder and queues no cleanup.
        EXPECT_TRUE(ExportMappen().isEmpty());
        EXPECT_TRUE(FWachttijden.isEmpty());
    }
}

// Without a folder of the user's own the file is not written anywhere else;
// the message names where it belongs.
TEST_F(Pelvaro, ZonderEigenMapGeeftDeMelding)
{
    // Saved so the variable can be put back right after the click.
    const QByteArray oudeCache = qgetenv("XDG_CACHE_HOME");
    const QString cache = FMap.filePath("cache");
    const QString tempKandidaat = Eu::TempMap() + "Vandrelo-" + QString::number(geteuid());
    // Ordinary files are placed where the cache folder and the per-user temp folder would go, so
    // neither can be made into a folder and PriveMap::Map() comes back empty.
    for (const QString& inDeWeg : {cache, tempKandidaat}) {
        QFile bestand(inDeWeg);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    }
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    ASSERT_TRUE(PriveMap::Map().isEmpty());
    ProgrammaInstellingen().PathToPelvaro = "/bestaat/niet/pelvaro";
    FForm->PelvaroButtonClick();
    qputenv("XDG_CACHE_HOME", oudeCache);
    QFile::remove(tempKandidaat);

    // First comes the save failure, naming the path under the cache where the file belongs, and
    // then the failure to start the program.
    ASSERT_EQ(FMeldingen.Meldingen().size(), 2);
    EXPECT_EQ(FMeldingen.Meldingen()[0].msg,
              "Kan bestand \"" + cache + "/Vandrelo/Nieuw.pvr" +
                  "\" niet opslaan. Mogelijk geen schrijfrechten of schijf is schrijfbeveiligd.");
    EXPECT_TRUE(FMeldingen.Meldingen()[1].msg.startsWith("Kan programma \"/bestaat/niet/pelvaro\""));
}

}  // namespace
