/*
 * Tests the message functions of EVcl and the dialog TMeldingForm that shows their messages. While
 * a MeldingOpnemer lives, each call is recorded as an EVcl::Melding and returns the answer set on
 * it without opening a window; with none, a TMeldingForm runs modally, so those tests close it
 * from a zero-delay timer that fires inside the modal loop. The form ends with 6 for yes, 7 for
 * no, 2 for cancel and 1 for OK, and the tests also check its owner window, centring, button
 * widths and line breaking.
 */
#include "app/toolkit/MeldingOpnemer.h"
#include "toolkit/MeldingForm.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Oproep = std::function<int()>;

// One expected call: its name for the trace, the call, and the kind, captions, button kinds and
// default button it must record.
struct VerwachteMelding {
    const char* naam;
    Oproep oproep;
    EVcl::Soort soort;
    QStringList knoppen;
    QList<EVcl::Knop> soorten;
    int standaardKnop;
};

// Each method hands its arguments unchanged to the answerer, with its kind,
// its buttons in the order yes, no, OK, cancel and its default button.
TEST(EVcl, AntwoorderZietElkeOproepEnBepaaltHetResultaat)
{
    // MesError, MesInfo and MesWarning each record one OK button whatever its caption;
    // MesYesNoCancel records three in the order yes, no, cancel.
    const QList<VerwachteMelding> gevallen = {
        {"MesError",
         [] { return EVcl::MesError("Vandrelo", "Kop", "Tekst", "&OK"); },
         EVcl::Fout,
         {"&OK"},
         {EVcl::KnopOk},
         EVcl::KnopOk},
        {"MesInfo",
         [] { return EVcl::MesInfo("Vandrelo", "Kop", "Tekst", "&Sluiten"); },
         EVcl::Informatie,
         {"&Sluiten"},
         {EVcl::KnopOk},
         EVcl::KnopOk},
        {"MesWarning",
         [] { return EVcl::MesWarning("Vandrelo", "Kop", "Tekst", "&OK"); },
         EVcl::Waarschuwing,
         {"&OK"},
         {EVcl::KnopOk},
         EVcl::KnopOk},
        {"MesYesNoCancel",
         [] {
             return EVcl::MesYesNoCancel("Vandrelo", "Kop", "Tekst", "&Overschrijven", "&Niet overschrijven",
                                         "&Annuleren", EVcl::KnopJa);
         },
         EVcl::Bevestiging,
         {"&Overschrijven", "&Niet overschrijven", "&Annuleren"},
         {EVcl::KnopJa, EVcl::KnopNee, EVcl::KnopAnnuleren},
         EVcl::KnopJa},
    };
    for (const VerwachteMelding& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A fresh recorder per case, so each case sees exactly its own single message.
        MeldingOpnemer opnemer;
        // Every call made while this recorder lives returns 7, which the next line checks.
        opnemer.Antwoord(7);
        EXPECT_EQ(geval.oproep(), 7);
        ASSERT_EQ(opnemer.Meldingen().size(), 1);
        const EVcl::Melding& melding = opnemer.Meldingen().first();
        EXPECT_EQ(melding.soort, geval.soort);
        EXPECT_EQ(melding.caption, "Vandrelo");
        EXPECT_EQ(melding.title, "Kop");
        EXPECT_EQ(melding.msg, "Tekst");
        EXPECT_EQ(melding.knoppen, geval.knoppen);
        EXPECT_EQ(melding.knopSoorten, geval.soorten);
        EXPECT_EQ(melding.standaardKnop, geval.standaardKnop);
    }
}

TEST(EVcl, KnoppenZonderOpschriftKrijgenHunStandaardOpschrift)
{
    MeldingOpnemer opnemer;
    // Empty captions are replaced by "&OK" or by "&Yes", "&No" and "&Cancel", while the given
    // default button is kept.
    EVcl::MesError("Vandrelo", "", "Tekst", "");
    EVcl::MesYesNoCancel("Vandrelo", "", "Tekst", "", "", "", EVcl::KnopNee);
    ASSERT_EQ(opnemer.Meldingen().size(), 2);
    EXPECT_EQ(opnemer.Meldingen()[0].knoppen, QStringList({"&OK"}));
    EXPECT_EQ(opnemer.Meldingen()[1].knoppen, QStringList({"&Yes", "&No", "&Cancel"}));
    EXPECT_EQ(opnemer.Meldingen()[1].standaardKnop, EVcl::KnopNee);
}

// Builds a message directly, in field order kind, caption, title, text, captions, default button
// and button kinds.
EVcl::Melding JaNeeAnnuleren(const QString& ja, const QString& nee, const QString& annuleren,
                             EVcl::Knop standaard = EVcl::KnopJa)
{
    return {EVcl::Bevestiging,
            "Vandrelo",
            "Kop",
            "Tekst",
            {ja, nee, annuleren},
            standaard,
            {EVcl::KnopJa, EVcl::KnopNee, EVcl::KnopAnnuleren}};
}

// The empty title makes the form hide its "Kop" label.
EVcl::Melding AlleenOk()
{
    return {EVcl::Fout, "Vandrelo", "", "Tekst", {"&OK"}, EVcl::KnopOk, {EVcl::KnopOk}};
}

TEST(MeldingForm, ElkeKnopSluitMetZijnEigenResultaat)
{
    const QList<std::pair<const char*, int>> gevallen = {{"KnopJa", 6}, {"KnopNee", 7}, {"KnopAnnuleren", 2}};
    for (const auto& [knopNaam, resultaat] : gevallen) {
        SCOPED_TRACE(knopNaam);
        TMeldingForm form(JaNeeAnnuleren("&Ja", "&Nee", "&Annuleren"));
        form.show();
        // Each button carries the object name of its kind, such as "KnopJa".
        auto* knop = form.findChild<QPushButton*>(knopNaam);
        ASSERT_NE(knop, nullptr);
        QTest::mouseClick(knop, Qt::LeftButton);
        EXPECT_EQ(form.result(), resultaat);
        EXPECT_FALSE(form.isVisible());
    }
    TMeldingForm ok(AlleenOk());
    ok.show();
    QTest::mouseClick(ok.findChild<QPushButton*>("KnopOk"), Qt::LeftButton);
    EXPECT_EQ(ok.result(), 1);
}

TEST(MeldingForm, EscapeEnSluitvakGevenAnnuleren)
{
    TMeldingForm vraag(JaNeeAnnuleren("&Ja", "&Nee", "&Annuleren"));
    vraag.show();
    // Escape gives cancel (2) even when the only button is OK, and so does closing the window.
    QTest::keyClick(&vraag, Qt::Key_Escape);
    EXPECT_EQ(vraag.result(), 2);

    TMeldingForm fout(AlleenOk());
    fout.show();
    QTest::keyClick(&fout, Qt::Key_Escape);
    EXPECT_EQ(fout.result(), 2);

    TMeldingForm gesloten(AlleenOk());
    gesloten.show();
    gesloten.close();
    EXPECT_EQ(gesloten.result(), 2);
}

TEST(MeldingForm, EnterKiestDeStandaardKnop)
{
    const QList<std::pair<EVcl::Knop, int>> gevallen = {{EVcl::KnopJa, 6},
                                                        {EVcl::KnopNee, 7},
                                                        {EVcl::KnopAnnuleren, 2}};
    for (const auto& [standaard, resultaat] : gevallen) {
        SCOPED_TRACE(resultaat);
        // Return presses whichever button is the default.
        TMeldingForm form(JaNeeAnnuleren("&Ja", "&Nee", "&Annuleren", standaard));
        form.show();
        QTest::keyClick(&form, Qt::Key_Return);
        EXPECT_EQ(form.result(), resultaat);
    }
}

TEST(MeldingForm, ToontTitelKopTekstEnKnoppenInDeVolgordeJaNeeAnnuleren)
{
    TMeldingForm form(JaNeeAnnuleren("&Overschrijven", "&Niet overschrijven", "&Annuleren"));
    EXPECT_EQ(form.windowTitle(), "Vandrelo");
    auto* kop = form.findChild<QLabel*>("Kop");
    ASSERT_NE(kop, nullptr);
    EXPECT_EQ(kop->text(), "Kop");
    EXPECT_FALSE(kop->isHidden());
    EXPECT_TRUE(kop->font().bold());
    EXPECT_EQ(form.findChild<QLabel*>("Bericht")->text(), "Tekst");
    ASSERT_EQ(form.Knoppen().size(), 3);
    EXPECT_EQ(form.Knoppen()[0]->text(), "&Overschrijven");
    EXPECT_EQ(form.Knoppen()[1]->text(), "&Niet overschrijven");
    EXPECT_EQ(form.Knoppen()[2]->text(), "&Annuleren");
    EXPECT_TRUE(form.Knoppen()[0]->isDefault());

    TMeldingForm zonderKop(AlleenOk());
    EXPECT_TRUE(zonderKop.findChild<QLabel*>("Kop")->isHidden());
}

TEST(MeldingForm, KnoppenZijnGelijkBreedEnGroeienTotDrieKeerDeStandaardBreedte)
{
    // w is the base width from which the button width is derived.
    const int w = TMeldingForm::StandaardKnopBreedte();
    const auto tekstBreedte = [](const QPushButton* knop) {
        return knop->fontMetrics().horizontalAdvance(knop->text().remove('&'));
    };
    // Every caption keeps a gap on each side and all buttons get the width of the widest.
    for (const QStringList& knoppen :
         {QStringList{"&Ja", "&Nee", "&Annuleren"}, QStringList{"&Opslaan", "&Niet opslaan", "&Annuleren"},
          QStringList{"&Overschrijven", "&Niet overschrijven", "&Annuleren"}}) {
        SCOPED_TRACE(knoppen.join(' ').toStdString());
        TMeldingForm form(JaNeeAnnuleren(knoppen[0], knoppen[1], knoppen[2]));
        const int breedte = form.Knoppen()[0]->width();
        EXPECT_GE(breedte, w);
        for (QPushButton* knop : form.Knoppen()) {
            EXPECT_EQ(knop->width(), breedte);
            // Each caption keeps KnopAfstand free on both sides.
            EXPECT_GE(knop->width(), tekstBreedte(knop) + 2 * form.KnopAfstand());
            EXPECT_GE(knop->width(), knop->sizeHint().width());
        }
    }
    {
        const QString lang = "&Niet overschrijven en doorgaan";
        TMeldingForm form(JaNeeAnnuleren("&Ja", lang, "&Annuleren"));
        const int tekst = tekstBreedte(form.Knoppen()[1]);
        // This caption is wider than w but fits within 3 x w less the two gaps, so every button
        // takes its width plus two gaps.
        ASSERT_GT(tekst, w);
        ASSERT_LT(tekst, 3 * w - 2 * form.KnopAfstand());
        for (QPushButton* knop : form.Knoppen())
            EXPECT_EQ(knop->width(), tekst + 2 * form.KnopAfstand());
    }
    {
        // Forty repeats of "Nee " exceed the limit, so every button stops at 3 x w.
        TMeldingForm zeerLang(JaNeeAnnuleren("&Ja", QString("Nee ").repeated(40), "&Annuleren"));
        for (QPushButton* knop : zeerLang.Knoppen())
            EXPECT_EQ(knop->width(), 3 * w);
    }
}

// A word too long for a line (a long path) is broken, never cut off: every
// character is shown and no line is wider than the label.
TEST(MeldingForm, LangeWoordenWordenAfgebrokenNietAfgesneden)
{
    // The repeated folder name forms one word far wider than a line.
    const QString pad = "/home/gebruiker/" + QString("Verkeersberekeningen").repeated(8) + "/kruispunt.vdl";
    const QString tekst = "Kan bestand \"" + pad + "\" niet openen.\nTweede regel";
    EVcl::Melding melding = AlleenOk();
    melding.title = QString("Kop").repeated(60);
    melding.msg = tekst;
    TMeldingForm form(melding);
    for (const char* naam : {"Kop", "Bericht"}) {
        SCOPED_TRACE(naam);
        const auto* label = form.findChild<QLabel*>(naam);
        ASSERT_NE(label, nullptr);
        const QStringList regels = label->text().split('\n');
        // The text has two lines of its own; breaking the path adds at least one more.
        EXPECT_GT(regels.size(), 2);
        for (const QString& regel : regels)
            EXPECT_LE(label->fontMetrics().horizontalAdvance(regel), label->width()) << regel.toStdString();
        EXPECT_GE(label->sizeHint().height(), regels.size() * label->fontMetrics().lineSpacing());
    }
    const QString getoond = form.findChild<QLabel*>("Bericht")->text();
    // Only line breaks are added, at places where a space may also be dropped, so with newlines
    // and spaces removed the text is unchanged.
    EXPECT_EQ(QString(getoond).remove('\n').remove(' '), QString(tekst).remove('\n').remove(' '));
    EXPECT_TRUE(getoond.endsWith("\nTweede regel"));
}

// Owner: the active dialog, else the main window, also when no window is
// active (right after a file dialog); the message is centred on it.
TEST(MeldingForm, HoortBijHetActieveDialoogAndersBijHetHoofdvenster)
{
    QWidget hoofd;
    hoofd.setGeometry(100, 80, 640, 480);
    hoofd.show();
    // The main window serves as owner whenever no dialog is active.
    EVcl::ZetHoofdVenster(&hoofd);
    QDialog dialoog(&hoofd);
    dialoog.setGeometry(300, 250, 200, 100);

    // The timer fires once MesInfo's modal loop runs, records the form's parent, checks the
    // centring and closes it so MesInfo returns.
    const auto eigenaarVanMelding = [] {
        QWidget* eigenaar = nullptr;
        QTimer::singleShot(0, [&eigenaar] {
            QWidget* form = QApplication::activeModalWidget();
            ASSERT_NE(form, nullptr);
            eigenaar = form->parentWidget();
            // Centred to the pixel; halves may round either way.
            EXPECT_LE((form->geometry().center() - eigenaar->geometry().center()).manhattanLength(), 2);
            form->close();
        });
        EVcl::MesInfo("Vandrelo", "", "Tekst", "&OK");
        return eigenaar;
    };
    EXPECT_EQ(eigenaarVanMelding(), &hoofd);
    QWidget* vanDialoog = nullptr;
    // This timer fires inside dialoog.exec(), so the message sees the dialog as the active modal
    // window.
    QTimer::singleShot(0, [&] {
        vanDialoog = eigenaarVanMelding();
        dialoog.reject();
    });
    dialoog.exec();
    EXPECT_EQ(vanDialoog, &dialoog);
    // Clears the main window so later tests do not use this local widget after it is destroyed.
    EVcl::ZetHoofdVenster(nullptr);
}

TEST(MeldingForm, ZonderAntwoorderWachtDeMeldingOpDeGebruiker)
{
    // No recorder lives here, so a real form opens and the timer clicks "KnopNee", giving 7.
    QTimer::singleShot(0, [] {
        QWidget* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->findChild<QPushButton*>("KnopNee"), Qt::LeftButton);
    });
    EXPECT_EQ(EVcl::MesYesNoCancel("Vandrelo", "", "Opslaan?", "&Ja", "&Nee", "&Annuleren", EVcl::KnopJa), 7);
}

}  // namespace
