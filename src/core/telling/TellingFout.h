#pragma once

#include <cstddef>
#include <string>

namespace vdl {

// What is wrong with a count, where: row and column count from 1 as a
// spreadsheet shows them (0 when the fault has no row or column).
struct TellingFout {
    std::size_t Rij = 0;
    std::size_t Kolom = 0;
    std::string Tekst;

    bool operator==(const TellingFout&) const = default;
};

// "rij 7, kolom 3: ..." as the user reads it.
std::string TellingFoutMelding(const TellingFout& fout);

}  // namespace vdl
