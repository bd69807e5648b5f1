#pragma once

#include <string_view>

namespace vdl {

// A decimal number in point form that the caller has already checked:
// an optional "-", digits with at most one ".", an optional exponent. A number
// beyond the double range gives the largest double with its sign, one too
// small for a double gives 0: a text never fails for its size alone, and what
// the project file writes for the largest double reads back.
double DecimaalGetalNaarDouble(std::string_view puntVorm);

}  // namespace vdl
