/*
 * Checks the theme code directly, without windows. It covers how the stored interface theme,
 * whether dark mode is possible and the desktop's darkness combine into a decision, and how a
 * desktop colour scheme number maps to dark or light. It also covers the dark palette and its
 * disabled-text contrast, the grey that disabled images become, and the bar extension arrow in
 * both styles.
 */
#include "app/toolkit/Contrast.h"
#include "toolkit/Iconen.h"
#include "toolkit/Thema.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

TEST(Thema, BeslissingVolgtInstellingEnBureaublad)
{
    struct Geval {
        int interfaceTheme;
        bool mogelijk;
        bool desktopDonker;
        bool donker;
        int blijftThema;
    };
    // Read each row as setting, possible, desktop dark, expected dark, expected setting. Setting 1
    // follows the desktop, 2 stays light and 3 is dark on any desktop. When dark mode is not
    // possible the result is never dark, and settings 2 and 3 fall back to 1. The values 0 and 4
    // are kept as they are and stay light even on a dark desktop.
    const QList<Geval> gevallen = {
        {1, true, false, false, 1},  {1, true, true, true, 1},  {2, true, false, false, 2},  {2, true, true, false, 2},
        {3, true, false, true, 3},   {3, true, true, true, 3},  {3, false, false, false, 1}, {1, false, true, false, 1},
        {2, false, false, false, 1}, {0, true, true, false, 0}, {4, true, true, false, 4},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(testing::Message() << geval.interfaceTheme << " mogelijk=" << geval.mogelijk
                                        << " desktop=" << geval.desktopDonker);
        const Thema::Besluit besluit = Thema::ThemaBeslissen(geval.interfaceTheme, geval.mogelijk, geval.desktopDonker);
        EXPECT_EQ(besluit.donker, geval.donker);
        EXPECT_EQ(besluit.interfaceTheme, geval.blijftThema);
    }
}

TEST(Thema, KleurSchemaVanHetBureaublad)
{
    // Scheme 1 means dark and 2 light; any other number, such as 0 or 7, gives no answer at all.
    EXPECT_EQ(Thema::DonkerVolgensKleurSchema(1), std::optional<bool>(true));
    EXPECT_EQ(Thema::DonkerVolgensKleurSchema(2), std::optional<bool>(false));
    EXPECT_EQ(Thema::DonkerVolgensKleurSchema(0), std::nullopt);
    EXPECT_EQ(Thema::DonkerVolgensKleurSchema(7), std::nullopt);
}

TEST(Thema, DonkerPaletHeeftDeKleurenVanHetThema)
{
    const QPalette donker = Thema::DonkerPalet();
    EXPECT_EQ(donker.color(QPalette::Window), QColor(32, 32, 32));
    EXPECT_EQ(donker.color(QPalette::WindowText), QColor(240, 240, 240));
    EXPECT_EQ(donker.color(QPalette::Text), QColor(240, 240, 240));
    EXPECT_EQ(donker.color(QPalette::Base), QColor(64, 64, 64));
    // Disabled text of each role must keep a contrast ratio of at least 4.5 against the dark panel
    // colour, the window and the disabled base alike.
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        const QColor uitgeschakeld = donker.color(QPalette::Disabled, rol);
        EXPECT_GE(Contrast(uitgeschakeld, Thema::DonkerPaneel), 4.5) << rol;
        EXPECT_GE(Contrast(uitgeschakeld, donker.color(QPalette::Window)), 4.5) << rol;
        EXPECT_GE(Contrast(uitgeschakeld, donker.color(QPalette::Disabled, QPalette::Base)), 4.5) << rol;
    }
    EXPECT_EQ(donker.color(QPalette::Link), QColor(0, 230, 255));
    EXPECT_EQ(donker.color(QPalette::Highlight), QColor(0, 120, 215));
    EXPECT_TRUE(Thema::PaletIsDonker(donker));
}

TEST(Thema, LichtPaletIsNietDonker)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    ASSERT_NE(fusion, nullptr);
    EXPECT_FALSE(Thema::PaletIsDonker(fusion->standardPalette()));
    EXPECT_TRUE(Thema::DonkerModusMogelijk());
}

TEST(Thema, UitgeschakeldBeeldIsGrijsMetEenVijfdeVanDeKleursom)
{
    QImage beeld(4, 1, QImage::Format_ARGB32);
    beeld.setPixel(0, 0, qRgba(255, 255, 255, 255));
    beeld.setPixel(1, 0, qRgba(46, 157, 74, 255));  // 277 / 5 = 55.4
    beeld.setPixel(2, 0, qRgba(43, 58, 69, 128));   // 170 / 5 = 34, half transparent
    beeld.setPixel(3, 0, qRgba(0, 0, 3, 255));      // 3 / 5 = 0.6
    // Each pixel becomes a grey whose level is the sum of red, green and blue divided by five,
    // rounded to nearest, with its alpha kept: white gives 765 / 5 = 153, 277 / 5 = 55.4 gives 55
    // and 3 / 5 = 0.6 gives 1.
    const QImage grijs = Thema::UitgeschakeldBeeld(beeld);
    EXPECT_EQ(grijs.pixel(0, 0), qRgba(153, 153, 153, 255));
    EXPECT_EQ(grijs.pixel(1, 0), qRgba(55, 55, 55, 255));
    EXPECT_EQ(grijs.pixel(2, 0), qRgba(34, 34, 34, 128));
    EXPECT_EQ(grijs.pixel(3, 0), qRgba(1, 1, 1, 255));
}

// On the dark background a disabled tool button must look dimmer than an
// enabled one: no opaque pixel of the disabled icon is brighter, and the
// white of a page becomes the theme's grey.
TEST(Thema, UitgeschakeldIcoonIsInDeDonkereStijlNietLichter)
{
    std::unique_ptr<QStyle> stijl(Thema::MaakDonkereStijl());
    QStyleOption optie;
    optie.palette = Thema::DonkerPalet();
    // The channel sum stands in for brightness: a disabled pixel may not have a larger sum than
    // the enabled one.
    const auto som = [](QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); };
    int wit = 0;
    for (const char* naam : {"Nieuw", "Opslaan", "Afdrukken", "Harders"}) {
        SCOPED_TRACE(naam);
        const QPixmap normaal = Iconen::ActieIcoon(naam).pixmap(24, 24);
        const QImage aan = normaal.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage uit = stijl->generatedIconPixmap(QIcon::Disabled, normaal, &optie)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(uit.size(), aan.size());
        for (int y = 0; y < aan.height(); ++y) {
            for (int x = 0; x < aan.width(); ++x) {
                // Only fully opaque pixels of the enabled icon are compared; edge pixels with
                // partial alpha are skipped.
                if (qAlpha(aan.pixel(x, y)) < 255)
                    continue;
                EXPECT_LE(som(uit.pixel(x, y)), som(aan.pixel(x, y))) << x << "," << y;
                if (aan.pixel(x, y) == qRgb(255, 255, 255)) {
                    ++wit;
                    // Pure white maps to 153, the level the one-fifth rule gives for 765.
                    EXPECT_EQ(uit.pixel(x, y), qRgb(153, 153, 153));
                }
            }
        }
    }
    // At least one white pixel must have been met, or the white check above tested nothing.
    EXPECT_GT(wit, 0);
}

// The arrow of a menu or tool bar without room for all its buttons is the
// program's own, in the light and the dark style alike.
TEST(Thema, UitbreidingsPijlVanDeBalken)
{
    Thema::StijlInstellen();
    std::unique_ptr<QStyle> donker(Thema::MaakDonkereStijl());
    const QList<const QStyle*> stijlen = {QApplication::style(), donker.get()};
    for (const QStyle* stijl : stijlen) {
        const QIcon pijl = stijl->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // The style's arrow must be the program's Uitbreiding icon, pixel for pixel.
        EXPECT_EQ(pijl.pixmap(16, 16).toImage(), Iconen::ActieIcoon("Uitbreiding").pixmap(16, 16).toImage());
        const QImage beeld = pijl.pixmap(16, 16).toImage();
        // Asked for 16 by 16, the arrow comes back 16 by 10, so it keeps its own proportions
        // instead of filling the square.
        ASSERT_EQ(beeld.size(), QSize(16, 10));
        int zichtbaar = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                zichtbaar += qAlpha(beeld.pixel(x, y)) > 0;
        // More than ten visible pixels rules out an image that is empty or nearly so.
        EXPECT_GT(zichtbaar, 10);
    }
}

}  // namespace
