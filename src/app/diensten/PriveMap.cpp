#include "diensten/PriveMap.h"

#include "diensten/Eu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace PriveMap {

namespace {

const QString MapNaam = QStringLiteral("Vandrelo");

// XDG folders count only as absolute paths.
QString AbsoluteMapUit(const char* variabele)
{
    const QString map = qEnvironmentVariable(variabele);
    return QDir::isAbsolutePath(map) ? QDir::cleanPath(map) : QString();
}

// The cache folder first: it outlives the session, as the log must.
QStringList Kandidaten()
{
    QStringList kandidaten;
    const QString cache = AbsoluteMapUit("XDG_CACHE_HOME");
    kandidaten << (!cache.isEmpty() ? cache : QDir::homePath() + QStringLiteral("/.cache")) + '/' + MapNaam;
    const QString runtime = AbsoluteMapUit("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        kandidaten << runtime + '/' + MapNaam;
    kandidaten << Eu::TempMap() + MapNaam + '-' + QString::number(::geteuid());
    return kandidaten;
}

// Made when missing, then checked through a descriptor of the folder
// itself, so that what is checked is what is kept.
bool MaakOfControleer(const QString& map)
{
    // The cache folder itself may not exist yet; what lies above it is the user's.
    ::mkdir(QFile::encodeName(QFileInfo(map).path()).constData(), 0700);
    const QByteArray pad = QFile::encodeName(map);
    if (::mkdir(pad.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    const int fd = ::open(pad.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool eigen = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
                       ((status.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return eigen;
}

}  // namespace

QString Map()
{
    for (const QString& kandidaat : Kandidaten())
        if (MaakOfControleer(kandidaat))
            return kandidaat + '/';
    return {};
}

QString VoorkeurMap()
{
    return Kandidaten().constFirst() + '/';
}

QString NieuweSubmap(const QString& voorvoegsel)
{
    const QString map = Map();
    if (map.isEmpty())
        return {};
    QByteArray sjabloon = QFile::encodeName(map + voorvoegsel) + "XXXXXX";
    const char* gemaakt = ::mkdtemp(sjabloon.data());
    return gemaakt ? QFile::decodeName(gemaakt) + '/' : QString();
}

int OpenEigenBestand(const QString& pad, int vlaggen)
{
    const int fd =
        ::open(QFile::encodeName(pad).constData(), vlaggen | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace PriveMap
