#include "model/DocumentRegels.h"

#include "model/ProjectData.h"

#include "Version.h"

#include <QDir>
#include <QFileInfo>

QString ApplicatieTitel(const QString& bestandsNaam)
{
    QString titel = QStringLiteral("%1 %2.%3").arg(QString::fromUtf8(vdl::ApplicatieNaam)).arg(Versie::Major).arg(
        Versie::Minor);
    if (!bestandsNaam.isEmpty())
        titel += QStringLiteral(" - ") + bestandsNaam;
    return titel;
}

QString MetBestandsExtensie(const QString& naam)
{
    const QString extensie = QString::fromUtf8(vdl::BestandsExtensie);
    const QString bestandsDeel = naam.mid(naam.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype punt = bestandsDeel.lastIndexOf(QLatin1Char('.'));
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

QString VolledigPad(const QString& naam)
{
    return QDir::cleanPath(QFileInfo(naam).absoluteFilePath());
}
