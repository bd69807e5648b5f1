#pragma once

#include <array>

namespace vdl {

// Which streams of one arm have a lane of their own, in stream order:
// right turn, straight on, left turn (arm 1: streams 1, 2, 3; arm 2: 4, 5, 6;
// arm 3: 7, 8, 9; arm 4: 10, 11, 12).
struct ArmStroken {
    bool Rechtsaf = false;
    bool Rechtdoor = false;
    bool Linksaf = false;

    bool operator==(const ArmStroken&) const = default;
};

// The next lane layout of arm 1 .. 4 when the user clicks its button.
// A main-road arm (1, 3) cycles: none, left turn, right turn, all three; a
// side road (2, 4): none, left turn, right turn. On a T-junction each arm's
// two streams switch together. A layout outside the cycle starts it anew.
ArmStroken VolgendeRijstrookIndeling(int arm, bool tKruispunt, const ArmStroken& huidig);

}  // namespace vdl
