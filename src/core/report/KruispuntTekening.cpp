/*
 * Draws the schematic plan of an intersection: an optional square frame, then a priority crossing
 * or a roundabout depending on which alternative the variant holds, the arm labels, the stream or
 * relation numbers and last the north arrow in the bottom-right corner. The measures computed for
 * the chosen layout are shared by the labels and the arrow. The font is set after the lines of
 * each layout and before any text.
 */
#include "report/KruispuntTekening.h"

#include "report/SchetsIndelingen.h"

#include <cmath>
#include <numbers>

namespace vdl {

namespace {

constexpr const char* SchetsLettertype = "Arial";

// Each label by its top-left corner; arm 4 is centred with the width of "Arm 2".
void ArmLabelsTekenen(Canvas& c, const SchetsMaten& m, const std::array<bool, 4>& gelabeld)
{
    // "Ag" gives a height that covers both the tall and the descending letters.
    const int th = c.TextExtent("Ag").Hoogte;
    // The vertical middle of the road between HT and HB: arm 1's label ends just above it, arm 3's
    // starts on it.
    const int midden = m.HT + Rond((m.HB - m.HT) / 2.0L);
    // Arms 2 and 4 share one x, centred on the road between VL and VR by half the width of "Arm
    // 2".
    const int xArm2 = m.VL + Rond((m.VR - m.VL) / 2.0L) - Rond(c.TextExtent("Arm 2").Breedte / 2.0L);
    if (gelabeld[0])
        c.TextOut({m.MR - c.TextExtent("Arm 1").Breedte, midden - th}, "Arm 1");
    if (gelabeld[1])
        c.TextOut({xArm2, m.MB - th}, "Arm 2");
    if (gelabeld[2])
        c.TextOut({m.ML, midden}, "Arm 3");
    if (gelabeld[3])
        c.TextOut({xArm2, m.MT}, "Arm 4");
}

// In the bottom-right corner; `noordPijlNoorden` is the arrow's direction in
// degrees, 90 straight up, growing anticlockwise. A file may hold any int there.
void NoordPijlTekenen(Canvas& c, const SchetsKader& kader, const SchetsMaten& m, int noordPijlNoorden, RgbKleur kleur)
{
    // One turn at most before any sum, so noorden +- 95 cannot overflow.
    const int noorden = noordPijlNoorden % 360;
    // The circle touches the right edge MR and the bottom edge MB.
    const int r = SchetsP(kader, 40);
    const Punt midden{m.MR - r, m.MB - r};
    c.ZetPenseel({true, kleur});
    c.Arc(CirkelRechthoek(midden, r), {midden.X + r, midden.Y}, {midden.X + r, midden.Y});
    // An angle becomes a point at 0.9 r from the centre; y is subtracted because screen y grows
    // downward, so 90 degrees points up.
    const auto punt = [&](long double graden) {
        const long double hoek = graden * std::numbers::pi_v<long double> / 180.0L;
        return Punt{Rond(midden.X + std::cos(hoek) * 0.9L * r), Rond(midden.Y - std::sin(hoek) * 0.9L * r)};
    };
    // With noorden 90 this line joins the points at -5 and 185 degrees, just below the centre, and
    // the triangle's base joins 5 and 175 degrees just above it, its tip at 90, straight up.
    Lijn(c, punt(noorden - 95), punt(noorden + 95));
    c.Polygon({punt(noorden - 85), punt(noorden + 85), punt(noorden)});
}

}  // namespace

void KruispuntTekenen(Canvas& c, const SchetsKader& kader, const SchetsIndeling& indeling, const SchetsOpmaak& opmaak)
{
    const RgbKleur kleur = opmaak.Kleuren.Voorgrond;
    c.ZetPen({kleur, 1, PenStijl::Doorgetrokken});
    c.ZetPenseel({false, kleur});
    if (opmaak.Kader) {
        c.MoveTo({kader.X0, kader.Y0});
        c.LineTo({kader.X0 + kader.S, kader.Y0});
        c.LineTo({kader.X0 + kader.S, kader.Y0 + kader.S});
        c.LineTo({kader.X0, kader.Y0 + kader.S});
        c.LineTo({kader.X0, kader.Y0});
    }
    const Lettertype lettertype{SchetsLettertype, SchetsLetterGrootte(kader, opmaak.MonitorSchaal), kleur};

    SchetsMaten maten;
    // Any indeling that is not a priority crossing is the roundabout, the variant's only other
    // alternative, so std::get in the else branch finds it.
    if (const auto* voorrang = std::get_if<VoorrangsSchets>(&indeling)) {
        maten = SchetsMatenBerekenen(kader, voorrang->Wachtruimte);
        VoorrangsLijnenTekenen(c, maten, *voorrang, kleur);
        c.ZetLettertype(lettertype);
        // The waiting-space measure is shown only for Harders, and only when there is a waiting
        // space.
        if (voorrang->Harders && voorrang->Wachtruimte)
            WachtruimteTekstTekenen(c, maten);
        // No arm 4 label on a T-junction; on a roundabout the labels follow DoetMee.
        ArmLabelsTekenen(c, maten, {true, true, true, !voorrang->TKruispunt});
        if (voorrang->Harders)
            StroomNummersTekenen(c, maten, *voorrang);
    } else {
        const auto& rotonde = std::get<RotondeSchets>(indeling);
        const RotondeMaten rotondeMaten = RotondeMatenBerekenen(kader, rotonde);
        // maten takes the roundabout's measures so that the labels and the north arrow work the
        // same for both layouts.
        maten = rotondeMaten;
        RotondeLijnenTekenen(c, rotondeMaten, rotonde, kleur);
        c.ZetLettertype(lettertype);
        ArmLabelsTekenen(c, maten, rotonde.DoetMee);
        RelatieNummersTekenen(c, rotondeMaten, rotonde, lettertype);
    }
    NoordPijlTekenen(c, kader, maten, opmaak.NoordPijlNoorden, kleur);
}

}  // namespace vdl
