#include "report/RapportGeometrie.h"

#include "metafile/Canvas.h"

#include <algorithm>

namespace vdl {

namespace {

// A letter larger than the page shows nothing more; the setting allows up to
// 999999999, which would carry the rows beyond the range of an int.
constexpr int GrootsteFontSize = 1000;

}  // namespace

RapportGeometrie RapportGeometrieBerekenen(int breedte, int hoogte, int fontSize, double schaal)
{
    fontSize = std::clamp(fontSize, 0, GrootsteFontSize);
    RapportGeometrie g;
    g.W = breedte;
    g.H = hoogte;
    g.X0 = Rond(breedte / 1000.0L * 100);
    g.Y0 = Rond(hoogte / 1000.0L * 20);
    g.TW = Rond(breedte / 1000.0L * 850);
    g.PH = hoogte;
    g.FS = Rond((1.0L / schaal) * (g.TW / 1000.0L * fontSize * 1.2L));
    g.LP = Rond(g.FS * 2.1L);
    if (schaal >= 1.5)
        g.LP = Rond(g.LP * 1.4L);
    g.XR = g.X0 + Rond(g.TW / 1000.0L * 440);
    const auto vanBoven = [&g](int promille) { return g.Y0 + Rond(g.PH / 1000.0L * promille); };
    g.YT = vanBoven(60);
    g.YD = vanBoven(305);
    g.YC = vanBoven(560);
    g.YCS = vanBoven(520);
    g.YL = vanBoven(780);
    g.YLS = vanBoven(660);
    g.CW = Rond(g.TW / 1000.0L * 130);
    return g;
}

int RapportRij(const RapportGeometrie& g, int top, long double n)
{
    return top + Rond(n * g.LP);
}

}  // namespace vdl
