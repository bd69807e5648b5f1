#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vdl {

// The class of the mean waiting time for a crosser, from the equivalent
// intensity (vtg/u) and the required crossing time as shown with 1 decimal.
std::string WachttijdTabel(std::int64_t intensiteitTotaal, double benodigdeOversteektijd);

// The seconds a class of WachttijdTabel stands for on a scale: its middle
// ("8 sec. (5 - 10 sec.)": 8), the lower limit of an open class ("> 30 sec.":
// 30), 0 for "0 sec."; nothing for "Onbekend (intensiteit >= 2000).".
std::optional<int> WachttijdKlasseSeconden(const std::string& klasse);

}  // namespace vdl
