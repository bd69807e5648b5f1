#pragma once

#include "groei/ScenarioVergelijking.h"

#include <QColor>
#include <QDialog>

class QLabel;
class QPalette;
class QPushButton;
class QTableWidget;
struct VensterKoppeling;

// "Scenariovergelijking": the governing figures of every scenario side by
// side, a column per scenario, a failing verdict in red with its sign. Its
// OK makes the comparison the report's subject.
class TScenarioVergelijkingForm : public QDialog {
    Q_OBJECT
public:
    explicit TScenarioVergelijkingForm(QWidget* ouder = nullptr);

    // Hands the window to the action "Scenario's &vergelijken", which makes
    // it at its first use, and the comparison page to the report.
    static void KoppelAan(const VensterKoppeling& koppeling);

    // The comparison of the project's scenarios as they are now.
    void Berekenen();
    const vdl::ScenarioVergelijking& Vergelijking() const { return FVergelijking; }

    // The background of a failing cell: a red the palette's text stands out on.
    static QColor FaalAchtergrond(const QPalette& palet);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TabelTonen();

    QTableWidget* VergelijkingTabel;
    QLabel* Legenda;
    QLabel* GeenVerkeer;
    QPushButton* Button1;
    vdl::ScenarioVergelijking FVergelijking;
};
