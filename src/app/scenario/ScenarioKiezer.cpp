/*
 * Keeps a tool button's menu in step with the project's scenarios and turns a choice in it into a
 * change of the active scenario. Bijwerken rebuilds the checkable actions only when the project's
 * names differ from those the actions carry, then checks the active one and puts its name,
 * shortened, on the button. The action group reports a choice to Gekozen, which ignores the
 * scenario already active and otherwise hands it to vdl::KiesScenario and
 * ScenarioWijzigingDoorvoeren.
 */
#include "scenario/ScenarioKiezer.h"

#include "model/Project.h"
#include "model/ScenarioBewerkingen.h"
#include "scenario/ScenarioDoorvoeren.h"

#include <QActionGroup>
#include <QMenu>
#include <QStyle>

namespace {

// Room for a name such as "Ochtendspits 2026"; a longer one is shortened
// on the button and shown whole in the list and the tool tip.
constexpr int ZichtbareTekens = 17;

// First line of the button's tool tip; the full active name follows on the next line.
constexpr const char* Uitleg = "Actief scenario: de verkeersintensiteiten waarmee gerekend wordt";

QStringList ProjectNamen()
{
    QStringList namen;
    for (const vdl::Scenario& scenario : Project().Scenarios)
        namen << QString::fromStdString(scenario.Naam);
    return namen;
}

// A name as a menu or button shows it: an ampersand is no hot key.
QString AlsOpschrift(QString naam)
{
    // A single & marks a mnemonic in Qt menu and button text, so doubling it shows "A&B" as typed.
    return naam.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

int NaamRuimte(const QFontMetrics& maten)
{
    // The width of 17 'n' glyphs in the given font, used both for the fixed button width and as
    // the eliding limit.
    return maten.horizontalAdvance(QString(ZichtbareTekens, QLatin1Char('n')));
}

}  // namespace

ScenarioKiezer::ScenarioKiezer(const VensterKoppeling& koppeling, QWidget* ouder)
    : QToolButton(ouder), FKoppeling(koppeling), FLijst(new QMenu(this)), FGroep(new QActionGroup(this))
{
    setObjectName(QStringLiteral("ScenarioKiezer"));
    setAccessibleName(QStringLiteral("Actief scenario"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(FLijst);
    FLijst->setObjectName(QStringLiteral("ScenarioLijstMenu"));
    // The same width whatever the name, so the tool bar does not shift.
    setFixedWidth(NaamRuimte(fontMetrics()) + style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this) + 16);
    connect(FGroep, &QActionGroup::triggered, this, &ScenarioKiezer::Gekozen);
    Bijwerken();
}

void ScenarioKiezer::Bijwerken()
{
    const QStringList namen = ProjectNamen();
    // Comparing with the names kept in the actions' data avoids rebuilding the menu on every call.
    if (namen != Namen()) {
        qDeleteAll(FGroep->actions());
        for (const QString& naam : namen) {
            auto* actie = new QAction(AlsOpschrift(naam), FGroep);
            // The unescaped name, so Namen compares it with the project's names as they are.
            actie->setData(naam);
            actie->setCheckable(true);
            FLijst->addAction(actie);
        }
    }
    const qsizetype actief = static_cast<qsizetype>(Project().ActiefScenario);
    // An action group is exclusive by default, so checking this one unchecks the previous choice.
    FGroep->actions().value(actief)->setChecked(true);
    const QString& naam = namen.value(actief);
    // Elided before escaping, so the doubled ampersands do not count toward the width.
    setText(AlsOpschrift(fontMetrics().elidedText(naam, Qt::ElideRight, NaamRuimte(fontMetrics()))));
    setToolTip(QString::fromUtf8(Uitleg) + QStringLiteral("\n") + naam);
}

QStringList ScenarioKiezer::Namen() const
{
    QStringList namen;
    for (const QAction* actie : FGroep->actions())
        namen << actie->data().toString();
    return namen;
}

std::optional<int> ScenarioKiezer::GekozenIndex() const
{
    const QList<QAction*> acties = FGroep->actions();
    const qsizetype index = acties.indexOf(FGroep->checkedAction());
    return index < 0 ? std::nullopt : std::optional<int>(static_cast<int>(index));
}

void ScenarioKiezer::Gekozen(QAction* actie)
{
    const qsizetype index = FGroep->actions().indexOf(actie);
    // Choosing the scenario already active, or an action no longer in the group, changes nothing.
    if (index < 0 || static_cast<std::size_t>(index) == Project().ActiefScenario)
        return;
    vdl::KiesScenario(Project(), static_cast<std::size_t>(index));
    ScenarioWijzigingDoorvoeren(FKoppeling, true);
}
