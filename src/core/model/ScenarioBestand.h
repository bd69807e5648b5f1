#pragma once

#include "model/ProjectData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdl {

inline constexpr const char* ScenarioLijstKop = "[**Scenario's**]";

// "[**Scenario 3**]" for the scenario at `index` 2.
std::string ScenarioSectieKop(std::size_t index);

// The sections "[**Scenario's**]" and "[**Scenario N**]", each after an
// empty line, CR LF, UTF-8; empty for a project whose only scenario is
// "Basis", so that its file stays as it always was.
std::string ScenarioDeelTekst(const ProjectData& data, char decimaalTeken);

// The first text of a scenario (its name, or a text field of a scenario's
// demand) that holds a line break or another control character, described
// in Dutch for the save's refusal; none when there is no such text.
std::optional<std::string> ScenarioMetStuurteken(const ProjectData& data);

// Reads the scenario part of a file's lines into `data`, whose module fields
// hold what the module sections say: they are the active scenario's demand.
// A damaged part keeps every scenario that is whole; the return value is
// then the Dutch message of what was left out (empty when nothing was).
std::string LeesScenarioDeel(const std::vector<std::string_view>& regels, ProjectData& data);

}  // namespace vdl
