#include "cli/ZonderBeeldscherm.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString GebruikersNaam()
{
    if (const passwd* gebruiker = getpwuid(geteuid()); gebruiker && gebruiker->pw_name)
        return QFile::decodeName(gebruiker->pw_name);
    return QString::number(geteuid());
}

}  // namespace

void ZonderBeeldschermVoorbereiden()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray map = QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") + GebruikersNaam());
    // Only a folder of our own that no one else may enter; else Qt says what is wrong with it.
    mkdir(map.constData(), 0700);
    struct stat staat {};
    if (lstat(map.constData(), &staat) == 0 && S_ISDIR(staat.st_mode) && staat.st_uid == geteuid() &&
        (staat.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", map);
}
