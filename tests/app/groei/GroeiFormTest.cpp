/*
 * Tests the growth-sensitivity window TGroeiForm. It shows a table of critical factors and one
 * chart per module with traffic; edits to the factor range and to the growth assumptions recompute
 * them; OK and Cancel decide what reaches the report and the project. A second fixture checks the
 * sweep's critical factors against the module dialogs themselves, by applying the factor one
 * hundredth below it and then at it. A third checks the main window's action, menu and toolbar
 * placement, and that the window is made on first use and then reused. The first two fixtures
 * reset the global Project() in SetUp, so tests start from the example project.
 */
#include "app/modules/ModuleTestHulp.h"
#include "app/shell/HoofdFormOmgeving.h"
#include "app/toolkit/MeldingOpnemer.h"
#include "core/TestProject.h"

#include "groei/GrafiekBeeld.h"
#include "groei/GroeiForm.h"
#include "groei/GroeiTeksten.h"
#include "harders/HardersForm.h"
#include "model/GetalTekst.h"
#include "modules/BrilonForm.h"
#include "modules/SlopForm.h"
#include "report/RapportBeheer.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>

#include <algorithm>
#include <stdexcept>

namespace {

// Shared by the SetUp of both fixtures below, so the sweep and the window see the same project.
vdl::ProjectData Groeivoorbeeld()
{
    return TestProject("Groeivoorbeeld.vdl");
}

class GroeiForm : public testing::Test {
protected:
    void SetUp() override
    {
        // Document() is reset as well, so later checks on BestandGewijzigd and the report subject
        // see only what the window itself did.
        Project() = Groeivoorbeeld();
        Document() = {};
    }

    void Openen()
    {
        // Hiding first makes show() take effect even on a visible form, so each call makes the
        // window reread the project; the tests that reopen after OK or Cancel rely on this.
        FForm.hide();
        FForm.show();
        // Lets queued events run before the test reads the table or the charts.
        QCoreApplication::processEvents();
    }

    QString Cel(int rij, int kolom)
    {
        const QTableWidgetItem* cel = Control<QTableWidget>(&FForm, "KritiekeTabel")->item(rij, kolom);
        // A cell without an item gives an empty string, so a wrong row fails the comparison
        // instead of dereferencing null.
        return cel ? cel->text() : QString();
    }

    // Types `tekst` over a factor box's text, as a user does; each keystroke counts.
    void Typ(const char* naam, const QString& tekst)
    {
        auto* spin = Control<QSpinBox>(&FForm, naam);
        // Selecting first makes the typed text replace the old value rather than be inserted into
        // it.
        spin->selectAll();
        QTest::keyClicks(spin, tekst);
    }

    // Collects the messages the window reports; tests count them after a refused OK.
    MeldingOpnemer FMeldingen;
    QWidget FHoofdVenster;
    // Declared after FHoofdVenster, so the form is destroyed first and the parent never deletes a
    // child that is still owned as a member.
    TGroeiForm FForm{&FHoofdVenster};
};

TEST_F(GroeiForm, TableAndAChartPerModuleWithTraffic)
{
    // The base year is fixed so the year column does not follow today: 1,63 is first reached after
    // 33 years, 2026 + 33 = 2059.
    Project().Groei.Basisjaar = 2026;
    Openen();
    EXPECT_EQ(FForm.windowTitle(), "Groeigevoeligheid");
    const QTableWidget* tabel = Control<QTableWidget>(&FForm, "KritiekeTabel");
    ASSERT_EQ(tabel->rowCount(), 7);
    EXPECT_EQ(tabel->horizontalHeaderItem(3)->text(), "Kritieke factor");
    EXPECT_EQ(tabel->horizontalHeaderItem(4)->text(), "Jaar");
    // 1,63 at 1,50 % a year: 1,015^32 = 1,610, 1,015^33 = 1,634.
    const QStringList harders = {Cel(2, 0), Cel(2, 1), Cel(2, 2), Cel(2, 3), Cel(2, 4), Cel(2, 5)};
    EXPECT_EQ(harders,
              QStringList({"Harders", "417 pae/uur (stroom 4)", "Acceptabel: Nee", "1,63", "2059", "stroom 4"}));
    // Row 6 gives no judgement, and no critical factor is expected there.
    EXPECT_EQ(Cel(6, 2), "geen oordeel");
    EXPECT_FALSE(Control<QLabel>(&FForm, "GeenVerkeer")->isVisible());

    const QList<GrafiekBeeld*> grafieken = FForm.findChildren<GrafiekBeeld*>();
    // findChildren also returns hidden charts, which is why the title check below also demands
    // isVisible().
    ASSERT_EQ(grafieken.size(), 5);
    for (const char* titel : {"Intensiteitscriterium van Slop", "Methode Harders", "Rotondemodel Brilon/Stuwe",
                              "Wachttijdformule van Ak\u00E7elik", "Oversteekbaarheid"}) {
        EXPECT_TRUE(std::any_of(grafieken.begin(), grafieken.end(), [&](const GrafiekBeeld* g) {
            const auto& records = g->Tekening().Records();
            return g->isVisible() && std::any_of(records.begin(), records.end(), [&](const vdl::MetafileRecord& r) {
                       const auto* tekst = std::get_if<vdl::TekstRecord>(&r);
                       return tekst && tekst->Tekst == titel;
                   });
        })) << titel;
    }
    // Each chart has the years along its top, from the window's assumptions.
    for (const GrafiekBeeld* g : grafieken) {
        const auto& records = g->Tekening().Records();
        EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const vdl::MetafileRecord& r) {
            const auto* tekst = std::get_if<vdl::TekstRecord>(&r);
            return tekst && tekst->Tekst.starts_with("Jaar");
        })) << g->objectName().toStdString();
    }
}

TEST_F(GroeiForm, AnotherRangeComputesAgainAndAWrongOneIsSaidAndNotAccepted)
{
    Openen();
    // Row 5's critical factor is 2,00 in the default range; it lies beyond a range that ends at
    // 1,50.
    EXPECT_EQ(Cel(5, 3), "2,00");
    Typ("TotEdit", "1.5");
    // The spin box holds hundredths, so "1.5" becomes 150.
    EXPECT_EQ(Control<QSpinBox>(&FForm, "TotEdit")->value(), 150) << "a decimal point as well as a comma";
    EXPECT_EQ(Cel(5, 3), "> 1,50") << "Akcelik's x reaches 1,00 at 2,00";

    // A lower bound of 2,00 above the upper bound of 1,50 is refused: the error label is shown,
    // the table keeps its last valid results and OK does not close the window.
    Typ("VanEdit", "2");
    EXPECT_EQ(LabelTekst(&FForm, "BereikFout"), "De kleinste factor is groter dan de grootste.");
    EXPECT_EQ(Cel(5, 3), "> 1,50") << "the last valid results stay";
    Control<QPushButton>(&FForm, "Button1")->click();
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    EXPECT_EQ(FMeldingen.Meldingen().front().msg, "De kleinste factor is groter dan de grootste.");
    EXPECT_TRUE(FForm.isVisible());
    // The refused OK leaves the report subject as it was, empty after SetUp.
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "");
}

// The step only sets the chart's points: the critical factors stay those
// found to the hundredth. Akçelik without a saturation flow fails today.
TEST_F(GroeiForm, CriticalFactorsWhateverTheStepAkcelikWithoutSaturationFlow)
{
    // With AkcelikK at 0, row 5 has no capacity ("-") and is judged failing already at the bottom
    // of the range.
    Project().AkcelikK = 0;
    Openen();
    EXPECT_EQ(Cel(0, 3), "1,39");
    const QStringList akcelik = {Cel(5, 0), Cel(5, 1), Cel(5, 2), Cel(5, 3)};
    EXPECT_EQ(akcelik, QStringList({"Ak\u00E7elik", "-", "Verzadigingsgraad \u2265 1,00", "al bij 1,00"}));
    // With a step of 0,25 from 0,50 the points are 1,25 and 1,50 around the limit; a search over
    // those points alone would report 1,50, not 1,39.
    Typ("StapEdit", "0,25");
    // The range holds hundredths: 0,25 is stored as 25.
    EXPECT_EQ(FForm.Bereik().Stap, 25);
    EXPECT_EQ(Cel(0, 3), "1,39") << "not 1,50, the next factor of the range";
}

TEST_F(GroeiForm, OkMakesTheGrowthTheReportWithItsRangeCancelKeepsTheOld)
{
    Openen();
    // 0,05 is 5 hundredths; with the default bounds the range becomes {50, 300, 5}.
    Typ("StapEdit", "0,05");
    Control<QPushButton>(&FForm, "Button1")->click();
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "Groeigevoeligheid");
    // The range belongs to the report input only, so OK does not mark the project file as changed.
    EXPECT_FALSE(Document().BestandGewijzigd) << "the range is no part of the project";
    const vdl::GroeiRapportInvoer rapport = FForm.RapportInvoer();
    EXPECT_EQ(rapport.Resultaat.Bereik, (vdl::GroeiBereik{50, 300, 5}));
    EXPECT_EQ(rapport.Omschrijving, "Kruispunt Stationsweg / Molenstraat in Demodorp");

    // Reopening after OK shows the accepted step of 0,05.
    Openen();
    EXPECT_EQ(Control<QSpinBox>(&FForm, "StapEdit")->text(), "0,05");
    Typ("StapEdit", "0,10");
    // Cancel drops the typed 0,10: the report input keeps step 5 and the next opening shows 0,05
    // again.
    Control<QPushButton>(&FForm, "Button2")->click();
    EXPECT_EQ(FForm.RapportInvoer().Resultaat.Bereik.Stap, 5);
    Openen();
    EXPECT_EQ(Control<QSpinBox>(&FForm, "StapEdit")->text(), "0,05");
}

// Harders fails at 1,63 (row 2): 33 years at 1,50 %, 20 at 2,5 %
// (1,025^19 = 1,599, 1,025^20 = 1,639), never without growth.
TEST_F(GroeiForm, TheAssumptionsGiveTheYearAndChangedOnesAreStoredWithOk)
{
    Openen();
    // Without a fixed base year the window starts from today's year, so row 2's year is today +
    // 33.
    const int vandaag = int(vdl::Vandaag().year());
    EXPECT_EQ(Control<QSpinBox>(&FForm, "BasisjaarEdit")->value(), vandaag) << "not fixed yet: the year of today";
    EXPECT_EQ(Control<QLineEdit>(&FForm, "GroeiEdit")->text(), "1,50");
    EXPECT_EQ(Cel(2, 4), QString::number(vandaag + 33));

    // OK without a change fixes nothing: the project stays as it was.
    Control<QPushButton>(&FForm, "Button1")->click();
    // GroeiAannames stays default-constructed, which the tests treat as "nothing fixed".
    EXPECT_EQ(Project().Groei, vdl::GroeiAannames{});
    EXPECT_FALSE(Document().BestandGewijzigd);

    Openen();
    auto* groei = Control<QLineEdit>(&FForm, "GroeiEdit");
    // Each case lists the text typed, the year row 2 then shows for base year 2020, and the error
    // label; both a point and a comma are decimal separators, and zero or negative growth never
    // reaches the critical factor.
    const struct {
        const char* getypt;
        QString jaar;
        QString fout;
    } gevallen[] = {
        {"2.5", "2040", ""},
        {"2,50", "2040", ""},
        {"0", "niet bij deze groei", ""},
        {"-1,5", "niet bij deze groei", ""},
        // Each keystroke counts: what stays is the last valid text's, "25,0"
        // (1,25^3 = 1,95) and "1,12" (1,0112^43 = 1,614, 1,0112^44 = 1,632).
        {"25,01", "2023", "De groei per jaar is een percentage van -10,00 tot en met 25,00 in hooguit twee decimalen."},
        {"1,125", "2064", "De groei per jaar is een percentage van -10,00 tot en met 25,00 in hooguit twee decimalen."},
        {"2,5", "2040", ""},
    };
    // The base year is fixed at 2020 before the cases, so 2,5 % gives 2020 + 20 = 2040.
    Control<QSpinBox>(&FForm, "BasisjaarEdit")->setValue(2020);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        groei->selectAll();
        // Keys are typed one at a time, so each prefix of the text is judged as it appears.
        QTest::keyClicks(groei, QString::fromUtf8(g.getypt));
        EXPECT_EQ(Cel(2, 4), g.jaar);
        EXPECT_EQ(LabelTekst(&FForm, "BereikFout"), g.fout);
    }
    Control<QPushButton>(&FForm, "Button1")->click();
    // Growth is stored in hundredths of a percent: 2,50 % is 250.
    EXPECT_EQ(Project().Groei, (vdl::GroeiAannames{2020, 250}));
    EXPECT_TRUE(Document().BestandGewijzigd);
    EXPECT_EQ(FForm.RapportInvoer().Resultaat.Basisjaar, 2020);

    // Cancel leaves the project's assumptions; a wrong one is refused by OK.
    Document() = {};
    Openen();
    EXPECT_EQ(Control<QSpinBox>(&FForm, "BasisjaarEdit")->value(), 2020);
    groei->selectAll();
    // "4" is a valid growth, but Cancel discards it.
    QTest::keyClicks(groei, "4");
    Control<QPushButton>(&FForm, "Button2")->click();
    EXPECT_EQ(Project().Groei, (vdl::GroeiAannames{2020, 250}));
    EXPECT_FALSE(Document().BestandGewijzigd);
    Openen();
    groei->selectAll();
    // "30" is above the highest allowed 25,00, so OK reports one message, keeps the window open
    // and leaves the project's 250.
    QTest::keyClicks(groei, "30");
    Control<QPushButton>(&FForm, "Button1")->click();
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    EXPECT_TRUE(FForm.isVisible());
    EXPECT_EQ(Project().Groei, (vdl::GroeiAannames{2020, 250}));
}

TEST_F(GroeiForm, AProjectWithoutTrafficSaysSo)
{
    // An empty project has no traffic: the label shows the fixed text, the table is hidden and no
    // chart is made.
    Project() = {};
    Openen();
    EXPECT_TRUE(Control<QLabel>(&FForm, "GeenVerkeer")->isVisible());
    EXPECT_EQ(LabelTekst(&FForm, "GeenVerkeer"), QString::fromUtf8(vdl::GroeiZonderVerkeer));
    EXPECT_FALSE(Control<QTableWidget>(&FForm, "KritiekeTabel")->isVisible());
    EXPECT_TRUE(FForm.findChildren<GrafiekBeeld*>().isEmpty());
}

// The critical factor of the sweep against the module dialogs themselves:
// their factor button at one hundredth below it and at it, and what their
// page "Rekenen" then shows.
class KritiekeFactorInDeDialoog : public testing::Test {
protected:
    void SetUp() override
    {
        Project() = Groeivoorbeeld();
        // The sweep is computed once per test on the example project; Grens then picks limits out
        // of it.
        FSweep = vdl::GroeiGevoeligheid(Project());
    }

    // Returns a reference into FSweep, valid while the fixture lives. It throws logic_error for a
    // module absent from the sweep, and at() throws out_of_range for a limit index past its list.
    const vdl::GroeiGrens& Grens(vdl::Module module, std::size_t grens) const
    {
        for (const auto& m : FSweep.Modules)
            if (m.Module == module)
                return m.Grenzen.at(grens);
        throw std::logic_error("module ontbreekt");
    }

    // Loads the project into `dialoog` and applies the factor `honderdsten` with its button.
    template <class Form>
    void MetFactor(Form& dialoog, int honderdsten)
    {
        // Reloading the project first makes each factor scale the project's own intensities, not
        // those left by the previous call.
        dialoog.hide();
        dialoog.show();
        // The handler is registered before the click that opens the modal factor dialog; it types
        // the factor, converted from hundredths by FactorTekst, and presses OK.
        BijModaalVenster([&](QWidget* venster) {
            ASSERT_NE(venster, nullptr);
            venster->findChild<QLineEdit*>("FactorEdit")
                ->setText(QString::fromStdString(vdl::FactorTekst(honderdsten)));
            venster->findChild<QPushButton*>("Button1")->click();
        });
        dialoog.FactorButtonClick();
    }

    // Returns the label texts in the order of `namen`.
    static QStringList Labels(QWidget* dialoog, std::initializer_list<const char*> namen)
    {
        QStringList teksten;
        for (const char* naam : namen)
            teksten << LabelTekst(dialoog, naam);
        return teksten;
    }

    MeldingOpnemer FMeldingen;
    QWidget FHoofdVenster;
    vdl::GroeiResultaat FSweep;
};

TEST_F(KritiekeFactorInDeDialoog, HardersFirstReadsNee)
{
    const vdl::GroeiGrens& nee = Grens(vdl::Module::Harders, 0);
    // A limit inside the range has a real Factor, so Factor - 1 is one hundredth below it.
    ASSERT_EQ(nee.Uitkomst, vdl::GroeiUitkomst::BinnenBereik);
    THardersForm harders(&FHoofdVenster);
    // The eight "Acceptabel" labels, one per stream, are the same as the last column of LabelNamen
    // in the comparison test.
    const auto acceptabel = {"Label74",  "Label111", "Label117", "Label123",
                             "Label129", "Label135", "Label141", "Label147"};
    // One hundredth below the critical factor no stream reads "Nee"; at the factor at least one
    // does.
    MetFactor(harders, nee.Factor - 1);
    harders.TabSheet5Show();
    EXPECT_FALSE(Labels(&harders, acceptabel).contains("Nee"));
    MetFactor(harders, nee.Factor);
    harders.TabSheet5Show();
    EXPECT_TRUE(Labels(&harders, acceptabel).contains("Nee"));
    EXPECT_EQ(LabelTekst(&harders, "Label111"), "Nee") << "stream 4 fails first";
}

TEST_F(KritiekeFactorInDeDialoog, BrilonRatioAndWaitingTime)
{
    // Limit 0 is the ratio limit and limit 1 the waiting-time limit, checked in turn below.
    const vdl::GroeiGrens& ic = Grens(vdl::Module::Brilon, 0);
    const vdl::GroeiGrens& wachttijd = Grens(vdl::Module::Brilon, 1);
    TBrilonForm brilon(&FHoofdVenster);
    // Parses each arm's ratio with StringToReal, which reads the comma as the decimal separator,
    // and keeps the largest, starting from 0.
    const auto grootsteIc = [&] {
        double grootste = 0;
        for (const QString& t : Labels(&brilon, {"Label17", "Label25", "Label32", "Label40"}))
            grootste = std::max(grootste, vdl::StringToReal(t.toStdString()));
        return grootste;
    };
    // Takes the number before the first space of each arm's waiting-time text; toInt gives 0 for
    // text that is not a number.
    const auto langsteWachttijd = [&] {
        int langste = 0;
        for (const QString& t : Labels(&brilon, {"Label18", "Label26", "Label33", "Label41"}))
            langste = std::max(langste, t.section(' ', 0, 0).toInt());
        return langste;
    };
    MetFactor(brilon, ic.Factor - 1);
    brilon.TabSheet4Show();
    EXPECT_LT(grootsteIc(), 1.0);
    MetFactor(brilon, ic.Factor);
    brilon.TabSheet4Show();
    EXPECT_GE(grootsteIc(), 1.0);
    EXPECT_EQ(LabelTekst(&brilon, "Label17"), "1,00") << "arm 1";

    MetFactor(brilon, wachttijd.Factor - 1);
    brilon.TabSheet4Show();
    // 20 is the waiting-time limit: at most 20 just below the factor, above 20 at it.
    EXPECT_LE(langsteWachttijd(), 20);
    MetFactor(brilon, wachttijd.Factor);
    brilon.TabSheet4Show();
    EXPECT_GT(langsteWachttijd(), 20);
}

TEST_F(KritiekeFactorInDeDialoog, SlopQualifications)
{
    TSlopForm slop(&FHoofdVenster);
    // Slop has two limits; Label44's text ends with a limit's name only from that limit's factor
    // upwards.
    for (std::size_t g = 0; g < 2; ++g) {
        const vdl::GroeiGrens& grens = Grens(vdl::Module::Slop, g);
        MetFactor(slop, grens.Factor - 1);
        slop.TabSheet4Show();
        EXPECT_FALSE(LabelTekst(&slop, "Label44").endsWith(QString::fromStdString(grens.Naam)));
        MetFactor(slop, grens.Factor);
        slop.TabSheet4Show();
        EXPECT_TRUE(LabelTekst(&slop, "Label44").endsWith(QString::fromStdString(grens.Naam)))
            << LabelTekst(&slop, "Label44").toStdString();
    }
}

class GroeiInHoofdvenster : public HoofdFormTest {};

TEST_F(GroeiInHoofdvenster, ActionBesideProjectDetailsWindowMadeAtFirstUse)
{
    Start();
    QAction* actie = FHoofd->Actie("ActionProjectGroeigevoeligheid");
    ASSERT_NE(actie, nullptr);
    EXPECT_EQ(actie->text(), "G&roeigevoeligheid");
    // Ctrl+G opens the window; the action sits right after project details, both in the Project
    // menu and on the toolbar.
    EXPECT_EQ(actie->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_TRUE(actie->isEnabled());
    const QList<QAction*> project = FHoofd->findChild<QMenu*>("MenuProject")->actions();
    ASSERT_GE(project.size(), 2);
    EXPECT_EQ(project[0], FHoofd->Actie("ActionProjectGegevens"));
    EXPECT_EQ(project[1], actie);
    const QList<QAction*> werkbalk = FHoofd->findChild<QToolBar*>("MainToolBar")->actions();
    const auto gegevens = std::find(werkbalk.begin(), werkbalk.end(), FHoofd->Actie("ActionProjectGegevens"));
    ASSERT_NE(gegevens, werkbalk.end());
    EXPECT_EQ(*std::next(gegevens), actie);
    EXPECT_TRUE(FHoofd->findChild<QToolBar*>("MainToolBar")->widgetForAction(actie)->isVisible());

    EXPECT_EQ(FHoofd->findChild<TGroeiForm*>(), nullptr) << "made at first use";
    Project() = Groeivoorbeeld();
    // Without a report subject there is nothing to preview yet.
    EXPECT_FALSE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));
    // The growth window opens modally on Kies, so the handler that presses its OK is registered
    // first.
    BijModaalVenster([](QWidget* venster) { Control<QPushButton>(venster, "Button1")->click(); });
    Kies("ActionProjectGroeigevoeligheid");
    TGroeiForm* form = FHoofd->findChild<TGroeiForm*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "Groeigevoeligheid");
    EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));

    // The report page is the growth page.
    const vdl::Metafile* pagina = FHoofd->Rapport().TekstOpRapport(vdl::TekenDoel::Export, 800, 1131);
    ASSERT_NE(pagina, nullptr);
    EXPECT_NE(pagina->Tekst().find("\"KRITIEKE FACTOREN\""), std::string::npos);

    // The second opening is cancelled; the same window must serve it, so only one TGroeiForm child
    // exists.
    BijModaalVenster([](QWidget* venster) { Control<QPushButton>(venster, "Button2")->click(); });
    Kies("ActionProjectGroeigevoeligheid");
    EXPECT_EQ(FHoofd->findChildren<TGroeiForm*>().size(), 1) << "kept and reused";
}

}  // namespace
