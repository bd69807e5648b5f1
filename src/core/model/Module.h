#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vdl {

// The five calculation modules, in the order of the menu.
enum class Module { Slop, Harders, Brilon, Akcelik, Oversteekbaarheid };
inline constexpr std::array<Module, 5> AlleModules = {Module::Slop, Module::Harders, Module::Brilon, Module::Akcelik,
                                                      Module::Oversteekbaarheid};

// The name RapportModule takes and the command line's --module knows: "Slop",
// "Harders", "Brilon", "Akcelik", "Oversteekbaarheid".
const char* ModuleNaam(Module module);
// The module's title as the menu and a report heading show it: "Intensiteitscriterium van Slop", ...
const char* ModuleTitel(Module module);
// The shorter name of a table's first column: "Slop", "Harders", "Brilon/Stuwe", "Akçelik", "Oversteekbaarheid".
const char* ModuleKorteNaam(Module module);
// The module of a ModuleNaam, spelled exactly; none for any other text.
std::optional<Module> ModuleMetNaam(std::string_view naam);

// The report's page of the growth sensitivity, beside the five modules.
struct GroeiPagina {
    auto operator<=>(const GroeiPagina&) const = default;
};
inline constexpr const char* GroeiPaginaNaam = "Groeigevoeligheid";

// The report's page that compares the project's scenarios.
struct ScenarioPagina {
    auto operator<=>(const ScenarioPagina&) const = default;
};
inline constexpr const char* ScenarioPaginaNaam = "Scenariovergelijking";

// What the report shows: a module, the growth page, the scenario
// comparison, or nothing yet.
using RapportOnderwerp = std::variant<std::monostate, Module, GroeiPagina, ScenarioPagina>;
// The name RapportModule takes and the command line's --module knows:
// ModuleNaam, "Groeigevoeligheid", "Scenariovergelijking", or empty for nothing.
std::string RapportOnderwerpNaam(const RapportOnderwerp& onderwerp);
// The subject of a RapportOnderwerpNaam, spelled exactly; none for any other text.
std::optional<RapportOnderwerp> RapportOnderwerpMetNaam(std::string_view naam);

// The largest intensity the intensity spin edits of every module take.
inline constexpr std::int32_t IntensiteitMaximum = 999999999;

}  // namespace vdl
