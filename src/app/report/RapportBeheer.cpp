/*
 * Binds the four report actions to the preview window, the printers and file output. `MaakRapport`
 * closes other reports and opens a `TPapierForm` whose composer is `TekstOpRapport`, which fills
 * the shared `FRapportMetafile`. Printing either writes a PDF or plays the page through a
 * `QPainter` onto a `QPrinter`. Export and PDF printing first ask for a file name through
 * `BestandKiezen`, then hand the pages to `BestandSchrijven`. Both dialogs are function members
 * set in the constructor, so they can be replaced.
 */
#include "report/RapportBeheer.h"

#include "diensten/ProgInstellingen.h"
#include "model/OverschrijfVraag.h"
#include "model/Project.h"
#include "report/AfdrukInstellingenForm.h"
#include "report/ExportNaam.h"
#include "report/MetafileAfspelen.h"
#include "report/PapierForm.h"
#include "report/ProgrammaRapportOpmaak.h"
#include "report/RapportBestand.h"
#include "report/RapportGastheer.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"
#include "report/TekenBewaking.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/EVcl.h"
#include "toolkit/Thema.h"
#include "toolkit/WachtCursor.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const QString WmfFilter = QStringLiteral("Metafile (*.wmf)");
const QString PdfFilter = QStringLiteral("PDF (*.pdf)");
const QString SvgFilter = QStringLiteral("SVG (*.svg)");

QString Caption()
{
    return QString::fromUtf8(vdl::ApplicatieNaam);
}

// ".pdf" for "PDF (*.pdf)"; empty for a filter without one extension.
QString FilterExtensie(const QString& filter)
{
    // "PDF (*.pdf)": `begin` is 4 and `eind` is 10, so `mid(6, 4)` gives ".pdf". A filter without
    // "(*." gives -1, which `indexOf` would treat as a start from the end, so `begin` is checked
    // as well.
    const qsizetype begin = filter.indexOf(QStringLiteral("(*."));
    const qsizetype eind = filter.indexOf(QLatin1Char(')'), begin);
    if (begin < 0 || eind < 0)
        return {};
    return filter.mid(begin + 2, eind - begin - 2);
}

// The platform's save dialog; it asks nothing about overwriting, the
// program does. Choosing another filter gives the proposed name its extension.
QString OpslaanDialoogTonen(QWidget* ouder, const RapportBeheer::OpslaanVraag& vraag, QString* gekozenFilter)
{
    QFileDialog dialoog(ouder, vraag.titel);
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setOption(QFileDialog::DontConfirmOverwrite);
    dialoog.setNameFilters(vraag.filters);
    dialoog.selectFile(vraag.voorstel);
    // When another filter is chosen, a name ending in one of the offered extensions gets the new
    // filter's extension. A name with any other extension stays as it is.
    QObject::connect(&dialoog, &QFileDialog::filterSelected, &dialoog, [&dialoog, &vraag](const QString& filter) {
        const QStringList gekozen = dialoog.selectedFiles();
        if (gekozen.isEmpty())
            return;
        const QFileInfo bestand(gekozen.first());
        for (const QString& anders : vraag.filters) {
            if (bestand.fileName().endsWith(FilterExtensie(anders))) {
                dialoog.selectFile(bestand.completeBaseName() + FilterExtensie(filter));
                return;
            }
        }
    });
    if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty())
        return {};
    // `gekozenFilter` may be null when the caller does not need the filter.
    if (gekozenFilter)
        *gekozenFilter = dialoog.selectedNameFilter();
    return dialoog.selectedFiles().constFirst();
}

QString ProjectNaam()
{
    return QString::fromStdString(Document().BestandsNaam);
}

}  // namespace

RapportBeheer::RapportBeheer(RapportGastheer& gastheer, ActieRegister& acties)
    : QObject(&acties.Eigenaar()), FGastheer(gastheer), FEigenaar(acties.Eigenaar())
{
    OpslaanDialoog = OpslaanDialoogTonen;
    InstellingenDialoog = [](QWidget* ouder, Printers& printers) {
        return TAfdrukInstellingenForm(printers, ouder).exec() == QDialog::Accepted;
    };
    acties.KoppelActie(ActieId::RapportAfdrukinstellingen, [this] { ActionRapportAfdrukinstellingenExecute(); });
    acties.KoppelActie(ActieId::RapportAfdrukvoorbeeld, [this] { ActionRapportAfdrukvoorbeeldExecute(); });
    acties.KoppelActie(ActieId::RapportAfdrukken, [this] { ActionRapportAfdrukkenExecute(); });
    acties.KoppelActie(ActieId::RapportExporteren, [this] { ActionRapportExporterenExecute(); });
}

void RapportBeheer::BronKoppelen(const vdl::RapportOnderwerp& module, Bron bron)
{
    // Binding a module again replaces its earlier source.
    FBronnen.insert_or_assign(module, std::move(bron));
}

TPapierForm* RapportBeheer::MaakRapport()
{
    // Only one preview is open at a time: every action starts from a fresh window.
    FGastheer.AlleRapportenSluiten();
    QSize printerPagina;
    {
        // The wait cursor covers the printer query only, since the first query of a desktop
        // printer builds a `QPrinter`.
        WachtCursor wacht;
        printerPagina = FPrinters.PaginaPixels();
    }
    FVenster = new TPapierForm(printerPagina, [this](int breedte, int hoogte) {
        return TekstOpRapport(vdl::TekenDoel::Voorbeeld, breedte, hoogte);
    });
    FGastheer.RapportVensterToevoegen(FVenster);
    FVenster->setFocus();
    return FVenster;
}

TPapierForm* RapportBeheer::Venster() const
{
    if (!FVenster)
        return nullptr;
    // The form counts as open only while its parent widget is shown, so a hidden report is not
    // redrawn.
    const QWidget* sub = FVenster->parentWidget();
    return sub && !sub->isHidden() ? FVenster.data() : nullptr;
}

void RapportBeheer::VoorbeeldBijwerken()
{
    // Redraws at once rather than waiting for the resize timer.
    if (TPapierForm* venster = Venster())
        venster->ResizeTimerTimer();
}

vdl::RapportModuleInvoer RapportBeheer::ModuleInvoer() const
{
    const vdl::RapportOnderwerp& module = Document().RapportModule;
    // Without a module the page gets empty module input.
    if (std::holds_alternative<std::monostate>(module))
        return {};
    const auto bron = FBronnen.find(module);
    // Raised inside the drawing that `TekstOpRapport` guards, not at the caller.
    if (bron == FBronnen.end())
        throw std::runtime_error("Geen rapport voor de module \"" + vdl::RapportOnderwerpNaam(module) + "\".");
    return bron->second();
}

const vdl::Metafile* RapportBeheer::TekstOpRapport(vdl::TekenDoel doel, int breedte, int hoogte)
{
    WachtCursor wacht;
    // Both metafiles are members reused by each call. The returned page is overwritten by the next
    // composition, which is why the preview keeps its own copy.
    const bool gelukt = TekenenBewaakt([&] {
        const vdl::RapportPaginaInvoer invoer = vdl::RapportPaginaUitProject(Project(), ModuleInvoer());
        // Scale 1: Qt scales the pixels the page is composed in, fonts included.
        vdl::TekstOpRapport(invoer, ProgrammaRapportOpmaak(ProgrammaInstellingen(), 1.0),
                            vdl::KleurenVoor(doel, Thema::DonkerModusAan()), breedte, hoogte, FRapportMetafile,
                            FTekeningMetafile);
    });
    return gelukt ? &FRapportMetafile : nullptr;
}

void RapportBeheer::ActionRapportAfdrukinstellingenExecute()
{
    if (!FPrinters.Geinstalleerd()) {
        EVcl::MesWarning(Caption(), QString(),
                         QStringLiteral("Er zijn op deze computer geen printers ge\u00EFnstalleerd of ingesteld. ") +
                             Caption() +
                             QStringLiteral(" functioneert hierdoor niet optimaal. Installeer een printer."),
                         QStringLiteral("&OK"));
        return;
    }
    // Reopens the preview after an accepted set-up, so the sheet takes the new page's proportions.
    if (InstellingenDialoog(&FEigenaar, FPrinters))
        MaakRapport();
}

void RapportBeheer::ActionRapportAfdrukvoorbeeldExecute()
{
    if (FPrinters.Geinstalleerd())
        MaakRapport();
}

void RapportBeheer::ActionRapportAfdrukkenExecute()
{
    if (!FPrinters.Geinstalleerd())
        return;
    // The preview opens before the question, so the page can be seen while deciding.
    MaakRapport();
    const QString printer = FPrinters.Huidige();
    const int antwoord = EVcl::MesYesNoCancel(
        Caption(), QStringLiteral("Document afdrukken?"), QStringLiteral("Printer: ") + printer,
        QStringLiteral("Af&drukken"), QStringLiteral("&Niet afdrukken"), QStringLiteral("&Annuleren"), EVcl::KnopJa);
    if (antwoord != EVcl::MrYes)
        return;
    if (Printers::IsPdf(printer))
        PdfAfdrukken();
    else
        PrinterAfdrukken(printer);
}

void RapportBeheer::ActionRapportExporterenExecute()
{
    if (!FPrinters.Geinstalleerd())
        return;
    TPapierForm* venster = MaakRapport();
    const QString naam = BestandKiezen({QStringLiteral("Exporteren als"),
                                        QString::fromStdString(vdl::ExportNaamVoorstel(ProjectNaam().toStdString())),
                                        {WmfFilter, PdfFilter, SvgFilter}});
    if (naam.isEmpty())
        return;
    // The page as wide as the sheet of the report window now.
    const QSize papier = venster->PapierMaatBepalen();
    const vdl::Metafile* pagina = TekstOpRapport(vdl::TekenDoel::Export, papier.width(), papier.height());
    if (!pagina)
        return;
    // The export background is taken with dark mode off, whatever the theme.
    BestandSchrijven({pagina},
                     {vdl::KleurenVoor(vdl::TekenDoel::Export, false).Achtergrond, RapportTitel(ProjectNaam())}, naam);
}

QString RapportBeheer::BestandKiezen(const OpslaanVraag& vraag)
{
    QString filter;
    const QString gekozen = OpslaanDialoog(&FEigenaar, vraag, &filter);
    if (gekozen.isEmpty())
        return {};
    // The kind of a typed extension, else the filter's: the first unless the user chose another.
    const QString extensie = FilterExtensie(vraag.filters.contains(filter) ? filter : vraag.filters.constFirst());
    std::vector<std::string> aangeboden;
    for (const QString& f : vraag.filters)
        aangeboden.push_back(FilterExtensie(f).toStdString());
    const QString naam =
        QString::fromStdString(vdl::ExportBestandsNaam(gekozen.toStdString(), extensie.toStdString(), aangeboden));
    // A refused overwrite returns an empty name, which callers treat like a cancel.
    return MagOverschrijven(naam) ? naam : QString();
}

// The built-in printer: its page as set up, in a PDF file of the user's choice.
void RapportBeheer::PdfAfdrukken()
{
    const QString naam =
        BestandKiezen({QStringLiteral("Afdrukken naar PDF"),
                       QString::fromStdString(vdl::ExportNaamVoorstel(ProjectNaam().toStdString(), ".pdf")),
                       {PdfFilter}});
    if (naam.isEmpty())
        return;
    const QPageLayout opmaak = FPrinters.Opmaak(Printers::PdfNaam);
    // The PDF page is composed at the set-up layout's printable size at `PdfResolutie`, not at the
    // preview sheet's size.
    const QSize papier = opmaak.paintRectPixels(Printers::PdfResolutie).size();
    const vdl::Metafile* pagina = TekstOpRapport(vdl::TekenDoel::Printer, papier.width(), papier.height());
    if (!pagina)
        return;
    // Printing to PDF uses a white background and passes the layout, unlike export.
    BestandSchrijven({pagina}, {vdl::Wit, RapportTitel(ProjectNaam()), opmaak}, naam);
}

void RapportBeheer::BestandSchrijven(const std::vector<const vdl::Metafile*>& paginas,
                                     const RapportBestandOpmaak& opmaak, const QString& naam)
{
    WachtCursor wacht;
    // Converted with Qt's local file-name encoding, for the file API.
    const std::string pad = QFile::encodeName(naam).toStdString();
    const RapportUitkomst uitkomst = RapportSchrijven(paginas, opmaak, pad);
    if (uitkomst != RapportUitkomst::Geschreven)
        EVcl::MesError(Caption(), QString(), RapportUitkomstMelding(uitkomst, pad), QStringLiteral("&OK"));
}

void RapportBeheer::PrinterAfdrukken(const QString& naam)
{
    const std::unique_ptr<QPrinter> printer = FPrinters.MaakPrinter(naam);
    printer->setDocName(RapportTitel(ProjectNaam()));
    WachtCursor wacht;
    QPainter painter;
    // Starting the painter first means a printer that cannot start is reported without composing a
    // page.
    bool gelukt = painter.begin(printer.get());
    if (gelukt) {
        // Composed at the device's size in printer pixels, so one page pixel is one printer pixel.
        const vdl::Metafile* pagina = TekstOpRapport(vdl::TekenDoel::Printer, printer->width(), printer->height());
        if (!pagina) {
            // No empty sheet out of the printer; the failure was shown.
            printer->abort();
            painter.end();
            return;
        }
        MetafileAfspelen(*pagina, painter);
        // The result of `end` decides whether the failure message appears.
        gelukt = painter.end();
    }
    if (!gelukt)
        EVcl::MesError(Caption(), QString(),
                       QStringLiteral("Kan niet afdrukken op printer \"") + naam + QStringLiteral("\"."),
                       QStringLiteral("&OK"));
}
