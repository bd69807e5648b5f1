/*
 * Computes the size at which an SVG drawing fits a box, and renders it onto a transparent
 * premultiplied image of exactly that size.
 */
#include "toolkit/SvgTekenen.h"

#include <QPainter>
#include <QSvgRenderer>

QSize SvgMaat(const QSvgRenderer& tekening, const QSize& vak)
{
    const QSize eigen = tekening.defaultSize();
    return eigen.isEmpty() || vak.isEmpty() ? QSize() : eigen.scaled(vak, Qt::KeepAspectRatio);
}

QImage SvgTekenen(QSvgRenderer& tekening, const QSize& maat)
{
    QImage beeld(maat, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    tekening.render(&painter);
    return beeld;
}
