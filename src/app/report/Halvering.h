#pragma once

#include <QImage>

// Halves a picture drawn at twice its size: each pixel of the result is,
// per colour channel, the weighted mean of the 2 x 2 pixels it covers,
// rounded. The weights are those of an area reduction whose ranges end just
// short of the next pixel (1, 0.9998, 0.9998 and 0.9998 squared), so plain
// lines come out smooth without anti-aliased drawing. An odd last row or
// column is dropped.
QImage HalveringMiddelen(const QImage& bron);
