#pragma once

#include "model/DocumentLevensloop.h"
#include "report/RapportGastheer.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/EenmaligVenster.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QToolBar;
class RapportBeheer;
class ScenarioKiezer;
struct VensterKoppeling;
class TOpstartInfoForm;
class TProjectGegForm;

// The program's frame: menus, tool bar, report windows in the client area
// and the start-up sequence. It owns the life cycle of the open document and
// shows its title and action states. The other windows get only the narrow
// part they use: the actions, the report host, the document's window.
class THoofdForm : public QMainWindow, public DocumentVenster, public RapportGastheer, public ActieRegister {
    Q_OBJECT
public:
    // `argumenten` is the command line as main() gets it once QApplication
    // took its own options out: bytes, so a file name that is no UTF-8 opens.
    explicit THoofdForm(std::vector<std::string> argumenten, QWidget* parent = nullptr);

    DocumentLevensloop& Levensloop() { return FLevensloop; }
    void GeefApplicationTitle(const QString& sFileName) override;
    void InMenuChecken() override;

    // Sender null: start-up, shown without waiting; otherwise modal.
    void ShowOpstartInfoForm(QObject* Sender);

    QMdiSubWindow* RapportVensterToevoegen(QWidget* venster) override;
    void AlleRapportenSluiten() override;
    bool RapportVensterOpen() const;
    // The report page, the report window, printing and export.
    RapportBeheer& Rapport() { return *FRapport; }

    // Actions whose window belongs to another part of the program stay
    // disabled until that part hands its handler over here: the five
    // ActionModule*, ActionProjectGroeigevoeligheid, ActionProjectScenarios,
    // ActionProjectScenariosVergelijken, ActionExtraProgrammainstellingen,
    // ActionExtraConfiguratiegegevens, ActionHelpUpdates. After every action
    // the enabled states are refreshed.
    void KoppelActie(const QString& id, std::function<void()> uitvoeren) override;
    QAction* Actie(const QString& id) const override;
    QWidget& Eigenaar() override { return *this; }

    // Runs once at start-up when the daily update check is due, after the
    // window's first painting.
    std::function<void()> UpdateControleStarten;

    QLabel* StatusPaneel() const { return FStatusPaneel; }
    // Made at first use and kept: the information window by the start-up
    // after the first painting.
    TOpstartInfoForm& OpstartInfoForm();
    TProjectGegForm& ProjectGegForm();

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
    void ScenarioKiezerPlaatsen(const VensterKoppeling& koppeling);
    void MaakStatusBalk();
    QWidget* MaakClientGebied();
    void KoppelEigenActies();
    void OpstartVolgorde();
    void OpstartNaTonen();
    void BigButtonClick();
    void MdiPanelBijwerken();

    std::vector<std::string> FArgumenten;
    DocumentLevensloop FLevensloop;
    bool FFirstTimeFormShow = true;
    bool FWachtOpBeeld = false;  // the rest of the start-up waits until the window is on screen
    QHash<QString, QAction*> FActies;
    QHash<QString, std::function<void()>> FActieHandlers;
    QMenuBar* FMainMenuToolBar = nullptr;
    QLabel* FBigButtonImage = nullptr;
    QFrame* FBigButtonShape = nullptr;
    QLabel* FStatusPaneel = nullptr;
    QMdiArea* FMdiArea = nullptr;
    QFrame* FUglyLoweredMdiPanel = nullptr;
    EenmaligVenster<TOpstartInfoForm> FOpstartInfoForm;
    EenmaligVenster<TProjectGegForm> FProjectGegForm;
    RapportBeheer* FRapport = nullptr;
    QToolBar* FWerkbalk = nullptr;
    ScenarioKiezer* FScenarioKiezer = nullptr;
};
