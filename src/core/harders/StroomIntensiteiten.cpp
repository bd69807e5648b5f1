/*
 * Maps each of the twelve streams to its ProjectData member for the Harders and Brilon modules, so
 * one loop can read or write either set. OpgeslagenIntensiteiten and IntensiteitenOpslaan both
 * resolve the members through IntensiteitVelden. KopieerBron names the module that a copy button
 * reads from.
 */
#include "harders/StroomIntensiteiten.h"

#include <stdexcept>
#include <string>

namespace vdl {

const StroomIntensiteitVelden& IntensiteitVelden(Module module)
{
    using P = ProjectData;
    // Function-local statics are built once, on first use. The returned reference therefore stays
    // valid after the call.
    static const StroomIntensiteitVelden harders = {&P::HardersIntenDS1,  &P::HardersIntenDS2,  &P::HardersIntenDS3,
                                                    &P::HardersIntenDS4,  &P::HardersIntenDS5,  &P::HardersIntenDS6,
                                                    &P::HardersIntenDS7,  &P::HardersIntenDS8,  &P::HardersIntenDS9,
                                                    &P::HardersIntenDS10, &P::HardersIntenDS11, &P::HardersIntenDS12};
    static const StroomIntensiteitVelden brilon = {&P::BrilonIntenR1,  &P::BrilonIntenR2,  &P::BrilonIntenR3,
                                                   &P::BrilonIntenR4,  &P::BrilonIntenR5,  &P::BrilonIntenR6,
                                                   &P::BrilonIntenR7,  &P::BrilonIntenR8,  &P::BrilonIntenR9,
                                                   &P::BrilonIntenR10, &P::BrilonIntenR11, &P::BrilonIntenR12};
    switch (module) {
    case Module::Harders: return harders;
    case Module::Brilon: return brilon;
    // Reading and writing both call this first, so a module without streams throws before any data
    // is touched.
    default: throw std::invalid_argument(std::string(ModuleNaam(module)) + " heeft geen twaalf stromen.");
    }
}

Intensiteiten12 OpgeslagenIntensiteiten(const ProjectData& data, Module module)
{
    const StroomIntensiteitVelden& velden = IntensiteitVelden(module);
    Intensiteiten12 intensiteiten{};
    for (std::size_t i = 0; i < velden.size(); ++i)
        intensiteiten[i] = data.*velden[i];
    return intensiteiten;
}

void IntensiteitenOpslaan(ProjectData& data, Module module, const Intensiteiten12& intensiteiten)
{
    const StroomIntensiteitVelden& velden = IntensiteitVelden(module);
    for (std::size_t i = 0; i < velden.size(); ++i)
        data.*velden[i] = intensiteiten[i];
}

Module KopieerBron(Module doel)
{
    // Any target other than Harders copies from Harders. That includes Brilon and modules that
    // hold no streams.
    return doel == Module::Harders ? Module::Brilon : Module::Harders;
}

}  // namespace vdl
