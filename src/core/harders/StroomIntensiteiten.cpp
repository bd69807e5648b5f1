#include "harders/StroomIntensiteiten.h"

namespace vdl {

const StroomIntensiteitVelden& IntensiteitVelden(IntensiteitModule module)
{
    using P = ProjectData;
    static const StroomIntensiteitVelden harders = {&P::HardersIntenDS1,  &P::HardersIntenDS2,  &P::HardersIntenDS3,
                                                    &P::HardersIntenDS4,  &P::HardersIntenDS5,  &P::HardersIntenDS6,
                                                    &P::HardersIntenDS7,  &P::HardersIntenDS8,  &P::HardersIntenDS9,
                                                    &P::HardersIntenDS10, &P::HardersIntenDS11, &P::HardersIntenDS12};
    static const StroomIntensiteitVelden brilon = {&P::BrilonIntenR1,  &P::BrilonIntenR2,  &P::BrilonIntenR3,
                                                   &P::BrilonIntenR4,  &P::BrilonIntenR5,  &P::BrilonIntenR6,
                                                   &P::BrilonIntenR7,  &P::BrilonIntenR8,  &P::BrilonIntenR9,
                                                   &P::BrilonIntenR10, &P::BrilonIntenR11, &P::BrilonIntenR12};
    return module == IntensiteitModule::Harders ? harders : brilon;
}

Intensiteiten12 OpgeslagenIntensiteiten(const ProjectData& data, IntensiteitModule module)
{
    const StroomIntensiteitVelden& velden = IntensiteitVelden(module);
    Intensiteiten12 intensiteiten{};
    for (std::size_t i = 0; i < velden.size(); ++i)
        intensiteiten[i] = data.*velden[i];
    return intensiteiten;
}

void IntensiteitenOpslaan(ProjectData& data, IntensiteitModule module, const Intensiteiten12& intensiteiten)
{
    const StroomIntensiteitVelden& velden = IntensiteitVelden(module);
    for (std::size_t i = 0; i < velden.size(); ++i)
        data.*velden[i] = intensiteiten[i];
}

IntensiteitModule KopieerBron(IntensiteitModule doel)
{
    return doel == IntensiteitModule::Harders ? IntensiteitModule::Brilon : IntensiteitModule::Harders;
}

}  // namespace vdl
