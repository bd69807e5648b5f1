/*
 * Gathers the support list as key/value rows for the configuration window and turns it into
 * copyable text. `Verzamelaar` holds the input, the window and the `Bronnen` by reference, runs
 * each named group through a guard, and appends rows to one list in a fixed order. A group that
 * throws shows an error dialog and keeps the rows it had already added, and collecting goes on
 * with the next group. Some single values go through their own guard, so their row stays but with
 * an empty value. `ConfigTekst` writes the finished rows between start and end markers.
 */
#include "sysinfo/ConfigGegevens.h"

#include "diensten/Eu.h"
#include "toolkit/EVcl.h"
#include "toolkit/Thema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSysInfo>
#include <QWidget>

#include <sys/resource.h>
#include <sys/utsname.h>

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <typeinfo>

namespace {

using namespace SysteemFeiten;

// Shown for any value the system does not give, so a row keeps its key instead of vanishing.
const QString NietBeschikbaar = QStringLiteral("n.a.");
// The user part of the address space of a 64-bit Linux process.
constexpr qint64 AdresruimteKb = qint64(1) << 37;

// Flags are shown as "1" or "0".
QString Vlag(bool waarde)
{
    return waarde ? QStringLiteral("1") : QStringLiteral("0");
}

// Halves to the even neighbour, as everywhere in the program.
qint64 Afgerond(double waarde)
{
    return qint64(std::nearbyint(waarde));
}

// The byte count is divided by 1024 and then by 1000 and rounded, e.g. 2,048,000,000 bytes gives
// "2000".
QString SchijfMb(qint64 bytes)
{
    return QString::number(Afgerond(double(bytes) / 1024.0 / 1000.0));
}

// Kilobytes divided by 1024 and rounded, e.g. 16,777,216 kB gives "16384".
QString GeheugenMb(qint64 kb)
{
    return QString::number(Afgerond(double(kb) / 1024.0));
}

// Turns the mangled `type_info` name into a readable class name for error dialogs; if demangling
// fails, the raw mangled name is shown instead.
QString KlasseNaam(const std::type_info& type)
{
    int status = 0;
    // The demangled buffer comes from malloc, so `std::free` is the deleter that releases it when
    // the function returns.
    std::unique_ptr<char, void (*)(void*)> naam(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && naam ? naam.get() : type.name());
}

// Rebuilds the command line and puts quotes around any argument with a space, e.g. the arguments
// prog and my file give: prog "my file".
QString Opdrachtregel()
{
    QStringList delen;
    for (const QString& argument : QCoreApplication::arguments())
        delen.append(argument.contains(QLatin1Char(' ')) ? QLatin1Char('"') + argument + QLatin1Char('"') : argument);
    return delen.join(QLatin1Char(' '));
}

// The four `uname` fields the OS rows use, already turned into QString.
struct Uname {
    QString sysname, release, version, machine;
};

// Throws `runtime_error` when `uname` fails, so the calling group's guard reports it and that
// group adds no rows.
Uname UnameLezen()
{
    utsname gegevens{};
    if (uname(&gegevens) != 0)
        throw std::runtime_error("uname failed");
    return {QString::fromLocal8Bit(gegevens.sysname), QString::fromLocal8Bit(gegevens.release),
            QString::fromLocal8Bit(gegevens.version), QString::fromLocal8Bit(gegevens.machine)};
}

// One named folder: `naam` is the short name the row keys are built from, and `pad` is its path.
struct Map {
    const char* naam;  // Cur, Appl, Temp, Win, WinSys, Config
    QString pad;
};

// Used once per call of `ConfigGegevensVerzamelen` and then dropped; its references must outlive
// it, which that call guarantees.
class Verzamelaar {
public:
    Verzamelaar(const ConfigInvoer& invoer, const QWidget* venster, const Bronnen& bronnen)
        : FInvoer(invoer), FVenster(venster), FBronnen(bronnen)
    {}

    // The order of the `Groep` calls is the order of the rows in the list and in the copied text.
    QList<ConfigRij> Verzamelen()
    {
        Groep("Appl", [this] { Appl(); });
        Groep("Dir", [this] { Dir(); });
        Groep("CanCreate", [this] {
            // Keys are the prefix plus the folder name, e.g. "DirCWCur"; `Win` is checked but
            // `WinSys` is not.
            PerMap("DirCW", {"Cur", "Appl", "Temp", "Win", "Config"},
                   [](const Map& map) { return Vlag(KanSchrijvenIn(map.pad)); });
        });
        Groep("DriveSize", [this] {
            PerMap("DriveSizeAvailCaller", {"Cur", "Appl", "Temp", "Win", "Config"},
                   [](const Map& map) { return SchijfGrootte(map.pad); });
        });
        Groep("DriveType", [this] {
            PerMap("DriveType", {"Cur", "Appl", "Temp", "Win", "Config"}, [this](const Map& map) {
                const std::optional<Schijf> schijf = SchijfVan(map.pad);
                // The removable check runs only for a drive that was found; otherwise
                // `SchijfSoort` gets no drive and says "None".
                return SchijfSoort(schijf, schijf ? Verwisselbaar(FBronnen, schijf->apparaat) : std::nullopt);
            });
        });
        Groep("DriveSerial", [this] {
            PerMap("DriveSerial", {"Appl", "Win"}, [](const Map& map) {
                const std::optional<Schijf> schijf = SchijfVan(map.pad);
                // A filesystem id of 0 counts as no serial; other ids keep their low 32 bits and
                // show as e.g. "1234-ABCD".
                return schijf && schijf->id != 0 ? SerieNummerTekst(quint32(schijf->id)) : NietBeschikbaar;
            });
        });
        Groep("Mem", [this] { Mem(); });
        Groep("VerInfo", [this] { VerInfo(); });
        Groep("OsL", [this] { OsL(); });
        Groep("OsInTerminalServ", [this] { OsInTerminalServ(); });
        Groep("Screen1", [this] { Screen1(); });
        Groep("DesktopRect", [this] { DesktopRect(); });
        Groep("Screen2", [this] { Screen2(); });
        Groep("Screen3", [this] { Screen3(); });
        Groep("Themes", [this] { Themes(); });
        Groep("CurDate", [this] {
            Rij("CurDateTime", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        });
        Groep("Printer", [this] { Printer(); });
        // Added outside any guard, so it is the final row even when groups before it failed.
        Rij("LastLine", QStringLiteral("1"));
        return FRijen;
    }

private:
    // Each call appends exactly one row; keys can repeat, and nothing removes duplicates.
    void Rij(const char* sleutel, const QString& waarde) { FRijen.append({QString::fromLatin1(sleutel), waarde}); }

    // Shows a modal error dialog titled "Error-" plus the group or helper name.
    void Fout(const QString& titel, const QString& tekst) const
    {
        EVcl::MesError(FInvoer.ApplicatieNaam, QStringLiteral("Error-") + titel, tekst, QStringLiteral("&OK"));
    }

    // Runs one group or helper; a failure is shown under its title.
    bool Bewaakt(const QString& titel, const std::function<void()>& werk) const
    {
        // Both standard exceptions and any other thrown value are caught, so no failure stops the
        // collection; callers ignore the result.
        try {
            werk();
            return true;
        } catch (const std::exception& fout) {
            // For a standard exception the dialog shows the exception's class and its `what()`
            // text on two lines.
            Fout(titel, QStringLiteral("Exception class name = ") + KlasseNaam(typeid(fout)) +
                            QStringLiteral("\r\nException message = ") + QString::fromLocal8Bit(fout.what()));
        } catch (...) {
            Fout(titel, QStringLiteral("Unknown"));
        }
        // Reached only after a failure has been shown.
        return false;
    }

    // Runs a whole group; rows the group appended before it threw stay in the list.
    void Groep(const char* naam, const std::function<void()>& werk) { Bewaakt(QString::fromLatin1(naam), werk); }

    // A helper with its own guard: its failure leaves the row empty.
    QString Hulp(const char* titel, const std::function<QString()>& werk) const
    {
        // Stays empty when `werk` throws, so the caller still appends its row with an empty value.
        QString waarde;
        Bewaakt(QString::fromLatin1(titel), [&] { waarde = werk(); });
        return waarde;
    }

    // Built anew on each call, so `Cur` follows the process's current folder at that moment; `Win`
    // is fixed to /usr/ and `WinSys` is Qt's library folder.
    QList<Map> Mappen() const
    {
        return {{"Cur", Eu::MetSlash(QDir::currentPath())},
                {"Appl", FInvoer.ProgrammaMap},
                {"Temp", Eu::TempMap()},
                {"Win", QStringLiteral("/usr/")},
                {"WinSys", Eu::MetSlash(QLibraryInfo::path(QLibraryInfo::LibrariesPath))},
                {"Config", Eu::MetSlash(FInvoer.ConfigMap)}};
    }

    // Every name in `namen` must be one of the six names `Mappen` returns, because the match is
    // dereferenced without a check.
    void PerMap(const char* voorvoegsel, std::initializer_list<const char*> namen,
                const std::function<QString(const Map&)>& waarde)
    {
        const QList<Map> mappen = Mappen();
        for (const char* naam : namen) {
            const auto map = std::find_if(mappen.cbegin(), mappen.cend(),
                                          [naam](const Map& m) { return qstrcmp(m.naam, naam) == 0; });
            // The key is built as bytes and passed on as Latin-1, e.g. "DriveType" + "Temp".
            const QByteArray sleutel = QByteArray(voorvoegsel) + naam;
            Rij(sleutel.constData(), waarde(*map));
        }
    }

    // Format "total/free/free-for-user mb"; a folder whose drive cannot be read gives "n.a.".
    static QString SchijfGrootte(const QString& map)
    {
        const std::optional<Schijf> schijf = SchijfVan(map);
        if (!schijf)
            return NietBeschikbaar;
        return SchijfMb(schijf->totaal) + QLatin1Char('/') + SchijfMb(schijf->vrij) + QLatin1Char('/') +
               SchijfMb(schijf->vrijVoorGebruiker) + QStringLiteral(" mb");
    }

    void Appl()
    {
        const auto& v = FInvoer.Versie;
        Rij("Appl", FInvoer.ApplicatieNaam);
        // E.g. version {1, 2, 3, 45} gives "1.2.3 build 45".
        Rij("ApplVer", QStringLiteral("%1.%2.%3 build %4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
        Rij("ApplProductVer", FInvoer.ProductVersie);
        Rij("ApplExe", Eu::ProgrammaPad());
        Rij("ApplExeSize", QString::number(QFileInfo(Eu::ProgrammaPad()).size()) + QStringLiteral(" b"));
        Rij("ApplCmdLine", Opdrachtregel());
        // Resident memory in kB divided by 1000, e.g. 250,000 kB gives "250 mb"; a missing VmRSS
        // line gives "n.a.".
        Rij("ApplMem", Hulp("ProcessMemory", [this] {
                const std::optional<qint64> kb = ProcesGeheugenKb(FBronnen);
                return kb ? QString::number(Afgerond(double(*kb) / 1000.0)) + QStringLiteral(" mb") : NietBeschikbaar;
            }));
        // The family is the text before the first comma of "<name>, <size>"; the row gets a suffix
        // when that family is not among the installed fonts.
        const QString familie = FInvoer.Lettertype.section(QLatin1Char(','), 0, 0);
        Rij("ApplFont",
            FInvoer.Lettertype +
                (QFontDatabase::families().contains(familie) ? QString() : QStringLiteral(" (!= Screen.Fonts)")));
        // Describes the build: the CPU architecture Qt was built for and the pointer width in
        // bits.
        Rij("ApplCompiled", QStringLiteral("Linux ") + QSysInfo::buildCpuArchitecture() + QStringLiteral(" / SOP ") +
                                QString::number(QSysInfo::WordSize) + QStringLiteral(" bits"));
    }

    void Dir()
    {
        // Lists all six folders, `WinSys` included, as "Dir<name>" rows.
        for (const Map& map : Mappen())
            Rij((QByteArray("Dir") + map.naam).constData(), map.pad);
    }

    void Mem()
    {
        const std::optional<Geheugen> geheugen = GeheugenLezen(FBronnen);
        // An unreadable meminfo or a total of 0 gives "n.a." for all three rows; the 0 check also
        // keeps the percentage from dividing by zero.
        if (!geheugen || geheugen->totaal <= 0) {
            for (const char* sleutel : {"MemInUse", "MemTotalAvailPhys", "MemTotalAvailPageFile"})
                Rij(sleutel, NietBeschikbaar);
        } else {
            const qint64 inGebruik = geheugen->totaal - geheugen->beschikbaar;
            // Share of memory not available, e.g. total 16,000,000 kB and available 4,000,000 kB
            // gives "75%".
            Rij("MemInUse",
                QString::number(Afgerond(100.0 * double(inGebruik) / double(geheugen->totaal))) + QLatin1Char('%'));
            Rij("MemTotalAvailPhys", GeheugenMb(geheugen->totaal) + QLatin1Char('/') +
                                         GeheugenMb(geheugen->beschikbaar) + QStringLiteral(" mb"));
            // What the system can hand out: memory and swap together.
            Rij("MemTotalAvailPageFile", GeheugenMb(geheugen->totaal + geheugen->swapTotaal) + QLatin1Char('/') +
                                             GeheugenMb(geheugen->beschikbaar + geheugen->swapVrij) +
                                             QStringLiteral(" mb"));
        }
        // Without a finite RLIMIT_AS soft limit, the whole user address space is taken as the
        // limit.
        qint64 ruimte = AdresruimteKb;
        rlimit grens{};
        // The limit is in bytes, so dividing by 1024 gives kB like the other memory values.
        if (getrlimit(RLIMIT_AS, &grens) == 0 && grens.rlim_cur != RLIM_INFINITY)
            ruimte = qint64(grens.rlim_cur / 1024);
        const std::optional<qint64> inGebruik = ProcesAdresruimteKb(FBronnen);
        // Shown as "<limit>/<limit minus VmSize> mb"; when VmSize is missing, the second part is
        // "n.a.".
        Rij("MemTotalAvailVirtual", GeheugenMb(ruimte) + QLatin1Char('/') +
                                        (inGebruik ? GeheugenMb(ruimte - *inGebruik) : NietBeschikbaar) +
                                        QStringLiteral(" mb"));
    }

    // Linux has no service packs: the OsCsd row is left out, as it is for a
    // system without one.
    void VerInfo()
    {
        // OsVer is the release cut to three numbers, e.g. "6.1.0-18-amd64" gives "6.1.0".
        const Uname systeem = UnameLezen();
        Rij("OsId", systeem.sysname);
        Rij("OsVer", KernelVersie(systeem.release));
    }

    // Reads `uname` again instead of sharing it with `VerInfo`, so each group fails or succeeds on
    // its own.
    void OsL()
    {
        const Uname systeem = UnameLezen();
        Rij("OsNtoskrnlVersion", systeem.release + QLatin1Char(' ') + systeem.version);
        Rij("OsRegistry", OsUitgave());
        // Uptime as "Nd, Nh, Nm, Ns"; a parse error is reported under "UpTime" and leaves the
        // value empty.
        Rij("OsRun", Hulp("UpTime", [this] {
                const std::optional<qint64> ms = OpTijdMs(FBronnen);
                return ms ? OpTijdTekst(*ms) : NietBeschikbaar;
            }));
        Rij("OsUserName", GebruikersNaam());
        Rij("OsCompName", QSysInfo::machineHostName());
        Rij("OsUserIsAdmin", Hulp("IsAdmin", [] { return Vlag(GebruikerIsBeheerder()); }));
        // "1" only for a 32-bit build on a machine whose `uname` architecture contains "64", i.e.
        // a 32-bit program on a 64-bit kernel.
        Rij("OsWow64Proc", Hulp("Wow64", [&systeem] {
                return Vlag(QSysInfo::WordSize == 32 && systeem.machine.contains(QLatin1String("64")));
            }));
        Rij("OsLang", QLocale::system().name() + QStringLiteral(" (ID=") + SysteemTaal() + QLatin1Char(')'));
        // Formats 1.3 in the system locale; a comma in the result means the decimal separator is a
        // comma.
        Rij("OsLocalDecimalSeparator",
            QLocale::system().toString(1.3).contains(QLatin1Char(',')) ? QStringLiteral(",") : QStringLiteral("."));
    }

    // Format "<PRETTY_NAME> (ReleaseId <VERSION_ID> Build <BUILD_ID>)"; a missing BUILD_ID shows
    // "n.a.", other missing keys show as empty text.
    QString OsUitgave() const
    {
        std::optional<QMap<QString, QString>> uitgave = SleutelBestand(FBronnen.etc + QStringLiteral("os-release"));
        if (!uitgave)
            return NietBeschikbaar;
        const QString build = uitgave->value(QStringLiteral("BUILD_ID"), NietBeschikbaar);
        return uitgave->value(QStringLiteral("PRETTY_NAME")) + QStringLiteral(" (ReleaseId ") +
               uitgave->value(QStringLiteral("VERSION_ID")) + QStringLiteral(" Build ") + build + QLatin1Char(')');
    }

    // The language of the whole system; without a setting that is C.
    QString SysteemTaal() const
    {
        // default/locale is read before locale.conf, and the first file that has a LANG key wins.
        for (const char* bestand : {"default/locale", "locale.conf"}) {
            const auto waarden = SleutelBestand(FBronnen.etc + QString::fromLatin1(bestand));
            if (waarden && waarden->contains(QStringLiteral("LANG")))
                return waarden->value(QStringLiteral("LANG"));
        }
        return QStringLiteral("C");
    }

    // A native Linux program never runs under Wine.
    void OsInTerminalServ()
    {
        Rij("OsInTerminalServ", Vlag(OpAfstand()));
        Rij("OsInVirtualBox",
            Hulp("ProcessExists", [this] { return Vlag(ProcesLoopt(FBronnen, QStringLiteral("VBoxService"))); }));
        Rij("OsWineAvail", NietBeschikbaar);
        // Read from the first processor's block of cpuinfo.
        const std::optional<QMap<QString, QString>> processor = ProcessorGegevens(FBronnen);
        // With no cpuinfo, only this single row is added instead of the three ProcRegistry rows
        // below.
        if (!processor) {
            Rij("ProcRegistry", NietBeschikbaar);
            return;
        }
        // Keys that are absent from the block show "n.a.".
        const auto waarde = [&processor](const char* sleutel) {
            return processor->value(QString::fromLatin1(sleutel), NietBeschikbaar);
        };
        Rij("ProcRegistryId", QSysInfo::currentCpuArchitecture() + QStringLiteral(" Family ") + waarde("cpu family") +
                                  QStringLiteral(" Model ") + waarde("model") + QStringLiteral(" Stepping ") +
                                  waarde("stepping"));
        Rij("ProcRegistryVendor", waarde("vendor_id"));
        Rij("ProcRegistryName", waarde("model name"));
    }

    // The window's own screen when it has one, otherwise the primary screen; may still be null
    // when no screen exists.
    const QScreen* Scherm() const
    {
        // The collector can be given a null window, which is why it is checked first.
        const QScreen* scherm = FVenster ? FVenster->screen() : nullptr;
        return scherm ? scherm : QGuiApplication::primaryScreen();
    }

    // Physical DPI: logical DPI times the device pixel ratio, rounded, e.g. 96 × 1.5 gives 144.
    static int Dpi(const QScreen& scherm)
    {
        return int(Afgerond(scherm.logicalDotsPerInch() * scherm.devicePixelRatio()));
    }

    void Screen1()
    {
        Rij("ScreenMonCount", QString::number(QGuiApplication::screens().size()));
        const QScreen* hoofd = QGuiApplication::primaryScreen();
        // Logical size times the device pixel ratio gives physical pixels, e.g. 1280x720 at 1.5
        // gives "1920x1080 pix".
        const QSize maat = hoofd ? hoofd->geometry().size() * hoofd->devicePixelRatio() : QSize();
        Rij("ScreenWxH", hoofd ? QStringLiteral("%1x%2 pix").arg(maat.width()).arg(maat.height()) : NietBeschikbaar);
    }

    // The row holds left, top, right and bottom, where right and bottom are one past the last
    // pixel.
    void DesktopRect()
    {
        const QScreen* hoofd = QGuiApplication::primaryScreen();
        if (!hoofd) {
            Rij("ScreenDesktopLTRB", NietBeschikbaar);
            return;
        }
        // Covers all screens together, e.g. two 1920x1080 screens side by side give
        // "0,0,3840,1080".
        const QRect bureau = hoofd->virtualGeometry();
        Rij("ScreenDesktopLTRB", QStringLiteral("%1,%2,%3,%4")
                                     .arg(bureau.left())
                                     .arg(bureau.top())
                                     .arg(bureau.left() + bureau.width())
                                     .arg(bureau.top() + bureau.height()));
    }

    // Scale is DPI relative to 96, e.g. 144 DPI gives "150%"; the first scale uses the window's
    // screen and the second uses the primary screen.
    void Screen2()
    {
        const QScreen* scherm = Scherm();
        const QScreen* hoofd = QGuiApplication::primaryScreen();
        Rij("ScreenDPICurrent", scherm ? QString::number(Dpi(*scherm)) : NietBeschikbaar);
        Rij("ScreenScaleCurrent",
            scherm ? QString::number(Afgerond(Dpi(*scherm) / 96.0 * 100.0)) + QLatin1Char('%') : NietBeschikbaar);
        Rij("ScreenInitScaleMainMonitor",
            hoofd ? QString::number(Afgerond(Dpi(*hoofd) / 96.0 * 100.0)) + QLatin1Char('%') : NietBeschikbaar);
    }

    // No screen gives "n.a." for both colour rows.
    void Screen3()
    {
        const QScreen* scherm = Scherm();
        if (!scherm) {
            Rij("ScreenMaxCol", NietBeschikbaar);
            Rij("ScreenCol", NietBeschikbaar);
            return;
        }
        const int diepte = scherm->depth();
        // Depth 8 or less shows the colour count, e.g. depth 4 gives "16"; any deeper screen shows
        // "256+".
        Rij("ScreenMaxCol", diepte > 8 ? QStringLiteral("256+") : QString::number(1 << diepte));
        Rij("ScreenCol", QString::number(diepte) + QStringLiteral(" bits"));
    }

    // Visual styles are a Windows switch; composition is always on under
    // Wayland, and not known to the program under X11.
    void Themes()
    {
        Rij("ScreenThemes", NietBeschikbaar);
        Rij("ScreenAero",
            QGuiApplication::platformName() == QLatin1String("wayland") ? QStringLiteral("1") : NietBeschikbaar);
        Rij("ScreenDarkModeAllowed", Vlag(Thema::DonkerModusMogelijk()));
        Rij("ScreenAppsLightTheme", Vlag(!Thema::DesktopWiltDonker()));

        // Firmware facts come from the dmi folder under the sys root of `bronnen`.
        const QString dmi = FBronnen.sys + QStringLiteral("class/dmi/id/");
        // Without that folder, two rows are added, "SysRegistryDate" and "SysRegistry"; with it,
        // three rows with other keys follow instead.
        if (!QFileInfo(dmi).isDir()) {
            Rij("SysRegistryDate", NietBeschikbaar);
            Rij("SysRegistry", NietBeschikbaar);
            return;
        }
        // A field file that cannot be opened gives an empty value, not "n.a.".
        const auto veld = [&dmi](const char* naam) {
            QFile bestand(dmi + QString::fromLatin1(naam));
            return bestand.open(QIODevice::ReadOnly) ? QString::fromUtf8(bestand.readAll()).trimmed() : QString();
        };
        Rij("SysRegistryDate", veld("bios_date"));
        Rij("SysRegistryManufacturer", veld("sys_vendor"));
        Rij("SysRegistryProductName", veld("product_name"));
    }

    // Only the default printer is described; without one, only the "Printer" row appears.
    void Printer()
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // With no default printer, the single row says "n.a.".
        if (info.isNull()) {
            Rij("Printer", NietBeschikbaar);
            return;
        }
        Rij("Printer", info.printerName());
        QPrinter printer(info, QPrinter::HighResolution);
        const int resolutie = printer.resolution();
        const QRectF papier = printer.paperRect(QPrinter::DevicePixel);
        const QRectF pagina = printer.pageRect(QPrinter::DevicePixel);
        // Device pixels to millimetres: pixels / dots per inch × 25.4, e.g. 9921 px at 1200 dpi
        // gives 210 mm.
        const auto mm = [resolutie](qreal pixels) { return Afgerond(pixels / resolutie * 2.54 * 10); };
        // The paper rect is the whole sheet and the page rect is the printable part inside the
        // margins.
        Rij("PrinterWxHPhys", QStringLiteral("%1x%2 mm").arg(mm(papier.width())).arg(mm(papier.height())));
        Rij("PrinterWxHAvail", QStringLiteral("%1x%2 mm").arg(mm(pagina.width())).arg(mm(pagina.height())));
        Rij("PrinterWxHAvail",
            QStringLiteral("%1x%2 pix").arg(Afgerond(pagina.width())).arg(Afgerond(pagina.height())));
        Rij("PrinterResXxY", QStringLiteral("%1x%1 pix/inch").arg(resolutie));
        Rij("PrinterMaxCol", QString::number(printer.colorCount()));
    }

    // Held by reference: the input must outlive the collector.
    const ConfigInvoer& FInvoer;
    // May be null; `Scherm` then falls back to the primary screen.
    const QWidget* FVenster;
    // The roots for proc, sys and etc files that the `SysteemFeiten` readers use.
    const Bronnen& FBronnen;
    // Grows in call order and is returned whole by `Verzamelen`.
    QList<ConfigRij> FRijen;
};

}  // namespace

// Builds a temporary collector, so every call reads the system afresh.
QList<ConfigRij> ConfigGegevensVerzamelen(const ConfigInvoer& invoer, const QWidget* venster,
                                          const SysteemFeiten::Bronnen& bronnen)
{
    return Verzamelaar(invoer, venster, bronnen).Verzamelen();
}

// E.g. rows A=1 and B=2 give "*Start\nA=1\nB=2\n*End\n"; no rows give just the two markers.
QString ConfigTekst(const QList<ConfigRij>& rijen)
{
    QStringList regels{QStringLiteral("*Start")};
    for (const ConfigRij& rij : rijen)
        regels.append(rij.Sleutel + QLatin1Char('=') + rij.Waarde);
    regels.append(QStringLiteral("*End"));
    // Lines are joined with newlines, and a final newline is added after "*End".
    return regels.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
