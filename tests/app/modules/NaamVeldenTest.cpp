#include "app/toolkit/MeldingOpnemer.h"

#include "harders/HardersForm.h"
#include "modules/BrilonForm.h"
#include "modules/SlopForm.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

// A long description or street name shows as far in the Brilon/Stuwe dialog
// as in Slop's, and no less in the wider Harders dialog.
TEST(NaamVelden, EvenBreedInDeDialogenMetEenSchets)
{
    MeldingOpnemer meldingen;
    QWidget hoofd;
    TSlopForm slop(&hoofd);
    TBrilonForm brilon(&hoofd);
    THardersForm harders(&hoofd);
    for (QWidget* dialoog :
         {static_cast<QWidget*>(&slop), static_cast<QWidget*>(&brilon), static_cast<QWidget*>(&harders)})
        dialoog->show();
    QCoreApplication::processEvents();
    const auto breedte = [](const QWidget& dialoog, const char* naam) {
        const auto* edit = dialoog.findChild<QLineEdit*>(naam);
        return edit ? edit->width() : -1;
    };
    for (const char* naam : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) {
        SCOPED_TRACE(naam);
        EXPECT_GT(breedte(slop, naam), 0);
        EXPECT_EQ(breedte(brilon, naam), breedte(slop, naam));
        EXPECT_GE(breedte(harders, naam), breedte(slop, naam));
    }
}
