/*
 * Gives each module its name, title and short name from one switch, and turns names back into
 * modules and report subjects. The reverse lookups compare exactly against ModuleNaam and the two
 * page names, so each name RapportOnderwerpNaam gives reads back to the same subject.
 */
#include "model/Module.h"

namespace vdl {

namespace {

struct ModuleTeksten {
    const char* naam;
    const char* titel;
    const char* korteNaam;
};

ModuleTeksten Teksten(Module module)
{
    switch (module) {
    case Module::Slop: return {"Slop", "Intensiteitscriterium van Slop", "Slop"};
    case Module::Harders: return {"Harders", "Methode Harders", "Harders"};
    case Module::Brilon: return {"Brilon", "Rotondemodel Brilon/Stuwe", "Brilon/Stuwe"};
    case Module::Akcelik: return {"Akcelik", "Wachttijdformule van Ak\u00E7elik", "Ak\u00E7elik"};
    case Module::Oversteekbaarheid: return {"Oversteekbaarheid", "Oversteekbaarheid", "Oversteekbaarheid"};
    }
    // Reached only for a value outside the five enumerators; every text is then empty.
    return {"", "", ""};
}

}  // namespace

const char* ModuleNaam(Module module)
{
    return Teksten(module).naam;
}

const char* ModuleTitel(Module module)
{
    return Teksten(module).titel;
}

const char* ModuleKorteNaam(Module module)
{
    return Teksten(module).korteNaam;
}

std::optional<Module> ModuleMetNaam(std::string_view naam)
{
    // Case counts: "slop" finds no module, as the name must equal ModuleNaam exactly.
    for (const Module module : AlleModules) {
        if (naam == ModuleNaam(module))
            return module;
    }
    return std::nullopt;
}

std::string RapportOnderwerpNaam(const RapportOnderwerp& onderwerp)
{
    if (const Module* module = std::get_if<Module>(&onderwerp))
        return ModuleNaam(*module);
    if (std::holds_alternative<GroeiPagina>(onderwerp))
        return GroeiPaginaNaam;
    if (std::holds_alternative<ScenarioPagina>(onderwerp))
        return ScenarioPaginaNaam;
    return {};
}

std::optional<RapportOnderwerp> RapportOnderwerpMetNaam(std::string_view naam)
{
    // Empty text is the subject "nothing yet" (monostate), which differs from nullopt, the answer
    // for text that names nothing.
    if (naam.empty())
        return RapportOnderwerp{};
    if (naam == GroeiPaginaNaam)
        return GroeiPagina{};
    if (naam == ScenarioPaginaNaam)
        return ScenarioPagina{};
    if (const std::optional<Module> module = ModuleMetNaam(naam))
        return *module;
    return std::nullopt;
}

}  // namespace vdl
