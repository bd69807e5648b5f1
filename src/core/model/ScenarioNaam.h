#pragma once

#include "model/Scenario.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdl {

inline constexpr std::size_t ScenarioNaamLengte = 60;
// The command line's word for every scenario, so never a scenario's name.
inline constexpr const char* AlleScenariosWoord = "alle";

// `naam` without the blanks at both ends: the name as it is kept.
std::string GetrimdeScenarioNaam(std::string_view naam);

// Two names are the same scenario's when they match without regard to case.
bool ZelfdeScenarioNaam(std::string_view a, std::string_view b);

// What is wrong with `naam`, trimmed, as the name of a scenario beside
// `scenarios`, as a Dutch message; empty when nothing is. `eigen` is the
// scenario being renamed: its own name is no clash.
std::string ScenarioNaamFout(const std::vector<Scenario>& scenarios, std::string_view naam,
                             std::optional<std::size_t> eigen = std::nullopt);

}  // namespace vdl
