/*
 * Drives the project-data dialog directly and through the main window. It checks that the dialog
 * shows three report fields of the global project and writes them back only on OK. It also checks
 * that the document is marked changed only when a value really differs. The fixture resets the
 * global project and document before each load, so each case in a loop starts from the same state.
 * The main-window tests open the dialog through its menu action and act on it from a modal-window
 * callback. They then read the project, the document flag, the enabled save action and the saved
 * file.
 */
#include "app/shell/HoofdFormOmgeving.h"

#include "model/ProjectGegForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Looks a control up by object name. A missing one records a failure that names it, and the caller
// then gets nullptr.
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
        // Both globals are reset first, so nothing from an earlier test or loop case leaks into
        // the loaded values.
        Project() = {};
        Document() = {};
        Project().BijlageNr = "Bijlage 3";
        Project().BijlageTitel = "Kruispunt Kerkweg";
        Project().NoordPijlNoorden = 45;
        // Hiding first makes show() a real transition on a dialog that is already visible, so each
        // call loads the project afresh.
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
    // A freshly loaded dialog counts as unchanged.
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
    // Edit2 gets "a" typed after the loaded text. The spin box steps from 45 to 50, so its single
    // step is 5.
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
        // Before OK the dialog knows of the change but the document is still clean. Only OK writes
        // the field and sets the flag.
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

// Only a real change enables "Op&slaan": not OK alone, not Enter in the
// unchanged "Noorden:" (which closes the dialog as OK), not a value typed
// and put back.
TEST_F(ProjectGegevensInHoofdvenster, AlleenEenEchteWijzigingSchakeltOpslaanIn)
{
    // The cases share one project, so their effects add up. The title gains " 2". Noorden goes one
    // step up and back in the third case and one step up in the last, from 90 to 95. The checks
    // after the loop rely on this.
    const struct {
        const char* wat;
        std::function<void(QWidget*)> bewerk;
        bool gewijzigd;
    } gevallen[] = {
        {"OK zonder wijziging",
         [](QWidget* v) { QTest::mouseClick(Control<QPushButton>(v, "Button1"), Qt::LeftButton); }, false},
        {"Enter in Noorden",
         [](QWidget* v) {
             auto* noorden = Control<QSpinBox>(v, "SpinEdit1");
             noorden->setFocus();
             // Return in the spin box triggers the dialog's default button, which closes it as
             // accepted.
             QTest::keyClick(noorden, Qt::Key_Return);
         },
         false},
        {"Noorden gewijzigd en terug",
         [](QWidget* v) {
             auto* noorden = Control<QSpinBox>(v, "SpinEdit1");
             noorden->stepUp();
             noorden->stepDown();
             QTest::keyClick(noorden, Qt::Key_Return);
         },
         false},
        {"titel gewijzigd",
         [](QWidget* v) {
             QTest::keyClicks(Control<QLineEdit>(v, "Edit3"), " 2");
             QTest::mouseClick(Control<QPushButton>(v, "Button1"), Qt::LeftButton);
         },
         true},
        {"Enter in Noorden na een wijziging",
         [](QWidget* v) {
             auto* noorden = Control<QSpinBox>(v, "SpinEdit1");
             noorden->stepUp();
             QTest::keyClick(noorden, Qt::Key_Return);
         },
         true},
    };
    Start();
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Each case starts from a clean document, so the expected flag reflects only that case.
        Document().BestandGewijzigd = false;
        FHoofd->InMenuChecken();
        bool gezien = false;
        // The callback runs while the dialog is modal. It checks that the dialog is the main
        // window's own instance, acts on it, and requires that the action has closed it.
        BijModaalVenster([&](QWidget* venster) {
            gezien = venster == &FHoofd->ProjectGegForm();
            ASSERT_TRUE(gezien);
            geval.bewerk(venster);
            EXPECT_FALSE(venster->isVisible());
        });
        Kies("ActionProjectGegevens");
        EXPECT_TRUE(gezien);
        // Every case ends as accepted, Enter included; only the document flag and the save action
        // tell the cases apart.
        EXPECT_EQ(FHoofd->ProjectGegForm().result(), QDialog::Accepted);
        EXPECT_EQ(Document().BestandGewijzigd, geval.gewijzigd);
        EXPECT_EQ(Ingeschakeld("ActionBestandOpslaan"), geval.gewijzigd);
    }
    EXPECT_EQ(Project().BijlageTitel, "Verkeersberekening 2");
    EXPECT_EQ(Project().NoordPijlNoorden, 95);
}

// Two lines pasted into "Bijlage&nr.:" are stored as one line; the file
// saved from it opens again with the same annex number.
TEST_F(ProjectGegevensInHoofdvenster, GeplakteRegelsWordenEenRegelInHetBestand)
{
    Start();
    // The clipboard holds two lines, and the second looks like a key=value line of the project
    // file.
    QGuiApplication::clipboard()->setText("Bijlage 2\nBestandsversie=0");
    BijModaalVenster([](QWidget* venster) {
        auto* nummer = Control<QLineEdit>(venster, "Edit2");
        nummer->selectAll();
        nummer->paste();
        // The line edit keeps the newline, so the joining into one line happens when the dialog
        // stores the value.
        ASSERT_TRUE(nummer->text().contains('\n'));
        QTest::mouseClick(Control<QPushButton>(venster, "Button1"), Qt::LeftButton);
    });
    Kies("ActionProjectGegevens");
    EXPECT_EQ(Project().BijlageNr, "Bijlage 2 Bestandsversie=0");

    FOpslaanKeuze = Pad("bijlage.vdl");
    Kies("ActionBestandOpslaan");
    QFile bestand(Pad("bijlage.vdl"));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    // File lines end in CR LF, so after splitting on LF each line keeps its trailing CR.
    const QList<QByteArray> regels = bestand.readAll().split('\n');
    EXPECT_TRUE(regels.contains("BijlageNr=Bijlage 2 Bestandsversie=0\r"));
    // No line of its own may carry the pasted second half, or reading the file back would take it
    // as a separate key.
    EXPECT_FALSE(regels.contains("Bestandsversie=0\r"));

    FOpenKeuze = Pad("bijlage.vdl");
    Kies("ActionBestandOpenen");
    // Reopening the saved file raises no message and gives back the same annex number.
    EXPECT_TRUE(FMeldingen.isEmpty());
    EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), Pad("bijlage.vdl"));
    EXPECT_EQ(Project().BijlageNr, "Bijlage 2 Bestandsversie=0");
}
