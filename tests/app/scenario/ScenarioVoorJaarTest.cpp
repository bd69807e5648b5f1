/*
 * Drives the year dialog that the scenarios dialog opens, on the sample Harders project, with the
 * growth assumptions set per test. Both dialogs are modal, so each is handled in a callback
 * registered with BijModaalVenster before the click or action that opens it. The tests check the
 * factor line and the proposed name. On OK a scenario is appended whose demand is the previously
 * active one scaled by FactorVoorJaar divided by 100. Refused years or names must show one message
 * and leave the dialog open and the project unchanged.
 */
#include "app/shell/HoofdFormOmgeving.h"

#include "groei/GroeiTeksten.h"
#include "groei/OntwerpJaar.h"
#include "model/ScenarioBewerkingen.h"
#include "model/ScenarioNaam.h"
#include "scenario/ScenarioJaarForm.h"
#include "scenario/ScenariosForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <optional>

// "Toevoegen voor jaar..." in the dialog "Scenario's": a copy of the active
// scenario grown at the project's growth from its base year to the year typed.

namespace {

const QString Voorbeeld = QStringLiteral(VANDRELO_TEST_DATA "/HardersScenarios.vdl");

// Today's year, the base year that BasisjaarOf falls back on when the growth assumptions fix none.
int HuidigJaar()
{
    return int(vdl::Vandaag().year());
}

class ScenarioVoorJaar : public HoofdFormTest {
protected:
    void Openen(const vdl::GroeiAannames& groei)
    {
        Start();
        ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(Voorbeeld));
        Project().Groei = groei;
        // The growth is set after the file is read, so the changed flag is cleared again; a test
        // can then tell that only adding the scenario set it.
        Document().BestandGewijzigd = false;
    }

    // Opens "Scenario's", clicks "Toevoegen voor jaar..." and runs `bekijk` on the year dialog.
    void MetJaarVraag(std::function<void(TScenarioJaarForm*)> bekijk)
    {
        bool gezien = false;
        // The outer callback catches the scenarios dialog; inside it a second callback is
        // registered before the button is clicked, because the year dialog is modal too and the
        // click only returns once it closes.
        BijModaalVenster([&](QWidget* venster) {
            auto* dialoog = qobject_cast<TScenariosForm*>(venster);
            ASSERT_NE(dialoog, nullptr);
            BijModaalVenster([&](QWidget* binnen) {
                auto* vraag = qobject_cast<TScenarioJaarForm*>(binnen);
                gezien = vraag != nullptr;
                ASSERT_TRUE(gezien);
                bekijk(vraag);
            });
            QTest::mouseClick(dialoog->findChild<QPushButton*>("ToevoegenVoorJaarKnop"), Qt::LeftButton);
        });
        Kies("ActionProjectScenarios");
        // An ASSERT inside a callback only leaves that lambda, so this flag is what shows the year
        // dialog was actually reached.
        EXPECT_TRUE(gezien);
    }

    static QLineEdit* Jaar(TScenarioJaarForm* vraag) { return vraag->findChild<QLineEdit*>("JaarEdit"); }
    static QLineEdit* Naam(TScenarioJaarForm* vraag) { return vraag->findChild<QLineEdit*>("NaamEdit"); }
    static QString FactorRegel(TScenarioJaarForm* vraag) { return vraag->findChild<QLabel*>("FactorLabel")->text(); }

    // The user replaces the year with `tekst`.
    static void TypJaar(TScenarioJaarForm* vraag, const QString& tekst)
    {
        // Selecting and deleting first makes the typed text replace the proposed year instead of
        // adding to it, and the key clicks reach the edit as real typing.
        Jaar(vraag)->selectAll();
        QTest::keyClick(Jaar(vraag), Qt::Key_Backspace);
        QTest::keyClicks(Jaar(vraag), tekst);
    }

    // Clicks OK; gives the messages it showed.
    QList<EVcl::Melding> Bevestigen(TScenarioJaarForm* vraag)
    {
        // FMeldingen keeps every message of the test, so only those added after this size belong
        // to the click.
        const qsizetype voor = FMeldingen.size();
        QTest::mouseClick(vraag->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        return FMeldingen.mid(voor);
    }

    static std::string ActieveNaam() { return Project().Scenarios[Project().ActiefScenario].Naam; }
};

TEST_F(ScenarioVoorJaar, TheCopyHasTheActiveDemandAtTheFactorOfTheYearAndTheProposedName)
{
    // groei is in hundredths of a percent, so 150 is 1.5 % and 1 is 0.01 %; the factor is in
    // hundredths too, so 100 means the same demand.
    const struct {
        std::optional<int> basisjaar;
        int groei;
        QString getypt;
        int jaar;
    } gevallen[] = {
        {2020, 150, "2030", 2030},
        {2020, 150, "2020", 2020},  // the base year itself: the same demand
        {2020, -250, "2035", 2035},
        {2030, 150, "2015", 2015},            // a year before the counts: less traffic
        {std::nullopt, 200, " 2040 ", 2040},  // no base year fixed: this year's counts
        {2000, 2500, "2010", 2010},           // the largest growth
        {2026, 1, "2100", 2100},              // a hundredth of a percent over many years
        {1900, 0, "2200", 2200},              // no growth: the same demand
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.getypt.toStdString());
        Openen({geval.basisjaar, geval.groei});
        const vdl::ProjectData voor = Project();
        // The expected base year and factor come from the same core functions, with today's year
        // as fallback, so the test checks how the dialog uses them rather than the arithmetic.
        const int basisjaar = vdl::BasisjaarOf(voor.Groei, HuidigJaar());
        const std::optional<int> factor = vdl::FactorVoorJaar(basisjaar, geval.groei, geval.jaar);
        ASSERT_TRUE(factor);

        MetJaarVraag([&](TScenarioJaarForm* vraag) {
            TypJaar(vraag, geval.getypt);
            EXPECT_EQ(FactorRegel(vraag), QStringLiteral("factor %1 bij %2 % per jaar vanaf %3")
                                              .arg(QString::fromStdString(vdl::FactorTekst(*factor)),
                                                   QString::fromStdString(vdl::PercentageTekst(geval.groei)))
                                              .arg(basisjaar));
            EXPECT_EQ(Naam(vraag)->text().toStdString(), vdl::NaamVoorJaar(ActieveNaam(), geval.jaar));
            // No message and a hidden dialog after OK mean the year and name were accepted.
            EXPECT_TRUE(Bevestigen(vraag).isEmpty());
            EXPECT_FALSE(vraag->isVisible());
        });

        // Exactly one scenario is added, and it goes at the end of the list.
        ASSERT_EQ(Project().Scenarios.size(), voor.Scenarios.size() + 1);
        EXPECT_EQ(Project().ActiefScenario, voor.ActiefScenario) << "a new scenario is not made active";
        EXPECT_EQ(Project().Scenarios.back().Naam, vdl::NaamVoorJaar(ActieveNaam(), geval.jaar));
        const auto vraag = vdl::ScenarioVraag(Project(), Project().Scenarios.size() - 1);
        EXPECT_EQ(vraag, vdl::VraagMetFactor(vdl::ActieveVraag(voor), *factor / 100.0));
        // The demand equals the old one exactly when the factor is 100, which only holds if the
        // sample has traffic to scale.
        EXPECT_EQ(vraag == vdl::ActieveVraag(voor), *factor == 100) << "the example has traffic to grow";
        EXPECT_EQ(vdl::ActieveVraag(Project()), vdl::ActieveVraag(voor)) << "the active demand stays";
        EXPECT_TRUE(Document().BestandGewijzigd);
        // A new main window for each case, since Openen starts one and the previous case changed
        // the project.
        TearDown();
        SetUp();
    }
}

TEST_F(ScenarioVoorJaar, TheNameFollowsTheYearUntilTheUserTypesOne)
{
    Openen({2026, 150});
    MetJaarVraag([&](TScenarioJaarForm* vraag) {
        // The year the dialog proposes before anything is typed; the name must already follow it.
        const std::optional<int> eerste = vdl::JaarUitTekst(Jaar(vraag)->text().toStdString());
        ASSERT_TRUE(eerste) << "a year is proposed";
        EXPECT_GT(*eerste, 2026);
        EXPECT_EQ(Naam(vraag)->text().toStdString(), vdl::NaamVoorJaar(ActieveNaam(), *eerste));

        TypJaar(vraag, "2041");
        EXPECT_EQ(Naam(vraag)->text().toStdString(), vdl::NaamVoorJaar(ActieveNaam(), 2041));

        // The name is set directly, standing for a name of the user's own, which a later change of
        // year must keep.
        Naam(vraag)->setText(QStringLiteral("Ochtendspits plan A"));
        TypJaar(vraag, "2045");
        EXPECT_EQ(Naam(vraag)->text(), QStringLiteral("Ochtendspits plan A")) << "the user's own name stays";
        EXPECT_TRUE(Bevestigen(vraag).isEmpty());
    });
    ASSERT_EQ(Project().Scenarios.back().Naam, "Ochtendspits plan A");
    // The active scenario is still the original, so the current active demand is the reference.
    EXPECT_EQ(vdl::ScenarioVraag(Project(), Project().Scenarios.size() - 1),
              vdl::VraagMetFactor(vdl::ActieveVraag(Project()), *vdl::FactorVoorJaar(2026, 150, 2045) / 100.0));
}

TEST_F(ScenarioVoorJaar, ARefusedYearOrNameShowsADutchMessageAndKeepsTheDialog)
{
    const struct {
        vdl::GroeiAannames groei;
        QString jaar;
        QString naam;  // null: the name proposed
        QString melding;
    } gevallen[] = {
        {{2026, 150}, "1899", {}, "Het jaar 1899 ligt niet tussen 1900 en 2200."},
        {{2026, 150}, "2201", {}, "Het jaar 2201 ligt niet tussen 1900 en 2200."},
        {{2026, 150}, "", {}, "Er is geen jaar ingevuld."},
        {{2026, 150}, "20a6", {}, "\"20a6\" is geen jaartal."},
        {{2026, 150}, "-20", {}, "\"-20\" is geen jaartal."},
        {{1900, 2500}, "2200", {}, "De groei tot 2200 geeft een factor boven 100,00."},
        {{2026, 150}, "2036", "avondspits 2026", {}},  // the core's message on names
    };
    // Opened once; each case only sets the growth, since refused input leaves the project as it
    // was.
    Openen({});
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.jaar.toStdString());
        Project().Groei = geval.groei;
        MetJaarVraag([&](TScenarioJaarForm* vraag) {
            TypJaar(vraag, geval.jaar);
            // A null name leaves the proposed one; only the name case sets its own.
            if (!geval.naam.isNull())
                Naam(vraag)->setText(geval.naam);
            const QList<EVcl::Melding> meldingen = Bevestigen(vraag);
            ASSERT_EQ(meldingen.size(), 1);
            // For the name case the expected text comes from ScenarioNaamFout, so the test follows
            // the core's wording.
            const QString verwacht =
                geval.naam.isNull()
                    ? geval.melding
                    : QString::fromStdString(vdl::ScenarioNaamFout(Project().Scenarios, geval.naam.toStdString()));
            // Only the start is compared, so the message may carry more text after it.
            EXPECT_TRUE(meldingen.front().msg.startsWith(verwacht)) << meldingen.front().msg.toStdString();
            EXPECT_TRUE(vraag->isVisible());
            if (geval.naam.isNull()) {
                EXPECT_TRUE(FactorRegel(vraag).startsWith(geval.melding)) << "the line under the year says it too";
            }
        });
    }
    // Still the sample's two scenarios: no case added one.
    EXPECT_EQ(Project().Scenarios.size(), 2u);
    EXPECT_FALSE(Document().BestandGewijzigd) << "nothing was changed";
}

}  // namespace
