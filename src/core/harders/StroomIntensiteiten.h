#pragma once

#include "model/ProjectData.h"

#include <array>
#include <cstdint>

namespace vdl {

// The two modules that hold twelve stream intensities. Stream n of the
// Harders method and direction n of the roundabout model are the same
// movement (n = 1 .. 12, three per arm: right, straight on, left).
enum class IntensiteitModule { Harders, Brilon };

using StroomIntensiteitVelden = std::array<std::int32_t ProjectData::*, 12>;
using Intensiteiten12 = std::array<std::int32_t, 12>;

// HardersIntenDS1 .. HardersIntenDS12 or BrilonIntenR1 .. BrilonIntenR12; stream n at [n - 1].
const StroomIntensiteitVelden& IntensiteitVelden(IntensiteitModule module);

Intensiteiten12 OpgeslagenIntensiteiten(const ProjectData& data, IntensiteitModule module);
void IntensiteitenOpslaan(ProjectData& data, IntensiteitModule module, const Intensiteiten12& intensiteiten);

// The copy button of one module's dialog takes over what the other module
// stored: the Harders dialog copies from the roundabout model and back.
IntensiteitModule KopieerBron(IntensiteitModule doel);

}  // namespace vdl
