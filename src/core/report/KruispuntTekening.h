#pragma once

#include "metafile/Canvas.h"
#include "report/SchetsMaten.h"
#include "report/TekenDoel.h"

#include <array>
#include <variant>

namespace vdl {

// The priority intersection of the Slop and Harders sketches, as the
// dialog's controls hold it.
struct VoorrangsSchets {
    bool TKruispunt = false;            // RadioButton4
    bool Wachtruimte = false;           // CheckBox1: central waiting space
    bool TweeRechtdoorVanArm1 = false;  // two through lanes from arm 1 to arm 3
    bool TweeRechtdoorVanArm3 = false;  // from arm 3 to arm 1
    bool LinksafstrookArm2 = false;     // arm 2 has a separate left-turn lane
    bool LinksafstrookArm4 = false;
    std::array<bool, 12> EigenStrook{};  // Harders: stream n has a lane of its own at [n - 1]
    bool Harders = false;                // stream numbers and the measure of the waiting space
};

// The roundabout of the Brilon/Stuwe sketch.
struct RotondeSchets {
    std::array<bool, 4> DoetMee{true, true, true, true};  // CheckBox1 .. CheckBox4
    std::array<int, 4> RijstrokenToerit{1, 1, 1, 1};      // ComboBox1 .. ComboBox4
    int RijstrokenRotonde = 1;                            // ComboBox5
};

using SchetsIndeling = std::variant<VoorrangsSchets, RotondeSchets>;

struct SchetsOpmaak {
    TekenKleuren Kleuren;
    double MonitorSchaal = 1.0;  // the main monitor's scale at start-up
    int NoordPijlNoorden = 90;   // degrees, anticlockwise from the right
    bool Kader = false;          // the report's frame round the square
};

// The schematic plan of the intersection inside `kader`: roads or the
// roundabout, the arm labels, the stream numbers and the north arrow. The
// caller fills the background.
void KruispuntTekenen(Canvas& canvas, const SchetsKader& kader, const SchetsIndeling& indeling,
                      const SchetsOpmaak& opmaak);

}  // namespace vdl
