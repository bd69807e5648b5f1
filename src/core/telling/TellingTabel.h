#pragma once

#include "telling/TellingFout.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vdl {

inline constexpr std::size_t TellingGrootsteLengte = 16u * 1024u * 1024u;
inline constexpr std::size_t TellingMeesteRijen = 100000;
inline constexpr const char* TellingTeGroot =
    "Het bestand is groter dan 16 MiB; zo'n grote telling wordt niet ingelezen.";

// The cells of a count as text, one row per line of the file; empty lines
// are kept as empty rows so that row numbers match what an editor shows.
struct TellingCellen {
    char Scheidingsteken = ';';
    std::vector<std::vector<std::string>> Rijen;
};

// The text of a count file or of cells copied from a spreadsheet, as UTF-8:
// a byte-order mark (UTF-8 or UTF-16) says the encoding, otherwise text that
// is valid UTF-8 is taken as such and anything else as Windows-1252.
std::string TellingAlsUtf8(std::string_view bytes);

// Splits `tekst` (UTF-8) into cells. The separator is a tab, ";" or ","
// whichever the first non-empty line holds, in that order of preference, so
// a decimal comma splits nothing where a tab or ";" separates; quotes ("...",
// with "" for a quote inside) keep a separator or a line break in one cell.
// Blanks around a cell are dropped. Refuses more than TellingMeesteRijen
// rows and more than TellingGrootsteLengte bytes.
std::variant<TellingCellen, TellingFout> TellingInCellen(std::string_view bytes);

}  // namespace vdl
