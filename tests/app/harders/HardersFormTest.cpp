/*
 * Tests for the Harders dialog. Each test drives the dialog's controls with Qt Test clicks or
 * direct setters, then checks what the dialog shows and what OK (Button1) or Annuleren (Button2)
 * leaves in Project() and Document(). Most tests fill Project() before calling Openen, so the
 * dialog loads that state, and read the project again after the closing click. Table-driven tests
 * reset Project() and Document() and reopen for every case, so one case's writes cannot leak into
 * the next. Result checks load HardersVoorbeeld.vdl and select page index 4 before reading labels.
 * FMeldingen collects the messages the dialog raises and supplies the answers set with Antwoord.
 */
#include "HardersFormOmgeving.h"

#include "harders/HardersExact.h"
#include "harders/HardersRekenen.h"
#include "harders/StroomIntensiteiten.h"
#include "model/ProjectBestand.h"
#include "report/SchetsBeeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

// Directory holding the test data files, set at build time through VANDRELO_TEST_DATA;
// HardersVoorbeeld.vdl is read from here.
const QString Data = QStringLiteral(VANDRELO_TEST_DATA);

// Builds a numbered object name, so Naam("SpinEdit", 3) gives "SpinEdit3"; Latin-1 is enough
// because every prefix passed in is plain ASCII.
QString Naam(const char* voorvoegsel, int nummer)
{
    return QString::fromLatin1(voorvoegsel) + QString::number(nummer);
}

const QStringList NietOpTKruispunt = {
    "Label5",     "Edit5",   "Label25", "Label26",   "Label27",   "ComboBox9", "Label20",         "Label21",
    "Label22",    "Label24", "Label32", "Shape10",   "Shape11",   "Shape12",   "SetupArm4Button", "Label42",
    "Label43",    "Label50", "Label51", "Label58",   "Label59",   "Label60",   "Label61",         "Label62",
    "Label63",    "Label64", "Label65", "SpinEdit1", "SpinEdit5", "SpinEdit9", "SpinEdit10",      "SpinEdit11",
    "SpinEdit12", "Image1",  "Image5",  "Image9",    "Image10",   "Image11",   "Image12",         "Label9",
    "Label14",    "Label19", "Shape1",  "Shape5",    "Shape9",    "Label30",   "Panel3",          "Panel5",
    "Panel6",     "Panel7",  "Panel8"};

// Checks the dialog's static make-up on an empty project: the titles, the tab names, the group
// titles, the combo items, the spin ranges, the tooltips and the closing buttons.
TEST_F(HardersFormTest, ControlsDragenHunNaamEnOpschrift)
{
    EXPECT_EQ(FForm->windowTitle(), "Methode Harders");
    auto* pagina = Control<QTabWidget>("PageControl1");
    ASSERT_EQ(pagina->count(), 5);
    const QStringList tabs = {"Algemeen", "Dimensie (1)", "Dimensie (2)", "Intensiteiten", "Rekenen"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pagina->tabText(i), tabs[i]);
        // Tab index i carries the object name TabSheet(i+1), so index 0 is TabSheet1 and index 4,
        // the Rekenen page, is TabSheet5.
        EXPECT_EQ(pagina->widget(i)->objectName(), Naam("TabSheet", i + 1));
    }
    QStringList groepen;
    for (const QGroupBox* groep : FForm->findChildren<QGroupBox*>())
        groepen.append(groep->title());
    // findChildren gives no order the test relies on, so both lists are sorted before they are
    // compared; the titles keep their padding spaces and '&' mnemonics.
    groepen.sort();
    QStringList verwachteGroepen = {" Algemene gegevens: ",
                                    " Kruisingsvlak: ",
                                    " Snelheid op de hoofdweg (arm 1-3): ",
                                    " Voorrangsregeling op de &zijweg(en): ",
                                    " Helling: ",
                                    " Richtingen met een eigen rijstrook: ",
                                    " Aantal rechtdoorgaande rijstroken op de hoofdweg: ",
                                    " &Datum en tijd telling (spitsuur): ",
                                    " Intensiteiten spitsuur: ",
                                    " Berekening: ",
                                    " Grenswaarden: "};
    verwachteGroepen.sort();
    EXPECT_EQ(groepen, verwachteGroepen);

    const QList<std::pair<const char*, QStringList>> combos = {
        {"ComboBox1", {"6", "12", "18", "24", "30"}},
        {"ComboBox2", {"1", "2"}},
        {"ComboBox3", {"1", "2"}},
        {"ComboBox4", {"50", "60", "70", "80", "90"}},
        {"ComboBox5", {"B6 RVV: verleen voorrang", "B7 RVV: verplicht stoppen"}},
        {"ComboBox6", {"4% lager dan", "2% lager dan", "even hoog als", "2% hoger dan", "4% hoger dan"}},
        {"ComboBox9", {"4% lager dan", "2% lager dan", "even hoog als", "2% hoger dan", "4% hoger dan"}},
    };
    for (const auto& [naam, items] : combos) {
        const QComboBox* combo = Control<QComboBox>(naam);
        QStringList gevonden;
        for (int i = 0; i < combo->count(); ++i)
            gevonden.append(combo->itemText(i));
        EXPECT_EQ(gevonden, items) << naam;
    }
    // For each of the 12 streams there is a spin edit from 0 to 999999999 in steps of 10, a
    // caption and unit label pair (stream 3 uses Label46 and Label47), an image and an 11×11
    // colour square.
    for (int stroom = 1; stroom <= 12; ++stroom) {
        const QSpinBox* spin = Control<QSpinBox>(Naam("SpinEdit", stroom));
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 999999999);
        EXPECT_EQ(spin->singleStep(), 10);
        EXPECT_EQ(Tekst(Naam("Label", 40 + 2 * stroom)), QStringLiteral("Richting %1").arg(stroom));
        EXPECT_EQ(Tekst(Naam("Label", 41 + 2 * stroom)), "pae/uur");
        EXPECT_NE(FForm->findChild<QWidget*>(Naam("Image", stroom)), nullptr);
        EXPECT_EQ(Control<KleurVlak>(Naam("Shape", stroom))->size(), QSize(11, 11));
    }
    const QList<std::pair<const char*, QString>> hints = {
        {"PelvaroButton", "Presenteer intensiteiten via Pelvaro (stromendiagram)"},
        {"HelpButton", "Help"},
        {"PasteIntButton", "Intensiteiten kopiëren/plakken uit scherm \"Rotondemodel Brilon/Stuwe\""},
        {"FactorButton", "Vermenigvuldig intensiteiten met factor..."},
        {"SetupArm1Button", "Wijzig rijstrookindeling"},
        {"SetupArm4Button", "Wijzig rijstrookindeling"},
    };
    for (const auto& [naam, hint] : hints)
        EXPECT_EQ(Control<QAbstractButton>(naam)->toolTip(), hint) << naam;
    EXPECT_EQ(Control<QPushButton>("Button1")->text(), "&OK");
    EXPECT_TRUE(Control<QPushButton>("Button1")->isDefault());
    EXPECT_EQ(Control<QPushButton>("Button2")->text(), "&Annuleren");
    // SpeedButton18 is a 5×5 button with no text; a later test uses it as the switch that makes
    // each computation write the exact file.
    EXPECT_EQ(Control<QToolButton>("SpeedButton18")->size(), QSize(5, 5));
    EXPECT_TRUE(Control<QToolButton>("SpeedButton18")->text().isEmpty());
    EXPECT_EQ(Control<QWidget>("TekeningPanel")->size(), QSize(290, 290));
    EXPECT_NE(FForm->findChild<SchetsBeeld*>("HardersImage"), nullptr);
    // These are the stream-number labels that head result rows (streams 3, 4, 5 and 12), and they
    // are filled before any computation.
    for (const char* naam : {"Label69", "Label75", "Label112", "Label142"})
        EXPECT_FALSE(Tekst(naam).isEmpty()) << naam;
    // With nothing loaded, stream 4's row starts at a waiting time of "0 sec." and "Ja".
    EXPECT_EQ(Tekst("Label110"), "0 sec.");
    EXPECT_EQ(Tekst("Label111"), "Ja");
}

TEST_F(HardersFormTest, EigenStrookUitHetProjectKleurtDeMarkeringEnOkSchrijftHemTerug)
{
    // Own-lane flags are stored as the strings "1" and "0", one field per stream.
    Project().HardersDS4apart = "1";
    Openen();
    for (int stroom = 1; stroom <= 12; ++stroom)
        EXPECT_EQ(EigenStrook(stroom), stroom == 4) << stroom;
    // Shape1 shows grey (192,192,192) because stream 1 has no own lane in this project; aOnColor
    // is the colour used for a stream that has one.
    EXPECT_EQ(Control<KleurVlak>("Shape1")->Kleur(), QColor(192, 192, 192));
    EXPECT_EQ(THardersForm::aOnColor(), QColor(0, 120, 215));

    QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(FForm->result(), QDialog::Accepted);
    // OK writes every flag back, so flags that were never set come out as "0" rather than staying
    // empty.
    EXPECT_EQ(Project().HardersDS4apart, "1");
    EXPECT_EQ(Project().HardersDS6apart, "0");
    EXPECT_EQ(Project().HardersDS1apart, "0");
}

// Choosing the T-junction zeroes and hides the six missing streams but keeps their own-lane flags;
// going back to four arms shows the controls again with the zeros.
TEST_F(HardersFormTest, TKruispuntZetDeOntbrekendeStromenOpNulEnVerbergtZe)
{
    Project().HardersDS1apart = "1";
    Project().HardersDS10apart = "1";
    Project().HardersDS6apart = "1";
    vdl::Intensiteiten12 intensiteiten;
    // Index i gets 100 + i, so stream n holds 99 + n: stream 2 holds 101 and stream 12 holds 111
    // before the switch.
    for (int i = 0; i < 12; ++i)
        intensiteiten[i] = 100 + i;
    vdl::IntensiteitenOpslaan(Project(), vdl::Module::Harders, intensiteiten);
    Openen();

    QTest::mouseClick(Control<QRadioButton>("RadioButton4"), Qt::LeftButton);
    ASSERT_TRUE(Control<QRadioButton>("RadioButton4")->isChecked());
    for (int stroom = 1; stroom <= 12; ++stroom) {
        // Streams 1, 5 and 9 to 12 drop out on a T-junction; all the others keep their loaded
        // value.
        const bool ontbreekt = stroom == 1 || stroom == 5 || stroom >= 9;
        EXPECT_EQ(Control<QSpinBox>(Naam("SpinEdit", stroom))->value(), ontbreekt ? 0 : 99 + stroom) << stroom;
    }
    for (const QString& naam : NietOpTKruispunt)
        EXPECT_TRUE(Control<QWidget>(naam)->isHidden()) << naam.toStdString();
    EXPECT_FALSE(Control<QWidget>("Panel1")->isHidden());
    EXPECT_FALSE(Control<QWidget>("SpinEdit2")->isHidden());
    // The own-lane flags of the missing streams 1 and 10 survive the switch, and so does the flag
    // of stream 6, which stays on the T-junction.
    EXPECT_TRUE(EigenStrook(1));
    EXPECT_TRUE(EigenStrook(10));
    EXPECT_TRUE(EigenStrook(6));
    EXPECT_TRUE(FForm->FormulierGewijzigd());

    QTest::mouseClick(Control<QRadioButton>("RadioButton3"), Qt::LeftButton);
    for (const QString& naam : NietOpTKruispunt)
        EXPECT_FALSE(Control<QWidget>(naam)->isHidden()) << naam.toStdString();
    // Returning to four arms does not restore the zeroed values; stream 12 stays 0.
    EXPECT_EQ(Control<QSpinBox>("SpinEdit12")->value(), 0);
    EXPECT_TRUE(EigenStrook(1));
    EXPECT_TRUE(EigenStrook(10));

    QTest::mouseClick(Control<QRadioButton>("RadioButton4"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(Project().TypeKruispunt, "T-kruispunt");
    // After OK the stored intensity of a missing stream is 0, while stream 2 keeps its 101.
    EXPECT_EQ(Project().HardersIntenDS12, 0);
    EXPECT_EQ(Project().HardersIntenDS2, 101);
    EXPECT_EQ(Project().HardersDS10apart, "1");
}

// Loading follows the dialog's order: the type first, the intensities after,
// so a T-junction from a file keeps the file's values in its hidden spin edits.
TEST_F(HardersFormTest, TKruispuntUitHetBestandHoudtDeWaardenVanDeVerborgenStromen)
{
    // The type is loaded before the intensities, so stream 9 keeps the value 70 from the file.
    Project().TypeKruispunt = "T-kruispunt";
    Project().HardersIntenDS9 = 70;
    Openen();
    EXPECT_TRUE(Control<QRadioButton>("RadioButton4")->isChecked());
    EXPECT_TRUE(Control<QWidget>("SpinEdit9")->isHidden());
    EXPECT_EQ(Control<QSpinBox>("SpinEdit9")->value(), 70);
    // Loading the project does not count as a change, even though the T-junction hides controls.
    EXPECT_FALSE(FForm->FormulierGewijzigd());
}

TEST_F(HardersFormTest, VierKlikkenOpArm1GevenLinksafRechtsafAllesGeen)
{
    Openen();
    auto* knop = Control<QToolButton>("SetupArm1Button");
    // Each entry gives the own-lane flags of streams 1, 2 and 3 after one more click; the fourth
    // click switches all three off again.
    const QList<std::array<bool, 3>> standen = {{false, false, true},
                                                {true, false, false},
                                                {true, true, true},
                                                {false, false, false}};
    for (const auto& stand : standen) {
        QTest::mouseClick(knop, Qt::LeftButton);
        EXPECT_EQ((std::array<bool, 3>{EigenStrook(1), EigenStrook(2), EigenStrook(3)}), stand);
        // Stream 4 belongs to arm 2, so clicks on arm 1 never touch it.
        EXPECT_FALSE(EigenStrook(4));
    }
    // Back where it started: no change to keep.
    EXPECT_FALSE(FForm->FormulierGewijzigd());
    // Arm 4 follows the same cycle on streams 10, 11 and 12: its first click sets the third
    // stream, 12, just as arm 1's first click sets stream 3.
    QTest::mouseClick(Control<QToolButton>("SetupArm4Button"), Qt::LeftButton);
    EXPECT_TRUE(EigenStrook(12));
    EXPECT_TRUE(FForm->FormulierGewijzigd());
}

// On a T-junction each side-arm button switches two streams at once and leaves the arm's missing
// stream off.
TEST_F(HardersFormTest, TKruispuntSchakeltPerArmTweeStromenSamen)
{
    Project().TypeKruispunt = "T-kruispunt";
    Openen();
    QTest::mouseClick(Control<QToolButton>("SetupArm2Button"), Qt::LeftButton);
    // Arm 2's first click sets streams 4 and 6 together; stream 5 does not exist on a T-junction.
    EXPECT_TRUE(EigenStrook(4) && EigenStrook(6));
    EXPECT_FALSE(EigenStrook(5));
    QTest::mouseClick(Control<QToolButton>("SetupArm3Button"), Qt::LeftButton);
    EXPECT_TRUE(EigenStrook(7) && EigenStrook(8));
    EXPECT_FALSE(EigenStrook(9));
    QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(Project().HardersDS4apart, "1");
    EXPECT_EQ(Project().HardersDS6apart, "1");
    EXPECT_EQ(Project().HardersDS8apart, "1");
    // Stream 9 is missing on the T-junction, so it is stored as "0" even though stream 9 is
    // normally the one arm 3's first click sets.
    EXPECT_EQ(Project().HardersDS9apart, "0");
}

TEST_F(HardersFormTest, OkZonderWijzigingMaaktHardersWelTotRapportModule)
{
    // The loop runs with the file first clean and then already changed: OK without any edits keeps
    // that flag as it was in both runs.
    for (bool alGewijzigd : {false, true}) {
        Document().BestandGewijzigd = alGewijzigd;
        // RapportModule starts on another module, so the check after OK proves that OK switched it
        // to Harders.
        Document().RapportModule = vdl::Module::Slop;
        Openen();
        QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
        EXPECT_EQ(Document().BestandGewijzigd, alGewijzigd);
        EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "Harders");
        // Loading an empty project and writing it back leaves it equal to a default ProjectData,
        // so the round trip adds no values.
        EXPECT_EQ(Project(), vdl::ProjectData{});
    }
}

TEST_F(HardersFormTest, ElkeInvoerSlaatOpEnMarkeertHetDocument)
{
    // Each case names a control, makes one change to it, and tests the project field that OK must
    // write.
    const struct {
        const char* wat;
        // The Edit1 case appends " 2" by typing, and the expected value shows that the field opens
        // an empty project with "Kruispunt Straat1 / Straat2 in Demodorp". The Edit5 case expects
        // the line break to be stored as a space.
        std::function<void()> wijzig;
        std::function<bool(const vdl::ProjectData&)> opgeslagen;
    } gevallen[] = {
        {"Edit1", [this] { QTest::keyClicks(Control<QLineEdit>("Edit1"), " 2"); },
         [](const vdl::ProjectData& p) { return p.Omschrijving == "Kruispunt Straat1 / Straat2 in Demodorp 2"; }},
        {"Edit5", [this] { Control<QLineEdit>("Edit5")->setText("Kerk\nweg"); },
         [](const vdl::ProjectData& p) { return p.Arm4 == "Kerk weg"; }},
        {"Edit6", [this] { Control<QLineEdit>("Edit6")->setText("di 17.00"); },
         [](const vdl::ProjectData& p) { return p.HardersTelling == "di 17.00"; }},
        {"CheckBox1", [this] { Control<QCheckBox>("CheckBox1")->click(); },
         [](const vdl::ProjectData& p) { return p.OpstelruimteAanwezig == "1"; }},
        {"ComboBox1", [this] { Control<QComboBox>("ComboBox1")->setCurrentIndex(4); },
         [](const vdl::ProjectData& p) { return p.HardersOpstelRuimteLengte == "30"; }},
        {"ComboBox2", [this] { Control<QComboBox>("ComboBox2")->setCurrentIndex(1); },
         [](const vdl::ProjectData& p) { return p.HardersRechtdoorArm1 == "2"; }},
        {"ComboBox3", [this] { Control<QComboBox>("ComboBox3")->setCurrentIndex(1); },
         [](const vdl::ProjectData& p) { return p.HardersRechtdoorArm3 == "2"; }},
        {"ComboBox4", [this] { Control<QComboBox>("ComboBox4")->setCurrentIndex(3); },
         [](const vdl::ProjectData& p) { return p.HardersSnelheid == "80"; }},
        {"ComboBox5", [this] { Control<QComboBox>("ComboBox5")->setCurrentIndex(1); },
         [](const vdl::ProjectData& p) { return p.HardersVoorrang == "B7"; }},
        {"ComboBox6", [this] { Control<QComboBox>("ComboBox6")->setCurrentIndex(0); },
         [](const vdl::ProjectData& p) { return p.HardersHellingArm1 == "-4%"; }},
        {"ComboBox9", [this] { Control<QComboBox>("ComboBox9")->setCurrentIndex(4); },
         [](const vdl::ProjectData& p) { return p.HardersHellingArm4 == "4%"; }},
        {"SpinEdit7", [this] { Control<QSpinBox>("SpinEdit7")->stepUp(); },
         [](const vdl::ProjectData& p) { return p.HardersIntenDS7 == 10; }},
        {"SetupArm3Button", [this] { Control<QToolButton>("SetupArm3Button")->click(); },
         [](const vdl::ProjectData& p) { return p.HardersDS9apart == "1"; }},
        {"RadioButton4", [this] { Control<QRadioButton>("RadioButton4")->click(); },
         [](const vdl::ProjectData& p) { return p.TypeKruispunt == "T-kruispunt"; }},
    };
    // Each case starts from an empty project and a clean document: the change must mark the form
    // as changed, and OK must mark the file as changed and store the field.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        Project() = {};
        Document() = {};
        Openen();
        geval.wijzig();
        EXPECT_TRUE(FForm->FormulierGewijzigd());
        QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
        EXPECT_TRUE(Document().BestandGewijzigd);
        EXPECT_TRUE(geval.opgeslagen(Project()));
    }
}

// Annuleren keeps the project, the report module and the file-changed flag as they were, even
// after edits and a lane click.
TEST_F(HardersFormTest, AnnulerenSlaatNietsOp)
{
    Openen();
    Control<QSpinBox>("SpinEdit3")->setValue(300);
    Control<QToolButton>("SetupArm2Button")->click();
    QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_EQ(FForm->result(), QDialog::Rejected);
    EXPECT_EQ(Project(), vdl::ProjectData{});
    // A std::monostate RapportModule means no report module has been chosen; cancelling does not
    // choose Harders.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Document().RapportModule));
    EXPECT_FALSE(Document().BestandGewijzigd);
    // The next opening shows the project again.
    Openen();
    EXPECT_EQ(Control<QSpinBox>("SpinEdit3")->value(), 0);
    EXPECT_FALSE(EigenStrook(6));
}

// Every item of every combo shows its stored code and writes that code back.
TEST_F(HardersFormTest, ElkeKeuzeToontEnSchrijftZijnCode)
{
    const struct {
        const char* combo;
        // Pointer to the ProjectData string field that belongs to this combo; Project().*veld
        // reads and writes it.
        std::string vdl::ProjectData::*veld;
        std::vector<std::string> codes;  // in the order of the items
    } gevallen[] = {
        {"ComboBox1", &vdl::ProjectData::HardersOpstelRuimteLengte, {"6", "12", "18", "24", "30"}},
        {"ComboBox2", &vdl::ProjectData::HardersRechtdoorArm1, {"1", "2"}},
        {"ComboBox3", &vdl::ProjectData::HardersRechtdoorArm3, {"1", "2"}},
        {"ComboBox4", &vdl::ProjectData::HardersSnelheid, {"50", "60", "70", "80", "90"}},
        {"ComboBox5", &vdl::ProjectData::HardersVoorrang, {"B6", "B7"}},
        {"ComboBox6", &vdl::ProjectData::HardersHellingArm1, {"-4%", "-2%", "0%", "2%", "4%"}},
        {"ComboBox7", &vdl::ProjectData::HardersHellingArm2, {"-4%", "-2%", "0%", "2%", "4%"}},
        {"ComboBox8", &vdl::ProjectData::HardersHellingArm3, {"-4%", "-2%", "0%", "2%", "4%"}},
        {"ComboBox9", &vdl::ProjectData::HardersHellingArm4, {"-4%", "-2%", "0%", "2%", "4%"}},
    };
    for (const auto& geval : gevallen) {
        for (std::size_t item = 0; item < geval.codes.size(); ++item) {
            SCOPED_TRACE(std::string(geval.combo) + " " + geval.codes[item]);
            Project() = {};
            // The code is loaded first, and the combo must then select the item at the same
            // position, so "80" selects index 3 of ComboBox4.
            Project().*geval.veld = geval.codes[item];
            Openen();
            EXPECT_EQ(Control<QComboBox>(geval.combo)->currentIndex(), int(item));
            // The field is spoiled with "?" before OK, so the check below passes only if OK writes
            // the code itself rather than leaving the loaded value in place.
            Project().*geval.veld = "?";
            QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
            EXPECT_EQ(Project().*geval.veld, geval.codes[item]);
        }
    }
}

// Unknown codes leave each combo where the previous opening left it, and OK then stores what the
// combo shows.
TEST_F(HardersFormTest, LadenLaatEenOnbekendeCodeDeKeuzeOngemoeid)
{
    Project().HardersSnelheid = "70";
    Project().HardersHellingArm2 = "4%";
    Openen();
    // "65", "3%" and "3" match no item, so ComboBox4 keeps "70", ComboBox7 keeps "4% hoger dan"
    // and ComboBox2 keeps "2".
    Project().HardersSnelheid = "65";
    Project().HardersHellingArm2 = "3%";
    Project().HardersRechtdoorArm1 = "3";
    Project().OpstelruimteAanwezig = "1";
    Openen();
    EXPECT_EQ(Control<QComboBox>("ComboBox4")->currentText(), "70");
    EXPECT_EQ(Control<QComboBox>("ComboBox7")->currentText(), "4% hoger dan");
    EXPECT_EQ(Control<QComboBox>("ComboBox2")->currentText(), "2");
    // OpstelruimteAanwezig "1" checks CheckBox1, which enables ComboBox1 and its labels.
    EXPECT_TRUE(Control<QComboBox>("ComboBox1")->isEnabled());
    EXPECT_TRUE(Control<QLabel>("Label6")->isEnabled());
    QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(Project().HardersSnelheid, "70");
    EXPECT_EQ(Project().HardersRechtdoorArm1, "2");
    // OK replaces the unknown codes with the codes shown ("70", "2"), yet the file is not marked
    // as changed.
    EXPECT_FALSE(Document().BestandGewijzigd);

    Control<QCheckBox>("CheckBox1")->click();
    // Unchecking CheckBox1 disables ComboBox1 and Label7 again.
    EXPECT_FALSE(Control<QComboBox>("ComboBox1")->isEnabled());
    EXPECT_FALSE(Control<QLabel>("Label7")->isEnabled());
}

// Compares the Rekenen page of the sample project with fixed texts: each row names a stream and
// its five cells, from intensity to "Ja" or "Nee".
TEST_F(HardersFormTest, RekenenToontHetEersteVoorbeeld)
{
    ASSERT_TRUE(DataBestandOpenen((Data + "/HardersVoorbeeld.vdl").toStdString(), Project(), Document()));
    Openen();
    Control<QTabWidget>("PageControl1")->setCurrentIndex(4);
    const struct {
        const char* stroom;
        QStringList labels;
        QStringList teksten;
    } rijen[] = {
        {"3", {"Label70", "Label71", "Label72", "Label73", "Label74"}, {"110", "750", "640", "0 sec.", "Ja"}},
        {"4", {"Label76", "Label77", "Label109", "Label110", "Label111"}, {"66", "244", "112", ">20 sec.", "Nee"}},
        {"5", {"Label113", "Label114", "Label115", "Label116", "Label117"}, {"22", "244", "112", ">20 sec.", "Nee"}},
        {"6", {"Label119", "Label120", "Label121", "Label122", "Label123"}, {"44", "244", "112", ">20 sec.", "Nee"}},
        {"12", {"Label143", "Label144", "Label145", "Label146", "Label147"}, {"44", "244", "112", ">20 sec.", "Nee"}},
    };
    for (const auto& rij : rijen)
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Tekst(rij.labels[k]), rij.teksten[k]) << rij.stroom << " " << k;

    // Edits count before OK; the page shows them when it is shown again.
    Control<QTabWidget>("PageControl1")->setCurrentIndex(3);
    // Stream 4 goes from 66 to 0 in the dialog only; showing page 4 again recomputes from the
    // controls, while the project still holds 66 until OK.
    Control<QSpinBox>("SpinEdit4")->setValue(0);
    Control<QTabWidget>("PageControl1")->setCurrentIndex(4);
    EXPECT_EQ(Tekst("Label76"), "0");
    EXPECT_EQ(Tekst("Label110"), "0 sec.");
    EXPECT_EQ(Tekst("Label111"), "Ja");
    EXPECT_EQ(Project().HardersIntenDS4, 66);
}

// Where a label's text ends on the dialog, whatever its alignment.
int TekstEinde(const QLabel* label, const QWidget* venster)
{
    // The text's own width is measured with the label's font, so the end does not depend on how
    // wide the label widget is.
    const QRect vak = label->contentsRect();
    const int breedte = label->fontMetrics().horizontalAdvance(label->text());
    int einde = vak.left() + breedte;
    // Right-aligned text ends at right()+1 because QRect::right() is the last pixel inside.
    // Centred text ends at left + (width + text)/2, so a 60-pixel box holding 20 pixels of text
    // ends at left + 40.
    if (label->alignment() & Qt::AlignRight)
        einde = vak.right() + 1;
    else if (label->alignment() & Qt::AlignHCenter)
        einde = vak.left() + (vak.width() + breedte) / 2;
    // The point is mapped to dialog coordinates, so labels with different parents can be compared.
    return label->mapTo(venster, QPoint(einde, 0)).x();
}

// The numbers of a result column end at one x, so that their digits line up
// whatever their length ("0", "110", "-1024", ">20 sec.").
TEST_F(HardersFormTest, DeCijfersVanEenKolomStaanOnderElkaar)
{
    ASSERT_TRUE(DataBestandOpenen((Data + "/HardersVoorbeeld.vdl").toStdString(), Project(), Document()));
    Openen();
    Control<QTabWidget>("PageControl1")->setCurrentIndex(4);
    // Per column: the streams' labels from Label69 (stream, intensity, ..., waiting time).
    const int kolommen[5][8] = {{69, 75, 112, 118, 124, 130, 136, 142},
                                {70, 76, 113, 119, 125, 131, 137, 143},
                                {71, 77, 114, 120, 126, 132, 138, 144},
                                {72, 109, 115, 121, 127, 133, 139, 145},
                                {73, 110, 116, 122, 128, 134, 140, 146}};
    for (const auto& kolom : kolommen) {
        const int einde = TekstEinde(Control<QLabel>(Naam("Label", kolom[0])), FForm.get());
        for (int nummer : kolom) {
            const QLabel* label = Control<QLabel>(Naam("Label", nummer));
            EXPECT_EQ(TekstEinde(label, FForm.get()), einde)
                << label->objectName().toStdString() << " \"" << label->text().toStdString() << '"';
        }
    }
}

// Tab goes through the buttons under the sketch in the order they stand,
// after the pages and before them again.
TEST_F(HardersFormTest, TabVolgtDeKnoppenZoalsZeOpHetSchermStaan)
{
    Openen();
    // A widget counts as a Tab stop only when it takes Tab focus and is visible and enabled.
    const auto bereikbaar = [](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
    };
    const auto volgende = [&](QWidget* w) {
        // The do-while takes at least one step, so the walk never returns the widget it started
        // from; it skips hidden, disabled and non-Tab widgets.
        do
            w = w->nextInFocusChain();
        while (!bereikbaar(w));
        return w;
    };
    const auto vorige = [&](QWidget* w) {
        do
            w = w->previousInFocusChain();
        while (!bereikbaar(w));
        return w;
    };
    const QStringList knoppen = {"PelvaroButton", "HelpButton", "Button1", "Button2"};
    QWidget* w = Control<QWidget>(knoppen[0]);
    int links = -1;
    // Walking forward from PelvaroButton must meet the four buttons in list order, each further
    // right than the one before.
    for (const QString& knop : knoppen) {
        ASSERT_EQ(w->objectName(), knop);
        const int x = w->mapTo(FForm.get(), QPoint(0, 0)).x();
        EXPECT_GT(x, links) << "left to right on the screen";
        links = x;
        w = volgende(w);
    }
    QWidget* pagina = Control<QWidget>("PageControl1");
    EXPECT_TRUE(pagina->isAncestorOf(w)) << "after Annuleren the pages again: " << w->objectName().toStdString();
    // Going backward from PelvaroButton also lands inside the pages, so the buttons form one block
    // between the pages in both directions.
    EXPECT_TRUE(pagina->isAncestorOf(vorige(Control<QWidget>(knoppen[0]))));
}

// The closing row stands under the sketch, right of the pages.
TEST_F(HardersFormTest, KnoppenStaanOnderDeSchets)
{
    Openen();
    const auto vlak = [this](const char* naam) {
        const QWidget* w = Control<QWidget>(naam);
        return QRect(w->mapTo(FForm.get(), QPoint(0, 0)), w->size());
    };
    const QRect schets = vlak("TekeningPanel");
    const QRect paginas = vlak("PageControl1");
    for (const char* knop : {"PelvaroButton", "HelpButton", "Button1", "Button2"}) {
        SCOPED_TRACE(knop);
        // Each button's top lies below the sketch, its left edge is not left of the sketch, and it
        // starts right of the page control.
        EXPECT_GT(vlak(knop).top(), schets.bottom());
        EXPECT_GE(vlak(knop).left(), schets.left());
        EXPECT_GT(vlak(knop).left(), paginas.right());
    }
}

TEST_F(HardersFormTest, OpenenOpDePaginaRekenenRekentNaHetLaden)
{
    Openen();
    Control<QTabWidget>("PageControl1")->setCurrentIndex(4);
    // The dialog closes while the Rekenen page is still current; the next Openen must compute from
    // the newly loaded file, not from the empty project.
    FForm->hide();
    ASSERT_TRUE(DataBestandOpenen((Data + "/HardersVoorbeeld.vdl").toStdString(), Project(), Document()));
    Openen();
    EXPECT_EQ(Tekst("Label77"), "244");
}

TEST_F(HardersFormTest, VerborgenSchakelaarSchrijftHetExacteBestandBijElkeBerekening)
{
    // The file is removed first, so its existence later can only come from this run.
    QFile::remove(THardersForm::ExactBestand());
    ASSERT_TRUE(DataBestandOpenen((Data + "/HardersVoorbeeld.vdl").toStdString(), Project(), Document()));
    Openen();
    FForm->TabSheet5Show();
    // Without the switch, showing the Rekenen page writes no file.
    EXPECT_FALSE(QFile::exists(THardersForm::ExactBestand()));

    // Each click shows the same information message, and after two clicks the switch is still on,
    // so a click switches it on and does not toggle it.
    for (int klik = 1; klik <= 2; ++klik) {
        QTest::mouseClick(Control<QToolButton>("SpeedButton18"), Qt::LeftButton);
        ASSERT_EQ(FMeldingen.Meldingen().size(), klik);
        const EVcl::Melding& melding = FMeldingen.Meldingen().last();
        EXPECT_EQ(melding.caption, "Vandrelo");
        EXPECT_EQ(melding.msg, "Gedetailleerde gegevens worden naar een bestand geschreven");
        EXPECT_EQ(melding.knoppen, QStringList({"&OK"}));
    }
    EXPECT_TRUE(FForm->ExactBestandSchrijven());

    Control<QSpinBox>("SpinEdit3")->setValue(220);
    FForm->TabSheet5Show();
    QFile bestand(THardersForm::ExactBestand());
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const vdl::HardersInvoer invoer = FForm->HardersInvoerUitDialoog();
    // Intensiteit is zero-based, so index 2 is stream 3, the value just set on SpinEdit3.
    EXPECT_EQ(invoer.Intensiteit[2], 220);
    // The file holds exactly the exact text for the dialog's current input and the results
    // computed from it.
    EXPECT_EQ(bestand.readAll().toStdString(), vdl::HardersExactTekst(invoer, vdl::HardersRekenen(invoer)));
    EXPECT_EQ(Tekst("Label70"), "220");
}

TEST_F(HardersFormTest, ExactBestandDatNietKanWordenGeschrevenGeeftEenMelding)
{
    Openen();
    QTest::mouseClick(Control<QToolButton>("SpeedButton18"), Qt::LeftButton);
    QFile::remove(THardersForm::ExactBestand());
    // A directory with the file's name makes the write fail.
    ASSERT_TRUE(QDir().mkpath(THardersForm::ExactBestand()));
    Control<QSpinBox>("SpinEdit4")->setValue(66);
    FForm->TabSheet5Show();
    QDir(THardersForm::ExactBestand()).removeRecursively();

    // Message 0 comes from switching on the exact file, and message 1 is the error that names
    // HardersExact.txt.
    ASSERT_EQ(FMeldingen.Meldingen().size(), 2);
    EXPECT_EQ(FMeldingen.Meldingen()[1].soort, EVcl::Fout);
    EXPECT_TRUE(FMeldingen.Meldingen()[1].msg.contains("HardersExact.txt"));
    EXPECT_EQ(Tekst("Label76"), "66") << "the labels come first";
    // After the failure no override cursor is left on the application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HardersFormTest, PlakkenNeemtDeOpgeslagenIntensiteitenVanBrilonOver)
{
    vdl::Intensiteiten12 brilon;
    // Brilon's stored intensities are 10 × stream number, so stream 1 is 10 and stream 12 is 120.
    for (int i = 0; i < 12; ++i)
        brilon[i] = 10 * (i + 1);
    vdl::IntensiteitenOpslaan(Project(), vdl::Module::Brilon, brilon);
    Project().TypeKruispunt = "T-kruispunt";
    Openen();
    Control<QSpinBox>("SpinEdit2")->setValue(7);

    // Answering No or Cancel to the question leaves the spins as they were: SpinEdit2 keeps its 7
    // and SpinEdit1 its 0.
    for (int antwoord : {int(EVcl::MrNo), int(EVcl::MrCancel)}) {
        FMeldingen.Antwoord(antwoord);
        QTest::mouseClick(Control<QToolButton>("PasteIntButton"), Qt::LeftButton);
        EXPECT_EQ(Control<QSpinBox>("SpinEdit2")->value(), 7);
        EXPECT_EQ(Control<QSpinBox>("SpinEdit1")->value(), 0);
    }
    ASSERT_EQ(FMeldingen.Meldingen().size(), 2);
    const EVcl::Melding& vraag = FMeldingen.Meldingen()[0];
    EXPECT_EQ(vraag.soort, EVcl::Bevestiging);
    EXPECT_EQ(vraag.caption, "Vandrelo");
    EXPECT_TRUE(vraag.title.isEmpty());
    EXPECT_EQ(vraag.msg, "Intensiteiten kopiëren/plakken uit venster \"Rotondemodel Brilon/Stuwe\" ?");
    EXPECT_EQ(vraag.knoppen, QStringList({"&Ja", "&Nee", "&Annuleren"}));
    EXPECT_EQ(vraag.standaardKnop, EVcl::KnopJa);

    FMeldingen.Antwoord(EVcl::MrYes);
    QTest::mouseClick(Control<QToolButton>("PasteIntButton"), Qt::LeftButton);
    // Yes copies all 12 values, including streams that the T-junction hides, so hidden SpinEdit1
    // now holds 10.
    for (int stroom = 1; stroom <= 12; ++stroom)
        EXPECT_EQ(Control<QSpinBox>(Naam("SpinEdit", stroom))->value(), 10 * stroom) << stroom;
    EXPECT_TRUE(FForm->FormulierGewijzigd());
    EXPECT_EQ(Project().HardersIntenDS1, 0) << "nothing stored before OK";
}

}  // namespace
