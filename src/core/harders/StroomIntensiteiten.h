#pragma once

#include "model/Module.h"
#include "model/ProjectData.h"

#include <array>
#include <cstdint>

namespace vdl {

// Harders and Brilon/Stuwe hold twelve stream intensities each. Stream n of
// the Harders method and direction n of the roundabout model are the same
// movement (n = 1 .. 12, three per arm: right, straight on, left).
using StroomIntensiteitVelden = std::array<std::int32_t ProjectData::*, 12>;
using Intensiteiten12 = std::array<std::int32_t, 12>;

// HardersIntenDS1 .. HardersIntenDS12 or BrilonIntenR1 .. BrilonIntenR12; stream n at [n - 1].
// Any other module holds no streams: std::invalid_argument.
const StroomIntensiteitVelden& IntensiteitVelden(Module module);

Intensiteiten12 OpgeslagenIntensiteiten(const ProjectData& data, Module module);
void IntensiteitenOpslaan(ProjectData& data, Module module, const Intensiteiten12& intensiteiten);

// The copy button of one module's dialog takes over what the other module
// stored: the Harders dialog copies from the roundabout model and back.
Module KopieerBron(Module doel);

}  // namespace vdl
