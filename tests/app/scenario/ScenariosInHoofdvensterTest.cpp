/*
 * Tests the scenarios as the main window offers them, on the sample Harders project with a morning
 * and an evening peak. It covers the Project menu, the selector in the tool bar, switching
 * scenarios, and the dialog that adds, renames, moves, activates and deletes them. It also covers
 * the question about unsaved changes and the comparison window. Modal windows are handled in
 * callbacks registered with BijModaalVenster before the action that opens them. Expected figures
 * come from FBestand, a copy of the sample read apart from the window, and from core functions
 * such as ScenarioNaamFout and VergelijkScenarios.
 */
#include "app/modules/ModuleTestHulp.h"
#include "app/shell/HoofdFormOmgeving.h"
#include "core/TestProject.h"

#include "groei/ScenarioVergelijking.h"
#include "harders/HardersForm.h"
#include "model/ScenarioBewerkingen.h"
#include "model/ScenarioNaam.h"
#include "report/RapportBeheer.h"
#include "scenario/ScenarioKiezer.h"
#include "scenario/ScenarioNaamForm.h"
#include "scenario/ScenarioVergelijkingForm.h"
#include "scenario/ScenariosForm.h"
#include "toolkit/GetalEdit.h"

#include <QHeaderView>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>

#include <functional>

// The scenarios in the main window: the tool bar's selector, the dialog
// "Scenario's" and the comparison, on a Harders project with a morning and
// an evening peak.

namespace {

// The same file that FBestand reads on its own as the reference.
const QString Voorbeeld = QStringLiteral(VANDRELO_TEST_DATA "/HardersScenarios.vdl");

// Harders' twelve intensities of scenario `index` of `data`, as its dialog shows them.
QList<int> HardersIntensiteiten(const vdl::ProjectData& data, std::size_t index)
{
    // A copy with scenario `index` made active carries that scenario's demand in the Harders
    // fields, listed here in the order of SpinEdit1 to SpinEdit12.
    const vdl::ProjectData actief = vdl::MetActiefScenario(data, index);
    return {actief.HardersIntenDS1, actief.HardersIntenDS2,  actief.HardersIntenDS3,  actief.HardersIntenDS4,
            actief.HardersIntenDS5, actief.HardersIntenDS6,  actief.HardersIntenDS7,  actief.HardersIntenDS8,
            actief.HardersIntenDS9, actief.HardersIntenDS10, actief.HardersIntenDS11, actief.HardersIntenDS12};
}

// Public, so that a table of changes can reach it.
class ScenariosInHoofdvenster : public HoofdFormTest {
public:
    void Openen()
    {
        Start();
        ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(Voorbeeld));
    }

    // Found by object name each time, so it reads the selector of the window that exists now.
    ScenarioKiezer* Kiezer() const { return FHoofd->findChild<ScenarioKiezer*>("ScenarioKiezer"); }

    QStringList KiezerNamen() const { return Kiezer()->Namen(); }

    // The user picks scenario `index` in the tool bar's list.
    void KiesInWerkbalk(int index) { Kiezer()->menu()->actions().at(index)->trigger(); }

    // Chooses the action `actie`; `bekijk` sees its modal window, which is closed after it.
    template <class Venster>
    void MetVenster(const char* actie, std::function<void(Venster*)> bekijk)
    {
        // An ASSERT in the callback only leaves the lambda, so this flag checks afterwards that a
        // window of the expected type appeared.
        bool gezien = false;
        BijModaalVenster([&](QWidget* venster) {
            auto* dialoog = qobject_cast<Venster*>(venster);
            gezien = dialoog != nullptr;
            ASSERT_TRUE(gezien) << actie;
            bekijk(dialoog);
        });
        Kies(actie);
        EXPECT_TRUE(gezien) << actie;
    }

    // Opens the Harders dialog through its action, reads its twelve spin boxes and rejects it, so
    // reading changes nothing.
    QList<int> HardersDialoogIntensiteiten()
    {
        QList<int> waarden;
        MetVenster<THardersForm>("ActionModuleHarders", [&](THardersForm* dialoog) {
            for (int i = 1; i <= 12; ++i)
                waarden << dialoog->findChild<QSpinBox*>(QStringLiteral("SpinEdit%1").arg(i))->value();
            dialoog->reject();
        });
        return waarden;
    }

    // In the dialog "Scenario's": clicks `knop`, whose name dialog gets `naam`
    // and, when given, `factor`, and is confirmed with OK. Gives the messages
    // shown while the name dialog was open, and whether it stayed open.
    struct NaamAntwoord {
        QList<EVcl::Melding> meldingen;
        // Still visible after OK means the name dialog refused the input and stayed.
        bool blijftOpen = false;
    };
    NaamAntwoord NaamGeven(TScenariosForm* dialoog, const char* knop, const QString& naam, const QString& factor = {})
    {
        NaamAntwoord antwoord;
        // Registered before the button is clicked, because the name dialog is modal and the click
        // only returns once it closes.
        BijModaalVenster([&](QWidget* venster) {
            auto* vraag = qobject_cast<TScenarioNaamForm*>(venster);
            ASSERT_NE(vraag, nullptr);
            vraag->findChild<QLineEdit*>("NaamEdit")->setText(naam);
            if (!factor.isNull()) {
                auto* edit = vraag->findChild<GetalEdit*>("FactorEdit");
                // The factor's text is selected and replaced by key clicks, so it passes through
                // the GetalEdit as typed, comma included.
                edit->selectAll();
                QTest::keyClicks(edit, factor);
            }
            // Only messages added by the OK click are returned.
            const qsizetype voor = FMeldingen.size();
            QTest::mouseClick(vraag->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            antwoord.meldingen = FMeldingen.mid(voor);
            antwoord.blijftOpen = vraag->isVisible();
        });
        QTest::mouseClick(dialoog->findChild<QPushButton*>(knop), Qt::LeftButton);
        return antwoord;
    }

    // Read separately from the window's project, so changes made through the window leave it
    // holding the sample's original values.
    vdl::ProjectData FBestand = TestProject("HardersScenarios.vdl");
};

TEST_F(ScenariosInHoofdvenster, TheMenuAndTheSelectorAfterTheGrowthButtonNoWindowMadeAtStart)
{
    // Started without a file, so the selector holds a single scenario with the base name.
    Start();
    const QMenu* menu = FHoofd->findChild<QMenu*>("MenuProject");
    QStringList items;
    for (const QAction* actie : menu->actions())
        items << actie->text();
    // The empty text is the separator after the growth item.
    EXPECT_EQ(items, QStringList({"&Gegevens", "G&roeigevoeligheid", "", "&Scenario's...", "Scenario's &vergelijken",
                                  "&Telling inlezen..."}));
    EXPECT_TRUE(Ingeschakeld("ActionProjectScenarios"));
    EXPECT_TRUE(Ingeschakeld("ActionProjectScenariosVergelijken"));

    const QToolBar* balk = FHoofd->findChild<QToolBar*>("MainToolBar");
    const QList<QAction*> acties = balk->actions();
    // The selector must be the widget of the action right after the growth button.
    const qsizetype groei = acties.indexOf(FHoofd->Actie("ActionProjectGroeigevoeligheid"));
    ASSERT_GE(groei, 0);
    EXPECT_EQ(balk->widgetForAction(acties.value(groei + 1)), Kiezer());
    EXPECT_FALSE(Kiezer()->toolTip().isEmpty());
    EXPECT_EQ(KiezerNamen(), QStringList({QString::fromUtf8(vdl::BasisScenarioNaam)}));

    // At its narrowest the window still shows every tool button, none behind the overflow arrow.
    FHoofd->resize(FHoofd->minimumSize());
    // Lets the resize and the tool bar's layout take effect before visibility is checked.
    QCoreApplication::processEvents();
    // If the bar overflowed, the Updates button would not be visible.
    const QWidget* laatste = balk->widgetForAction(FHoofd->Actie("ActionHelpUpdates"));
    ASSERT_NE(laatste, nullptr);
    EXPECT_TRUE(laatste->isVisible());

    EXPECT_EQ(FHoofd->findChild<TScenariosForm*>(), nullptr) << "made at first use";
    EXPECT_EQ(FHoofd->findChild<TScenarioVergelijkingForm*>(), nullptr) << "made at first use";
}

TEST_F(ScenariosInHoofdvenster, SwitchingLoadsTheOtherDemandIntoTheDialogsAndMarksTheProject)
{
    Openen();
    EXPECT_EQ(KiezerNamen(), QStringList({"Ochtendspits 2026", "Avondspits 2026"}));
    EXPECT_EQ(Kiezer()->GekozenIndex(), 0);
    EXPECT_FALSE(Document().BestandGewijzigd);
    // Without a difference between the peaks, the switching checks below would pass whatever was
    // loaded.
    ASSERT_NE(HardersIntensiteiten(FBestand, 0), HardersIntensiteiten(FBestand, 1)) << "the fixture's two peaks differ";
    // Reading the values also creates the Harders dialog, which the switch below must reload.
    EXPECT_EQ(HardersDialoogIntensiteiten(), HardersIntensiteiten(FBestand, 0));

    // The dialog exists now: switching reloads it at once.
    KiesInWerkbalk(1);
    EXPECT_EQ(Project().ActiefScenario, 1u);
    EXPECT_EQ(Kiezer()->text(), "Avondspits 2026") << "the button names the active scenario";
    EXPECT_TRUE(Document().BestandGewijzigd) << "the file's active scenario changed";
    EXPECT_TRUE(Ingeschakeld("ActionBestandOpslaan"));
    auto* harders = FHoofd->findChild<THardersForm*>();
    ASSERT_NE(harders, nullptr);
    // Read from the existing dialog without reopening it; index 1 is DS2, the second spin box.
    EXPECT_EQ(harders->findChild<QSpinBox*>("SpinEdit2")->value(), HardersIntensiteiten(FBestand, 1)[1]);
    EXPECT_EQ(HardersDialoogIntensiteiten(), HardersIntensiteiten(FBestand, 1));

    KiesInWerkbalk(0);
    EXPECT_EQ(HardersDialoogIntensiteiten(), HardersIntensiteiten(FBestand, 0)) << "and back, nothing lost";

    // A new project: one scenario again, nothing changed.
    FAntwoorden = {EVcl::MrNo};
    // The answer No to the save question, which is asked because the switch marked the project
    // changed, lets Nieuw proceed without saving.
    Kies("ActionBestandNieuw");
    EXPECT_EQ(KiezerNamen(), QStringList({QString::fromUtf8(vdl::BasisScenarioNaam)}));
}

// The open preview is composed again for the other scenario's demand.
TEST_F(ScenariosInHoofdvenster, ThePreviewFollowsTheSwitch)
{
    Openen();
    MetVenster<THardersForm>("ActionModuleHarders", [](THardersForm* dialoog) { dialoog->accept(); });
    Kies("ActionRapportAfdrukvoorbeeld");
    ASSERT_NE(FHoofd->Rapport().Venster(), nullptr);
    // Reads the text records of the report's current metafile on each call, so after the switch it
    // sees the recomposed preview.
    const auto teksten = [this] {
        QStringList lijst;
        for (const vdl::MetafileRecord& record : FHoofd->Rapport().RapportMetafile().Records())
            if (const auto* tekst = std::get_if<vdl::TekstRecord>(&record))
                lijst << QString::fromStdString(tekst->Tekst);
        return lijst;
    };
    // The evening peak's direction 2 as a preview line; the morning preview must not have it.
    const QString avondDS2 = QStringLiteral("Richting 2: %1 pae/uur").arg(HardersIntensiteiten(FBestand, 1)[1]);
    EXPECT_FALSE(teksten().contains(avondDS2));
    KiesInWerkbalk(1);
    EXPECT_TRUE(teksten().contains(avondDS2)) << teksten().join(QLatin1Char('|')).toStdString();
}

TEST_F(ScenariosInHoofdvenster, AddWithFactorMultipliesTheActiveDemandTypedWithAComma)
{
    Openen();
    const vdl::ProjectData voor = Project();
    MetVenster<TScenariosForm>("ActionProjectScenarios", [&](TScenariosForm* dialoog) {
        // The factor 1,15 is typed with a decimal comma and must be read as 1.15.
        const NaamAntwoord antwoord = NaamGeven(dialoog, "ToevoegenMetFactorKnop", "Ochtendspits 2036", "1,15");
        EXPECT_TRUE(antwoord.meldingen.isEmpty());
        EXPECT_FALSE(antwoord.blijftOpen);
        EXPECT_EQ(dialoog->findChild<QListWidget*>("ScenarioLijst")->count(), 3);
        EXPECT_EQ(KiezerNamen(), QStringList({"Ochtendspits 2026", "Avondspits 2026", "Ochtendspits 2036"}))
            << "the selector follows while the dialog is open";
    });
    ASSERT_EQ(Project().Scenarios.size(), 3u);
    EXPECT_EQ(Project().ActiefScenario, 0u) << "a new scenario is not made active";
    EXPECT_TRUE(Document().BestandGewijzigd);
    // The third scenario holds the morning's demand, active before, times 1.15.
    EXPECT_EQ(vdl::ScenarioVraag(Project(), 2), vdl::VraagMetFactor(vdl::ActieveVraag(voor), 1.15));
    // The factor must show in the Harders fields too, not only in the stored demand.
    EXPECT_NE(HardersIntensiteiten(Project(), 2), HardersIntensiteiten(voor, 0));

    KiesInWerkbalk(2);
    // Once it is active, the Harders dialog loads the scaled values.
    EXPECT_EQ(HardersDialoogIntensiteiten(), HardersIntensiteiten(Project(), 2));
}

TEST_F(ScenariosInHoofdvenster, ARefusedNameShowsTheCoresMessageAndKeepsTheDialog)
{
    Openen();
    // Each case is refused: the test expects exactly one message, equal to the core's for that
    // name, and the name dialog still open. The factor case reuses a name that exists; the rename
    // gives scenario 0 the other one's name.
    const struct {
        const char* knop;
        QString naam;
        QString factor;
    } gevallen[] = {
        {"ToevoegenKnop", "avondspits 2026", {}},
        {"ToevoegenKnop", "  ", {}},
        {"ToevoegenKnop", "alle", {}},
        {"ToevoegenKnop", "2036", {}},
        {"ToevoegenKnop", QString(61, QLatin1Char('x')), {}},
        {"ToevoegenMetFactorKnop", "Ochtendspits 2026", "1.15"},
        {"HernoemenKnop", "Avondspits 2026", {}},
    };
    // All cases run in one opening of the scenarios dialog, which works because each refusal
    // leaves the list untouched.
    MetVenster<TScenariosForm>("ActionProjectScenarios", [&](TScenariosForm* dialoog) {
        for (const auto& geval : gevallen) {
            const NaamAntwoord antwoord = NaamGeven(dialoog, geval.knop, geval.naam, geval.factor);
            ASSERT_EQ(antwoord.meldingen.size(), 1) << geval.naam.toStdString();
            // A rename passes the index of the renamed scenario, 0, as `eigen`; an added scenario
            // has none.
            const std::optional<std::size_t> eigen = QLatin1String(geval.knop) == QLatin1String("HernoemenKnop")
                                                         ? std::optional<std::size_t>(0)
                                                         : std::nullopt;
            EXPECT_EQ(antwoord.meldingen.front().msg.toStdString(),
                      vdl::ScenarioNaamFout(Project().Scenarios, geval.naam.toStdString(), eigen));
            EXPECT_TRUE(antwoord.blijftOpen) << geval.naam.toStdString();
        }
    });
    EXPECT_EQ(Project().Scenarios.size(), 2u);
    EXPECT_EQ(Project().Scenarios[0].Naam, "Ochtendspits 2026");
    EXPECT_FALSE(Document().BestandGewijzigd) << "nothing was changed";
}

TEST_F(ScenariosInHoofdvenster, RenameMoveAndMakeActiveTheSelectorFollows)
{
    Openen();
    MetVenster<TScenariosForm>("ActionProjectScenarios", [&](TScenariosForm* dialoog) {
        auto* lijst = dialoog->findChild<QListWidget*>("ScenarioLijst");
        EXPECT_TRUE(lijst->item(0)->font().bold()) << "the active one is marked";
        EXPECT_FALSE(lijst->item(1)->font().bold());
        // With the active first row selected, moving up and making active have nothing to do.
        EXPECT_FALSE(dialoog->findChild<QPushButton*>("OmhoogKnop")->isEnabled());
        EXPECT_FALSE(dialoog->findChild<QPushButton*>("ActiefMakenKnop")->isEnabled());

        lijst->setCurrentRow(1);
        // The name's surrounding spaces are dropped, as the selector shows next.
        EXPECT_TRUE(NaamGeven(dialoog, "HernoemenKnop", "  Avondspits 2027 ").meldingen.isEmpty());
        QTest::mouseClick(dialoog->findChild<QPushButton*>("OmhoogKnop"), Qt::LeftButton);
        EXPECT_EQ(KiezerNamen(), QStringList({"Avondspits 2027", "Ochtendspits 2026"}));
        // The morning stays active, so its index follows it from 0 to 1.
        EXPECT_EQ(Kiezer()->GekozenIndex(), 1) << "the active one stays the morning";
        EXPECT_EQ(lijst->currentRow(), 0) << "the moved one stays selected";

        // The selected evening scenario, now at index 0, becomes the active one.
        QTest::mouseClick(dialoog->findChild<QPushButton*>("ActiefMakenKnop"), Qt::LeftButton);
        EXPECT_EQ(Kiezer()->GekozenIndex(), 0);
        EXPECT_TRUE(lijst->item(0)->font().bold());
    });
    EXPECT_EQ(Project().ActiefScenario, 0u);
    // The evening's values come from FBestand index 1, its index in the file before the move.
    EXPECT_EQ(HardersDialoogIntensiteiten(), HardersIntensiteiten(FBestand, 1)) << "the evening is active";
}

TEST_F(ScenariosInHoofdvenster, DeleteAsksNamingTheScenarioAndKeepsTheLast)
{
    Openen();
    MetVenster<TScenariosForm>("ActionProjectScenarios", [&](TScenariosForm* dialoog) {
        auto* lijst = dialoog->findChild<QListWidget*>("ScenarioLijst");
        auto* verwijderen = dialoog->findChild<QPushButton*>("VerwijderenKnop");

        // Answering No to the confirmation must leave both scenarios and the flag untouched.
        FAntwoorden = {EVcl::MrNo};
        QTest::mouseClick(verwijderen, Qt::LeftButton);
        ASSERT_EQ(FMeldingen.size(), 1);
        EXPECT_EQ(FMeldingen.back().soort, EVcl::Bevestiging);
        // The question names the morning scenario, the first row.
        EXPECT_TRUE(FMeldingen.back().msg.contains(QStringLiteral("\"Ochtendspits 2026\"")));
        EXPECT_EQ(FMeldingen.back().standaardKnop, EVcl::KnopNee) << "Enter keeps the scenario";
        EXPECT_EQ(Project().Scenarios.size(), 2u);
        EXPECT_FALSE(Document().BestandGewijzigd);

        // The active one goes: the evening takes its place and the dialogs load it.
        FAntwoorden = {EVcl::MrYes};
        // Yes removes the active morning; the evening becomes active and the dialogs are loaded
        // with it.
        QTest::mouseClick(verwijderen, Qt::LeftButton);
        EXPECT_EQ(lijst->count(), 1);
        EXPECT_EQ(KiezerNamen(), QStringList({"Avondspits 2026"}));
        EXPECT_FALSE(verwijderen->isEnabled()) << "the last one stays";
    });
    EXPECT_TRUE(Document().BestandGewijzigd);
    EXPECT_EQ(HardersDialoogIntensiteiten(), HardersIntensiteiten(FBestand, 1));
}

// Every change to the scenarios is a change of the project: Nieuw asks first.
TEST_F(ScenariosInHoofdvenster, EachChangeIsCoveredByTheUnsavedChangesQuestion)
{
    // Each entry makes one kind of change through the window; the loop runs each on a newly opened
    // project.
    const std::vector<std::pair<const char*, std::function<void(ScenariosInHoofdvenster&)>>> wijzigingen = {
        {"switch", [](ScenariosInHoofdvenster& t) { t.KiesInWerkbalk(1); }},
        {"add",
         [](ScenariosInHoofdvenster& t) {
             t.MetVenster<TScenariosForm>("ActionProjectScenarios",
                                          [&](TScenariosForm* d) { t.NaamGeven(d, "ToevoegenKnop", "Zaterdag"); });
         }},
        {"move",
         [](ScenariosInHoofdvenster& t) {
             t.MetVenster<TScenariosForm>("ActionProjectScenarios", [](TScenariosForm* d) {
                 QTest::mouseClick(d->findChild<QPushButton*>("OmlaagKnop"), Qt::LeftButton);
             });
         }},
    };
    for (const auto& [naam, wijzig] : wijzigingen) {
        Openen();
        wijzig(*this);
        // Earlier messages are dropped, so the count covers only Nieuw's question.
        FMeldingen.clear();
        // Cancel on the save question must stop Nieuw, so the changed project stays.
        FAntwoorden = {EVcl::MrCancel};
        Kies("ActionBestandNieuw");
        ASSERT_EQ(FMeldingen.size(), 1) << naam;
        EXPECT_EQ(FMeldingen.front().title, "Bestand opslaan?") << naam;
        EXPECT_GT(Project().Scenarios.size(), 1u) << naam << ": cancelled, the project stays";
        // The flag is cleared and the window destroyed before the next case's Openen starts a new
        // one.
        Document().BestandGewijzigd = false;
        FHoofd.reset();
    }
}

// The window's columns are the scenarios; each Harders cell holds the
// figures `vandrelo --bereken` prints for a file of that scenario alone.
TEST_F(ScenariosInHoofdvenster, TheComparisonShowsAColumnPerScenarioWithTheFiguresOfBereken)
{
    Openen();
    MetVenster<TScenarioVergelijkingForm>("ActionProjectScenariosVergelijken", [&](TScenarioVergelijkingForm* venster) {
        auto* tabel = venster->findChild<QTableWidget*>("VergelijkingTabel");
        // Two leading columns, the module in column 0 and the row's label in column 1, then one
        // column per scenario.
        ASSERT_EQ(tabel->columnCount(), 2 + 2);
        EXPECT_TRUE(tabel->horizontalHeaderItem(2)->text().startsWith("Ochtendspits 2026"));
        EXPECT_TRUE(tabel->horizontalHeaderItem(3)->text().startsWith("Avondspits 2026"));

        // Found by its label, so the test does not depend on the row order; the verdict is the row
        // below it.
        int restRij = -1;
        for (int r = 0; r < tabel->rowCount(); ++r)
            if (tabel->item(r, 1)->text() == "Kleinste restcapaciteit")
                restRij = r;
        ASSERT_GE(restRij, 0);
        EXPECT_EQ(tabel->item(restRij, 0)->text(), "Harders");
        EXPECT_EQ(tabel->item(restRij + 1, 1)->text(), "Acceptabel");
        QStringList restcapaciteiten;
        for (int s = 0; s < 2; ++s) {
            // Writes a file holding only scenario `s` at this path and gives the JSON line that
            // `vandrelo --bereken` prints for it.
            const QJsonObject regel =
                BerekenRegelVanBestand(vdl::MetActiefScenario(FBestand, static_cast<std::size_t>(s)),
                                       Pad(QStringLiteral("scenario%1.vdl").arg(s)));
            const QJsonObject stromen = regel["Harders"].toObject()["Stromen"].toObject();
            const QString cel = tabel->item(restRij, 2 + s)->text();
            // A cell reads like "12 pae/uur (stroom 3)", optionally preceded by "! "; group 1 is
            // the rest capacity, group 2 the stream.
            const QRegularExpressionMatch deel =
                QRegularExpression(QStringLiteral("^(?:! )?(-?\\d+) pae/uur \\(stroom (\\d+)\\)$")).match(cel);
            ASSERT_TRUE(deel.hasMatch()) << cel.toStdString();
            // The stream the cell names must have that rest capacity in the JSON.
            const QJsonObject stroom = stromen[deel.captured(2)].toObject();
            EXPECT_EQ(stroom["Rcap"].toString(), deel.captured(1)) << s;
            // Every stream with traffic (IPAE above 0) has at least that rest capacity, so the
            // cell shows the smallest.
            for (const QJsonValue& ander : stromen) {
                if (ander.toObject()["IPAE"].toString().toInt() > 0) {
                    EXPECT_GE(ander.toObject()["Rcap"].toString().toInt(), deel.captured(1).toInt()) << s;
                }
            }
            QString oordeel = tabel->item(restRij + 1, 2 + s)->text();
            // A leading "! " is removed before the verdict is compared with the JSON's.
            oordeel.remove(QRegularExpression(QStringLiteral("^! ")));
            EXPECT_EQ(oordeel, stroom["Acceptabel"].toString() + " (stroom " + deel.captured(2) + ")");
            restcapaciteiten << cel;
        }
        // The two peaks must give different cells, or the columns could be showing one scenario
        // twice.
        EXPECT_NE(restcapaciteiten[0], restcapaciteiten[1]);
        venster->accept();
    });
    // Accepting the window makes the comparison the report's subject, which enables the preview.
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "Scenariovergelijking");
    EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));
}

// A failing verdict carries the report's sign and a red background that
// its text stands out on; the other cells keep the table's colours.
TEST_F(ScenariosInHoofdvenster, AFailingCellIsMarkedWithTheSignAndColour)
{
    Openen();
    MetVenster<TScenariosForm>("ActionProjectScenarios", [&](TScenariosForm* dialoog) {
        // Adds a scenario at three times the morning demand, which the test expects to fail
        // Harders somewhere.
        NaamGeven(dialoog, "ToevoegenMetFactorKnop", "Ochtendspits 2040", "3");
    });
    // The core's comparison of the project with three scenarios decides which cells should fail.
    const vdl::ScenarioVergelijking kern = vdl::VergelijkScenarios(Project());
    MetVenster<TScenarioVergelijkingForm>("ActionProjectScenariosVergelijken", [&](TScenarioVergelijkingForm* venster) {
        auto* tabel = venster->findChild<QTableWidget*>("VergelijkingTabel");
        // Rows of the table and of the core's comparison are matched by position.
        ASSERT_EQ(tabel->rowCount(), static_cast<int>(kern.Rijen.size()));
        bool faaltErgens = false;
        for (int r = 0; r < tabel->rowCount(); ++r) {
            for (int s = 0; s < 3; ++s) {
                const vdl::VergelijkingCel& cel =
                    kern.Rijen[static_cast<std::size_t>(r)].Cellen[static_cast<std::size_t>(s)];
                const QTableWidgetItem* item = tabel->item(r, 2 + s);
                // The fail sign starts a cell's text exactly when the core says the cell fails.
                EXPECT_EQ(item->text().startsWith(QString::fromUtf8(vdl::FaalTeken)), cel.Faalt);
                // A background brush must be set exactly on the failing cells.
                EXPECT_EQ(item->background().style() != Qt::NoBrush, cel.Faalt);
                faaltErgens = faaltErgens || cel.Faalt;
            }
        }
        EXPECT_TRUE(faaltErgens) << "three times the traffic fails Harders";
    });
}

}  // namespace

// A long name is shortened on the button only, and an ampersand is a
// character, not a hot key, in the button and in the list.
TEST_F(ScenariosInHoofdvenster, TheButtonShowsTheActiveNameAsWrittenAndShortensALongOne)
{
    Openen();
    const QString lang = "Avondspits 2036 met de nieuwe ontsluitingsweg";
    // HernoemScenario gives an empty text when the rename is accepted; it bypasses the window,
    // hence the call to Bijwerken next.
    ASSERT_EQ(vdl::HernoemScenario(Project(), 0, "Ochtend & avond"), "");
    ASSERT_EQ(vdl::HernoemScenario(Project(), 1, lang.toStdString()), "");
    Kiezer()->Bijwerken();
    // The ampersand is doubled in the button's and the menu's text, so Qt shows it instead of
    // taking it as a shortcut marker.
    EXPECT_EQ(Kiezer()->text(), "Ochtend && avond");
    EXPECT_EQ(Kiezer()->menu()->actions().at(0)->text(), "Ochtend && avond");
    // Namen gives the names as stored, without the doubling.
    EXPECT_EQ(KiezerNamen(), QStringList({"Ochtend & avond", lang}));

    // The width with the short morning name, to compare after switching to the long one.
    const int breedte = Kiezer()->width();
    KiesInWerkbalk(1);
    // The long name is cut and ends in the ellipsis character U+2026.
    EXPECT_TRUE(Kiezer()->text().endsWith(QChar(0x2026))) << Kiezer()->text().toStdString();
    EXPECT_TRUE(lang.startsWith(Kiezer()->text().chopped(1)));
    // The tool tip still carries the whole name.
    EXPECT_TRUE(Kiezer()->toolTip().endsWith(lang));
    EXPECT_EQ(Kiezer()->width(), breedte) << "the tool bar does not shift";
}
