/*
 * Helpers for the document's title, file names and paths that depend on no window or project
 * state.
 */
#include "model/DocumentRegels.h"

#include "model/ProjectData.h"

#include "Version.h"

#include <QFile>

#include <filesystem>

QString ApplicatieTitel(const QString& bestandsNaam)
{
    QString titel =
        QStringLiteral("%1 %2.%3").arg(QString::fromUtf8(vdl::ApplicatieNaam)).arg(Versie::Major).arg(Versie::Minor);
    if (!bestandsNaam.isEmpty())
        titel += QStringLiteral(" - ") + bestandsNaam;
    return titel;
}

QString MetBestandsExtensie(const QString& naam)
{
    const QString extensie = QString::fromUtf8(vdl::BestandsExtensie);
    const QString bestandsDeel = naam.mid(naam.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype punt = bestandsDeel.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last '/' is checked, and case must match: with ".vdl", "plan.vdl" is
    // returned as it is, while "plan.VDL" becomes "plan.VDL.vdl".
    if (punt >= 0 && bestandsDeel.mid(punt) == extensie)
        return naam;
    return naam + extensie;
}

QString BestandsFilter()
{
    return QStringLiteral("Vandrelo-bestanden (*.vdl);;Alle bestanden (*)");
}

QString NaamlozeBestandsNaam()
{
    return QString::fromStdString(vdl::NaamlozeBestandsNaam());
}

std::string VolledigPad(const std::string& naam)
{
    std::error_code fout;
    const std::filesystem::path pad = std::filesystem::absolute(naam, fout);
    // When absolute() fails, the name as given is normalised instead, so a path always comes back.
    return (fout ? std::filesystem::path(naam) : pad).lexically_normal().string();
}

QString BestandsDeel(const std::string& pad)
{
    // decodeName turns the system's bytes back into a QString, the reverse of the encodeName used
    // when opening and saving.
    return QFile::decodeName(QByteArray::fromStdString(std::filesystem::path(pad).filename().string()));
}
