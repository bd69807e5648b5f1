#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdl {

inline constexpr int AantalStromen = 12;

// A vehicle class of a count with its factor to passenger-car equivalents,
// in hundredths so that hour totals add up exactly. A class counted apart
// (cyclists) takes no part in the pae totals.
struct VoertuigKlasse {
    std::string Naam;
    int PaeHonderdsten = 100;
    bool Apart = false;

    bool operator==(const VoertuigKlasse&) const = default;
};

// "licht" 1,0, "middelzwaar" 1,5, "zwaar" 2,0, "bus" 2,0, "fiets" apart.
std::vector<VoertuigKlasse> StandaardKlassen();

// Where one count column goes: stream 1..12 (0: nowhere) and its class, an
// index into the class table.
struct KolomBestemming {
    int Stroom = 0;
    std::size_t Klasse = 0;

    bool operator==(const KolomBestemming&) const = default;
};

// The mapping of a count: one destination per count column.
using TellingIndeling = std::vector<KolomBestemming>;

// The stream a text names: "7", "R7", "r7" or "Richting 7"; nothing else.
std::optional<int> StroomUitTekst(std::string_view tekst);

// The index of the class named `naam` (without regard to case).
std::optional<std::size_t> KlasseIndex(const std::vector<VoertuigKlasse>& klassen, std::string_view naam);

// Headers that name their stream map themselves: "7", "R7", "Richting 7",
// optionally followed by a blank and a class name ("R7 zwaar"); without a
// class the first of the table. Other columns map nowhere.
TellingIndeling AutomatischeIndeling(const std::vector<std::string>& koppen,
                                     const std::vector<VoertuigKlasse>& klassen);

}  // namespace vdl
