#pragma once

namespace vdl {

// The share of time a stream with the degree of saturation `ic` (percent)
// leaves the intersection free: the table entry of the class k - 1 < ic <= k,
// 1.00 for ic = 0 and 0.00 from 100 on, plus 0.0001. The class is decided on
// `ic` exactly as given, so a quotient that lands just above a whole percent
// falls in the next class.
long double AlfaWaarde(long double ic);

}  // namespace vdl
