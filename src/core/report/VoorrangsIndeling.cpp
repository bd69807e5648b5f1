#include "report/SchetsIndelingen.h"

#include <cstdlib>

namespace vdl {

namespace {

// The quarter circle of radius K that joins a line end on a horizontal line
// to one on a vertical line; its centre lies in the corner's land, K from both.
void HoekBoog(Canvas& canvas, Punt opHorizontaal, Punt opVerticaal)
{
    const Punt midden{opHorizontaal.X, opVerticaal.Y};
    const int straal = std::abs(opHorizontaal.Y - midden.Y);
    // Anticlockwise on the screen from the first point to the second.
    const long double kruis = static_cast<long double>(opHorizontaal.X - midden.X) * (midden.Y - opVerticaal.Y) -
                              static_cast<long double>(midden.Y - opHorizontaal.Y) * (opVerticaal.X - midden.X);
    if (kruis > 0)
        canvas.Arc(CirkelRechthoek(midden, straal), opHorizontaal, opVerticaal);
    else
        canvas.Arc(CirkelRechthoek(midden, straal), opVerticaal, opHorizontaal);
}

// The two lane borders of each approach, a third of its half of the road apart.
struct Rijstroken {
    int A1, A2, B1, B2, C1, C2, D1, D2;
};

Rijstroken RijstrokenVan(const SchetsMaten& m)
{
    return {m.HT + Rond((m.HM1 - m.HT) / 3.0L),  m.HT + Rond((m.HM1 - m.HT) * 2 / 3.0L),
            m.VM + Rond((m.VR - m.VM) / 3.0L),   m.VM + Rond((m.VR - m.VM) * 2 / 3.0L),
            m.HM2 + Rond((m.HB - m.HM2) / 3.0L), m.HM2 + Rond((m.HB - m.HM2) * 2 / 3.0L),
            m.VL + Rond((m.VM - m.VL) / 3.0L),   m.VL + Rond((m.VM - m.VL) * 2 / 3.0L)};
}

int Midden(int van, int tot)
{
    return van + Rond((tot - van) / 2.0L);
}

}  // namespace

void VoorrangsLijnenTekenen(Canvas& c, const SchetsMaten& m, const VoorrangsSchets& schets, RgbKleur kleur)
{
    const Pen doorgetrokken{kleur, 1, PenStijl::Doorgetrokken};
    const Pen gestippeld{kleur, 1, PenStijl::Gestippeld};
    const Pen gestreept{kleur, 1, PenStijl::Gestreept};
    const int K = m.K;
    const bool vierArmig = !schets.TKruispunt;

    // Top edge of the horizontal road, with arm 4 when it exists.
    if (vierArmig) {
        Lijn(c, {m.ML, m.HT}, {m.VL - K, m.HT});
        Lijn(c, {m.VL, m.MT}, {m.VL, m.HT - K});
        HoekBoog(c, {m.VL - K, m.HT}, {m.VL, m.HT - K});
        Lijn(c, {m.VR + K, m.HT}, {m.MR, m.HT});
        Lijn(c, {m.VR, m.MT}, {m.VR, m.HT - K});
        HoekBoog(c, {m.VR + K, m.HT}, {m.VR, m.HT - K});
    } else {
        Lijn(c, {m.ML, m.HT}, {m.MR, m.HT});
    }

    // Bottom edge and arm 2.
    Lijn(c, {m.ML, m.HB}, {m.VL - K, m.HB});
    Lijn(c, {m.VL, m.MB}, {m.VL, m.HB + K});
    HoekBoog(c, {m.VL - K, m.HB}, {m.VL, m.HB + K});
    Lijn(c, {m.VR + K, m.HB}, {m.MR, m.HB});
    Lijn(c, {m.VR, m.HB + K}, {m.VR, m.MB});
    HoekBoog(c, {m.VR + K, m.HB}, {m.VR, m.HB + K});

    // The central reservations on both main-road arms.
    if (schets.Wachtruimte) {
        Lijn(c, {m.ML, m.HM1}, {m.VL - K, m.HM1});
        Lijn(c, {m.ML, m.HM2}, {m.VL - K, m.HM2});
        Lijn(c, {m.VL, m.HM1 + K}, {m.VL, m.HM2 - K});
        HoekBoog(c, {m.VL - K, m.HM1}, {m.VL, m.HM1 + K});
        HoekBoog(c, {m.VL - K, m.HM2}, {m.VL, m.HM2 - K});
        Lijn(c, {m.VR + K, m.HM1}, {m.MR, m.HM1});
        Lijn(c, {m.VR + K, m.HM2}, {m.MR, m.HM2});
        Lijn(c, {m.VR, m.HM1 + K}, {m.VR, m.HM2 - K});
        HoekBoog(c, {m.VR + K, m.HM1}, {m.VR, m.HM1 + K});
        HoekBoog(c, {m.VR + K, m.HM2}, {m.VR, m.HM2 - K});
        if (schets.Harders) {
            const int xm = Midden(m.ML, m.MR);
            const int k = Rond(K / 4.0L);
            Lijn(c, {xm - k, m.HM1}, {xm + k, m.HM1});
            Lijn(c, {xm, m.HM1}, {xm, m.HM2});
            Lijn(c, {xm - k, m.HM2}, {xm + k, m.HM2});
        }
    }

    // Centre lines, and the give-way lines of the side roads.
    Lijn(c, {m.VR + K, m.HM1}, {m.MR, m.HM1});
    c.MoveTo({m.VR, m.HB + K});
    c.ZetPen(gestippeld);
    c.LineTo({m.VM, m.HB + K});
    c.ZetPen(doorgetrokken);
    c.LineTo({m.VM, m.MB});
    Lijn(c, {m.VL - K, m.HM2}, {m.ML, m.HM2});
    if (vierArmig) {
        c.MoveTo({m.VL, m.HT - K});
        c.ZetPen(gestippeld);
        c.LineTo({m.VM, m.HT - K});
        c.ZetPen(doorgetrokken);
        c.LineTo({m.VM, m.MT});
    }

    // Lane dividers.
    const Rijstroken r = RijstrokenVan(m);
    const auto& eigen = schets.EigenStrook;
    c.ZetPen(gestippeld);
    if (eigen[0] && vierArmig)
        Lijn(c, {m.VR + K, r.A1}, {m.MR, r.A1});
    if (eigen[2])
        Lijn(c, {m.VR + K, r.A2}, {m.MR, r.A2});
    if (eigen[3] && vierArmig)
        Lijn(c, {r.B2, m.HB + K}, {r.B2, m.MB});
    if (schets.LinksafstrookArm2)
        Lijn(c, {r.B1, m.HB + K}, {r.B1, m.MB});
    if (eigen[6])
        Lijn(c, {m.ML, r.C2}, {m.VL - K, r.C2});
    if (vierArmig) {
        if (eigen[8])
            Lijn(c, {m.ML, r.C1}, {m.VL - K, r.C1});
        if (eigen[9])
            Lijn(c, {r.D1, m.MT}, {r.D1, m.HT - K});
        if (schets.LinksafstrookArm4)
            Lijn(c, {r.D2, m.MT}, {r.D2, m.HT - K});
    }

    // Two through lanes on the main road.
    c.ZetPen(gestreept);
    if (schets.TweeRechtdoorVanArm1) {
        const int y = Midden(m.HT, m.HM1);
        Lijn(c, {m.ML, y}, {m.VL - K, y});
    }
    if (schets.TweeRechtdoorVanArm3) {
        const int y = Midden(m.HM2, m.HB);
        Lijn(c, {m.VR + K, y}, {m.MR, y});
    }
    c.ZetPen(doorgetrokken);
}

void WachtruimteTekstTekenen(Canvas& c, const SchetsMaten& m)
{
    const int th = c.TextExtent("Ag").Hoogte;
    const int xm = Midden(m.ML, m.MR);
    c.TextOut({xm + Rond(m.K / 2.0L), Midden(m.HM1, m.HM2) - Rond(th / 2.0L)}, "Lw");
}

void StroomNummersTekenen(Canvas& c, const SchetsMaten& m, const VoorrangsSchets& schets)
{
    const int th = c.TextExtent("Ag").Hoogte;
    const int halfTh = Rond(th / 2.0L);
    const int breedteW = c.TextExtent("W").Breedte;
    const int K = m.K;
    const bool vierArmig = !schets.TKruispunt;
    const Rijstroken r = RijstrokenVan(m);

    // Arm 1: the number and its sign on one line beside the lane.
    const int x1 = m.VR + 2 * K;
    if (vierArmig)
        c.TextOut({x1, Midden(m.HT, r.A1) - halfTh}, "1 \u25B2");
    c.TextOut({x1, Midden(r.A1, r.A2) - halfTh}, "2 \u25C4");
    c.TextOut({x1, Midden(r.A2, m.HM1) - halfTh}, "3 \u25BC");

    // Arm 2: the number centred in its lane, the sign below it.
    const auto onder = [&](int van, int tot, const char* nummer, const char* teken) {
        const int xm = Midden(van, tot);
        c.TextOut({xm - Rond(c.TextExtent(nummer).Breedte / 2.0L), m.HB + K}, nummer);
        c.TextOut({xm - Rond(breedteW / 2.0L), m.HB + Rond(2.5L * K)}, teken);
    };
    onder(r.B2, m.VR, "4", "\u25BA");
    if (vierArmig)
        onder(r.B1, r.B2, "5", "\u25B2");
    onder(m.VM, r.B1, "6", "\u25C4");

    // Arm 3: right-aligned before the crossing.
    const auto links = [&](int y, const char* nummer, const char* tekst) {
        c.TextOut({m.VL - 2 * K - c.TextExtent(nummer).Breedte, y - halfTh}, tekst);
    };
    links(Midden(r.C2, m.HB), "7", "\u25BC 7");
    links(Midden(r.C1, r.C2), "8", "\u25BA 8");
    if (vierArmig)
        links(Midden(m.HM2, r.C1), "9", "\u25B2 9");

    // Arm 4: the number centred in its lane, the sign above it.
    if (vierArmig) {
        const auto boven = [&](int van, int tot, const char* nummer, const char* teken) {
            const int xm = Midden(van, tot);
            c.TextOut({xm - Rond(c.TextExtent(nummer).Breedte / 2.0L), m.HT - K - th}, nummer);
            c.TextOut({xm - Rond(breedteW / 2.0L), m.HT - Rond(2.5L * K) - th}, teken);
        };
        boven(m.VL, r.D1, "10", "\u25C4");
        boven(r.D1, r.D2, "11", "\u25BC");
        boven(r.D2, m.VM, "12", "\u25BA");
    }
}

}  // namespace vdl
