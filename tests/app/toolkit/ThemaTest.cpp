#include "toolkit/Thema.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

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
    const QList<Geval> gevallen = {
        {1, true, false, false, 1},  {1, true, true, true, 1},    {2, true, false, false, 2},
        {2, true, true, false, 2},   {3, true, false, true, 3},   {3, true, true, true, 3},
        {3, false, false, false, 1}, {1, false, true, false, 1},  {2, false, false, false, 1},
        {0, true, true, false, 0},   {4, true, true, false, 4},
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
    EXPECT_EQ(Thema::DonkerVolgensKleurSchema(1), std::optional<bool>(true));
    EXPECT_EQ(Thema::DonkerVolgensKleurSchema(2), std::optional<bool>(false));
    EXPECT_EQ(Thema::DonkerVolgensKleurSchema(0), std::nullopt);
    EXPECT_EQ(Thema::DonkerVolgensKleurSchema(7), std::nullopt);
}

TEST(Thema, DonkerPaletHeeftDeKleurenVanHetThema)
{
    const QPalette donker = Thema::DonkerPalet();
    EXPECT_EQ(donker.color(QPalette::Window), QColor(45, 45, 45));
    EXPECT_EQ(donker.color(QPalette::WindowText), QColor(240, 240, 240));
    EXPECT_EQ(donker.color(QPalette::Text), QColor(240, 240, 240));
    EXPECT_EQ(donker.color(QPalette::Base), QColor(64, 64, 64));
    EXPECT_EQ(donker.color(QPalette::Disabled, QPalette::WindowText), QColor(115, 115, 115));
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

}  // namespace
