#pragma once

#include "groei/GroeiGevoeligheid.h"
#include "model/ProjectData.h"

#include <memory>

namespace vdl {

// One module in the growth sweep: its inputs as its dialog holds them after
// loading the project, and its governing figure and verdicts at any factor.
class GroeiMeter {
public:
    virtual ~GroeiMeter() = default;

    // Whether any intensity of the module carries traffic.
    virtual bool HeeftVerkeer() const = 0;
    // The module's figure, unit and limits, without points or outcomes.
    virtual GroeiModuleResultaat Opzet() const = 0;
    // The module with every intensity multiplied by `factor` (the value the
    // factor dialog reads from the text of `honderdsten`).
    virtual GroeiPunt Meet(int honderdsten, double factor) = 0;
};

std::unique_ptr<GroeiMeter> MaakGroeiMeter(const ProjectData& data, Module module);

}  // namespace vdl
