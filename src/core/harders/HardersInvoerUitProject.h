#pragma once

#include "harders/HardersInvoer.h"
#include "model/ProjectData.h"

#include <array>

namespace vdl {

// What the Harders dialog's controls hold right after loading `data` on a
// fresh start: intensities within the spin edits' limits 0 .. 999999999, and
// a code that no combo item matches leaving the item of the field's default.
HardersInvoer HardersInvoerUitProject(const ProjectData& data);

// The lane markers Shape1 .. Shape12 after loading: stream n has a lane of its
// own at [n - 1]; streams 5 and 11 never have one.
std::array<bool, 12> HardersEigenStrokenUitProject(const ProjectData& data);

}  // namespace vdl
