#pragma once

#include "model/ProjectData.h"
#include "telling/Spitsuur.h"
#include "telling/Telling.h"
#include "telling/TellingIndeling.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vdl {

// A count with its mapping and the hour chosen from it.
struct TellingMetKeuze {
    const Telling& telling;
    const TellingIndeling& indeling;
    const std::vector<VoertuigKlasse>& klassen;
    std::size_t eersteInterval;  // the chosen hour's first interval
};

// The modules a count is put into.
struct TellingModules {
    bool Harders = true;
    bool Brilon = true;
    bool Slop = false;  // needs a count of 24 hours
};

// "van 07.15 tot 08.15 uur" for the hour from interval `eersteInterval`.
std::string UurVanTot(const Telling& telling, std::size_t eersteInterval);

// The count text of that hour as the modules hold it: "donderdag 12-3-2026
// van 07.15 tot 08.15 uur"; without dates in the count only the hour.
std::string UurTellingTekst(const Telling& telling, std::size_t eersteInterval);

// "Telling 12-3-2026 07.15-08.15": the name proposed for a new scenario.
std::string VoorgesteldeScenarioNaam(const Telling& telling, std::size_t eersteInterval);

// Puts the chosen hour's intensities (all twelve streams: the count is the
// hour's whole demand, so a stream without a column gets 0) and count texts
// into the modules of `modules`: into the active scenario, or, with `nieuwScenario`, into a new
// scenario (a copy of the active one) that becomes active. Slop takes the
// daily figures for its N-th hour (`SlopNeUur`). Returns the Dutch message
// of why it cannot be done, and then `data` is unchanged; empty when done.
std::string TellingToepassen(ProjectData& data, const TellingMetKeuze& keuze, const TellingModules& modules,
                             const std::optional<std::string>& nieuwScenario);

}  // namespace vdl
