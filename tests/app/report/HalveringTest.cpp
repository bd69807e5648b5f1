/*
 * Tests HalveringMiddelen, which halves an image in both width and height. Each target pixel comes
 * from its 2 x 2 block of source pixels, channel by channel. The worked weights in the comments
 * show that the second column and the second row each weigh slightly less.
 */
#include "report/Halvering.h"

#include <gtest/gtest.h>

namespace {

// A 2 x 2 block of the four given pixels: top left, top right, bottom left, bottom right.
QImage Blok(QRgb lb, QRgb rb, QRgb lo, QRgb ro)
{
    // Format_RGB32 keeps the pixels opaque, so they compare directly with qRgb values.
    QImage beeld(2, 2, QImage::Format_RGB32);
    beeld.setPixel(0, 0, lb);
    beeld.setPixel(1, 0, rb);
    beeld.setPixel(0, 1, lo);
    beeld.setPixel(1, 1, ro);
    return beeld;
}

}  // namespace

TEST(Halvering, ElkPixelIsHetGewogenGemiddeldeVanZijnVierBronpixels)
{
    const QRgb wit = qRgb(255, 255, 255);
    const QRgb zwart = qRgb(0, 0, 0);
    const struct {
        const char* wat;
        QImage blok;
        QRgb verwacht;
    } gevallen[] = {
        {"one colour stays", Blok(wit, wit, wit, wit), wit},
        {"dark grey stays", Blok(qRgb(45, 45, 45), qRgb(45, 45, 45), qRgb(45, 45, 45), qRgb(45, 45, 45)),
         qRgb(45, 45, 45)},
        // 255 x (1 + 0.9998) / 4 = 127.47: the second column weighs a little less.
        {"left half white", Blok(wit, zwart, wit, zwart), qRgb(127, 127, 127)},
        {"right half white", Blok(zwart, wit, zwart, wit), qRgb(127, 127, 127)},
        // 255 x (0.9998 + 0.9998 + 0.9998^2) / 4 = 191.2
        {"one black corner", Blok(zwart, wit, wit, wit), qRgb(191, 191, 191)},
        {"only the top left", Blok(wit, zwart, zwart, zwart), qRgb(64, 64, 64)},
        {"channels apart", Blok(qRgb(200, 0, 40), qRgb(200, 0, 40), qRgb(0, 100, 40), qRgb(0, 100, 40)),
         qRgb(100, 50, 40)},
    };
    // Each case is a single block and must give a one-pixel image.
    for (const auto& geval : gevallen) {
        const QImage half = HalveringMiddelen(geval.blok);
        ASSERT_EQ(half.size(), QSize(1, 1)) << geval.wat;
        EXPECT_EQ(half.pixel(0, 0), geval.verwacht) << geval.wat << ": " << qRed(half.pixel(0, 0)) << ","
                                                    << qGreen(half.pixel(0, 0)) << "," << qBlue(half.pixel(0, 0));
    }
}

TEST(Halvering, HalveHoogteEnBreedteElkBlokApart)
{
    // Seven columns halve to three and four rows to two; pixel (2, 2) lies in the block of columns
    // 2-3 and rows 2-3.
    QImage beeld(7, 4, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    beeld.setPixel(2, 2, qRgb(0, 0, 0));  // in the block of target pixel (1, 1)
    const QImage half = HalveringMiddelen(beeld);
    ASSERT_EQ(half.size(), QSize(3, 2)) << "an odd last column is dropped";
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(qRed(half.pixel(x, y)), x == 1 && y == 1 ? 191 : 255) << x << "," << y;
}
