/*
 * Tests the update check that TUpdateControle hooks onto the main window, run against a local
 * ProefServer. SetUp passes the server's address in through the VANDRELO_UPDATE_URL environment
 * variable. It also writes a settings file with checking on and a last-check date long past, so
 * the daily check is due at the first showing. The helpers make, show and wait on the window, with
 * timings shortened through ZetTijden. A test serves a document or a failure, drives the check by
 * showing the window, by CheckForUpdate or from the Updates dialog, then inspects the stored
 * version and date, status panel, balloon hint and the requests the server saw.
 */
#include "ProefServer.h"
#include "app/EigenWerkMap.h"
#include "app/QStringAfdruk.h"
#include "app/shell/HoofdFormOmgeving.h"

#include "shell/BallonHint.h"
#include "shell/OpstartInfoForm.h"
#include "shell/UpdateControle.h"
#include "shell/UpdatesForm.h"
#include "toolkit/Thema.h"

#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

namespace {

// Status panel text once a higher build is announced; GewoneStatus is the text in every other
// case.
const QString Aankondiging = QStringLiteral(" www.vandrelo.nl - Update Vandrelo beschikbaar");
const QString GewoneStatus = QStringLiteral(" www.vandrelo.nl");
// A last-check date far enough back that the daily check is due; a failed check must leave exactly
// this value in place.
const QByteArray LangGeleden = "20000101";

QString Vandaag()
{
    // Same yyyyMMdd form as the stored CheckForUpdatesDate, so the two compare as plain text.
    return QDate::currentDate().toString("yyyyMMdd");
}

void SchrijfInstellingen(const QByteArray& regels)
{
    // QFile does not create folders, so the settings folder is made before the file is opened.
    QDir().mkpath(QFileInfo(InstellingenBestand()).path());
    QFile bestand(InstellingenBestand());
    // ASSERT_TRUE in a void helper only leaves this helper on failure; the calling test carries
    // on.
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // The file starts with the general section header, and the given lines follow it with CRLF
    // line ends.
    bestand.write("[**General variables**]\r\n" + regels);
}

// A document of exactly `grootte` bytes whose last line announces build 80.
QByteArray DocumentVan(qsizetype grootte)
{
    // The line is 23 bytes, so DocumentVan(65536) gives 65513 filler bytes followed by the line;
    // grootte must be at least 23.
    const QByteArray regel = "\r\nVandreloVer=3.1.0.80#";
    return QByteArray(grootte - regel.size(), 'x') + regel;
}

class UpdateControleTest : public HoofdFormTest {
protected:
    void SetUp() override
    {
        HoofdFormTest::SetUp();
        // Points the check at the test server instead of the default address that
        // ZonderInternetadresGaatHetNaarDeUpdateServer checks.
        qputenv("VANDRELO_UPDATE_URL", FServer.Adres().toUtf8());
        // Checking on and a date long past make the daily check due at the first showing.
        SchrijfInstellingen("CheckForUpdates=1\r\nCheckForUpdatesDate=" + LangGeleden + "\r\n");
    }
    void TearDown() override
    {
        HoofdFormTest::TearDown();
        // Unset after the base teardown, so the address does not carry over into the next test.
        qunsetenv("VANDRELO_UPDATE_URL");
    }

    // The main window with the update check hooked in, not yet shown.
    TUpdateControle& MaakMetControle()
    {
        Maak();
        auto* controle = new TUpdateControle(*FHoofd);
        // ballonVertragingMs 20 and ballonDuurMs 300 let the balloon show and hide within the 2 s
        // waits, and the 400 ms download limit ends a silent server well inside the 5 s waits.
        TUpdateControle::Tijden tijden;
        tijden.verwerkWachtMs = 20;
        tijden.ballonVertragingMs = 20;
        tijden.ballonDuurMs = 300;
        tijden.download.tijdslimiet = std::chrono::milliseconds(400);
        // Set before the window is shown, since the daily check starts at the first showing.
        controle->ZetTijden(tijden);
        return *controle;
    }

    // Shown: the daily check starts at the first showing.
    TUpdateControle& StartMetControle()
    {
        TUpdateControle& controle = MaakMetControle();
        FHoofd->show();
        return controle;
    }

    static bool WachtTotKlaar(const TUpdateControle& controle)
    {
        // Spins the event loop until the control reports no check running, giving up after 5 s.
        return QTest::qWaitFor([&] { return !controle.Bezig(); }, 5000);
    }

    // Shown, and the daily check, which asks once the window has been
    // painted, has run to its end.
    TUpdateControle& StartEnControleer()
    {
        // The server keeps its requests across table cases, so only a request beyond this count
        // shows that this check asked.
        const qsizetype eerder = FServer.Verzoeken().size();
        TUpdateControle& controle = StartMetControle();
        // Bezig is still false straight after show, so showing the window does not itself begin
        // the request.
        EXPECT_FALSE(controle.Bezig()) << "the check must not hold up the first painting";
        EXPECT_TRUE(QTest::qWaitFor([&] { return FServer.Verzoeken().size() > eerder; }, 5000));
        EXPECT_TRUE(WachtTotKlaar(controle));
        return controle;
    }

    ProefServer FServer;
};

TEST_F(UpdateControleTest, HogereBuildWordtAangekondigd)
{
    // Only the VandreloVer line counts, so the other version line before it, with its higher
    // numbers, is never taken.
    FServer.Antwoord("<html>\r\nPelvaroVer=9.0.0.99#\r\nVandreloVer=3.1.0.80#\r\n</html>\r\n");
    TUpdateControle& controle = StartEnControleer();

    const ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    EXPECT_EQ(instellingen.CheckForUpdatesVersion, "3.1.0.80");
    EXPECT_EQ(instellingen.CheckForUpdatesDate, Vandaag());
    EXPECT_EQ(FHoofd->StatusPaneel()->text(), Aankondiging);
    // Announcing also sets the status panel's minimum width to 300.
    EXPECT_EQ(FHoofd->StatusPaneel()->minimumWidth(), 300);

    // The balloon appears after its short delay, then hides on its own once ballonDuurMs has
    // passed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return controle.BallonHint() && controle.BallonHint()->isVisible(); }, 2000));
    EXPECT_EQ(controle.BallonHint()->Titel(), "Update beschikbaar");
    EXPECT_TRUE(QTest::qWaitFor([&] { return controle.BallonHint()->isHidden(); }, 2000));
    // No message is recorded: an announcement is shown only in the status panel and the balloon.
    EXPECT_TRUE(FMeldingen.isEmpty());
}

TEST_F(UpdateControleTest, GelezenDocumentenVolgensDeVersieRegel)
{
    const struct {
        const char* omschrijving;
        QByteArray document;
        const char* versie;
        bool datumVandaag;
        bool aangekondigd;
    } gevallen[] = {
        {"same build", "VandreloVer=3.1.0.73#", "3.1.0.73", true, false},
        {"higher version, lower build", "VandreloVer=3.2.0.10#", "3.2.0.10", true, false},
        {"no hash", "VandreloVer=3.1.0.80\r\n", "", false, false},
        {"empty body", "", "", false, false},
        {"exactly the size limit", DocumentVan(64 * 1024), "3.1.0.80", true, true},
        {"a version line that is no version", "VandreloVer=3.1.0.80 <b>nieuw</b>#", "", false, false},
    };
    // Each case makes and shows the main window anew through StartEnControleer.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.omschrijving);
        FServer.Antwoord(geval.document);
        StartEnControleer();
        const ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
        EXPECT_EQ(instellingen.CheckForUpdatesVersion, geval.versie);
        // A document that arrives but has no valid version line clears the stored date, while a
        // failed download in the next test keeps LangGeleden.
        EXPECT_EQ(instellingen.CheckForUpdatesDate, geval.datumVandaag ? Vandaag() : QString());
        EXPECT_EQ(FHoofd->StatusPaneel()->text(), geval.aangekondigd ? Aankondiging : GewoneStatus);
        EXPECT_TRUE(FMeldingen.isEmpty());
    }
}

// A failed check changes nothing and says nothing, and the next check works.
TEST_F(UpdateControleTest, MisluktStilEnDeVolgendeControleWerkt)
{
    // Each case makes the server fail in its own way. It closes the connection, sends an error
    // status, sends a reply without an HTTP status line, stays silent until the 400 ms limit, or
    // sends a body one byte past the 65536 bytes the previous test accepts.
    const struct {
        const char* omschrijving;
        std::function<void(ProefServer&)> instellen;
    } gevallen[] = {
        {"connection closed", [](ProefServer& s) { s.ZetGedrag(ProefServer::Gedrag::Sluiten); }},
        {"404", [](ProefServer& s) { s.Antwoord("VandreloVer=3.1.0.80#", 404, "Not Found"); }},
        {"500", [](ProefServer& s) { s.Antwoord("VandreloVer=3.1.0.80#", 500, "Internal Server Error"); }},
        {"garbage", [](ProefServer& s) { s.RuwAntwoord("VandreloVer=3.1.0.80#\r\n\r\n\x01\x02\xff"); }},
        {"never answers", [](ProefServer& s) { s.ZetGedrag(ProefServer::Gedrag::Zwijgen); }},
        {"over the size limit", [](ProefServer& s) { s.Antwoord(DocumentVan(64 * 1024 + 1)); }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.omschrijving);
        geval.instellen(FServer);
        TUpdateControle& controle = StartEnControleer();
        const ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
        EXPECT_TRUE(instellingen.CheckForUpdatesVersion.isEmpty());
        EXPECT_EQ(instellingen.CheckForUpdatesDate, LangGeleden);
        EXPECT_EQ(FHoofd->StatusPaneel()->text(), GewoneStatus);
        EXPECT_TRUE(FMeldingen.isEmpty());
        // A failure leaves the main window open.
        EXPECT_TRUE(FHoofd->isVisible());

        // The same control runs a manual check to the end after its failure and stores the
        // version, so a failure leaves nothing behind that blocks the next check.
        FServer.Antwoord("VandreloVer=3.1.0.80#");
        controle.CheckForUpdate();
        ASSERT_TRUE(WachtTotKlaar(controle));
        EXPECT_EQ(instellingen.CheckForUpdatesVersion, "3.1.0.80");
    }
}

// Nothing may have to paint the main window again for the daily check to
// start: an idle window on a desktop is painted once.
TEST_F(UpdateControleTest, DagelijkseControleZonderVolgendeSchildering)
{
    FServer.Antwoord("VandreloVer=3.1.0.73#");
    MaakMetControle();
    // Before every filter of the window itself.
    struct GeenSchildering : QObject {
        QWidget* venster = nullptr;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            // Returning true drops the event; events of every other object pass.
            return object == venster && event->type() == QEvent::Paint;
        }
    } geenSchildering;
    geenSchildering.venster = FHoofd.get();
    FHoofd->show();
    // Waiting for exposure first lets the single first painting through before the filter goes in.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FHoofd.get()));
    qApp->installEventFilter(&geenSchildering);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !FServer.Verzoeken().isEmpty(); }, 5000));
    // Removed before geenSchildering goes out of scope, so the application never keeps a filter
    // that no longer exists.
    qApp->removeEventFilter(&geenSchildering);
}

TEST_F(UpdateControleTest, VerzoekDraagtDeUserAgentToevoeging)
{
    // The expected user agent text is only checked with dark mode off.
    ASSERT_FALSE(Thema::DonkerModusAan());
    FServer.Antwoord("VandreloVer=3.1.0.73#");
    StartEnControleer();
    // A single request: the daily check, sent once.
    ASSERT_EQ(FServer.Verzoeken().size(), 1);
    const QByteArray verzoek = FServer.Verzoeken().constFirst();
    EXPECT_TRUE(verzoek.startsWith("GET /upd/vdl/ HTTP/1.1\r\n")) << verzoek.toStdString();
    // Lowercased, so the header matches whatever letter case it is sent in.
    EXPECT_TRUE(verzoek.toLower().contains("\r\nuser-agent: mozilla/5.0 van_3.1.0.73_0_d0\r\n"))
        << verzoek.toStdString();
}

TEST_F(UpdateControleTest, ZonderInternetadresGaatHetNaarDeUpdateServer)
{
    qunsetenv("VANDRELO_UPDATE_URL");
    // Without the environment variable, the check asks the fixed default address.
    EXPECT_EQ(TUpdateControle::UpdateAdres(), QUrl("http://www.vandrelo.nl/upd/vdl/"));
}

TEST_F(UpdateControleTest, EenTweedeControleWachtNietOpDeEerste)
{
    // A silent server keeps the first check busy until its 400 ms limit.
    FServer.ZetGedrag(ProefServer::Gedrag::Zwijgen);
    TUpdateControle& controle = StartMetControle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FServer.Verzoeken().isEmpty(); }, 2000));
    // Called while the first check is busy: the count of one request, once the control is idle,
    // shows it sent none of its own.
    controle.CheckForUpdate();
    ASSERT_TRUE(WachtTotKlaar(controle));
    EXPECT_EQ(FServer.Verzoeken().size(), 1);
}

TEST_F(UpdateControleTest, UitgeschakeldGeenControleBijStartenWelMetCheck)
{
    // Checking off and no date line, so showing the window must not start a check.
    SchrijfInstellingen("CheckForUpdates=0\r\n");
    FServer.Antwoord("VandreloVer=3.1.0.80#");
    TUpdateControle& controle = StartMetControle();
    EXPECT_FALSE(controle.Bezig());
    // The start-up after the first painting, where a due check would begin, has run.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* info = FHoofd->findChild<TOpstartInfoForm*>();
        return info && info->isVisible();
    }));
    EXPECT_FALSE(controle.Bezig());
    EXPECT_TRUE(FServer.Verzoeken().isEmpty());

    bool gezien = false;
    // BijModaalVenster runs the callback on the next modal window, which Kies then opens; gezien
    // is true only if that window is the control's own UpdatesForm.
    BijModaalVenster([&](QWidget* venster) {
        gezien = venster == controle.UpdatesForm();
        ASSERT_TRUE(gezien);
        EXPECT_EQ(venster->windowTitle(), "Updates");
        auto* beschikbaar = venster->findChild<QLabel*>("UpdVerLabel");
        EXPECT_EQ(venster->findChild<QLabel*>("CurVerLabel")->text(), "3.1.0.73");
        EXPECT_EQ(venster->findChild<QGroupBox*>("GroupBox2")->title(), " Vandrelo ");
        EXPECT_EQ(venster->findChild<QLabel*>("Label4")->text(), "www.vandrelo.nl");
        // The available version reads "?" before any check has run.
        EXPECT_EQ(beschikbaar->text(), "?");
        QTest::mouseClick(venster->findChild<QPushButton*>("UpdateCheckButton"), Qt::LeftButton);
        // The click switches the label to "Checking..." at once, before the server has answered.
        EXPECT_EQ(beschikbaar->text(), "Checking...");
        EXPECT_TRUE(WachtTotKlaar(controle));
        EXPECT_EQ(beschikbaar->text(), "3.1.0.80");
    });
    Kies("ActionHelpUpdates");
    EXPECT_TRUE(gezien);
    // The manual check sent the only request and announced the higher build in the status panel,
    // just as the daily check does.
    EXPECT_EQ(FServer.Verzoeken().size(), 1);
    EXPECT_EQ(FHoofd->StatusPaneel()->text(), Aankondiging);

    // Shown again: the same window, with the version found.
    TUpdatesForm* eerste = controle.UpdatesForm();
    BijModaalVenster([&](QWidget* venster) {
        EXPECT_EQ(venster, eerste);
        EXPECT_EQ(venster->findChild<QLabel*>("UpdVerLabel")->text(), "3.1.0.80");
    });
    Kies("ActionHelpUpdates");
}

// An answer of nearly 64 KiB once went into the settings whole, the next
// start refused the grown settings file and quitting wrote the defaults
// over it. Now such a line is no version, and every setting survives.
TEST_F(UpdateControleTest, AntwoordVan64KiBLaatDeInstellingenHeel)
{
    // FontSize=14 is a setting that must still be there after saving and reading back.
    SchrijfInstellingen("CheckForUpdates=0\r\nFontSize=14\r\n");
    // 12 + 6 + 65506 + 1 = 65525 bytes, within the 65536-byte limit, so the line is refused as a
    // version and not for its size.
    const QByteArray regel = "VandreloVer=3.1.0." + QByteArray(64 * 1024 - 30, '9') + "#";
    FServer.Antwoord(regel);
    TUpdateControle& controle = StartMetControle();
    controle.CheckForUpdate();
    ASSERT_TRUE(WachtTotKlaar(controle));
    ASSERT_EQ(FServer.Verzoeken().size(), 1);
    EXPECT_TRUE(ProgrammaInstellingen().CheckForUpdatesVersion.isEmpty());

    // Saving and then reading back: the file stays under 1 KiB and both settings survive.
    ASSERT_TRUE(InstellingenOpslaan(*FHoofd));
    EXPECT_LT(QFileInfo(InstellingenBestand()).size(), 1024);
    InstellingenOphalen();
    EXPECT_FALSE(ProgrammaInstellingen().CheckForUpdates);
    EXPECT_EQ(ProgrammaInstellingen().FontSize, 14);
    EXPECT_TRUE(FMeldingen.isEmpty());
}

// The version shown is the settings' own text, which a hand-edited file may
// have made anything: the window keeps its size and shows no control
// characters.
TEST_F(UpdateControleTest, UpdatesVensterHoudtZijnMaat)
{
    // The dialog on its own, with no main window or update check behind it.
    TUpdatesForm venster;
    venster.TekstenZetten();
    venster.show();
    auto* label = venster.findChild<QLabel*>("UpdVerLabel");
    // The new text's layout requests travel up from the label, one by one.
    const auto opgemaakt = [&] {
        for (int stap = 0; stap < 4; ++stap)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        venster.layout()->activate();
    };
    // The size after a usual version text is the size every case must keep.
    venster.UpdVerLabelZetten("3.1.0.80");
    opgemaakt();
    const QSize maat = venster.size();
    const QString lang(64 * 1024, '9');
    const struct {
        const char* wat;
        QString versie;
        QString getoond;
    } gevallen[] = {
        {"64 KiB", lang, lang},
        {"line breaks and escapes", "3.1\r\n\x1b[2J.0\t.80\x7f\u0085", "3.1[2J.0.80"},
        {"nothing but control characters", "\x01\x02", "?"},
        {"the usual", "3.1.0.81", "3.1.0.81"},
    };
    // Control characters are dropped from the shown text, a text of nothing but control characters
    // shows "?" as before any check, and a 64 KiB version is shown whole.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        venster.UpdVerLabelZetten(geval.versie);
        opgemaakt();
        EXPECT_EQ(label->text(), geval.getoond);
        // The dialog keeps the size it had with the usual text, and the label ends inside its
        // width.
        EXPECT_EQ(venster.size(), maat);
        EXPECT_LE(label->geometry().right(), venster.width());
    }
}

TEST_F(UpdateControleTest, CheckZonderVersieLaatCheckingStaan)
{
    SchrijfInstellingen("CheckForUpdates=0\r\n");
    // The server closes the connection, so the check ends without finding a version.
    FServer.ZetGedrag(ProefServer::Gedrag::Sluiten);
    TUpdateControle& controle = StartMetControle();
    BijModaalVenster([&](QWidget* venster) {
        ASSERT_NE(venster, nullptr);
        QTest::mouseClick(venster->findChild<QPushButton*>("UpdateCheckButton"), Qt::LeftButton);
        EXPECT_TRUE(WachtTotKlaar(controle));
        // With no version found, the label keeps "Checking..." and no message is recorded.
        EXPECT_EQ(venster->findChild<QLabel*>("UpdVerLabel")->text(), "Checking...");
    });
    Kies("ActionHelpUpdates");
    EXPECT_TRUE(FMeldingen.isEmpty());
}

}  // namespace
