#include "diensten/Eu.h"

#include "diensten/PriveMap.h"
#include "model/BestandsGetal.h"
#include "model/Windows1252.h"

#include "Installatie.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

namespace Eu {

namespace {

constexpr qint64 LogGrens = 500000;

struct Mappen {
    QString temp;
    QString programma;
    QString programmaPad;
    QString appData;
    bool logAan = false;
};

// TMPDIR when it names a folder, else the system's. Qt gives an empty path
// for a TMPDIR of a missing folder, which would make "/" of it.
QString SysteemTempMap()
{
    const QString temp = QDir::tempPath();
    return QDir::isAbsolutePath(temp) && QFileInfo(temp).isDir() ? temp : QStringLiteral("/tmp");
}

Mappen MappenBepalen()
{
    Mappen mappen;
    mappen.temp = MetSlash(SysteemTempMap());
    mappen.programma = MetSlash(QCoreApplication::applicationDirPath());
    mappen.programmaPad = QCoreApplication::applicationFilePath();
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    mappen.appData = MetSlash(!xdg.isEmpty() ? xdg : QDir::homePath() + "/.config");
    if (mappen.appData == "/") {
        mappen.appData = mappen.programma;
    }
    return mappen;
}

// Determined at first use, so that no folder is ever empty (a relative
// settings path would land in whatever the working folder is).
Mappen& Staat()
{
    static Mappen mappen = MappenBepalen();
    return mappen;
}

// In the user's own folder: nobody else can plant the file or a link under
// its name. Empty without such a folder.
QString LogBestand()
{
    const QString map = PriveMap::Map();
    return map.isEmpty() ? QString() : map + QStringLiteral("EslLog.zzz");
}

// Drops the older lines until half of them remain (at least one goes).
void LogInkorten(QFile& bestand)
{
    if (!bestand.seek(0))
        return;
    QList<QByteArray> regels = bestand.readAll().split('\n');
    if (!regels.isEmpty() && regels.last().isEmpty()) {
        regels.removeLast();
    }
    const qsizetype teBewaren = regels.size() / 2;
    regels = regels.mid(regels.size() - teBewaren);
    if (!bestand.resize(0)) {
        return;
    }
    for (const QByteArray& regel : regels) {
        bestand.write(regel + '\n');
    }
}

}  // namespace

void TmpdirControleren()
{
    const QString tmpdir = qEnvironmentVariable("TMPDIR");
    if (!tmpdir.isEmpty() && !QFileInfo(tmpdir).isDir()) {
        qunsetenv("TMPDIR");
    }
}

void Initialiseren()
{
    Mappen& mappen = Staat();
    mappen = MappenBepalen();
    // The switch is the log file itself, a file of the user's own; a link there does not count.
    const QString log = LogBestand();
    const int fd = log.isEmpty() ? -1 : PriveMap::OpenEigenBestand(log, O_RDONLY);
    mappen.logAan = fd >= 0;
    if (fd >= 0) {
        ::close(fd);
    }
    Log("euInitialize");
}

void Finaliseren()
{
    Log("euFinalize ==========================");
}

void Log(const QString& bericht)
{
    if (!Staat().logAan) {
        return;
    }
    const QString regel = QDateTime::currentDateTime().toString("yyyyMMdd hh:mm:ss.zzz ") + bericht + "\r\n";
    const QString pad = LogBestand();
    const int fd = pad.isEmpty() ? -1 : PriveMap::OpenEigenBestand(pad, O_RDWR | O_APPEND | O_CREAT);
    QFile bestand;
    if (fd < 0 || !bestand.open(fd, QIODevice::ReadWrite | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return;
    }
    bestand.write(QByteArray::fromStdString(vdl::NaarWindows1252(regel.toStdString())));
    bestand.flush();
    if (bestand.size() > LogGrens) {
        LogInkorten(bestand);
    }
}

QString TempMap()
{
    return Staat().temp;
}
QString ProgrammaMap()
{
    return Staat().programma;
}
QString ProgrammaPad()
{
    return Staat().programmaPad;
}
QString AppDataMap()
{
    return Staat().appData;
}

QString MetSlash(const QString& map)
{
    return map.endsWith('/') ? map : map + '/';
}

QString MeegeleverdBestand(const QString& programmaMap, const QString& naam)
{
    const QString naastProgramma = MetSlash(programmaMap) + naam;
    const QString geinstalleerd =
        QDir::cleanPath(MetSlash(programmaMap) + QLatin1String(Installatie::DataMapVanafProgramma) + '/' + naam);
    return !QFileInfo::exists(naastProgramma) && QFileInfo::exists(geinstalleerd) ? geinstalleerd : naastProgramma;
}

std::string CommandLineFile(const std::vector<std::string>& argumenten)
{
    // The arguments after the program, joined again: a name with blanks that
    // the shell split up needs no quotes.
    std::string bestand;
    for (std::size_t i = 1; i < argumenten.size(); ++i)
        bestand += (i > 1 ? " " : "") + argumenten[i];
    std::erase(bestand, '"');
    constexpr const char* Wit = " \t\n\v\f\r";
    const std::size_t begin = bestand.find_first_not_of(Wit);
    return begin == std::string::npos ? std::string()
                                      : bestand.substr(begin, bestand.find_last_not_of(Wit) - begin + 1);
}

bool HerstelVensterPlaats(QWidget& venster, bool gemaximaliseerd, int links, int boven, int breedte, int hoogte)
{
    venster.setWindowState(venster.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    QRect bureaublad;
    for (const QScreen* scherm : QGuiApplication::screens()) {
        bureaublad = bureaublad.united(scherm->geometry());
    }
    const bool buitenBeeld = links > bureaublad.right() || links + 20 < bureaublad.left() ||
                             boven > bureaublad.bottom() || boven + 20 < bureaublad.top();
    if (buitenBeeld || breedte == 0 || hoogte == 0) {
        return false;
    }
    // The place is that of the window's inside, as InstellingenOpslaan
    // stores it: the frame is the window manager's and unknown until the
    // window is on screen, so a stored frame place would creep each run.
    const bool vasteMaat = venster.minimumSize() == venster.maximumSize();
    const QSize maat = !vasteMaat && !gemaximaliseerd ? QSize(breedte, hoogte) : venster.size();
    venster.setGeometry(QRect(QPoint(links, boven), maat));
    if (gemaximaliseerd) {
        venster.setWindowState(venster.windowState() | Qt::WindowMaximized);
    }
    return true;
}

bool KopieerNaarMap(const QString& vanMap, const QString& naarMap, const QString& bestandsNaam)
{
    const QString doel = MetSlash(naarMap) + bestandsNaam;
    if (QFileInfo::exists(doel) && !QFile::remove(doel)) {
        return false;
    }
    return QFile::copy(MetSlash(vanMap) + bestandsNaam, doel);
}

bool TekstNaarBool(const QString& tekst, bool standaard)
{
    if (tekst.compare("false", Qt::CaseInsensitive) == 0 || tekst == "0") {
        return false;
    }
    if (tekst.compare("true", Qt::CaseInsensitive) == 0 || tekst == "1") {
        return true;
    }
    return standaard;
}

QString BoolNaarTekst(bool waarde)
{
    return waarde ? "1" : "0";
}

int TekstNaarIntOfStandaard(const QString& tekst, int standaard)
{
    return vdl::BestandsTekstNaarInt(tekst.toStdString()).value_or(standaard);
}

qint64 BestandsGrootte(const QString& pad)
{
    const QFileInfo info(pad);
    return info.isFile() && info.isReadable() ? info.size() : -1;
}

}  // namespace Eu
