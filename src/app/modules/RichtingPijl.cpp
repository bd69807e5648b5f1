#include "modules/RichtingPijl.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Zijde = 22;
constexpr qreal Rand = 1.0;
constexpr qreal WegHalf = 0.26;  // half the width of a road, in units of the picture
constexpr qreal Spoor = 0.56;    // the approach keeps right of the centre line
constexpr qreal Bocht = 0.42;    // where a turn leaves the approach
constexpr qreal PuntLengte = 0.3;
constexpr qreal PuntHalf = 0.19;

// Turning the picture of an approach from below (arm 2) into one from arm 1 .. 4;
// positive is clockwise on screen.
qreal Draaiing(int arm)
{
    switch (arm) {
    case 1: return -90;
    case 3: return 90;
    case 4: return 180;
    default: return 0;
    }
}

QColor Gemengd(const QColor& a, const QColor& b, qreal deelB)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * deelB, a.greenF() + (b.greenF() - a.greenF()) * deelB,
                            a.blueF() + (b.blueF() - a.blueF()) * deelB);
}

}  // namespace

RichtingPijl::RichtingPijl(int stroom, QWidget* ouder) : QWidget(ouder), FStroom(stroom)
{
    setFixedSize(sizeHint());
}

QSize RichtingPijl::sizeHint() const
{
    return {Zijde, Zijde};
}

void RichtingPijl::paintEvent(QPaintEvent*)
{
    const int vanArm = (FStroom - 1) / 3 + 1;
    const int beweging = (FStroom - 1) % 3;  // 0 right, 1 straight on, 2 left

    // Drawn for an approach from below, driving up: a lane arrow.
    const QPointF uit = beweging == 1 ? QPointF(0, -1) : QPointF(beweging == 0 ? 1 : -1, 0);
    const QPointF eind = beweging == 1 ? QPointF(Spoor, 0) : QPointF(beweging == 0 ? 1 : 0, Bocht - 0.06);
    QPainterPath pad(QPointF(Spoor, 1));
    if (beweging != 1) {
        pad.lineTo(Spoor, Bocht + 0.2);
        pad.quadTo(QPointF(Spoor, Bocht - 0.06), QPointF(Spoor + 0.2 * uit.x(), Bocht - 0.06));
    }
    pad.lineTo(eind - PuntLengte * 0.8 * uit);
    const QPointF basis = eind - PuntLengte * uit;
    const QPointF dwars(-uit.y(), uit.x());
    const QPolygonF punt({eind, basis + PuntHalf * dwars, basis - PuntHalf * dwars});

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal maat = Zijde - 2 * Rand;
    painter.translate(Rand, Rand);
    painter.scale(maat, maat);

    const QColor tekst = palette().color(QPalette::WindowText);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gemengd(palette().color(QPalette::Window), tekst, 0.16));
    painter.drawRect(QRectF(0, 0.5 - WegHalf, 1, 2 * WegHalf));
    painter.drawRect(QRectF(0.5 - WegHalf, 0, 2 * WegHalf, 1));

    painter.translate(0.5, 0.5);
    painter.rotate(Draaiing(vanArm));
    painter.translate(-0.5, -0.5);
    painter.setPen(QPen(tekst, 1.8 / maat, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pad);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tekst);
    painter.drawPolygon(punt);
}
