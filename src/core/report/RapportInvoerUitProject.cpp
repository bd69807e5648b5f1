/*
 * Rebuilds each report page's input from a loaded project, with no dialog involved. Names and
 * inputs are copied from ProjectData, and the result texts are computed again by running the
 * module's calculation on those same inputs. RapportInvoerUitProject picks the builder for the
 * page subject. RapportPaginaUitProject adds the annex header data. RapportMeldingen runs the
 * calculation again on its own to collect the messages.
 */
#include "report/RapportInvoerUitProject.h"

#include "harders/HardersInvoerUitProject.h"
#include "harders/HardersRekenen.h"
#include "modules/BrilonInvoerUitProject.h"
#include "modules/SlopInvoerUitProject.h"

namespace vdl {

namespace {

KruispuntNamen NamenUitProject(const ProjectData& data)
{
    // Arm k of the array comes from ArmK, so index 0 holds arm 1's street name.
    return {data.Omschrijving, {data.Arm1, data.Arm2, data.Arm3, data.Arm4}};
}

}  // namespace

SlopRapportInvoer SlopRapportInvoerUitProject(const ProjectData& data)
{
    SlopRapportInvoer r;
    r.Namen = NamenUitProject(data);
    r.Invoer = SlopInvoerUitProject(data);
    r.Telling = data.SlopTelling;
    r.NeUur = data.SlopNeUur;
    // Invoer must be filled before this line: the result is computed from r.Invoer, so the printed
    // texts match the printed inputs.
    r.Resultaat = SlopLabelTeksten(SlopRekenen(r.Invoer));
    return r;
}

HardersRapportInvoer HardersRapportInvoerUitProject(const ProjectData& data)
{
    HardersRapportInvoer r;
    r.Namen = NamenUitProject(data);
    r.Invoer = HardersInvoerUitProject(data);
    r.EigenStrook = HardersEigenStrokenUitProject(data);
    r.Telling = data.HardersTelling;
    r.Resultaat = HardersLabelTeksten(HardersRekenen(r.Invoer));
    return r;
}

BrilonRapportInvoer BrilonRapportInvoerUitProject(const ProjectData& data)
{
    BrilonRapportInvoer r;
    r.Namen = NamenUitProject(data);
    r.Invoer = BrilonInvoerUitProject(data);
    r.Telling = data.BrilonTelling;
    r.Resultaat = BrilonLabelTeksten(BrilonRekenen(r.Invoer));
    return r;
}

AkcelikRapportInvoer AkcelikRapportInvoerUitProject(const ProjectData& data)
{
    AkcelikRapportInvoer r;
    r.Omschrijving = data.Omschrijving;
    r.Straatnaam = data.AkcelikStraatnaam;
    r.Telling = data.AkcelikTelling;
    r.Invoer = AkcelikInvoerUitProject(data);
    r.Resultaat = AkcelikLabelTeksten(AkcelikRekenen(r.Invoer));
    return r;
}

OversteekRapportInvoer OversteekRapportInvoerUitProject(const ProjectData& data)
{
    OversteekRapportInvoer r;
    r.Locatie = {data.OverstLocatie1, data.OverstLocatie2, data.OverstLocatie3};
    r.Telling = data.OverstTelling;
    r.Invoer = OversteekInvoerUitProject(data);
    r.Resultaat = OversteekLabelTeksten(OversteekRekenen(r.Invoer));
    return r;
}

GroeiRapportInvoer GroeiRapportInvoerUitProject(const ProjectData& data, const GroeiBereik& bereik)
{
    return {data.Omschrijving, GroeiGevoeligheid(data, bereik)};
}

ScenarioRapportInvoer ScenarioRapportInvoerUitProject(const ProjectData& data, const GroeiBereik& bereik)
{
    return {data.Omschrijving, bereik, VergelijkScenarios(data, bereik)};
}

namespace {

RapportModuleInvoer ModuleRapportInvoer(const ProjectData& data, Module module)
{
    switch (module) {
    case Module::Slop: return SlopRapportInvoerUitProject(data);
    case Module::Harders: return HardersRapportInvoerUitProject(data);
    case Module::Brilon: return BrilonRapportInvoerUitProject(data);
    case Module::Akcelik: return AkcelikRapportInvoerUitProject(data);
    case Module::Oversteekbaarheid: return OversteekRapportInvoerUitProject(data);
    }
    // Reached only for a Module value that no case names; the empty braces give std::monostate, so
    // such a page shows only its header and footer.
    return {};
}

std::vector<std::string> ModuleMeldingen(const ProjectData& data, Module module)
{
    switch (module) {
    case Module::Slop: return SlopRekenen(SlopInvoerUitProject(data)).Meldingen;
    case Module::Harders: return HardersRekenen(HardersInvoerUitProject(data)).Meldingen;
    case Module::Akcelik: return AkcelikRekenen(AkcelikInvoerUitProject(data)).Meldingen;
    case Module::Oversteekbaarheid: return OversteekRekenen(OversteekInvoerUitProject(data)).Meldingen;
    // Brilon's calculation is not run here, so a Brilon page adds no messages.
    case Module::Brilon: return {};
    }
    return {};
}

}  // namespace

RapportModuleInvoer RapportInvoerUitProject(const ProjectData& data, const RapportOnderwerp& onderwerp)
{
    if (const Module* module = std::get_if<Module>(&onderwerp))
        return ModuleRapportInvoer(data, *module);
    if (std::holds_alternative<GroeiPagina>(onderwerp))
        return GroeiRapportInvoerUitProject(data);
    if (std::holds_alternative<ScenarioPagina>(onderwerp))
        return ScenarioRapportInvoerUitProject(data);
    return {};
}

RapportPaginaInvoer RapportPaginaUitProject(const ProjectData& data, RapportModuleInvoer module)
{
    // The comparison page names every scenario itself, so it gets no scenario line. With several
    // scenarios, ActiefScenario must index Scenarios. Example: three scenarios with ActiefScenario
    // 1 give the second one's name, which KopTekenen writes after "Scenario: ". With one scenario
    // the string is empty and that line is left out.
    const bool scenarioNoemen = data.Scenarios.size() > 1 && !std::holds_alternative<ScenarioRapportInvoer>(module);
    return {data.BijlageNr, data.BijlageTitel, data.NoordPijlNoorden, std::move(module),
            scenarioNoemen ? data.Scenarios[data.ActiefScenario].Naam : std::string()};
}

std::vector<std::string> RapportMeldingen(const ProjectData& data, const RapportOnderwerp& onderwerp)
{
    if (const Module* module = std::get_if<Module>(&onderwerp))
        return ModuleMeldingen(data, *module);
    return {};
}

}  // namespace vdl
