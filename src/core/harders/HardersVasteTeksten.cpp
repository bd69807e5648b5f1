/*
 * Maps the priority sign and the slope percentage of an arm to the fixed combo texts that the
 * report repeats.
 */
#include "harders/HardersVasteTeksten.h"

namespace vdl {

const char* HardersVoorrangTekst(Voorrangsregeling voorrang)
{
    return voorrang == Voorrangsregeling::B7 ? "B7 RVV: verplicht stoppen" : "B6 RVV: verleen voorrang";
}

const char* HardersHellingTekst(int procent)
{
    switch (procent) {
    case -4: return "4% lager dan";
    case -2: return "2% lager dan";
    case 2: return "2% hoger dan";
    case 4: return "4% hoger dan";
    // Any percentage other than -4, -2, 2 or 4, including 0, reads as level.
    default: return "even hoog als";
    }
}

}  // namespace vdl
