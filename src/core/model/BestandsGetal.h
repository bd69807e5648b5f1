#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vdl {

// Numbers as the project and settings files hold them: written with the
// user's decimal separator (the caller passes it, so the core needs no
// locale), read with either; no thousands separator.

// Up to 15 significant digits, no trailing zeros; "1,5E20" and "1E-6" style
// only below 0.00001 or from 1E15 up. 6.3 gives "6,3", 0 gives "0". An
// infinity is written as the largest double and NaN as 0, so that every text
// written reads back.
std::string RealNaarBestandsTekst(double waarde, char decimaalTeken);

// Blanks around, a sign, digits with at most one decimal separator, "," or
// "." whatever the user's settings, and an optional exponent; anything else
// (two separators, letters, an empty text) is no number. Beyond the double
// range the text reads as the largest double with its sign, below it as 0.
std::optional<double> BestandsTekstNaarReal(std::string_view tekst);

// The same number text in point form, as typed: without the blanks around and
// a "+" sign, "," turned into "." ("  7,50" gives "7.50"); nothing for a text
// that BestandsTekstNaarReal does not read.
std::optional<std::string> GetalInPuntVorm(std::string_view tekst);

// A 32-bit decimal integer with an optional sign and blanks in front.
std::optional<std::int32_t> BestandsTekstNaarInt(std::string_view tekst);

// The conversion messages for a value that is no number, as the program has
// always shown them. Control characters (a NUL byte, say) appear as "\x00"
// so that nothing cuts the message short; a value beyond 200 characters
// shows its first 200 and "...".
std::string GeenGeldigeIntegerMelding(std::string_view waarde);
std::string GeenGeldigeRealMelding(std::string_view waarde);

}  // namespace vdl
