#pragma once

#include <cstdint>
#include <string>

namespace vdl {

// The class of the mean waiting time for a crosser, from the equivalent
// intensity (vtg/u) and the required crossing time as shown with 1 decimal.
std::string WachttijdTabel(std::int64_t intensiteitTotaal, double benodigdeOversteektijd);

}  // namespace vdl
