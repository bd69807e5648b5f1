/*
 * Copies the twelve stored intensities of the other module into a dialog's spin boxes after a
 * yes/no/cancel question. KopieerBron picks the source module, and VensterTitel names its window
 * in both the button hint and the question.
 */
#include "modules/IntensiteitenPlakken.h"

#include "model/Project.h"
#include "toolkit/EVcl.h"

#include <QSpinBox>

namespace {

// The title of a module's dialog.
QString VensterTitel(vdl::Module module)
{
    // Any module other than Harders gets the Brilon/Stuwe title.
    return module == vdl::Module::Harders ? QStringLiteral("Methode Harders")
                                          : QStringLiteral("Rotondemodel Brilon/Stuwe");
}

}  // namespace

QString PlakKnopHint(vdl::Module doel)
{
    return QStringLiteral("Intensiteiten kopiëren/plakken uit scherm \"%1\"").arg(VensterTitel(vdl::KopieerBron(doel)));
}

bool IntensiteitenPlakken(vdl::Module doel, const std::array<QSpinBox*, 12>& spinEdits)
{
    const vdl::Module bron = vdl::KopieerBron(doel);
    const int antwoord = EVcl::MesYesNoCancel(
        QString::fromUtf8(vdl::ApplicatieNaam), QString(),
        QStringLiteral("Intensiteiten kopiëren/plakken uit venster \"%1\" ?").arg(VensterTitel(bron)),
        QStringLiteral("&Ja"), QStringLiteral("&Nee"), QStringLiteral("&Annuleren"), EVcl::KnopJa);
    // Nee and Annuleren both return here and leave the spin boxes untouched.
    if (antwoord != EVcl::MrYes)
        return false;
    const vdl::Intensiteiten12 intensiteiten = vdl::OpgeslagenIntensiteiten(Project(), bron);
    for (std::size_t i = 0; i < spinEdits.size(); ++i)
        spinEdits[i]->setValue(intensiteiten[i]);
    return true;
}
