#pragma once

#include "harders/HardersInvoer.h"
#include "harders/HardersResultaat.h"

#include <cstdint>
#include <string>

namespace vdl {

struct HardersWachttijd {
    std::string Wachttijd;   // ">20 sec.", "20 sec.", "15 sec.", "<15 sec." or "0 sec."
    std::string Acceptabel;  // "Ja" or "Nee"
};

// A T-junction has no arm 4, so no stream to or from it: 1, 5, 9, 10, 11, 12.
bool HardersStroomBestaat(int stroom, bool tKruispunt);

// Below this reserve capacity a stream with traffic reads "Nee".
inline constexpr std::int64_t HardersKleinsteAcceptabeleRcap = 126;

// The waiting-time class of one stream; a stream without traffic waits for nothing.
HardersWachttijd WachttijdKlasse(std::int64_t rcap, std::int64_t ipae);

// Conflicting flows, capacities and reserves of the minor streams of a priority
// intersection. On a T-junction the streams 1, 5, 9, 10, 11 and 12 carry no
// traffic, whatever the input holds for them.
HardersResultaat HardersRekenen(const HardersInvoer& invoer);

}  // namespace vdl
