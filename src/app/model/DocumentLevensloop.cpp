/*
 * Runs new, open, save and save-as on the one global project (Project(), Document()) and reports
 * to the window through DocumentVenster. Opening a file and starting a new project both end in
 * ProjectVervangen: title, module dialogs back to their first page, reload and recompute, reports
 * closed, modified flag cleared and actions refreshed. Module dialogs register their callbacks
 * with KoppelModule, kept per module in FModules. The file dialogs are public function members,
 * and the constructor gives them Qt's dialogs as defaults.
 */
#include "model/DocumentLevensloop.h"

#include "model/DocumentRegels.h"
#include "model/OverschrijfVraag.h"
#include "model/Project.h"
#include "model/ProjectBestand.h"
#include "toolkit/EVcl.h"

#include <QFile>
#include <QFileDialog>

#include <utility>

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

DocumentLevensloop::DocumentLevensloop(DocumentVenster& venster, QWidget* dialoogOuder)
    : FVenster(venster), FDialoogOuder(dialoogOuder)
{
    OpenDialoog = [](QWidget* ouder, const QString& filter) {
        return QFileDialog::getOpenFileName(ouder, QStringLiteral("Openen"), QString(), filter);
    };
    OpslaanDialoog = [](QWidget* ouder, const QString& filter) {
        // The overwrite question is the program's own.
        return QFileDialog::getSaveFileName(ouder, QStringLiteral("Opslaan als"), QString(), filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
}

void DocumentLevensloop::Opstarten()
{
    vdl::NieuwBestandInstellingen(Project(), Document(), vdl::Vandaag());
    // Unlike NieuwProject, start-up neither reloads module dialogs nor closes reports.
    FVenster.GeefApplicationTitle(HuidigeBestandsNaam());
    Document().RapportModule = {};
    Document().BestandGewijzigd = false;
    FVenster.InMenuChecken();
}

bool DocumentLevensloop::WijzigingenAfhandelen()
{
    if (!Document().BestandGewijzigd)
        return true;
    const int antwoord = EVcl::MesYesNoCancel(
        Caption(), QStringLiteral("Bestand opslaan?"),
        QStringLiteral("Bestand \"") + HuidigeBestandsNaam() + QStringLiteral("\" is gewijzigd."),
        QStringLiteral("&Opslaan"), QStringLiteral("&Niet opslaan"), QStringLiteral("&Annuleren"), EVcl::KnopJa);
    // Whether saving worked is read back from the modified flag, so a failed save or a cancelled
    // Save As keeps the document and returns false.
    if (antwoord == EVcl::MrYes) {
        BestandOpslaan();
        return !Document().BestandGewijzigd;
    }
    return antwoord == EVcl::MrNo;
}

bool DocumentLevensloop::NieuwBestandMaken()
{
    if (!WijzigingenAfhandelen())
        return false;
    NieuwProject();
    return true;
}

void DocumentLevensloop::BestandOpenen()
{
    if (!WijzigingenAfhandelen())
        return;
    const QString naam = OpenDialoog(FDialoogOuder, BestandsFilter());
    // Once changes are settled, cancelling the open dialog still leaves a fresh project rather
    // than the old one.
    if (naam.isEmpty())
        NieuwProject();
    else
        ProjectBestandOpenen(naam);
}

bool DocumentLevensloop::ProjectBestandOpenen(const QString& naam)
{
    // encodeName gives the name in the system's bytes, which the std::string overload uses as the
    // file path.
    return ProjectBestandOpenen(QFile::encodeName(naam).toStdString());
}

bool DocumentLevensloop::ProjectBestandOpenen(const std::string& naam)
{
    const std::string pad = VolledigPad(naam);
    // The file is read into a record of its own over the defaults, so that
    // fields missing from it keep their default; the open project is
    // replaced only when the whole file was read.
    vdl::ProjectData gelezen;
    vdl::DocumentStatus document;
    // The defaults go in first, so fields absent from the file keep them.
    vdl::NieuwBestandInstellingen(gelezen, document, vdl::Vandaag());
    if (!DataBestandOpenen(pad, gelezen, document))
        return false;
    Project() = std::move(gelezen);
    Document() = std::move(document);
    // The title shows the file name taken from the full path, not the name as passed in.
    ProjectVervangen(BestandsDeel(pad));
    return true;
}

void DocumentLevensloop::NieuwProject()
{
    vdl::NieuwBestandInstellingen(Project(), Document(), vdl::Vandaag());
    ProjectVervangen(HuidigeBestandsNaam());
}

void DocumentLevensloop::ProjectVervangen(const QString& titelNaam)
{
    FVenster.GeefApplicationTitle(titelNaam);
    ModulesVernieuwen();
    FVenster.AlleRapportenSluiten();
    Document().BestandGewijzigd = false;
    Document().RapportModule = {};
    FVenster.InMenuChecken();
}

// The dialogs open on their first page and their results belong to the new project.
void DocumentLevensloop::ModulesVernieuwen()
{
    using vdl::Module;
    for (const auto& [module, vernieuwing] : FModules)
        if (vernieuwing.EersteTabblad)
            vernieuwing.EersteTabblad();
    ModulesHerladen();
}

void DocumentLevensloop::ModulesHerladen()
{
    using vdl::Module;
    // Two passes: every registered dialog loads before any of them computes; the two passes run
    // the modules in different orders.
    VoerUit({Module::Slop, Module::Harders, Module::Akcelik, Module::Brilon}, &ModuleVernieuwing::Laden);
    VoerUit({Module::Harders, Module::Slop, Module::Akcelik, Module::Brilon}, &ModuleVernieuwing::Rekenen);
}

void DocumentLevensloop::VoerUit(std::initializer_list<vdl::Module> volgorde,
                                 std::function<void()> ModuleVernieuwing::*stap)
{
    for (const vdl::Module module : volgorde) {
        const auto it = FModules.find(module);
        // A module that was never registered, or whose step is empty, is skipped.
        if (it != FModules.end() && it->second.*stap)
            (it->second.*stap)();
    }
}

void DocumentLevensloop::KoppelModule(vdl::Module module, ModuleVernieuwing vernieuwing)
{
    // Registering the same module again replaces its earlier callbacks.
    FModules.insert_or_assign(module, std::move(vernieuwing));
}

void DocumentLevensloop::ProjectGewijzigd()
{
    Document().BestandGewijzigd = true;
    FVenster.InMenuChecken();
}

void DocumentLevensloop::BestandOpslaan()
{
    // The name as the file system spells it, which QString might not hold.
    const std::string naam = Document().BestandsNaam;
    // A document that was never saved has the unnamed name and goes to Save As instead.
    if (naam == vdl::NaamlozeBestandsNaam()) {
        BestandOpslaanAls();
        return;
    }
    VandreloBestandOpslaan(naam);
    FVenster.InMenuChecken();
}

void DocumentLevensloop::BestandOpslaanAls()
{
    const QString gekozen = OpslaanDialoog(FDialoogOuder, BestandsFilter());
    if (gekozen.isEmpty())
        return;
    // The extension is added before the overwrite question, so the question concerns the file that
    // will actually be written.
    const QString naam = MetBestandsExtensie(gekozen);
    if (!MagOverschrijven(naam))
        return;
    const std::string pad = QFile::encodeName(naam).toStdString();
    if (VandreloBestandOpslaan(pad)) {
        // Name and title change only after a successful write; after a failure the old name stays.
        Document().BestandsNaam = pad;
        FVenster.GeefApplicationTitle(BestandsDeel(pad));
    }
    FVenster.InMenuChecken();
}
