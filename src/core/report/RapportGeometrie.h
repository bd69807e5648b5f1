#pragma once

namespace vdl {

// The measures of one report page, in pixels of its target. Font and
// distances grow with the page's width.
struct RapportGeometrie {
    int W = 0, H = 0;  // page size
    int X0 = 0;        // left margin
    int Y0 = 0;        // top margin
    int TW = 0;        // text width: the right margin is at X0 + TW
    int PH = 0;        // page height
    int FS = 0;        // font size in points
    int LP = 0;        // line pitch
    int XR = 0;        // left edge of the right-hand column
    int YT = 0;        // top of the title block
    int YD = 0;        // top of the dimension and intensity blocks
    int YC = 0;        // top of the calculation block of Harders and Brilon/Stuwe
    int YCS = 0;       // top of the calculation block of Slop
    int YL = 0;        // top of the limits block of Harders and Brilon/Stuwe
    int YLS = 0;       // top of the limits block of Slop
    int CW = 0;        // column width of the report tables

    bool operator==(const RapportGeometrie&) const = default;
};

// `fontSize` is the FontSize setting, taken within 0 to 1000; `schaal` the main
// monitor's scale at start-up (1 at 96 dpi), which makes the font smaller and
// the lines wider apart.
RapportGeometrie RapportGeometrieBerekenen(int breedte, int hoogte, int fontSize, double schaal);

// Row `n` of a block that starts at `top`; n may be a fraction.
int RapportRij(const RapportGeometrie& g, int top, long double n);

}  // namespace vdl
