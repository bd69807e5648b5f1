#pragma once

#include "harders/HardersInvoer.h"
#include "model/ProjectData.h"

namespace vdl {

// What the Harders dialog's controls hold right after loading `data` on a
// fresh start: intensities within the spin edits' limits 0 .. 999999999, and
// a code that no combo item matches leaving the item of the field's default.
HardersInvoer HardersInvoerUitProject(const ProjectData& data);

}  // namespace vdl
