#pragma once

#include "telling/TellingFout.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vdl {

inline constexpr int MinutenPerDag = 24 * 60;

// A count as read: the count columns with their headers, and one row of
// whole counts per interval, the intervals equal and without gaps.
struct Telling {
    std::vector<std::string> Kolommen;                 // header of each count column
    std::vector<std::size_t> KolomNummers;             // its column in the file, from 1
    int IntervalMinuten = 0;                           // 5, 10, 15, 30 or 60
    std::optional<std::chrono::year_month_day> Datum;  // of the first interval, when the file has dates
    int BeginMinuut = 0;                               // the first interval's start, minutes after midnight
    std::vector<std::vector<std::int64_t>> Aantallen;  // [interval][count column]

    // Start of interval `i` in minutes after midnight of the first day.
    int Begin(std::size_t i) const { return BeginMinuut + static_cast<int>(i) * IntervalMinuten; }
    std::size_t IntervallenPerUur() const { return static_cast<std::size_t>(60 / IntervalMinuten); }
};

// Reads the bytes of a count file or of cells copied from a spreadsheet
// (see TellingInCellen for encodings and separators): a header row, then one
// row per interval whose first cell is the interval's start ("07:15",
// "7.15", "07:15-07:30", optionally after a date "12-03-2026" or
// "2026-03-12", or with the date in a column of its own before it). A column
// without a header is ignored. Every fault is a TellingFout naming its row
// and column.
std::variant<Telling, TellingFout> LeesTelling(std::string_view bytes);

// A clock time "07:15", "7.15" or "07:15:00" as minutes after midnight.
std::optional<int> KloktijdUitTekst(std::string_view tekst);

// "07:15" from minutes after midnight (of any day).
std::string TijdTekst(int minuten, char scheiding = ':');

}  // namespace vdl
