/*
 * Copies the variant and the shown values of each of the eight streams into texts, in the order of
 * Stromen, using Po as the capacity shown.
 */
#include "harders/HardersTeksten.h"

namespace vdl {

HardersTeksten HardersLabelTeksten(const HardersResultaat& resultaat)
{
    HardersTeksten teksten;
    teksten.Variant = resultaat.Variant;
    for (std::size_t i = 0; i < resultaat.Stromen.size(); ++i) {
        const HardersStroom& s = resultaat.Stromen[i];
        // Plain decimal integers, a minus for an overload.
        teksten.Stromen[i] = {
            s.Nm, std::to_string(s.IPAE), std::to_string(s.Po), std::to_string(s.Rcap), s.Wachttijd, s.Acceptabel};
    }
    return teksten;
}

}  // namespace vdl
