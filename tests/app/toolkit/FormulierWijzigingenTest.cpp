/*
 * Tests FormulierWijzigingen, which stores the state of a dialog's followed controls when Geladen
 * is called and reports Gewijzigd while the current state differs from it. VolgAlles follows every
 * input control in a dialog and Volg adds a function whose QVariant is compared as well. Both must
 * be set up before Geladen takes its snapshot, the order the fixture keeps: build, follow, load,
 * then show.
 */
#include "toolkit/FormulierWijzigingen.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// A dialog with one control of every followed kind, loaded and followed.
class Formulier : public testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&FDialoog);
        FSpin = new QSpinBox;
        // A step of 5 makes stepUp go from the loaded 90 to 95.
        FSpin->setRange(0, 360);
        FSpin->setSingleStep(5);
        FGetal = new QDoubleSpinBox;
        FEdit = new QLineEdit;
        FKeuze = new QComboBox;
        FKeuze->addItems({"B6", "B7"});
        FVrijeKeuze = new QComboBox;
        FVrijeKeuze->setEditable(true);
        FVrijeKeuze->addItems({"1", "2"});
        FVak = new QCheckBox("Middeneiland");
        FRadio1 = new QRadioButton("Kruispunt");
        FRadio2 = new QRadioButton("T-kruispunt");
        FMemo = new QPlainTextEdit;
        for (QWidget* control : std::initializer_list<QWidget*>{FSpin, FGetal, FEdit, FKeuze, FVrijeKeuze, FVak,
                                                                FRadio1, FRadio2, FMemo, new QLabel("Label")})
            layout->addWidget(control);

        // Called after all controls are added, so the label and every input control are in the
        // dialog when it looks for them.
        FWijzigingen.VolgAlles(&FDialoog);
        // The lambda reads FEigenStand at each comparison, so a change that goes through no
        // control also counts.
        FWijzigingen.Volg([this] { return QVariant(FEigenStand); });
        Laden();
        FDialoog.show();
    }

    void Laden()
    {
        FSpin->setValue(90);
        FGetal->setValue(3.5);
        FEdit->setText("Bijlage 1");
        FKeuze->setCurrentIndex(0);
        FVrijeKeuze->setCurrentIndex(1);
        FVak->setChecked(false);
        FRadio1->setChecked(true);
        FMemo->setPlainText("regel");
        FEigenStand = 0;
        // Taking the snapshot last means the values set above never count as changes.
        FWijzigingen.Geladen();
    }

    QDialog FDialoog;
    QSpinBox* FSpin;
    QDoubleSpinBox* FGetal;
    QLineEdit* FEdit;
    QComboBox* FKeuze;
    QComboBox* FVrijeKeuze;
    QCheckBox* FVak;
    QRadioButton* FRadio1;
    QRadioButton* FRadio2;
    QPlainTextEdit* FMemo;
    int FEigenStand = 0;
    FormulierWijzigingen FWijzigingen;
};

TEST_F(Formulier, LadenTeltNietAlsWijziging)
{
    EXPECT_FALSE(FWijzigingen.Gewijzigd());
}

TEST_F(Formulier, ElkeEchteWijzigingTeltEnTerugzettenHeftHemOp)
{
    const struct {
        const char* wat;
        std::function<void()> wijzig;
    } gevallen[] = {
        {"spin edit", [this] { FSpin->stepUp(); }},
        {"getal", [this] { FGetal->setValue(3.6); }},
        {"edit", [this] { QTest::keyClicks(FEdit, "a"); }},
        {"keuzelijst", [this] { FKeuze->setCurrentIndex(1); }},
        {"vrije keuzelijst", [this] { FVrijeKeuze->setEditText("3"); }},
        {"selectievakje", [this] { FVak->setChecked(true); }},
        {"keuzerondje", [this] { FRadio2->setChecked(true); }},
        {"memo", [this] { FMemo->appendPlainText("tweede"); }},
        {"eigen stand", [this] { FEigenStand = 2; }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Loading first undoes the previous case's change.
        Laden();
        geval.wijzig();
        EXPECT_TRUE(FWijzigingen.Gewijzigd());
        // Loading again sets the snapshot to the loaded values, so the state no longer differs.
        Laden();
        EXPECT_FALSE(FWijzigingen.Gewijzigd());
    }
}

// Enter in a spin box makes it announce its value again, unchanged; typing
// a value and then the loaded one again is no change either.
TEST_F(Formulier, EnterOfDezelfdeWaardeTerugIsGeenWijziging)
{
    int gemeld = 0;
    QObject::connect(FSpin, &QSpinBox::valueChanged, [&gemeld] { ++gemeld; });
    FSpin->setFocus();
    // Return makes the spin box emit valueChanged with the same 90, which must not count.
    QTest::keyClick(FSpin, Qt::Key_Return);
    EXPECT_GT(gemeld, 0);
    EXPECT_FALSE(FWijzigingen.Gewijzigd());

    FSpin->selectAll();
    QTest::keyClicks(FSpin, "95");
    EXPECT_TRUE(FWijzigingen.Gewijzigd());
    FSpin->selectAll();
    QTest::keyClicks(FSpin, "90");
    // Back at the loaded 90 nothing counts as changed: the value decides, not the signals.
    QTest::keyClick(FSpin, Qt::Key_Return);
    EXPECT_FALSE(FWijzigingen.Gewijzigd());
}

TEST(FormulierWijzigingen, AlleenInvoerControlsWordenGevolgd)
{
    QLabel label;
    QSpinBox spin;
    QComboBox keuze;
    QCheckBox vak;
    EXPECT_FALSE(FormulierWijzigingen::IsInvoer(&label));
    // A null pointer is not an input control.
    EXPECT_FALSE(FormulierWijzigingen::IsInvoer(nullptr));
    for (const QWidget* control : std::initializer_list<const QWidget*>{&spin, &keuze, &vak})
        EXPECT_TRUE(FormulierWijzigingen::IsInvoer(control)) << control->metaObject()->className();
}

}  // namespace
