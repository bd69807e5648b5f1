#pragma once

#include "metafile/Metafile.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The title a report file and a print job carry: "Vandrelo 3.1 - Kruispunt.vdl"
// for the project file `projectBestand`, as the main window's caption.
QString RapportTitel(const QString& projectBestand);

// The formats a report is written in: ".wmf" (placeable Windows metafile),
// ".pdf" (A4 pages with searchable text), ".svg" (A4 in size, the page's
// pixels as its view box) and ".png" (the page's own size in pixels).
enum class RapportFormaat { Wmf, Pdf, Svg, Png };
// The format the extension of `pad` names, in any letter case.
std::optional<RapportFormaat> RapportFormaatVan(const QString& pad);

// How a report file turns out.
enum class RapportUitkomst {
    Geschreven,
    OnbekendType,        // the extension names no format; nothing was written
    NietGetekend,        // a page could not be drawn in full; nothing was written
    NietTeOpenen,        // the file could not be made; nothing was written
    NietVolledig,        // a write failed; the file that was there is unchanged
    MogelijkBeschadigd,  // a write in place failed and the old content could not be put back
};

// The Dutch message for the user of `uitkomst` for the file `pad` (bytes);
// empty for Geschreven.
QString RapportUitkomstMelding(RapportUitkomst uitkomst, const std::string& pad);

// The resolution of a PDF's pages in dots an inch.
inline constexpr int RapportPdfResolutie = 600;

struct RapportBestandOpmaak {
    vdl::RgbKleur achtergrond = vdl::Wit;  // of an SVG and a PNG; a PDF is paper
    QString titel;                         // of a PDF and an SVG
    // The sheet of a PDF: A4 without margins, or a printer's page as set up.
    // Each page is scaled to the width of its printable part.
    QPageLayout pdfPagina{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)};
};

// The bytes of the file of `paginas` in `formaat`; nothing when a page could
// not be drawn in full. Only a PDF holds more than one page.
std::optional<QByteArray> RapportInhoud(const std::vector<const vdl::Metafile*>& paginas, RapportFormaat formaat,
                                        const RapportBestandOpmaak& opmaak);

// The one way a report becomes a file, for the "PDF" printer, the export and
// "vandrelo --rapport": writes `paginas` to `pad` (bytes as the system spells
// them, UTF-8 or not) in the format of its extension. The file is replaced
// only once it is complete.
RapportUitkomst RapportSchrijven(const std::vector<const vdl::Metafile*>& paginas, const RapportBestandOpmaak& opmaak,
                                 const std::string& pad);
