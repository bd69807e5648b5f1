#pragma once

#include "report/SchetsBeeld.h"

#include <set>
#include <string>
#include <variant>

// The texts a dialog's sketch shows: arm labels, stream or relation numbers.
inline std::set<std::string> SchetsTeksten(const SchetsBeeld& schets)
{
    std::set<std::string> teksten;
    for (const vdl::MetafileRecord& record : schets.Tekening().Records())
        if (const auto* tekst = std::get_if<vdl::TekstRecord>(&record))
            teksten.insert(tekst->Tekst);
    return teksten;
}
