#pragma once

#include "metafile/Metafile.h"

#include <vector>

class QImage;
class QPainter;

// Plays `metafile` onto `painter` at (0, 0), one page pixel to one unit of
// the painter: the preview, the printer, a PDF, an SVG or an image. Texts
// stay texts, each at its own place. The caller fills the background.
void MetafileAfspelen(const vdl::Metafile& metafile, QPainter& painter);

// Where to cut the page into bands of at most `bandHoogte` rows: the first
// row of each band and, last, the page's height. A cut runs where no text
// reaches, where there is such a row in the lower half of the band: Qt
// smooths a large text a shade differently where it is cut off.
std::vector<int> BandGrenzen(const vdl::Metafile& metafile, int bandHoogte);

// The rows of the page from row `boven` on, as many as `band` has, onto
// `band` (filled by the caller): each pixel as on an image of the whole
// page, so that a large page can be played band by band on little memory.
void MetafileBandAfspelen(const vdl::Metafile& metafile, QImage& band, int boven);
