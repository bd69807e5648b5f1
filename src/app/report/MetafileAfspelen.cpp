#include "report/MetafileAfspelen.h"

#include "report/QtKleur.h"
#include "report/QtTekstMeter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace {

Qt::PenStyle Stijl(vdl::PenStijl stijl)
{
    switch (stijl) {
    case vdl::PenStijl::Gestippeld: return Qt::DotLine;
    case vdl::PenStijl::Gestreept: return Qt::DashLine;
    case vdl::PenStijl::Doorgetrokken: break;
    }
    return Qt::SolidLine;
}

QRectF Rechthoek(const vdl::Rechthoek& r)
{
    return QRectF(r.Links, r.Boven, r.Rechts - r.Links, r.Onder - r.Boven);
}

// The angle of `p` seen from the middle of `r`, in degrees anticlockwise
// from three o'clock on the screen.
double Hoek(const vdl::Rechthoek& r, vdl::Punt p)
{
    const double cx = (r.Links + r.Rechts) / 2.0;
    const double cy = (r.Boven + r.Onder) / 2.0;
    return std::atan2(-(p.Y - cy), p.X - cx) * 180.0 / std::numbers::pi;
}

// A band of rows of the page on an image of its own: its row 0 is page row
// Boven. The band mode leaves out what cannot reach the band, and draws a
// line or a shape that runs over the band's edge whole into a mask of its
// own: cut off at the edge, a line would step from where it was cut and a
// dotted one start its dots afresh there, so that a pixel could differ from
// the page image.
struct Band {
    QImage& Beeld;
    int Boven = 0;
    int Onder = 0;  // the first row below it
    QRect Pagina;
};

// Draws the records with a QPainter.
class PainterCanvas : public vdl::Canvas {
public:
    PainterCanvas(QPainter& painter, const vdl::TekstMeter& meter, const Band* band = nullptr)
        : FPainter(painter), FMeter(meter), FBand(band)
    {
        ZetPen(vdl::Pen{});
        ZetPenseel(vdl::Penseel{});
        ZetLettertype(vdl::Lettertype{});
    }

    void ZetPen(const vdl::Pen& pen) override
    {
        FPen = QPen(QtKleur(pen.Kleur), pen.Breedte, Stijl(pen.Stijl), Qt::FlatCap, Qt::MiterJoin);
        FPainter.setPen(FPen);
    }

    void ZetPenseel(const vdl::Penseel& penseel) override
    {
        FPainter.setBrush(penseel.Gevuld ? QBrush(QtKleur(penseel.Kleur)) : QBrush(Qt::NoBrush));
    }

    void ZetLettertype(const vdl::Lettertype& lettertype) override
    {
        FLettertype = lettertype;
        FFont = QtTekstMeter::Font(lettertype);
        FTekstKleur = QtKleur(lettertype.Kleur);
        FAscent = QFontMetricsF(FFont).ascent();
        FPainter.setFont(FFont);
    }

    void MoveTo(vdl::Punt p) override { FPositie = QPointF(p.X, p.Y); }

    void LineTo(vdl::Punt p) override
    {
        const QPointF van = FPositie;
        const QPointF naar(p.X, p.Y);
        FPositie = naar;
        Tekenen(QRectF(van, naar).normalized(), [&](QPainter& painter) { painter.drawLine(van, naar); });
    }

    void Arc(const vdl::Rechthoek& r, vdl::Punt begin, vdl::Punt eind) override
    {
        const double start = Hoek(r, begin);
        double span = Hoek(r, eind) - start;
        while (span <= 0)
            span += 360;
        if (begin == eind)
            span = 360;
        Tekenen(Rechthoek(r), [&](QPainter& painter) {
            painter.drawArc(Rechthoek(r), static_cast<int>(std::lround(start * 16)),
                            static_cast<int>(std::lround(span * 16)));
        });
    }

    void Ellipse(const vdl::Rechthoek& r) override
    {
        Tekenen(Rechthoek(r), [&](QPainter& painter) { painter.drawEllipse(Rechthoek(r)); });
    }

    void Polygon(const std::vector<vdl::Punt>& hoeken) override
    {
        QPolygon veelhoek;
        for (const vdl::Punt& h : hoeken)
            veelhoek << QPoint(h.X, h.Y);
        Tekenen(QRectF(veelhoek.boundingRect()), [&](QPainter& painter) { painter.drawPolygon(veelhoek); });
    }

    // By the top-left corner of its line, on a transparent background.
    void TextOut(vdl::Punt linksBoven, const std::string& tekst) override
    {
        // A glyph may reach a little above its line or below it, never a line further.
        const int regel = FFont.pixelSize();
        if (!Bereikt(linksBoven.Y - regel, linksBoven.Y + 2 * regel))
            return;
        FPainter.setPen(FTekstKleur);
        FPainter.drawText(QPointF(linksBoven.X, linksBoven.Y + FAscent), QString::fromStdString(tekst));
        FPainter.setPen(FPen);
    }

    vdl::TekstMaat TextExtent(const std::string& tekst) const override { return FMeter.Meet(FLettertype, tekst); }

private:
    // Room round a drawing for its pen.
    double Rand() const { return FPen.widthF() + 2; }

    // Whether a drawing between page rows `boven` and `onder` may colour a row of the band.
    bool Bereikt(double boven, double onder) const
    {
        return !FBand || (onder + Rand() >= FBand->Boven && boven - Rand() < FBand->Onder);
    }

    // `vorm` with the painter's pen and brush, as the band mode wants it.
    template <class Vorm>
    void Tekenen(const QRectF& omvang, Vorm vorm)
    {
        if (!Bereikt(omvang.top(), omvang.bottom()))
            return;
        if (!FBand || (omvang.top() - Rand() >= FBand->Boven && omvang.bottom() + Rand() < FBand->Onder)) {
            vorm(FPainter);
            return;
        }
        const QBrush vulling = FPainter.brush();
        if (vulling.style() != Qt::NoBrush)
            InMasker(omvang, vorm, Qt::NoPen, Qt::black, vulling.color().rgb());
        if (FPen.style() != Qt::NoPen) {
            QPen lijn = FPen;
            lijn.setColor(Qt::black);
            InMasker(omvang, vorm, lijn, Qt::NoBrush, FPen.color().rgb());
        }
    }

    // `vorm` with `pen` and `penseel` drawn whole into a mask as large as it
    // is (within the page, whose edges cut it as on the page image), its
    // pixels then set in the band in `kleur`. Nothing is smoothed here, so
    // a pixel is drawn or not.
    template <class Vorm>
    void InMasker(const QRectF& omvang, Vorm vorm, const QPen& pen, const QBrush& penseel, QRgb kleur)
    {
        // Room for the pen on both sides, and for a mitred corner.
        const int rand = static_cast<int>(std::ceil(2 * Rand()));
        const QRect gebied = omvang.toAlignedRect().adjusted(-rand, -rand, rand, rand) & FBand->Pagina;
        if (gebied.isEmpty())
            return;
        QImage masker(gebied.size(), QImage::Format_Alpha8);
        masker.fill(0);
        {
            QPainter painter(&masker);
            painter.translate(-gebied.topLeft());
            painter.setPen(pen);
            painter.setBrush(penseel);
            vorm(painter);
        }
        for (int y = std::max(gebied.top(), FBand->Boven); y <= gebied.bottom() && y < FBand->Onder; ++y) {
            const uchar* dekking = masker.constScanLine(y - gebied.top());
            auto* rij = reinterpret_cast<QRgb*>(FBand->Beeld.scanLine(y - FBand->Boven)) + gebied.left();
            for (int x = 0; x < gebied.width(); ++x)
                if (dekking[x] != 0)
                    rij[x] = kleur;
        }
    }

    QPainter& FPainter;
    const vdl::TekstMeter& FMeter;
    const Band* FBand;
    vdl::Lettertype FLettertype;
    QPen FPen;
    QFont FFont;
    QColor FTekstKleur;
    double FAscent = 0;
    QPointF FPositie;
};

}  // namespace

void MetafileAfspelen(const vdl::Metafile& metafile, QPainter& painter)
{
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    PainterCanvas canvas(painter, metafile.Meter());
    metafile.AfspelenOp(canvas);
    painter.restore();
}

std::vector<int> BandGrenzen(const vdl::Metafile& metafile, int bandHoogte)
{
    // The rows each text covers, its glyphs' reach included.
    std::vector<std::pair<int, int>> teksten;
    vdl::Lettertype letter;
    for (const vdl::MetafileRecord& record : metafile.Records()) {
        if (const auto* l = std::get_if<vdl::LettertypeRecord>(&record)) {
            letter = l->Waarde;
        } else if (const auto* t = std::get_if<vdl::TekstRecord>(&record)) {
            const int hoogte = metafile.Meter().Meet(letter, "Ag").Hoogte;
            const int rand = std::max(2, hoogte / 8);
            teksten.emplace_back(t->LinksBoven.Y - rand, t->LinksBoven.Y + hoogte + rand);
        }
    }
    std::sort(teksten.begin(), teksten.end());
    const auto vrij = [&teksten](int rij) {
        // A cut between rows rij - 1 and rij.
        const auto na =
            std::upper_bound(teksten.begin(), teksten.end(), std::pair{rij, std::numeric_limits<int>::max()});
        return std::none_of(teksten.begin(), na, [rij](const auto& t) { return t.first < rij && rij <= t.second; });
    };
    std::vector<int> grenzen{0};
    const int hoogte = metafile.Hoogte();
    bandHoogte = std::max(1, bandHoogte);
    while (grenzen.back() + bandHoogte < hoogte) {
        const int begin = grenzen.back();
        int grens = begin + bandHoogte;
        while (grens > begin + bandHoogte / 2 && !vrij(grens))
            --grens;
        grenzen.push_back(vrij(grens) ? grens : begin + bandHoogte);
    }
    grenzen.push_back(hoogte);
    return grenzen;
}

void MetafileBandAfspelen(const vdl::Metafile& metafile, QImage& band, int boven)
{
    const Band rijen{band, boven, boven + band.height(), QRect(0, 0, metafile.Breedte(), metafile.Hoogte())};
    QPainter painter(&band);
    painter.translate(0, -boven);
    painter.setBackgroundMode(Qt::TransparentMode);
    PainterCanvas canvas(painter, metafile.Meter(), &rijen);
    metafile.AfspelenOp(canvas);
}
