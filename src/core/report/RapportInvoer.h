#pragma once

#include "groei/GroeiGevoeligheid.h"
#include "groei/ScenarioVergelijking.h"
#include "harders/HardersInvoer.h"
#include "harders/HardersTeksten.h"
#include "modules/Akcelik.h"
#include "modules/BrilonRekenen.h"
#include "modules/BrilonTeksten.h"
#include "modules/Oversteek.h"
#include "modules/SlopRekenen.h"
#include "modules/SlopTeksten.h"

#include <array>
#include <string>
#include <variant>

namespace vdl {

// What a report page takes from a module dialog: its controls as they stand
// (the inputs the calculation reads, plus the texts it does not) and the
// texts its page "Rekenen" shows after computing them. A dialog fills one
// from its controls and result labels; ...RapportInvoerUitProject fills one
// as the dialog holds it right after loading a project.

// Edit1 (description) and Edit2 .. Edit5 (street names of arms 1 .. 4).
struct KruispuntNamen {
    std::string Omschrijving;
    std::array<std::string, 4> Arm;
};

struct SlopRapportInvoer {
    KruispuntNamen Namen;
    SlopInvoer Invoer;      // radio buttons, CheckBox1, ComboBox1 .. 4, SpinEdit1 .. 4, Edit7
    std::string Telling;    // Edit6
    std::string NeUur;      // the stored SlopNeUur, not the spin edit
    SlopTeksten Resultaat;  // Label44
};

struct HardersRapportInvoer {
    KruispuntNamen Namen;
    HardersInvoer Invoer;                // the combos, check box, radio buttons and spin edits
    std::array<bool, 12> EigenStrook{};  // all twelve markers Shape1 .. Shape12 in the accent colour
    std::string Telling;                 // Edit6
    HardersTeksten Resultaat;            // the labels of Panel1 .. Panel8
};

// Which rows the dialog shows follows from Invoer.DoetMee: an arm's rows
// when it takes part, a relation's when both its arms do.
struct BrilonRapportInvoer {
    KruispuntNamen Namen;
    BrilonInvoer Invoer;      // CheckBox1 .. 4, ComboBox1 .. 5, SpinEdit1 .. 12
    std::string Telling;      // Edit6
    BrilonTeksten Resultaat;  // the labels of Panel1 .. Panel4
};

struct AkcelikRapportInvoer {
    std::string Omschrijving;  // Edit1
    std::string Straatnaam;    // Edit2: street name and signal group
    std::string Telling;       // Edit6
    AkcelikInvoer Invoer;      // SpinEdit1 .. SpinEdit5
    AkcelikTeksten Resultaat;
};

struct OversteekRapportInvoer {
    std::array<std::string, 3> Locatie;  // Edit1 .. Edit3
    std::string Telling;                 // Edit4
    OversteekInvoer Invoer;              // Edit5 .. Edit8, ComboBox1, ComboBox3, CheckBox2, SpinEdit1 .. 2
    OversteekTeksten Resultaat;
};

// The growth of the traffic in every module of the project.
struct GroeiRapportInvoer {
    std::string Omschrijving;  // of the intersection
    GroeiResultaat Resultaat;
};

struct ScenarioRapportInvoer {
    std::string Omschrijving;  // of the intersection
    GroeiBereik Bereik;        // of the critical factors
    ScenarioVergelijking Vergelijking;
};

// The reported module; nothing while no module was confirmed yet.
using RapportModuleInvoer =
    std::variant<std::monostate, SlopRapportInvoer, HardersRapportInvoer, BrilonRapportInvoer, AkcelikRapportInvoer,
                 OversteekRapportInvoer, GroeiRapportInvoer, ScenarioRapportInvoer>;

}  // namespace vdl
