#pragma once

#include "groei/GroeiGevoeligheid.h"

#include <optional>
#include <string>

namespace vdl {

// A factor as the factor dialog takes it: "1,18", "0,50", "3,00".
std::string FactorTekst(int honderdsten);

// A factor typed with a decimal comma or point ("0,5", "3", "0.01") in whole
// hundredths; nothing for a text that is no such number.
std::optional<int> FactorUitTekst(const std::string& tekst);

// The outcome of a limit as the table and the report give it: the factor
// ("1,18"), "al bij 1,00", or "> 3,00" when the range does not reach it.
std::string GroeiUitkomstTekst(const GroeiGrens& grens, const GroeiBereik& bereik);

// A point's figure with its unit and where it lies: "112 pae/uur (stroom 6)",
// "0,77 (arm 2)", "8 sec. (5 - 10 sec.)"; "-" where the module shows none.
std::string GroeiPuntTekst(const GroeiModuleResultaat& module, const GroeiPunt& punt);

// "Factor 0,50 tot en met 3,00 in stappen van 0,01".
std::string GroeiBereikTekst(const GroeiBereik& bereik);

}  // namespace vdl
