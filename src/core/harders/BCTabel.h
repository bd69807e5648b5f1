#pragma once

namespace vdl {

// Basic capacity (veh/h) of a minor stream that crosses the conflicting flow
// `qc` (veh/h) with the critical gap `tg` (s), for the twelve tabulated gaps
// 5.0, 5.5, 5.7, 6.0, 6.5, 7.0, 7.3, 7.5, 8.0, 8.3, 9.0 and 10.0 s; 0 for any
// other gap. Gaps are matched to the hundredth of a second.
int BasisCapaciteit(int qc, long double tg);

// The same for the fourteen gaps that lie midway between two tabulated gaps
// (5.25, 5.6, 5.75, 5.85, 6.25, 6.75, 6.9, 7.25, 7.65, 7.75, 7.9, 8.5, 8.65
// and 9.5 s): the mean of its two neighbouring columns; 0 for any other gap.
int BasisCapaciteitTussenwaarde(int qc, long double tg);

}  // namespace vdl
