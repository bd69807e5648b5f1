/*
 * Stores distinct Harders intensities in the project, then pastes them into twelve bare spin boxes
 * for Brilon, once refused and once accepted, and checks the values, the question asked and the
 * button hint.
 */
#include "app/toolkit/MeldingOpnemer.h"
#include "model/Project.h"
#include "modules/IntensiteitenPlakken.h"

#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

// The copy as the roundabout dialog will use it: the other way round.
TEST(IntensiteitenPlakken, BrilonNeemtDeOpgeslagenHardersIntensiteitenOver)
{
    Project() = {};
    vdl::Intensiteiten12 harders;
    for (int i = 0; i < 12; ++i)
        harders[i] = 5 * (i + 1);
    vdl::IntensiteitenOpslaan(Project(), vdl::Module::Harders, harders);
    std::array<std::unique_ptr<QSpinBox>, 12> spins;
    std::array<QSpinBox*, 12> spinEdits;
    for (std::size_t i = 0; i < 12; ++i) {
        spins[i] = std::make_unique<QSpinBox>();
        // Widened from QSpinBox's default 0–99 so a pasted intensity is not clipped.
        spins[i]->setRange(0, 999999999);
        spinEdits[i] = spins[i].get();
    }

    MeldingOpnemer meldingen;
    meldingen.Antwoord(EVcl::MrNo);
    EXPECT_FALSE(IntensiteitenPlakken(vdl::Module::Brilon, spinEdits));
    EXPECT_EQ(spins[0]->value(), 0);
    EXPECT_TRUE(IntensiteitenPlakken(vdl::Module::Brilon, spinEdits));
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(spins[i]->value(), harders[i]) << i;

    // One question per paste call; index 1 is the accepted call's.
    ASSERT_EQ(meldingen.Meldingen().size(), 2);
    EXPECT_EQ(meldingen.Meldingen()[1].msg, "Intensiteiten kopiëren/plakken uit venster \"Methode Harders\" ?");
    EXPECT_EQ(PlakKnopHint(vdl::Module::Brilon), "Intensiteiten kopiëren/plakken uit scherm \"Methode Harders\"");
    // Clears the shared project so later tests start empty.
    Project() = {};
}
