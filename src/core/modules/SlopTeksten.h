#pragma once

#include "modules/SlopRekenen.h"

#include <array>
#include <string>

namespace vdl {

// The texts the Slop page "Rekenen" shows.
struct SlopTeksten {
    std::string WaardeA;  // `a` with 2 decimals
    std::string Oordeel;
    std::string Label44;  // the result line: "a = 1,74   :   Maatregel noodzakelijk"
};

SlopTeksten SlopLabelTeksten(const SlopResultaat& resultaat);

// The limits of `a` beside the qualifications of SlopOordelen, for a
// four-arm crossing and for a T-junction; the page "Rekenen" and the report
// list them.
inline constexpr std::array<const char*, 3> SlopGrenzenKruispunt = {"a < 1,00", "1,00 \u2264 a \u2264 1,33",
                                                                    "a > 1,33"};
inline constexpr std::array<const char*, 3> SlopGrenzenTKruispunt = {"a < 1,33", "1,33 \u2264 a \u2264 1,67",
                                                                     "a > 1,67"};

}  // namespace vdl
