/*
 * Tests the crossability dialog on its own through the ModuleDialoogTest fixture, which loads a
 * project into FForm with Openen and gives access to its labels, pages and recorded messages.
 * Small fixed projects check the chain of derived labels, from crossing length to waiting time,
 * and how each input and each combo box feeds it. A seeded generator of random projects compares
 * every derived label with the command-line calculation for the same file, and checks that OK
 * without a change gives the project back unchanged. Other tests cover the message boxes of the
 * two check boxes, storing each change on OK, and Cancel storing nothing.
 */
#include "app/modules/ModuleTestHulp.h"

#include "modules/OversteekbaarheidForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <random>

namespace {

const QString Middeneiland =
    "Indien fietsers of voetgangers in etappes kunnen oversteken, dient de "
    "oversteekbaarheid voor elke rijbaan afzonderlijk te worden berekend.";
const QString NietPoisson =
    "Indien de verkeersstroom niet Poisson-verdeeld is kan de wachttijd niet volgens deze methode worden bepaald.";

// The derived labels and the keys under which `vandrelo --bereken` prints them.
const struct {
    const char* label;
    const char* sleutel;
} Uitkomsten[] = {
    {"Label6", "Oversteeklengte"}, {"Label12", "OversteekduurZonderReactie"}, {"Label17", "BenodigdeOversteektijd"},
    {"Label21", "IntensiteitMvt"}, {"Label23", "FietsersOmgerekend"},         {"Label25", "IntensiteitTotaal"},
    {"Label30", "WachttijdTekst"},
};

// Adults crossing 7,0 m of carriageway and 2,0 m of parking lane, with 600
// motor vehicles and 100 cyclists an hour.
vdl::ProjectData Volwassenen()
{
    vdl::ProjectData data;
    data.OverstBreedteRijbaan = 7.0;
    data.OverstBreedteParkeer = 2.0;
    // Type 3 is the combo entry shown as "Voetgangers: volwassenen"; a reaction time of 0 makes
    // the required crossing time equal the crossing duration.
    data.OverstTypeOverstekers = 3;
    data.OverstSnelheid = 1.4;
    data.OverstReactie = 0.0;
    data.OverstMvtIntRijbaan = 600;
    data.OverstFietsIntRijbaan = 100;
    return data;
}

// Crossings as an engineer might enter them: widths, speed and reaction time
// with one decimal, as the dialog shows them.
vdl::ProjectData WillekeurigProject(std::mt19937& toeval)
{
    const auto getal = [&](int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(toeval); };
    // One decimal: a draw of 73 becomes 7.3, which the dialog's one-decimal display keeps, so the
    // OK round trip can compare exactly.
    const auto tiende = [&](int van, int tot) { return getal(van, tot) / 10.0; };
    vdl::ProjectData data;
    data.OverstLocatie1 = "Dorpsstraat " + std::to_string(getal(1, 99));
    data.OverstTelling = "woensdag " + std::to_string(getal(1, 28)) + "-4-2026";
    // True for one draw in four; Poisson below is the reverse, false one time in four, so both
    // check-box cases occur among the runs.
    data.OverstMiddeneiland = getal(0, 3) == 0;
    data.OverstBreedteRijbaan = tiende(0, 150);
    data.OverstBreedteParkeer = tiende(0, 60);
    // Covers combo indexes 0 up to 9, the last being "Overig".
    data.OverstTypeOverstekers = getal(0, 9);
    data.OverstSnelheid = tiende(0, 60);
    data.OverstReactie = tiende(0, 30);
    data.OverstPoisson = getal(0, 3) != 0;
    // One of the three speed bands of ComboBox3.
    data.OverstSnelheidRijbaan = getal(0, 2);
    data.OverstMvtIntRijbaan = getal(0, 2200);
    data.OverstFietsIntRijbaan = getal(0, 800);
    return data;
}

}  // namespace

class OversteekDialoog : public ModuleDialoogTest<TOversteekbaarheidForm> {
public:
    QLineEdit* Edit(const char* naam) { return Control<QLineEdit>(&FForm, naam); }
    QComboBox* Combo(const char* naam) { return Control<QComboBox>(&FForm, naam); }
    QCheckBox* Vak(const char* naam) { return Control<QCheckBox>(&FForm, naam); }
    // A choice in a combo box as the user makes it.
    void Kies(const char* combo, int index)
    {
        Combo(combo)->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices;
        // emitting it by hand reaches the form's reaction to a user's pick, which
        // DoelgroepZetSnelheidEnReactietijd depends on.
        emit Combo(combo)->activated(index);
    }
};

TEST_F(OversteekDialoog, ToontHetVoorbeeld)
{
    Openen(Volwassenen());
    EXPECT_EQ(FForm.windowTitle(), "Oversteekbaarheid van wegen");
    EXPECT_EQ(Edit("Edit5")->text(), "7,0");
    EXPECT_EQ(Edit("Edit6")->text(), "2,0");
    EXPECT_EQ(Combo("ComboBox1")->currentText(), "Voetgangers: volwassenen");
    EXPECT_EQ(Edit("Edit7")->text(), "1,4");
    EXPECT_EQ(Edit("Edit8")->text(), "0,0");
    // Crossing length: 7,0 m carriageway plus 2,0 m parking lane gives 9,0.
    EXPECT_EQ(Label("Label6"), "9,0");
    // 9,0 m / 1,4 m/s = 6,43 s, shown with one decimal.
    EXPECT_EQ(Label("Label12"), "6,4");
    // Adds the reaction time of 0,0 s.
    EXPECT_EQ(Label("Label17"), "6,4");
    EXPECT_EQ(Label("Label21"), "600");
    // The 100 cyclists count as 30 here; Label25 adds them to the 600 motor vehicles: 630.
    EXPECT_EQ(Label("Label23"), "30");
    EXPECT_EQ(Label("Label25"), "630");
    EXPECT_EQ(Label("Label30"), "8 sec. (5 - 10 sec.)");
    // The title names the speed band chosen in ComboBox3, here its first entry.
    EXPECT_EQ(Control<QGroupBox>(&FForm, "KwalificatieGroupBox")->title(),
              " Kwalificatie bij snelheid maximaal 50 km/u: ");
    EXPECT_EQ(Label("Label33"), "0 - 5 sec.");
    EXPECT_EQ(Label("Label37"), "> 30 sec.");
    EXPECT_EQ(Label("Label42"), "zeer slecht");
    // Loading alone does not count as a change.
    EXPECT_FALSE(FForm.FormulierGewijzigd());
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

// Every input change runs the chain of derived labels at once.
TEST_F(OversteekDialoog, ElkeWijzigingWerktDeLabelsBij)
{
    // Worked from Volwassenen: 8,4 + 2,0 = 10,4 m and 10,4 / 1,4 = 7,43 gives 7,4; without parking
    // 7,0 / 1,4 = 5,0; at 1,0 m/s 9,0 / 1,0 = 9,0; reaction 2,5 gives 6,43 + 2,5 = 8,93, shown as
    // 8,9; 1000 + 30 = 1030; 25 cyclists count as 8.
    const struct {
        const char* wat;
        std::function<void(OversteekDialoog&)> wijzig;
        const char* label;
        const char* tekst;
    } gevallen[] = {
        {"rijbaan", [](OversteekDialoog& t) { t.Edit("Edit5")->setText("8,4"); }, "Label6", "10,4"},
        {"rijbaan tot de oversteektijd", [](OversteekDialoog& t) { t.Edit("Edit5")->setText("8,4"); }, "Label17",
         "7,4"},
        {"parkeerstrook", [](OversteekDialoog& t) { t.Edit("Edit6")->setText("0,0"); }, "Label12", "5,0"},
        {"snelheid", [](OversteekDialoog& t) { t.Edit("Edit7")->setText("1,0"); }, "Label12", "9,0"},
        {"reactietijd", [](OversteekDialoog& t) { t.Edit("Edit8")->setText("2,5"); }, "Label17", "8,9"},
        {"reactietijd tot de wachttijd", [](OversteekDialoog& t) { t.Edit("Edit8")->setText("2,5"); }, "Label30",
         "13 sec. (10 - 15 sec.)"},
        {"motorvoertuigen", [](OversteekDialoog& t) { Control<QSpinBox>(&t.FForm, "SpinEdit1")->setValue(1000); },
         "Label25", "1030"},
        {"fietsers", [](OversteekDialoog& t) { Control<QSpinBox>(&t.FForm, "SpinEdit2")->setValue(25); }, "Label23",
         "8"},
        {"motorvoertuigen tot de wachttijd",
         [](OversteekDialoog& t) { Control<QSpinBox>(&t.FForm, "SpinEdit1")->setValue(0); }, "Label30", "> 0 sec."},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Each case reloads the example so it starts from the same state and one change is judged
        // alone.
        Openen(Volwassenen());
        geval.wijzig(*this);
        EXPECT_EQ(Label(geval.label), geval.tekst);
        // Every one of these edits also marks the form as changed.
        EXPECT_TRUE(FForm.FormulierGewijzigd());
    }
}

TEST_F(OversteekDialoog, DoelgroepZetSnelheidEnReactietijd)
{
    Openen(Volwassenen());
    // Kinderen fills in 1,6 m/s and 2,5 s: 9,0 / 1,6 = 5,63 shows 5,6, and 5,63 + 2,5 = 8,13 shows
    // 8,1.
    Kies("ComboBox1", 4);  // "Voetgangers: kinderen"
    EXPECT_EQ(Edit("Edit7")->text(), "1,6");
    EXPECT_EQ(Edit("Edit8")->text(), "2,5");
    EXPECT_EQ(Label("Label12"), "5,6");
    EXPECT_EQ(Label("Label17"), "8,1");
    Kies("ComboBox1", 0);  // "Fietsers maximale snelheid"
    EXPECT_EQ(Edit("Edit7")->text(), "5,5");
    EXPECT_EQ(Edit("Edit8")->text(), "0,0");
    Kies("ComboBox1", 9);  // "Overig": no speed, so no quotient
    EXPECT_EQ(Edit("Edit7")->text(), "0,0");
    EXPECT_EQ(Label("Label12"), "0,0");

    // Loading a type keeps the speed and reaction time that were stored.
    vdl::ProjectData data = Volwassenen();
    data.OverstTypeOverstekers = 4;
    data.OverstSnelheid = 1.0;
    Openen(data);
    EXPECT_EQ(Combo("ComboBox1")->currentText(), "Voetgangers: kinderen");
    // The stored 1,0 and 0,0 stay; the kinderen values of 1,6 and 2,5 are not applied when
    // loading.
    EXPECT_EQ(Edit("Edit7")->text(), "1,0");
    EXPECT_EQ(Edit("Edit8")->text(), "0,0");
}

TEST_F(OversteekDialoog, SnelheidsbandVerandertAlleenDeLegenda)
{
    Openen(Volwassenen());
    const QStringList banden[] = {
        {"maximaal 50 km/u", "0 - 5 sec.", "5 - 10 sec.", "10 - 15 sec.", "15 - 30 sec.", "> 30 sec."},
        {"tussen 50 en 60 km/u", "0 - 4 sec.", "4 - 9 sec.", "9 - 13 sec.", "13 - 27 sec.", "> 27 sec."},
        {"tussen 60 en 75 km/u", "0 - 3 sec.", "3 - 7 sec.", "7 - 10 sec.", "10 - 21 sec.", "> 21 sec."},
    };
    // Index 0 comes last, so it is reached by switching back from another band rather than by
    // re-selecting the loaded one.
    for (int index : {1, 2, 0}) {
        SCOPED_TRACE(index);
        Kies("ComboBox3", index);
        const QStringList& band = banden[index];
        EXPECT_EQ(Combo("ComboBox3")->currentText(), band[0]);
        EXPECT_EQ(Control<QGroupBox>(&FForm, "KwalificatieGroupBox")->title(),
                  " Kwalificatie bij snelheid " + band[0] + ": ");
        const char* rijen[] = {"Label33", "Label34", "Label35", "Label36", "Label37"};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Label(rijen[k]), band[k + 1]);
        // The waiting time is the same in every band; only the legend labels and the group title
        // change.
        EXPECT_EQ(Label("Label30"), "8 sec. (5 - 10 sec.)");
    }
}

TEST_F(OversteekDialoog, MeldingenVanDeVakjes)
{
    Openen(Volwassenen());
    // Each box is clicked on its own page, made current first so the mouse click lands on a shown
    // widget.
    PageControl()->setCurrentIndex(1);
    QTest::mouseClick(Vak("CheckBox1"), Qt::LeftButton);  // checked: the note
    QTest::mouseClick(Vak("CheckBox1"), Qt::LeftButton);  // cleared: nothing
    PageControl()->setCurrentIndex(2);
    QTest::mouseClick(Vak("CheckBox2"), Qt::LeftButton);  // cleared: the warning
    QTest::mouseClick(Vak("CheckBox2"), Qt::LeftButton);  // checked: nothing
    const QList<EVcl::Melding>& meldingen = FMeldingen.Meldingen();
    // Only two of the four clicks speak: checking CheckBox1 and clearing CheckBox2.
    ASSERT_EQ(meldingen.size(), 2);
    EXPECT_EQ(meldingen[0].soort, EVcl::Informatie);
    EXPECT_EQ(meldingen[0].msg, Middeneiland);
    EXPECT_EQ(meldingen[1].soort, EVcl::Waarschuwing);
    EXPECT_EQ(meldingen[1].msg, NietPoisson);
    for (const EVcl::Melding& melding : meldingen) {
        EXPECT_EQ(melding.caption, "Vandrelo");
        EXPECT_EQ(melding.title, "");
        EXPECT_EQ(melding.knoppen, QStringList{"&OK"});
    }
    // The waiting time is computed all the same.
    EXPECT_EQ(Label("Label30"), "8 sec. (5 - 10 sec.)");
}

// Loading speaks only where a box changes its state.
TEST_F(OversteekDialoog, MeldingenBijHetLadenAlleenAlsEenVakjeVerandert)
{
    vdl::ProjectData beide = Volwassenen();
    beide.OverstMiddeneiland = true;
    beide.OverstPoisson = false;
    const struct {
        const char* wat;
        vdl::ProjectData data;
        QStringList meldingen;
    } stappen[] = {
        {"zoals de vakjes al staan", Volwassenen(), {}},
        {"middeneiland en niet Poisson", beide, {Middeneiland, NietPoisson}},
        {"nogmaals hetzelfde", beide, {}},
        {"terug", Volwassenen(), {}},
    };
    for (const auto& stap : stappen) {
        SCOPED_TRACE(stap.wat);
        // Only the messages added by this load are compared.
        const qsizetype voor = FMeldingen.Meldingen().size();
        Openen(stap.data);
        // "terug" loads Volwassenen again: clearing Middeneiland and setting Poisson are the
        // directions that stay silent, as with the clicks.
        EXPECT_EQ(MeldingTeksten(voor), stap.meldingen);
        // Loading never marks the form as changed, whatever messages it gives.
        EXPECT_FALSE(FForm.FormulierGewijzigd());
    }
}

// For many project files: every label equals what `vandrelo --bereken`
// prints for the file, and OK without a change gives back the same project
// and a clean document.
TEST_F(OversteekDialoog, AlsDeOpdrachtregelEnOkLaatHetProjectGelijk)
{
    QTemporaryDir map;
    // Fixed seed: every run checks the same 200 projects, so a failure can be replayed from its
    // project number.
    std::mt19937 toeval(20260412);
    for (int n = 0; n < 200; ++n) {
        const vdl::ProjectData data = WillekeurigProject(toeval);
        SCOPED_TRACE(testing::Message() << "project " << n);
        // Takes the command-line results for data saved at this path; the same file is read back
        // below, so dialog and command line start from one file.
        const QJsonObject verwacht =
            BerekenRegelVanBestand(data, map.filePath("oversteek.vdl")).value("Oversteekbaarheid").toObject();
        // Cleared first so nothing from the previous project can leak into what the file load
        // fills in.
        Project() = {};
        ASSERT_TRUE(DataBestandOpenen(map.filePath("oversteek.vdl").toStdString(), Project(), Document()));
        OpenenZoalsHetIs();
        // Page 2 holds the derived labels.
        PageControl()->setCurrentIndex(2);
        for (const auto& uitkomst : Uitkomsten)
            EXPECT_EQ(Label(uitkomst.label), verwacht.value(uitkomst.sleutel).toString()) << uitkomst.label;

        OkLaatHetProjectGelijk(data, "Oversteekbaarheid");
        // Back to page 0 so the next project's switch to page 2 is a real page change; QTabWidget
        // emits no currentChanged for the index it already has.
        PageControl()->setCurrentIndex(0);
    }
}

TEST_F(OversteekDialoog, ElkeWijzigingSlaatOpEnMarkeertHetDocument)
{
    // Edit3 shows that a CR LF pair is stored as one space; ComboBox1 index 5 also stores the
    // speed that choice fills in, 0,9; both spin boxes step by 10 from 0.
    const struct {
        const char* wat;
        std::function<void(OversteekDialoog&)> wijzig;
        std::function<bool(const vdl::ProjectData&)> opgeslagen;
    } gevallen[] = {
        {"Edit1", [](OversteekDialoog& t) { QTest::keyClicks(t.Edit("Edit1"), " 2"); },
         [](const vdl::ProjectData& p) { return p.OverstLocatie1 == "Straatnaam Demodorp 2"; }},
        {"Edit3", [](OversteekDialoog& t) { t.Edit("Edit3")->setText("in\r\ntwee keer"); },
         [](const vdl::ProjectData& p) { return p.OverstLocatie3 == "in twee keer"; }},
        {"Edit4", [](OversteekDialoog& t) { t.Edit("Edit4")->setText("zaterdag"); },
         [](const vdl::ProjectData& p) { return p.OverstTelling == "zaterdag"; }},
        {"CheckBox1", [](OversteekDialoog& t) { t.Vak("CheckBox1")->setChecked(true); },
         [](const vdl::ProjectData& p) { return p.OverstMiddeneiland; }},
        {"Edit5", [](OversteekDialoog& t) { t.Edit("Edit5")->setText("6,5"); },
         [](const vdl::ProjectData& p) { return p.OverstBreedteRijbaan == 6.5; }},
        {"Edit6", [](OversteekDialoog& t) { t.Edit("Edit6")->setText("1,8"); },
         [](const vdl::ProjectData& p) { return p.OverstBreedteParkeer == 1.8; }},
        {"ComboBox1", [](OversteekDialoog& t) { t.Kies("ComboBox1", 5); },
         [](const vdl::ProjectData& p) { return p.OverstTypeOverstekers == 5 && p.OverstSnelheid == 0.9; }},
        {"Edit8", [](OversteekDialoog& t) { t.Edit("Edit8")->setText("1,5"); },
         [](const vdl::ProjectData& p) { return p.OverstReactie == 1.5; }},
        {"CheckBox2", [](OversteekDialoog& t) { t.Vak("CheckBox2")->setChecked(false); },
         [](const vdl::ProjectData& p) { return !p.OverstPoisson; }},
        {"ComboBox3", [](OversteekDialoog& t) { t.Kies("ComboBox3", 2); },
         [](const vdl::ProjectData& p) { return p.OverstSnelheidRijbaan == 2; }},
        {"SpinEdit1", [](OversteekDialoog& t) { Control<QSpinBox>(&t.FForm, "SpinEdit1")->stepUp(); },
         [](const vdl::ProjectData& p) { return p.OverstMvtIntRijbaan == 10; }},
        {"SpinEdit2", [](OversteekDialoog& t) { Control<QSpinBox>(&t.FForm, "SpinEdit2")->stepUp(); },
         [](const vdl::ProjectData& p) { return p.OverstFietsIntRijbaan == 10; }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Document and form are reset for each case, so BestandGewijzigd and the stored field
        // reflect this one change alone.
        Document() = {};
        Openen({});
        geval.wijzig(*this);
        EXPECT_TRUE(FForm.FormulierGewijzigd());
        // OK is what copies the form into Project() and marks the document.
        Ok();
        EXPECT_TRUE(Document().BestandGewijzigd);
        EXPECT_TRUE(geval.opgeslagen(Project()));
    }
}

TEST_F(OversteekDialoog, AnnulerenSlaatNietsOp)
{
    Openen(Volwassenen());
    Edit("Edit5")->setText("12,0");
    Kies("ComboBox3", 1);
    // A text field and a combo box were changed before Cancel; the project must still equal the
    // loaded example and no report subject is set.
    Annuleren();
    EXPECT_EQ(FForm.result(), QDialog::Rejected);
    EXPECT_TRUE(Project() == Volwassenen());
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "");
}
