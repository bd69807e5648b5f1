/*
 * Rebuilds the Slop dialog's control contents from project data. Stored lane codes map back to
 * combo items, and daily intensities and the hour number are clamped to their spin-edit limits.
 * The share of the hour becomes a 2-decimal text. SlopZonderOntbrekendeArm then clears arm 4 on a
 * T-junction.
 */
#include "modules/SlopInvoerUitProject.h"

#include "model/BestandsGetal.h"
#include "model/GetalTekst.h"
#include "model/Module.h"

#include <algorithm>

namespace vdl {

namespace {

constexpr int MinNeUur = 1;
constexpr int MaxNeUur = 24;

SlopRijstroken Rijstroken(const std::string& code, const std::string& standaardCode)
{
    // A stored "1" or "2" picks its item; any other code falls back to the default's item, and a
    // default other than "2" gives one lane.
    for (SlopRijstroken rijstroken : {SlopRijstroken::Een, SlopRijstroken::TweeOfMeer})
        if (code == SlopRijstrokenCode(rijstroken))
            return rijstroken;
    return standaardCode == SlopRijstrokenCode(SlopRijstroken::TweeOfMeer) ? SlopRijstroken::TweeOfMeer
                                                                           : SlopRijstroken::Een;
}

std::int32_t EtmaalIntensiteit(std::int32_t waarde)
{
    // Clamped to 0 .. IntensiteitMaximum, so a negative stored value becomes 0.
    return std::clamp(waarde, 0, IntensiteitMaximum);
}

// A text that is no whole number leaves the spin edit at the default's value.
int NeUur(const std::string& tekst, const std::string& standaardTekst)
{
    // Fallback order: the stored text, then the default text, then MinNeUur. Example: "30" becomes
    // 24; a text that is no whole number takes the default's value.
    const std::int32_t waarde =
        BestandsTekstNaarInt(tekst).value_or(BestandsTekstNaarInt(standaardTekst).value_or(MinNeUur));
    return std::clamp(waarde, MinNeUur, MaxNeUur);
}

}  // namespace

SlopInvoer SlopInvoerUitProject(const ProjectData& data)
{
    const ProjectData standaard;
    SlopInvoer invoer;
    // Both texts are compared exactly. Any other TypeKruispunt counts as a four-arm crossing, and
    // any SlopSnelheid other than "<=50" counts as above 50.
    invoer.TKruispunt = data.TypeKruispunt == "T-kruispunt";
    invoer.DeelkruispuntenApart = data.OpstelruimteAanwezig == "1";
    invoer.Rechtdoor1 = Rijstroken(data.SlopRechtdoor1, standaard.SlopRechtdoor1);
    invoer.Rechtdoor3 = Rijstroken(data.SlopRechtdoor3, standaard.SlopRechtdoor3);
    invoer.Opstel2 = Rijstroken(data.SlopOpstel2, standaard.SlopOpstel2);
    invoer.Opstel4 = Rijstroken(data.SlopOpstel4, standaard.SlopOpstel4);
    invoer.SnelheidBoven50 = data.SlopSnelheid != "<=50";
    invoer.EtmaalIntensiteitArm1 = EtmaalIntensiteit(data.SlopIntenArm1);
    invoer.EtmaalIntensiteitArm2 = EtmaalIntensiteit(data.SlopIntenArm2);
    invoer.EtmaalIntensiteitArm3 = EtmaalIntensiteit(data.SlopIntenArm3);
    invoer.EtmaalIntensiteitArm4 = EtmaalIntensiteit(data.SlopIntenArm4);
    invoer.AandeelNeUurTekst = RealToString(data.Slop8eUur, 2);
    invoer.NeUur = NeUur(data.SlopNeUur, standaard.SlopNeUur);
    return SlopZonderOntbrekendeArm(invoer);
}

}  // namespace vdl
