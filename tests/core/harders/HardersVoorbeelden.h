#pragma once

#include "harders/HardersInvoer.h"

namespace harderstest {

// The first worked example: a four-arm crossing at 50 km/h, "B6", one through
// lane each way, all arms level, no own lanes, intensities 55, 440, 110, 66,
// 22, 44 from arms 1 and 2 and the same from arms 3 and 4.
inline vdl::HardersInvoer EersteVoorbeeld()
{
    vdl::HardersInvoer invoer;
    invoer.Intensiteit = {55, 440, 110, 66, 22, 44, 55, 440, 110, 66, 22, 44};
    return invoer;
}

// The worked example of the sub-intersections: the same intensities, the
// left-turners pass around each other, 60 km/h, "B7", Lw 12 m.
inline vdl::HardersInvoer DeelkruispuntVoorbeeld()
{
    vdl::HardersInvoer invoer = EersteVoorbeeld();
    invoer.OpstelruimteAanwezig = true;
    invoer.Snelheid = 60;
    invoer.Voorrang = vdl::Voorrangsregeling::B7;
    invoer.Lw = 12;
    return invoer;
}

}  // namespace harderstest
