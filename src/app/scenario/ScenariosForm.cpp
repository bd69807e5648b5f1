/*
 * Scenario management dialog: a list of the project's scenarios beside buttons that each change
 * the project straight away. Every change ends in Doorgevoerd, which rebuilds the list with the
 * affected row selected and then calls ScenarioWijzigingDoorvoeren, passing true only when the
 * active scenario changed (choosing another one, or deleting the active one). Adding and renaming
 * open TScenarioNaamForm or TScenarioJaarForm with a callback into the model's operations, which
 * return a message or make the change. The list's current row decides which scenario a button acts
 * on, and KnoppenBijwerken enables buttons for that row.
 */
#include "scenario/ScenariosForm.h"

#include "diensten/Help.h"
#include "model/DocumentRegels.h"
#include "model/Project.h"
#include "model/ScenarioBewerkingen.h"
#include "model/ScenarioNaam.h"
#include "scenario/ScenarioDoorvoeren.h"
#include "scenario/ScenarioJaarForm.h"
#include "scenario/ScenarioNaamForm.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/DialoogKnoppen.h"
#include "toolkit/EVcl.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int HelpOnderwerp = 240;

// The index must lie within the project's scenarios.
QString Naam(std::size_t index)
{
    return QString::fromStdString(Project().Scenarios[index].Naam);
}

// "Scenario 3" for the third, or the first number after it that is free.
QString VoorstelNaam()
{
    // Starts at the count plus one: with "Scenario 1" and "Scenario 3" present it tries "Scenario
    // 3", which is taken, then proposes "Scenario 4".
    for (std::size_t nummer = Project().Scenarios.size() + 1;; ++nummer) {
        const std::string naam = "Scenario " + std::to_string(nummer);
        if (vdl::ScenarioNaamFout(Project().Scenarios, naam).empty())
            return QString::fromStdString(naam);
    }
}

}  // namespace

TScenariosForm::TScenariosForm(QWidget* ouder, const VensterKoppeling& koppeling)
    : QDialog(ouder), FKoppeling(koppeling)
{
    setObjectName(QStringLiteral("ScenariosForm"));
    setWindowTitle(QStringLiteral("Scenario's"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ScenarioLijst = new QListWidget;
    ScenarioLijst->setObjectName(QStringLiteral("ScenarioLijst"));
    ScenarioLijst->setMinimumSize(300, 220);
    // Keeps the enabled buttons matching the selected row.
    connect(ScenarioLijst, &QListWidget::currentRowChanged, this, &TScenariosForm::KnoppenBijwerken);
    // A double-click makes the clicked scenario active, as the Actief maken button does.
    connect(ScenarioLijst, &QListWidget::itemDoubleClicked, this, &TScenariosForm::ActiefMakenClick);

    ToevoegenKnop = Knop("ToevoegenKnop", QStringLiteral("&Toevoegen..."), &TScenariosForm::ToevoegenClick);
    ToevoegenMetFactorKnop = Knop("ToevoegenMetFactorKnop", QStringLiteral("Toevoegen met &factor..."),
                                  &TScenariosForm::ToevoegenMetFactorClick);
    ToevoegenVoorJaarKnop = Knop("ToevoegenVoorJaarKnop", QStringLiteral("Toevoegen voor &jaar..."),
                                 &TScenariosForm::ToevoegenVoorJaarClick);
    HernoemenKnop = Knop("HernoemenKnop", QStringLiteral("Naam &wijzigen..."), &TScenariosForm::HernoemenClick);
    VerwijderenKnop = Knop("VerwijderenKnop", QStringLiteral("&Verwijderen"), &TScenariosForm::VerwijderenClick);
    OmhoogKnop = Knop("OmhoogKnop", QStringLiteral("Om&hoog"), &TScenariosForm::OmhoogClick);
    OmlaagKnop = Knop("OmlaagKnop", QStringLiteral("Om&laag"), &TScenariosForm::OmlaagClick);
    ActiefMakenKnop = Knop("ActiefMakenKnop", QStringLiteral("&Actief maken"), &TScenariosForm::ActiefMakenClick);

    auto* knoppen = new QVBoxLayout;
    for (QPushButton* knop :
         {ToevoegenKnop, ToevoegenMetFactorKnop, ToevoegenVoorJaarKnop, HernoemenKnop, VerwijderenKnop})
        knoppen->addWidget(knop);
    knoppen->addSpacing(12);
    for (QPushButton* knop : {OmhoogKnop, OmlaagKnop})
        knoppen->addWidget(knop);
    knoppen->addSpacing(12);
    knoppen->addWidget(ActiefMakenKnop);
    knoppen->addStretch();

    auto* midden = new QHBoxLayout;
    midden->addWidget(ScenarioLijst, 1);
    midden->addLayout(knoppen);

    // Every change is made at once: the dialog is closed, not confirmed.
    auto* sluitRij = new QHBoxLayout;
    QPushButton* help = MaakHelpKnop(this);
    connect(help, &QPushButton::clicked, this, [this] { HelpTonen(HelpOnderwerp, this); });
    auto* sluiten = new QPushButton(QStringLiteral("&Sluiten"));
    sluiten->setObjectName(QStringLiteral("SluitenKnop"));
    sluiten->setDefault(true);
    // Closing accepts: every change is already in the project, so there is nothing to discard.
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    sluitRij->addWidget(help);
    sluitRij->addStretch();
    sluitRij->addWidget(sluiten);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(midden, 1);
    layout->addLayout(sluitRij);
}

void TScenariosForm::KoppelAan(const VensterKoppeling& koppeling)
{
    // The holder is shared with the action's lambda and so outlives this call; per the header, the
    // dialog is made at the action's first use.
    auto houder = std::make_shared<EenmaligVenster<TScenariosForm>>();
    KoppelActieAanDialoog(koppeling, ActieId::ProjectScenarios, [houder, koppeling](QWidget* eigenaar) -> QDialog* {
        return &houder->Geef([eigenaar, &koppeling] { return new TScenariosForm(eigenaar, koppeling); });
    });
}

QPushButton* TScenariosForm::Knop(const char* naam, const QString& tekst, void (TScenariosForm::*klik)())
{
    auto* knop = new QPushButton(tekst);
    knop->setObjectName(QString::fromLatin1(naam));
    // Without auto-default, Enter triggers Sluiten, the default button, rather than a focused
    // action button.
    knop->setAutoDefault(false);
    connect(knop, &QPushButton::clicked, this, klik);
    return knop;
}

void TScenariosForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show by the program selects the active scenario; a spontaneous one keeps the list as it
    // was.
    if (!event->spontaneous())
        LijstTonen(Project().ActiefScenario);
}

void TScenariosForm::LijstTonen(std::size_t gekozen)
{
    const auto& scenarios = Project().Scenarios;
    ScenarioLijst->clear();
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const bool actief = i == Project().ActiefScenario;
        auto* item = new QListWidgetItem(actief ? Naam(i) + QStringLiteral("   (actief)") : Naam(i), ScenarioLijst);
        if (actief) {
            QFont vet = item->font();
            vet.setBold(true);
            item->setFont(vet);
        }
    }
    // Clamped to the last row: deleting the fourth of four scenarios (index 3) selects row 2.
    ScenarioLijst->setCurrentRow(static_cast<int>(std::min(gekozen, scenarios.size() - 1)));
    KnoppenBijwerken();
}

std::size_t TScenariosForm::Gekozen() const
{
    const int rij = ScenarioLijst->currentRow();
    // With no current row the buttons act on the active scenario.
    return rij < 0 ? Project().ActiefScenario : static_cast<std::size_t>(rij);
}

void TScenariosForm::KnoppenBijwerken()
{
    const std::size_t gekozen = Gekozen();
    const std::size_t aantal = Project().Scenarios.size();
    // At least one scenario must remain; adding and renaming stay enabled for every row.
    VerwijderenKnop->setEnabled(aantal > 1);
    OmhoogKnop->setEnabled(gekozen > 0);
    // With three scenarios and row 2 selected, Omlaag is disabled.
    OmlaagKnop->setEnabled(gekozen + 1 < aantal);
    ActiefMakenKnop->setEnabled(gekozen != Project().ActiefScenario);
}

void TScenariosForm::Doorgevoerd(std::size_t gekozen, bool andereVraag)
{
    // The list is rebuilt before the rest of the program is told, so it already shows the change.
    LijstTonen(gekozen);
    ScenarioWijzigingDoorvoeren(FKoppeling, andereVraag);
}

void TScenariosForm::Toevoegen(bool metFactor)
{
    const QString titel =
        metFactor ? QStringLiteral("Scenario toevoegen met factor") : QStringLiteral("Scenario toevoegen");
    TScenarioNaamForm vraag(this, titel, VoorstelNaam(), metFactor,
                            [metFactor](const std::string& naam, double factor) {
                                return metFactor ? vdl::VoegScenarioMetFactorToe(Project(), naam, factor)
                                                 : vdl::VoegScenarioToe(Project(), naam);
                            });
    if (vraag.exec() == QDialog::Accepted)
        Doorgevoerd(Project().Scenarios.size() - 1, false);
}

void TScenariosForm::ToevoegenVoorJaarClick()
{
    const vdl::ProjectData& project = Project();
    TScenarioJaarForm vraag(
        this, project.Scenarios[project.ActiefScenario].Naam,
        vdl::BasisjaarOf(project.Groei, int(vdl::Vandaag().year())), project.Groei.JaarlijkseGroei,
        [](const std::string& naam, double factor) { return vdl::VoegScenarioMetFactorToe(Project(), naam, factor); });
    if (vraag.exec() == QDialog::Accepted)
        Doorgevoerd(Project().Scenarios.size() - 1, false);
}

void TScenariosForm::HernoemenClick()
{
    const std::size_t index = Gekozen();
    TScenarioNaamForm vraag(
        this, QStringLiteral("Naam wijzigen"), Naam(index), false,
        [index](const std::string& naam, double) { return vdl::HernoemScenario(Project(), index, naam); });
    if (vraag.exec() == QDialog::Accepted)
        Doorgevoerd(index, false);
}

void TScenariosForm::VerwijderenClick()
{
    const std::size_t index = Gekozen();
    // Matches the disabled button: the last scenario cannot be deleted.
    if (Project().Scenarios.size() < 2)
        return;
    const int antwoord = EVcl::MesYesNo(
        QString::fromUtf8(vdl::ApplicatieNaam), QStringLiteral("Scenario verwijderen?"),
        QStringLiteral("Scenario \"%1\" verwijderen? Zijn verkeersintensiteiten gaan verloren.").arg(Naam(index)),
        QStringLiteral("&Verwijderen"), QStringLiteral("&Niet verwijderen"), EVcl::KnopNee);
    if (antwoord != EVcl::MrYes)
        return;
    // Checked before removal, since afterwards the index names another scenario.
    const bool wasActief = index == Project().ActiefScenario;
    vdl::VerwijderScenario(Project(), index);
    // The same index now selects the scenario that moved into its place, or the new last one via
    // the clamp in LijstTonen.
    Doorgevoerd(index, wasActief);
}

void TScenariosForm::Verplaatsen(bool omhoog)
{
    const std::size_t index = Gekozen();
    // When the move is made, the selection follows the moved scenario to its new row.
    if (vdl::VerplaatsScenario(Project(), index, omhoog))
        Doorgevoerd(omhoog ? index - 1 : index + 1, false);
}

void TScenariosForm::ActiefMakenClick()
{
    const std::size_t index = Gekozen();
    // A double-click on the scenario already active does nothing.
    if (index == Project().ActiefScenario)
        return;
    vdl::KiesScenario(Project(), index);
    Doorgevoerd(index, true);
}
