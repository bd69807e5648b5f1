#pragma once

#include <array>
#include <cstdint>

namespace vdl {

enum class Voorrangsregeling { B6, B7 };  // "verleen voorrang", "verplicht stoppen"

// What the Harders dialog's controls hold when the page "Rekenen" is shown.
struct HardersInvoer {
    bool TKruispunt = false;                             // RadioButton4
    bool OpstelruimteAanwezig = false;                   // CheckBox1: left-turners pass around each other
    int Lw = 6;                                          // ComboBox1, metres: 6, 12, 18, 24 or 30
    int Snelheid = 50;                                   // ComboBox4, km/h: 50, 60, 70, 80 or 90
    Voorrangsregeling Voorrang = Voorrangsregeling::B6;  // ComboBox5
    std::array<int, 4> HellingArm = {0, 0, 0, 0};        // ComboBox6 .. ComboBox9, percent: -4, -2, 0, 2, 4
    bool EigenStrook1 = false;                           // Shape1, Shape4, ... in the accent colour
    bool EigenStrook4 = false;
    bool EigenStrook6 = false;
    bool EigenStrook7 = false;
    bool EigenStrook10 = false;
    bool EigenStrook12 = false;
    int RechtdoorArm1 = 1;                       // ComboBox2: through lanes from arm 1 to 3, 1 or 2
    int RechtdoorArm3 = 1;                       // ComboBox3: from arm 3 to 1
    std::array<std::int32_t, 12> Intensiteit{};  // SpinEdit1 .. SpinEdit12: stream n at [n - 1], pae/h

    bool operator==(const HardersInvoer&) const = default;
};

}  // namespace vdl
