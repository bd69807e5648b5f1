#pragma once

#include "harders/HardersInvoer.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"

#include <gtest/gtest.h>

namespace harderstest {

// Row positions of the streams on the page and in the result.
enum Rij { R3, R4, R5, R6, R9, R10, R11, R12 };

// The five labels of one result row.
struct Regel {
    const char* IPAE;
    const char* Po;
    const char* Rcap;
    const char* Wachttijd;
    const char* Acceptabel;
};

inline void ToontRegel(const vdl::HardersTeksten& teksten, Rij rij, const Regel& verwacht)
{
    const vdl::HardersStroomTeksten& t = teksten.Stromen[rij];
    SCOPED_TRACE("stroom " + t.Nm);
    EXPECT_EQ(t.IPAE, verwacht.IPAE);
    EXPECT_EQ(t.Po, verwacht.Po);
    EXPECT_EQ(t.Rcap, verwacht.Rcap);
    EXPECT_EQ(t.Wachttijd, verwacht.Wachttijd);
    EXPECT_EQ(t.Acceptabel, verwacht.Acceptabel);
}

inline vdl::HardersTeksten Teksten(const vdl::HardersInvoer& invoer)
{
    return vdl::HardersLabelTeksten(vdl::HardersRekenen(invoer));
}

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
