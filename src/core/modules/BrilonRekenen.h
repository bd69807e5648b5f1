#pragma once

#include <array>
#include <cstdint>

namespace vdl {

// What the Brilon/Stuwe dialog's controls hold when the page "Rekenen" is shown.
struct BrilonInvoer {
    std::array<bool, 4> DoetMee{true, true, true, true};  // CheckBox1 .. CheckBox4
    std::array<int, 4> RijstrokenToerit{1, 1, 1, 1};      // ComboBox1 .. ComboBox4: 1 or 2
    int RijstrokenRotonde = 1;                            // ComboBox5: 1, 2 or 3
    std::array<std::int32_t, 12> Intensiteit{};           // SpinEdit1 .. SpinEdit12: R1 .. R12, pae/uur
};

// One entry; arms 1 .. 4 are computed whether or not they take part.
struct BrilonArmResultaat {
    bool DoetMee = true;
    std::int64_t IntensiteitRotonde = 0;
    std::int64_t IntensiteitToerit = 0;
    std::int64_t CapaciteitToerit = 0;
    double IcVerhouding = 0;        // entry intensity / capacity; 0 when the capacity is 0
    std::int64_t GemWachtrij = 0;   // pae
    std::int64_t GemWachttijd = 0;  // seconds
};

using BrilonResultaat = std::array<BrilonArmResultaat, 4>;

// The arms of relation R1 .. R12 (index 0 .. 11), arms numbered 1 .. 4.
struct BrilonRelatie {
    int VanArm;
    int NaarArm;
};
inline constexpr std::array<BrilonRelatie, 12> BrilonRelaties{
    {{1, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 4}, {2, 3}, {3, 2}, {3, 1}, {3, 4}, {4, 3}, {4, 2}, {4, 1}}};

// An arm that does not take part has no relations and a one-lane entry,
// whatever a hidden control or a project file holds.
BrilonInvoer BrilonAlleenDeelnemendeArmen(BrilonInvoer invoer);

BrilonResultaat BrilonRekenen(const BrilonInvoer& invoer);

}  // namespace vdl
