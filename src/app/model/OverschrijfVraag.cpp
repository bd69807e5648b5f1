/*
 * Asks before an existing file is overwritten; both "Niet overschrijven" and "Annuleren" give
 * false.
 */
#include "model/OverschrijfVraag.h"

#include "model/ProjectData.h"
#include "toolkit/EVcl.h"

#include <QFileInfo>

bool MagOverschrijven(const QString& naam)
{
    // A path that is no regular file, missing or a folder, gives true without asking.
    if (!QFileInfo(naam).isFile())
        return true;
    return EVcl::MesYesNoCancel(QString::fromUtf8(vdl::ApplicatieNaam), QStringLiteral("Bestand overschrijven?"),
                                QStringLiteral("Bestand \"") + naam + QStringLiteral("\" bestaat al."),
                                QStringLiteral("&Overschrijven"), QStringLiteral("&Niet overschrijven"),
                                QStringLiteral("&Annuleren"), EVcl::KnopJa) == EVcl::MrYes;
}
