/*
 * Builds the sketch of each module from its input: Slop and Harders give a priority crossing,
 * Brilon a roundabout. Only Harders fills the lane markers per stream and sets the Harders flag,
 * which turns on the stream numbers and the waiting-space measure.
 */
#include "report/ModuleSchetsen.h"

namespace vdl {

VoorrangsSchets SlopSchets(const SlopInvoer& invoer)
{
    VoorrangsSchets s;
    s.TKruispunt = invoer.TKruispunt;
    s.Wachtruimte = invoer.DeelkruispuntenApart;
    // Any count other than TweeOfMeer is drawn as one lane.
    s.TweeRechtdoorVanArm1 = invoer.Rechtdoor1 == SlopRijstroken::TweeOfMeer;
    s.TweeRechtdoorVanArm3 = invoer.Rechtdoor3 == SlopRijstroken::TweeOfMeer;
    s.LinksafstrookArm2 = invoer.Opstel2 == SlopRijstroken::TweeOfMeer;
    s.LinksafstrookArm4 = invoer.Opstel4 == SlopRijstroken::TweeOfMeer;
    return s;
}

VoorrangsSchets HardersSchets(const HardersInvoer& invoer, const std::array<bool, 12>& eigenStrook)
{
    VoorrangsSchets s;
    s.TKruispunt = invoer.TKruispunt;
    s.Wachtruimte = invoer.OpstelruimteAanwezig;
    s.TweeRechtdoorVanArm1 = invoer.RechtdoorArm1 == 2;
    s.TweeRechtdoorVanArm3 = invoer.RechtdoorArm3 == 2;
    // Indexes 5 and 11 are markers 6 and 12.
    s.LinksafstrookArm2 = eigenStrook[5];
    s.LinksafstrookArm4 = eigenStrook[11];
    s.EigenStrook = eigenStrook;
    s.Harders = true;
    return s;
}

RotondeSchets BrilonSchets(const BrilonInvoer& invoer)
{
    return {invoer.DoetMee, invoer.RijstrokenToerit, invoer.RijstrokenRotonde};
}

}  // namespace vdl
