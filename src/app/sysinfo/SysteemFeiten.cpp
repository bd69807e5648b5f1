/*
 * Reads facts about the machine for the support list, from text files under the proc, sys and etc
 * roots given in `Bronnen` and from POSIX calls. A file that cannot be read gives an empty
 * optional, and each caller turns that into "n.a.". Content that is present but malformed, or a
 * required key that is missing, throws `std::invalid_argument` or `std::runtime_error`, which the
 * collector's guard shows. Shared helpers parse "key:value" and "key=value" files into maps; drive
 * facts combine `statvfs`, `QStorageInfo` and the block-device flags under sys.
 */
#include "sysinfo/SysteemFeiten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <grp.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace SysteemFeiten {

namespace {

// An unreadable or missing file gives no value; the content is read as UTF-8.
std::optional<QString> TekstVan(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(bestand.readAll());
}

// Spaces around the number are allowed, but any other text throws, e.g. "12a" in meminfo.
qint64 Getal(const QString& tekst, const QString& bron)
{
    bool ok = false;
    const QString getalTekst = tekst.trimmed();
    const qint64 getal = getalTekst.toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("'%1' in %2 is not a number").arg(getalTekst, bron).toStdString());
    return getal;
}

// "key<scheiding>value" lines, both sides trimmed. With `eersteBlok` the
// first empty line after a key ends the reading.
QMap<QString, QString> Regels(const QString& tekst, QChar scheiding, bool eersteBlok = false)
{
    QMap<QString, QString> waarden;
    for (const QString& regel : tekst.split(QLatin1Char('\n'))) {
        // Blank lines before the first key do not stop the reading; only a blank line after at
        // least one key does, as between two cpuinfo blocks.
        if (eersteBlok && regel.trimmed().isEmpty() && !waarden.isEmpty())
            break;
        // The line is split at the first separator, e.g. "model name : X" gives key "model name"
        // and value "X".
        const qsizetype p = regel.indexOf(scheiding);
        // Lines without the separator, or starting with it, are skipped; a later duplicate key
        // replaces the earlier value.
        if (p > 0)
            waarden.insert(regel.left(p).trimmed(), regel.mid(p + 1).trimmed());
    }
    return waarden;
}

// "Name:   123 kB" lines, as /proc/meminfo and /proc/self/status hold them.
std::optional<QMap<QString, QString>> DubbelePuntBestand(const QString& pad)
{
    const std::optional<QString> tekst = TekstVan(pad);
    if (!tekst)
        return std::nullopt;
    return Regels(*tekst, QLatin1Char(':'));
}

// A missing key throws, e.g. a meminfo without MemAvailable makes the Mem group fail.
qint64 KbWaarde(const QMap<QString, QString>& waarden, const QString& sleutel, const QString& bron)
{
    if (!waarden.contains(sleutel))
        throw std::runtime_error(QStringLiteral("%1 missing in %2").arg(sleutel, bron).toStdString());
    QString waarde = waarden.value(sleutel);
    // Strips the unit, e.g. "16384 kB" becomes 16384.
    waarde.remove(QStringLiteral("kB"));
    return Getal(waarde, bron);
}

// Unlike `KbWaarde`, a missing file or key here gives no value instead of throwing.
std::optional<qint64> ProcesStatus(const Bronnen& bronnen, const QString& sleutel)
{
    const QString bron = bronnen.proc + QStringLiteral("self/status");
    const auto waarden = DubbelePuntBestand(bron);
    if (!waarden || !waarden->contains(sleutel))
        return std::nullopt;
    return KbWaarde(*waarden, sleutel, bron);
}

// Walks up to the nearest folder that exists, e.g. "/home/a/new/x" gives "/home/a" when "new" does
// not exist; the walk stops at the root or an empty path.
QString BestaandeMap(QString map)
{
    QFileInfo info(map);
    while (!info.isDir() && !info.isRoot() && !map.isEmpty()) {
        map = info.absolutePath();
        info = QFileInfo(map);
    }
    return info.absoluteFilePath();
}

// Exact, case-sensitive comparison of the filesystem type with each name.
bool HoortBij(const QByteArray& type, std::initializer_list<const char*> soorten)
{
    for (const char* soort : soorten)
        if (type == soort)
            return true;
    return false;
}

}  // namespace

std::optional<Geheugen> GeheugenLezen(const Bronnen& bronnen)
{
    const QString bron = bronnen.proc + QStringLiteral("meminfo");
    const auto waarden = DubbelePuntBestand(bron);
    if (!waarden)
        return std::nullopt;
    // All four keys are required, and any one missing throws.
    return Geheugen{
        KbWaarde(*waarden, QStringLiteral("MemTotal"), bron), KbWaarde(*waarden, QStringLiteral("MemAvailable"), bron),
        KbWaarde(*waarden, QStringLiteral("SwapTotal"), bron), KbWaarde(*waarden, QStringLiteral("SwapFree"), bron)};
}

std::optional<qint64> ProcesGeheugenKb(const Bronnen& bronnen)
{
    return ProcesStatus(bronnen, QStringLiteral("VmRSS"));
}

std::optional<qint64> ProcesAdresruimteKb(const Bronnen& bronnen)
{
    return ProcesStatus(bronnen, QStringLiteral("VmSize"));
}

std::optional<qint64> OpTijdMs(const Bronnen& bronnen)
{
    const QString bron = bronnen.proc + QStringLiteral("uptime");
    const std::optional<QString> tekst = TekstVan(bron);
    if (!tekst)
        return std::nullopt;
    // The first field is the seconds since boot, e.g. "12345.67 ..." gives 12,345,670 ms.
    const QString seconden = tekst->section(QLatin1Char(' '), 0, 0).trimmed();
    bool ok = false;
    const double waarde = seconden.toDouble(&ok);
    if (!ok || waarde < 0)
        throw std::invalid_argument(QStringLiteral("'%1' in %2 is not a number").arg(seconden, bron).toStdString());
    // Any fraction below a millisecond is dropped by the cast.
    return qint64(waarde * 1000);
}

// E.g. 90,061,000 ms gives "1d, 1h, 1m, 1s".
QString OpTijdTekst(qint64 ms)
{
    return QStringLiteral("%1d, %2h, %3m, %4s")
        .arg(ms / 86400000)
        .arg(ms % 86400000 / 3600000)
        .arg(ms % 3600000 / 60000)
        .arg(ms % 60000 / 1000);
}

// Reads "key=value" files such as os-release and locale.conf.
std::optional<QMap<QString, QString>> SleutelBestand(const QString& pad)
{
    const std::optional<QString> tekst = TekstVan(pad);
    if (!tekst)
        return std::nullopt;
    QMap<QString, QString> waarden = Regels(*tekst, QLatin1Char('='));
    for (QString& waarde : waarden) {
        // Removes one pair of matching outer quotes, e.g. "\"Debian\"" becomes Debian; a lone
        // quote character is kept.
        if (waarde.size() >= 2 && (waarde.front() == '"' || waarde.front() == '\'') && waarde.back() == waarde.front())
            waarde = waarde.mid(1, waarde.size() - 2);
    }
    return waarden;
}

std::optional<QMap<QString, QString>> ProcessorGegevens(const Bronnen& bronnen)
{
    const std::optional<QString> tekst = TekstVan(bronnen.proc + QStringLiteral("cpuinfo"));
    if (!tekst)
        return std::nullopt;
    // The first processor's block.
    return Regels(*tekst, QLatin1Char(':'), true);
}

// The name of the effective user, taken from the password database.
QString GebruikersNaam()
{
    if (const passwd* gebruiker = getpwuid(geteuid()))
        return QString::fromLocal8Bit(gebruiker->pw_name);
    // When the user has no password-database entry, the USER variable is used instead.
    return qEnvironmentVariable("USER");
}

// Root, or a member of one of the groups sudo, wheel or admin, counts as an administrator.
bool GebruikerIsBeheerder()
{
    if (geteuid() == 0)
        return true;
    // Called with 0 first to learn how many supplementary groups there are.
    const int aantal = getgroups(0, nullptr);
    if (aantal <= 0)
        return false;
    std::vector<gid_t> groepen(aantal);
    if (getgroups(aantal, groepen.data()) < 0)
        throw std::runtime_error("getgroups failed");
    // Groups that do not exist on this system are skipped.
    for (const char* beheer : {"sudo", "wheel", "admin"}) {
        if (const group* groep = getgrnam(beheer))
            for (gid_t id : groepen)
                if (id == groep->gr_gid)
                    return true;
    }
    return false;
}

// A remote session is recognised by SSH or xrdp environment variables or by an X display on
// another host.
bool OpAfstand()
{
    for (const char* variabele : {"SSH_CONNECTION", "SSH_CLIENT", "SSH_TTY", "XRDP_SESSION"})
        if (!qEnvironmentVariableIsEmpty(variabele))
            return true;
    // An X display on another host, as ssh -X gives ("localhost:10.0").
    const QString beeld = qEnvironmentVariable("DISPLAY");
    const QString host = beeld.section(QLatin1Char(':'), 0, 0);
    // ":0" has an empty host and "unix:0" names the local socket, so both count as local.
    return beeld.contains(QLatin1Char(':')) && !host.isEmpty() && host != QLatin1String("unix");
}

// Scans the numbered process folders and compares each `comm` name without regard to case; `comm`
// holds at most 15 characters of the name.
bool ProcesLoopt(const Bronnen& bronnen, const QString& naam)
{
    const QDir proc(bronnen.proc);
    const QStringList processen = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& proces : processen) {
        bool isNummer = false;
        proces.toLongLong(&isNummer);
        // Entries that are not numbers are not processes, e.g. "self" or "sys".
        if (!isNummer)
            continue;
        const std::optional<QString> commando = TekstVan(proc.filePath(proces + QStringLiteral("/comm")));
        // A process that ends during the scan just has no readable `comm` and is passed over.
        if (commando && commando->trimmed().compare(naam, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// An empty path means no drive, and so does a folder whose filesystem `statvfs` cannot read.
std::optional<Schijf> SchijfVan(const QString& map)
{
    if (map.isEmpty())
        return std::nullopt;
    // A folder that does not exist yet is measured on the drive of its nearest existing parent.
    const QString bestaand = BestaandeMap(map);
    struct statvfs gegevens {};
    if (statvfs(QFile::encodeName(bestaand).constData(), &gegevens) != 0)
        return std::nullopt;
    const QStorageInfo opslag(bestaand);
    Schijf schijf;
    // Block counts times the fragment size give bytes; `vrijVoorGebruiker` leaves out the blocks
    // reserved for root.
    schijf.totaal = qint64(gegevens.f_blocks) * qint64(gegevens.f_frsize);
    schijf.vrij = qint64(gegevens.f_bfree) * qint64(gegevens.f_frsize);
    schijf.vrijVoorGebruiker = qint64(gegevens.f_bavail) * qint64(gegevens.f_frsize);
    schijf.type = opslag.fileSystemType();
    schijf.apparaat = opslag.device();
    // The filesystem id `statvfs` reports, shown as the drive serial.
    schijf.id = gegevens.f_fsid;
    return schijf;
}

// Only devices under /dev can be looked up; others, e.g. tmpfs, give no value.
std::optional<bool> Verwisselbaar(const Bronnen& bronnen, const QByteArray& apparaat)
{
    if (!apparaat.startsWith("/dev/"))
        return std::nullopt;
    // /dev/mapper/... and /dev/disk/... are links to the kernel's name.
    const QString echt = QFileInfo(QString::fromLocal8Bit(apparaat)).canonicalFilePath();
    // When a link cannot be resolved, the device's own file name is used.
    const QString naam = QFileInfo(echt.isEmpty() ? QString::fromLocal8Bit(apparaat) : echt).fileName();
    // A device with no entry under the sys block class gives no value.
    const QString blok = QFileInfo(bronnen.sys + QStringLiteral("class/block/") + naam).canonicalFilePath();
    if (blok.isEmpty())
        return std::nullopt;
    // A partition has no flag of its own: its disk, one folder up, has.
    for (const QString& map : {blok, QFileInfo(blok).path()}) {
        if (const std::optional<QString> vlag = TekstVan(map + QStringLiteral("/removable")))
            return vlag->trimmed() == QLatin1String("1");
    }
    return std::nullopt;
}

QString SchijfSoort(const std::optional<Schijf>& schijf, std::optional<bool> verwisselbaar)
{
    if (!schijf)
        return QStringLiteral("None");
    const QByteArray& type = schijf->type;
    if (HoortBij(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "afs", "ceph", "glusterfs", "fuse.sshfs",
                        "fuse.glusterfs", "fuse.davfs2", "davfs", "fuse.rclone"}))
        return QStringLiteral("Network");
    if (HoortBij(type, {"tmpfs", "ramfs"}))
        return QStringLiteral("RAM");
    if (HoortBij(type, {"iso9660", "udf"}))
        return QStringLiteral("CD-ROM");
    // Checked before "Fixed", so an ext4 USB stick with the removable flag set counts as
    // "Removable"; an unknown flag counts as not removable.
    if (verwisselbaar.value_or(false))
        return QStringLiteral("Removable");
    // Any real /dev device, or a known local filesystem type, is "Fixed"; everything else is
    // "Unknown".
    if (schijf->apparaat.startsWith("/dev/") ||
        HoortBij(type, {"overlay", "zfs", "btrfs", "ext2", "ext3", "ext4", "xfs", "f2fs", "bcachefs"}))
        return QStringLiteral("Fixed");
    return QStringLiteral("Unknown");
}

// Two groups of four uppercase hex digits, e.g. 0x1234ABCD gives "1234-ABCD".
QString SerieNummerTekst(quint32 nummer)
{
    return QStringLiteral("%1-%2")
        .arg(nummer >> 16, 4, 16, QLatin1Char('0'))
        .arg(nummer & 0xFFFF, 4, 16, QLatin1Char('0'))
        .toUpper();
}

// Keeps major.minor.patch and fills in a missing patch, e.g. "5.10" gives "5.10.0"; a release that
// does not start with digits is returned unchanged.
QString KernelVersie(const QString& release)
{
    static const QRegularExpression drieGetallen(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch treffer = drieGetallen.match(release);
    if (!treffer.hasMatch())
        return release;
    const QString patch = treffer.captured(3);
    return treffer.captured(1) + QLatin1Char('.') + treffer.captured(2) + QLatin1Char('.') +
           (patch.isEmpty() ? QStringLiteral("0") : patch);
}

// Tests writing for real by creating, checking and removing a temporary file.
bool KanSchrijvenIn(const QString& map)
{
    QFile bestand(QDir(map).filePath(QStringLiteral("$cdtmp.tmp")));
    // `NewOnly` fails when that file already exists, so a left-over file makes the folder count as
    // not writable.
    if (!QFileInfo(map).isDir() || !bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bestand.close();
    const bool gevonden = bestand.exists();
    // True only when the file was created, seen on disk and removed again.
    return bestand.remove() && gevonden;
}

}  // namespace SysteemFeiten
