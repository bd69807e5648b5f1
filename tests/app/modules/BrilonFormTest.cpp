/*
 * Tests the roundabout dialog, which has four arms, twelve turning relations and lane counts for
 * each entry and for the circle. It checks the page layout and the per-arm results, both against a
 * worked example and against the command-line calculation. It also checks that an arm that leaves
 * hides and zeroes its relations, and that a two-lane entry forces at least two lanes on the
 * circle. Further tests cover the sketch beside the inputs and the factor, paste and export
 * buttons. Results follow the inputs whenever page "Rekenen" is shown, and values reach the
 * project only on OK.
 */
#include "app/modules/ModuleTestHulp.h"
#include "app/report/SchetsTeksten.h"
#include "app/shell/HoofdFormOmgeving.h"

#include "diensten/ProgInstellingen.h"
#include "harders/StroomIntensiteiten.h"
#include "modules/BrilonForm.h"
#include "modules/FactorForm.h"
#include "modules/PelvaroExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <random>

namespace {

// Zero-based index of "Rekenen", the last of four pages. Index 2 holds the intensity spins.
constexpr int RekenPagina = 3;
// The warning shown when the lane rule forces the circle's count; its exact text is compared.
const QString DimensieMelding =
    "Indien 1 rijstrook op de rotonde aanwezig is, kunnen de toeritten maximaal uit 1 "
    "rijstrook bestaan. Het aantal rijstroken op de rotonde is automatisch aangepast.";

// The result labels of each arm and the keys under which `vandrelo --bereken`
// prints the same texts.
const char* const Sleutels[6] = {"IntensiteitRotonde", "IntensiteitToerit", "CapaciteitToerit",
                                 "IcVerhouding",       "GemWachtrij",       "GemWachttijd"};
// Entry k of an arm's row pairs with Sleutels[k]. Label numbers do not follow that order: for arm
// 1 the queue is Label20 and the waiting time Label18.
const char* const ResultaatLabels[4][6] = {
    {"Label14", "Label15", "Label16", "Label17", "Label20", "Label18"},
    {"Label22", "Label23", "Label24", "Label25", "Label27", "Label26"},
    {"Label29", "Label30", "Label31", "Label32", "Label34", "Label33"},
    {"Label37", "Label38", "Label39", "Label40", "Label68", "Label41"},
};

// Builds object names such as "SpinEdit3" from a prefix and a number.
QString Naam(const char* voorvoegsel, int nummer)
{
    return QString::fromLatin1(voorvoegsel) + QString::number(nummer);
}

// Relations R1 .. R12 with the given intensities.
vdl::ProjectData MetIntensiteiten(const vdl::Intensiteiten12& intensiteiten)
{
    // The twelve values are stored in relation order, R1 to R12, in the roundabout's own intensity
    // fields.
    vdl::ProjectData data;
    vdl::IntensiteitenOpslaan(data, vdl::Module::Brilon, intensiteiten);
    return data;
}

// Roundabouts as an engineer might enter them: now and then an arm that does
// not take part (its relations empty, its entry one lane, as the dialog
// stores it), two-lane entries, and a file that combines a two-lane entry
// with one lane on the circle.
vdl::ProjectData WillekeurigProject(std::mt19937& toeval)
{
    const auto getal = [&](int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(toeval); };
    vdl::ProjectData data;
    // Usually all four arms take part. One project in three drops a random arm and one in ten
    // drops another, possibly the same one, so zero to two arms are out.
    std::array<bool, 4> doetMee{true, true, true, true};
    if (getal(0, 2) == 0)
        doetMee[std::size_t(getal(0, 3))] = false;
    if (getal(0, 9) == 0)
        doetMee[std::size_t(getal(0, 3))] = false;
    data.BrilonArm1DoetMee = doetMee[0];
    data.BrilonArm2DoetMee = doetMee[1];
    data.BrilonArm3DoetMee = doetMee[2];
    data.BrilonArm4DoetMee = doetMee[3];
    const std::array<std::string*, 4> toeritten = {&data.BrilonRijstrokenArm1, &data.BrilonRijstrokenArm2,
                                                   &data.BrilonRijstrokenArm3, &data.BrilonRijstrokenArm4};
    // An arm that takes part gets a two-lane entry one time in four. An arm that is out always
    // stores "1".
    for (std::size_t arm = 0; arm < 4; ++arm)
        *toeritten[arm] = doetMee[arm] && getal(0, 3) == 0 ? "2" : "1";
    // The circle's lane count is drawn independently, so a two-lane entry on a one-lane circle can
    // occur.
    data.BrilonRijstrokenRotonde = std::to_string(getal(1, 3));
    vdl::Intensiteiten12 intensiteiten{};
    for (std::size_t r = 0; r < intensiteiten.size(); ++r) {
        const vdl::BrilonRelatie& relatie = vdl::BrilonRelaties[r];
        // Arms are numbered from 1, hence the minus one. A relation gets traffic only when both
        // its arms take part: zero one time in eleven, otherwise 10 to 900 in tens.
        if (doetMee[std::size_t(relatie.VanArm - 1)] && doetMee[std::size_t(relatie.NaarArm - 1)])
            intensiteiten[r] = getal(0, 10) == 0 ? 0 : getal(1, 90) * 10;
    }
    vdl::IntensiteitenOpslaan(data, vdl::Module::Brilon, intensiteiten);
    data.Omschrijving = "Rotonde Stationsweg " + std::to_string(getal(1, 99));
    data.BrilonTelling = "vrijdag " + std::to_string(getal(1, 28)) + "-6-2026, 16.00-17.00 uur";
    return data;
}

}  // namespace

class BrilonDialoog : public ModuleDialoogTest<TBrilonForm> {
public:
    // Selecting the page runs the calculation, so callers leave it first whenever it may already
    // be current.
    void Rekenen() { PageControl()->setCurrentIndex(RekenPagina); }
    QSpinBox* Spin(int relatie) { return Control<QSpinBox>(&FForm, Naam("SpinEdit", relatie).toLatin1()); }
    // ComboBox1 to ComboBox4 are the entry lanes of arms 1 to 4, and ComboBox5 holds the circle's
    // lanes.
    QComboBox* Combo(int nummer) { return Control<QComboBox>(&FForm, Naam("ComboBox", nummer).toLatin1()); }
    QCheckBox* Arm(int arm) { return Control<QCheckBox>(&FForm, Naam("CheckBox", arm).toLatin1()); }
    QWidget* Widget(const QString& naam) { return Control<QWidget>(&FForm, naam.toLatin1()); }
    const SchetsBeeld& Schets() { return *Control<SchetsBeeld>(&FForm, "BrilonImage"); }

    // Chooses item `index` of a lane combo with the keyboard, as a user does.
    void Kies(QComboBox* combo, int index)
    {
        // The sign of the difference picks the key. Going from index 0 to 2 presses Down twice;
        // going from 2 to 0 presses Up twice.
        const int stappen = index - combo->currentIndex();
        for (int stap = 0; stap < std::abs(stappen); ++stap)
            QTest::keyClick(combo, stappen > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    QStringList RijVanArm(int arm)
    {
        // Collects one arm's six texts in the order of Sleutels.
        QStringList teksten;
        for (const char* label : ResultaatLabels[arm - 1])
            teksten.append(Label(label));
        return teksten;
    }
};

TEST_F(BrilonDialoog, PaginasEnControlsMetHunOpschriften)
{
    EXPECT_EQ(FForm.windowTitle(), "Rotondemodel Brilon/Stuwe");
    PaginasZijn({"Algemeen", "Dimensie", "Intensiteiten", "Rekenen"});
    QStringList verwacht = {" Algemene gegevens: ",
                            " Aantal rijstroken op toerit: ",
                            " Aantal rijstro&ken op rotonde: ",
                            " &Datum en tijd telling (spitsuur): ",
                            " Intensiteiten spitsuur: ",
                            " Berekening: ",
                            " Grenswaarden: "};
    // GroepTitels() is compared sorted, so only which titles exist matters, not their order.
    verwacht.sort();
    EXPECT_EQ(GroepTitels(), verwacht);

    for (int arm = 1; arm <= 4; ++arm) {
        EXPECT_EQ(Arm(arm)->text(), QStringLiteral("Arm %1").arg(arm));
        EXPECT_TRUE(Arm(arm)->isChecked());
        // Labels 6 to 9 caption the entry-lane combos of arms 1 to 4, with "&" marking the
        // mnemonic.
        EXPECT_EQ(Label(Naam("Label", arm + 5).toLatin1()), QStringLiteral("Arm &%1:").arg(arm));
        EXPECT_EQ(Combo(arm)->count(), 2);
        EXPECT_EQ(Combo(arm)->itemText(1), "2");
    }
    EXPECT_EQ(Label("Label2"), "Arm &1 (rechts):");
    EXPECT_EQ(Label("Label5"), "Arm &4 (boven):");
    // The circle offers one to three lanes; the entries offer one or two.
    ASSERT_EQ(Combo(5)->count(), 3);
    EXPECT_EQ(Combo(5)->itemText(2), "3");
    // Every relation spin starts at 0 and steps by 10, and each relation has its own image widget.
    for (int relatie = 1; relatie <= 12; ++relatie) {
        EXPECT_EQ(Spin(relatie)->minimum(), 0);
        EXPECT_EQ(Spin(relatie)->maximum(), 999999999);
        EXPECT_EQ(Spin(relatie)->singleStep(), 10);
        EXPECT_EQ(Spin(relatie)->value(), 0);
        EXPECT_NE(FForm.findChild<QWidget*>(Naam("Image", relatie)), nullptr) << relatie;
    }
    const QList<std::pair<const char*, QString>> hints = {
        {"PelvaroButton", "Presenteer intensiteiten via Pelvaro (stromendiagram)"},
        {"HelpButton", "Help"},
        {"PasteIntButton", "Intensiteiten kopiëren/plakken uit scherm \"Methode Harders\""},
        {"FactorButton", "Vermenigvuldig intensiteiten met factor..."},
    };
    for (const auto& [naam, hint] : hints)
        EXPECT_EQ(Control<QAbstractButton>(&FForm, naam)->toolTip(), hint) << naam;
    // The panel is two pixels larger than the sketch in each direction, and the Shape widgets are
    // one-pixel lines.
    EXPECT_EQ(Widget("TekeningPanel")->size(), QSize(290, 290));
    EXPECT_EQ(Widget("BrilonImage")->size(), QSize(288, 288));
    EXPECT_EQ(Widget("Shape16")->height(), 1);
    EXPECT_EQ(Widget("Shape13")->height(), 1);
    EXPECT_EQ(Widget("Shape2")->width(), 1);
    EXPECT_EQ(Widget("Shape3")->width(), 1);
    // Before any traffic is entered, each row shows zeros with the units "pae" and "sec.".
    for (int arm = 1; arm <= 4; ++arm)
        EXPECT_EQ(RijVanArm(arm), QStringList({"0", "0", "0", "0", "0 pae", "0 sec."})) << arm;
}

// The worked example on arm 1: circulating 1000, entry 400, one lane on circle
// and entry: C = Round(1089 * 2.7182818^-0.742) = 519, ratio 0,77, waiting
// time 22 s, queue 2.
TEST_F(BrilonDialoog, VoorbeeldOpDePaginaRekenen)
{
    Openen(MetIntensiteiten({100, 200, 100, 0, 600, 300, 0, 0, 100, 0, 0, 0}));
    Rekenen();
    // The ratio is 400 / 519 = 0.771, shown as 0,77. With no circulating traffic the exponent is
    // zero, so capacity is the full 1089, as arm 2 shows below.
    EXPECT_EQ(RijVanArm(1), QStringList({"1000", "400", "519", "0,77", "2 pae", "22 sec."}));

    // Without traffic each entry has the capacity A of its lanes.
    PageControl()->setCurrentIndex(2);
    for (int relatie = 1; relatie <= 12; ++relatie)
        Spin(relatie)->setValue(0);
    Rekenen();
    EXPECT_EQ(RijVanArm(2), QStringList({"0", "0", "1089", "0,00", "0 pae", "0 sec."}));
    // The spins changed but nothing was confirmed, so the project still holds R5 = 600.
    EXPECT_EQ(Project().BrilonIntenR5, 600) << "computing stores nothing";
}

TEST_F(BrilonDialoog, EenArmDieNietMeedoetVerdwijntMetZijnRelaties)
{
    const struct {
        int arm;
        QList<int> relaties;  // those that touch the arm
        QStringList rijen;    // its street-name and entry-lane rows
    } gevallen[] = {
        {4, {1, 5, 9, 10, 11, 12}, {"Label5", "Edit5", "Label9", "ComboBox4", "Panel4"}},
        {2, {3, 4, 5, 6, 7, 11}, {"Label3", "Edit3", "Label7", "ComboBox2", "Panel2"}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.arm);
        vdl::Intensiteiten12 intensiteiten;
        // Relation n starts at 99 + n. The relations of the arm that leaves must drop to 0, while
        // all others keep their value.
        for (int r = 0; r < 12; ++r)
            intensiteiten[std::size_t(r)] = 100 + r;
        vdl::ProjectData data = MetIntensiteiten(intensiteiten);
        // Two lanes on the circle let the arm's entry take two lanes first. The test can then see
        // that leaving resets the entry to one lane.
        data.BrilonRijstrokenRotonde = "2";
        Openen(data);
        Combo(geval.arm)->setCurrentIndex(1);
        PageControl()->setCurrentIndex(2);
        const QSize maat = FForm.size();

        QTest::mouseClick(Arm(geval.arm), Qt::LeftButton);
        ASSERT_FALSE(Arm(geval.arm)->isChecked());
        // The layouts' pending requests, which would resize the dialog.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(FForm.size(), maat) << "the dialog keeps its size";
        for (int relatie = 1; relatie <= 12; ++relatie) {
            const bool weg = geval.relaties.contains(relatie);
            EXPECT_EQ(Spin(relatie)->isHidden(), weg) << relatie;
            EXPECT_EQ(Spin(relatie)->value(), weg ? 0 : 99 + relatie) << relatie;
        }
        for (const QString& naam : geval.rijen)
            EXPECT_TRUE(Widget(naam)->isHidden()) << naam.toStdString();
        EXPECT_EQ(Combo(geval.arm)->currentIndex(), 0);
        EXPECT_TRUE(FForm.FormulierGewijzigd());

        // Checking the arm again shows its relations, but the old values do not come back; they
        // stay 0.
        QTest::mouseClick(Arm(geval.arm), Qt::LeftButton);
        for (int relatie : geval.relaties) {
            EXPECT_FALSE(Spin(relatie)->isHidden()) << relatie;
            EXPECT_EQ(Spin(relatie)->value(), 0) << relatie;
        }
        for (const QString& naam : geval.rijen)
            EXPECT_FALSE(Widget(naam)->isHidden()) << naam.toStdString();
    }
}

// A file may keep traffic of an arm that does not take part; it counts as
// nothing and the dialog shows and stores it so.
TEST_F(BrilonDialoog, RelatiesVanEenArmDieNietMeedoetUitEenBestandZijnLeeg)
{
    // The file gives arm 3's relations 2, 6, 7, 8, 9 and 10 traffic, plus a two-lane entry,
    // although the arm is out.
    vdl::ProjectData data = MetIntensiteiten({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    data.BrilonArm3DoetMee = false;
    data.BrilonRijstrokenArm3 = "2";
    data.BrilonRijstrokenRotonde = "2";
    Openen(data);
    for (int relatie : {2, 6, 7, 8, 9, 10}) {
        EXPECT_TRUE(Spin(relatie)->isHidden()) << relatie;
        EXPECT_EQ(Spin(relatie)->value(), 0) << relatie;
    }
    EXPECT_EQ(Spin(1)->value(), 10);
    EXPECT_EQ(Combo(3)->currentIndex(), 0);
    EXPECT_TRUE(Widget("Panel3")->isHidden());
    // Clearing these values on load does not count as a change, yet OK stores the cleared values.
    EXPECT_FALSE(FForm.FormulierGewijzigd());
    Ok();
    EXPECT_EQ(Project().BrilonIntenR8, 0);
    EXPECT_EQ(Project().BrilonIntenR1, 10);
    EXPECT_EQ(Project().BrilonRijstrokenArm3, "1");
    EXPECT_FALSE(Project().BrilonArm3DoetMee);
}

TEST_F(BrilonDialoog, TweeRijstrokenOpEenToeritVragenTweeOpDeRotonde)
{
    Openen({});
    // Choosing two lanes on entry 2 while the circle has one raises the circle to two and warns
    // once.
    Kies(Combo(2), 1);
    EXPECT_EQ(Combo(5)->currentText(), "2");
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    const EVcl::Melding& melding = FMeldingen.Meldingen()[0];
    EXPECT_EQ(melding.soort, EVcl::Waarschuwing);
    EXPECT_EQ(melding.caption, "Vandrelo");
    EXPECT_EQ(melding.title, "");
    EXPECT_EQ(melding.msg, DimensieMelding);
    EXPECT_EQ(melding.knoppen, QStringList{"&OK"});

    // One lane on the circle again: refused the same way.
    Kies(Combo(5), 0);
    EXPECT_EQ(Combo(5)->currentText(), "2");
    EXPECT_EQ(MeldingTeksten(), QStringList({DimensieMelding, DimensieMelding}));

    // Three lanes on the circle, or one-lane entries only, are fine.
    Kies(Combo(5), 2);
    Kies(Combo(2), 0);
    Kies(Combo(5), 0);
    EXPECT_EQ(Combo(5)->currentText(), "1");
    // None of the last three choices warns, so the count stays at two.
    EXPECT_EQ(FMeldingen.Meldingen().size(), 2);
    Ok();
    EXPECT_EQ(Project().BrilonRijstrokenRotonde, "1");
}

// The roundabout beside the inputs follows the arms and lanes at once,
// before OK, as the picture of a project that holds the change; the
// intensities leave it.
TEST_F(BrilonDialoog, DeSchetsVolgtDeArmenEnRijstroken)
{
    // Each case makes one change in the dialog and the matching change to a project, and the
    // sketch must equal that project's picture. In the third case the circle is raised along with
    // the entry.
    SchetsVolgtElkeWijziging(
        "BrilonImage",
        {{"arm 4 doet niet mee", [this] { Arm(4)->click(); }, [](vdl::ProjectData& d) { d.BrilonArm4DoetMee = false; }},
         {"arm 2 doet niet mee", [this] { Arm(2)->click(); }, [](vdl::ProjectData& d) { d.BrilonArm2DoetMee = false; }},
         {"twee rijstroken op toerit 1, dus ook op de rotonde", [this] { Kies(Combo(1), 1); },
          [](vdl::ProjectData& d) {
              d.BrilonRijstrokenArm1 = "2";
              d.BrilonRijstrokenRotonde = "2";
          }},
         {"drie rijstroken op de rotonde", [this] { Kies(Combo(5), 2); },
          [](vdl::ProjectData& d) { d.BrilonRijstrokenRotonde = "3"; }}});
    EXPECT_EQ(Schets().Beeld().size(), QSize(288, 288));

    // Arm 4 gone: no label and no numbers of the relations into or out of it.
    Openen({});
    // SchetsTeksten returns the texts drawn in the sketch.
    const std::set<std::string> vierArmen = SchetsTeksten(Schets());
    for (const char* tekst : {"Arm 4", "11", "12"})
        EXPECT_TRUE(vierArmen.count(tekst)) << tekst;
    Arm(4)->click();
    const std::set<std::string> drieArmen = SchetsTeksten(Schets());
    for (const char* tekst : {"Arm 4", "11", "12"})
        EXPECT_FALSE(drieArmen.count(tekst)) << tekst;
    EXPECT_TRUE(drieArmen.count("Arm 3"));

    // A two-lane entry of an arm that leaves is one lane again, in the picture too.
    Openen({});
    // Two lanes on the circle come first, so entry 3 can take two lanes without the circle
    // changing.
    Kies(Combo(5), 1);
    const QImage tweeOpRotonde = Schets().Beeld();
    Kies(Combo(3), 1);
    // Leaving and returning resets entry 3 to one lane, so the picture matches the one taken
    // before that choice.
    Arm(3)->click();
    Arm(3)->click();
    EXPECT_EQ(Schets().Beeld(), tweeOpRotonde);

    Spin(2)->setValue(500);
    EXPECT_EQ(Schets().Beeld(), tweeOpRotonde) << "intensities are not in the sketch";
}

// Loading does not check: a file with a two-lane entry on a one-lane circle
// stays as it is until a lane is chosen.
TEST_F(BrilonDialoog, LadenControleertDeDimensieNiet)
{
    vdl::ProjectData data;
    data.BrilonRijstrokenArm1 = "2";
    Openen(data);
    EXPECT_EQ(Combo(1)->currentText(), "2");
    EXPECT_EQ(Combo(5)->currentText(), "1");
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
    // The next lane choice, two lanes on entry 3, triggers the check. It raises the circle and
    // warns once.
    Kies(Combo(3), 1);
    EXPECT_EQ(Combo(5)->currentText(), "2");
    EXPECT_EQ(MeldingTeksten(), QStringList{DimensieMelding});
}

// For many project files: every label equals what `vandrelo --bereken`
// prints for the file, the rows shown are those of the arms that take part,
// and OK without a change gives back the same project and a clean document.
TEST_F(BrilonDialoog, AlsDeOpdrachtregelEnOkLaatHetProjectGelijk)
{
    QTemporaryDir map;
    // A fixed seed makes the 150 random projects the same on every run.
    std::mt19937 toeval(20260613);
    for (int n = 0; n < 150; ++n) {
        const vdl::ProjectData data = WillekeurigProject(toeval);
        SCOPED_TRACE(n);
        // The "Brilon" member holds one object per arm, "Arm1" to "Arm4", each with "DoetMee" and
        // the six keys of Sleutels.
        const QJsonObject regel = BerekenRegelVanBestand(data, map.filePath("rotonde.vdl"));
        const QJsonObject brilon = regel.value("Brilon").toObject();
        // The global project is cleared before reading, so only what the file holds is loaded.
        Project() = {};
        ASSERT_TRUE(DataBestandOpenen(map.filePath("rotonde.vdl").toStdString(), Project(), Document()));
        OpenenZoalsHetIs();
        Rekenen();
        for (int arm = 1; arm <= 4; ++arm) {
            const QJsonObject verwacht = brilon.value(QStringLiteral("Arm%1").arg(arm)).toObject();
            // An arm's result panel is visible exactly when the command line reports that the arm
            // takes part.
            EXPECT_EQ(!Widget(Naam("Panel", arm))->isHidden(), verwacht.value("DoetMee").toBool()) << arm;
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(Label(ResultaatLabels[arm - 1][k]), verwacht.value(Sleutels[k]).toString())
                    << ResultaatLabels[arm - 1][k];
        }
        // No warning appears even for files that pair a two-lane entry with a one-lane circle,
        // because loading does not check the lane rule.
        EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());

        OkLaatHetProjectGelijk(data, "Brilon");
        // Going back to the first page makes the next Rekenen() a page change again.
        PageControl()->setCurrentIndex(0);
    }
}

TEST_F(BrilonDialoog, ElkeWijzigingSlaatOpEnMarkeertHetDocument)
{
    // Edit4 holds arm 3's street name, and its newline is stored as a space. Clicking CheckBox1
    // takes out only arm 1. SpinEdit12 gains one step of 10.
    ElkeWijzigingSlaatOp(
        {
            {"Edit1",
             [](QWidget* f) {
                 // End puts the cursor behind the loaded text, so " Noord" is appended.
                 QTest::keyClick(Control<QLineEdit>(f, "Edit1"), Qt::Key_End);
                 QTest::keyClicks(Control<QLineEdit>(f, "Edit1"), " Noord");
             },
             [](const vdl::ProjectData& p) {
                 return p.Omschrijving == "Kruispunt Straat1 / Straat2 in Demodorp Noord";
             }},
            {"Edit4", [](QWidget* f) { Control<QLineEdit>(f, "Edit4")->setText("Ringweg\nwest"); },
             [](const vdl::ProjectData& p) { return p.Arm3 == "Ringweg west"; }},
            {"CheckBox1", [](QWidget* f) { Control<QCheckBox>(f, "CheckBox1")->click(); },
             [](const vdl::ProjectData& p) { return !p.BrilonArm1DoetMee && p.BrilonArm2DoetMee; }},
            {"ComboBox3", [](QWidget* f) { Control<QComboBox>(f, "ComboBox3")->setCurrentIndex(1); },
             [](const vdl::ProjectData& p) { return p.BrilonRijstrokenArm3 == "2"; }},
            {"ComboBox5", [](QWidget* f) { Control<QComboBox>(f, "ComboBox5")->setCurrentIndex(2); },
             [](const vdl::ProjectData& p) { return p.BrilonRijstrokenRotonde == "3"; }},
            {"Edit6", [](QWidget* f) { Control<QLineEdit>(f, "Edit6")->setText("vrijdag 16.00 uur"); },
             [](const vdl::ProjectData& p) { return p.BrilonTelling == "vrijdag 16.00 uur"; }},
            {"SpinEdit12", [](QWidget* f) { Control<QSpinBox>(f, "SpinEdit12")->stepUp(); },
             [](const vdl::ProjectData& p) { return p.BrilonIntenR12 == 10; }},
        },
        "Brilon");
}

TEST_F(BrilonDialoog, AnnulerenSlaatNietsOp)
{
    Openen({});
    Spin(4)->setValue(450);
    Arm(2)->click();
    Combo(5)->setCurrentIndex(2);
    // Cancel stores nothing and sets no report subject, after a spin, an arm and the circle combo
    // have all changed.
    Annuleren();
    EXPECT_EQ(FForm.result(), QDialog::Rejected);
    EXPECT_TRUE(Project() == vdl::ProjectData{});
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "");
}

TEST_F(BrilonDialoog, FactorButtonVermenigvuldigtDeTwaalfRelaties)
{
    Openen(MetIntensiteiten({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 125}));
    bool gezien = false;
    // The callback runs inside the modal factor dialog, enters factor 2 and confirms with Button1.
    BijModaalVenster([&](QWidget* venster) {
        gezien = qobject_cast<TFactorForm*>(venster) != nullptr;
        ASSERT_TRUE(gezien);
        venster->findChild<QLineEdit*>("FactorEdit")->setText("2");
        venster->findChild<QPushButton*>("Button1")->click();
    });
    QTest::mouseClick(Control<QToolButton>(&FForm, "FactorButton"), Qt::LeftButton);
    EXPECT_TRUE(gezien);
    // Each value doubles: 10·n becomes 20·n, and 125 on relation 12 becomes 250.
    for (int relatie = 1; relatie <= 11; ++relatie)
        EXPECT_EQ(Spin(relatie)->value(), 20 * relatie) << relatie;
    EXPECT_EQ(Spin(12)->value(), 250);
    EXPECT_TRUE(FForm.FormulierGewijzigd());
}

// The Harders streams as last confirmed there; those of an arm that does
// not take part here stay empty.
TEST_F(BrilonDialoog, PasteIntButtonNeemtDeHardersIntensiteitenOver)
{
    vdl::ProjectData data;
    data.BrilonArm1DoetMee = false;
    vdl::IntensiteitenOpslaan(data, vdl::Module::Harders, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    Openen(data);
    // The confirmation that the click raises is answered Yes in advance.
    FMeldingen.Antwoord(EVcl::MrYes);
    QTest::mouseClick(Control<QToolButton>(&FForm, "PasteIntButton"), Qt::LeftButton);
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    EXPECT_EQ(FMeldingen.Meldingen()[0].msg, "Intensiteiten kopiëren/plakken uit venster \"Methode Harders\" ?");
    // Arm 1 is out, so its relations 1, 2, 3, 4, 8 and 12 stay 0. The other relations take the
    // values stored for the other module: 15, 16, 17, 19, 20 and 21.
    const QList<int> zonderArm1 = {0, 0, 0, 0, 15, 16, 17, 0, 19, 20, 21, 0};
    for (int relatie = 1; relatie <= 12; ++relatie)
        EXPECT_EQ(Spin(relatie)->value(), zonderArm1[relatie - 1]) << relatie;
    EXPECT_TRUE(FForm.FormulierGewijzigd());
}

TEST_F(BrilonDialoog, PelvaroButtonGeeftDeRotondeDoor)
{
    QTemporaryDir map;
    // Program settings are saved here and restored at the end, because the test points the export
    // path at its own script.
    const ProgrammaInstellingenRecord bewaard = ProgrammaInstellingen();
    // A stand-in for Pelvaro that keeps a copy of what it is handed.
    const QString script = map.filePath("pelvaro");
    QFile bestand(script);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // The script copies the file it is given under a temporary name and then renames it. kopie.pvr
    // therefore appears only once it is complete, and the wait below never reads a half-written
    // copy.
    bestand.write(QStringLiteral("#!/bin/sh\ncp \"$1\" '%1/kopie.tmp'\nmv '%1/kopie.tmp' '%1/kopie.pvr'\n")
                      .arg(map.path())
                      .toUtf8());
    bestand.close();
    bestand.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ProgrammaInstellingen().PathToPelvaro = script;
    QList<std::function<void()>> naWachten;
    // Delayed follow-ups of the export are collected instead of scheduled, and they run at the end
    // of the test.
    ZetPelvaroUitstel([&](std::chrono::milliseconds, std::function<void()> daarna) { naWachten.append(daarna); });

    vdl::ProjectData data = MetIntensiteiten({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    data.BrilonArm3DoetMee = false;
    data.Omschrijving = "Rotonde Stationsweg";
    data.BrilonTelling = "vrijdag 16.00 uur";
    Openen(data);
    QTest::mouseClick(Control<QToolButton>(&FForm, "PelvaroButton"), Qt::LeftButton);
    const QString kopie = map.filePath("kopie.pvr");
    // Waits up to ten seconds for the started process to make its copy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(kopie); }, 10000));
    QFile gekopieerd(kopie);
    ASSERT_TRUE(gekopieerd.open(QIODevice::ReadOnly));
    // The copy must match byte for byte, CR LF line ends included.
    EXPECT_EQ(gekopieerd.readAll(),
              QByteArray("210\r\n124-rotonde\r\nIntensiteiten Rotonde Stationsweg\r\nvrijdag 16.00 uur\r\n"
                         "Straatnaam arm 1\r\nStraatnaam arm 2\r\nStraatnaam arm 3\r\nStraatnaam arm 4\r\n"
                         "3\r\n0\r\n1\r\n4\r\n0\r\n5\r\n0\r\n0\r\n0\r\n12\r\n11\r\n0\r\n"));
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
    // Pending follow-ups run before the delay hook and the settings are reset.
    for (const auto& daarna : naWachten)
        daarna();
    ZetPelvaroUitstel({});
    ProgrammaInstellingen() = bewaard;
}
