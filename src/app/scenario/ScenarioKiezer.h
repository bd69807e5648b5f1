#pragma once

#include "modules/ModuleForm.h"

#include <QComboBox>

// The tool bar's choice of the active scenario. Choosing another one makes
// its demand the project's (vdl::KiesScenario) and the program follows.
class ScenarioKiezer : public QComboBox {
    Q_OBJECT
public:
    explicit ScenarioKiezer(const VensterKoppeling& koppeling, QWidget* ouder = nullptr);

    // The project's scenarios, the active one chosen; nothing is rebuilt
    // when they are what it shows already.
    void Bijwerken();

private:
    void Gekozen(int index);

    VensterKoppeling FKoppeling;
};
