/*
 * Places a block's texts and rules at rows measured in line pitches from its top, skipping empty
 * texts.
 */
#include "report/RapportBlok.h"

namespace vdl {

void RapportBlok::Tekst(long double rij, const std::string& tekst, int dx)
{
    if (!tekst.empty())
        FCanvas.TextOut({FLinks + dx, RapportRij(FG, FTop, rij)}, tekst);
}

void RapportBlok::Lijn(long double rij, int lengte)
{
    const int y = RapportRij(FG, FTop, rij);
    vdl::Lijn(FCanvas, {FLinks, y}, {FLinks + lengte, y});
}

}  // namespace vdl
