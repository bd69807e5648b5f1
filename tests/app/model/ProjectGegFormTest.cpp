#include "app/shell/HoofdFormOmgeving.h"

#include "model/ProjectGegForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

template <class T>
T* Control(QWidget* venster, const char* naam)
{
    T* control = venster->findChild<T*>(naam);
    EXPECT_NE(control, nullptr) << naam;
    return control;
}

}  // namespace

class ProjectGegevens : public testing::Test {
protected:
    void SetUp() override { Openen(); }

    // A project with known report fields, freshly loaded into the dialog.
    void Openen()
    {
        Project() = {};
        Document() = {};
        Project().BijlageNr = "Bijlage 3";
        Project().BijlageTitel = "Kruispunt Kerkweg";
        Project().NoordPijlNoorden = 45;
        FForm.hide();
        FForm.show();
    }

    TProjectGegForm FForm;
};

TEST_F(ProjectGegevens, ToontDeVeldenVanHetProject)
{
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit2")->text(), "Bijlage 3");
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit3")->text(), "Kruispunt Kerkweg");
    EXPECT_EQ(Control<QSpinBox>(&FForm, "SpinEdit1")->value(), 45);
    EXPECT_FALSE(FForm.FormulierGewijzigd());
    EXPECT_EQ(FForm.windowTitle(), "Projectgegevens");
}

TEST_F(ProjectGegevens, OkZonderWijzigingLaatHetDocumentSchoon)
{
    QTest::mouseClick(Control<QPushButton>(&FForm, "Button1"), Qt::LeftButton);
    EXPECT_EQ(FForm.result(), QDialog::Accepted);
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_EQ(Project().BijlageNr, "Bijlage 3");
}

TEST_F(ProjectGegevens, ElkeWijzigingSlaatOpEnMarkeertHetDocument)
{
    const struct {
        const char* wat;
        std::function<void(QWidget*)> wijzig;
        std::function<bool()> opgeslagen;
    } gevallen[] = {
        {"Edit2", [](QWidget* f) { QTest::keyClicks(Control<QLineEdit>(f, "Edit2"), "a"); },
         [] { return Project().BijlageNr == "Bijlage 3a"; }},
        {"Edit3", [](QWidget* f) { Control<QLineEdit>(f, "Edit3")->setText("Rotonde Kerkweg"); },
         [] { return Project().BijlageTitel == "Rotonde Kerkweg"; }},
        {"SpinEdit1", [](QWidget* f) { Control<QSpinBox>(f, "SpinEdit1")->stepUp(); },
         [] { return Project().NoordPijlNoorden == 50; }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        Openen();
        geval.wijzig(&FForm);
        EXPECT_TRUE(FForm.FormulierGewijzigd());
        EXPECT_FALSE(Document().BestandGewijzigd);
        QTest::mouseClick(Control<QPushButton>(&FForm, "Button1"), Qt::LeftButton);
        EXPECT_TRUE(Document().BestandGewijzigd);
        EXPECT_TRUE(geval.opgeslagen());
    }
}

TEST_F(ProjectGegevens, AnnulerenSlaatNietsOp)
{
    Control<QLineEdit>(&FForm, "Edit2")->setText("Bijlage 9");
    QTest::mouseClick(Control<QPushButton>(&FForm, "Button2"), Qt::LeftButton);
    EXPECT_EQ(FForm.result(), QDialog::Rejected);
    EXPECT_EQ(Project().BijlageNr, "Bijlage 3");
    EXPECT_FALSE(Document().BestandGewijzigd);
}

// Through the main window: the action shows the dialog modally and the
// save action follows the outcome.
class ProjectGegevensInHoofdvenster : public HoofdFormTest {};

TEST_F(ProjectGegevensInHoofdvenster, OkNaWijzigingSchakeltOpslaanIn)
{
    Start();
    for (const bool wijzigen : {false, true}) {
        SCOPED_TRACE(wijzigen);
        bool gezien = false;
        BijModaalVenster([&](QWidget* venster) {
            gezien = venster == &FHoofd->ProjectGegForm();
            ASSERT_TRUE(gezien);
            if (wijzigen)
                QTest::keyClicks(Control<QLineEdit>(venster, "Edit3"), " 2");
            QTest::mouseClick(Control<QPushButton>(venster, "Button1"), Qt::LeftButton);
        });
        Kies("ActionProjectGegevens");
        EXPECT_TRUE(gezien);
        EXPECT_EQ(Document().BestandGewijzigd, wijzigen);
        EXPECT_EQ(Ingeschakeld("ActionBestandOpslaan"), wijzigen);
    }
    EXPECT_EQ(Project().BijlageTitel, "Verkeersberekening 2");
}
