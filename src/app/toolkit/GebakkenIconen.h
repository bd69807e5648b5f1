#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// The program's icons at the sizes its windows ask for, drawn by the build
// (iconen_bakken, with SvgTekenen) into the program itself, so that the
// first window shows its icons without reading or drawing SVG.

// The baked image of that resource (":/iconen/Nieuw.svg") in a box of `vak`
// pixels, as SvgMaat sizes it; it points into the program's own data. Null
// when that size was not baked.
QImage GebakkenIcoon(const QString& bestand, const QSize& vak);

// One baked image: premultiplied ARGB32 pixels, row by row.
struct GebakkenBeeld {
    const char* bestand;
    int vak;  // the side of the square box it was drawn for
    int breedte;
    int hoogte;
    const quint32* pixels;
};

// Written by the build.
extern const GebakkenBeeld GebakkenBeelden[];
extern const int AantalGebakkenBeelden;
