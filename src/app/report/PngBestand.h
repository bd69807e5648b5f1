#pragma once

#include "metafile/Metafile.h"

#include <QByteArray>

// The page as a PNG at its own size in pixels, each pixel as the page plays
// onto an image filled with `achtergrond`: 8-bit grey where every colour of
// the page is a grey, else 8-bit RGB. It is played a band of rows at a
// time, so a printer-sized page never needs a whole image in memory, and
// each band is compressed for speed (a page is mostly paper) while the
// next is drawn.
QByteArray PngInhoud(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond);
