#include "scenario/ScenarioKiezer.h"

#include "model/Project.h"
#include "model/ScenarioBewerkingen.h"
#include "scenario/ScenarioDoorvoeren.h"

namespace {

// Room for a name such as "Ochtendspits 2026"; a longer one is cut off
// here and shown whole in the open list and the tool tip.
constexpr int ZichtbareTekens = 17;

QStringList ScenarioNamen()
{
    QStringList namen;
    for (const vdl::Scenario& scenario : Project().Scenarios)
        namen << QString::fromStdString(scenario.Naam);
    return namen;
}

}  // namespace

ScenarioKiezer::ScenarioKiezer(const VensterKoppeling& koppeling, QWidget* ouder)
    : QComboBox(ouder), FKoppeling(koppeling)
{
    setObjectName(QStringLiteral("ScenarioKiezer"));
    setToolTip(QStringLiteral("Actief scenario: de verkeersintensiteiten waarmee gerekend wordt"));
    setAccessibleName(QStringLiteral("Actief scenario"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(ZichtbareTekens);
    setFocusPolicy(Qt::TabFocus);
    // Only the user's choice: filling the list chooses nothing.
    connect(this, &QComboBox::activated, this, &ScenarioKiezer::Gekozen);
    Bijwerken();
}

void ScenarioKiezer::Bijwerken()
{
    const QStringList namen = ScenarioNamen();
    QStringList getoond;
    for (int i = 0; i < count(); ++i)
        getoond << itemText(i);
    if (getoond != namen) {
        clear();
        for (const QString& naam : namen) {
            addItem(naam);
            setItemData(count() - 1, naam, Qt::ToolTipRole);
        }
    }
    setCurrentIndex(static_cast<int>(Project().ActiefScenario));
}

void ScenarioKiezer::Gekozen(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) == Project().ActiefScenario)
        return;
    vdl::KiesScenario(Project(), static_cast<std::size_t>(index));
    ScenarioWijzigingDoorvoeren(FKoppeling, true);
}
