/*
 * Reduces an image to half its width and height by averaging each 2 x 2 block of source pixels per
 * colour channel with fixed weights; the result is an opaque RGB32 image.
 */
#include "report/Halvering.h"

#include <array>
#include <cmath>

namespace {

// The share of the second source row or column that a target pixel covers:
// its range ends at 0.9999 of two source pixels.
constexpr double Rand = 0.9998;
// The order matches the block as HalveringMiddelen collects it: top-left, top-right, bottom-left,
// bottom-right, so the bottom-right pixel counts least.
constexpr std::array<double, 4> Gewichten = {1.0, Rand, Rand, Rand* Rand};

int Kanaal(const std::array<QRgb, 4>& pixels, int (*kanaal)(QRgb))
{
    double som = 0;
    for (std::size_t k = 0; k < pixels.size(); ++k)
        som += kanaal(pixels[k]) * Gewichten[k];
    // The sum is divided by 4, not by the weights' total of 3.9992, so results sit slightly under
    // the plain mean; four white pixels give 255 x 3.9992 / 4 = 254.95, which rounds to 255.
    return static_cast<int>(std::nearbyint(som / 4.0));
}

}  // namespace

QImage HalveringMiddelen(const QImage& bron)
{
    const QImage rgb = bron.convertToFormat(QImage::Format_RGB32);
    QImage doel(rgb.width() / 2, rgb.height() / 2, QImage::Format_RGB32);
    // A source less than 2 pixels wide or high gives a null image, which is returned without
    // touching any scan line.
    if (doel.isNull())
        return doel;
    for (int y = 0; y < doel.height(); ++y) {
        const auto* boven = reinterpret_cast<const QRgb*>(rgb.constScanLine(2 * y));
        const auto* onder = reinterpret_cast<const QRgb*>(rgb.constScanLine(2 * y + 1));
        auto* rij = reinterpret_cast<QRgb*>(doel.scanLine(y));
        for (int x = 0; x < doel.width(); ++x) {
            const std::array<QRgb, 4> vier = {boven[2 * x], boven[2 * x + 1], onder[2 * x], onder[2 * x + 1]};
            rij[x] = qRgb(Kanaal(vier, qRed), Kanaal(vier, qGreen), Kanaal(vier, qBlue));
        }
    }
    return doel;
}
