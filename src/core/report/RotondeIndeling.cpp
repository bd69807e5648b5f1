/*
 * Lays out and draws the roundabout sketch. RotondeMatenBerekenen derives the circle size, the arm
 * edges and the lane-divider positions from the sketch frame, and both drawing functions read
 * those measures. RotondeLijnenTekenen draws the island, the dashed lane rings, the outer circle
 * in arcs broken at each arm that takes part, and each arm's edges. RelatieNummersTekenen writes
 * the relation numbers beside their arms, skipping any relation with an arm that does not take
 * part. The measures must come from the same RotondeSchets, since the lane count changes the
 * radius.
 */
#include "report/SchetsIndelingen.h"

#include "modules/BrilonRekenen.h"

#include <cmath>

namespace vdl {

namespace {

// Where the outer circle meets a line at distance `d` from the centre,
// measured along that line.
int Snijding(const RotondeMaten& m, int d)
{
    // The squares are taken in 64 bits so that large radii do not overflow int. When d reaches Rho
    // the line misses the circle, and the root of 0 gives 0. Example: Rho 250 and d 150 give
    // sqrt(62500 - 22500) = 200.
    const long long kwadraat = 1LL * m.Rho * m.Rho - 1LL * d * d;
    return Rond(std::sqrt(static_cast<long double>(kwadraat > 0 ? kwadraat : 0)));
}

bool RelatieGetoond(const RotondeSchets& schets, std::size_t relatie)
{
    const BrilonRelatie& r = BrilonRelaties[relatie];
    // Arm numbers in BrilonRelaties start at 1, hence the minus one.
    return schets.DoetMee[r.VanArm - 1] && schets.DoetMee[r.NaarArm - 1];
}

}  // namespace

RotondeMaten RotondeMatenBerekenen(const SchetsKader& kader, const RotondeSchets& schets)
{
    RotondeMaten m;
    // Copies the common sketch measures into the SchetsMaten base of m; the roundabout's own
    // fields are set on top of them below.
    static_cast<SchetsMaten&>(m) = SchetsMatenBerekenen(kader, false);
    m.Rho = SchetsP(kader, 250);
    if (schets.RijstrokenRotonde == 3)
        m.Rho = Rond(m.Rho * 1.1L);
    m.VL = kader.X0 + SchetsP(kader, 400);
    m.VR = kader.X0 + SchetsP(kader, 600);
    m.HT = kader.Y0 + SchetsP(kader, 400);
    m.HB = kader.Y0 + SchetsP(kader, 600);
    // The centre uses half the horizontal span for both axes. With X0 = Y0 = 0 and SchetsP
    // returning 400 and 600: h = 100, the centre is (500, 500), and A = 450, B = 550, C = 550, D =
    // 450. Each of these lies halfway between an arm's edge and its centre line.
    const int h = Rond((m.VR - m.VL) / 2.0L);
    m.Cx = m.VL + h;
    m.Cy = m.HT + h;
    m.A = m.HT + Rond(h / 2.0L);
    m.B = m.Cx + Rond((m.VR - m.Cx) / 2.0L);
    m.C = m.Cy + Rond((m.VR - m.Cx) / 2.0L);
    m.D = m.VL + Rond(h / 2.0L);
    return m;
}

void RotondeLijnenTekenen(Canvas& c, const RotondeMaten& m, const RotondeSchets& schets, RgbKleur kleur)
{
    const Pen doorgetrokken{kleur, 1, PenStijl::Doorgetrokken};
    const Pen gestippeld{kleur, 1, PenStijl::Gestippeld};
    const Punt midden{m.Cx, m.Cy};

    c.ZetPen(doorgetrokken);
    // The solid island has half the radius. Two lanes add a dashed ring at 0.75 of the radius,
    // midway to the outer circle. Three lanes add rings at 0.66 and 0.83, which split the band
    // into thirds.
    c.Ellipse(CirkelRechthoek(midden, Rond(m.Rho / 2.0L)));
    c.ZetPen(gestippeld);
    if (schets.RijstrokenRotonde == 2)
        c.Ellipse(CirkelRechthoek(midden, Rond(m.Rho * 0.75L)));
    if (schets.RijstrokenRotonde == 3) {
        c.Ellipse(CirkelRechthoek(midden, Rond(m.Rho * 0.66L)));
        c.Ellipse(CirkelRechthoek(midden, Rond(m.Rho * 0.83L)));
    }
    c.ZetPen(doorgetrokken);

    // Where the edges of the arms meet the circle.
    const int rechts = m.Cx + Snijding(m, m.Cy - m.HT);  // arm 1
    const int onder = m.Cy + Snijding(m, m.VR - m.Cx);   // arm 2
    const int links = m.Cx - Snijding(m, m.HB - m.Cy);   // arm 3
    const int boven = m.Cy - Snijding(m, m.Cx - m.VL);   // arm 4
    const Rechthoek cirkel = CirkelRechthoek(midden, m.Rho);

    struct Arm {
        Punt boogBegin;   // the nearer edge of the arm before it
        Punt eersteRand;  // where this arm's first edge meets the circle
        Punt tweedeRand;  // its far edge
        Punt middenBuiten, middenCirkel;
        Punt rand1Buiten, rand1Cirkel, rand2Buiten, rand2Cirkel;
        Punt strookBuiten, strookCirkel;
    };
    const Arm armen[4] = {
        {{m.VR, onder},
         {rechts, m.HB},
         {rechts, m.HT},
         {m.MR, m.Cy},
         {m.Cx + m.Rho, m.Cy},
         {m.MR, m.HT},
         {rechts, m.HT},
         {m.MR, m.HB},
         {rechts, m.HB},
         {m.MR, m.A},
         {m.Cx + Snijding(m, m.Cy - m.A), m.A}},
        {{links, m.HB},
         {m.VL, onder},
         {m.VR, onder},
         {m.Cx, m.MB},
         {m.Cx, m.Cy + m.Rho},
         {m.VR, m.MB},
         {m.VR, onder},
         {m.VL, m.MB},
         {m.VL, onder},
         {m.B, m.MB},
         {m.B, m.Cy + Snijding(m, m.B - m.Cx)}},
        {{m.VL, boven},
         {links, m.HT},
         {links, m.HB},
         {m.ML, m.Cy},
         {m.Cx - m.Rho, m.Cy},
         {m.ML, m.HB},
         {links, m.HB},
         {m.ML, m.HT},
         {links, m.HT},
         {m.ML, m.C},
         {m.Cx - Snijding(m, m.C - m.Cy), m.C}},
        {{rechts, m.HT},
         {m.VR, boven},
         {m.VL, boven},
         {m.Cx, m.MT},
         {m.Cx, m.Cy - m.Rho},
         {m.VL, m.MT},
         {m.VL, boven},
         {m.VR, m.MT},
         {m.VR, boven},
         {m.D, m.MT},
         {m.D, m.Cy - Snijding(m, m.Cx - m.D)}},
    };
    for (std::size_t k = 0; k < 4; ++k) {
        const Arm& arm = armen[k];
        // An arm that does not take part gets one solid arc across its mouth, from the previous
        // arm's edge to its own far edge, closing the circle there.
        if (!schets.DoetMee[k]) {
            c.Arc(cirkel, arm.boogBegin, arm.tweedeRand);
            continue;
        }
        // The arc up to the entry is solid and the arc across the entry is dashed. The pen goes
        // back to solid before the arm's lines and the next arm's arc.
        c.Arc(cirkel, arm.boogBegin, arm.eersteRand);
        c.ZetPen(gestippeld);
        c.Arc(cirkel, arm.eersteRand, arm.tweedeRand);
        c.ZetPen(doorgetrokken);
        Lijn(c, arm.middenBuiten, arm.middenCirkel);
        Lijn(c, arm.rand1Buiten, arm.rand1Cirkel);
        Lijn(c, arm.rand2Buiten, arm.rand2Cirkel);
        if (schets.RijstrokenToerit[k] == 2) {
            c.ZetPen(gestippeld);
            Lijn(c, arm.strookBuiten, arm.strookCirkel);
            c.ZetPen(doorgetrokken);
        }
    }
}

void RelatieNummersTekenen(Canvas& c, const RotondeMaten& m, const RotondeSchets& schets, const Lettertype& lettertype)
{
    Lettertype klein = lettertype;
    klein.Punten = Rond(lettertype.Punten * 0.8L);
    c.ZetLettertype(klein);
    const int th = c.TextExtent("Ag").Hoogte;
    const int breedteW = c.TextExtent("W").Breedte;
    const int breedteWW = c.TextExtent("WW").Breedte;
    const auto afstand = [&m](long double factor) { return Rond(m.Rho * factor); };
    // A twelfth of the arm's half width, used to set the outer numbers of arms 2 and 4 off the
    // divider at B or D.
    const int twaalfdeRechts = Rond((m.VR - m.Cx) / 12.0L);
    const int twaalfdeLinks = Rond((m.Cx - m.VL) / 12.0L);
    const auto breedte = [&c](const char* tekst) { return c.TextExtent(tekst).Breedte; };
    const auto tekst = [&](std::size_t relatie, Punt p, const char* t) {
        if (RelatieGetoond(schets, relatie))
            c.TextOut(p, t);
    };

    // Arm 1, beside its entry.
    tekst(0, {m.Cx + afstand(1.25L), m.A - th}, "1\u25B2");
    tekst(1, {m.Cx + afstand(1.03L), m.A - Rond(th / 2.0L)}, "2\u25C4");
    tekst(2, {m.Cx + afstand(1.25L), m.A}, "3\u25BC");

    // Arm 2: numbers with their signs below them.
    const int teken = Rond(th * 0.8L);
    const int ver2 = m.Cy + afstand(1.25L);
    const int dicht2 = m.Cy + afstand(1.03L);
    tekst(3, {m.B + twaalfdeRechts, ver2}, "4");
    tekst(3, {m.B + twaalfdeRechts, ver2 + teken}, "\u25BA");
    tekst(4, {m.B - Rond(breedte("5") / 2.0L), dicht2}, "5");
    tekst(4, {m.B - Rond(breedteW / 2.0L), dicht2 + teken}, "\u25B2");
    tekst(5, {m.B - twaalfdeRechts - breedte("6"), ver2}, "6");
    tekst(5, {m.B - twaalfdeRechts - breedteW, ver2 + teken}, "\u25C4");

    // Arm 3, before its entry.
    tekst(6, {m.Cx - afstand(1.25L) - breedteWW, m.C}, "\u25BC7");
    tekst(7, {m.Cx - afstand(1.03L) - breedteWW, m.C - Rond(th / 2.0L)}, "\u25BA8");
    tekst(8, {m.Cx - afstand(1.25L) - breedteWW, m.C - th}, "\u25B29");

    // Arm 4: numbers with their signs above them.
    const int ver4 = m.Cy - afstand(1.25L);
    const int dicht4 = m.Cy - afstand(1.03L);
    const int teken4 = Rond(th * 1.8L);
    const int x10 = m.D - twaalfdeLinks - breedte("10");
    tekst(9, {x10, ver4 - th}, "10");
    tekst(9, {x10, ver4 - teken4}, "\u25C4");
    const int x11 = m.D - Rond(breedte("11") / 2.0L);
    tekst(10, {x11, dicht4 - th}, "11");
    tekst(10, {x11, dicht4 - teken4}, "\u25BC");
    const int x12 = m.D + twaalfdeLinks;
    tekst(11, {x12, ver4 - th}, "12");
    tekst(11, {x12, ver4 - teken4}, "\u25BA");
}

}  // namespace vdl
