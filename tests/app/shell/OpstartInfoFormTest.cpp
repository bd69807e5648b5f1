/*
 * Tests of the information window on its own, with a plain shown widget as the main window it
 * belongs to. Tonen(false) is the start-up showing: non-modal, without note or close button.
 * Timer1Timer ends it and emits OpstartVoorbij once, even when a key has already hidden the
 * window. Tonen(true) is the menu's showing: modal, with note and close button, and the timer
 * leaves it alone. Modal showings are driven from zero-delay timers that run inside their event
 * loop, and every message is recorded and answered with OK.
 */
#include "app/shell/HoofdFormOmgeving.h"

#include "shell/OpstartInfoForm.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

class OpstartInfo : public testing::Test {
protected:
    void SetUp() override
    {
        EVcl::ZetAntwoorder([this](const EVcl::Melding& melding) {
            FMeldingen.append(melding);
            return int(EVcl::MrOk);
        });
        // The parent gets a fixed size and is shown, so it has a frame geometry to centre on and a
        // window handle to be transient for.
        FHoofd.resize(624, 421);
        FHoofd.show();
    }
    void TearDown() override { EVcl::ZetAntwoorder({}); }

    QLabel* Label(const char* naam) { return FInfo.findChild<QLabel*>(naam); }
    QPushButton* Sluiten() { return FInfo.findChild<QPushButton*>("Button1"); }

    QWidget FHoofd;
    // Declared after FHoofd, so it is built after its parent and destroyed before it.
    TOpstartInfoForm FInfo{&FHoofd};
    QList<EVcl::Melding> FMeldingen;
};

TEST_F(OpstartInfo, BijHetStartenNaamEnVersieZonderNotitieOfSluitknop)
{
    FInfo.Tonen(false);
    EXPECT_TRUE(FInfo.isVisible());
    EXPECT_EQ(Label("ntLabel8")->text(), "Vandrelo");
    EXPECT_EQ(Label("ntLabel1")->text(), "Versie 3.1.0 build 73");
    EXPECT_TRUE(Label("ntLabel2")->text().isEmpty());
    EXPECT_EQ(Label("ntLabel3")->text(), QString::fromUtf8(vdl::MakerWebAdres));
    EXPECT_TRUE(FInfo.windowTitle().isEmpty());
    EXPECT_TRUE(Sluiten()->isHidden());
}

// Centred on the main window, also when the window manager moves that while
// the information shows, and kept above it as its transient window.
TEST_F(OpstartInfo, StaatMiddenBovenHetHoofdvenster)
{
    FInfo.Tonen(false);
    EXPECT_EQ(FInfo.geometry().center(), FHoofd.frameGeometry().center());
    EXPECT_EQ(FInfo.windowHandle()->transientParent(), FHoofd.windowHandle());

    FHoofd.move(FHoofd.pos() + QPoint(120, 60));
    // qWaitFor, because the window manager may carry out the move later; the streamed x values
    // show how far apart the centres ended up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return FInfo.geometry().center() == FHoofd.frameGeometry().center(); }))
        << FInfo.geometry().center().x() << " " << FHoofd.frameGeometry().center().x();

    // Hidden, it no longer follows.
    FInfo.Timer1Timer();
    const QPoint plaats = FInfo.pos();
    FHoofd.move(FHoofd.pos() + QPoint(40, 40));
    // Delivers the move events before the position is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(FInfo.pos(), plaats);
}

TEST_F(OpstartInfo, DeTimerVerbergtHetVensterEnMeldtHetEindeVanDeOpstart)
{
    QSignalSpy voorbij(&FInfo, &TOpstartInfoForm::OpstartVoorbij);
    FInfo.Tonen(false);
    FInfo.Timer1Timer();
    EXPECT_FALSE(FInfo.isVisible());
    EXPECT_EQ(voorbij.count(), 1);
}

// The start-up time can run out while the menu's showing is open: that one
// stays until its button.
TEST_F(OpstartInfo, DeTimerLaatHetVensterUitHetMenuStaan)
{
    QSignalSpy voorbij(&FInfo, &TOpstartInfoForm::OpstartVoorbij);
    FInfo.Tonen(false);
    bool bleefStaan = false;
    // Runs inside the modal loop of Tonen(true): the timer fires while the menu's showing is open,
    // and reject then ends that loop.
    QTimer::singleShot(0, [&] {
        FInfo.Timer1Timer();
        bleefStaan = FInfo.isVisible() && !Sluiten()->isHidden();
        FInfo.reject();
    });
    FInfo.Tonen(true);
    EXPECT_TRUE(bleefStaan);
    // No end-of-start-up signal, because the showing that was open came from the menu.
    EXPECT_EQ(voorbij.count(), 0);
}

TEST_F(OpstartInfo, ElkeToetsSluitHetVensterVoorDeTimer)
{
    for (const Qt::Key toets : {Qt::Key_A, Qt::Key_Space, Qt::Key_Escape, Qt::Key_F5}) {
        SCOPED_TRACE(toets);
        FInfo.Tonen(false);
        // Each kind of key, whether letter, space, escape or function key, hides the start-up
        // showing.
        QTest::keyClick(FInfo.findChild<QWidget*>("BackPanel"), toets);
        EXPECT_FALSE(FInfo.isVisible());
    }
    // The timer finds nothing to hide; the start-up is still over.
    QSignalSpy voorbij(&FInfo, &TOpstartInfoForm::OpstartVoorbij);
    FInfo.Timer1Timer();
    EXPECT_FALSE(FInfo.isVisible());
    EXPECT_EQ(voorbij.count(), 1);
}

TEST_F(OpstartInfo, DubbelklikOpDeNaamToontDeBuild)
{
    FInfo.Tonen(false);
    // A double-click on the name label raises one information message that gives the build.
    QTest::mouseDClick(Label("ntLabel8"), Qt::LeftButton);
    ASSERT_EQ(FMeldingen.size(), 1);
    EXPECT_EQ(FMeldingen[0].soort, EVcl::Informatie);
    EXPECT_EQ(FMeldingen[0].caption, "Vandrelo");
    EXPECT_TRUE(FMeldingen[0].title.isEmpty());
    EXPECT_EQ(FMeldingen[0].msg, "Build: 04.12.2023");
}

TEST_F(OpstartInfo, VanuitHetMenuModaalEnSluitenMetDeKnop)
{
    // The start-up showing is ended first, so the later Tonen(true) is the menu's showing alone.
    FInfo.Timer1Timer();
    bool modaal = false;
    QTimer::singleShot(0, [&] {
        modaal = QApplication::activeModalWidget() == &FInfo;
        EXPECT_EQ(Label("ntLabel2")->text(), QString::fromUtf8(vdl::MakerNotitieRegel));
        EXPECT_TRUE(Sluiten()->isVisible());
        QTest::mouseClick(Sluiten(), Qt::LeftButton);
        // Rejects only if the button didn't close the window, so the modal loop always ends and
        // the test can't hang.
        if (FInfo.isVisible())
            FInfo.reject();
    });
    FInfo.Tonen(true);
    EXPECT_TRUE(modaal);
    EXPECT_FALSE(FInfo.isVisible());
}
