#pragma once

#include <string_view>
#include <vector>

namespace vdl {

// The lines of a text file as the program's readers take them: a line ends
// at CR LF, at LF or at a lone CR, so a file keeps its lines whichever of
// the three an editor wrote. Nothing after the last line end is no line.
// The views point into `tekst`.
std::vector<std::string_view> TekstRegels(std::string_view tekst);

}  // namespace vdl
