/*
 * The main window is built from the tables below: actions from ActieDefinities, menus from
 * MenuDefinities and the tool bar from WerkbalkActies, all joined by action name through FActies.
 * Each action's trigger looks up its handler in FActieHandlers at that moment, so handlers added
 * later through KoppelActie work at once, and InMenuChecken then enables only actions that have a
 * handler and whose condition holds. Start-up runs in two stages: the first showEvent runs
 * OpstartVolgorde, and the first Expose of the native window queues OpstartNaTonen. Report windows
 * live in a QMdiArea that is swapped with a plain frame whenever the last visible report goes
 * away.
 */
#include "shell/HoofdForm.h"

#include "diensten/Eu.h"
#include "diensten/Help.h"
#include "diensten/ProgInstellingen.h"
#include "groei/GroeiForm.h"
#include "harders/HardersForm.h"
#include "model/DocumentRegels.h"
#include "model/Project.h"
#include "model/ProjectGegForm.h"
#include "modules/AkcelikForm.h"
#include "modules/BrilonForm.h"
#include "modules/OversteekbaarheidForm.h"
#include "modules/SlopForm.h"
#include "report/RapportBeheer.h"
#include "scenario/ScenarioKiezer.h"
#include "scenario/ScenarioVergelijkingForm.h"
#include "scenario/ScenariosForm.h"
#include "shell/OpstartInfoForm.h"
#include "shell/ProgInstellingenForm.h"
#include "telling/TellingForm.h"
#include "toolkit/EVcl.h"
#include "toolkit/Iconen.h"
#include "toolkit/Thema.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace {

// One row per action: its object name and the key into FActies and FActieHandlers, the menu
// caption, the tool tip (empty sets none), the shortcut (empty sets none) and the icon name.
struct ActieDefinitie {
    const char* naam;
    const char* caption;
    const char* hint;
    QKeySequence sneltoets;
    const char* icoon;  // tool-bar picture, or null for menu-only actions
};

// Every action the window has. A name used in MenuDefinities, WerkbalkActies or KoppelActie must
// appear here, or the lookup in FActies finds nothing.
const ActieDefinitie ActieDefinities[] = {
    {ActieId::BestandNieuw, "&Nieuw...", "Nieuw...", QKeySequence(Qt::CTRL | Qt::Key_N), "Nieuw"},
    {ActieId::BestandOpenen, "&Openen...", "Openen...", QKeySequence(Qt::CTRL | Qt::Key_O), "Openen"},
    {ActieId::BestandOpslaan, "Op&slaan", "Opslaan", QKeySequence(Qt::CTRL | Qt::Key_S), "Opslaan"},
    {ActieId::BestandOpslaanAls, "O&pslaan als...", "", {}, nullptr},
    {ActieId::BestandAfsluiten, "&Afsluiten", "", QKeySequence(Qt::ALT | Qt::Key_F4), nullptr},
    {ActieId::RapportAfdrukinstellingen, "Afdrukins&tellingen", "", {}, nullptr},
    {ActieId::RapportAfdrukvoorbeeld, "Afdruk&voorbeeld", "Afdrukvoorbeeld", {}, "Afdrukvoorbeeld"},
    {ActieId::RapportAfdrukken, "Af&drukken...", "Afdrukken...", QKeySequence(Qt::CTRL | Qt::Key_P), "Afdrukken"},
    {ActieId::RapportExporteren, "&Exporteren...", "Exporteren...", QKeySequence(Qt::CTRL | Qt::Key_E), "Exporteren"},
    {ActieId::RapportSluiten, "&Sluiten", "Rapport sluiten", {}, "RapportSluiten"},
    {ActieId::ProjectGegevens, "&Gegevens", "Projectgegevens", {}, "Projectgegevens"},
    {ActieId::ProjectGroeigevoeligheid, "G&roeigevoeligheid", "Groeigevoeligheid", QKeySequence(Qt::CTRL | Qt::Key_G),
     "Groeigevoeligheid"},
    {ActieId::ProjectScenarios, "&Scenario's...", "Scenario's", {}, nullptr},
    {ActieId::ProjectScenariosVergelijken, "Scenario's &vergelijken", "Scenario's vergelijken", {}, nullptr},
    {ActieId::ProjectTellingInlezen, "&Telling inlezen...", "Telling inlezen", {}, nullptr},
    {ActieId::ModuleSlop, "Intensiteitscriterium van &Slop", "Intensiteitscriterium van Slop", {}, "Slop"},
    {ActieId::ModuleHarders, "Methode &Harders", "Methode Harders", {}, "Harders"},
    {ActieId::ModuleBrilonStuwe, "Rotondemodel &Brilon/Stuwe", "Rotondemodel Brilon/Stuwe", {}, "BrilonStuwe"},
    {ActieId::ModuleAkcelik, "Wachttijdformule van &Akçelik", "Wachttijdformule van Akçelik", {}, "Akcelik"},
    {ActieId::ModuleOversteekbaarheid, "&Oversteekbaarheid", "Oversteekbaarheid", {}, "Oversteekbaarheid"},
    {ActieId::ExtraProgrammainstellingen, "Programma-&instellingen", "", {}, nullptr},
    {ActieId::ExtraConfiguratiegegevens, "&Configuratiegegevens", "", {}, nullptr},
    {ActieId::HelpInhoud, "In&houd", "Inhoud", QKeySequence(Qt::Key_F1), "Inhoud"},
    {ActieId::HelpFAQ, "&Veel gestelde vragen", "", {}, nullptr},
    {ActieId::HelpLeesMij, "&LeesMij.txt", "", {}, nullptr},
    {ActieId::HelpUpdates, "&Updates", "Updates", {}, "Updates"},
    {ActieId::HelpInfo, "&Info", "", {}, nullptr},
};

// Menu captions and their actions; an empty name is a separator.
struct MenuDefinitie {
    // Object name given to the QMenu.
    const char* naam;
    const char* caption;
    QStringList acties;
};

// Menus in menu-bar order. BigButtonClick opens whichever comes first, here the Bestand menu.
const MenuDefinitie MenuDefinities[] = {
    {"MenuBestand",
     "&Bestand",
     {ActieId::BestandNieuw, ActieId::BestandOpenen, ActieId::BestandOpslaan, ActieId::BestandOpslaanAls, "",
      ActieId::BestandAfsluiten}},
    {"MenuRapport",
     "&Rapport",
     {ActieId::RapportAfdrukinstellingen, ActieId::RapportAfdrukvoorbeeld, ActieId::RapportAfdrukken,
      ActieId::RapportExporteren, ActieId::RapportSluiten}},
    {"MenuProject",
     "&Project",
     {ActieId::ProjectGegevens, ActieId::ProjectGroeigevoeligheid, "", ActieId::ProjectScenarios,
      ActieId::ProjectScenariosVergelijken, ActieId::ProjectTellingInlezen}},
    {"MenuModule",
     "&Module",
     {ActieId::ModuleSlop, ActieId::ModuleHarders, ActieId::ModuleBrilonStuwe, ActieId::ModuleAkcelik,
      ActieId::ModuleOversteekbaarheid}},
    {"MenuExtra", "&Extra", {ActieId::ExtraProgrammainstellingen, "", ActieId::ExtraConfiguratiegegevens}},
    {"MenuHelp",
     "&Help",
     {ActieId::HelpInhoud, ActieId::HelpFAQ, "", ActieId::HelpLeesMij, ActieId::HelpUpdates, "", ActieId::HelpInfo}},
};

// Tool-bar order; an empty string becomes a separator, as in the menus. ScenarioKiezerPlaatsen
// later inserts its widget right after ProjectGroeigevoeligheid.
const QStringList WerkbalkActies = {ActieId::BestandNieuw,
                                    ActieId::BestandOpenen,
                                    ActieId::BestandOpslaan,
                                    "",
                                    ActieId::RapportAfdrukvoorbeeld,
                                    ActieId::RapportAfdrukken,
                                    ActieId::RapportExporteren,
                                    ActieId::RapportSluiten,
                                    "",
                                    ActieId::ProjectGegevens,
                                    ActieId::ProjectGroeigevoeligheid,
                                    "",
                                    ActieId::ModuleSlop,
                                    ActieId::ModuleHarders,
                                    ActieId::ModuleBrilonStuwe,
                                    ActieId::ModuleAkcelik,
                                    ActieId::ModuleOversteekbaarheid,
                                    "",
                                    ActieId::HelpInhoud,
                                    ActieId::HelpUpdates};

// The big button's outer square and the picture inside it; MaakBigButton centres the picture with
// a margin of (52 - 44) / 2 = 4 pixels.
constexpr int BigButtonMaat = 52;
constexpr int BigButtonBeeldMaat = 44;

// Override cursors form a stack, so a single restore could leave an older wait cursor in place;
// this pops them all, including the one the information window's constructor pushes.
void NormaleCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Today's local date as eight digits, year first; compared as text with the stored
// CheckForUpdatesDate, so any difference, earlier or later, counts as a new day.
QString VandaagTekst()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

// The order matters: actions must exist before the menu and tool bar look them up by name, the
// tool bar before the scenario selector is inserted into it, and the report manager before the
// windows that receive it through VensterKoppeling.
THoofdForm::THoofdForm(std::vector<std::string> argumenten, QWidget* parent)
    : QMainWindow(parent), FArgumenten(std::move(argumenten)), FLevensloop(*this, this)
{
    setObjectName(QStringLiteral("HoofdForm"));
    // The scenario selector may widen this for the tool bar.
    setMinimumSize(640, 400);
    // Slightly above the minimum; OpstartVolgorde later restores the saved position and size.
    resize(664, 421);
    EVcl::ZetHoofdVenster(this);

    MaakActies();
    setMenuWidget(MaakBovenPaneel());
    MaakStatusBalk();
    setCentralWidget(MaakClientGebied());
    FRapport = new RapportBeheer(*this, *this);
    KoppelEigenActies();

    // An empty file name gives the title of a window with no file.
    GeefApplicationTitle(QString());

    TProgInstellingenForm::KoppelAan(*this);
    const VensterKoppeling koppeling{*this, *FRapport, FLevensloop};
    TSlopForm::KoppelAan(koppeling);
    THardersForm::KoppelAan(koppeling);
    TAkcelikForm::KoppelAan(koppeling);
    TOversteekbaarheidForm::KoppelAan(koppeling);
    TBrilonForm::KoppelAan(koppeling);
    TGroeiForm::KoppelAan(koppeling);
    TScenariosForm::KoppelAan(koppeling);
    TScenarioVergelijkingForm::KoppelAan(koppeling);
    TTellingForm::KoppelAan(koppeling);
    ScenarioKiezerPlaatsen(koppeling);
    // Sets the first enabled states, once every part has had the chance to register its handlers.
    InMenuChecken();
}

void THoofdForm::MaakActies()
{
    // Each action is owned by the window and also added to it with addAction, so its shortcut
    // works even when it is in no menu or tool bar.
    for (const auto& definitie : ActieDefinities) {
        const QString naam = QString::fromUtf8(definitie.naam);
        auto* actie = new QAction(QString::fromUtf8(definitie.caption), this);
        actie->setObjectName(naam);
        const QString hint = QString::fromUtf8(definitie.hint);
        if (!hint.isEmpty())
            actie->setToolTip(hint);
        actie->setShortcut(definitie.sneltoets);
        if (definitie.icoon)
            actie->setIcon(Iconen::ActieIcoon(QString::fromUtf8(definitie.icoon)));
        // Icons show only on the tool bar; the menus stay text-only.
        actie->setIconVisibleInMenu(false);
        // The handler is looked up by name on every trigger instead of being captured now; until
        // one is registered the trigger does nothing, and the action is disabled anyway.
        connect(actie, &QAction::triggered, this, [this, naam] {
            if (const auto handler = FActieHandlers.value(naam))
                handler();
            // Every action may change the document, so the enabled states are refreshed after
            // each.
            InMenuChecken();
        });
        addAction(actie);
        FActies.insert(naam, actie);
    }
}

QWidget* THoofdForm::MaakBovenPaneel()
{
    auto* paneel = new QWidget;
    paneel->setObjectName(QStringLiteral("BovenPaneel"));
    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(4, 4, 4, 2);
    rij->setSpacing(4);
    // The big button sits left of both bars, pinned to the top so it does not stretch with them.
    rij->addWidget(MaakBigButton(), 0, Qt::AlignTop);

    auto* rechts = new QVBoxLayout;
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->setSpacing(0);
    // MaakMenu only sets FMainMenuToolBar, which is added on the next line.
    MaakMenu();
    rechts->addWidget(FMainMenuToolBar);
    rechts->addWidget(MaakWerkbalk());
    rij->addLayout(rechts, 1);

    // A thin line keeps the bars apart from the empty client area below.
    auto* lijn = new QFrame;
    lijn->setFrameShape(QFrame::HLine);
    lijn->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(paneel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(rij);
    layout->addWidget(lijn);
    return paneel;
}

QWidget* THoofdForm::MaakBigButton()
{
    auto* knop = new QWidget;
    knop->setObjectName(QStringLiteral("BigButton"));
    knop->setFixedSize(BigButtonMaat, BigButtonMaat);

    // Outline in the accent colour, hidden until the mouse enters the picture (see eventFilter).
    FBigButtonShape = new QFrame(knop);
    FBigButtonShape->setObjectName(QStringLiteral("BigButtonShape"));
    FBigButtonShape->setGeometry(0, 0, BigButtonMaat, BigButtonMaat);
    FBigButtonShape->setStyleSheet(
        QStringLiteral("#BigButtonShape { border: 1px solid %1; background: transparent; }").arg(Thema::Accent.name()));
    FBigButtonShape->hide();

    FBigButtonImage = new QLabel(knop);
    FBigButtonImage->setObjectName(QStringLiteral("BigButtonImage"));
    const int rand = (BigButtonMaat - BigButtonBeeldMaat) / 2;
    FBigButtonImage->setGeometry(rand, rand, BigButtonBeeldMaat, BigButtonBeeldMaat);
    FBigButtonImage->setPixmap(Iconen::ProgrammaIcoon().pixmap(BigButtonBeeldMaat, BigButtonBeeldMaat));
    FBigButtonImage->setCursor(Qt::PointingHandCursor);
    // The label has no click signal of its own; hover and release reach this window's eventFilter.
    FBigButtonImage->installEventFilter(this);
    return knop;
}

void THoofdForm::MaakMenu()
{
    FMainMenuToolBar = new QMenuBar;
    FMainMenuToolBar->setObjectName(QStringLiteral("MainMenuToolBar"));
    // Keeps the menu bar inside this panel on platforms that would otherwise move it to a global
    // menu bar, which the layout beside the big button relies on.
    FMainMenuToolBar->setNativeMenuBar(false);
    for (const auto& definitie : MenuDefinities) {
        QMenu* menu = FMainMenuToolBar->addMenu(QString::fromUtf8(definitie.caption));
        menu->setObjectName(QString::fromUtf8(definitie.naam));
        for (const QString& actieNaam : definitie.acties) {
            if (actieNaam.isEmpty())
                menu->addSeparator();
            else
                menu->addAction(FActies.value(actieNaam));
        }
    }
}

QToolBar* THoofdForm::MaakWerkbalk()
{
    auto* balk = new QToolBar;
    // Kept for ScenarioKiezerPlaatsen, which needs the finished bar.
    FWerkbalk = balk;
    balk->setObjectName(QStringLiteral("MainToolBar"));
    balk->setMovable(false);
    balk->setFloatable(false);
    balk->setIconSize(QSize(24, 24));
    balk->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const QString& actieNaam : WerkbalkActies) {
        if (actieNaam.isEmpty())
            balk->addSeparator();
        else
            balk->addAction(FActies.value(actieNaam));
    }
    return balk;
}

// Right after the growth button, which also works on the active scenario.
void THoofdForm::ScenarioKiezerPlaatsen(const VensterKoppeling& koppeling)
{
    FScenarioKiezer = new ScenarioKiezer(koppeling);
    const QList<QAction*> acties = FWerkbalk->actions();
    // indexOf gives -1 when the growth action is missing, so the widget then goes before the first
    // item; when the growth action is last, value() gives null and insertWidget appends at the
    // end.
    const qsizetype groei = acties.indexOf(FActies.value(ActieId::ProjectGroeigevoeligheid));
    FWerkbalk->insertWidget(acties.value(groei + 1), FScenarioKiezer);
    // The bar makes its tool buttons flat; framed, the choice reads as one.
    FScenarioKiezer->setAutoRaise(false);
    // No tool button may fall behind the bar's overflow arrow.
    setMinimumWidth(std::max(minimumWidth(), menuWidget()->sizeHint().width()));
}

void THoofdForm::MaakStatusBalk()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    // Filled at start-up with the maker's web address.
    FStatusPaneel = new QLabel;
    FStatusPaneel->setObjectName(QStringLiteral("StatusPaneel"));
    FStatusPaneel->setMinimumWidth(150);
    statusBar()->addWidget(FStatusPaneel);
}

QWidget* THoofdForm::MaakClientGebied()
{
    auto* stapel = new QStackedWidget;
    stapel->setObjectName(QStringLiteral("ClientGebied"));
    // The first page added, so it is the one shown until a report window opens.
    FUglyLoweredMdiPanel = new QFrame;
    FUglyLoweredMdiPanel->setObjectName(QStringLiteral("UglyLoweredMdiPanel"));
    FUglyLoweredMdiPanel->setFrameShape(QFrame::NoFrame);
    FMdiArea = new QMdiArea;
    FMdiArea->setObjectName(QStringLiteral("MdiClient"));
    // The MDI area does not follow the palette by itself; changeEvent sets this again on every
    // palette change.
    FMdiArea->setBackground(palette().brush(QPalette::Dark));
    stapel->addWidget(FUglyLoweredMdiPanel);
    stapel->addWidget(FMdiArea);
    return stapel;
}

void THoofdForm::KoppelEigenActies()
{
    // Only the actions this window handles itself; the others wait for KoppelActie from their own
    // parts.
    FActieHandlers.insert(ActieId::BestandNieuw, [this] { FLevensloop.NieuwBestandMaken(); });
    FActieHandlers.insert(ActieId::BestandOpenen, [this] { FLevensloop.BestandOpenen(); });
    FActieHandlers.insert(ActieId::BestandOpslaan, [this] { FLevensloop.BestandOpslaan(); });
    FActieHandlers.insert(ActieId::BestandOpslaanAls, [this] { FLevensloop.BestandOpslaanAls(); });
    FActieHandlers.insert(ActieId::BestandAfsluiten, [this] { close(); });
    FActieHandlers.insert(ActieId::RapportSluiten, [this] { AlleRapportenSluiten(); });
    FActieHandlers.insert(ActieId::ProjectGegevens, [this] {
        // The report preview is rebuilt only when the project data dialog is accepted.
        if (ProjectGegForm().exec() == QDialog::Accepted)
            FRapport->VoorbeeldBijwerken();
    });
    FActieHandlers.insert(ActieId::HelpInhoud, [this] { HelpTonen(20, this); });
    FActieHandlers.insert(ActieId::HelpFAQ, [this] { HelpTonen(40, this); });
    FActieHandlers.insert(ActieId::HelpLeesMij, [] { LeesMijOpenen(); });
    // The action is passed as a non-null Sender, so the information window opens modally with its
    // close button.
    FActieHandlers.insert(ActieId::HelpInfo, [this] { ShowOpstartInfoForm(FActies.value(ActieId::HelpInfo)); });
}

TOpstartInfoForm& THoofdForm::OpstartInfoForm()
{
    // The factory only runs when no window is held yet.
    return FOpstartInfoForm.Geef([this] { return new TOpstartInfoForm(this); });
}

TProjectGegForm& THoofdForm::ProjectGegForm()
{
    return FProjectGegForm.Geef([this] { return new TProjectGegForm(this); });
}

// An unknown id is a programming error and throws instead of handing back null.
QAction* THoofdForm::Actie(const QString& id) const
{
    QAction* actie = FActies.value(id);
    if (!actie)
        throw std::logic_error("Het hoofdvenster heeft geen actie " + id.toStdString() + ".");
    return actie;
}

void THoofdForm::KoppelActie(const QString& id, std::function<void()> uitvoeren)
{
    // Called only to throw on an unknown id, so a handler can never be stored under a name no
    // action triggers.
    Actie(id);
    FActieHandlers.insert(id, std::move(uitvoeren));
    InMenuChecken();
}

void THoofdForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Later shows, such as after minimising, repeat none of the start-up.
    if (!FFirstTimeFormShow)
        return;
    FFirstTimeFormShow = false;
    OpstartVolgorde();
    // The show event comes before the window is on screen; what the user
    // must see over it waits until it is.
    FWachtOpBeeld = true;
    // The expose event of the native window is the sign that the window is really on screen;
    // eventFilter waits for it.
    windowHandle()->installEventFilter(this);
}

void THoofdForm::OpstartVolgorde()
{
    InstellingenOphalen();
    auto& instellingen = ProgrammaInstellingen();
    // On the first start of a new day the remembered update version is cleared.
    if (instellingen.CheckForUpdatesDate != VandaagTekst())
        instellingen.CheckForUpdatesVersion.clear();

    if (ThemaVolgensInstellingen())
        AlleRapportenSluiten();
    // Runs after the settings are read, since the saved position and size come from them.
    Eu::HerstelVensterPlaats(*this, instellingen.MainWindowMaximized, instellingen.MainWindowLeft,
                             instellingen.MainWindowTop, instellingen.MainWindowWidth, instellingen.MainWindowHeight);
    FStatusPaneel->setText(QStringLiteral(" ") + QString::fromUtf8(vdl::MakerWebAdres));
    FLevensloop.Opstarten();
}

// The information window over the placed main window, and the file of the
// command line, whose messages then have a window to belong to.
void THoofdForm::OpstartNaTonen()
{
    // Null Sender: shown non-modally, so the start-up goes on beneath it.
    ShowOpstartInfoForm(nullptr);
    TOpstartInfoForm& info = OpstartInfoForm();
    // Hidden, it would keep its window buffer all session; the menu makes a
    // new one when asked.
    connect(&info, &TOpstartInfoForm::OpstartVoorbij, &info, &QObject::deleteLater);
    // From now on the timer decides when the window hides and is deleted.
    info.Timer1Starten();

    const std::string bestand = Eu::CommandLineFile(FArgumenten);
    // Opened after the information window is up, so its dialogs have a placed window to belong to.
    if (!bestand.empty())
        FLevensloop.ProjectBestandOpenen(bestand);
    NormaleCursor();

    const auto& instellingen = ProgrammaInstellingen();
    // The update check runs only if it is switched on, has not yet run today and a starter has
    // been assigned; an empty std::function is skipped.
    if (instellingen.CheckForUpdates && instellingen.CheckForUpdatesDate != VandaagTekst() && UpdateControleStarten)
        UpdateControleStarten();
}

void THoofdForm::closeEvent(QCloseEvent* event)
{
    // When the user cancels the question about unsaved changes, the close is refused and nothing
    // is saved.
    if (!FLevensloop.WijzigingenAfhandelen()) {
        event->ignore();
        return;
    }
    // Settings are saved only when the window really closes.
    InstellingenOpslaan(*this);
    event->accept();
}

// The client area follows the theme; its brush is not taken from the palette by itself.
void THoofdForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        FMdiArea->setBackground(palette().brush(QPalette::Dark));
    QMainWindow::changeEvent(event);
}

bool THoofdForm::eventFilter(QObject* object, QEvent* event)
{
    // Only the first Expose that finds the window exposed counts; the filter is removed at once,
    // so OpstartNaTonen is queued only once.
    if (FWachtOpBeeld && object == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        FWachtOpBeeld = false;
        windowHandle()->removeEventFilter(this);
        // Queued, so that the window first paints itself.
        QMetaObject::invokeMethod(this, &THoofdForm::OpstartNaTonen, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Hide && qobject_cast<QMdiSubWindow*>(object)) {
        MdiPanelBijwerken();
        InMenuChecken();
    } else if (object == FBigButtonImage) {
        switch (event->type()) {
        case QEvent::Enter: FBigButtonShape->show(); break;
        case QEvent::Leave: FBigButtonShape->hide(); break;
        // The release is consumed so the label does nothing else with it.
        case QEvent::MouseButtonRelease: BigButtonClick(); return true;
        default: break;
        }
    }
    // Every event the branches above do not consume, the Expose included, still goes on to the
    // base class.
    return QMainWindow::eventFilter(object, event);
}

// Opens the first menu, as Alt with its hot key would.
void THoofdForm::BigButtonClick()
{
    // Each top-level menu is an action of the menu bar; making the first one active opens it.
    const QList<QAction*> menus = FMainMenuToolBar->actions();
    if (!menus.isEmpty())
        FMainMenuToolBar->setActiveAction(menus.first());
}

void THoofdForm::ShowOpstartInfoForm(QObject* Sender)
{
    // Sender non-null means opened from the menu: exec() blocks here until closed, and the cursor
    // is reset afterwards.
    OpstartInfoForm().Tonen(Sender != nullptr);
    NormaleCursor();
}

QMdiSubWindow* THoofdForm::RapportVensterToevoegen(QWidget* venster)
{
    // Frameless and maximised, a report fills the client area as if it were part of the main
    // window.
    QMdiSubWindow* sub = FMdiArea->addSubWindow(venster, Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A closed window is hidden at once and deleted later; the hiding is the moment it is gone.
    sub->installEventFilter(this);
    sub->showMaximized();
    MdiPanelBijwerken();
    InMenuChecken();
    return sub;
}

void THoofdForm::AlleRapportenSluiten()
{
    const QList<QMdiSubWindow*> vensters = FMdiArea->subWindowList(QMdiArea::CreationOrder);
    // Newest first. The list is a copy, so windows leaving the MDI area during the loop do not
    // disturb it.
    for (auto venster = vensters.crbegin(); venster != vensters.crend(); ++venster)
        (*venster)->close();
}

bool THoofdForm::RapportVensterOpen() const
{
    // Hidden windows are skipped because a closed window stays in the list, hidden, until its
    // deletion.
    const QList<QMdiSubWindow*> vensters = FMdiArea->subWindowList();
    return std::any_of(vensters.cbegin(), vensters.cend(),
                       [](const QMdiSubWindow* venster) { return !venster->isHidden(); });
}

void THoofdForm::MdiPanelBijwerken()
{
    // The central widget is always the stack made in MaakClientGebied.
    auto* stapel = static_cast<QStackedWidget*>(centralWidget());
    stapel->setCurrentWidget(RapportVensterOpen() ? static_cast<QWidget*>(FMdiArea) : FUglyLoweredMdiPanel);
}

void THoofdForm::GeefApplicationTitle(const QString& sFileName)
{
    setWindowTitle(ApplicatieTitel(sFileName));
}

void THoofdForm::InMenuChecken()
{
    // A report module is chosen when the document's RapportModule holds anything other than
    // std::monostate.
    const bool rapportGekozen = !std::holds_alternative<std::monostate>(Document().RapportModule);
    const auto voorwaarde = [&](const QString& naam) {
        if (naam == QLatin1String(ActieId::BestandOpslaan))
            return Document().BestandGewijzigd;
        if (naam == QLatin1String(ActieId::RapportAfdrukvoorbeeld) ||
            naam == QLatin1String(ActieId::RapportExporteren) || naam == QLatin1String(ActieId::RapportAfdrukken))
            return rapportGekozen;
        if (naam == QLatin1String(ActieId::RapportSluiten))
            return RapportVensterOpen();
        // All other actions depend only on having a handler.
        return true;
    };
    for (auto it = FActies.cbegin(); it != FActies.cend(); ++it)
        it.value()->setEnabled(FActieHandlers.contains(it.key()) && voorwaarde(it.key()));
    // The scenarios are part of the document's state: a new or opened
    // project and every change of them end here.
    if (FScenarioKiezer)
        FScenarioKiezer->Bijwerken();
}
