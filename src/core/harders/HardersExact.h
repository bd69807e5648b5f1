#pragma once

#include "harders/HardersInvoer.h"
#include "harders/HardersResultaat.h"

#include <filesystem>
#include <string>

namespace vdl {

inline constexpr const char* HardersExactBestandsnaam = "HardersExact.txt";

// The diagnostic file with every intermediate value of one run, byte for
// byte: Windows-1252, CR LF line ends.
std::string HardersExactTekst(const HardersInvoer& invoer, const HardersResultaat& resultaat);

// Creates or overwrites `pad` with that text; throws std::runtime_error when
// the file cannot be written.
void HardersExactSchrijven(const std::filesystem::path& pad, const HardersInvoer& invoer,
                           const HardersResultaat& resultaat);

}  // namespace vdl
