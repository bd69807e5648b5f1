#pragma once

#include <array>

namespace vdl {

// ComboBox1 of the crossability dialog: choosing a type of crossers puts its
// default speed (m/s) and reaction time (sec.) into the two edit boxes.
struct OversteekType {
    const char* ItemTekst;
    const char* Snelheid;
    const char* Reactie;
};

inline constexpr std::array<OversteekType, 10> OversteekTypeTabel = {{
    {"Fietsers maximale snelheid", "5,5", "0,0"},
    {"Fietsers vanuit stilstand", "2,2", "0,0"},
    {"Voetgangers: algemeen", "1,0", "0,0"},
    {"Voetgangers: volwassenen", "1,4", "0,0"},
    {"Voetgangers: kinderen", "1,6", "2,5"},
    {"Voetgangers: ouderen", "0,9", "0,0"},
    {"Voetgangers met handicap", "0,5", "0,0"},
    {"Voetgangers met veel bagage", "0,5", "0,0"},
    {"Grote groep voetgangers gelijktijdig", "0,5", "0,0"},
    {"Overig", "0,0", "0,0"},
}};

// ComboBox3: the speed band of the carriageway and the waiting-time ranges of
// its qualification legend, from "goed" down to "zeer slecht".
struct SnelheidRijbaan {
    const char* ItemTekst;
    std::array<const char*, 5> KwalificatieRijen;
};

inline constexpr std::array<SnelheidRijbaan, 3> SnelheidRijbaanTabel = {{
    {"maximaal 50 km/u", {"0 - 5 sec.", "5 - 10 sec.", "10 - 15 sec.", "15 - 30 sec.", "> 30 sec."}},
    {"tussen 50 en 60 km/u", {"0 - 4 sec.", "4 - 9 sec.", "9 - 13 sec.", "13 - 27 sec.", "> 27 sec."}},
    {"tussen 60 en 75 km/u", {"0 - 3 sec.", "3 - 7 sec.", "7 - 10 sec.", "10 - 21 sec.", "> 21 sec."}},
}};

// Label38 .. Label42: the qualification of each row of the legend.
inline constexpr std::array<const char*, 5> KwalificatieNamen = {"goed", "redelijk", "matig", "slecht", "zeer slecht"};

}  // namespace vdl
