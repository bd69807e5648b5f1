#pragma once

#include "harders/HardersInvoer.h"
#include "modules/BrilonRekenen.h"
#include "modules/SlopRekenen.h"
#include "report/KruispuntTekening.h"

#include <array>

namespace vdl {

// The sketch of each module from the controls its dialog holds.
VoorrangsSchets SlopSchets(const SlopInvoer& invoer);
// `eigenStrook`: the markers Shape1 .. Shape12; 6 and 12 are the left-turn
// lanes of the side roads.
VoorrangsSchets HardersSchets(const HardersInvoer& invoer, const std::array<bool, 12>& eigenStrook);
RotondeSchets BrilonSchets(const BrilonInvoer& invoer);

}  // namespace vdl
