/*
 * Drives the main window through a module dialog's OK and the report actions, and checks the
 * report window that results. HardersVoorbeeld is the common setup: it opens the project, confirms
 * the Harders dialog, chooses print preview and waits for the delayed redraw. The page's content
 * is read from the text records of the report's metafile. It is compared with the texts of the
 * dialog's labels and with a page composed separately from the project data. Further tests cover
 * which menu actions are enabled, the sheet's printer proportion and scroll bar, the resize timer,
 * scrolling by key and by wheel, replacing and closing the window, and error messages.
 */
#include "RapportOmgeving.h"

#include "harders/HardersForm.h"
#include "report/ProgrammaRapportOpmaak.h"
#include "report/QtTekstMeter.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSpinBox>
#include <QStackedWidget>
#include <QWheelEvent>

// The report window: opened by "Afdruk&voorbeeld" after a module's OK, it
// shows the page composed from that module's dialog, follows the window's
// size after a pause, scrolls by 50 pixels and closes with the document.

namespace {

// The result labels each module's page copies, by dialog.
const QStringList HardersLabels = {"Label70",  "Label71",  "Label72",  "Label73",  "Label74",  "Label76",  "Label77",
                                   "Label109", "Label110", "Label111", "Label113", "Label114", "Label115", "Label116",
                                   "Label117", "Label119", "Label120", "Label121", "Label122", "Label123", "Label125",
                                   "Label126", "Label127", "Label128", "Label129", "Label131", "Label132", "Label133",
                                   "Label134", "Label135", "Label137", "Label138", "Label139", "Label140", "Label141",
                                   "Label143", "Label144", "Label145", "Label146", "Label147"};
// Each name is looked up as a QLabel in its module's dialog, and the label's text must appear
// somewhere on the page.
const QStringList SlopLabels = {"Label44"};
const QStringList BrilonLabels = {"Label14", "Label15", "Label16", "Label17", "Label20", "Label18",
                                  "Label22", "Label23", "Label24", "Label25", "Label27", "Label26",
                                  "Label29", "Label30", "Label31", "Label32", "Label34", "Label33",
                                  "Label37", "Label38", "Label39", "Label40", "Label68", "Label41"};
const QStringList AkcelikLabels = {"Label14", "Label17", "Label20", "Label23",
                                   "Label26", "Label32", "Label35", "Label21"};
const QStringList OversteekLabels = {"Label6",  "Label12", "Label17", "Label25", "Label30",
                                     "Label33", "Label34", "Label35", "Label36", "Label37"};

// Adds to the shared report fixture the Harders setup, a substring search over the page texts, and
// the panel that the client area shows.
class RapportVenster : public RapportTest {
protected:
    // Harders confirmed and its page shown.
    TPapierForm& HardersVoorbeeld()
    {
        StartMetProject();
        ModuleOk("ActionModuleHarders");
        // Preview is enabled only after a module's OK, so these two steps must come in this order.
        Kies("ActionRapportAfdrukvoorbeeld");
        TPapierForm* venster = Venster();
        EXPECT_NE(venster, nullptr);
        // Once the resize timer has run, the page has been composed at the sheet's final size, and
        // the tests can read it.
        WachtOpTekenen(*venster);
        return *venster;
    }

    // Unlike OpPagina, this matches text inside any record, because a label's text may be only
    // part of a line on the page.
    bool PaginaBevat(const QString& tekst) const
    {
        const std::string gezocht = tekst.toStdString();
        for (const std::string& t : PaginaTeksten())
            if (t.find(gezocht) != std::string::npos)
                return true;
        return false;
    }

    // The stacked client area shows either the report window or the document's panel; its current
    // widget tells which.
    QWidget* Paneel() const { return FHoofd->findChild<QStackedWidget*>("ClientGebied")->currentWidget(); }
};

}  // namespace

TEST_F(RapportVenster, NaOkToontHetVoorbeeldDePaginaUitDeDialoog)
{
    using UitProject = std::function<vdl::RapportModuleInvoer(const vdl::ProjectData&)>;
    // Each row ties a module's menu action to its dialog, its result labels, its page title and
    // the function that builds the same module's report input straight from the project.
    const struct {
        const char* actie;
        const char* dialoog;
        QStringList labels;
        const char* titel;
        UitProject uitProject;
    } modules[] = {
        {"ActionModuleSlop", "SlopForm", SlopLabels, "Intensiteitscriterium van Slop",
         vdl::SlopRapportInvoerUitProject},
        {"ActionModuleHarders", "HardersForm", HardersLabels, "Capaciteitsberekening met methode Harders",
         vdl::HardersRapportInvoerUitProject},
        {"ActionModuleBrilonStuwe", "BrilonForm", BrilonLabels, "Rotondemodel Brilon/Stuwe",
         vdl::BrilonRapportInvoerUitProject},
        {"ActionModuleAkcelik", "AkcelikForm", AkcelikLabels, "Wachttijdformule van Ak\u00E7elik",
         vdl::AkcelikRapportInvoerUitProject},
        {"ActionModuleOversteekbaarheid", "OversteekbaarheidForm", OversteekLabels, "Oversteekbaarheid van wegen",
         vdl::OversteekRapportInvoerUitProject},
    };
    for (const auto& m : modules) {
        SCOPED_TRACE(m.actie);
        StartMetProject();
        // Before any module is confirmed, only print setup is available.
        for (const char* actie : {"ActionRapportAfdrukvoorbeeld", "ActionRapportAfdrukken", "ActionRapportExporteren",
                                  "ActionRapportSluiten"})
            EXPECT_FALSE(Ingeschakeld(actie)) << actie;
        EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukinstellingen"));

        // OK makes this module the report's source and enables preview, printing and export. Close
        // stays disabled because no report window is open yet.
        ModuleOk(m.actie);
        for (const char* actie : {"ActionRapportAfdrukvoorbeeld", "ActionRapportAfdrukken", "ActionRapportExporteren"})
            EXPECT_TRUE(Ingeschakeld(actie)) << actie;
        EXPECT_FALSE(Ingeschakeld("ActionRapportSluiten"));

        Kies("ActionRapportAfdrukvoorbeeld");
        TPapierForm* venster = Venster();
        ASSERT_NE(venster, nullptr);
        EXPECT_EQ(venster->windowTitle(), "Afdrukvoorbeeld");
        EXPECT_TRUE(Ingeschakeld("ActionRapportSluiten"));
        // The report window, not the document's panel, is now in the client area.
        EXPECT_NE(Paneel()->objectName(), "UglyLoweredMdiPanel");
        WachtOpTekenen(*venster);

        EXPECT_TRUE(OpPagina(m.titel));
        // The header carries the project's annex number, here Bijlage 3.
        EXPECT_TRUE(OpPagina("Bijlage 3"));
        QWidget* dialoog = FHoofd->findChild<QWidget*>(m.dialoog);
        ASSERT_NE(dialoog, nullptr);
        for (const QString& label : m.labels) {
            const QString tekst = dialoog->findChild<QLabel*>(label)->text();
            EXPECT_FALSE(tekst.isEmpty()) << label.toStdString();
            EXPECT_TRUE(PaginaBevat(tekst)) << label.toStdString() << " " << tekst.toStdString();
        }

        // After OK the dialog holds the project: its page is the one the
        // project's own computation gives, the page of vandrelo --rapport.
        QtTekstMeter meter;
        vdl::Metafile verwacht(meter);
        vdl::Metafile tekening(meter);
        const vdl::ProjectData& p = Project();
        // Composes the page a second time from the project alone, with the program's layout at
        // scale 1.0 and the sheet's size. The dialog path and the project path must then agree
        // text for text.
        vdl::TekstOpRapport(vdl::RapportPaginaUitProject(p, m.uitProject(p)),
                            ProgrammaRapportOpmaak(ProgrammaInstellingen(), 1.0), {}, venster->Papier().width(),
                            venster->Papier().height(), verwacht, tekening);
        EXPECT_EQ(FHoofd->Rapport().RapportMetafile().Tekst(), verwacht.Tekst());

        // The sheet shows it.
        ASSERT_NE(venster->Pagina(), nullptr);
        EXPECT_EQ(venster->Pagina()->Tekst(), verwacht.Tekst()) << "a copy of its own";
        const QImage beeld = Vel(*venster);
        EXPECT_EQ(beeld.size(), venster->Papier());
        // Counts dark pixels on every second row and column. More than 500 shows that the page was
        // actually painted and is not just white.
        int donker = 0;
        for (int y = 0; y < beeld.height(); y += 2)
            for (int x = 0; x < beeld.width(); x += 2)
                donker += qGray(beeld.pixel(x, y)) < 100;
        EXPECT_GT(donker, 500);
    }
}

TEST_F(RapportVenster, HetVelHeeftDeVerhoudingVanDePrinterEnEenScrollbalkAlsHetTeHoogIs)
{
    TPapierForm& venster = HardersVoorbeeld();
    // The built-in PDF printer: A4 (210 x 297 mm) at 600 dpi.
    const QSize printer = venster.PrinterPagina();
    EXPECT_NEAR(printer.width(), 4961, 3);
    EXPECT_NEAR(printer.height(), 7016, 3);
    const QSize papier = venster.Papier();
    // The sheet keeps the printer page's proportion: an 800-pixel-wide sheet on a 4961 by 7016
    // page gets 800 × 7016 / 4961 = 1131.4, rounded to 1131.
    EXPECT_EQ(papier.height(),
              vdl::Rond(static_cast<long double>(papier.width()) * printer.height() / printer.width()));
    // The 900 by 700 window is lower than the sheet, so the scroll bar must show.
    ASSERT_GT(papier.height(), venster.height());
    QScrollBar* balk = venster.verticalScrollBar();
    EXPECT_TRUE(balk->isVisible());
    EXPECT_EQ(papier.width(), venster.viewport()->width() - 10) << "5 pixels each side, beside the scroll bar";
    // The scroll range is the sheet plus 5-pixel margins at top and bottom, minus the viewport's
    // height.
    EXPECT_EQ(balk->maximum(), papier.height() + 10 - venster.viewport()->height());
    // The report's metafile is composed at the sheet's size in pixels.
    EXPECT_EQ(FHoofd->Rapport().RapportMetafile().Breedte(), papier.width());
    EXPECT_EQ(FHoofd->Rapport().RapportMetafile().Hoogte(), papier.height());

    // A window higher than its sheet has no scroll bar.
    FHoofd->resize(600, 1300);
    // The resize first starts the timer; the sheet is measured only after the timer has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return venster.ResizeTimer().isActive(); }));
    WachtOpTekenen(venster);
    ASSERT_LT(venster.Papier().height(), venster.height());
    EXPECT_FALSE(balk->isVisible());
    // Without a scroll bar, the sheet takes the window's full width less both margins.
    EXPECT_EQ(venster.Papier().width(), venster.width() - 10);
}

TEST_F(RapportVenster, NaHetVerkleinenWachtHetVoorbeeldTotHetFormaatRustEnTekentDanOpnieuw)
{
    TPapierForm& venster = HardersVoorbeeld();
    const int breedte = FHoofd->Rapport().RapportMetafile().Breedte();

    FHoofd->resize(1000, 700);
    // The resize has started the timer, and the page is not composed again until it runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return venster.ResizeTimer().isActive(); }));
    EXPECT_EQ(FHoofd->Rapport().RapportMetafile().Breedte(), breedte) << "not yet";
    // Part of the wait gone by, so that a restart would show.
    const int begin = venster.ResizeTimer().remainingTime();
    // Waits until more than 50 ms have passed, so a restarted timer would show a larger remaining
    // time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return venster.ResizeTimer().remainingTime() < begin - 50; }));
    const int rest = venster.ResizeTimer().remainingTime();
    FHoofd->resize(1100, 700);
    // Lets the second resize's events be delivered before the timer is read.
    QCoreApplication::processEvents();
    EXPECT_LE(venster.ResizeTimer().remainingTime(), rest) << "a further resize does not start the wait again";
    EXPECT_EQ(FHoofd->Rapport().RapportMetafile().Breedte(), breedte);

    WachtOpTekenen(venster);
    // The window grew from 900 to 1100 pixels, and this growth reaches the page only after the
    // wait.
    EXPECT_GT(FHoofd->Rapport().RapportMetafile().Breedte(), breedte + 150);
    EXPECT_EQ(FHoofd->Rapport().RapportMetafile().Breedte(), venster.viewport()->width() - 10);
    EXPECT_TRUE(OpPagina("Capaciteitsberekening met methode Harders"));
}

TEST_F(RapportVenster, ToetsenEnWielScrollen50Pixels)
{
    TPapierForm& venster = HardersVoorbeeld();
    QScrollBar* balk = venster.verticalScrollBar();
    // The deepest position in the sequence, 200 pixels, stays inside the scroll range.
    ASSERT_GT(balk->maximum(), 300);
    const struct {
        Qt::Key toets;
        int positie;
    } toetsen[] = {
        {Qt::Key_Down, 50},  {Qt::Key_PageDown, 100}, {Qt::Key_End, 150},   {Qt::Key_Down, 200},
        {Qt::Key_Home, 150}, {Qt::Key_Up, 100},       {Qt::Key_PageUp, 50}, {Qt::Key_Left, 50},
    };
    for (const auto& t : toetsen) {
        QTest::keyClick(&venster, t.toets);
        EXPECT_EQ(balk->value(), t.positie) << QKeySequence(t.toets).toString().toStdString();
    }

    // Where the page hands a turn of the wheel on to.
    QWidget* viewport = venster.viewport();
    const auto wiel = [viewport](int hoek) {
        // A wheel event built at the viewport's point 100,100 with only the vertical angle set. A
        // delta of 120 is one standard notch.
        QWheelEvent draai(QPointF(100, 100), viewport->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, hoek),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event synchronously, so the position can be checked straight
        // after.
        QApplication::sendEvent(viewport, &draai);
    };
    wiel(-120);
    EXPECT_EQ(balk->value(), 100) << "a notch towards the user scrolls down";
    wiel(120);
    EXPECT_EQ(balk->value(), 50);
    wiel(-60);
    EXPECT_EQ(balk->value(), 50) << "half a notch waits for the other half";
    // Together with the earlier -60, this makes -120, one notch, so the view scrolls 50 pixels
    // down.
    wiel(-60);
    EXPECT_EQ(balk->value(), 100);
}

TEST_F(RapportVenster, SluitenEnEenNieuwProjectSluitenHetVenster)
{
    HardersVoorbeeld();
    Kies("ActionRapportSluiten");
    EXPECT_EQ(Venster(), nullptr);
    EXPECT_FALSE(Ingeschakeld("ActionRapportSluiten"));
    EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukvoorbeeld")) << "the module is still the report's";
    // With the report window closed, the document's panel is in the client area again.
    EXPECT_EQ(Paneel()->objectName(), "UglyLoweredMdiPanel");

    Kies("ActionRapportAfdrukvoorbeeld");
    ASSERT_NE(Venster(), nullptr);
    // A new project clears the report's module, which disables every report action except print
    // setup.
    Kies("ActionBestandNieuw");
    EXPECT_EQ(Venster(), nullptr);
    EXPECT_FALSE(FHoofd->RapportVensterOpen());
    for (const char* actie :
         {"ActionRapportAfdrukvoorbeeld", "ActionRapportAfdrukken", "ActionRapportExporteren", "ActionRapportSluiten"})
        EXPECT_FALSE(Ingeschakeld(actie)) << actie;
    EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukinstellingen"));
}

TEST_F(RapportVenster, EenTweedeVoorbeeldVervangtHetEerste)
{
    TPapierForm& eerste = HardersVoorbeeld();
    const QPointer<TPapierForm> oud(&eerste);
    Kies("ActionRapportAfdrukvoorbeeld");
    ASSERT_NE(Venster(), nullptr);
    EXPECT_NE(Venster(), oud.data());
    // The replaced window is deleted later. Flushing the deferred deletes lets the QPointer show
    // that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oud.isNull());
    const QList<QMdiSubWindow*> vensters = FHoofd->findChild<QMdiArea*>()->subWindowList();
    // Only one MDI subwindow remains, so the old window was not merely hidden.
    EXPECT_EQ(vensters.size(), 1);
}

TEST_F(RapportVenster, NaOkTijdensEenOpenVoorbeeldToontHetDeNieuweUitkomsten)
{
    TPapierForm& venster = HardersVoorbeeld();
    ASSERT_TRUE(OpPagina("Richting 3: 110 pae/uur"));
    BijModaalVenster([](QWidget* dialoog) {
        // Setting SpinEdit3 to 480 changes direction 3's line on the page from 110 to 480 pae/uur.
        dialoog->findChild<QSpinBox*>("SpinEdit3")->setValue(480);
        dialoog->findChild<QPushButton*>("Button1")->click();
    });
    Kies("ActionModuleHarders");
    // The OK composes the page at once, not through the resize timer.
    EXPECT_FALSE(venster.ResizeTimer().isActive());
    EXPECT_TRUE(OpPagina("Richting 3: 480 pae/uur"));

    BijModaalVenster([](QWidget* dialoog) {
        dialoog->findChild<QLineEdit*>("Edit2")->setText("Bijlage 7");
        dialoog->findChild<QPushButton*>("Button1")->click();
    });
    // The project details dialog changes the annex number, and the open page's header follows it.
    Kies("ActionProjectGegevens");
    EXPECT_TRUE(OpPagina("Bijlage 7")) << "the header follows the project details";

    // Cancelled: the page is not composed again.
    Project().BijlageNr = "Bijlage 9";
    // Button2 cancels the dialog.
    BijModaalVenster([](QWidget* dialoog) { dialoog->findChild<QPushButton*>("Button2")->click(); });
    Kies("ActionModuleHarders");
    EXPECT_TRUE(OpPagina("Bijlage 7"));
    EXPECT_FALSE(OpPagina("Bijlage 9"));
}

// The busiest hour's N is the stored one; the rest of the line is what the
// dialog holds, also after its changes were cancelled.
TEST_F(RapportVenster, SlopNeemtHetNeDrukteUurUitHetProject)
{
    StartMetProject();
    ModuleOk("ActionModuleSlop");
    Kies("ActionRapportAfdrukvoorbeeld");
    ASSERT_NE(Venster(), nullptr);
    WachtOpTekenen(*Venster());
    EXPECT_TRUE(OpPagina("8e drukste uur is 9,00% van etmaalintensiteit"));

    BijModaalVenster([](QWidget* dialoog) {
        dialoog->findChild<QSpinBox*>("NeSpinEdit")->setValue(5);
        dialoog->findChild<QLineEdit*>("Edit7")->setText("11,50");
        // Cancels after changing N and the percentage.
        dialoog->findChild<QPushButton*>("Button2")->click();
    });
    Kies("ActionModuleSlop");
    Kies("ActionRapportAfdrukvoorbeeld");
    ASSERT_NE(Venster(), nullptr);
    WachtOpTekenen(*Venster());
    // 11,50 comes from the cancelled dialog, while N on the page and in the project stays 8.
    EXPECT_TRUE(OpPagina("8e drukste uur is 11,50% van etmaalintensiteit"));
    EXPECT_EQ(Project().SlopNeUur, "8");
}

// The page computes as the page "Rekenen" does, with its message, and is
// composed all the same.
TEST_F(RapportVenster, SlopMeldtEenZijwegDrukkerDanDeHoofdweg)
{
    StartMetProject();
    // 20000 pae a day on side road arm 2 is more than the main road's total, which sets off the
    // check.
    Project().SlopIntenArm2 = 20000;
    ModuleOk("ActionModuleSlop");
    // The OK itself shows no message; the message comes when the page is computed.
    ASSERT_TRUE(FMeldingen.isEmpty());
    Kies("ActionRapportAfdrukvoorbeeld");
    ASSERT_NE(Venster(), nullptr);
    WachtOpTekenen(*Venster());
    ASSERT_EQ(FMeldingen.size(), 1);
    EXPECT_EQ(FMeldingen[0].soort, EVcl::Fout);
    EXPECT_EQ(
        FMeldingen[0].msg,
        "De intensiteit op \u00E9\u00E9n van de zijwegen is groter dan de som van de intensiteiten op de hoofdweg.");
    // Despite the error, the page is composed and shows the arm's value.
    EXPECT_TRUE(OpPagina("Arm 2: 20000 pae/etmaal"));
    // qz = 1800, main road 1611, C = 400, k = 3.2: a = (sqrt(1611 / 1800 * 3.2 + 1) - 1) * 4.5 = 4.35.
    EXPECT_TRUE(OpPagina("a = 4,35   :   Maatregel noodzakelijk"));
}

// Only a confirmed dialog is reported, so its source is there; should the
// document name one that never opened, the page fails with a message.
TEST_F(RapportVenster, EenModuleZonderDialoogGeeftEenFoutEnEenLeegVel)
{
    StartMetProject();
    // Brilon is made the report's module directly, without its dialog ever having been opened.
    Document().RapportModule = vdl::Module::Brilon;
    // Updates the menus for the changed module so that preview is enabled.
    FHoofd->InMenuChecken();
    Kies("ActionRapportAfdrukvoorbeeld");
    TPapierForm* venster = Venster();
    ASSERT_NE(venster, nullptr);
    WachtOpTekenen(*venster);
    ASSERT_EQ(FMeldingen.size(), 1);
    EXPECT_EQ(FMeldingen[0].soort, EVcl::Fout);
    EXPECT_EQ(FMeldingen[0].msg, "De dialoog van Brilon bestaat niet.");
    // Composing failed, so the window holds no page.
    EXPECT_EQ(venster->Pagina(), nullptr);
    const QImage beeld = Vel(*venster);
    // Every seventh pixel in both directions is white: the sheet is drawn empty.
    for (int y = 0; y < beeld.height(); y += 7)
        for (int x = 0; x < beeld.width(); x += 7)
            ASSERT_EQ(beeld.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}
