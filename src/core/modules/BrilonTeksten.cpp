/*
 * Turns the four arm results of the Brilon calculation into the texts of the result rows, whole
 * numbers as plain decimals and the ratio with two decimals through RealToString.
 */
#include "modules/BrilonTeksten.h"

#include "model/GetalTekst.h"

namespace vdl {

std::string BrilonIcVerhoudingTekst(const BrilonArmResultaat& arm)
{
    // Without a capacity there is no ratio; the label keeps its first text.
    if (arm.CapaciteitToerit == 0)
        return "0";
    return RealToString(arm.IcVerhouding, 2);
}

BrilonTeksten BrilonLabelTeksten(const BrilonResultaat& resultaat)
{
    BrilonTeksten teksten;
    // Every arm gets texts, also one that does not take part; only DoetMee decides whether its row
    // is shown.
    for (std::size_t k = 0; k < resultaat.size(); ++k) {
        const BrilonArmResultaat& arm = resultaat[k];
        BrilonArmTeksten& t = teksten[k];
        t.DoetMee = arm.DoetMee;
        t.IntensiteitRotonde = std::to_string(arm.IntensiteitRotonde);
        t.IntensiteitToerit = std::to_string(arm.IntensiteitToerit);
        t.CapaciteitToerit = std::to_string(arm.CapaciteitToerit);
        t.IcVerhouding = BrilonIcVerhoudingTekst(arm);
        t.GemWachtrij = std::to_string(arm.GemWachtrij) + " pae";
        t.GemWachttijd = std::to_string(arm.GemWachttijd) + " sec.";
    }
    return teksten;
}

}  // namespace vdl
