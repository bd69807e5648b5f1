#pragma once

#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QToolBar;
class TOpstartInfoForm;
class TProjectGegForm;

// The maker's texts, kept here so the status bar, the information window,
// the settings dialog and the report footer show the same.
QString MakerWebAdres();    // as shown, e.g. "www.vandrelo.nl"
QString MakerWebUrl();      // what the desktop opens
QString MakerNotitieRegel();
QString MakerNaamRegel();

// The program's frame: menus, tool bar, report windows in the client area,
// the start-up sequence and the life cycle of the one open document.
class THoofdForm : public QMainWindow {
    Q_OBJECT
public:
    // `argumenten` is the command line as QCoreApplication reports it.
    explicit THoofdForm(const QStringList& argumenten, QWidget* parent = nullptr);

    // Document life cycle.
    bool NieuwBestandMaken();
    void BestandOpenen();
    void BestandOpslaan();
    void BestandOpslaanAls();
    void GeefApplicationTitle(const QString& sFileName);
    void InMenuChecken();

    // Sender null: start-up, shown without waiting; otherwise modal.
    void ShowOpstartInfoForm(QObject* Sender);

    // Report windows open inside the client area; closing one refreshes the actions.
    QMdiSubWindow* RapportVensterToevoegen(QWidget* venster);
    void RapportVenstersSluiten();
    bool RapportVensterOpen() const;

    // Actions whose window belongs to another part of the program stay
    // disabled until that part hands its handler over here:
    // ActionRapportAfdrukinstellingen, ActionRapportAfdrukvoorbeeld,
    // ActionRapportAfdrukken, ActionRapportExporteren, the five ActionModule*,
    // ActionExtraProgrammainstellingen, ActionExtraConfiguratiegegevens,
    // ActionHelpUpdates. After every action the enabled states are refreshed.
    void KoppelActie(const QString& actieNaam, std::function<void()> uitvoeren);

    // What a new project asks of a module dialog; `module` is its report name
    // ("Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid").
    struct ModuleVernieuwing {
        std::function<void()> EersteTabblad;  // open on the first page next time
        std::function<void()> Laden;          // controls := the project
        std::function<void()> Rekenen;        // results from those controls
    };
    void KoppelModule(const QString& module, ModuleVernieuwing vernieuwing);

    // Runs once at the first showing when the daily update check is due.
    std::function<void()> UpdateControleStarten;

    // The file dialogs: return the chosen full path, or empty when cancelled.
    using BestandDialoog = std::function<QString(QWidget* ouder, const QString& filter)>;
    BestandDialoog OpenDialoog;
    BestandDialoog OpslaanDialoog;

    QAction* Actie(const QString& naam) const;
    QLabel* StatusPaneel() const { return FStatusPaneel; }
    TOpstartInfoForm& OpstartInfoForm() { return *FOpstartInfoForm; }
    TProjectGegForm& ProjectGegForm() { return *FProjectGegForm; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void MaakActies();
    void MaakMenu();
    QWidget* MaakBovenPaneel();
    QWidget* MaakBigButton();
    QToolBar* MaakWerkbalk();
    void MaakStatusBalk();
    QWidget* MaakClientGebied();
    void KoppelEigenActies();
    void OpstartVolgorde();
    void BigButtonClick();
    void ProgrammaNieuwInModules();
    void ProjectBestandOpenen(const QString& naam);
    void MdiPanelBijwerken();

    QStringList FArgumenten;
    bool FFirstTimeFormShow = true;
    QHash<QString, QAction*> FActies;
    QHash<QString, std::function<void()>> FActieHandlers;
    QHash<QString, ModuleVernieuwing> FModules;
    QMenuBar* FMainMenuToolBar = nullptr;
    QLabel* FBigButtonImage = nullptr;
    QFrame* FBigButtonShape = nullptr;
    QLabel* FStatusPaneel = nullptr;
    QMdiArea* FMdiArea = nullptr;
    QFrame* FUglyLoweredMdiPanel = nullptr;
    TOpstartInfoForm* FOpstartInfoForm = nullptr;
    TProjectGegForm* FProjectGegForm = nullptr;
};
