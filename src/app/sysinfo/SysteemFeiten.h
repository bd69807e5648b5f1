#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>

// Facts of the Linux system for the support list. The readers of /proc,
// /sys and /etc take their folders from Bronnen, so that a test can hand
// them files of its own. A fact the system does not have gives nothing;
// a file that holds something other than its format throws.
namespace SysteemFeiten {

struct Bronnen {
    QString proc = QStringLiteral("/proc/");
    QString sys = QStringLiteral("/sys/");
    QString etc = QStringLiteral("/etc/");
};

// Sizes in kB as /proc/meminfo gives them.
struct Geheugen {
    qint64 totaal = 0;
    qint64 beschikbaar = 0;
    qint64 swapTotaal = 0;
    qint64 swapVrij = 0;
};
std::optional<Geheugen> GeheugenLezen(const Bronnen& bronnen);
std::optional<qint64> ProcesGeheugenKb(const Bronnen& bronnen);  // resident set
std::optional<qint64> ProcesAdresruimteKb(const Bronnen& bronnen);
std::optional<qint64> OpTijdMs(const Bronnen& bronnen);

// "d" days, "h", "m", "s" as "<d>d, <h>h, <m>m, <s>s".
QString OpTijdTekst(qint64 ms);

// Key=value lines of a file such as os-release, quotes removed; nothing
// when the file cannot be read.
std::optional<QMap<QString, QString>> SleutelBestand(const QString& pad);
// "name : value" lines of the first processor in /proc/cpuinfo.
std::optional<QMap<QString, QString>> ProcessorGegevens(const Bronnen& bronnen);

// Name of the program's user, whether that user may administer the system,
// and whether the session runs over a remote connection.
QString GebruikersNaam();
bool GebruikerIsBeheerder();
bool OpAfstand();
// A running process of this name (case-insensitive), as /proc lists them.
bool ProcesLoopt(const Bronnen& bronnen, const QString& naam);

// Drive facts of the file system that holds a folder (or its nearest
// existing parent).
struct Schijf {
    qint64 totaal = 0;
    qint64 vrij = 0;
    qint64 vrijVoorGebruiker = 0;
    QByteArray type;      // "ext4", "nfs", ...
    QByteArray apparaat;  // "/dev/sda1", "tmpfs", ...
    quint64 id = 0;       // the file system id of statvfs
};
std::optional<Schijf> SchijfVan(const QString& map);
std::optional<bool> Verwisselbaar(const Bronnen& bronnen, const QByteArray& apparaat);
// "Unknown", "None", "Removable", "Fixed", "Network", "CD-ROM" or "RAM".
QString SchijfSoort(const std::optional<Schijf>& schijf, std::optional<bool> verwisselbaar);
// Four and four upper-case hexadecimal digits, high half first.
QString SerieNummerTekst(quint32 nummer);

// Three numbers "<major>.<minor>.<patch>" from a kernel release such as
// "6.1.0-18-amd64".
QString KernelVersie(const QString& release);

// 1 when a file of this name can be made in the folder, closed, found and
// removed again. It is made only when the name is free, so nothing of
// someone else's is touched.
bool KanSchrijvenIn(const QString& map);

}  // namespace SysteemFeiten
