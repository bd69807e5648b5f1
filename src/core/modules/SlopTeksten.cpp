/*
 * Builds the Slop result line from `a` rounded to 2 decimals and its qualification.
 */
#include "modules/SlopTeksten.h"

#include "model/GetalTekst.h"

namespace vdl {

SlopTeksten SlopLabelTeksten(const SlopResultaat& resultaat)
{
    SlopTeksten t;
    t.WaardeA = RealToString(resultaat.WaardeA, 2);
    t.Oordeel = resultaat.Oordeel;
    t.Label44 = "a = " + t.WaardeA + "   :   " + t.Oordeel;
    return t;
}

}  // namespace vdl
