#pragma once

#include "model/ProjectData.h"
#include "modules/BrilonRekenen.h"

namespace vdl {

// What the Brilon/Stuwe dialog's controls hold right after loading `data`:
// spin edits within their limits, a code no combo item matches leaving the
// item of the field's default, and no relations or second entry lane on an
// arm that does not take part.
BrilonInvoer BrilonInvoerUitProject(const ProjectData& data);

}  // namespace vdl
