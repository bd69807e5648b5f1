#pragma once

#include "report/RapportBestand.h"

#include <QHash>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;

// The printers a report can go to: the desktop's (CUPS through Qt) and the
// built-in "PDF", an A4 portrait page at 600 dpi that becomes a PDF file,
// so a desktop without printers still previews, prints and exports. One of
// them is the current printer; its page gives the report its proportions.
class Printers {
public:
    static const QString PdfNaam;  // "PDF"
    static constexpr int PdfResolutie = RapportPdfResolutie;

    Printers();

    // The names in the order they are offered: the desktop's, then "PDF".
    // Tests put a list of their own here; an empty list means that no
    // printer is installed.
    std::function<QStringList()> Namen;
    bool Geinstalleerd() const { return !Namen().isEmpty(); }

    // The chosen printer while it is listed; else the desktop's default;
    // else the first listed. Empty without printers.
    QString Huidige() const;
    void ZetHuidige(const QString& naam);
    static bool IsPdf(const QString& naam) { return naam == PdfNaam; }

    // A printer's page (paper, margins) as the set-up left it, at first the
    // printer's own; always upright, as the report is a portrait page.
    QPageLayout Opmaak(const QString& naam) const;
    void ZetOpmaak(const QString& naam, const QPageLayout& opmaak);
    int Resolutie(const QString& naam) const;
    // `opmaak` turned upright.
    static QPageLayout Staand(QPageLayout opmaak);

    // The printable part of the current printer's page in printer pixels:
    // PrinterBreedte x PrinterHoogte.
    QSize PaginaPixels() const;

    // A print job's device for a desktop printer, with its page as set up.
    std::unique_ptr<QPrinter> MaakPrinter(const QString& naam) const;

private:
    struct Pagina {
        QPageLayout opmaak;
        int resolutie = PdfResolutie;
    };
    const Pagina& PaginaVan(const QString& naam) const;

    QString FGekozen;
    // What a desktop printer reports is asked once; the set-up changes it.
    mutable QHash<QString, Pagina> FPaginas;
};
