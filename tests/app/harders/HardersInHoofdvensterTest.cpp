/*
 * Runs the main window through Start, Kies and its Levensloop, and reaches the Harders dialog only
 * by searching FHoofd's children, so a null Dialoog() means the dialog has not been made yet.
 */
#include "HardersFormOmgeving.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

// The main window's action "Methode &Harders" and the life cycle of the
// document: the dialog is made at first use and kept; a new or opened
// project reloads and recomputes it when it exists.

namespace {

const QString Voorbeeld = QStringLiteral(VANDRELO_TEST_DATA "/HardersVoorbeeld.vdl");

class HardersInHoofdvenster : public HoofdFormTest {
protected:
    THardersForm* Dialoog() const { return FHoofd->findChild<THardersForm*>(); }

    template <typename T>
    T* Control(const char* naam) const
    {
        // A missing dialog or control gives null plus a recorded failure instead of a null
        // dereference.
        T* control = Dialoog() ? Dialoog()->findChild<T*>(naam) : nullptr;
        EXPECT_NE(control, nullptr) << naam;
        return control;
    }

    // Chooses the action; `bekijk` sees the dialog and closes it.
    void Kiezen(std::function<void(THardersForm*)> bekijk)
    {
        // gezien records whether the modal window was a THardersForm. Checking it after Kies makes
        // the test fail when the action opened nothing, because the ASSERT inside the lambda
        // returns only from the lambda.
        bool gezien = false;
        BijModaalVenster([&](QWidget* venster) {
            auto* dialoog = qobject_cast<THardersForm*>(venster);
            gezien = dialoog != nullptr;
            ASSERT_TRUE(gezien);
            bekijk(dialoog);
        });
        Kies("ActionModuleHarders");
        EXPECT_TRUE(gezien);
    }
};

TEST_F(HardersInHoofdvenster, OkMetWijzigingMaaktHetDocumentGewijzigdEnHardersRapportModule)
{
    Start();
    EXPECT_EQ(Dialoog(), nullptr) << "made at first use";
    ASSERT_TRUE(Ingeschakeld("ActionModuleHarders"));
    Kiezen([](THardersForm* dialoog) {
        dialoog->findChild<QSpinBox*>("SpinEdit3")->setValue(120);
        QTest::mouseClick(dialoog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    EXPECT_EQ(Project().HardersIntenDS3, 120);
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "Harders");
    EXPECT_TRUE(Document().BestandGewijzigd);
    // After OK with a change, the save action is enabled.
    EXPECT_TRUE(Ingeschakeld("ActionBestandOpslaan"));

    THardersForm* eerste = Dialoog();
    Kiezen([](THardersForm* dialoog) { dialoog->reject(); });
    // Choosing the action again reuses the same dialog object rather than making a new one.
    EXPECT_EQ(Dialoog(), eerste) << "kept for the next opening";
}

TEST_F(HardersInHoofdvenster, EenProjectVoorHetEersteGebruikToontDeEersteOpening)
{
    Start();
    FOpenKeuze = Voorbeeld;
    Kies("ActionBestandOpenen");
    // Opening a file before the dialog exists makes none, yet the first opening still shows the
    // file's values (SpinEdit2 is 440).
    EXPECT_EQ(Dialoog(), nullptr) << "nothing to reload";
    Kiezen([](THardersForm* dialoog) {
        EXPECT_EQ(dialoog->findChild<QSpinBox*>("SpinEdit2")->value(), 440);
        dialoog->reject();
    });
}

TEST_F(HardersInHoofdvenster, EenNieuwProjectHerlaadtEnHerrekentDeBestaandeDialoog)
{
    Start();
    Kiezen([](THardersForm* dialoog) {
        dialoog->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(4);
        dialoog->reject();
    });
    ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(Voorbeeld));
    // Opening a project refills the existing dialog and recomputes the results (Label77 shows
    // "244" without visiting Rekenen), and it resets the current page to index 0.
    EXPECT_EQ(Control<QSpinBox>("SpinEdit2")->value(), 440);
    EXPECT_EQ(Control<QLabel>("Label77")->text(), "244");
    EXPECT_EQ(Control<QTabWidget>("PageControl1")->currentIndex(), 0);

    ASSERT_TRUE(FHoofd->Levensloop().NieuwBestandMaken());
    // A new project empties the inputs and the results and leaves the form unchanged.
    EXPECT_EQ(Control<QSpinBox>("SpinEdit2")->value(), 0);
    EXPECT_EQ(Control<QLabel>("Label76")->text(), "0");
    EXPECT_EQ(Control<QLabel>("Label110")->text(), "0 sec.");
    EXPECT_FALSE(Dialoog()->FormulierGewijzigd());
}

}  // namespace
