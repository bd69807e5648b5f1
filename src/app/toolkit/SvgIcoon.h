#pragma once

#include <QIcon>
#include <QString>

// An icon drawn from one SVG file at whatever size is asked, so it is sharp
// at every scale. The sizes the build baked (GebakkenIconen) need no SVG at
// all; another size reads the file at its first drawing. Each size is drawn
// once. Other modes than Normal (disabled, selected) come from the current
// style, so they follow a change of theme. A file that does not exist gives
// a null icon.
QIcon SvgIcoon(const QString& bestand);
