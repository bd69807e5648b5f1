#pragma once

#include "harders/HardersResultaat.h"

#include <array>
#include <string>

namespace vdl {

// The result labels of one row of the page "Rekenen":
//   stream  3: Label70  Label71  Label72  Label73  Label74
//   stream  4: Label76  Label77  Label109 Label110 Label111
//   stream  5: Label113 .. Label117, 6: Label119 .. Label123, 9: Label125 .. Label129,
//   stream 10: Label131 .. Label135, 11: Label137 .. Label141, 12: Label143 .. Label147
struct HardersStroomTeksten {
    std::string Nm;  // "3", "4", "5", "6", "9", "10", "11" or "12"
    std::string IPAE;
    std::string Po;
    std::string Rcap;
    std::string Wachttijd;
    std::string Acceptabel;
};

struct HardersTeksten {
    std::string Variant;                          // "Viertak", "Viertak2", "Drietak" or "Drietak2"
    std::array<HardersStroomTeksten, 8> Stromen;  // Panel1 .. Panel8: streams 3, 4, 5, 6, 9, 10, 11, 12
};

HardersTeksten HardersLabelTeksten(const HardersResultaat& resultaat);

}  // namespace vdl
