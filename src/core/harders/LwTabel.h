#pragma once

namespace vdl {

// Factor for the length `lw` (6, 12, 18, 24 or 30 m) of the waiting space in
// the middle of the crossing, by the Alfa value `p` in classes a < p <= b of
// 0.025 (p <= 0 is the first class, p > 0.95 gives 1.00). Another length
// gives 1.00: such a space does not exist in the program.
long double LwFactor(int lw, long double p);

}  // namespace vdl
