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
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

QString Extensie(const QString& pad)
{
    return QFileInfo(pad).suffix().toLower();
}

// An A4 page in physical size, whatever the page's width in pixels: the
// size in tenths of a millimetre at 254 dots an inch is exactly 210 x 297
// mm; the view box keeps the page's own pixels.
QByteArray Svg(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, const QString& titel)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(2100, 2970));
    svg.setResolution(254);
    svg.setViewBox(QRect(0, 0, pagina.Breedte(), pagina.Hoogte()));
    svg.setTitle(titel);
    QPainter painter(&svg);
    painter.fillRect(QRect(0, 0, pagina.Breedte(), pagina.Hoogte()), QtKleur(achtergrond));
    MetafileAfspelen(pagina, painter);
    painter.end();
    return bytes;
}

// A4 pages as the printer gets them: each composed page scaled to the paper's width.
QByteArray Pdf(const std::vector<const vdl::Metafile*>& paginas, const QString& titel)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(600);
    pdf.setCreator(QString::fromLatin1(vdl::ApplicatieNaam));
    pdf.setTitle(titel);
    QPainter painter(&pdf);
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0)
            pdf.newPage();
        const vdl::Metafile& pagina = *paginas[i];
        painter.save();
        const double schaal = static_cast<double>(pdf.width()) / std::max(1, pagina.Breedte());
        painter.scale(schaal, schaal);
        MetafileAfspelen(pagina, painter);
        painter.restore();
    }
    painter.end();
    return bytes;
}

QString Opslaan(const QByteArray& inhoud, const std::string& pad)
{
    if (inhoud.isEmpty() || vdl::VervangGewoonBestand(pad, inhoud.toStdString()) != vdl::SchrijfUitkomst::Geschreven)
        return "Kan bestand \"" + QFile::decodeName(QByteArray::fromStdString(pad)) + "\" niet opslaan.";
    return {};
}

}  // namespace

QString RapportTitel(const QString& projectBestand)
{
    return ApplicatieTitel(QFileInfo(projectBestand).fileName());
}

bool RapportBestandsTypeBekend(const QString& pad)
{
    const QString extensie = Extensie(pad);
    return extensie == "wmf" || extensie == "pdf" || extensie == "svg" || extensie == "png";
}

QByteArray RapportBestandInhoud(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, const QString& extensie,
                                const QString& titel)
{
    if (extensie == "wmf")
        return QByteArray::fromStdString(vdl::WmfBytes(pagina));
    if (extensie == "pdf")
        return Pdf({&pagina}, titel);
    if (extensie == "svg")
        return Svg(pagina, achtergrond, titel);
    if (extensie == "png")
        return PngInhoud(pagina, achtergrond);
    return {};
}

QString RapportBestandSchrijven(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, const QString& pad,
                                const QString& titel)
{
    return RapportBestandSchrijven(pagina, achtergrond, QFile::encodeName(pad).toStdString(), titel);
}

QString RapportBestandSchrijven(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, const std::string& pad,
                                const QString& titel)
{
    const QString naam = QFile::decodeName(QByteArray::fromStdString(pad));
    if (!RapportBestandsTypeBekend(naam))
        return "Onbekend bestandstype \"" + QFileInfo(naam).suffix() + "\"; kies .wmf, .pdf, .svg of .png.";
    return Opslaan(RapportBestandInhoud(pagina, achtergrond, Extensie(naam), titel), pad);
}

QString RapportPdfSchrijven(const std::vector<const vdl::Metafile*>& paginas, const std::string& pad,
                            const QString& titel)
{
    return Opslaan(Pdf(paginas, titel), pad);
}
