#pragma once

#include "metafile/Canvas.h"
#include "report/RapportGeometrie.h"

#include <string>

namespace vdl {

// One block of a report page: texts left-aligned at rows LP apart below its
// top, and the rules of its tables.
class RapportBlok {
public:
    RapportBlok(Canvas& canvas, const RapportGeometrie& g, int links, int top)
        : FCanvas(canvas), FG(g), FLinks(links), FTop(top)
    {}

    const RapportGeometrie& Geometrie() const { return FG; }

    // `tekst` at row `rij`, `dx` pixels right of the block's left edge.
    void Tekst(long double rij, const std::string& tekst, int dx = 0);
    // The same in table column k, at k column widths.
    void Kolom(long double rij, int k, const std::string& tekst) { Tekst(rij, tekst, k * FG.CW); }
    // A rule at row `rij`, `lengte` pixels long.
    void Lijn(long double rij, int lengte);

private:
    Canvas& FCanvas;
    const RapportGeometrie& FG;
    int FLinks;
    int FTop;
};

}  // namespace vdl
