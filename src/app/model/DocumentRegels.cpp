#include "model/DocumentLevensloop.h"

#include "model/Project.h"
#include "model/ProjectBestand.h"
#include "shell/HoofdForm.h"
#include "toolkit/EVcl.h"

#include "Version.h"

#include <QAction>
#include <QFileInfo>

#include <functional>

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

namespace {

QString Caption()
{
    return QString::fromUtf8(vdl::ApplicatieNaam);
}

QString HuidigeBestandsNaam()
{
    return QString::fromStdString(Document().BestandsNaam);
}

}  // namespace

// The main window's share of the document life cycle.

bool THoofdForm::NieuwBestandMaken()
{
    if (Document().BestandGewijzigd) {
        const int antwoord = EVcl::MesYesNoCancel(
            Caption(), QStringLiteral("Bestand opslaan?"),
            QStringLiteral("Bestand \"") + HuidigeBestandsNaam() + QStringLiteral("\" is gewijzigd."),
            QStringLiteral("&Opslaan"), QStringLiteral("&Niet opslaan"), QStringLiteral("&Annuleren"), EVcl::KnopJa);
        if (antwoord == EVcl::MrYes) {
            BestandOpslaan();
            if (Document().BestandGewijzigd)
                return false;
        } else if (antwoord != EVcl::MrNo) {
            return false;
        }
    }

    vdl::NieuwBestandInstellingen(Project(), Document(), vdl::Vandaag());
    GeefApplicationTitle(HuidigeBestandsNaam());
    ProgrammaNieuwInModules();
    RapportVenstersSluiten();
    Document().BestandGewijzigd = false;
    Document().RapportModule.clear();
    InMenuChecken();
    return true;
}

// The dialogs' results now belong to the new project.
void THoofdForm::ProgrammaNieuwInModules()
{
    for (const auto& vernieuwing : std::as_const(FModules))
        if (vernieuwing.EersteTabblad)
            vernieuwing.EersteTabblad();
    const auto voerUit = [this](const QStringList& volgorde, std::function<void()> ModuleVernieuwing::*stap) {
        for (const QString& module : volgorde) {
            const auto it = FModules.constFind(module);
            if (it != FModules.cend() && (*it).*stap)
                ((*it).*stap)();
        }
    };
    voerUit({"Slop", "Harders", "Akcelik", "Brilon"}, &ModuleVernieuwing::Laden);
    voerUit({"Harders", "Slop", "Akcelik", "Brilon"}, &ModuleVernieuwing::Rekenen);
}

void THoofdForm::BestandOpenen()
{
    if (!NieuwBestandMaken())
        return;
    const QString naam = OpenDialoog(this, BestandsFilter());
    if (!naam.isEmpty())
        ProjectBestandOpenen(naam);
}

// Reads `naam` into the project, which was reset before; the title names the
// file only when the whole file was read.
void THoofdForm::ProjectBestandOpenen(const QString& naam)
{
    if (DataBestandOpenen(naam)) {
        GeefApplicationTitle(QFileInfo(naam).fileName());
        InMenuChecken();
    }
}

void THoofdForm::BestandOpslaan()
{
    const QString naam = HuidigeBestandsNaam();
    if (naam == NaamlozeBestandsNaam()) {
        BestandOpslaanAls();
        return;
    }
    VandreloBestandOpslaan(naam);
    InMenuChecken();
}

void THoofdForm::BestandOpslaanAls()
{
    const QString gekozen = OpslaanDialoog(this, BestandsFilter());
    if (gekozen.isEmpty())
        return;
    const QString naam = MetBestandsExtensie(gekozen);
    if (QFileInfo(naam).isFile()) {
        const int antwoord = EVcl::MesYesNoCancel(
            Caption(), QStringLiteral("Bestand overschrijven?"),
            QStringLiteral("Bestand \"") + naam + QStringLiteral("\" bestaat al."), QStringLiteral("&Overschrijven"),
            QStringLiteral("&Niet overschrijven"), QStringLiteral("&Annuleren"), EVcl::KnopJa);
        if (antwoord != EVcl::MrYes)
            return;
    }
    if (VandreloBestandOpslaan(naam)) {
        Document().BestandsNaam = naam.toStdString();
        GeefApplicationTitle(QFileInfo(naam).fileName());
    }
    InMenuChecken();
}

void THoofdForm::GeefApplicationTitle(const QString& sFileName)
{
    setWindowTitle(ApplicatieTitel(sFileName));
}

void THoofdForm::InMenuChecken()
{
    const bool rapportGekozen = !Document().RapportModule.empty();
    const auto voorwaarde = [&](const QString& naam) {
        if (naam == QLatin1String("ActionBestandOpslaan"))
            return Document().BestandGewijzigd;
        if (naam == QLatin1String("ActionRapportAfdrukvoorbeeld") || naam == QLatin1String("ActionRapportExporteren") ||
            naam == QLatin1String("ActionRapportAfdrukken"))
            return rapportGekozen;
        if (naam == QLatin1String("ActionRapportSluiten"))
            return RapportVensterOpen();
        return true;
    };
    for (auto it = FActies.cbegin(); it != FActies.cend(); ++it)
        it.value()->setEnabled(FActieHandlers.contains(it.key()) && voorwaarde(it.key()));
}
