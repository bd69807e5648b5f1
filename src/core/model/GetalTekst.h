#pragma once

#include <string>

namespace vdl {

// What a label shows for a result that is not a finite number.
inline constexpr const char* NietBepaald = "n.b.";

// Number text as the dialogs and result labels show it: a decimal comma and
// exactly `afrondenOp` decimals (0 to 9), halves rounded to even on the exact
// product, whatever the computer's regional settings. NaN and infinity give
// "n.b.".
std::string RealToString(double alfa, int afrondenOp);

// The number in a text with a decimal comma ("6,3", "12", "", "-0,5", "1,5e2").
// Beyond the double range it is the largest double with its sign, below it 0.
// Never fails: a text that is no number gives the digits read before the
// first character that does not fit, as one whole number.
double StringToReal(const std::string& realString);

}  // namespace vdl
