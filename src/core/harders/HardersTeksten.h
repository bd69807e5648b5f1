#pragma once

#include "harders/HardersResultaat.h"

#include <array>
#include <string>

namespace vdl {

// The result labels of one row of the page "Rekenen".
struct HardersStroomTeksten {
    std::string Nm;          // "3", "4", "5", "6", "9", "10", "11" or "12"
    std::string IPAE;        // e.g. Label70
    std::string Po;          // e.g. Label71
    std::string Rcap;        // e.g. Label72
    std::string Wachttijd;   // e.g. Label73
    std::string Acceptabel;  // e.g. Label74
};

struct HardersTeksten {
    std::string Variant;                          // "Viertak", "Viertak2", "Drietak" or "Drietak2"
    std::array<HardersStroomTeksten, 8> Stromen;  // Panel1 .. Panel8: streams 3, 4, 5, 6, 9, 10, 11, 12
};

HardersTeksten HardersLabelTeksten(const HardersResultaat& resultaat);

}  // namespace vdl
