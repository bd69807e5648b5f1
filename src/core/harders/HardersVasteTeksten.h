#pragma once

#include "harders/HardersInvoer.h"

#include <array>

namespace vdl {

// Fixed texts of the Harders dialog that the report repeats.

// The items of the combos whose text is not the value itself.

// ComboBox5: "B6 RVV: verleen voorrang" or "B7 RVV: verplicht stoppen".
const char* HardersVoorrangTekst(Voorrangsregeling voorrang);

// ComboBox6 .. ComboBox9, which stand between "De weg ligt " and " het
// kruispunt": "4% lager dan" (-4) .. "even hoog als" (0) .. "4% hoger dan" (4).
const char* HardersHellingTekst(int procent);

// One row of the legend " Grenswaarden: " of the page "Rekenen".
struct HardersGrenswaarde {
    const char* Klasse;
    const char* Wachttijd;
    const char* Kenwaarde;  // characteristic reserve capacity
    const char* Grenzen;    // its limits
};

inline constexpr std::array<HardersGrenswaarde, 7> HardersGrenswaarden = {{
    {"Overbelasting", "", "<0", "<0"},
    {"Erg lange wachttijd", "", "50", "0-75"},
    {"Lange wachttijd", ">20 sec.", "100", "76-125"},
    {"Matige wachttijd", "20 sec.", "150", "126-175"},
    {"Kleine wachttijd", "15 sec.", "200", "176-250"},
    {"Bijna geen wachttijd", "<15 sec.", "400", "251-600"},
    {"Geen wachttijd", "0 sec.", ">600", ">600"},
}};

}  // namespace vdl
