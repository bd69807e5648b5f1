#pragma once

namespace vdl {

// The square a sketch fills: top-left corner and side, in pixels of the target.
struct SchetsKader {
    int X0 = 0;
    int Y0 = 0;
    int S = 0;

    bool operator==(const SchetsKader&) const = default;
};

// A dialog draws at twice its image's width and halves the picture afterwards.
SchetsKader DialoogSchetsKader(int afbeeldingBreedte);
// On a report page of `breedte` x `hoogte`: left of the right-hand column,
// above the intensity block.
SchetsKader PaginaSchetsKader(int breedte, int hoogte);

// n thousandths of the side, in whole pixels.
int SchetsP(const SchetsKader& kader, long double n);

// The font size of a sketch's texts in points; `monitorSchaal` is the main
// monitor's scale at start-up (1 at 96 dpi).
int SchetsLetterGrootte(const SchetsKader& kader, double monitorSchaal);

// The named positions of the priority intersection.
struct SchetsMaten {
    int ML = 0, MR = 0, MT = 0, MB = 0;  // margins: where the roads start
    int VL = 0, VR = 0;                  // edges of the vertical road (arms 4 and 2)
    int HT = 0, HB = 0;                  // edges of the horizontal road (arms 3 and 1)
    int HM1 = 0, HM2 = 0;                // upper and lower middle line of the horizontal road
    int VM = 0;                          // middle line of the vertical road
    int K = 0;                           // corner radius and standard offset
};

// With a central waiting space the horizontal road is wider and split.
SchetsMaten SchetsMatenBerekenen(const SchetsKader& kader, bool wachtruimte);

}  // namespace vdl
