#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vdl {

inline constexpr const char* BasisScenarioNaam = "Basis";
inline constexpr std::size_t MaximumScenarios = 50;

// One value of a demand field (see ScenarioVelden), of the field's own type.
using ScenarioWaarde = std::variant<std::string, std::int32_t, double>;

// A named demand set. The active scenario's demand is what the module fields
// of the project hold, so its Vraag stays empty: there is no second copy to
// go stale. Every other scenario holds one value per ScenarioVelden entry.
struct Scenario {
    std::string Naam;
    std::vector<ScenarioWaarde> Vraag;

    bool operator==(const Scenario&) const = default;
};

}  // namespace vdl
