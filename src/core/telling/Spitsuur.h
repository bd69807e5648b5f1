#pragma once

#include "telling/Telling.h"
#include "telling/TellingIndeling.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vdl {

// One hour of a count (whole intervals from `EersteInterval`), in hundredths
// of pae over the mapped streams, classes counted apart left out.
struct UurTotaal {
    std::size_t EersteInterval = 0;
    std::int64_t TotaalHonderdsten = 0;
    std::int64_t GrootsteIntervalHonderdsten = 0;

    // Hour total / (intervals in the hour x its largest interval); NaN for
    // an hour without traffic.
    double Spitsuurfactor(std::size_t intervallenPerUur) const;
};

// Every hour of the count, sliding by one interval.
std::vector<UurTotaal> UurTotalen(const Telling& telling, const TellingIndeling& indeling,
                                  const std::vector<VoertuigKlasse>& klassen);

// The hour with the largest total, the earliest when tied; 0 for an empty list.
std::size_t SpitsuurIndex(const std::vector<UurTotaal>& uren);

// Per stream 1..12: the hour's sum in pae rounded to whole pae (halves to
// even), and the vehicles of the classes counted apart.
struct StroomIntensiteiten {
    std::array<std::int32_t, AantalStromen> Pae{};
    std::array<std::int64_t, AantalStromen> Apart{};
};

StroomIntensiteiten UurIntensiteiten(const Telling& telling, const TellingIndeling& indeling,
                                     const std::vector<VoertuigKlasse>& klassen, std::size_t eersteInterval);

// Slop's daily figures from a count of 24 whole hours: per approach arm the
// daily sum of the three streams that start on it (1-3 on arm 1, 4-6 on
// arm 2, 7-9 on arm 3, 10-12 on arm 4) in whole pae, and the share in
// percent (two decimals) of the day's total that falls in its N-th busiest
// hour, the day cut into 24 hours from the count's first interval.
struct SlopEtmaal {
    std::array<std::int32_t, 4> Armen{};
    double NeUurPercentage = 0.0;
};

// The figures, or the Dutch message why the count gives none.
std::variant<SlopEtmaal, std::string> SlopEtmaalCijfers(const Telling& telling, const TellingIndeling& indeling,
                                                        const std::vector<VoertuigKlasse>& klassen, int neUur);

}  // namespace vdl
