#include "app/toolkit/Contrast.h"

#include "scenario/ScenarioVergelijkingForm.h"
#include "toolkit/Thema.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

// A failing cell's text must stay readable on its red, in either theme, and
// the mark must read as red, not as one more grey.
TEST(FaalKleur, ReadableInTheLightAndTheDarkTheme)
{
    const struct {
        const char* thema;
        QPalette palet;
    } gevallen[] = {
        {"licht", QApplication::style()->standardPalette()},
        {"donker", Thema::DonkerPalet()},
    };
    for (const auto& geval : gevallen) {
        const QColor rood = TScenarioVergelijkingForm::FaalAchtergrond(geval.palet);
        EXPECT_GE(Contrast(geval.palet.color(QPalette::Text), rood), 4.5) << geval.thema;
        EXPECT_EQ(rood.hslHue(), 0) << geval.thema;
        EXPECT_GT(rood.hslSaturation(), 128) << geval.thema << ": red, not grey";
    }
}
