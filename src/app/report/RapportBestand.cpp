/*
 * Turns composed report pages into the bytes of a WMF, PDF, SVG or PNG file and writes them to
 * disk. RapportSchrijven picks the format from the path's extension with RapportFormaatVan, builds
 * the bytes with RapportInhoud, then replaces the file through VervangGewoonBestand and maps that
 * result to a RapportUitkomst. RapportInhoud sends the SVG and PDF cases to painters that replay
 * the metafile through MetafileAfspelen, and turns an empty WMF or PNG result into nothing. Any
 * drawing step that yields nothing means no file is touched. RapportUitkomstMelding turns an
 * outcome into the user's message.
 */
#include "report/RapportBestand.h"

#include "metafile/WmfSchrijver.h"
#include "model/DocumentRegels.h"
#include "model/GewoonBestand.h"
#include "model/ProjectData.h"
#include "report/MetafileAfspelen.h"
#include "report/PngBestand.h"
#include "report/QtKleur.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <stdexcept>

namespace {

// An A4 page in physical size, whatever the page's width in pixels: the
// size in tenths of a millimetre at 254 dots an inch is exactly 210 x 297
// mm; the view box keeps the page's own pixels.
std::optional<QByteArray> Svg(const vdl::Metafile& pagina, const RapportBestandOpmaak& opmaak)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(2100, 2970));
    svg.setResolution(254);
    svg.setViewBox(QRect(0, 0, pagina.Breedte(), pagina.Hoogte()));
    svg.setTitle(opmaak.titel);
    QPainter painter;
    if (!painter.begin(&svg))
        return std::nullopt;
    // The fill covers the whole view box in the page's own pixels before the metafile plays over
    // it, so the SVG gets the chosen background rather than a transparent one.
    painter.fillRect(QRect(0, 0, pagina.Breedte(), pagina.Hoogte()), QtKleur(opmaak.achtergrond));
    MetafileAfspelen(pagina, painter);
    if (!painter.end())
        return std::nullopt;
    return bytes;
}

// The sheets as the printer gets them: each composed page scaled to the
// width of the printable part.
std::optional<QByteArray> Pdf(const std::vector<const vdl::Metafile*>& paginas, const RapportBestandOpmaak& opmaak)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(opmaak.pdfPagina);
    pdf.setResolution(RapportPdfResolutie);
    pdf.setCreator(QString::fromLatin1(vdl::ApplicatieNaam));
    pdf.setTitle(opmaak.titel);
    QPainter painter;
    if (!painter.begin(&pdf))
        return std::nullopt;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        // The writer already holds a first sheet once the painter has begun, so a new sheet is
        // asked for only from the second page on.
        if (i > 0 && !pdf.newPage())
            return std::nullopt;
        const vdl::Metafile& pagina = *paginas[i];
        painter.save();
        // Scales page pixels to the printable width in dots at RapportPdfResolutie. For example,
        // 4960 dots across and a page 1000 pixels wide give 4.96. The max with 1 keeps a
        // zero-width page from dividing by zero. Save and restore keep one page's scale from
        // compounding into the next.
        const double schaal = static_cast<double>(pdf.width()) / std::max(1, pagina.Breedte());
        painter.scale(schaal, schaal);
        MetafileAfspelen(pagina, painter);
        painter.restore();
    }
    if (!painter.end())
        return std::nullopt;
    return bytes;
}

// An empty WMF or PNG result becomes nothing, which RapportSchrijven reports as NietGetekend.
std::optional<QByteArray> NietLeeg(QByteArray bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

RapportUitkomst Uitkomst(vdl::SchrijfUitkomst uitkomst)
{
    switch (uitkomst) {
    case vdl::SchrijfUitkomst::Geschreven: return RapportUitkomst::Geschreven;
    case vdl::SchrijfUitkomst::NietTeOpenen: return RapportUitkomst::NietTeOpenen;
    case vdl::SchrijfUitkomst::NietVolledig: return RapportUitkomst::NietVolledig;
    case vdl::SchrijfUitkomst::MogelijkBeschadigd: break;
    }
    // Reached for MogelijkBeschadigd and for any value the switch does not name.
    return RapportUitkomst::MogelijkBeschadigd;
}

}  // namespace

QString RapportTitel(const QString& projectBestand)
{
    return ApplicatieTitel(QFileInfo(projectBestand).fileName());
}

std::optional<RapportFormaat> RapportFormaatVan(const QString& pad)
{
    // Only the part after the last dot counts, lowercased: "Rapport.PDF" gives Pdf, "a.tar.svg"
    // gives Svg, and a name without a dot gives nothing.
    const QString extensie = QFileInfo(pad).suffix().toLower();
    if (extensie == "wmf")
        return RapportFormaat::Wmf;
    if (extensie == "pdf")
        return RapportFormaat::Pdf;
    if (extensie == "svg")
        return RapportFormaat::Svg;
    if (extensie == "png")
        return RapportFormaat::Png;
    return std::nullopt;
}

QString RapportUitkomstMelding(RapportUitkomst uitkomst, const std::string& pad)
{
    // The path arrives as the system's bytes and is decoded to a QString only for the message
    // text.
    const QString naam = QFile::decodeName(QByteArray::fromStdString(pad));
    switch (uitkomst) {
    case RapportUitkomst::Geschreven: return {};
    case RapportUitkomst::OnbekendType:
        return "Onbekend bestandstype \"" + QFileInfo(naam).suffix() + "\"; kies .wmf, .pdf, .svg of .png.";
    case RapportUitkomst::NietGetekend:
    case RapportUitkomst::NietTeOpenen:
    case RapportUitkomst::NietVolledig:
    case RapportUitkomst::MogelijkBeschadigd: break;
    }
    // Every failure other than an unknown type gets this one message with the file name.
    return "Kan bestand \"" + naam + "\" niet opslaan.";
}

std::optional<QByteArray> RapportInhoud(const std::vector<const vdl::Metafile*>& paginas, RapportFormaat formaat,
                                        const RapportBestandOpmaak& opmaak)
{
    // The caller must pass at least one page, and more than one only for a PDF. This check is also
    // what makes front() below valid.
    if (paginas.empty() || (paginas.size() > 1 && formaat != RapportFormaat::Pdf))
        throw std::invalid_argument("Alleen een PDF heeft meer dan een pagina.");
    const vdl::Metafile& pagina = *paginas.front();
    switch (formaat) {
    case RapportFormaat::Wmf: return NietLeeg(QByteArray::fromStdString(vdl::WmfBytes(pagina)));
    case RapportFormaat::Pdf: return Pdf(paginas, opmaak);
    case RapportFormaat::Svg: return Svg(pagina, opmaak);
    case RapportFormaat::Png: break;
    }
    return NietLeeg(PngInhoud(pagina, opmaak.achtergrond));
}

RapportUitkomst RapportSchrijven(const std::vector<const vdl::Metafile*>& paginas, const RapportBestandOpmaak& opmaak,
                                 const std::string& pad)
{
    // The format is judged from the decoded name, but the file is written under the raw bytes of
    // pad, so a name that does not decode cleanly still reaches the right file.
    const std::optional<RapportFormaat> formaat = RapportFormaatVan(QFile::decodeName(QByteArray::fromStdString(pad)));
    if (!formaat)
        return RapportUitkomst::OnbekendType;
    const std::optional<QByteArray> inhoud = RapportInhoud(paginas, *formaat, opmaak);
    if (!inhoud)
        return RapportUitkomst::NietGetekend;
    return Uitkomst(vdl::VervangGewoonBestand(pad, inhoud->toStdString()));
}
