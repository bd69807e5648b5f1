#pragma once

#include "groei/GroeiGevoeligheid.h"
#include "model/Module.h"
#include "model/ProjectData.h"

#include <string>
#include <vector>

namespace vdl {

// What a scenario shows for one figure. A module without traffic in that
// scenario shows "-".
struct VergelijkingCel {
    std::string Tekst;
    bool Faalt = false;  // its verdict fails: the limit the growth sweep draws is passed
};

struct VergelijkingRij {
    vdl::Module Module = vdl::Module::Slop;
    std::string Figuur;                   // "Kleinste restcapaciteit", "Kritieke groeifactor", ...
    std::vector<VergelijkingCel> Cellen;  // one per scenario, in the project's order
};

// The governing figures of every scenario side by side: per module with
// traffic in at least one scenario, its figures as the dialogs and the growth
// sweep show them, then its critical growth factor over `bereik` and the year
// that scenario's verdict first fails at the project's growth.
struct ScenarioVergelijking {
    std::vector<std::string> Scenarios;  // the names, in order
    std::vector<VergelijkingRij> Rijen;
    // The project's growth assumptions, the base year fixed.
    int Basisjaar = 0;
    int JaarlijkseGroei = StandaardJaarlijkseGroei;
};

inline constexpr const char* GeenVerkeerCel = "-";
inline constexpr const char* KritiekeFactorRij = "Kritieke groeifactor";
inline constexpr const char* KritiekJaarRij = "Kritiek jaar";

// A failing cell is shown in red and carries this sign, so that it still
// shows in black and white and to a reader who cannot tell red apart.
inline constexpr const char* FaalTeken = "! ";

// The cell's text as shown: with FaalTeken in front when it fails.
std::string GemarkeerdeCelTekst(const VergelijkingCel& cel);

// What the marks of the table mean, under it.
std::string VergelijkingLegenda();

ScenarioVergelijking VergelijkScenarios(const ProjectData& data, const GroeiBereik& bereik = {});

}  // namespace vdl
