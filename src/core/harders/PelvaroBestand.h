#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vdl {

inline constexpr const char* PelvaroBestandsnaam = "Nieuw.pvr";
inline constexpr std::size_t PelvaroRegelAantal = 20;

// What a dialog hands to Pelvaro, the flow-diagram program: the
// intersection's shape, its texts and the twelve stream intensities as the
// dialog shows them (stream n at [n - 1], pae per hour). The texts are one
// line each, as they enter a record (RecordTekst), so the file keeps its
// twenty lines.
struct PelvaroGegevens {
    std::string Vorm;                  // PelvaroKruispuntVorm or PelvaroRotondeVorm
    std::string Omschrijving;          // Edit1
    std::string Telling;               // Edit6, date and time of the count
    std::array<std::string, 4> Armen;  // Edit2 .. Edit5, names of arms 1 to 4
    std::array<std::int32_t, 12> Intensiteit{};
};

// "1234-kruispunt", or "123-kruispunt" for a T-junction.
std::string PelvaroKruispuntVorm(bool tKruispunt);
// The arms of a roundabout that take part, arm 1 at [0]: "123-rotonde",
// "124-rotonde", "134-rotonde" or "234-rotonde" for exactly three arms,
// "1234-rotonde" for any other number.
std::string PelvaroRotondeVorm(const std::array<bool, 4>& armDoetMee);

// The exchange file's lines, UTF-8, without line ends. Line 1 "210", the
// shape, "Intensiteiten " + description, the count, the four arm names,
// then per arm the intensities in Pelvaro's order (left, straight, right on
// arm 1; right, left, straight on arm 2; straight, right, left on arm 3;
// left, straight, right on arm 4).
std::array<std::string, PelvaroRegelAantal> PelvaroRegels(const PelvaroGegevens& gegevens);

// The file's bytes: Windows-1252, every line ending in CR LF.
std::string PelvaroBestandsInhoud(const std::array<std::string, PelvaroRegelAantal>& regels);

}  // namespace vdl
