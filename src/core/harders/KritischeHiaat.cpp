/*
 * Looks up the critical gap for an evaluated stream in twelve speed rows of hundredths of a
 * second. Tijden chooses the row from the movement, whether the sign is B7, and the through-lane
 * layout. KritischeHiaat then picks the column from the speed and scales it to seconds.
 */
#include "harders/KritischeHiaat.h"

#include <algorithm>

namespace vdl {

namespace {

// Hundredths of a second at 50, 60, 70, 80 and 90 km/h.
using Rij = int[5];

constexpr Rij linksafHoofdweg2x1 = {500, 525, 550, 550, 550};
constexpr Rij linksafHoofdweg2x2 = {550, 560, 570, 585, 600};
constexpr Rij rechtsafZijwegB6 = {500, 525, 550, 575, 600};
constexpr Rij rechtsafZijwegB7 = {600, 625, 650, 675, 700};
constexpr Rij rechtdoorB6_2x1 = {600, 625, 650, 675, 700};
constexpr Rij rechtdoorB6_2x2 = {650, 690, 730, 765, 800};
constexpr Rij rechtdoorB7_2x1 = {700, 725, 750, 775, 800};
constexpr Rij rechtdoorB7_2x2 = {750, 790, 830, 865, 900};
constexpr Rij linksafZijwegB6_2x1 = {650, 690, 730, 765, 800};
constexpr Rij linksafZijwegB6_2x2 = {700, 750, 800, 850, 900};
constexpr Rij linksafZijwegB7_2x1 = {750, 790, 830, 865, 900};
constexpr Rij linksafZijwegB7_2x2 = {800, 850, 900, 950, 1000};

// The through-lane layout chooses the row for every movement except RechtsafZijweg. For example,
// RechtdoorZijweg with B7 on 2x2 at 80 km/h takes rechtdoorB7_2x2[3], which is 865, giving 8.65 s.
const Rij& Tijden(HardersBeweging beweging, bool b7, bool rechtdoor2x2)
{
    switch (beweging) {
    case HardersBeweging::LinksafHoofdweg: return rechtdoor2x2 ? linksafHoofdweg2x2 : linksafHoofdweg2x1;
    case HardersBeweging::RechtsafZijweg: return b7 ? rechtsafZijwegB7 : rechtsafZijwegB6;
    case HardersBeweging::RechtdoorZijweg:
        if (b7)
            return rechtdoor2x2 ? rechtdoorB7_2x2 : rechtdoorB7_2x1;
        return rechtdoor2x2 ? rechtdoorB6_2x2 : rechtdoorB6_2x1;
    // LinksafZijweg, and any value outside the enum, falls through to the rows below.
    case HardersBeweging::LinksafZijweg: break;
    }
    if (b7)
        return rechtdoor2x2 ? linksafZijwegB7_2x2 : linksafZijwegB7_2x1;
    return rechtdoor2x2 ? linksafZijwegB6_2x2 : linksafZijwegB6_2x1;
}

}  // namespace

long double KritischeHiaat(HardersBeweging beweging, Voorrangsregeling voorrang, bool rechtdoor2x2, int snelheid)
{
    // Integer division truncates toward zero, and the clamp then holds the column to the table. 75
    // gives 25/10 = 2, the 70 km/h column. 45 gives -5/10 = 0. 30 gives -2, which clamps to 0. 120
    // gives 7, which clamps to 4.
    const int kolom = std::clamp((snelheid - 50) / 10, 0, 4);
    // The quotient of two integers is the nearest extended value of the decimal gap.
    return Tijden(beweging, voorrang == Voorrangsregeling::B7, rechtdoor2x2)[kolom] / 100.0L;
}

}  // namespace vdl
