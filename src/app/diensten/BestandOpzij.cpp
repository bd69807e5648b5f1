/*
 * Moves a path aside under the first free name of up to nine it tries, without replacing anything
 * already there. BestandOpzijZetten builds each name and hands it to HernoemNaarVrijeNaam. A taken
 * name moves on to the next one. Any other failure stops at once with an empty result.
 */
#include "diensten/BestandOpzij.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace {

enum class Hernoemd { Ja, NaamBezet, Nee };

Hernoemd HernoemNaarVrijeNaam(const QByteArray& van, const QByteArray& naar)
{
    if (::renameat2(AT_FDCWD, van.constData(), AT_FDCWD, naar.constData(), RENAME_NOREPLACE) == 0)
        return Hernoemd::Ja;
    if (errno == EEXIST)
        return Hernoemd::NaamBezet;
    // EINVAL or ENOSYS means RENAME_NOREPLACE is not offered here, so the code falls back to
    // looking first. Any other error ends the attempt.
    if (errno != EINVAL && errno != ENOSYS)
        return Hernoemd::Nee;
    // A file system that cannot refuse to replace: look first.
    struct stat status {};
    if (::lstat(naar.constData(), &status) == 0)
        return Hernoemd::NaamBezet;
    return errno == ENOENT && ::rename(van.constData(), naar.constData()) == 0 ? Hernoemd::Ja : Hernoemd::Nee;
}

}  // namespace

QString BestandOpzijZetten(const QString& pad, const QString& achtervoegsel)
{
    // For "a.ini" with ".onleesbaar" it tries "a.ini.onleesbaar", then "a.ini.onleesbaar.2" up to
    // ".9".
    for (int nummer = 1; nummer <= 9; ++nummer) {
        const QString naar =
            pad + achtervoegsel + (nummer > 1 ? QLatin1Char('.') + QString::number(nummer) : QString());
        switch (HernoemNaarVrijeNaam(QFile::encodeName(pad), QFile::encodeName(naar))) {
        case Hernoemd::Ja: return naar;
        case Hernoemd::NaamBezet: continue;
        case Hernoemd::Nee: return {};
        }
    }
    return {};
}
