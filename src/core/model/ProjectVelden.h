#pragma once

#include "model/ProjectData.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vdl {

// One key of the project file and the field it holds. The version key has no
// field: the writer stores the current version, the reader keeps it aside.
struct BestandsVersieVeld {};
using VeldVerwijzing = std::variant<std::string ProjectData::*, std::int32_t ProjectData::*, double ProjectData::*,
                                    bool ProjectData::*, BestandsVersieVeld>;

struct ProjectVeld {
    std::string sleutel;
    VeldVerwijzing veld;
};

struct ProjectSectie {
    std::string kop;  // "[**Slop**]"
    std::vector<ProjectVeld> velden;
};

// The sections of the project file in the order they are written, each with
// its keys in the order of their lines. Writer and reader both follow it.
const std::vector<ProjectSectie>& ProjectSecties();

}  // namespace vdl
