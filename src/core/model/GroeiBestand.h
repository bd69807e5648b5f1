#pragma once

#include "model/ProjectData.h"

#include <string>
#include <string_view>
#include <vector>

namespace vdl {

inline constexpr const char* GroeiKop = "[**Groei**]";

// The section "[**Groei**]" after an empty line, with both keys, CR LF;
// empty while both assumptions are the defaults, so that the file stays as
// it always was. A base year not yet fixed is written as the year of today.
std::string GroeiDeelTekst(const ProjectData& data, char decimaalTeken);

// Reads "[**Groei**]" into data.Groei. A value that is missing keeps its
// default; a damaged one gets it too, and the return value is then the
// Dutch message of what was replaced (empty when nothing was).
std::string LeesGroeiDeel(const std::vector<std::string_view>& regels, ProjectData& data);

}  // namespace vdl
