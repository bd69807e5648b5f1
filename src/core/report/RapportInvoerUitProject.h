#pragma once

#include "model/ProjectData.h"
#include "report/RapportInvoer.h"

#include <optional>
#include <string>

namespace vdl {

// Each module's report input as its dialog holds it right after loading
// `data`, computed the way showing its page "Rekenen" computes it.
SlopRapportInvoer SlopRapportInvoerUitProject(const ProjectData& data);
HardersRapportInvoer HardersRapportInvoerUitProject(const ProjectData& data);
BrilonRapportInvoer BrilonRapportInvoerUitProject(const ProjectData& data);
AkcelikRapportInvoer AkcelikRapportInvoerUitProject(const ProjectData& data);
OversteekRapportInvoer OversteekRapportInvoerUitProject(const ProjectData& data);
GroeiRapportInvoer GroeiRapportInvoerUitProject(const ProjectData& data, const GroeiBereik& bereik = {});

// The module named by `rapportModule` ("Slop", "Harders", "Brilon",
// "Akcelik", "Oversteekbaarheid", "Groeigevoeligheid"; empty: none);
// nothing for another name.
std::optional<RapportModuleInvoer> RapportInvoerUitProject(const ProjectData& data,
                                                           const std::string& rapportModule);

}  // namespace vdl
