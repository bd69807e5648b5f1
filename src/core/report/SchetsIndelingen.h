#pragma once

#include "metafile/Canvas.h"
#include "report/KruispuntTekening.h"
#include "report/SchetsMaten.h"

namespace vdl {

// The road layouts inside the frame of KruispuntTekenen.

// Roads, edges, centre lines, give-way lines and lanes of the priority
// intersection; leaves the pen solid.
void VoorrangsLijnenTekenen(Canvas& canvas, const SchetsMaten& m, const VoorrangsSchets& schets, RgbKleur kleur);
// "Lw" beside the measure of the waiting space, in the current font.
void WachtruimteTekstTekenen(Canvas& canvas, const SchetsMaten& m);
// The Harders stream numbers with their direction signs, in the current font.
void StroomNummersTekenen(Canvas& canvas, const SchetsMaten& m, const VoorrangsSchets& schets);

// The roundabout's positions replace those of the priority intersection
// where they share a name.
struct RotondeMaten : SchetsMaten {
    int Rho = 0;                     // outer radius
    int Cx = 0, Cy = 0;              // centre
    int A = 0, B = 0, C = 0, D = 0;  // lane dividers of entries 1 .. 4
};

RotondeMaten RotondeMatenBerekenen(const SchetsKader& kader, const RotondeSchets& schets);
// Island, circle lanes and the arms, the circle closed over an absent arm;
// leaves the pen solid.
void RotondeLijnenTekenen(Canvas& canvas, const RotondeMaten& m, const RotondeSchets& schets, RgbKleur kleur);
// The numbers of the relations whose two arms take part, in a smaller font.
void RelatieNummersTekenen(Canvas& canvas, const RotondeMaten& m, const RotondeSchets& schets,
                           const Lettertype& lettertype);

}  // namespace vdl
