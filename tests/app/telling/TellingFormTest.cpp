/*
 * Tests the dialog that reads a traffic count through TellingLezen, maps each count column to a
 * direction and a vehicle class, lists the hourly totals in pae with the peak hour and, on OK,
 * writes the chosen hour into the project. The fixture resets the shared project, document and
 * remembered column settings before every test, so each count is mapped from its header alone
 * unless a test sets the settings first. Tests that change the settings then hide and show the
 * form before reading a count. The last fixture opens the same dialog from the main window's
 * Project menu.
 */
#include "app/modules/ModuleTestHulp.h"
#include "app/shell/HoofdFormOmgeving.h"

#include "diensten/ProgInstellingen.h"
#include "model/Project.h"
#include "model/ScenarioBewerkingen.h"
#include "telling/TellingForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Quarters from 07:00 on Thursday 12 March 2026, in pae 5, 8, 9, 8, 8 (R1
// licht, R1 zwaar x 2, R4). The hour from 07:00 holds 30 pae; the peak hour
// 07:15-08:15 holds 33 (R1 licht 2+3+4+2 = 11, R1 zwaar (1+1+0+1) x 2 = 6,
// R4 16), its largest quarter 9, so its factor is 33 / (4 x 9) = 0,92.
const char* Telling =
    "Tijd;R1 licht;R1 zwaar;Richting 4;Opmerking\n"
    "12-3-2026 07:00;1;0;4;0\n"
    "12-3-2026 07:15;2;1;4;0\n"
    "12-3-2026 07:30;3;1;4;0\n"
    "12-3-2026 07:45;4;0;4;0\n"
    "12-3-2026 08:00;2;1;4;0\n";

class TellingForm : public testing::Test {
protected:
    void SetUp() override
    {
        // Project() and Document() are shared by all tests; without this reset, scenarios or
        // BestandGewijzigd from an earlier test would leak into the next.
        Project() = {};
        Document() = {};
        // With no remembered columns or pae factors, each column maps only by its header text.
        ProgrammaInstellingen().TellingKolommen.clear();
        ProgrammaInstellingen().TellingPaeFactoren.clear();
        // The same hide then show that the test on unusable remembered classes repeats after
        // changing the settings.
        FForm.hide();
        FForm.show();
        // Lets the handling of the show run before a test reads any control.
        QCoreApplication::processEvents();
    }
    // Gives an empty string for a cell without an item, so an empty cell compares equal to ""
    // instead of dereferencing null.
    QString Cel(const char* tabel, int rij, int kolom)
    {
        const QTableWidgetItem* cel = Control<QTableWidget>(&FForm, tabel)->item(rij, kolom);
        return cel ? cel->text() : QString();
    }
    void Ok() { QTest::mouseClick(Control<QPushButton>(&FForm, "Button1"), Qt::LeftButton); }

    TTellingForm FForm;
    // Captures the messages the form raises, so a test can check them without a modal box waiting
    // for a click.
    MeldingOpnemer FMeldingen;
};

TEST_F(TellingForm, ToontKolommenUrenEnHetSpitsuur)
{
    ASSERT_TRUE(FForm.TellingLezen(Telling, "telling.csv"));
    // Index 0 of a direction box is "no direction", so "R1 licht" gives index 1 and "Richting 4"
    // gives index 4.
    EXPECT_EQ(Control<QComboBox>(&FForm, "Richting1")->currentIndex(), 1);
    EXPECT_EQ(Control<QComboBox>(&FForm, "Klasse2")->currentText(), "zwaar");
    EXPECT_EQ(Control<QComboBox>(&FForm, "Richting3")->currentIndex(), 4);
    EXPECT_EQ(Control<QComboBox>(&FForm, "Richting4")->currentIndex(), 0);  // "Opmerking" maps nowhere
    // The preview column shows the first four values of column "R1 licht" and then "...".
    EXPECT_EQ(Cel("KolommenTabel", 0, 2), "1  2  3  4  ...");
    // Five quarters end at 08:15, the start of the last one plus 15 minutes; "Opmerking" counts
    // among the four columns.
    EXPECT_EQ(Control<QLabel>(&FForm, "BronLabel")->text(),
              "telling.csv: 5 intervallen van 15 minuten, 12-3-2026 07:00 tot 08:15, 4 kolommen met tellingen.");

    // Only the windows starting at 07:00 and 07:15 hold four whole quarters out of five.
    ASSERT_EQ(FForm.Uren().size(), 2u);
    EXPECT_EQ(Cel("UrenTabel", 0, 0), "07.00-08.00");
    EXPECT_EQ(Cel("UrenTabel", 0, 1), "30,0");
    EXPECT_EQ(Cel("UrenTabel", 1, 0), "07.15-08.15");
    EXPECT_EQ(Cel("UrenTabel", 1, 1), "33,0");
    EXPECT_EQ(Cel("UrenTabel", 1, 2), "0,92");
    EXPECT_EQ(Cel("UrenTabel", 1, 3), "spitsuur");
    // With no hour chosen, the peak hour in row 1 is the chosen one.
    EXPECT_EQ(FForm.GekozenUur(), 1);
    EXPECT_EQ(Control<QLineEdit>(&FForm, "ScenarioEdit")->text(), "Telling 12-3-2026 07.15-08.15");
    EXPECT_FALSE(Control<QCheckBox>(&FForm, "SlopCheck")->isEnabled());
}

TEST_F(TellingForm, EenTellingOverMiddernachtNoemtDeEinddag)
{
    // The step between the two times sets the interval to 60 minutes; the end date is named
    // because it differs from the start date.
    ASSERT_TRUE(FForm.TellingLezen("Tijd;R1\n12-3-2026 23:00;1\n13-3-2026 00:00;2\n", "nacht.csv"));
    EXPECT_EQ(Control<QLabel>(&FForm, "BronLabel")->text(),
              "nacht.csv: 2 intervallen van 60 minuten, 12-3-2026 23:00 tot 13-3-2026 01:00, 1 kolom met tellingen.");
}

TEST_F(TellingForm, EenAndereKlasseVeranderdDeUren)
{
    ASSERT_TRUE(FForm.TellingLezen(Telling, "telling.csv"));
    // R1's heavy column as light: 07:00 hour 1+2+3+4 + 2 + 16 = 28, 07:15 11 + 3 + 16 = 30.
    Control<QComboBox>(&FForm, "Klasse2")->setCurrentIndex(0);
    EXPECT_EQ(Cel("UrenTabel", 0, 1), "28,0");
    EXPECT_EQ(Cel("UrenTabel", 1, 1), "30,0");
}

TEST_F(TellingForm, OkZetHetGekozenUurInHetProject)
{
    Project().HardersIntenDS1 = 7;
    ASSERT_TRUE(FForm.TellingLezen(Telling, "telling.csv"));
    // Chooses the 07:00 hour, not the peak hour.
    FForm.KiesUur(0);
    Control<QCheckBox>(&FForm, "BrilonCheck")->setChecked(false);
    Ok();
    EXPECT_EQ(FForm.result(), QDialog::Accepted);
    EXPECT_TRUE(Document().BestandGewijzigd);
    // 07:00-08:00: R1 1+2+3+4 + (0+1+1+0) x 2 = 14, R4 16.
    EXPECT_EQ(Project().HardersIntenDS1, 14);
    EXPECT_EQ(Project().HardersIntenDS4, 16);
    EXPECT_EQ(Project().HardersTelling, "donderdag 12-3-2026 van 07.00 tot 08.00 uur");
    EXPECT_EQ(Project().BrilonIntenR1, 0);
    // OK writes into the active scenario without adding one.
    EXPECT_EQ(Project().Scenarios.size(), 1u);
}

TEST_F(TellingForm, OkInEenNieuwScenario)
{
    Project().HardersIntenDS1 = 7;
    ASSERT_TRUE(FForm.TellingLezen(Telling, "telling.csv"));
    // A new scenario is appended, made active and named from ScenarioEdit; the old one keeps its
    // 7.
    Control<QRadioButton>(&FForm, "NieuwRadio")->setChecked(true);
    Ok();
    ASSERT_EQ(Project().Scenarios.size(), 2u);
    EXPECT_EQ(Project().ActiefScenario, 1u);
    EXPECT_EQ(Project().Scenarios[1].Naam, "Telling 12-3-2026 07.15-08.15");
    // The peak hour's R1: licht 11 plus zwaar (1+1+0+1) x 2 = 6 gives 17.
    EXPECT_EQ(Project().HardersIntenDS1, 17);
    EXPECT_EQ(vdl::MetActiefScenario(Project(), 0).HardersIntenDS1, 7);
}

TEST_F(TellingForm, EenOnjuisteTellingOfNaamVeranderdNiets)
{
    // The header is row 1, so "x" in the third line is row 3, column 2.
    EXPECT_FALSE(FForm.TellingLezen("Tijd;R1\n07:00;1\n07:15;x\n", "plak"));
    EXPECT_EQ(Control<QLabel>(&FForm, "FoutLabel")->text(), "plak: rij 3, kolom 2: \"x\" is geen getal.");
    // A failed read leaves the OK button disabled.
    EXPECT_FALSE(Control<QPushButton>(&FForm, "Button1")->isEnabled());

    ASSERT_TRUE(FForm.TellingLezen(Telling, "telling.csv"));
    EXPECT_FALSE(FForm.TellingLezen("Tijd;R1\n", "plak"));
    EXPECT_EQ(Control<QLineEdit>(&FForm, "ScenarioEdit")->text(), "") << "no name of a count that is gone";
    ASSERT_TRUE(FForm.TellingLezen(Telling, "telling.csv"));
    Control<QRadioButton>(&FForm, "NieuwRadio")->setChecked(true);
    // The message quotes the existing name "Basis", so the typed "basis" clashes regardless of
    // case.
    Control<QLineEdit>(&FForm, "ScenarioEdit")->setText("basis");
    const vdl::ProjectData voor = Project();
    Ok();
    EXPECT_NE(FForm.result(), QDialog::Accepted);
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    EXPECT_EQ(FMeldingen.Meldingen().front().msg, "Er is al een scenario met de naam \"Basis\".");
    EXPECT_EQ(Project(), voor);
    EXPECT_FALSE(Document().BestandGewijzigd);
}

TEST_F(TellingForm, OkOnthoudtDeIndelingOokNaHetOpnieuwLezenVanDeInstellingen)
{
    ASSERT_TRUE(FForm.TellingLezen(Telling, "telling.csv"));
    // Column "R1 licht" now goes to direction 2, "Opmerking" to direction 5 as bus, and "Richting
    // 4" to no direction.
    Control<QComboBox>(&FForm, "Richting1")->setCurrentIndex(2);
    Control<QComboBox>(&FForm, "Richting4")->setCurrentIndex(5);
    Control<QComboBox>(&FForm, "Klasse4")->setCurrentText("bus");
    Control<QComboBox>(&FForm, "Richting3")->setCurrentIndex(0);
    Control<QTableWidget>(&FForm, "KlassenTabel")->item(2, 1)->setText("2,5");  // zwaar
    Ok();
    ASSERT_EQ(FForm.result(), QDialog::Accepted);

    // As between two runs of the program.
    QWidget hoofdVenster;
    // Writes the settings to the settings file, clears them in memory and reads them back.
    ASSERT_TRUE(InstellingenOpslaan(hoofdVenster));
    ProgrammaInstellingen() = {};
    InstellingenOphalen();
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());

    TTellingForm tweede;
    tweede.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Control<QTableWidget>(&tweede, "KlassenTabel")->item(2, 1)->text(), "2,5");
    // "R9 zwaar" was never mapped by hand: the header maps it.
    ASSERT_TRUE(
        tweede.TellingLezen("Tijd;Opmerking;R9 zwaar;R1 licht;Richting 4\n"
                            "07:00;1;1;1;1\n07:15;1;1;1;1\n07:30;1;1;1;1\n07:45;1;1;1;1\n",
                            "tweede.csv"));
    // One pair of direction and class per column in header order: "Opmerking" keeps {5, bus}, "R9
    // zwaar" gets {9, zwaar} from its header, "R1 licht" {2, licht} and "Richting 4" stays
    // unmapped.
    const vdl::TellingIndeling verwacht = {{5, 3}, {9, 2}, {2, 0}, {0, 0}};
    EXPECT_EQ(tweede.Indeling(), verwacht);
    // R5 bus 4 x 2,0 + R9 zwaar 4 x 2,5 + R2 4 = 22 pae in the only hour.
    EXPECT_EQ(Control<QTableWidget>(&tweede, "UrenTabel")->item(0, 1)->text(), "22,0");

    // What is changed and then cancelled is gone at the next showing.
    Control<QComboBox>(&tweede, "Richting3")->setCurrentIndex(7);
    // Cancelling drops the change made to Richting3, and the next showing restores the remembered
    // mapping.
    tweede.reject();
    tweede.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tweede.Indeling(), verwacht);
    // Removes the settings file written above so no later test reads it.
    QFile::remove(InstellingenBestand());
}

TEST_F(TellingForm, EenOnbruikbareOnthoudenKlasseGeeftDeEigenIndeling)
{
    ProgrammaInstellingen().TellingKolommen = {{"R1 licht", 3, "vrachtwagen"}, {"Opmerking", 6, "fiets"}};
    ProgrammaInstellingen().TellingPaeFactoren = {{"vrachtwagen", 300}, {"fiets", 50}};
    FForm.hide();
    FForm.show();
    ASSERT_TRUE(FForm.TellingLezen(Telling, "telling.csv"));
    // The remembered "vrachtwagen" is not used for "R1 licht", which keeps its header mapping {1,
    // 0}; "Opmerking" keeps direction 6 and gets class 4.
    const vdl::TellingIndeling verwacht = {{1, 0}, {1, 2}, {4, 0}, {6, 4}};
    EXPECT_EQ(FForm.Indeling(), verwacht);
    EXPECT_EQ(Cel("KlassenTabel", 4, 1), "apart") << "a class counted apart has no factor to remember";
}

}  // namespace

namespace {

class TellingInHoofdvenster : public HoofdFormTest {};

TEST_F(TellingInHoofdvenster, InHetMenuProjectEnGemaaktBijHetEersteGebruik)
{
    Start();
    QAction* actie = FHoofd->Actie("ActionProjectTellingInlezen");
    ASSERT_NE(actie, nullptr);
    EXPECT_EQ(actie->text(), "&Telling inlezen...");
    EXPECT_TRUE(actie->isEnabled());
    EXPECT_TRUE(FHoofd->findChild<QMenu*>("MenuProject")->actions().contains(actie));

    // The main window creates the dialog only at the first choice of the action.
    EXPECT_EQ(FHoofd->findChild<TTellingForm*>(), nullptr) << "made at first use";
    // Cancel changes nothing.
    BijModaalVenster([](QWidget* venster) {
        auto* form = qobject_cast<TTellingForm*>(venster);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->TellingLezen(Telling, "telling.csv"));
        // Button2 is the cancel button.
        Control<QPushButton>(venster, "Button2")->click();
    });
    const vdl::ProjectData voor = Project();
    Kies("ActionProjectTellingInlezen");
    EXPECT_NE(FHoofd->findChild<TTellingForm*>(), nullptr);
    EXPECT_EQ(Project(), voor);
    EXPECT_FALSE(Document().BestandGewijzigd);
}

}  // namespace
