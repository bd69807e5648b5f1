#include "shell/Applicatie.h"
#include "toolkit/Iconen.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QWidget>

namespace {

// Qt's own texts in Dutch whatever the locale; Qt's own file dialogs, so
// that they speak Dutch too; the program icon on every window.
TEST(Applicatie, QtSpreektNederlandsEnElkVensterDraagtHetProgrammaIcoon)
{
    ApplicatieInrichten();
    EXPECT_TRUE(QtVertalingLaden());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Zoeken in:");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), "Alles selecteren");
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    EXPECT_EQ(QCoreApplication::applicationName(), "Vandrelo");

    QWidget venster;
    const QImage icoon = venster.windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icoon.isNull());
    EXPECT_EQ(icoon, Iconen::ProgrammaIcoon().pixmap(32, 32).toImage());
}

}  // namespace
