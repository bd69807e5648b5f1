#pragma once

#include "model/ProjectData.h"
#include "report/RapportInvoer.h"
#include "report/RapportPagina.h"

#include <optional>
#include <string>
#include <vector>

namespace vdl {

// Each module's report input as its dialog holds it right after loading
// `data`, computed the way showing its page "Rekenen" computes it.
SlopRapportInvoer SlopRapportInvoerUitProject(const ProjectData& data);
HardersRapportInvoer HardersRapportInvoerUitProject(const ProjectData& data);
BrilonRapportInvoer BrilonRapportInvoerUitProject(const ProjectData& data);
AkcelikRapportInvoer AkcelikRapportInvoerUitProject(const ProjectData& data);
OversteekRapportInvoer OversteekRapportInvoerUitProject(const ProjectData& data);
GroeiRapportInvoer GroeiRapportInvoerUitProject(const ProjectData& data, const GroeiBereik& bereik = {});
ScenarioRapportInvoer ScenarioRapportInvoerUitProject(const ProjectData& data, const GroeiBereik& bereik = {});

// The page of `onderwerp`: a module's, the growth page's, or none.
RapportModuleInvoer RapportInvoerUitProject(const ProjectData& data, const RapportOnderwerp& onderwerp);

// The page of `module` for `data`: the annex's number and title, the north
// arrow, and the active scenario's name when the project has more than one
// (the comparison page names them all).
RapportPaginaInvoer RapportPaginaUitProject(const ProjectData& data, RapportModuleInvoer module);

// The messages the calculation of `onderwerp` gives for `data` while its
// page is composed, as its dialog shows them (Slop's plausibility message,
// Akçelik's green longer than the cycle, ...); none for the other pages.
std::vector<std::string> RapportMeldingen(const ProjectData& data, const RapportOnderwerp& onderwerp);

}  // namespace vdl
