#pragma once

#include <array>
#include <optional>
#include <string>

namespace vdl {

// The project codes behind the Harders dialog's combo boxes, in the order of
// their items, and what each item means to the calculation.
inline constexpr std::array<const char*, 5> LwCodes = {"6", "12", "18", "24", "30"};  // ComboBox1
inline constexpr std::array<int, 5> LwMeters = {6, 12, 18, 24, 30};
inline constexpr std::array<const char*, 5> SnelheidCodes = {"50", "60", "70", "80", "90"};  // ComboBox4
inline constexpr std::array<int, 5> SnelheidKmPerUur = {50, 60, 70, 80, 90};
inline constexpr std::array<const char*, 2> VoorrangCodes = {"B6", "B7"};                     // ComboBox5
inline constexpr std::array<const char*, 5> HellingCodes = {"-4%", "-2%", "0%", "2%", "4%"};  // ComboBox6 .. 9
inline constexpr std::array<int, 5> HellingProcenten = {-4, -2, 0, 2, 4};
inline constexpr int HellingVlak = 2;  // the item of "0%", which a fresh dialog shows

// The item that `code` selects, or nothing when no item matches.
template <std::size_t N>
std::optional<int> KeuzeIndex(const std::string& code, const std::array<const char*, N>& codes)
{
    for (std::size_t i = 0; i < N; ++i)
        if (code == codes[i])
            return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace vdl
