/*
 * Tests the Slop intensity-criterion dialog on its own through ModuleDialoogTest: captions and
 * control ranges, loading a project, the T-junction mode that hides arm 4, the intersection sketch
 * and the result line on the Rekenen page. The calculation runs when page RekenPagina becomes
 * current and reads the controls as they stand; it can raise an error message, which is recorded
 * rather than shown. Random projects written to a file are compared with the command-line
 * calculation, messages included, and OK without a change must give the same project back. Other
 * tests cover storing each change on OK, Cancel, and the factor dialog that scales the four arm
 * intensities.
 */
#include "app/modules/ModuleTestHulp.h"
#include "app/report/SchetsTeksten.h"
#include "app/shell/HoofdFormOmgeving.h"

#include "modules/FactorForm.h"
#include "modules/SlopForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <random>

namespace {

// Index of the Rekenen page; switching to it runs the calculation in these tests.
constexpr int RekenPagina = 3;
const QString ZijwegMelding =
    "De intensiteit op één van de zijwegen is groter dan de som van de intensiteiten op de hoofdweg.";

// What a T-junction lacks.
const char* const Arm4Controls[] = {"Label5", "Edit5", "Label13", "ComboBox4", "Label19", "SpinEdit4", "Label20"};

// One lane everywhere, <= 50 km/h, 5000 pae a day on each main-road arm,
// 2000 on arm 2, 10 % in the busiest hour.
vdl::ProjectData Voorbeeld(const char* type = "Kruispunt")
{
    vdl::ProjectData data;
    data.TypeKruispunt = type;
    data.SlopIntenArm1 = 5000;
    data.SlopIntenArm2 = 2000;
    data.SlopIntenArm3 = 5000;
    // Arm 4 carries no traffic even on a four-armed crossing, so both types give the same a.
    data.SlopIntenArm4 = 0;
    // 10 % of the 2000 on arm 2 gives qz = 200, and of 5000 + 5000 a main road of 1000.
    data.Slop8eUur = 10;
    return data;
}

// Intersections as an engineer might enter them, now and then with a side
// road busier than the main road. A T-junction holds no arm 4, as the dialog
// stores it.
vdl::ProjectData WillekeurigProject(std::mt19937& toeval)
{
    const auto getal = [&](int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(toeval); };
    // Two lanes one draw in three.
    const auto rijstroken = [&] { return getal(0, 2) == 0 ? "2" : "1"; };
    vdl::ProjectData data;
    // A T-junction one draw in three.
    const bool tKruispunt = getal(0, 2) == 0;
    data.TypeKruispunt = tKruispunt ? "T-kruispunt" : "Kruispunt";
    data.OpstelruimteAanwezig = getal(0, 1) ? "1" : "0";
    data.Omschrijving = "Kruispunt Dorpsstraat " + std::to_string(getal(1, 99));
    data.Arm1 = "Dorpsstraat oost";
    data.SlopTelling = "donderdag " + std::to_string(getal(1, 28)) + "-5-2026";
    data.SlopRechtdoor1 = rijstroken();
    data.SlopRechtdoor3 = rijstroken();
    data.SlopOpstel2 = rijstroken();
    // A T-junction keeps SlopOpstel4 at 1 and arm 4 at 0, the values the dialog stores for it, so
    // the OK round trip compares equal.
    data.SlopOpstel4 = tKruispunt ? "1" : rijstroken();
    data.SlopSnelheid = getal(0, 1) ? "<=50" : ">50";
    // Main-road arms reach 15000 and side roads 6000, so a side road tops the main-road sum only
    // when the main arms are small.
    data.SlopIntenArm1 = getal(0, 30) * 500;
    data.SlopIntenArm2 = getal(0, 24) * 250;
    data.SlopIntenArm3 = getal(0, 30) * 500;
    data.SlopIntenArm4 = tKruispunt ? 0 : getal(0, 24) * 250;
    // Two decimals from 0,00 to 20,00, the precision Edit7 shows, so the value survives the round
    // trip.
    data.Slop8eUur = getal(0, 2000) / 100.0;
    // Within NeSpinEdit's range of 1 to 24.
    data.SlopNeUur = std::to_string(getal(1, 24));
    return data;
}

}  // namespace

class SlopDialoog : public ModuleDialoogTest<TSlopForm> {
public:
    // Setting the page that is already current does nothing, so tests move to another page before
    // calling this again.
    void Rekenen() { PageControl()->setCurrentIndex(RekenPagina); }
    QSpinBox* Spin(const char* naam) { return Control<QSpinBox>(&FForm, naam); }
    QComboBox* Combo(const char* naam) { return Control<QComboBox>(&FForm, naam); }
    QRadioButton* Radio(const char* naam) { return Control<QRadioButton>(&FForm, naam); }
    QWidget* Widget(const char* naam) { return Control<QWidget>(&FForm, naam); }
    const SchetsBeeld& Schets() { return *Control<SchetsBeeld>(&FForm, "SlopImage"); }
};

TEST_F(SlopDialoog, PaginasEnControlsMetHunOpschriften)
{
    EXPECT_EQ(FForm.windowTitle(), "Intensiteitscriterium van Slop");
    PaginasZijn({"Algemeen", "Dimensie", "Intensiteiten", "Rekenen"});
    QStringList verwacht = {" Algemene gegevens: ",
                            " Kruisingsvlak: ",
                            " Hoofdweg: ",
                            " Aantal opstelvakken op de zijweg(en): ",
                            " Werkelijk gereden snelheid op de hoofdweg (arm 1-3): ",
                            " Etmaalintensiteiten (naderingsrichting): ",
                            " Ne drukste uur: ",
                            " &Datum intensiteitstelling: ",
                            " Berekening: ",
                            " Grenzen voor a: "};
    // Sorted so the comparison ignores the order of the group boxes.
    verwacht.sort();
    EXPECT_EQ(GroepTitels(), verwacht);

    const QList<std::pair<const char*, QString>> knoppen = {{"RadioButton3", "Vierarmig &kruispunt"},
                                                            {"RadioButton4", "&T-kruispunt"},
                                                            {"RadioButton1", "≤ 50 k&m/u"},
                                                            {"RadioButton2", "> 50 km/&u"},
                                                            {"CheckBox1", "&Deelkruispunten afzonderlijk beschouwen."}};
    for (const auto& [naam, tekst] : knoppen)
        EXPECT_EQ(Control<QAbstractButton>(&FForm, naam)->text(), tekst) << naam;
    // Defaults before any load: a four-armed crossing and the lower speed band.
    EXPECT_TRUE(Radio("RadioButton3")->isChecked());
    EXPECT_TRUE(Radio("RadioButton1")->isChecked());
    for (const char* naam : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
        ASSERT_EQ(Combo(naam)->count(), 2) << naam;
        EXPECT_EQ(Combo(naam)->itemText(0), "1");
        EXPECT_EQ(Combo(naam)->itemText(1), "2 of meer");
        EXPECT_FALSE(Combo(naam)->isEditable());
    }
    for (const char* naam : {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4"}) {
        EXPECT_EQ(Spin(naam)->minimum(), 0) << naam;
        EXPECT_EQ(Spin(naam)->maximum(), 999999999) << naam;
        // A step of 500 pae: stepUp from 0 gives 500, as the change test relies on.
        EXPECT_EQ(Spin(naam)->singleStep(), 500) << naam;
    }
    EXPECT_EQ(Spin("NeSpinEdit")->minimum(), 1);
    EXPECT_EQ(Spin("NeSpinEdit")->maximum(), 24);
    // Default hour 8, which the label "Het 8e drukste &uur is" follows.
    EXPECT_EQ(Spin("NeSpinEdit")->value(), 8);
    EXPECT_EQ(Label("Label5"), "Arm &4 (boven):");
    EXPECT_EQ(Label("Label13"), "Arm &4:");
    EXPECT_EQ(Label("Label19"), "Arm &4:");
    EXPECT_EQ(Label("Label20"), "pae/etmaal");
    EXPECT_EQ(Control<QToolButton>(&FForm, "FactorButton")->toolTip(), "Vermenigvuldig intensiteiten met factor...");
    EXPECT_EQ(Control<QPushButton>(&FForm, "HelpButton")->toolTip(), "Help");
    EXPECT_EQ(Control<QPushButton>(&FForm, "Button1")->text(), "&OK");
    EXPECT_EQ(Control<QPushButton>(&FForm, "Button2")->text(), "&Annuleren");
    // The panel is one pixel wider than the image on each side.
    EXPECT_EQ(Widget("TekeningPanel")->size(), QSize(290, 290));
    EXPECT_EQ(Widget("SlopImage")->size(), QSize(288, 288));
    EXPECT_EQ(Widget("Shape18")->height(), 1);
    // The fixed table of limits, row by row.
    for (const char* tekst :
         {"Kruispunt", "T-kruispunt", "a < 1,00", "a < 1,33", "Geen maatregel noodzakelijk", "1,00 ≤ a ≤ 1,33",
          "1,33 ≤ a ≤ 1,67", "Noodzaak maatregel twijfelachtig", "a > 1,33", "a > 1,67", "Maatregel noodzakelijk"}) {
        // Searched on the Rekenen page only, for any label with exactly this text.
        const QList<QLabel*> labels = PageControl()->widget(RekenPagina)->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == tekst; }))
            << tekst;
    }
}

TEST_F(SlopDialoog, LaadtHetProject)
{
    vdl::ProjectData data = Voorbeeld();
    // "1" checks CheckBox1.
    data.OpstelruimteAanwezig = "1";
    data.Omschrijving = "Kruispunt Kerkweg / Molenweg";
    data.Arm4 = "Molenweg noord";
    data.SlopTelling = "dinsdag 3-3-2026";
    data.SlopRechtdoor3 = "2";
    data.SlopOpstel4 = "2";
    data.SlopSnelheid = ">50";
    data.SlopIntenArm4 = 1750;
    data.Slop8eUur = 8.125;
    data.SlopNeUur = "12";
    Openen(data);
    EXPECT_TRUE(Radio("RadioButton3")->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(&FForm, "CheckBox1")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit1")->text(), "Kruispunt Kerkweg / Molenweg");
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit1")->cursorPosition(), 0) << "read from its start";
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit5")->text(), "Molenweg noord");
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit6")->text(), "dinsdag 3-3-2026");
    // ComboBox1 follows SlopRechtdoor1 (unset, index 0), ComboBox2 SlopRechtdoor3 and ComboBox4
    // SlopOpstel4; "2" is index 1, "2 of meer".
    EXPECT_EQ(Combo("ComboBox1")->currentIndex(), 0);
    EXPECT_EQ(Combo("ComboBox2")->currentIndex(), 1);
    EXPECT_EQ(Combo("ComboBox4")->currentIndex(), 1);
    EXPECT_TRUE(Radio("RadioButton2")->isChecked());
    EXPECT_EQ(Spin("SpinEdit1")->value(), 5000);
    EXPECT_EQ(Spin("SpinEdit4")->value(), 1750);
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit7")->text(), "8,12") << "two decimals, halves to even";
    EXPECT_EQ(Spin("NeSpinEdit")->value(), 12);
    // Built from the stored hour 12, keeping the mnemonic.
    EXPECT_EQ(Label("Label21"), "Het 12e drukste &uur is");
    for (const char* naam : Arm4Controls)
        EXPECT_FALSE(Widget(naam)->isHidden()) << naam;
    EXPECT_FALSE(FForm.FormulierGewijzigd());
    // After loading, focus is on OK.
    EXPECT_EQ(FForm.focusWidget(), Control<QPushButton>(&FForm, "Button1"));
}

TEST_F(SlopDialoog, TKruispuntKentGeenArm4)
{
    vdl::ProjectData data = Voorbeeld("T-kruispunt");
    Openen(data);
    EXPECT_TRUE(Radio("RadioButton4")->isChecked());
    for (const char* naam : Arm4Controls)
        EXPECT_TRUE(Widget(naam)->isHidden()) << naam;

    // Back to a crossing: arm 4 returns, empty; and away again, which empties it.
    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    for (const char* naam : Arm4Controls)
        EXPECT_FALSE(Widget(naam)->isHidden()) << naam;
    EXPECT_EQ(Spin("SpinEdit4")->value(), 0);
    EXPECT_EQ(Combo("ComboBox4")->currentIndex(), 0);
    Spin("SpinEdit4")->setValue(3000);
    Combo("ComboBox4")->setCurrentIndex(1);
    QTest::mouseClick(Radio("RadioButton4"), Qt::LeftButton);
    // Leaving four-armed mode drops the 3000 and the second lane just entered.
    EXPECT_EQ(Spin("SpinEdit4")->value(), 0);
    EXPECT_EQ(Combo("ComboBox4")->currentIndex(), 0);
    for (const char* naam : Arm4Controls)
        EXPECT_TRUE(Widget(naam)->isHidden()) << naam;
    EXPECT_FALSE(FForm.FormulierGewijzigd()) << "all as loaded";

    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    // Only the type now differs from what was loaded, so OK stores it and marks the document.
    Ok();
    EXPECT_EQ(Project().TypeKruispunt, "Kruispunt");
    EXPECT_TRUE(Document().BestandGewijzigd);
}

// A T-junction read from a file shows no traffic on arm 4, whatever the file
// kept of it, and stores it so.
TEST_F(SlopDialoog, TKruispuntUitEenBestandZonderVerkeerOpArm4)
{
    vdl::ProjectData data = Voorbeeld("T-kruispunt");
    data.SlopIntenArm4 = 4000;
    data.SlopOpstel4 = "2";
    Openen(data);
    // The 4000 and the two lanes kept in the file are overridden on load.
    EXPECT_EQ(Spin("SpinEdit4")->value(), 0);
    EXPECT_EQ(Combo("ComboBox4")->currentIndex(), 0);
    Ok();
    EXPECT_EQ(Project().SlopIntenArm4, 0);
    EXPECT_EQ(Project().SlopOpstel4, "1");
}

TEST_F(SlopDialoog, LadenTekentHetKruispuntVanHetProject)
{
    Openen(Voorbeeld());
    EXPECT_EQ(Schets().Beeld().size(), QSize(288, 288));
    EXPECT_EQ(Schets().Tekening().Breedte(), 576) << "drawn at twice its size";
    EXPECT_EQ(SchetsTeksten(Schets()), (std::set<std::string>{"Arm 1", "Arm 2", "Arm 3", "Arm 4"}))
        << "no stream numbers in this sketch";

    Openen(Voorbeeld("T-kruispunt"));
    EXPECT_EQ(SchetsTeksten(Schets()), (std::set<std::string>{"Arm 1", "Arm 2", "Arm 3"}));

    vdl::ProjectData naarRechts = Voorbeeld("T-kruispunt");
    // Taken before the reload, which replaces the image.
    const QImage noorden = Schets().Beeld();
    // Only the north-arrow field differs from the T-junction just shown, so any change in the
    // image comes from it.
    naarRechts.NoordPijlNoorden = 0;
    Openen(naarRechts);
    EXPECT_NE(Schets().Beeld(), noorden) << "the north arrow of the project";
}

// Each control the sketch shows redraws it at once, before OK, as the
// picture of a project that holds the change; the other inputs leave it.
TEST_F(SlopDialoog, DeSchetsVolgtDeControlsDieZeToont)
{
    // Builds, for a combo name, an action that picks its second entry, "2 of meer".
    const auto kies = [this](const char* combo) { return [this, combo] { Combo(combo)->setCurrentIndex(1); }; };
    // Each entry pairs the action on a control with the project edit whose sketch the redrawn
    // picture must match.
    SchetsVolgtElkeWijziging("SlopImage",
                             {{"RadioButton4", [this] { Radio("RadioButton4")->click(); },
                               [](vdl::ProjectData& d) { d.TypeKruispunt = "T-kruispunt"; }},
                              {"CheckBox1", [this] { Control<QCheckBox>(&FForm, "CheckBox1")->click(); },
                               [](vdl::ProjectData& d) { d.OpstelruimteAanwezig = "1"; }},
                              {"ComboBox1", kies("ComboBox1"), [](vdl::ProjectData& d) { d.SlopRechtdoor1 = "2"; }},
                              {"ComboBox2", kies("ComboBox2"), [](vdl::ProjectData& d) { d.SlopRechtdoor3 = "2"; }},
                              {"ComboBox3", kies("ComboBox3"), [](vdl::ProjectData& d) { d.SlopOpstel2 = "2"; }},
                              {"ComboBox4", kies("ComboBox4"), [](vdl::ProjectData& d) { d.SlopOpstel4 = "2"; }}});

    // A T-junction again four-armed: its side road back without a left-turn lane.
    Openen({});
    const QImage standaard = Schets().Beeld();
    // A left-turn lane on arm 4, then T-junction and back: arm 4 is reset on the way, so the
    // picture equals the default one.
    Combo("ComboBox4")->setCurrentIndex(1);
    Radio("RadioButton4")->click();
    Radio("RadioButton3")->click();
    EXPECT_EQ(Schets().Beeld(), standaard);

    Spin("SpinEdit2")->setValue(3000);
    Radio("RadioButton2")->click();
    Control<QLineEdit>(&FForm, "Edit2")->setText("Stationsweg");
    EXPECT_EQ(Schets().Beeld(), standaard) << "intensities, speed and names are not in the sketch";
}

TEST_F(SlopDialoog, HetNeDrukteUurVolgtDeSpinEdit)
{
    Openen({});
    // The default hour 8 from the spin box.
    EXPECT_EQ(Label("Label21"), "Het 8e drukste &uur is");
    Spin("NeSpinEdit")->stepUp();
    EXPECT_EQ(Label("Label21"), "Het 9e drukste &uur is");
    Spin("NeSpinEdit")->setValue(24);
    EXPECT_EQ(Label("Label21"), "Het 24e drukste &uur is");
    Ok();
    // Stored as text.
    EXPECT_EQ(Project().SlopNeUur, "24");
}

// The worked example: a = (sqrt(13) - 1) * 200 / 300 = 1.737, above the
// limits of both kinds of intersection; without traffic no measure.
TEST_F(SlopDialoog, VoorbeeldenOpDePaginaRekenen)
{
    const struct {
        const char* wat;
        vdl::ProjectData data;
        const char* label44;
    } gevallen[] = {
        {"kruispunt", Voorbeeld(), "a = 1,74   :   Maatregel noodzakelijk"},
        {"T-kruispunt", Voorbeeld("T-kruispunt"), "a = 1,74   :   Maatregel noodzakelijk"},
        {"zonder verkeer", vdl::ProjectData{}, "a = 0,00   :   Geen maatregel noodzakelijk"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Page 0 first, so that Rekenen is a page change for every case after the first.
        PageControl()->setCurrentIndex(0);
        Openen(geval.data);
        Rekenen();
        // The worked a = 1,737 shows as 1,74.
        EXPECT_EQ(Label("Label44"), geval.label44);
    }
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

// The calculation takes the controls as they are, before OK.
TEST_F(SlopDialoog, RekentMetDeControlsZoalsZeStaan)
{
    Openen(Voorbeeld());
    // 5 % instead of 10 %, typed but not confirmed with OK.
    Control<QLineEdit>(&FForm, "Edit7")->setText("5");
    Rekenen();
    // qz = 100, main road 500: a = (sqrt(13) - 1) * 100 / 300.
    EXPECT_EQ(Label("Label44"), "a = 0,87   :   Geen maatregel noodzakelijk");
    // Leave the Rekenen page so that the next Rekenen computes again.
    PageControl()->setCurrentIndex(1);
    Control<QCheckBox>(&FForm, "CheckBox1")->setChecked(true);
    Combo("ComboBox3")->setCurrentIndex(1);
    Radio("RadioButton2")->setChecked(true);
    Rekenen();
    // Halves of 250 each, C = 280, k = 3.2: a = (sqrt(2.5 * 3.2 + 1) - 1) * 100 / 280.
    EXPECT_EQ(Label("Label44"), "a = 0,71   :   Geen maatregel noodzakelijk");
    EXPECT_EQ(Project().Slop8eUur, 10) << "computing stores nothing";
}

TEST_F(SlopDialoog, ZijwegDrukkerDanDeHoofdwegMeldtHetBijElkTonen)
{
    vdl::ProjectData data = Voorbeeld();
    // 12000 on arm 4 is more than the 5000 + 5000 on the main road.
    data.SlopIntenArm4 = 12000;
    Openen(data);
    // Shown twice by leaving and entering the page; each showing reports again.
    for (int keer = 0; keer < 2; ++keer) {
        PageControl()->setCurrentIndex(2);
        Rekenen();
    }
    // One message for each showing.
    ASSERT_EQ(FMeldingen.Meldingen().size(), 2);
    for (const EVcl::Melding& melding : FMeldingen.Meldingen()) {
        EXPECT_EQ(melding.soort, EVcl::Fout);
        EXPECT_EQ(melding.caption, "Vandrelo");
        EXPECT_EQ(melding.title, "");
        EXPECT_EQ(melding.msg, ZijwegMelding);
        EXPECT_EQ(melding.knoppen, QStringList{"&OK"});
    }
    // The calculation still runs: qz = 1200, main road 1000, a = (sqrt(3) - 1) * 4.
    EXPECT_EQ(Label("Label44"), "a = 2,93   :   Maatregel noodzakelijk");

    // Equal sums are no message.
    PageControl()->setCurrentIndex(2);
    // 10000 equals the main-road sum, so no third message.
    Spin("SpinEdit4")->setValue(10000);
    Rekenen();
    EXPECT_EQ(FMeldingen.Meldingen().size(), 2);
}

// The document's life cycle recomputes without the message: no page is shown.
TEST_F(SlopDialoog, ResultaatZonderMelding)
{
    vdl::ProjectData data = Voorbeeld();
    data.SlopIntenArm2 = 12000;
    Openen(data);
    // Called directly, this fills Label44 without the message; arm 2 at 12000 puts a side road
    // above 10000, giving the same a as arm 4 above.
    FForm.ResultaatTonen();
    EXPECT_EQ(Label("Label44"), "a = 2,93   :   Maatregel noodzakelijk");
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

// For many project files: the result line equals what `vandrelo --bereken`
// prints for the file, the messages are the ones it lists, and OK without a
// change gives back the same project and a clean document.
TEST_F(SlopDialoog, AlsDeOpdrachtregelEnOkLaatHetProjectGelijk)
{
    QTemporaryDir map;
    // Fixed seed: every run checks the same 150 projects.
    std::mt19937 toeval(20260512);
    for (int n = 0; n < 150; ++n) {
        const vdl::ProjectData data = WillekeurigProject(toeval);
        // The trace holds type, the four intensities and the percentage, enough to rebuild a
        // failing case.
        SCOPED_TRACE(testing::Message() << data.TypeKruispunt << " " << data.SlopIntenArm1 << "/" << data.SlopIntenArm2
                                        << "/" << data.SlopIntenArm3 << "/" << data.SlopIntenArm4
                                        << " P=" << data.Slop8eUur);
        // The whole command-line result is kept: the Slop result under Label44 and the list under
        // Meldingen.
        const QJsonObject regel = BerekenRegelVanBestand(data, map.filePath("slop.vdl"));
        Project() = {};
        ASSERT_TRUE(DataBestandOpenen(map.filePath("slop.vdl").toStdString(), Project(), Document()));
        OpenenZoalsHetIs();
        // Counted before Rekenen so only this calculation's messages are compared with the command
        // line's list.
        const qsizetype voor = FMeldingen.Meldingen().size();
        Rekenen();
        EXPECT_EQ(Label("Label44"), regel.value("Slop").toObject().value("Label44").toString());
        EXPECT_EQ(MeldingTeksten(voor), regel.value("Meldingen").toVariant().toStringList());

        OkLaatHetProjectGelijk(data, "Slop");
        // Back to page 0 so the next project's Rekenen is a page change.
        PageControl()->setCurrentIndex(0);
    }
}

TEST_F(SlopDialoog, ElkeWijzigingSlaatOpEnMarkeertHetDocument)
{
    // Edit3 shows a line break stored as a space; SpinEdit3 steps from 0 to 500; NeSpinEdit steps
    // down from 8 to 7.
    ElkeWijzigingSlaatOp(
        {
            {"RadioButton4", [](QWidget* f) { Control<QRadioButton>(f, "RadioButton4")->click(); },
             [](const vdl::ProjectData& p) { return p.TypeKruispunt == "T-kruispunt"; }},
            {"Edit1",
             [](QWidget* f) {
                 // Loading leaves the cursor at the start, so End first makes the typed text an
                 // append.
                 QTest::keyClick(Control<QLineEdit>(f, "Edit1"), Qt::Key_End);
                 QTest::keyClicks(Control<QLineEdit>(f, "Edit1"), " Noord");
             },
             [](const vdl::ProjectData& p) {
                 return p.Omschrijving == "Kruispunt Straat1 / Straat2 in Demodorp Noord";
             }},
            {"Edit3", [](QWidget* f) { Control<QLineEdit>(f, "Edit3")->setText("Kerkweg\nzuid"); },
             [](const vdl::ProjectData& p) { return p.Arm2 == "Kerkweg zuid"; }},
            {"CheckBox1", [](QWidget* f) { Control<QCheckBox>(f, "CheckBox1")->click(); },
             [](const vdl::ProjectData& p) { return p.OpstelruimteAanwezig == "1"; }},
            {"ComboBox1", [](QWidget* f) { Control<QComboBox>(f, "ComboBox1")->setCurrentIndex(1); },
             [](const vdl::ProjectData& p) { return p.SlopRechtdoor1 == "2"; }},
            {"ComboBox4", [](QWidget* f) { Control<QComboBox>(f, "ComboBox4")->setCurrentIndex(1); },
             [](const vdl::ProjectData& p) { return p.SlopOpstel4 == "2"; }},
            {"RadioButton2", [](QWidget* f) { Control<QRadioButton>(f, "RadioButton2")->click(); },
             [](const vdl::ProjectData& p) { return p.SlopSnelheid == ">50"; }},
            {"SpinEdit3", [](QWidget* f) { Control<QSpinBox>(f, "SpinEdit3")->stepUp(); },
             [](const vdl::ProjectData& p) { return p.SlopIntenArm3 == 500; }},
            {"Edit7", [](QWidget* f) { Control<QLineEdit>(f, "Edit7")->setText("7,5"); },
             [](const vdl::ProjectData& p) { return p.Slop8eUur == 7.5; }},
            {"NeSpinEdit", [](QWidget* f) { Control<QSpinBox>(f, "NeSpinEdit")->stepDown(); },
             [](const vdl::ProjectData& p) { return p.SlopNeUur == "7"; }},
            {"Edit6", [](QWidget* f) { Control<QLineEdit>(f, "Edit6")->setText("woensdag"); },
             [](const vdl::ProjectData& p) { return p.SlopTelling == "woensdag"; }},
        },
        "Slop");
}

TEST_F(SlopDialoog, AnnulerenSlaatNietsOp)
{
    Openen({});
    Spin("SpinEdit2")->setValue(4500);
    Radio("RadioButton4")->click();
    Control<QLineEdit>(&FForm, "Edit7")->setText("9");
    // After a spin, radio and text change, Cancel must leave the empty project, a clean document
    // and no report subject.
    Annuleren();
    EXPECT_EQ(FForm.result(), QDialog::Rejected);
    EXPECT_TRUE(Project() == vdl::ProjectData{});
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "");
}

TEST_F(SlopDialoog, FactorButtonVermenigvuldigtDeVierArmen)
{
    vdl::ProjectData data = Voorbeeld();
    data.SlopIntenArm4 = 1250;
    Openen(data);
    bool gezien = false;
    // Registered before the click: the handler fills in 1,5 and confirms the factor dialog.
    BijModaalVenster([&](QWidget* venster) {
        gezien = qobject_cast<TFactorForm*>(venster) != nullptr;
        // If another window opened, only the handler stops; gezien stays false for the check
        // below.
        ASSERT_TRUE(gezien);
        auto* edit = venster->findChild<QLineEdit*>("FactorEdit");
        edit->setText("1,5");
        venster->findChild<QPushButton*>("Button1")->click();
    });
    QTest::mouseClick(Control<QToolButton>(&FForm, "FactorButton"), Qt::LeftButton);
    EXPECT_TRUE(gezien);
    // Every arm times 1,5: 5000 to 7500, 2000 to 3000, and arm 4 too, 1250 to 1875.
    EXPECT_EQ(Spin("SpinEdit1")->value(), 7500);
    EXPECT_EQ(Spin("SpinEdit2")->value(), 3000);
    EXPECT_EQ(Spin("SpinEdit3")->value(), 7500);
    EXPECT_EQ(Spin("SpinEdit4")->value(), 1875);
    // Scaling counts as an edit.
    EXPECT_TRUE(FForm.FormulierGewijzigd());
}
