#include "harders/Factor.h"

#include "model/Afronden.h"

#include <algorithm>
#include <cmath>

namespace vdl {

std::int32_t MetFactor(std::int32_t waarde, double factor, std::int32_t laagste, std::int32_t hoogste)
{
    const long double product = RondHalfEven(static_cast<long double>(waarde) * factor);
    // Limited before the conversion: a product beyond 32 bits must not wrap.
    return static_cast<std::int32_t>(std::clamp<long double>(product, laagste, hoogste));
}

}  // namespace vdl
