#pragma once

#include "metafile/Metafile.h"

class QPainter;

// Plays `metafile` onto `painter` at (0, 0), one page pixel to one unit of
// the painter: the preview, the printer, a PDF, an SVG or an image. Texts
// stay texts, each at its own place. The caller fills the background.
void MetafileAfspelen(const vdl::Metafile& metafile, QPainter& painter);
