#pragma once

#include "model/ProjectData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vdl {

// One key of the project file and the field it holds. The version key has no
// field: the writer stores the current version, the reader keeps it aside.
struct BestandsVersieVeld {};
using VeldVerwijzing = std::variant<std::string ProjectData::*, std::int32_t ProjectData::*, double ProjectData::*,
                                    bool ProjectData::*, BestandsVersieVeld>;

// Marks a field as demand: each scenario holds its own value. An intensity
// also carries its spin edit's maximum, the limit a factor scales it to.
struct ScenarioVeld {
    std::optional<std::int32_t> intensiteitMaximum;
};

struct ProjectVeld {
    ProjectVeld(std::string sleutel_, VeldVerwijzing veld_, std::optional<ScenarioVeld> scenario_ = std::nullopt)
        : sleutel(std::move(sleutel_)), veld(veld_), scenario(scenario_)
    {}

    std::string sleutel;
    VeldVerwijzing veld;
    std::optional<ScenarioVeld> scenario;  // none: shared by every scenario
};

struct ProjectSectie {
    std::string kop;  // "[**Slop**]"
    std::vector<ProjectVeld> velden;
};

// The sections of the project file in the order they are written, each with
// its keys in the order of their lines. Writer and reader both follow it.
const std::vector<ProjectSectie>& ProjectSecties();

// The demand fields, in the order of the sections and their lines: what a
// scenario holds of its own.
const std::vector<const ProjectVeld*>& ScenarioVelden();

}  // namespace vdl
