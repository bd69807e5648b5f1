/*
 * Runs the update check for the main window. CheckForUpdate starts one download through a
 * DownloadModule starter. DownloadKlaar waits verwerkWachtMs, then DownloadVerwerken stores the
 * announced version in the settings record; if it is newer, UpdateAankondigen writes the status
 * panel and starts ShowBalloonTimer for the balloon. FBezig is set when a download starts and
 * cleared on failure or in DownloadVerwerken, so overlapping requests from start-up and from the
 * updates window result in a single download. The updates window and the balloon are obtained
 * through EenmaligVenster::Geef and reached again with Gemaakt.
 */
#include "shell/UpdateControle.h"

#include "diensten/ProgInstellingen.h"
#include "model/ProjectData.h"
#include "model/Windows1252.h"
#include "shell/BallonHint.h"
#include "shell/HoofdForm.h"
#include "shell/UpdatesForm.h"
#include "toolkit/Thema.h"
#include "update/UpdateDocument.h"

#include "Version.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QTimer>
#include <QToolBar>

namespace {

const QString UpdateServer = QStringLiteral("www.vandrelo.nl");
const char* const AdresVariabele = "VANDRELO_UPDATE_URL";
constexpr int AankondigingBreedte = 300;
// The addition names the system's build; Linux has no such number.
constexpr long SysteemBuild = 0;

QString ApplicatieNaam()
{
    return QString::fromUtf8(vdl::ApplicatieNaam);
}

}  // namespace

TUpdateControle::TUpdateControle(THoofdForm& hoofdForm) : QObject(&hoofdForm), FHoofdForm(hoofdForm)
{
    setObjectName(QStringLiteral("UpdateControle"));
    ShowBalloonTimer = new QTimer(this);
    ShowBalloonTimer->setObjectName(QStringLiteral("ShowBalloonTimer"));
    ShowBalloonTimer->setSingleShot(true);
    connect(ShowBalloonTimer, &QTimer::timeout, this, &TUpdateControle::ShowBalloonTimerTimer);

    hoofdForm.KoppelActie(ActieId::HelpUpdates, [this] { UpdatesTonen(); });
    // The main window asks after its first painting; queued, so that the rest
    // of its start-up (the information window, a project named on the
    // command line) comes first.
    hoofdForm.UpdateControleStarten = [this] { QTimer::singleShot(0, this, &TUpdateControle::CheckForUpdate); };
}

QUrl TUpdateControle::UpdateAdres()
{
    // Only a non-empty value overrides the built-in server address.
    const QString vervanging = qEnvironmentVariable(AdresVariabele);
    if (!vervanging.isEmpty())
        return QUrl(vervanging);
    return QUrl(QStringLiteral("http://") + UpdateServer + QStringLiteral("/upd/vdl/"));
}

QString TUpdateControle::UserAgentAddition()
{
    return QString::fromStdString(
        vdl::UserAgentToevoeging(vdl::ApplicatieNaam, {Versie::Major, Versie::Minor, Versie::Release, Versie::Build},
                                 SysteemBuild, Thema::DonkerModusAan()));
}

void TUpdateControle::CheckForUpdate()
{
    // One at a time: a second one would only ask the same again.
    if (FBezig)
        return;
    // Without the module (a damaged installation) it fails silently, as
    // without a network.
    const DownloadModule::Starter starten = DownloadModule::Laden();
    // This returns before FBezig is set, so a later call simply tries again.
    if (!starten)
        return;
    FBezig = true;
    starten({UpdateAdres(), DownloadModule::UserAgent(UserAgentAddition()), FTijden.download}, this,
            [this](bool gelukt, const QByteArray& antwoord) { DownloadKlaar(gelukt, antwoord); });
}

void TUpdateControle::DownloadKlaar(bool gelukt, const QByteArray& antwoord)
{
    // On a failed transfer the stored version and date are kept; only a successful answer clears
    // or replaces them.
    if (!gelukt) {
        FBezig = false;
        return;
    }
    // The answer is captured by value. FBezig stays true during the wait, so a Check pressed in
    // those milliseconds is ignored.
    QTimer::singleShot(FTijden.verwerkWachtMs, this, [this, antwoord] { DownloadVerwerken(antwoord); });
}

void TUpdateControle::DownloadVerwerken(const QByteArray& antwoord)
{
    FBezig = false;
    ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    // Both are cleared before parsing, so an empty or unparsable answer leaves them empty, and the
    // updates window later shows "?".
    instellingen.CheckForUpdatesVersion.clear();
    instellingen.CheckForUpdatesDate.clear();
    if (antwoord.isEmpty())
        return;

    const std::string versie = vdl::AangekondigdeVersie(antwoord.toStdString(), vdl::ApplicatieNaam);
    if (versie.empty())
        return;
    instellingen.CheckForUpdatesVersion = QString::fromStdString(vdl::VanWindows1252(versie));
    // The date is stored as eight digits: year, month and day.
    instellingen.CheckForUpdatesDate = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // The updates window is updated only if it has already been made; otherwise it reads the
    // record when it is first shown.
    if (TUpdatesForm* venster = FUpdatesForm.Gemaakt())
        venster->UpdVerLabelZetten(instellingen.CheckForUpdatesVersion);

    if (vdl::UpdateBeschikbaar(versie, Versie::Build))
        UpdateAankondigen();
}

void TUpdateControle::UpdateAankondigen()
{
    QLabel* paneel = FHoofdForm.StatusPaneel();
    // The minimum width keeps the announcement from being squeezed by the other status-bar panels.
    paneel->setMinimumWidth(AankondigingBreedte);
    paneel->setText(QLatin1Char(' ') + QString::fromUtf8(vdl::MakerWebAdres) + QStringLiteral(" - Update ") +
                    ApplicatieNaam() + QStringLiteral(" beschikbaar"));
    ShowBalloonTimer->start(FTijden.ballonVertragingMs);
}

void TUpdateControle::ShowBalloonTimerTimer()
{
    ShowBalloonTimer->stop();
    auto* werkbalk = FHoofdForm.findChild<QToolBar*>(QStringLiteral("MainToolBar"));
    QWidget* knop = werkbalk ? werkbalk->widgetForAction(FHoofdForm.Actie(ActieId::HelpUpdates)) : nullptr;
    // With no toolbar, or a hidden Updates button, no balloon appears; the status-bar text
    // remains.
    if (!knop || !knop->isVisible())
        return;
    FBallonHint.Geef([this] { return new TBallonHint(&FHoofdForm); })
        .Tonen(knop, QStringLiteral("Update beschikbaar"), FTijden.ballonDuurMs);
}

TUpdatesForm* TUpdateControle::UpdatesForm() const
{
    return FUpdatesForm.Gemaakt();
}

TBallonHint* TUpdateControle::BallonHint() const
{
    return FBallonHint.Gemaakt();
}

void TUpdateControle::UpdatesTonen()
{
    FUpdatesForm
        .Geef([this] {
            auto* venster = new TUpdatesForm(&FHoofdForm);
            // The connection is made once, when the window is created, so each Check click starts
            // at most one CheckForUpdate.
            connect(venster, &TUpdatesForm::CheckGevraagd, this, &TUpdateControle::CheckForUpdate);
            return venster;
        })
        .Tonen();
}
