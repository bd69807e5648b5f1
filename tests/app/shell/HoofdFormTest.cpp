/*
 * Widget tests of the main window, in two fixtures built on the shared main-window fixture: one
 * for start-up, one for the running window. The fixture's SetUp clears the global Project() and
 * Document() records. Each test starts the window through Start, or through Maak and then Tonen,
 * so the start-up code runs only once the window is exposed. Results are read from those records,
 * the window's actions, the title and the recorded messages. File dialogs and message boxes answer
 * from the fixture's scripts, so nothing blocks, and modal dialogs opened by an action are
 * inspected through BijModaalVenster.
 */
#include "app/shell/HoofdFormOmgeving.h"

#include "model/ProjectBestandFormaat.h"
#include "shell/OpstartInfoForm.h"

#include <QDate>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

// The four report actions; while no report window is open, each of them must be disabled.
const char* const RapportActies[] = {"ActionRapportAfdrukvoorbeeld", "ActionRapportAfdrukken",
                                     "ActionRapportExporteren", "ActionRapportSluiten"};

// Replaces the settings file with a header, the general-variables section and the given lines. The
// folder is created first, because the fresh configuration folder may not have it yet. An ASSERT
// failure here ends only this helper; the calling test goes on.
void SchrijfInstellingen(const QByteArray& regels)
{
    QDir().mkpath(QFileInfo(InstellingenBestand()).path());
    QFile bestand(InstellingenBestand());
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // The header and section lines end in CRLF, the form the closing test expects at the start of
    // the file the program writes.
    bestand.write("[Vandrelo settings]\r\n\r\n[**General variables**]\r\n" + regels);
}

// Today's date in the yyyyMMdd form the settings use for the last update check, so a case can
// claim the check already ran today.
QString Vandaag()
{
    return QDate::currentDate().toString("yyyyMMdd");
}

}  // namespace

// Fixture for what happens while the main window shows for the first time.
class Opstart : public HoofdFormTest {};

TEST_F(Opstart, LaatEenSchoonNieuwDocumentZien)
{
    // State is made dirty after SetUp cleared it, as an earlier test could leave it, so the test
    // proves that start-up replaces it with the built-in new document.
    Project().Omschrijving = "van een vorige test";
    Document().BestandGewijzigd = true;
    Document().RapportModule = vdl::Module::Slop;
    Start();

    EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Nieuw.vdl");
    EXPECT_EQ(Project().Omschrijving, "Kruispunt Straat1 / Straat2 in Demodorp");
    EXPECT_EQ(Project().NoordPijlNoorden, 90);
    EXPECT_EQ(Document().BestandsNaam, "Nieuw.vdl");
    EXPECT_FALSE(Document().BestandGewijzigd);
    // No report module is chosen: the variant holds its empty alternative.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Document().RapportModule));
    EXPECT_FALSE(Ingeschakeld("ActionBestandOpslaan"));
    for (const char* actie : RapportActies)
        EXPECT_FALSE(Ingeschakeld(actie)) << actie;
    EXPECT_TRUE(Ingeschakeld("ActionBestandNieuw"));
    EXPECT_TRUE(Ingeschakeld("ActionProjectGegevens"));
    // The status panel shows the maker's web address after one leading blank.
    EXPECT_EQ(FHoofd->StatusPaneel()->text(), " " + QString::fromUtf8(vdl::MakerWebAdres));
    EXPECT_TRUE(FMeldingen.isEmpty());
    // Start-up leaves no override cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Opstart, ToontHetInformatievensterZonderTeWachten)
{
    // At start-up the information window is non-modal, so start-up goes on; the note label stays
    // empty and the close button hidden, unlike the showing from the help menu.
    Start();
    TOpstartInfoForm& info = FHoofd->OpstartInfoForm();
    EXPECT_TRUE(info.isVisible());
    EXPECT_FALSE(info.isModal());
    EXPECT_TRUE(info.findChild<QLabel*>("ntLabel2")->text().isEmpty());
    EXPECT_TRUE(info.findChild<QPushButton*>("Button1")->isHidden());
}

TEST_F(Opstart, TweedeKeerTonenZetHetProjectNietTerug)
{
    Start();
    Project().Omschrijving = "Kruising Kerkweg";
    Document().BestandGewijzigd = true;
    // Hiding and showing again sends a second show event; the start-up reset must run on the first
    // one only, so the edited description and the modified flag survive.
    FHoofd->hide();
    FHoofd->show();
    EXPECT_EQ(Project().Omschrijving, "Kruising Kerkweg");
    EXPECT_TRUE(Document().BestandGewijzigd);
}

TEST_F(Opstart, OpentHetBestandVanDeOpdrachtregel)
{
    ASSERT_TRUE(QDir(FMap.path()).mkdir("mijn map"));
    const QString naam = Pad("mijn map/kruispunt Kerkweg.vdl");
    SchrijfProject(naam, "Kruising Kerkweg");
    const QString deelVoor = Pad("mijn");
    // The same file in five shapes of command line: split at its blanks, wrapped in literal double
    // quotes, relative to the working folder, or relative through a ".." step. Every shape must
    // resolve to the same absolute name.
    const struct {
        const char* wat;
        QStringList argumenten;
    } gevallen[] = {
        {"een argument", {naam}},
        {"blanco's verdelen de naam", {deelVoor, "map/kruispunt", "Kerkweg.vdl"}},
        {"tussen aanhalingstekens", {"\"" + naam + "\""}},
        {"relatief", {"mijn map/kruispunt Kerkweg.vdl"}},
        {"relatief via ..", {"./mijn map/../mijn map/kruispunt", "Kerkweg.vdl"}},
    };
    // Relative cases resolve against the current folder, so it is moved to the temporary folder
    // for the loop and restored afterwards.
    const QString werkMap = QDir::currentPath();
    QDir::setCurrent(FMap.path());
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Cleared before each start, so a description left by the previous case can't pass the
        // check.
        Project() = {};
        Start(geval.argumenten);
        EXPECT_EQ(Project().Omschrijving, "Kruising Kerkweg");
        // The document keeps the absolute name, whatever form the argument took.
        EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), naam);
        EXPECT_FALSE(Document().BestandGewijzigd);
        // The title shows only the file name, not its folder.
        EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - kruispunt Kerkweg.vdl");
        EXPECT_TRUE(FMeldingen.isEmpty());
    }
    QDir::setCurrent(werkMap);
}

// A name in Latin-1 bytes, as an old archive or a Windows share gives it:
// it opens, and saving writes that file, not one named after what the title shows.
TEST_F(Opstart, BestandsnaamDieGeenUtf8IsOpentEnSlaatOpOnderDieNaam)
{
    // The name is built as bytes and ends in a single byte above 0x7F, which on its own is no
    // valid UTF-8.
    const std::string naam = QFile::encodeName(FMap.path()).toStdString() + "/caf\xE9.vdl";
    Project().Omschrijving = "Kruising Kerkweg";
    {
        // Written through std::ofstream with the byte name as it is, so the file system gets
        // exactly those bytes.
        std::ofstream uit(naam, std::ios::binary);
        uit << vdl::ProjectBestandTekst(Project(), ',');
    }
    // Cleared, so the description seen after start-up can only come from the file.
    Project() = {};
    StartMetBytes({naam});
    EXPECT_TRUE(FMeldingen.isEmpty());
    EXPECT_EQ(Project().Omschrijving, "Kruising Kerkweg");
    // The document keeps the raw bytes as its name.
    EXPECT_EQ(Document().BestandsNaam, naam);
    // The title decodes the bytes as UTF-8, so the lone byte shows as the replacement character
    // U+FFFD.
    EXPECT_EQ(FHoofd->windowTitle(), QString("Vandrelo 3.1 - caf") + QChar(0xFFFD) + ".vdl");

    Project().Omschrijving = "Kruising Dorpsstraat";
    Document().BestandGewijzigd = true;
    // The save action was disabled for the unmodified document, and QAction::trigger does nothing
    // on a disabled action, so the action states are brought in line with the modified flag first.
    FHoofd->InMenuChecken();
    Kies("ActionBestandOpslaan");
    EXPECT_TRUE(FMeldingen.isEmpty());
    EXPECT_FALSE(Document().BestandGewijzigd);
    std::ifstream in(naam, std::ios::binary);
    const std::string inhoud{std::istreambuf_iterator<char>(in), {}};
    // The saved text is found by its description line, with CRLF on both sides.
    EXPECT_NE(inhoud.find("\r\nOmschrijving=Kruising Dorpsstraat\r\n"), std::string::npos);
    // Qt lists no such name, so neither does QTemporaryDir's clean-up.
    const std::filesystem::path map = QFile::encodeName(FMap.path()).toStdString();
    // Exactly one entry in the folder: saving wrote to the byte name and made no second file under
    // the name the title shows.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map), {}), 1) << "no other file written";
    std::filesystem::remove(naam);
}

// The message waits until the main window is on screen and belongs to it.
TEST_F(Opstart, OnleesbaarBestandVanDeOpdrachtregelGeeftEenMeldingEnEenNieuwProject)
{
    bool hoofdvensterOpScherm = false;
    QWidget* eigenaar = nullptr;
    // This answerer records, at the moment the message is raised, whether the main window is
    // already exposed and which window owns the message.
    EVcl::ZetAntwoorder([&](const EVcl::Melding& melding) {
        FMeldingen.append(melding);
        hoofdvensterOpScherm = FHoofd->windowHandle() && FHoofd->windowHandle()->isExposed();
        eigenaar = EVcl::Eigenaar();
        return int(EVcl::MrOk);
    });
    // A file that doesn't exist stands for any unreadable file.
    Start({Pad("bestaat niet.vdl")});
    EXPECT_TRUE(hoofdvensterOpScherm);
    EXPECT_EQ(eigenaar, FHoofd.get());
    // Exactly one error message, and the program falls back to the built-in new project.
    ASSERT_EQ(FMeldingen.size(), 1);
    EXPECT_EQ(FMeldingen[0].soort, EVcl::Fout);
    EXPECT_EQ(FMeldingen[0].caption, "Vandrelo");
    EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Nieuw.vdl");
    EXPECT_EQ(Project().Omschrijving, "Kruispunt Straat1 / Straat2 in Demodorp");
}

TEST_F(Opstart, UpdateControleEenKeerPerDag)
{
    // Each case gives the update-check flag, the date of the last check, whether the check must
    // start and whether the stored version survives. An old date with the check on starts it;
    // today's date skips it; the check off skips it. Only the case that already ran today keeps
    // the version.
    const struct {
        QByteArray controleren;
        QString datum;
        bool gestart;
        bool versieBewaard;
    } gevallen[] = {
        {"1", "20000101", true, false},
        {"1", Vandaag(), false, true},
        {"0", "20000101", false, false},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE((geval.controleren + " " + geval.datum.toUtf8()).toStdString());
        SchrijfInstellingen("CheckForUpdates=" + geval.controleren + "\r\nCheckForUpdatesDate=" + geval.datum.toUtf8() +
                            "\r\nCheckForUpdatesVersion=3.1.0.80\r\n");
        bool gestart = false;
        // Maak builds the window without showing it, so the hook that starts the check can be
        // replaced before Tonen runs start-up.
        Maak().UpdateControleStarten = [&gestart] { gestart = true; };
        Tonen();
        EXPECT_EQ(gestart, geval.gestart);
        EXPECT_EQ(ProgrammaInstellingen().CheckForUpdatesVersion.isEmpty(), !geval.versieBewaard);
    }
}

// Fixture for the main window once it is running.
class Hoofdvenster : public HoofdFormTest {};

TEST_F(Hoofdvenster, RapportVenstersBedekkenHetLegePaneel)
{
    Start();
    // The client area is a stacked widget. The empty panel shows while no report window is open,
    // and another page takes over once one is added.
    auto* clientGebied = FHoofd->findChild<QStackedWidget*>("ClientGebied");
    auto* paneel = FHoofd->findChild<QWidget*>("UglyLoweredMdiPanel");
    ASSERT_TRUE(clientGebied && paneel);
    EXPECT_EQ(clientGebied->currentWidget(), paneel);

    // Two report windows, so one trigger of the close action must leave none open.
    FHoofd->RapportVensterToevoegen(new QWidget);
    FHoofd->RapportVensterToevoegen(new QWidget);
    EXPECT_NE(clientGebied->currentWidget(), paneel);
    EXPECT_TRUE(Ingeschakeld("ActionRapportSluiten"));

    Kies("ActionRapportSluiten");
    EXPECT_FALSE(FHoofd->RapportVensterOpen());
    EXPECT_EQ(clientGebied->currentWidget(), paneel);
    EXPECT_FALSE(Ingeschakeld("ActionRapportSluiten"));
}

TEST_F(Hoofdvenster, EenZelfGeslotenRapportVensterSchakeltSluitenUit)
{
    Start();
    // The window closes itself rather than through the action. Its deletion is deferred, so
    // DeferredDelete events are delivered before the action's state is checked.
    QMdiSubWindow* venster = FHoofd->RapportVensterToevoegen(new QWidget);
    venster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Ingeschakeld("ActionRapportSluiten"));
    EXPECT_EQ(FHoofd->findChild<QStackedWidget*>("ClientGebied")->currentWidget()->objectName(), "UglyLoweredMdiPanel");
}

TEST_F(Hoofdvenster, GroteKnopOpentHetMenuBestand)
{
    // The mouse starts away from the window, in the screen's far corner.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    Start();
    auto* beeld = FHoofd->findChild<QLabel*>("BigButtonImage");
    auto* kader = FHoofd->findChild<QWidget*>("BigButtonShape");
    ASSERT_TRUE(beeld && kader);
    EXPECT_TRUE(kader->isHidden());
    // Enter and Leave go straight to the image label: the frame shows while the mouse is over it
    // and hides again when it leaves.
    QEvent binnen(QEvent::Enter);
    QApplication::sendEvent(beeld, &binnen);
    EXPECT_FALSE(kader->isHidden());
    QEvent buiten(QEvent::Leave);
    QApplication::sendEvent(beeld, &buiten);
    EXPECT_TRUE(kader->isHidden());

    // A click on the image pops up the file menu; the menu is closed so that none is left open for
    // the next test.
    QTest::mouseClick(beeld, Qt::LeftButton);
    auto* menu = FHoofd->findChild<QMenu*>("MenuBestand");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

TEST_F(Hoofdvenster, InfoUitHetMenuIsModaalMetNotitieEnSluitknop)
{
    Start();
    // The QPointer turns null once the start-up information window is deleted.
    QPointer<TOpstartInfoForm> opstart = &FHoofd->OpstartInfoForm();
    // Timer1Timer ends the start-up showing at once instead of waiting for the timer; the deferred
    // deletes are then flushed.
    opstart->Timer1Timer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Gone with its window buffer once the start-up showing ends.
    EXPECT_TRUE(opstart.isNull());

    QPointer<TOpstartInfoForm> info;
    // Queued before the action, because the action blocks in the modal window's event loop. The
    // callback runs inside that loop, inspects the new information window and closes it.
    BijModaalVenster([&](QWidget* venster) {
        info = qobject_cast<TOpstartInfoForm*>(venster);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->findChild<QLabel*>("ntLabel2")->text(), QString::fromUtf8(vdl::MakerNotitieRegel));
        EXPECT_TRUE(info->findChild<QPushButton*>("Button1")->isVisible());
    });
    Kies("ActionHelpInfo");
    // The window from the menu still exists after its modal showing returns, but it is hidden.
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());
}

TEST_F(Hoofdvenster, AfsluitenSchrijftDeInstellingen)
{
    Start();
    // close() returns true, so the main window accepted closing, and the settings file has been
    // written by then.
    EXPECT_TRUE(FHoofd->close());
    QFile bestand(InstellingenBestand());
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bestand.readAll().startsWith("[Vandrelo settings]\r\n"));
}

TEST_F(Hoofdvenster, ProgrammainstellingenTonenDeInstellingenModaal)
{
    Start();
    EXPECT_TRUE(Ingeschakeld("ActionExtraProgrammainstellingen"));
    QString getoond;
    // The title is read inside the modal loop; an empty result means that no modal window
    // appeared.
    BijModaalVenster([&](QWidget* venster) { getoond = venster ? venster->windowTitle() : QString(); });
    Kies("ActionExtraProgrammainstellingen");
    EXPECT_EQ(getoond, "Programma-instellingen");
}

// An id that names no action is a programming fault: it fails where it is
// used, instead of leaving a menu item that does nothing.
TEST_F(Hoofdvenster, OnbekendeActieFaaltMetEenFout)
{
    Start();
    // Three ids that name no action, among them the empty one, each throw, both when an action is
    // connected and when one is looked up.
    for (const char* id : {"ActionModuleSlp", "ModuleSlop", ""}) {
        EXPECT_THROW(FHoofd->KoppelActie(id, [] {}), std::logic_error) << id;
        EXPECT_THROW(FHoofd->Actie(id), std::logic_error) << id;
    }
    bool uitgevoerd = false;
    // A valid id connects, and triggering the action runs the bound function.
    FHoofd->KoppelActie(ActieId::ModuleSlop, [&] { uitgevoerd = true; });
    Kies(ActieId::ModuleSlop);
    EXPECT_TRUE(uitgevoerd);
}
