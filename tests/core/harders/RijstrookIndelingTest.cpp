#include "harders/RijstrookIndeling.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vdl;

namespace {

constexpr ArmStroken Geen{false, false, false};
constexpr ArmStroken Rechts{true, false, false};
constexpr ArmStroken Links{false, false, true};
constexpr ArmStroken Alle{true, true, true};

std::vector<ArmStroken> Klikken(int arm, bool tKruispunt, ArmStroken begin, int aantal)
{
    std::vector<ArmStroken> standen;
    for (int i = 0; i < aantal; ++i) {
        begin = VolgendeRijstrookIndeling(arm, tKruispunt, begin);
        standen.push_back(begin);
    }
    return standen;
}

TEST(RijstrookIndeling, HoofdwegGeenLinksafRechtsafAlle)
{
    for (int arm : {1, 3}) {
        SCOPED_TRACE(arm);
        EXPECT_EQ(Klikken(arm, false, Geen, 5), (std::vector<ArmStroken>{Links, Rechts, Alle, Geen, Links}));
    }
}

TEST(RijstrookIndeling, ZijwegGeenLinksafRechtsafNooitBeide)
{
    for (int arm : {2, 4}) {
        SCOPED_TRACE(arm);
        EXPECT_EQ(Klikken(arm, false, Geen, 4), (std::vector<ArmStroken>{Links, Rechts, Geen, Links}));
        // Both on (set on a T-junction, then the type changed): the right turn stays.
        EXPECT_EQ(VolgendeRijstrookIndeling(arm, false, {true, false, true}), Rechts);
    }
}

TEST(RijstrookIndeling, TKruispuntSchakeltBeideStromenVanEenArmSamen)
{
    const struct {
        int arm;
        ArmStroken aan;
    } gevallen[] = {
        {1, {false, true, true}},  // 2 and 3
        {2, {true, false, true}},  // 4 and 6
        {3, {true, true, false}},  // 7 and 8
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.arm);
        EXPECT_EQ(Klikken(geval.arm, true, Geen, 2), (std::vector<ArmStroken>{geval.aan, Geen}));
    }
    // The stream that does not exist keeps its state; the key stream decides.
    EXPECT_EQ(VolgendeRijstrookIndeling(1, true, {true, false, true}), Alle);
    EXPECT_EQ(VolgendeRijstrookIndeling(3, true, {false, true, true}), Alle);
    EXPECT_EQ(VolgendeRijstrookIndeling(3, true, {true, false, true}), Links);
}

TEST(RijstrookIndeling, EenStandBuitenDeCyclusBegintOpnieuw)
{
    // Right and left turn on without straight on: only a hand-edited file
    // gives it; the button must still move the arm on.
    EXPECT_EQ(VolgendeRijstrookIndeling(1, false, {true, false, true}), Geen);
    EXPECT_EQ(VolgendeRijstrookIndeling(3, false, {true, false, true}), Geen);
    // Straight on alone: back to none as from all three.
    EXPECT_EQ(VolgendeRijstrookIndeling(1, false, {false, true, false}), Geen);
}

}  // namespace
