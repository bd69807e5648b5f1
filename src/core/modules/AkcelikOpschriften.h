/*
 * Holds the fixed caption texts of the Akçelik dialog as constants. The input captions come first,
 * each followed by its unit, and the captions of the computed values come after them.
 */
#pragma once

namespace vdl {

// The fixed captions of the Akçelik dialog beside its spin edits and value
// labels, named after their labels.
namespace AkcelikOpschrift {
inline constexpr const char* Label3 = "Afrijcapaciteit (K):";
inline constexpr const char* Label4 = "pae/uur";
inline constexpr const char* Label5 = "Intensiteit (I):";
inline constexpr const char* Label6 = "pae/uur";
inline constexpr const char* Label7 = "Cyclustijd (C):";
inline constexpr const char* Label8 = "sec.";
inline constexpr const char* Label9 = "Effectieve groentijd (Geff):";
inline constexpr const char* Label10 = "sec.";
inline constexpr const char* Label11 = "Tijdsduur (Tf):";
inline constexpr const char* Label12 = "uur";
// From here on the captions belong to the computed values, not to the spin edits.
inline constexpr const char* Label13 = "Afrijcapaciteit per sec. (s):";
inline constexpr const char* Label15 = "pae/sec.";
// y, u, x and xo have no unit caption, because each of them is computed as a ratio.
inline constexpr const char* Label16 = "Belastingsgraad (y):";
inline constexpr const char* Label19 = "Aandeel groen (u):";
inline constexpr const char* Label22 = "Prestatie (Q):";
inline constexpr const char* Label24 = "pae/uur";
inline constexpr const char* Label25 = "Verzadigingsgraad (x):";
inline constexpr const char* Label31 = "Verzadigingsgraad bij No = 0 (xo):";
inline constexpr const char* Label34 = "Overflow queue (No):";
inline constexpr const char* Label36 = "pae";
// Label18 and its unit come last even though their numbers are lower; each caption is found by its
// name, so the order has no effect.
inline constexpr const char* Label18 = "Gemiddelde wachttijd per voertuig (W):";
inline constexpr const char* Label27 = "sec.";
}  // namespace AkcelikOpschrift

}  // namespace vdl
