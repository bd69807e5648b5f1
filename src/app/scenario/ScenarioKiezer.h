#pragma once

#include "modules/ModuleForm.h"

#include <QToolButton>

#include <optional>

class QActionGroup;
class QMenu;

// The tool bar's choice of the active scenario: a button with the active
// name that opens the list of them. Choosing another one makes its demand
// the project's (vdl::KiesScenario) and the program follows. A tool button
// with a menu, not a combo box: the idle program then loads no item views.
class ScenarioKiezer : public QToolButton {
    Q_OBJECT
public:
    explicit ScenarioKiezer(const VensterKoppeling& koppeling, QWidget* ouder = nullptr);

    // The project's scenarios, the active one checked and on the button.
    void Bijwerken();

    // The names in the list, and the checked one's place.
    QStringList Namen() const;
    std::optional<int> GekozenIndex() const;

private:
    void Gekozen(QAction* actie);

    VensterKoppeling FKoppeling;
    QMenu* FLijst;
    QActionGroup* FGroep;
};
