/*
 * Drives the module dialogs through the main window's actions instead of building them directly.
 * Each test starts the main window, sets or writes a project, then uses Gebruik to fire an action
 * and inspect the modal dialog in a callback while it is open. The dialog pointers that Gebruik
 * returns are compared across calls, and with findChild on the main window, to show that each
 * dialog is made at first use and then kept. Later checks run on those kept dialogs after
 * ActionBestandNieuw or after opening a file, so they see how the main window pushes a project
 * into dialogs that already exist.
 */
#include "app/modules/ModuleTestHulp.h"
#include "app/shell/HoofdFormOmgeving.h"

#include "modules/AkcelikForm.h"
#include "modules/BrilonForm.h"
#include "modules/OversteekbaarheidForm.h"
#include "modules/SlopForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

// The two dialogs as the main window offers them: made at their first use,
// reused after that, and following a new project.
class ModulesInHoofdvenster : public HoofdFormTest {
protected:
    // Runs the action and hands its dialog to `bekijk` while it is open.
    QWidget* Gebruik(const QString& actie, std::function<void(QWidget*)> bekijk)
    {
        // Stays nullptr when no modal window opened, so a caller's pointer comparison fails
        // instead of touching a null dialog.
        QWidget* gezien = nullptr;
        // The handler is installed before Kies so it is in place when the action opens its dialog;
        // an ASSERT inside it leaves only the lambda, not the test.
        BijModaalVenster([&](QWidget* venster) {
            gezien = venster;
            ASSERT_NE(venster, nullptr);
            bekijk(venster);
        });
        Kies(actie);
        return gezien;
    }

    static QTabWidget* PageControl(QWidget* venster) { return Control<QTabWidget>(venster, "PageControl1"); }
    // Button1 is the dialog's OK button, so this closes it through the path that stores inputs and
    // sets the report subject.
    static void Ok(QWidget* venster) { Control<QPushButton>(venster, "Button1")->click(); }
};

TEST_F(ModulesInHoofdvenster, EersteOpeningToontHetGeopendeProject)
{
    Start();
    // Checked before any action is used: no module dialog exists yet as a child of the main
    // window.
    EXPECT_EQ(FHoofd->findChild<TAkcelikForm*>(), nullptr) << "made at first use";
    EXPECT_EQ(FHoofd->findChild<TOversteekbaarheidForm*>(), nullptr);

    Project().AkcelikK = 1800;
    Project().AkcelikI = 855;
    Project().AkcelikC = 60;
    Project().AkcelikGeff = 30;
    Project().OverstBreedteRijbaan = 7.5;
    SchrijfProject(Pad("kerkweg.vdl"), "Kruispunt Kerkweg");
    // Clearing the in-memory project means every value the dialogs show below can only have come
    // from the file just written.
    Project() = {};
    ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(Pad("kerkweg.vdl")));

    QWidget* akcelik = Gebruik("ActionModuleAkcelik", [](QWidget* venster) {
        EXPECT_EQ(venster->windowTitle(), "Wachttijdformule van Akçelik");
        EXPECT_EQ(Control<QLineEdit>(venster, "Edit1")->text(), "Kruispunt Kerkweg");
        PageControl(venster)->setCurrentIndex(2);
        // The result label is read after switching to page 2, computed from the inputs loaded from
        // the file.
        EXPECT_EQ(LabelTekst(venster, "Label21"), "38,42");
    });
    // The object the callback saw is the child the main window now owns.
    EXPECT_EQ(akcelik, FHoofd->findChild<TAkcelikForm*>());
    Gebruik("ActionModuleOversteekbaarheid", [](QWidget* venster) {
        EXPECT_EQ(venster->windowTitle(), "Oversteekbaarheid van wegen");
        EXPECT_EQ(Control<QLineEdit>(venster, "Edit5")->text(), "7,5");
    });
    // A second use must hand back that same object rather than build a new dialog.
    EXPECT_EQ(Gebruik("ActionModuleAkcelik", [](QWidget*) {}), akcelik) << "kept and reused";
}

TEST_F(ModulesInHoofdvenster, OkMaaktDeModuleHetRapport)
{
    const struct {
        const char* actie;
        const char* rapport;
        const char* spin;
    } modules[] = {{"ActionModuleSlop", "Slop", "SpinEdit2"},
                   {"ActionModuleAkcelik", "Akcelik", "SpinEdit2"},
                   {"ActionModuleOversteekbaarheid", "Oversteekbaarheid", "SpinEdit1"},
                   {"ActionModuleBrilonStuwe", "Brilon", "SpinEdit4"}};
    Start();
    for (const auto& module : modules) {
        SCOPED_TRACE(module.actie);
        // Each module starts from an unchanged document with no report subject, and InMenuChecken
        // refreshes the actions so the save action reflects that reset.
        Document().BestandGewijzigd = false;
        Document().RapportModule = {};
        FHoofd->InMenuChecken();
        // OK without any change still makes this module the report subject, yet must not mark the
        // file as changed.
        Gebruik(module.actie, [](QWidget* venster) { Ok(venster); });
        EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), module.rapport);
        EXPECT_FALSE(Ingeschakeld("ActionBestandOpslaan")) << "nothing was changed";

        // Second pass: one spin-box step is a real change, so OK must now enable saving; module is
        // captured by reference as a loop variable.
        Gebruik(module.actie, [&](QWidget* venster) {
            Control<QSpinBox>(venster, module.spin)->stepUp();
            Ok(venster);
        });
        EXPECT_TRUE(Ingeschakeld("ActionBestandOpslaan"));
    }
    // None of the four modules raised a message box.
    EXPECT_TRUE(FMeldingen.isEmpty());
}

// A new project: both dialogs open on their first page; the Akçelik dialog
// holds the new project's inputs and its results at once.
TEST_F(ModulesInHoofdvenster, NieuwProjectLaadtEnRekentOpnieuw)
{
    Start();
    Project().AkcelikK = 1800;
    Project().AkcelikI = 855;
    Project().AkcelikC = 60;
    Project().AkcelikGeff = 30;
    TAkcelikForm* akcelik = nullptr;
    Gebruik("ActionModuleAkcelik", [&](QWidget* venster) {
        // Kept beyond the callback because the checks after ActionBestandNieuw inspect this same
        // dialog.
        akcelik = qobject_cast<TAkcelikForm*>(venster);
        PageControl(venster)->setCurrentIndex(2);
        ASSERT_EQ(LabelTekst(venster, "Label21"), "38,42");
    });
    QWidget* oversteek =
        Gebruik("ActionModuleOversteekbaarheid", [](QWidget* venster) { PageControl(venster)->setCurrentIndex(2); });
    // Checked only now, after both dialogs have been opened and closed once.
    ASSERT_NE(akcelik, nullptr);

    Kies("ActionBestandNieuw");
    // The new project moves both dialogs back to their first page, though they were left on page
    // 2.
    EXPECT_EQ(PageControl(akcelik)->currentIndex(), 0);
    EXPECT_EQ(PageControl(oversteek)->currentIndex(), 0);
    EXPECT_EQ(Control<QSpinBox>(akcelik, "SpinEdit2")->value(), 0);
    // The zeroed inputs are recomputed at once, without the dialog being opened again.
    EXPECT_EQ(LabelTekst(akcelik, "Label21"), "0");
    EXPECT_TRUE(FMeldingen.isEmpty());
}

// The two dialogs with a sketch: made at first use with the project that is
// open then; once made, an opened and a new project reload and recompute them.
TEST_F(ModulesInHoofdvenster, SlopEnBrilonVolgenHetProject)
{
    Start();
    Project().SlopIntenArm1 = 5000;
    Project().SlopIntenArm2 = 2000;
    Project().SlopIntenArm3 = 5000;
    Project().Slop8eUur = 10;
    Project().BrilonIntenR1 = 400;
    Project().BrilonIntenR5 = 1000;
    SchrijfProject(Pad("rotonde.vdl"), "Rotonde Stationsweg");
    Project() = {};
    // The file is opened before either dialog exists, so their creation below must pick up this
    // project.
    ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(Pad("rotonde.vdl")));
    EXPECT_EQ(FHoofd->findChild<TSlopForm*>(), nullptr) << "made at first use";
    EXPECT_EQ(FHoofd->findChild<TBrilonForm*>(), nullptr);

    const struct {
        const char* actie;
        const char* titel;
        const char* label;
        const char* vanHetBestand;
        const char* vanEenNieuwProject;
    } modules[] = {
        {"ActionModuleSlop", "Intensiteitscriterium van Slop", "Label44", "a = 1,74   :   Maatregel noodzakelijk",
         "a = 0,00   :   Geen maatregel noodzakelijk"},
        {"ActionModuleBrilonStuwe", "Rotondemodel Brilon/Stuwe", "Label16", "519", "1089"},
    };
    QList<QWidget*> dialogen;
    for (const auto& module : modules) {
        SCOPED_TRACE(module.actie);
        // Each dialog is left on page 3 and stored, so the loop after ActionBestandNieuw checks
        // these same objects.
        dialogen.append(Gebruik(module.actie, [&](QWidget* venster) {
            EXPECT_EQ(venster->windowTitle(), module.titel);
            EXPECT_EQ(Control<QLineEdit>(venster, "Edit1")->text(), "Rotonde Stationsweg");
            PageControl(venster)->setCurrentIndex(3);
            EXPECT_EQ(LabelTekst(venster, module.label), module.vanHetBestand);
        }));
        EXPECT_EQ(Gebruik(module.actie, [](QWidget*) {}), dialogen.last()) << "kept and reused";
    }

    // One new project updates both kept dialogs: first page, recomputed label and the new
    // description in Edit1.
    Kies("ActionBestandNieuw");
    for (std::size_t i = 0; i < std::size(modules); ++i) {
        SCOPED_TRACE(modules[i].actie);
        EXPECT_EQ(PageControl(dialogen[qsizetype(i)])->currentIndex(), 0);
        EXPECT_EQ(LabelTekst(dialogen[qsizetype(i)], modules[i].label), modules[i].vanEenNieuwProject);
        EXPECT_EQ(Control<QLineEdit>(dialogen[qsizetype(i)], "Edit1")->text(),
                  "Kruispunt Straat1 / Straat2 in Demodorp");
    }
    EXPECT_TRUE(FMeldingen.isEmpty());
}
