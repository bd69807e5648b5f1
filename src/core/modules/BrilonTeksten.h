#pragma once

#include "modules/BrilonRekenen.h"

#include <array>
#include <cstdint>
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

// One row of the fixed legend " Grenswaarden: " of the page "Rekenen".
struct BrilonGrenswaarde {
    const char* Klasse;
    const char* Wachttijd;
    const char* Acceptabel;
};

inline constexpr std::array<BrilonGrenswaarde, 7> BrilonGrenswaarden = {{
    {"Overbelasting", ">50 sec.", "nee"},
    {"Erg lange wachttijd", "40 sec.", "nee"},
    {"Lange wachttijd", "30 sec.", "nee"},
    {"Matige wachttijd", "20 sec.", "ja"},
    {"Kleine wachttijd", "15 sec.", "ja"},
    {"Bijna geen wachttijd", "10 sec.", "ja"},
    {"Geen wachttijd", "0 sec.", "ja"},
}};

// The longest mean waiting time the legend still calls acceptable: its last row "ja".
inline constexpr std::int64_t BrilonLangsteAcceptabeleWachttijd = 20;  // sec.

}  // namespace vdl
