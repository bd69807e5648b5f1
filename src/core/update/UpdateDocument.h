#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vdl {

// What the update server's document says. It is outside input: any bytes
// must give an answer, never a fault.

// The longest version text that counts; the settings keep it.
inline constexpr std::size_t GrootsteVersieLengte = 40;

// The version text of the last line that contains applicatieNaam + "Ver="
// (case-sensitive, anywhere in the line): the text after the line's first
// "=" up to its first "#", blanks and control characters trimmed at both
// ends. It counts only as a version: numbers separated by single dots, at
// most GrootsteVersieLengte characters. A matching line without "#" or
// without a version gives an empty text; so does a document without a
// matching line. Lines end at CR LF, LF or CR.
std::string AangekondigdeVersie(std::string_view document, std::string_view applicatieNaam);

// The part after the last "." (the whole text without one) as an integer;
// 0 when it is not one.
int BuildNummer(std::string_view versie);

// Only the build number counts: 3.2.0.10 is no update for build 73,
// 3.1.0.80 is. A program of build 0 never hears of an update.
bool UpdateBeschikbaar(std::string_view versie, int eigenBuild);

// "Van_3.1.0.73_19045_D0": the first three letters of the name, the four
// version numbers, the system's build number and whether the program is dark.
std::string UserAgentToevoeging(std::string_view applicatieNaam, const std::array<int, 4>& versie, long systeemBuild,
                                bool donker);

}  // namespace vdl
