#pragma once

#include "harders/HardersInvoer.h"

namespace vdl {

// The four movements of the evaluated streams: 3 and 9, 4 and 10, 5 and 11, 6 and 12.
enum class HardersBeweging { LinksafHoofdweg, RechtsafZijweg, RechtdoorZijweg, LinksafZijweg };

// Critical gap in seconds by movement, priority sign, through-lane layout
// and speed (50, 60, 70, 80 or 90 km/h; any other speed is held to the
// table, taking the column at or below it).
long double KritischeHiaat(HardersBeweging beweging, Voorrangsregeling voorrang, bool rechtdoor2x2, int snelheid);

}  // namespace vdl
