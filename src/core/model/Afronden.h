#pragma once

#include <cmath>

namespace vdl {

// "Round" of every calculation: to the nearest integer, halves to the even
// neighbour, as the default rounding mode does. std::rint and not
// std::nearbyint: the same result, but nearbyint saves and restores the
// floating-point environment on each call, which costs some thirty times
// more in extended precision, and a growth sweep rounds millions of times.
inline long double RondHalfEven(long double waarde)
{
    return std::rint(waarde);
}

}  // namespace vdl
