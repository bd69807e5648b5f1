/*
 * Tests the factor button of the Harders dialog and the modal factor dialog behind it. The factor
 * multiplies every stream's intensity, rounding halves to even, and turns negative results into
 * zero even in hidden streams. Cancel changes nothing but remembers the factor for next time, and
 * one dialog, owned by the main window, serves all callers. FactorKnop registers a handler for the
 * modal dialog before clicking; Typ replaces the factor and presses a button.
 */
#include "HardersFormOmgeving.h"

#include "modules/FactorForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

class Factor : public HardersFormTest {
protected:
    QSpinBox* Spin(int stroom) const { return Control<QSpinBox>(QStringLiteral("SpinEdit%1").arg(stroom)); }

    // Clicks FactorButton; `invullen` handles the factor dialog.
    void FactorKnop(std::function<void(QWidget*)> invullen)
    {
        // Shows that the modal dialog really opened; without it, a click that opened nothing would
        // pass silently.
        bool gezien = false;
        BijModaalVenster([&](QWidget* venster) {
            gezien = true;
            ASSERT_NE(qobject_cast<TFactorForm*>(venster), nullptr);
            invullen(venster);
        });
        QTest::mouseClick(Control<QToolButton>("FactorButton"), Qt::LeftButton);
        EXPECT_TRUE(gezien);
    }

    static void Typ(QWidget* venster, const QString& factor, const char* knop)
    {
        auto* edit = venster->findChild<QLineEdit*>("FactorEdit");
        ASSERT_NE(edit, nullptr);
        // The old factor must be selected (or absent) when the dialog opens, so keyClicks replaces
        // it.
        EXPECT_TRUE(edit->hasSelectedText() || edit->text().isEmpty()) << "typing replaces the old factor";
        QTest::keyClicks(edit, factor);
        QTest::mouseClick(venster->findChild<QPushButton*>(knop), Qt::LeftButton);
    }
};

TEST_F(Factor, VermenigvuldigtElkeIntensiteitMetHalvenNaarEven)
{
    Openen();
    const QList<int> oud = {25, 35, 45, 1, 3, 0, 999999999, 10, 0, 0, 0, 600};
    for (int stroom = 1; stroom <= 12; ++stroom)
        Spin(stroom)->setValue(oud[stroom - 1]);
    FactorKnop([](QWidget* venster) {
        EXPECT_EQ(venster->windowTitle(), "Factor");
        EXPECT_EQ(venster->findChild<QLineEdit*>("FactorEdit")->text(), "1,0");
        Typ(venster, "1,5", "Button1");
    });
    // Halves to even at 1,5: 25 → 37,5 → 38, 35 → 52,5 → 52, 45 → 67,5 → 68, 3 → 4,5 → 4.
    const QList<int> nieuw = {38, 52, 68, 2, 4, 0, 999999999, 15, 0, 0, 0, 900};
    for (int stroom = 1; stroom <= 12; ++stroom)
        EXPECT_EQ(Spin(stroom)->value(), nieuw[stroom - 1]) << stroom;
    EXPECT_TRUE(FForm->FormulierGewijzigd());
    // Scaling changes only the dialog's controls; the project keeps its values until the dialog's
    // own OK.
    EXPECT_EQ(Project().HardersIntenDS1, 0) << "nothing stored before OK";
}

TEST_F(Factor, NegatieveFactorGeeftNulOokInVerborgenStromen)
{
    Project().TypeKruispunt = "T-kruispunt";
    Project().HardersIntenDS9 = 80;
    Project().HardersIntenDS2 = 400;
    Openen();
    FactorKnop([](QWidget* venster) { Typ(venster, "-1,5", "Button1"); });
    EXPECT_EQ(Spin(2)->value(), 0);
    EXPECT_EQ(Spin(9)->value(), 0);
}

TEST_F(Factor, AnnulerenLaatAllesStaanMaarOnthoudtDeFactor)
{
    Project().HardersIntenDS3 = 110;
    Openen();
    // Cancel leaves 110 and the form unchanged; the next opening still shows "2", and OK then
    // gives 220.
    FactorKnop([](QWidget* venster) { Typ(venster, "2", "Button2"); });
    EXPECT_EQ(Spin(3)->value(), 110);
    EXPECT_FALSE(FForm->FormulierGewijzigd());

    FactorKnop([](QWidget* venster) {
        EXPECT_EQ(venster->findChild<QLineEdit*>("FactorEdit")->text(), "2");
        QTest::mouseClick(venster->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    EXPECT_EQ(Spin(3)->value(), 220);
}

// One factor dialog for the whole program: it belongs to the main window,
// not to the dialog that asked first, and keeps the factor typed last.
TEST_F(Factor, EenFactorDialoogBijHetHoofdvenster)
{
    QWidget anderDialoog(&FHoofdVenster, Qt::Dialog);
    // FactorForm returns the single dialog for any caller; its parent is the main window, not the
    // Harders dialog.
    TFactorForm& vanHarders = FactorForm(FForm.get());
    EXPECT_EQ(vanHarders.parentWidget(), &FHoofdVenster);
    EXPECT_EQ(&FactorForm(&anderDialoog), &vanHarders);
}

}  // namespace
