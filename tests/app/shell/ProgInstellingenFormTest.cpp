/*
 * Tests of the program-settings dialog against the global settings record. SetUp saves that record
 * and resets it to defaults with a fixed font name and program path; TearDown restores it, so each
 * test starts alike and leaves nothing behind. GegevensLaden copies the record into the controls
 * and GegevensOpslaan copies the controls back. Tonen reloads the controls, runs the dialog
 * modally and stores the controls only when it is confirmed. Modal dialogs are driven from
 * zero-delay timers that run inside their event loop.
 */
#include "app/diensten/AdresVanger.h"
#include "app/toolkit/MeldingOpnemer.h"
#include "diensten/HelpForm.h"
#include "diensten/ProgInstellingen.h"
#include "model/ProjectData.h"
#include "shell/HoofdForm.h"
#include "shell/ProgInstellingenForm.h"
#include "toolkit/LinkLabel.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

class ProgInstellingenFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        FBewaard = ProgrammaInstellingen();
        ProgrammaInstellingen() = ProgrammaInstellingenRecord{};
        ProgrammaInstellingen().FontName = "DejaVu Sans";
        ProgrammaInstellingen().PathToPelvaro = "/opt/pelvaro/Pelvaro.exe";
    }
    void TearDown() override { ProgrammaInstellingen() = FBewaard; }

    // Finds a control by type and object name. A missing control fails the test with its name but
    // still returns null, which the button loop checks.
    template <typename T>
    T* Control(const char* naam)
    {
        T* control = FForm.findChild<T*>(naam);
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }

    ProgrammaInstellingenRecord FBewaard;
    MeldingOpnemer FMeldingen;
    TProgInstellingenForm FForm;
};

TEST_F(ProgInstellingenFormTest, ControlsDragenHunNaamEnOpschrift)
{
    EXPECT_EQ(FForm.windowTitle(), "Programma-instellingen");
    const QList<std::pair<const char*, QString>> knoppen = {
        {"InterfaceRadioButtonSystemSettings", "Volg systeem&instellingen"},
        {"InterfaceRadioButtonLight", "&Licht (na herstart programma)"},
        {"InterfaceRadioButtonDark", "&Donker"},
        {"UpdCheckBox", "Automatisch 1x per dag controleren op updates bij starten programma"},
        {"Button3", "..."},
        {"Button1", "&OK"},
        {"Button2", "&Annuleren"},
    };
    for (const auto& [naam, tekst] : knoppen) {
        if (auto* knop = Control<QAbstractButton>(naam)) {
            EXPECT_EQ(knop->text(), tekst) << naam;
        }
    }
    // Group titles in the order findChildren returns them, leading and trailing blanks included.
    const QStringList groepen = {" Interface thema: ", " Updates: ", " Opmaak bij afdrukken: ", " Locatie &Pelvaro: "};
    QStringList gevonden;
    for (const QGroupBox* groep : FForm.findChildren<QGroupBox*>())
        gevonden.append(groep->title());
    EXPECT_EQ(gevonden, groepen);
    EXPECT_EQ(Control<QAbstractButton>("FontButton")->toolTip(), "Lettertype");
    EXPECT_EQ(Control<QAbstractButton>("HelpButton")->toolTip(), "Help");
    // Both number fields accept 0 up to 999999999.
    for (const char* naam : {"SpinEdit1", "SpinEdit2"}) {
        EXPECT_EQ(Control<QSpinBox>(naam)->minimum(), 0);
        EXPECT_EQ(Control<QSpinBox>(naam)->maximum(), 999999999);
    }
    // The font field is display-only: read-only and out of the tab order, so a font is chosen
    // through the font button.
    EXPECT_TRUE(Control<QLineEdit>("Edit1")->isReadOnly());
    EXPECT_EQ(Control<QLineEdit>("Edit1")->focusPolicy(), Qt::NoFocus);
}

TEST_F(ProgInstellingenFormTest, ThemaKeuzeGaatHeenEnTerug)
{
    // Theme 1, 2 and 3 select system, light and dark; 0 and any other value outside that range
    // fall back to the system button.
    const QList<std::pair<int, const char*>> laden = {{1, "InterfaceRadioButtonSystemSettings"},
                                                      {2, "InterfaceRadioButtonLight"},
                                                      {3, "InterfaceRadioButtonDark"},
                                                      {0, "InterfaceRadioButtonSystemSettings"},
                                                      {7, "InterfaceRadioButtonSystemSettings"}};
    for (const auto& [thema, knop] : laden) {
        SCOPED_TRACE(thema);
        ProgrammaInstellingen().InterfaceTheme = thema;
        FForm.GegevensLaden();
        EXPECT_TRUE(Control<QRadioButton>(knop)->isChecked());
    }
    // Saving maps back the other way, always to a value from 1 to 3.
    const QList<std::pair<const char*, int>> opslaan = {{"InterfaceRadioButtonSystemSettings", 1},
                                                        {"InterfaceRadioButtonLight", 2},
                                                        {"InterfaceRadioButtonDark", 3}};
    for (const auto& [knop, thema] : opslaan) {
        SCOPED_TRACE(knop);
        Control<QRadioButton>(knop)->setChecked(true);
        FForm.GegevensOpslaan();
        EXPECT_EQ(ProgrammaInstellingen().InterfaceTheme, thema);
    }
}

TEST_F(ProgInstellingenFormTest, LadenToontDeInstellingen)
{
    ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    // Each value differs from the default, so the checks prove that the controls come from the
    // record.
    instellingen.CheckForUpdates = false;
    instellingen.FontSize = 13;
    instellingen.LineWidth = 2;
    FForm.GegevensLaden();
    EXPECT_FALSE(Control<QAbstractButton>("UpdCheckBox")->isChecked());
    EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "DejaVu Sans");
    // The field is drawn in the font it names.
    EXPECT_EQ(Control<QLineEdit>("Edit1")->font().family(), "DejaVu Sans");
    EXPECT_EQ(Control<QSpinBox>("SpinEdit1")->value(), 13);
    EXPECT_EQ(Control<QSpinBox>("SpinEdit2")->value(), 2);
    EXPECT_EQ(Control<QLineEdit>("Edit4")->text(), "/opt/pelvaro/Pelvaro.exe");
    EXPECT_EQ(Control<QLabel>("Label7")->text(), QString::fromUtf8(vdl::MakerWebAdres));
}

// The stored default "Arial" is no font of Debian's own: the package brings
// Liberation Sans, with Arial's metrics, which fontconfig draws for it. The
// dialog says so and its font dialog starts there; confirming that keeps "Arial".
TEST_F(ProgInstellingenFormTest, ToontHetLettertypeDatHetRapportGebruikt)
{
    ProgrammaInstellingen().FontName = "Arial";
    FForm.GegevensLaden();
    // For a stored family that the system substitutes, the field shows the stored name and, in
    // parentheses, the family actually drawn.
    EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "Arial (gebruikt: Liberation Sans)");

    QString beginLettertype;
    // The button opens the font dialog modally; the callback reads the family the dialog starts
    // with and accepts it unchanged.
    QTimer::singleShot(0, [&beginLettertype] {
        auto* dialoog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialoog, nullptr);
        beginLettertype = dialoog->currentFont().family();
        dialoog->accept();
    });
    QTest::mouseClick(Control<QAbstractButton>("FontButton"), Qt::LeftButton);
    EXPECT_EQ(beginLettertype, "Liberation Sans");
    // Accepting the substitute unchanged saves the stored name, not the substitute's.
    FForm.GegevensOpslaan();
    EXPECT_EQ(ProgrammaInstellingen().FontName, "Arial");

    FForm.LettertypeZetten("DejaVu Serif");
    EXPECT_EQ(Control<QLineEdit>("Edit1")->text(), "DejaVu Serif") << "an installed family by its own name";
    FForm.GegevensOpslaan();
    EXPECT_EQ(ProgrammaInstellingen().FontName, "DejaVu Serif");
}

TEST_F(ProgInstellingenFormTest, OkBewaartDeWijzigingenEnAnnulerenNiets)
{
    // The user changes every input, then closes with the button of the case.
    auto wijzigEnSluit = [this](const char* knop) {
        QTimer::singleShot(0, [this, knop] {
            Control<QRadioButton>("InterfaceRadioButtonDark")->setChecked(true);
            Control<QAbstractButton>("UpdCheckBox")->setChecked(false);
            FForm.LettertypeZetten("DejaVu Serif");
            Control<QSpinBox>("SpinEdit1")->setValue(9);
            Control<QSpinBox>("SpinEdit2")->setValue(3);
            Control<QLineEdit>("Edit4")->setText("/usr/local/bin/Pelvaro.exe");
            QTest::mouseClick(Control<QAbstractButton>(knop), Qt::LeftButton);
        });
    };

    // Cancel first: the record keeps the SetUp values and defaults, that is theme 1, updates on,
    // size 11 and width 1.
    wijzigEnSluit("Button2");
    EXPECT_FALSE(FForm.Tonen());
    const ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    EXPECT_EQ(instellingen.InterfaceTheme, 1);
    EXPECT_TRUE(instellingen.CheckForUpdates);
    EXPECT_EQ(instellingen.FontName, "DejaVu Sans");
    EXPECT_EQ(instellingen.FontSize, 11);
    EXPECT_EQ(instellingen.LineWidth, 1);
    EXPECT_EQ(instellingen.PathToPelvaro, "/opt/pelvaro/Pelvaro.exe");

    // Then OK: every changed input reaches the record.
    wijzigEnSluit("Button1");
    EXPECT_TRUE(FForm.Tonen());
    EXPECT_EQ(instellingen.InterfaceTheme, 3);
    EXPECT_FALSE(instellingen.CheckForUpdates);
    EXPECT_EQ(instellingen.FontName, "DejaVu Serif");
    EXPECT_EQ(instellingen.FontSize, 9);
    EXPECT_EQ(instellingen.LineWidth, 3);
    EXPECT_EQ(instellingen.PathToPelvaro, "/usr/local/bin/Pelvaro.exe");
}

TEST_F(ProgInstellingenFormTest, TonenBegintMetDeActueleInstellingen)
{
    // Changes left in the controls by a cancelled showing do not come back.
    FForm.GegevensLaden();
    // A value left in the box outside a showing. Tonen must reload from the record, so inside the
    // modal loop the box shows the default 11.
    Control<QSpinBox>("SpinEdit1")->setValue(40);
    QTimer::singleShot(0, [this] {
        EXPECT_EQ(Control<QSpinBox>("SpinEdit1")->value(), 11);
        // Escape rejects the dialog.
        QTest::keyClick(&FForm, Qt::Key_Escape);
    });
    EXPECT_FALSE(FForm.Tonen());
    EXPECT_EQ(ProgrammaInstellingen().FontSize, 11);
}

TEST_F(ProgInstellingenFormTest, EenGeplakteRegelovergangKomtNietInDeInstellingen)
{
    FForm.GegevensLaden();
    // The CR LF pair, two characters, becomes a single blank on saving, so the path stays on one
    // line of the key=value settings file.
    Control<QLineEdit>("Edit4")->setText("/opt/pelvaro\r\nInterfaceTheme=3");
    FForm.GegevensOpslaan();
    EXPECT_EQ(ProgrammaInstellingen().PathToPelvaro, "/opt/pelvaro InterfaceTheme=3");
}

TEST_F(ProgInstellingenFormTest, ZoekknopZoektHetProgrammaPelvaro)
{
    QStringList filters;
    QString titel;
    // Reads the title and the filters of the modal file dialog, then rejects it.
    QTimer::singleShot(0, [&] {
        auto* dialoog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialoog, nullptr);
        titel = dialoog->windowTitle();
        filters = dialoog->nameFilters();
        dialoog->reject();
    });
    FForm.GegevensLaden();
    FForm.show();
    QTest::mouseClick(Control<QAbstractButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(titel, "Zoek programma Pelvaro");
    EXPECT_EQ(filters, QStringList({"Pelvaro (pelvaro)", "Alle bestanden (*)"}));
    // Rejecting the dialog leaves the path field as it was.
    EXPECT_EQ(Control<QLineEdit>("Edit4")->text(), "/opt/pelvaro/Pelvaro.exe");
}

TEST_F(ProgInstellingenFormTest, LinkOpentHetWebadresVanDeMaker)
{
    AdresVanger vanger;
    // A handler for the link's URL scheme catches the open request. It is removed before the
    // asserts, so a failing check can't leave it installed.
    const QString schema = QUrl(QString::fromUtf8(vdl::MakerWebUrl)).scheme();
    QDesktopServices::setUrlHandler(schema, &vanger, "Openen");
    FForm.GegevensLaden();
    FForm.show();
    QTest::mouseClick(Control<QLabel>("Label7"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(schema);
    ASSERT_EQ(vanger.adressen.size(), 1);
    EXPECT_EQ(vanger.adressen.first(), QUrl(QString::fromUtf8(vdl::MakerWebUrl)));
}

TEST_F(ProgInstellingenFormTest, HelpKnopOpentOnderwerpZestig)
{
    FForm.show();
    QTest::mouseClick(Control<QAbstractButton>("HelpButton"), Qt::LeftButton);
    // The help window is a child of the dialog, which findChild relies on, and it opens at topic
    // 60.
    auto* help = FForm.findChild<THelpForm*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->HuidigOnderwerp(), 60);
    help->close();
}

}  // namespace
