#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vdl {

// Numbers as the project and settings files hold them: the user's decimal
// separator (the caller passes it, so the core needs no locale), no thousands
// separator.

// Up to 15 significant digits, no trailing zeros; "1,5E20" and "1E-6" style
// only below 0.00001 or from 1E15 up. 6.3 gives "6,3", 0 gives "0".
std::string RealNaarBestandsTekst(double waarde, char decimaalTeken);

// Blanks around, a sign, digits with at most one separator and an optional
// exponent; anything else (a point when the separator is a comma, letters,
// an empty text) is no number.
std::optional<double> BestandsTekstNaarReal(const std::string& tekst, char decimaalTeken);

// A 32-bit decimal integer with an optional sign and blanks in front.
std::optional<std::int32_t> BestandsTekstNaarInt(const std::string& tekst);

// The conversion messages for a value that is no number, as the program has
// always shown them.
std::string GeenGeldigeIntegerMelding(const std::string& waarde);
std::string GeenGeldigeRealMelding(const std::string& waarde);

}  // namespace vdl
