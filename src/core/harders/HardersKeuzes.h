#pragma once

#include "harders/HardersInvoer.h"

#include <array>
#include <optional>
#include <string>

namespace vdl {

// One item of a Harders combo box: the code the project stores, the text the
// dialog shows and what the item means to the calculation.
template <typename T>
struct HardersKeuze {
    const char* Code;
    const char* Tekst;
    T Waarde;
};

// The items of the Harders dialog's combo boxes, in their order.
inline constexpr std::array<HardersKeuze<int>, 5> LwKeuzes = {{
    {"6", "6", 6},
    {"12", "12", 12},
    {"18", "18", 18},
    {"24", "24", 24},
    {"30", "30", 30},
}};  // ComboBox1
inline constexpr std::array<HardersKeuze<int>, 5> SnelheidKeuzes = {{
    {"50", "50", 50},
    {"60", "60", 60},
    {"70", "70", 70},
    {"80", "80", 80},
    {"90", "90", 90},
}};  // ComboBox4
inline constexpr std::array<HardersKeuze<Voorrangsregeling>, 2> VoorrangKeuzes = {{
    {"B6", "B6 RVV: verleen voorrang", Voorrangsregeling::B6},
    {"B7", "B7 RVV: verplicht stoppen", Voorrangsregeling::B7},
}};  // ComboBox5
inline constexpr std::array<HardersKeuze<int>, 5> HellingKeuzes = {{
    {"-4%", "4% lager dan", -4},
    {"-2%", "2% lager dan", -2},
    {"0%", "even hoog als", 0},
    {"2%", "2% hoger dan", 2},
    {"4%", "4% hoger dan", 4},
}};                                               // ComboBox6 .. ComboBox9
inline constexpr const char* HellingVlak = "0%";  // what a fresh dialog shows
// The through lanes on the main road; a stored code other than "1" counts as "2".
inline constexpr std::array<HardersKeuze<int>, 2> RechtdoorKeuzes = {{
    {"1", "1", 1},
    {"2", "2", 2},
}};  // ComboBox2, ComboBox3

// What the item with `code` means, or nothing when no item has that code.
template <typename T, std::size_t N>
std::optional<T> KeuzeWaarde(const std::string& code, const std::array<HardersKeuze<T>, N>& keuzes)
{
    for (const HardersKeuze<T>& keuze : keuzes)
        if (code == keuze.Code)
            return keuze.Waarde;
    return std::nullopt;
}

// The code of the through-lane combo for a stored value: "1" stays "1", anything else reads as "2".
inline const char* RechtdoorCode(const std::string& opgeslagen)
{
    return opgeslagen == "1" ? "1" : "2";
}

}  // namespace vdl
