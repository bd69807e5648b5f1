#pragma once

#include "telling/Telling.h"
#include "telling/TellingIndeling.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vdl {

// A mapping written as text, the command line's --kolommen:
//   KOLOM=RICHTING[:KLASSE],KOLOM=RICHTING[:KLASSE],...
// KOLOM is a column's header as the file has it (without regard to case) or
// "#N", the file's N-th column counted from 1 as a spreadsheet shows it;
// RICHTING is 1..12, R1..R12 or "Richting 1".."Richting 12"; KLASSE a class
// of `klassen`, by default the first. Columns not named map nowhere.
// Returns the mapping or the Dutch message of what is wrong.
std::variant<TellingIndeling, std::string> KolommenUitTekst(std::string_view tekst, const Telling& telling,
                                                            const std::vector<VoertuigKlasse>& klassen);

}  // namespace vdl
