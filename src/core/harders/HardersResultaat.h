#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vdl {

// One stream or partial stream; the fields are the column heads of "HardersExact.txt".
struct HardersStroom {
    std::string Nm;         // "3" .. "12", "3A" .. "12B"
    std::int64_t IPAE = 0;  // pae/h after the slope factor
    int SomQ = 0;           // conflicting flow, veh/h, at most 1600
    long double T = 0;      // critical gap, s
    int Pb = 0;             // basic capacity: table value plus 10
    long double IC = 0;     // degree of saturation, percent, 0 .. 100
    long double Alfa = 0;
    int Pv = 0;             // capacity after the impedance by other minor streams
    int Pw = 0;             // after the sub-intersection rule; at least 1 for the eight streams
    int Po = 0;             // capacity shown
    std::int64_t Rcap = 0;  // reserve capacity
    std::string Wachttijd;
    std::string Acceptabel;  // "Ja" or "Nee"
};

// The streams of HardersResultaat::Stromen, in their order.
inline constexpr std::array<int, 8> HardersBeoordeeldeStromen = {3, 4, 5, 6, 9, 10, 11, 12};

struct HardersResultaat {
    std::string Variant;  // "Viertak", "Viertak2", "Drietak" or "Drietak2"
    bool Rechtdoor2x2 = false;
    std::array<HardersStroom, 8> Stromen;       // 3, 4, 5, 6, 9, 10, 11, 12
    std::array<HardersStroom, 10> Deelstromen;  // 3A, 5A, 5B, 6A, 6B, 9A, 11A, 11B, 12A, 12B; only up to Pw
    std::vector<std::string> Meldingen;         // the method gives none; kept for the common shape
};

}  // namespace vdl
