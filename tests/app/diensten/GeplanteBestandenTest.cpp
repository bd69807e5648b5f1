/*
 * Checks that three writers (the update check, the log and the Pelvaro export) never write through
 * a symbolic link planted by another user, nor into another user's file. It does this both in the
 * temporary folder that anyone may write in and in the program's private folder. Each case starts
 * from an empty temporary folder and no private folder. It then plants its links or files, runs
 * one writer and checks what the writer should have done. Finally it checks that the user's own
 * file, the planted links and the list of temporary entries are all unchanged. Cases that hand a
 * file to another user run only as root, since only root can change an owner.
 */
#include "EigenMappen.h"
#include "app/QStringAfdruk.h"
#include "app/shell/HoofdFormOmgeving.h"
#include "app/shell/ProefServer.h"
#include "app/toolkit/MeldingOpnemer.h"

#include "diensten/Eu.h"
#include "diensten/PriveMap.h"
#include "diensten/ProgInstellingen.h"
#include "modules/PelvaroExport.h"
#include "shell/UpdateControle.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {

// The user's own file; it must still hold exactly these bytes after every case.
const QByteArray Kostbaar = "van de gebruiker zelf\n";

// Another user on the machine plants links and files under the names the
// program writes, in the temporary folder that everyone may write in and,
// as far as one can get there, in the program's own folder. Each writer
// still does its work, only in the user's own folder, and leaves the
// user's file behind the links, the links and the temporary folder as they
// were.
class GeplanteBestandenTest : public EigenMappenTest {
protected:
    void SetUp() override
    {
        EigenMappenTest::SetUp();
        QFile kostbaar(Slachtoffer());
        ASSERT_TRUE(kostbaar.open(QIODevice::WriteOnly));
        kostbaar.write(Kostbaar);
        FPrive = PriveMap::Map();
        // The private folder lies under the test's cache folder and ends in a slash, so names are
        // appended to it directly.
        ASSERT_EQ(FPrive, Pad("cache/Vandrelo/"));
    }

    QString Slachtoffer() const { return Pad("home/kostbaar.txt"); }

    // A link to the user's file under `naam` in the temporary folder or the own folder.
    void LinkNaarSlachtoffer(const QString& pad)
    {
        ASSERT_TRUE(Link(Slachtoffer(), pad));
        // Remembered so that, after the writer has run, each link can be checked to still point at
        // the user's file.
        FLinks << pad;
    }

    QStringList TempInhoud() const
    {
        // Hidden and System entries are included, so dot files and broken links also count when
        // the listings are compared.
        return QDir(Pad("tmp")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QString FPrive;
    QStringList FLinks;
};

// A stand-in for Pelvaro: keeps the path it was given and a copy of the file.
QString PelvaroAfspiegeling(const QString& map)
{
    const QString script = map + "/pelvaro";
    QFile bestand(script);
    bestand.open(QIODevice::WriteOnly);
    // The path is written to pad.tmp and then moved to pad, so pad appears whole; the test waits
    // for pad and never reads it half written.
    bestand.write(QStringLiteral("#!/bin/sh\ncp \"$1\" '%1/kopie'\nprintf '%s' \"$1\" > '%1/pad.tmp'\n"
                                 "mv '%1/pad.tmp' '%1/pad'\n")
                      .arg(map)
                      .toUtf8());
    // Without the owner's execute bit the program could not run the script.
    bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

QByteArray Lees(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

TEST_F(GeplanteBestandenTest, SchrijversVolgenGeenGeplantLinkEnGeenVreemdBestand)
{
    // AanAnder only succeeds for root, so the cases that need another owner are skipped otherwise.
    const bool root = geteuid() == 0;
    // The update check, as at start-up, against a server of the test.
    const auto updateControle = [&] {
        MeldingOpnemer meldingen;
        ProefServer server;
        server.Antwoord("VandreloVer=3.1.0.80#");
        qputenv("VANDRELO_UPDATE_URL", server.Adres().toUtf8());
        THoofdForm hoofd({QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString()});
        auto* controle = new TUpdateControle(hoofd);
        TUpdateControle::Tijden tijden;
        // No processing delay, so the check finishes within the five-second wait below.
        tijden.verwerkWachtMs = 0;
        controle->ZetTijden(tijden);
        controle->CheckForUpdate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !controle->Bezig(); }, 5000));
        qunsetenv("VANDRELO_UPDATE_URL");
        // The version the server answered ends up in the program settings, which shows the check
        // did its work despite the links.
        EXPECT_EQ(ProgrammaInstellingen().CheckForUpdatesVersion, "3.1.0.80");
        EXPECT_TRUE(meldingen.Meldingen().isEmpty());
    };
    // One export, its file as Pelvaro saw it, and its folder gone after the wait.
    const auto pelvaroExport = [&] {
        // Removes what an earlier case left, so the wait below sees only this export's path file.
        QDir(Pad("pelvaro")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Pad("pelvaro")));
        // Saved and put back afterwards, so the script path does not stay in the settings for
        // later cases.
        const ProgrammaInstellingenRecord bewaard = ProgrammaInstellingen();
        ProgrammaInstellingen().PathToPelvaro = PelvaroAfspiegeling(Pad("pelvaro"));
        std::function<void()> naWachten;
        // The delayed cleanup is captured instead of scheduled, so the test decides when the
        // export's folder is removed.
        ZetPelvaroUitstel([&](std::chrono::milliseconds, std::function<void()> daarna) { naWachten = daarna; });
        std::array<std::string, vdl::PelvaroRegelAantal> regels;
        regels.fill("7");
        PelvaroExporteren(regels);
        ZetPelvaroUitstel({});
        ProgrammaInstellingen() = bewaard;

        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Pad("pelvaro/pad")); }, 10000));
        const QString pad = QString::fromUtf8(Lees(Pad("pelvaro/pad")));
        // The export goes to a fresh Pelvaro- folder inside the private folder, not to a Nieuw.pvr
        // in the temporary folder.
        EXPECT_TRUE(pad.startsWith(FPrive + "Pelvaro-") && pad.endsWith("/Nieuw.pvr")) << pad.toStdString();
        EXPECT_EQ(Lees(Pad("pelvaro/kopie")), QByteArray("7\r\n").repeated(20));
        ASSERT_TRUE(naWachten);
        naWachten();
        // Running the captured cleanup removes the export's whole folder.
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(pad).path()));
    };
    const auto logSchrijven = [] {
        Eu::Initialiseren();
        Eu::Log("een regel");
        Eu::Finaliseren();
    };

    struct Geval {
        const char* wat;
        std::function<void()> planten;
        std::function<void()> schrijven;
        std::function<void()> verwacht = [] {};
        bool alleenAlsRoot = false;
    };
    const Geval gevallen[] = {
        {"update check: links named Vanupd.txt in the temporary and the own folder",
         [&] {
             LinkNaarSlachtoffer(Pad("tmp/Vanupd.txt"));
             LinkNaarSlachtoffer(FPrive + "Vanupd.txt");
         },
         updateControle},
        {"log: a link in the own folder does not switch the log on",
         [&] { LinkNaarSlachtoffer(FPrive + "EslLog.zzz"); }, logSchrijven},
        {"log: a link where the log once was, in the temporary folder",
         [&] {
             LinkNaarSlachtoffer(Pad("tmp/EslLog.zzz"));
             // An existing log in the private folder switches logging on; the line must land there
             // and not through the old link in the temporary folder.
             QFile(FPrive + "EslLog.zzz").open(QIODevice::WriteOnly);
         },
         logSchrijven, [&] { EXPECT_TRUE(Lees(FPrive + "EslLog.zzz").contains(" een regel\r\n")); }},
        {"log: a file of another user in the own folder is not written",
         [&] {
             QFile(FPrive + "EslLog.zzz").open(QIODevice::WriteOnly);
             // The log now belongs to another user, so the expectation below is that it stays
             // empty.
             AanAnder(FPrive + "EslLog.zzz");
         },
         logSchrijven, [&] { EXPECT_TRUE(Lees(FPrive + "EslLog.zzz").isEmpty()); }, true},
        {"Pelvaro: links named Nieuw.pvr in the temporary and the own folder",
         [&] {
             LinkNaarSlachtoffer(Pad("tmp/Nieuw.pvr"));
             LinkNaarSlachtoffer(FPrive + "Nieuw.pvr");
         },
         pelvaroExport},
        {"Pelvaro: a file of another user named Nieuw.pvr in the temporary folder",
         [&] {
             QFile vreemd(Pad("tmp/Nieuw.pvr"));
             vreemd.open(QIODevice::WriteOnly);
             vreemd.write("van een ander\r\n");
             vreemd.close();
             AanAnder(vreemd.fileName());
         },
         pelvaroExport, [&] { EXPECT_EQ(Lees(Pad("tmp/Nieuw.pvr")), "van een ander\r\n"); }, true},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        if (geval.alleenAlsRoot && !root)
            continue;
        // Every case starts from an empty temporary folder and no private folder.
        for (const QString& naam : TempInhoud())
            QFile::remove(Pad("tmp/" + naam));
        QDir(FPrive).removeRecursively();
        // After its removal, the private folder still has the same path.
        ASSERT_EQ(PriveMap::Map(), FPrive);
        FLinks.clear();
        geval.planten();
        // Taken after planting, so the planted entries are part of the listing the writer must
        // leave as it found it.
        const QStringList tempVoor = TempInhoud();

        geval.schrijven();
        geval.verwacht();
        EXPECT_EQ(Lees(Slachtoffer()), Kostbaar);
        for (const QString& link : FLinks)
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), Slachtoffer()) << link.toStdString();
        EXPECT_EQ(TempInhoud(), tempVoor) << "nothing made or removed in the temporary folder";
    }
}

}  // namespace
