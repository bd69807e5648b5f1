#pragma once

#include "model/ProjectData.h"
#include "modules/SlopRekenen.h"

namespace vdl {

// What the Slop dialog's controls hold right after loading `data`: spin edits
// within their limits, a code no combo item matches leaving the item of the
// field's default, and on a T-junction no arm 4.
SlopInvoer SlopInvoerUitProject(const ProjectData& data);

}  // namespace vdl
