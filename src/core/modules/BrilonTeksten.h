#pragma once

#include "modules/BrilonRekenen.h"

#include <array>
#include <string>

namespace vdl {

// The texts of one result row of the Brilon/Stuwe page "Rekenen".
struct BrilonArmTeksten {
    bool DoetMee = true;             // the row is shown
    std::string IntensiteitRotonde;  // "1000"
    std::string IntensiteitToerit;   // "400"
    std::string CapaciteitToerit;    // "519"
    std::string IcVerhouding;        // "0,77"; "0" when the capacity is 0
    std::string GemWachtrij;         // "2 pae"
    std::string GemWachttijd;        // "22 sec."
};

using BrilonTeksten = std::array<BrilonArmTeksten, 4>;

// The ratio as its label shows it; the waiting time reads it back from this text.
std::string BrilonIcVerhoudingTekst(const BrilonArmResultaat& arm);

BrilonTeksten BrilonLabelTeksten(const BrilonResultaat& resultaat);

}  // namespace vdl
