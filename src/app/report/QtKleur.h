#pragma once

#include "metafile/Canvas.h"

#include <QColor>

// A colour of the drawing core as Qt paints it.
inline QColor QtKleur(vdl::RgbKleur k)
{
    return QColor(k.Rood, k.Groen, k.Blauw);
}
