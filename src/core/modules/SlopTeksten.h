#pragma once

#include "modules/SlopRekenen.h"

#include <string>

namespace vdl {

// The texts the Slop page "Rekenen" shows.
struct SlopTeksten {
    std::string WaardeA;  // `a` with 2 decimals
    std::string Oordeel;
    std::string Label44;  // the result line: "a = 1,74   :   Maatregel noodzakelijk"
};

SlopTeksten SlopLabelTeksten(const SlopResultaat& resultaat);

}  // namespace vdl
