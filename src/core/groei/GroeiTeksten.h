#pragma once

#include "groei/GroeiGevoeligheid.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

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

// "geen oordeel", with the reason where a module that gives verdicts gives
// none: "geen oordeel: cyclustijd (C) is 0".
std::string GroeiGeenOordeelTekst(const GroeiModuleResultaat& module);

// "Factor op alle intensiteiten: 0,50 tot en met 3,00 in stappen van 0,01".
std::string GroeiBereikTekst(const GroeiBereik& bereik);

inline constexpr const char* GroeiKritiekUitleg =
    "Kritieke factor: de eerste factor boven 1,00 waarbij de grens wordt overschreden.";
// "Jaar: waarin 1,50 % groei per jaar vanaf 2026 de kritieke factor
// bereikt.", after `naam` the column's or row's name.
std::string GroeiJaarUitleg(const std::string& naam, int basisjaar, int jaarlijkseGroei);

inline constexpr const char* GroeiZonderVerkeer = "Geen van de modules heeft verkeer: er valt niets te laten groeien.";

// The table of critical factors, in the window and on the report: one row
// per limit of each module with traffic, one row for a module without limits.
inline constexpr std::array<const char*, 6> GroeiTabelKoppen = {"Module", "Bij factor 1,00", "Grens", "Kritieke factor",
                                                                "Jaar",   "Faalt eerst"};
using GroeiTabelRij = std::array<std::string, GroeiTabelKoppen.size()>;
std::vector<GroeiTabelRij> GroeiTabel(const GroeiResultaat& resultaat);

}  // namespace vdl
