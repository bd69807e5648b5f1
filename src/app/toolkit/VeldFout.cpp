/*
 * Shows an error with one OK button, titled with the program's name, then puts the focus back on
 * the field with its text selected.
 */
#include "toolkit/VeldFout.h"

#include "model/ProjectData.h"
#include "toolkit/EVcl.h"

#include <QLineEdit>
#include <QString>

void VeldFout(QLineEdit* veld, const QString& tekst)
{
    EVcl::MesError(QString::fromUtf8(vdl::ApplicatieNaam), QString(), tekst, QStringLiteral("&OK"));
    veld->setFocus();
    veld->selectAll();
}
