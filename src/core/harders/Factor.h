#pragma once

#include <cstdint>

namespace vdl {

// An intensity multiplied by a factor (growth to a future year, for
// instance): rounded half to even and kept within the spin edit's limits,
// so a negative factor gives `laagste` and a huge product `hoogste`.
std::int32_t MetFactor(std::int32_t waarde, double factor, std::int32_t laagste, std::int32_t hoogste);

}  // namespace vdl
