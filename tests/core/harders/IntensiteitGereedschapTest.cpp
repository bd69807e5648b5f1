/*
 * Tests MetFactor, which scales an intensity by a factor, rounds halves to even and clamps the
 * outcome into the bounds of the spin edit. It also tests the helpers that store the twelve
 * intensities per module and copy them between the Harders and roundabout modules.
 */
#include "harders/Factor.h"
#include "harders/StroomIntensiteiten.h"
#include "model/GetalTekst.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vdl;

namespace {

// The upper bound passed to MetFactor throughout these tests.
constexpr std::int32_t Max = 999999999;

TEST(MetFactor, RondtHalvenNaarEvenEnBlijftBinnenDeGrenzen)
{
    const struct {
        std::int32_t waarde;
        const char* factor;
        std::int32_t verwacht;
    } gevallen[] = {
        {25, "1,5", 38},                                                       // 37.5
        {35, "1,5", 52},                                                       // 52.5
        {45, "1,5", 68},                                                       // 67.5
        {1, "0,5", 0},                                                         // 0.5
        {3, "0,5", 2},                                                         // 1.5
        {100, "1,0", 100},     {10, "1,1", 11}, {0, "7", 0}, {25, "-1,5", 0},  // below the lower limit
        {500000000, "2", Max},                                                 // above the upper limit, within 32 bits
        {Max, "3", Max},                                                       // beyond 32 bits: limited, never wrapped
    };
    // Halfway cases go to the even neighbour: 37.5 becomes 38, but 52.5 becomes 52 and 0.5 becomes
    // 0.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(std::to_string(geval.waarde) + " x " + geval.factor);
        // StringToReal reads the decimal comma, as in "1,5".
        EXPECT_EQ(MetFactor(geval.waarde, StringToReal(geval.factor), 0, Max), geval.verwacht);
    }
}

TEST(MetFactor, VolgtDeGrenzenVanDeSpinEdit)
{
    EXPECT_EQ(MetFactor(50, 3.0, 0, 100), 100);
    EXPECT_EQ(MetFactor(50, -1.0, 10, 100), 10);
    EXPECT_EQ(MetFactor(std::numeric_limits<std::int32_t>::max(), 1.0, 0, Max), Max);
    // A factor far beyond any int still lands on the upper bound instead of overflowing, and a
    // huge negative factor lands on the lower one.
    EXPECT_EQ(MetFactor(Max, 1e300, 0, Max), Max);
    EXPECT_EQ(MetFactor(Max, -1e300, 0, Max), 0);
}

TEST(StroomIntensiteiten, KopierenNeemtRichtingNOverAlsStroomN)
{
    ProjectData data;
    Intensiteiten12 brilon{};
    for (std::size_t i = 0; i < brilon.size(); ++i)
        brilon[i] = static_cast<std::int32_t>(101 + i);
    IntensiteitenOpslaan(data, Module::Brilon, brilon);
    EXPECT_EQ(data.BrilonIntenR1, 101);
    EXPECT_EQ(data.BrilonIntenR12, 112);
    // Saving for the roundabout model leaves the Harders fields at zero.
    EXPECT_EQ(data.HardersIntenDS1, 0);

    // The Harders button takes over what the roundabout model stored, and back.
    ASSERT_EQ(KopieerBron(Module::Harders), Module::Brilon);
    ASSERT_EQ(KopieerBron(Module::Brilon), Module::Harders);
    // Storing what the other module saved puts direction n into stream n, so the value 101 + i
    // reaches DS(i + 1).
    IntensiteitenOpslaan(data, Module::Harders, OpgeslagenIntensiteiten(data, KopieerBron(Module::Harders)));
    const std::array<std::int32_t, 12> harders = {data.HardersIntenDS1,  data.HardersIntenDS2,  data.HardersIntenDS3,
                                                  data.HardersIntenDS4,  data.HardersIntenDS5,  data.HardersIntenDS6,
                                                  data.HardersIntenDS7,  data.HardersIntenDS8,  data.HardersIntenDS9,
                                                  data.HardersIntenDS10, data.HardersIntenDS11, data.HardersIntenDS12};
    EXPECT_EQ(harders, brilon);
}

}  // namespace
