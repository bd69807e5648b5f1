#include "report/MetafileAfspelen.h"

#include "report/QtKleur.h"
#include "report/QtTekstMeter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace {

Qt::PenStyle Stijl(vdl::PenStijl stijl)
{
    switch (stijl) {
    case vdl::PenStijl::Gestippeld:
        return Qt::DotLine;
    case vdl::PenStijl::Gestreept:
        return Qt::DashLine;
    case vdl::PenStijl::Doorgetrokken:
        break;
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

// Draws the records with a QPainter.
class PainterCanvas : public vdl::Canvas {
public:
    PainterCanvas(QPainter& painter, const vdl::TekstMeter& meter) : FPainter(painter), FMeter(meter)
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
        const QPointF naar(p.X, p.Y);
        FPainter.drawLine(FPositie, naar);
        FPositie = naar;
    }

    void Arc(const vdl::Rechthoek& r, vdl::Punt begin, vdl::Punt eind) override
    {
        const double start = Hoek(r, begin);
        double span = Hoek(r, eind) - start;
        while (span <= 0)
            span += 360;
        if (begin == eind)
            span = 360;
        FPainter.drawArc(Rechthoek(r), static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(span * 16)));
    }

    void Ellipse(const vdl::Rechthoek& r) override { FPainter.drawEllipse(Rechthoek(r)); }

    void Polygon(const std::vector<vdl::Punt>& hoeken) override
    {
        QPolygon veelhoek;
        for (const vdl::Punt& h : hoeken)
            veelhoek << QPoint(h.X, h.Y);
        FPainter.drawPolygon(veelhoek);
    }

    // By the top-left corner of its line, on a transparent background.
    void TextOut(vdl::Punt linksBoven, const std::string& tekst) override
    {
        FPainter.setPen(FTekstKleur);
        FPainter.drawText(QPointF(linksBoven.X, linksBoven.Y + FAscent), QString::fromStdString(tekst));
        FPainter.setPen(FPen);
    }

    vdl::TekstMaat TextExtent(const std::string& tekst) const override { return FMeter.Meet(FLettertype, tekst); }

private:
    QPainter& FPainter;
    const vdl::TekstMeter& FMeter;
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
