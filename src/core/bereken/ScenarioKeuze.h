#pragma once

#include "model/ProjectData.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vdl {

// The scenarios that `--scenario keuze` picks from the project of file
// `bestand`: a name without regard to case, a number counting from 1 in the
// file's order, or "alle" for every one in order. Nothing is picked when the
// file has no such scenario; Fout then says so in Dutch and names the
// scenarios it has.
struct ScenarioKeuze {
    std::vector<std::size_t> Gekozen;
    std::string Fout;
};

ScenarioKeuze KiesScenarios(const ProjectData& data, std::string_view keuze, const std::string& bestand);

}  // namespace vdl
