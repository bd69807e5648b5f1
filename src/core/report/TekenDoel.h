#pragma once

#include "metafile/Canvas.h"

namespace vdl {

// Where a sketch or a report page ends up.
enum class TekenDoel {
    DialoogAfbeelding,  // the sketch image of the Slop, Harders or Brilon/Stuwe dialog
    Voorbeeld,          // the report window's sheet
    Export,             // a file
    Printer,
};

struct TekenKleuren {
    RgbKleur Achtergrond = Wit;
    RgbKleur Voorgrond = Zwart;
};

// The dark theme's window and text colour.
inline constexpr RgbKleur DonkerAchtergrond{45, 45, 45};
inline constexpr RgbKleur DonkerVoorgrond{240, 240, 240};

// Light on dark grey on the screen targets while the program is dark; paper
// and files always black on white.
TekenKleuren KleurenVoor(TekenDoel doel, bool donkerModusAan);

}  // namespace vdl
