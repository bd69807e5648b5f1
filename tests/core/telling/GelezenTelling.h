#pragma once

#include "telling/Telling.h"

#include <stdexcept>
#include <string>
#include <variant>

// The count in `tekst`; a test that needs a readable count fails loudly
// with the reader's message when it is not.
inline vdl::Telling Gelezen(const std::string& tekst)
{
    auto gelezen = vdl::LeesTelling(tekst);
    if (const auto* fout = std::get_if<vdl::TellingFout>(&gelezen))
        throw std::runtime_error(vdl::TellingFoutMelding(*fout));
    return std::get<vdl::Telling>(std::move(gelezen));
}
