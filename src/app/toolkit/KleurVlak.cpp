/*
 * Draws a fixed-size square filled with its colour inside a grey one-pixel frame, and repaints
 * only when the colour really changes.
 */
#include "toolkit/KleurVlak.h"

#include <QPainter>

namespace {

const QColor RandKleur(100, 100, 100);

}  // namespace

KleurVlak::KleurVlak(const QColor& kleur, int zijde, QWidget* ouder) : QWidget(ouder), FKleur(kleur)
{
    setFixedSize(zijde, zijde);
}

void KleurVlak::ZetKleur(const QColor& kleur)
{
    if (kleur == FKleur)
        return;
    FKleur = kleur;
    update();
}

void KleurVlak::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(RandKleur);
    painter.setBrush(FKleur);
    // Shrunk by one pixel so that the frame's right and bottom edges stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
