#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

// How the program draws an SVG icon, the same whether the program draws it
// or the build bakes it beforehand (iconen_bakken).

// The size an icon takes in a box of `vak` pixels: the drawing's own
// proportions, as large as fits; empty for a drawing without a size.
QSize SvgMaat(const QSvgRenderer& tekening, const QSize& vak);

// The drawing at exactly `maat` pixels on transparency, premultiplied ARGB32.
QImage SvgTekenen(QSvgRenderer& tekening, const QSize& maat);
