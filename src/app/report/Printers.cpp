/*
 * Keeps the printer list, the user's choice and a per-name cache of page layout and resolution.
 * `PaginaVan` fills the cache on first use: "PDF" gets an A4 portrait page with zero margins at
 * `PdfResolutie`, while a desktop printer is asked once through a `QPrinter`. `Opmaak`,
 * `Resolutie` and `ZetOpmaak` all go through that cache. `PaginaPixels` joins the current
 * printer's layout with its resolution, and `MaakPrinter` builds a device carrying the cached
 * layout.
 */
#include "report/Printers.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

const QString Printers::PdfNaam = QStringLiteral("PDF");

namespace {

QStringList DesktopPrinters()
{
    QStringList namen = QPrinterInfo::availablePrinterNames();
    // The built-in one does what a desktop printer of that name would.
    namen.removeAll(Printers::PdfNaam);
    return namen;
}

}  // namespace

Printers::Printers()
{
    // `Namen` asks Qt again on every call, so a printer added while the program runs is offered.
    // "PDF" always comes last.
    Namen = [] { return DesktopPrinters() << PdfNaam; };
}

QString Printers::Huidige() const
{
    const QStringList namen = Namen();
    // The user's choice only counts while it is still listed. A printer that has gone away falls
    // back to the default or the first name.
    if (namen.contains(FGekozen))
        return FGekozen;
    const QString standaard = QPrinterInfo::defaultPrinterName();
    if (!standaard.isEmpty() && namen.contains(standaard))
        return standaard;
    return namen.isEmpty() ? QString() : namen.first();
}

void Printers::ZetHuidige(const QString& naam)
{
    FGekozen = naam;
}

const Printers::Pagina& Printers::PaginaVan(const QString& naam) const
{
    auto gevonden = FPaginas.find(naam);
    if (gevonden != FPaginas.end())
        return *gevonden;
    Pagina pagina;
    if (IsPdf(naam)) {
        pagina.opmaak = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    } else {
        const QPrinter printer(QPrinterInfo::printerInfo(naam), QPrinter::HighResolution);
        pagina.opmaak = Staand(printer.pageLayout());
        // Only a desktop printer sets a resolution; "PDF" keeps the default `PdfResolutie`.
        pagina.resolutie = printer.resolution();
    }
    return *FPaginas.insert(naam, pagina);
}

QPageLayout Printers::Opmaak(const QString& naam) const
{
    return PaginaVan(naam).opmaak;
}

void Printers::ZetOpmaak(const QString& naam, const QPageLayout& opmaak)
{
    // Filling the entry first keeps the printer's own resolution. Without it, `operator[]` would
    // create an entry holding the default `PdfResolutie`.
    PaginaVan(naam);
    FPaginas[naam].opmaak = Staand(opmaak);
}

int Printers::Resolutie(const QString& naam) const
{
    return PaginaVan(naam).resolutie;
}

QPageLayout Printers::Staand(QPageLayout opmaak)
{
    opmaak.setOrientation(QPageLayout::Portrait);
    return opmaak;
}

QSize Printers::PaginaPixels() const
{
    const QString naam = Huidige();
    if (naam.isEmpty())
        return {};
    return Opmaak(naam).paintRectPixels(Resolutie(naam)).size();
}

std::unique_ptr<QPrinter> Printers::MaakPrinter(const QString& naam) const
{
    auto printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(naam), QPrinter::HighResolution);
    printer->setPageLayout(Opmaak(naam));
    return printer;
}
