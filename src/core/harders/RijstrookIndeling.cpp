#include "harders/RijstrookIndeling.h"

namespace vdl {

namespace {

constexpr ArmStroken Geen{};
constexpr ArmStroken Links{false, false, true};
constexpr ArmStroken Rechts{true, false, false};

ArmStroken Hoofdweg(const ArmStroken& h)
{
    if (!h.Rechtsaf && !h.Rechtdoor && !h.Linksaf)
        return Links;
    if (!h.Rechtsaf && h.Linksaf)
        return {true, h.Rechtdoor, false};
    if (h.Rechtsaf && !h.Linksaf)
        return {true, true, true};
    // All three on, and the one state the cycle never reaches (right and
    // left turn without straight on, from a hand-edited file): back to none,
    // so the button never stops working.
    return Geen;
}

ArmStroken Zijweg(const ArmStroken& h)
{
    if (!h.Rechtsaf && !h.Linksaf)
        return {false, h.Rechtdoor, true};
    if (h.Linksaf)
        return {true, h.Rechtdoor, false};
    return {false, h.Rechtdoor, false};
}

// On a T-junction the two streams that exist switch together; `sleutel`
// says whether they are on now.
ArmStroken Samen(ArmStroken h, bool sleutel, bool ArmStroken::*a, bool ArmStroken::*b)
{
    h.*a = !sleutel;
    h.*b = !sleutel;
    return h;
}

}  // namespace

ArmStroken VolgendeRijstrookIndeling(int arm, bool tKruispunt, const ArmStroken& huidig)
{
    if (!tKruispunt)
        return arm == 1 || arm == 3 ? Hoofdweg(huidig) : Zijweg(huidig);
    switch (arm) {
    case 1:  // straight on to arm 3, left into arm 2
        return Samen(huidig, huidig.Rechtdoor, &ArmStroken::Rechtdoor, &ArmStroken::Linksaf);
    case 2:  // right to arm 1, left to arm 3
        return Samen(huidig, huidig.Rechtsaf, &ArmStroken::Rechtsaf, &ArmStroken::Linksaf);
    case 3:  // right into arm 2, straight on to arm 1
        return Samen(huidig, huidig.Rechtsaf, &ArmStroken::Rechtsaf, &ArmStroken::Rechtdoor);
    default:  // a T-junction has no arm 4
        return huidig;
    }
}

}  // namespace vdl
