/*
 * Tests how ConfigGegevensVerzamelen turns a ConfigInvoer, plus the files under the /proc, /etc
 * and /sys roots named in Bronnen, into ordered ConfigRij key-value rows. SysteemMap builds those
 * roots in a temporary folder, so each test controls exactly what the collector reads.
 * ConfigGegevensTest adds its own program and settings folders and records messages in FMeldingen.
 * Further tests cover the loose helpers the list relies on: the write probe, drive kinds,
 * removable disks and text forms. They also cover the window that shows the list, copies it or
 * refuses to open.
 */
#include "app/EigenWerkMap.h"
#include "app/QStringAfdruk.h"
#include "app/toolkit/MeldingOpnemer.h"

#include "diensten/Eu.h"
#include "sysinfo/ConfigGegevens.h"
#include "sysinfo/ConfigGegevensForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace SysteemFeiten;

// The keys of a machine whose /proc, /etc and /sys hold every file the list
// reads, up to the printer.
const QStringList SleutelsTotPrinter = {"Appl",
                                        "ApplVer",
                                        "ApplProductVer",
                                        "ApplExe",
                                        "ApplExeSize",
                                        "ApplCmdLine",
                                        "ApplMem",
                                        "ApplFont",
                                        "ApplCompiled",
                                        "DirCur",
                                        "DirAppl",
                                        "DirTemp",
                                        "DirWin",
                                        "DirWinSys",
                                        "DirConfig",
                                        "DirCWCur",
                                        "DirCWAppl",
                                        "DirCWTemp",
                                        "DirCWWin",
                                        "DirCWConfig",
                                        "DriveSizeAvailCallerCur",
                                        "DriveSizeAvailCallerAppl",
                                        "DriveSizeAvailCallerTemp",
                                        "DriveSizeAvailCallerWin",
                                        "DriveSizeAvailCallerConfig",
                                        "DriveTypeCur",
                                        "DriveTypeAppl",
                                        "DriveTypeTemp",
                                        "DriveTypeWin",
                                        "DriveTypeConfig",
                                        "DriveSerialAppl",
                                        "DriveSerialWin",
                                        "MemInUse",
                                        "MemTotalAvailPhys",
                                        "MemTotalAvailPageFile",
                                        "MemTotalAvailVirtual",
                                        "OsId",
                                        "OsVer",
                                        "OsNtoskrnlVersion",
                                        "OsRegistry",
                                        "OsRun",
                                        "OsUserName",
                                        "OsCompName",
                                        "OsUserIsAdmin",
                                        "OsWow64Proc",
                                        "OsLang",
                                        "OsLocalDecimalSeparator",
                                        "OsInTerminalServ",
                                        "OsInVirtualBox",
                                        "OsWineAvail",
                                        "ProcRegistryId",
                                        "ProcRegistryVendor",
                                        "ProcRegistryName",
                                        "ScreenMonCount",
                                        "ScreenWxH",
                                        "ScreenDesktopLTRB",
                                        "ScreenDPICurrent",
                                        "ScreenScaleCurrent",
                                        "ScreenInitScaleMainMonitor",
                                        "ScreenMaxCol",
                                        "ScreenCol",
                                        "ScreenThemes",
                                        "ScreenAero",
                                        "ScreenDarkModeAllowed",
                                        "ScreenAppsLightTheme",
                                        "SysRegistryDate",
                                        "SysRegistryManufacturer",
                                        "SysRegistryProductName",
                                        "CurDateTime",
                                        "Printer"};

// Appended after Printer only when the machine has a default printer.
const QStringList PrinterSleutels = {"PrinterWxHPhys", "PrinterWxHAvail", "PrinterWxHAvail", "PrinterResXxY",
                                     "PrinterMaxCol"};

// Keys in row order, so whole lists can be compared at once.
QStringList Sleutels(const QList<ConfigRij>& rijen)
{
    QStringList sleutels;
    for (const ConfigRij& rij : rijen)
        sleutels.append(rij.Sleutel);
    return sleutels;
}

// A missing key marks the test failed but lets it go on, returning an empty value.
QString Waarde(const QList<ConfigRij>& rijen, const QString& sleutel)
{
    for (const ConfigRij& rij : rijen)
        if (rij.Sleutel == sleutel)
            return rij.Waarde;
    ADD_FAILURE() << "no row " << sleutel.toStdString();
    return {};
}

// The folders the test program has to itself; the system's own folders
// are shared with whatever else runs.
bool GeenProefBestand(const QList<ConfigRij>& rijen)
{
    for (const ConfigRij& rij : rijen)
        if (QStringList{"DirCur", "DirAppl", "DirTemp", "DirConfig"}.contains(rij.Sleutel) &&
            QFileInfo::exists(QDir(rij.Waarde).filePath("$cdtmp.tmp")))
            return false;
    return true;
}

// A /proc, /etc and /sys of our own, with the files a test writes into it.
class SysteemMap {
public:
    SysteemMap()
    {
        // Each root ends in a slash, so a file name is appended straight on, as in proc +
        // "meminfo" in the expected error message.
        FBronnen.proc = FMap.filePath("proc/");
        FBronnen.etc = FMap.filePath("etc/");
        FBronnen.sys = FMap.filePath("sys/");
    }

    void Schrijf(const QString& naam, const QByteArray& inhoud)
    {
        const QString pad = FMap.filePath(naam);
        // Makes any missing parent folders, so nested names such as proc/self/status work.
        QDir().mkpath(QFileInfo(pad).path());
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
    }

    // Writes every file the collector reads, with the values that WaardenUitDeSysteemBestanden
    // checks.
    void Volledig()
    {
        Schrijf("proc/meminfo",
                "MemTotal:       16384000 kB\nMemFree:         1000000 kB\n"
                "MemAvailable:    4096000 kB\nSwapTotal:       2048000 kB\n"
                "SwapFree:        1024000 kB\n");
        Schrijf("proc/uptime", "93784.56 12345.00\n");
        Schrijf("proc/self/status", "Name:\tvandrelo\nVmSize:\t  1048576 kB\nVmRSS:\t    51200 kB\n");
        Schrijf("proc/cpuinfo",
                "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
                "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\nstepping\t: 10\n\n"
                "processor\t: 1\nvendor_id\t: Other\n");
        Schrijf("etc/os-release",
                "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                "VERSION_ID=\"12\"\n");
        Schrijf("etc/default/locale", "#  File generated by update-locale\nLANG=nl_NL.UTF-8\n");
        Schrijf("sys/class/dmi/id/bios_date", "12/04/2023\n");
        Schrijf("sys/class/dmi/id/sys_vendor", "Dell Inc.\n");
        Schrijf("sys/class/dmi/id/product_name", "OptiPlex 7060\n");
    }

    const Bronnen& bronnen() const { return FBronnen; }

private:
    QTemporaryDir FTijdelijk;
    // Declared after FTijdelijk, so the temporary folder already exists when FMap takes its path.
    QDir FMap{FTijdelijk.path()};
    Bronnen FBronnen;
};

class ConfigGegevensTest : public testing::Test {
protected:
    ConfigInvoer Invoer() const
    {
        // Name, version parts, product version text, program folder with a trailing slash, a
        // settings folder that does not yet exist, and the font text.
        return {"Vandrelo",
                {3, 1, 0, 73},
                "04.12.2023",
                Eu::MetSlash(FProgrammaMap.path()),
                FConfigMap.path() + "/Vandrelo",
                "DejaVu Sans, 9"};
    }

    MeldingOpnemer FMeldingen;
    QTemporaryDir FProgrammaMap;
    QTemporaryDir FConfigMap;
};

TEST_F(ConfigGegevensTest, ElkeSleutelInVolgorde)
{
    SysteemMap systeem;
    systeem.Volledig();
    const QList<ConfigRij> rijen = ConfigGegevensVerzamelen(Invoer(), nullptr, systeem.bronnen());

    QStringList verwacht = SleutelsTotPrinter;
    // Whether the printer rows appear depends on the machine the tests run on.
    if (!QPrinterInfo::defaultPrinter().isNull())
        verwacht += PrinterSleutels;
    verwacht.append("LastLine");
    EXPECT_EQ(Sleutels(rijen), verwacht);
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
    EXPECT_TRUE(GeenProefBestand(rijen));
}

TEST_F(ConfigGegevensTest, WaardenUitDeSysteemBestanden)
{
    SysteemMap systeem;
    systeem.Volledig();
    const QList<ConfigRij> rijen = ConfigGegevensVerzamelen(Invoer(), nullptr, systeem.bronnen());

    EXPECT_EQ(Waarde(rijen, "Appl"), "Vandrelo");
    EXPECT_EQ(Waarde(rijen, "ApplVer"), "3.1.0 build 73");
    EXPECT_EQ(Waarde(rijen, "ApplProductVer"), "04.12.2023");
    EXPECT_EQ(Waarde(rijen, "ApplMem"), "51 mb");
    EXPECT_EQ(Waarde(rijen, "DirAppl"), Eu::MetSlash(FProgrammaMap.path()));
    EXPECT_EQ(Waarde(rijen, "DirConfig"), FConfigMap.path() + "/Vandrelo/");
    EXPECT_EQ(Waarde(rijen, "DirCWAppl"), "1");
    EXPECT_EQ(Waarde(rijen, "DirCWTemp"), "1");
    // The settings folder does not exist before the first save.
    EXPECT_EQ(Waarde(rijen, "DirCWConfig"), "0");
    EXPECT_EQ(Waarde(rijen, "DriveTypeConfig"), Waarde(rijen, "DriveTypeTemp"));
    EXPECT_TRUE(Waarde(rijen, "DriveSizeAvailCallerConfig").endsWith(" mb"));
    // 12288000 of 16384000 kB in use; 16000 mb of memory, 4000 free.
    EXPECT_EQ(Waarde(rijen, "MemInUse"), "75%");
    EXPECT_EQ(Waarde(rijen, "MemTotalAvailPhys"), "16000/4000 mb");
    // Physical memory plus swap in 1024 kB units: (16384000 + 2048000) / 1024 = 18000 in total and
    // (4096000 + 1024000) / 1024 = 5000 available.
    EXPECT_EQ(Waarde(rijen, "MemTotalAvailPageFile"), "18000/5000 mb");
    EXPECT_TRUE(
        Waarde(rijen, "MemTotalAvailVirtual").endsWith("/" + QString::number((qint64(1) << 27) - 1024) + " mb"));
    // PRETTY_NAME from os-release, with VERSION_ID as the release id.
    EXPECT_EQ(Waarde(rijen, "OsRegistry"), "Debian GNU/Linux 12 (bookworm) (ReleaseId 12 Build n.a.)");
    // 93784.56 s of uptime is 1 day, 2 hours, 3 minutes and 4 seconds, with the fraction dropped.
    EXPECT_EQ(Waarde(rijen, "OsRun"), "1d, 2h, 3m, 4s");
    // The language id comes from LANG in etc/default/locale.
    EXPECT_TRUE(Waarde(rijen, "OsLang").endsWith(" (ID=nl_NL.UTF-8)"));
    // Family, model and stepping of the first processor; the second processor block's vendor is
    // not used.
    EXPECT_TRUE(Waarde(rijen, "ProcRegistryId").endsWith(" Family 6 Model 158 Stepping 10"));
    EXPECT_EQ(Waarde(rijen, "ProcRegistryVendor"), "GenuineIntel");
    EXPECT_EQ(Waarde(rijen, "ProcRegistryName"), "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
    EXPECT_EQ(Waarde(rijen, "OsInVirtualBox"), "0");
    EXPECT_EQ(Waarde(rijen, "SysRegistryDate"), "12/04/2023");
    EXPECT_EQ(Waarde(rijen, "SysRegistryManufacturer"), "Dell Inc.");
    EXPECT_EQ(Waarde(rijen, "SysRegistryProductName"), "OptiPlex 7060");
    EXPECT_TRUE(GeenProefBestand(rijen));
}

TEST_F(ConfigGegevensTest, OntbrekendeSysteemBestandenGevenNa)
{
    SysteemMap leeg;
    const QList<ConfigRij> rijen = ConfigGegevensVerzamelen(Invoer(), nullptr, leeg.bronnen());
    // With no files, the ProcRegistry and SysRegistry rows stand alone with n.a., without the keys
    // their groups have on a full system.
    for (const char* sleutel : {"ApplMem", "MemInUse", "MemTotalAvailPhys", "MemTotalAvailPageFile", "OsRegistry",
                                "OsRun", "ProcRegistry", "SysRegistryDate", "SysRegistry"})
        EXPECT_EQ(Waarde(rijen, sleutel), "n.a.") << sleutel;
    // With no locale file, the language id is C.
    EXPECT_TRUE(Waarde(rijen, "OsLang").endsWith(" (ID=C)"));
    EXPECT_FALSE(Sleutels(rijen).contains("ProcRegistryId"));
    EXPECT_FALSE(Sleutels(rijen).contains("SysRegistryManufacturer"));
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

TEST_F(ConfigGegevensTest, EenMislukteGroepMeldtZichEnDeLijstGaatDoor)
{
    SysteemMap systeem;
    systeem.Volledig();
    // A value that does not parse as a number breaks the memory group, and the uptime line below
    // breaks the uptime group.
    systeem.Schrijf("proc/meminfo", "MemTotal: lots kB\n");
    systeem.Schrijf("proc/uptime", "soon\n");
    const QList<ConfigRij> rijen = ConfigGegevensVerzamelen(Invoer(), nullptr, systeem.bronnen());

    const QList<EVcl::Melding>& meldingen = FMeldingen.Meldingen();
    ASSERT_EQ(meldingen.size(), 2);
    EXPECT_EQ(meldingen[0].soort, EVcl::Fout);
    EXPECT_EQ(meldingen[0].caption, "Vandrelo");
    EXPECT_EQ(meldingen[0].title, "Error-Mem");
    // The message names the exception class, then the bad text and the file it came from.
    EXPECT_EQ(meldingen[0].msg, "Exception class name = std::invalid_argument\r\nException message = 'lots' in " +
                                    systeem.bronnen().proc + "meminfo is not a number");
    EXPECT_EQ(meldingen[1].title, "Error-UpTime");
    EXPECT_TRUE(meldingen[1].msg.startsWith("Exception class name = std::invalid_argument\r\n"));

    // The group stops at its failure; the helper's row stays, empty.
    const QStringList sleutels = Sleutels(rijen);
    EXPECT_FALSE(sleutels.contains("MemInUse"));
    EXPECT_FALSE(sleutels.contains("MemTotalAvailVirtual"));
    EXPECT_EQ(Waarde(rijen, "OsRun"), "");
    // Groups after the failed ones still run.
    EXPECT_TRUE(sleutels.contains("OsId"));
    EXPECT_EQ(sleutels.constLast(), "LastLine");
}

TEST(SchrijfProef, LaatNietsAchter)
{
    QTemporaryDir map;
    // A writable folder passes and keeps no probe file; a folder that does not exist is not
    // writable.
    EXPECT_TRUE(KanSchrijvenIn(map.path()));
    EXPECT_FALSE(QFileInfo::exists(QDir(map.path()).filePath("$cdtmp.tmp")));
    EXPECT_FALSE(KanSchrijvenIn(map.filePath("bestaat niet")));

    // A name already taken, here by a link to someone's file, is left alone.
    const QString doel = map.filePath("van een ander.txt");
    QFile bestand(doel);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("inhoud");
    bestand.close();
    ASSERT_TRUE(QFile::link(doel, map.filePath("$cdtmp.tmp")));
    // With the probe name taken, the result is false and neither the link nor the file it points
    // to is touched.
    EXPECT_FALSE(KanSchrijvenIn(map.path()));
    EXPECT_TRUE(QFileInfo(map.filePath("$cdtmp.tmp")).isSymLink());
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), "inhoud");
}

// Drive kind from filesystem type, device and optional removable flag. Network filesystems are
// told by type, tmpfs is RAM, iso9660 is CD-ROM, overlay is Fixed and a type such as proc is
// Unknown; no drive at all gives "None".
TEST(SchijfSoort, NaarBestandssysteem)
{
    const struct {
        const char* type;
        const char* apparaat;
        std::optional<bool> verwisselbaar;
        const char* soort;
    } gevallen[] = {
        {"ext4", "/dev/sda1", false, "Fixed"},
        {"vfat", "/dev/sdb1", true, "Removable"},
        {"nfs4", "server:/home", std::nullopt, "Network"},
        {"fuse.sshfs", "user@host:", std::nullopt, "Network"},
        {"tmpfs", "tmpfs", std::nullopt, "RAM"},
        {"iso9660", "/dev/sr0", true, "CD-ROM"},
        {"overlay", "overlay", std::nullopt, "Fixed"},
        {"proc", "proc", std::nullopt, "Unknown"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(SchijfSoort(Schijf{0, 0, 0, geval.type, geval.apparaat, 0}, geval.verwisselbaar), geval.soort)
            << geval.type;
    EXPECT_EQ(SchijfSoort(std::nullopt, std::nullopt), "None");
}

TEST(SchijfFeiten, VerwisselbaarVolgtDeSchijfVanEenPartitie)
{
    SysteemMap systeem;
    // A fake disk sdb marked removable, with partition sdb1; each is reached through a link in
    // class/block.
    systeem.Schrijf("sys/devices/block/sdb/removable", "1\n");
    systeem.Schrijf("sys/devices/block/sdb/sdb1/partition", "1\n");
    QDir().mkpath(systeem.bronnen().sys + "class/block");
    ASSERT_TRUE(
        QFile::link(systeem.bronnen().sys + "devices/block/sdb/sdb1", systeem.bronnen().sys + "class/block/sdb1"));
    ASSERT_TRUE(QFile::link(systeem.bronnen().sys + "devices/block/sdb", systeem.bronnen().sys + "class/block/sdb"));
    // The partition takes its parent disk's removable flag; an unknown disk, or a device not under
    // /dev, gives no answer.
    EXPECT_EQ(Verwisselbaar(systeem.bronnen(), "/dev/sdb1"), true);
    EXPECT_EQ(Verwisselbaar(systeem.bronnen(), "/dev/sdb"), true);
    EXPECT_EQ(Verwisselbaar(systeem.bronnen(), "/dev/sdc"), std::nullopt);
    EXPECT_EQ(Verwisselbaar(systeem.bronnen(), "tmpfs"), std::nullopt);
}

TEST(SysteemTeksten, SerieKernelEnOpTijd)
{
    // The serial as two upper-case groups of four hex digits, zero-padded, so 0xbe gives
    // 0000-00BE.
    EXPECT_EQ(SerieNummerTekst(0x1a2b3c4d), "1A2B-3C4D");
    EXPECT_EQ(SerieNummerTekst(0xbe), "0000-00BE");
    // Keeps the first three numbers and fills a missing one with 0, so 6.8-rc1 gives 6.8.0.
    EXPECT_EQ(KernelVersie("6.1.0-18-amd64"), "6.1.0");
    EXPECT_EQ(KernelVersie("5.15.133.1-microsoft-standard-WSL2"), "5.15.133");
    EXPECT_EQ(KernelVersie("6.8-rc1"), "6.8.0");
    EXPECT_EQ(OpTijdTekst(0), "0d, 0h, 0m, 0s");
    // OpTijdTekst takes milliseconds and drops the remainder: 3599999 ms past three days is 59 m
    // 59.999 s, shown as 59m, 59s.
    EXPECT_EQ(OpTijdTekst(86400000LL * 3 + 3599999), "3d, 0h, 59m, 59s");
}

class ConfigGegevensVenster : public ConfigGegevensTest {
protected:
    // Clears what CopyButtonClick put on the shared clipboard.
    void TearDown() override { QApplication::clipboard()->clear(); }

    TConfigGegevensForm FVenster;
};

TEST_F(ConfigGegevensVenster, ToontDeLijstVanDitSysteem)
{
    // The window opens non-modally and leaves no override cursor behind.
    FVenster.ShowWindow(Invoer());
    EXPECT_TRUE(FVenster.isVisible());
    EXPECT_FALSE(FVenster.isModal());
    EXPECT_EQ(FVenster.windowTitle(), "Configuration info");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());

    const QList<ConfigRij> rijen = FVenster.Rijen();
    ASSERT_GE(rijen.size(), 2);
    EXPECT_EQ(rijen.first().Sleutel, "Appl");
    // With no printers, the Printer row just before LastLine reads n.a.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(rijen[rijen.size() - 2].Sleutel, "Printer");
        EXPECT_EQ(rijen[rijen.size() - 2].Waarde, "n.a.");
    }
    EXPECT_EQ(rijen.last().Sleutel, "LastLine");
    EXPECT_EQ(rijen.last().Waarde, "1");
    EXPECT_TRUE(GeenProefBestand(rijen));

    auto* lijst = FVenster.findChild<QTableWidget*>("ValueListEditor1");
    // The current cell starts on the first row's value column.
    EXPECT_EQ(lijst->currentRow(), 0);
    EXPECT_EQ(lijst->currentColumn(), 1);

    // Filled anew on each opening, not added to.
    FVenster.ShowWindow(Invoer());
    EXPECT_EQ(FVenster.Rijen().size(), rijen.size());
}

TEST_F(ConfigGegevensVenster, KopieertDeLijstTussenStartEnEnd)
{
    FVenster.ShowWindow(Invoer());
    // The copied text holds each row as key=value between *Start and *End lines, so it has two
    // lines more than there are rows.
    FVenster.CopyButtonClick();
    const QStringList regels = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    const QList<ConfigRij> rijen = FVenster.Rijen();
    ASSERT_EQ(regels.size(), rijen.size() + 2);
    EXPECT_EQ(regels.first(), "*Start");
    EXPECT_EQ(regels[1], "Appl=Vandrelo");
    EXPECT_EQ(regels[2], "ApplVer=3.1.0 build 73");
    EXPECT_EQ(regels[regels.size() - 2], "LastLine=1");
    EXPECT_EQ(regels.last(), "*End");
}

TEST_F(ConfigGegevensVenster, UitgeschakeldMetMarkeerBestand)
{
    // An empty marker file in the program folder is enough to switch the window off.
    QFile markering(QDir(FProgrammaMap.path()).filePath("NoConfigurationInfo.wnd"));
    ASSERT_TRUE(markering.open(QIODevice::WriteOnly));
    markering.close();
    // With the marker present, ShowWindow records one information message, stays hidden and
    // collects no rows.
    FVenster.ShowWindow(Invoer());
    EXPECT_FALSE(FVenster.isVisible());
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    const EVcl::Melding& melding = FMeldingen.Meldingen().constFirst();
    EXPECT_EQ(melding.soort, EVcl::Informatie);
    EXPECT_EQ(melding.caption, "Vandrelo");
    EXPECT_EQ(melding.title, "Configuration info");
    EXPECT_EQ(melding.msg, "This function is disabled.");
    EXPECT_TRUE(FVenster.Rijen().isEmpty());
}

}  // namespace
