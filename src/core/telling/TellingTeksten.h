#pragma once

#include "telling/Spitsuur.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vdl {

// The texts of a count's figures, the same in the dialog and on the command line.

// "524,5": a total in pae from hundredths, one decimal.
std::string PaeTekst(std::int64_t honderdsten);

// "0,90": an hour's peak-hour factor; "n.b." for an hour without traffic.
std::string SpitsuurfactorTekst(const UurTotaal& uur, std::size_t intervallenPerUur);

// "1,5": a class's pae factor from hundredths, at least one decimal.
std::string PaeFactorTekst(int honderdsten);

// A pae factor typed as "1,5", "1.25" or "2": hundredths from 0 up to 10,00;
// nothing for any other text.
std::optional<int> PaeFactorUitTekst(std::string_view tekst);

}  // namespace vdl
