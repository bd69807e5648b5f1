/*
 * Records drawing calls into a vdl::Metafile that measures text with a QtTekstMeter. Beeld then
 * replays the recording onto a white 200 x 200 image, and the tests check which pixels turned
 * dark. Each test records first and calls Beeld once.
 */
#include "report/MetafileAfspelen.h"
#include "report/QtTekstMeter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

class Afspelen : public ::testing::Test {
protected:
    // Every test starts from an emptied metafile of 200 x 200, the same size as the image Beeld
    // draws on.
    Afspelen() { FMetafile.Legen(200, 200); }

    QImage Beeld() const
    {
        QImage beeld(200, 200, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter painter(&beeld);
        MetafileAfspelen(FMetafile, painter);
        return beeld;
    }

    // A pixel counts as dark when its grey value is below half of 255.
    static bool Donker(const QImage& beeld, int x, int y) { return qGray(beeld.pixel(x, y)) < 128; }

    // Whether any pixel within one of (x, y) is dark: arcs may fall a pixel aside.
    static bool DonkerRond(const QImage& beeld, int x, int y)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Donker(beeld, x + dx, y + dy))
                    return true;
        return false;
    }

    QtTekstMeter FMeter;
    vdl::Metafile FMetafile{FMeter};
};

}  // namespace

TEST_F(Afspelen, LijnenInDeStijlVanDePen)
{
    // This line is drawn before any pen is set, so it uses the metafile's starting pen, which must
    // give a solid line.
    vdl::Lijn(FMetafile, {10, 10}, {190, 10});
    FMetafile.ZetPen({vdl::Zwart, 1, vdl::PenStijl::Gestippeld});
    vdl::Lijn(FMetafile, {10, 30}, {190, 30});
    const QImage beeld = Beeld();
    int doorgetrokken = 0;
    int gestippeld = 0;
    for (int x = 20; x < 180; ++x) {
        doorgetrokken += Donker(beeld, x, 10);
        gestippeld += Donker(beeld, x, 30);
    }
    // All 160 pixels from x 20 to 179 must be dark on the solid line.
    EXPECT_EQ(doorgetrokken, 160);
    EXPECT_GT(gestippeld, 20);
    EXPECT_LT(gestippeld, 140) << "a dotted line has gaps";
    EXPECT_FALSE(Donker(beeld, 100, 20));
}

TEST_F(Afspelen, TekstBijZijnLinkerBovenhoekInDeKleurVanHetLettertype)
{
    FMetafile.ZetPen({{0, 0, 255}, 1, vdl::PenStijl::Doorgetrokken});
    FMetafile.ZetLettertype({"Arial", 24, {255, 0, 0}});
    // The extent is measured before drawing, to bound where the glyphs may fall.
    const vdl::TekstMaat maat = FMetafile.TextExtent("Ag");
    FMetafile.TextOut({40, 60}, "Ag");
    const QImage beeld = Beeld();
    // The minimums start at 200 and the maximums at 0, so the first marked pixel sets all four.
    int boven = 200, onder = 0, links = 200, rechts = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(beeld.pixel(x, y)) < 200) {
                boven = std::min(boven, y);
                onder = std::max(onder, y);
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                // The pen is blue and the font red, so red above blue shows the text takes the
                // font's colour and not the pen's.
                EXPECT_GT(qRed(beeld.pixel(x, y)), qBlue(beeld.pixel(x, y))) << "drawn in the font's colour";
            }
    EXPECT_GE(boven, 60) << "nothing above the top of the line";
    // A top within half the line height shows that (40, 60) is the text's top left corner and not
    // its baseline.
    EXPECT_LT(boven, 60 + maat.Hoogte / 2);
    EXPECT_LE(onder, 60 + maat.Hoogte);
    EXPECT_GE(links, 40);
    EXPECT_LE(rechts, 40 + maat.Breedte);
}

TEST_F(Afspelen, BogenVeelhoekenEnEllipsen)
{
    // A whole circle, a quarter from the bottom anticlockwise to the right, a
    // filled triangle and an outlined ellipse.
    FMetafile.Arc(vdl::CirkelRechthoek({50, 50}, 30), {80, 50}, {80, 50});
    // The start (150, 80) is the bottom and the end (180, 50) the right; running anticlockwise
    // between them covers the lower right quarter.
    FMetafile.Arc(vdl::CirkelRechthoek({150, 50}, 30), {150, 80}, {180, 50});
    // With the first field on, the triangle below comes out filled.
    FMetafile.ZetPenseel({true, vdl::Zwart});
    FMetafile.Polygon({{20, 120}, {80, 120}, {50, 180}});
    FMetafile.ZetPenseel({false, vdl::Zwart});
    FMetafile.Ellipse(vdl::CirkelRechthoek({150, 150}, 30));
    const QImage beeld = Beeld();

    for (const auto& [x, y] : {std::pair{80, 50}, {20, 50}, {50, 20}, {50, 80}})
        EXPECT_TRUE(DonkerRond(beeld, x, y)) << x << "," << y;
    EXPECT_FALSE(Donker(beeld, 50, 50)) << "an arc is not filled";

    // 21 is about 30 / √2, so the point lies on the circle of radius 30 at 45 degrees.
    EXPECT_TRUE(DonkerRond(beeld, 150 + 21, 50 + 21)) << "the lower right quarter";
    EXPECT_FALSE(DonkerRond(beeld, 150 - 21, 50 - 21));
    EXPECT_FALSE(DonkerRond(beeld, 150 - 21, 50 + 21));

    EXPECT_TRUE(Donker(beeld, 50, 140)) << "the triangle is filled";
    // (180, 150) is the rightmost point of the ellipse's outline.
    EXPECT_TRUE(DonkerRond(beeld, 180, 150));
    EXPECT_FALSE(Donker(beeld, 150, 150)) << "a clear brush leaves the ellipse empty";
}
