#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ProjectData.h"

namespace vdl {

// The five spin edits of the Akçelik dialog.
struct AkcelikInvoer {
    std::int32_t K = 0;     // saturation flow, pae/uur
    std::int32_t I = 0;     // intensity of the signal group, pae/uur
    std::int32_t C = 0;     // cycle time, sec.
    std::int32_t Geff = 0;  // effective green time, sec.
    std::int32_t Tf = 1;    // duration of the flow period, uur
};

inline constexpr std::int32_t AkcelikMaximum = 99999999;
inline constexpr std::int32_t AkcelikTfMinimum = 1;

inline constexpr const char* MeldingGroentijdGroterDanCyclustijd = "Effectieve groentijd is groter dan de cyclustijd.";
inline constexpr const char* MeldingIntensiteitNietOnderAfrijcapaciteit =
    "De intensiteit is gelijk aan of groter dan de afrijcapaciteit.";

struct AkcelikResultaat {
    // False when an input is 0 or the intensity reaches the saturation flow:
    // the dialog then shows "0" in every value label.
    bool Berekend = false;
    double AfrijcapaciteitPerSec = 0.0;  // s
    double Belastingsgraad = 0.0;        // y
    double AandeelGroen = 0.0;           // u
    double Prestatie = 0.0;              // Q
    double Verzadigingsgraad = 0.0;      // x
    double VerzadigingsgraadX0 = 0.0;    // xo
    double OverflowQueue = 0.0;          // No
    double WachttijdPerVoertuig = 0.0;   // W
    std::vector<std::string> Meldingen;  // error messages, in the order the dialog shows them
};

AkcelikResultaat AkcelikRekenen(const AkcelikInvoer& invoer);

// The value labels of the page "Rekenen", named after the result fields
// (Label14, Label17, Label20, Label23, Label26, Label32, Label35, Label21).
struct AkcelikTeksten {
    std::string AfrijcapaciteitPerSec;
    std::string Belastingsgraad;
    std::string AandeelGroen;
    std::string Prestatie;
    std::string Verzadigingsgraad;
    std::string VerzadigingsgraadX0;
    std::string OverflowQueue;
    std::string WachttijdPerVoertuig;
};

AkcelikTeksten AkcelikLabelTeksten(const AkcelikResultaat& resultaat);

// The spin edits right after the dialog loaded `data`, clamped to their limits.
AkcelikInvoer AkcelikInvoerUitProject(const ProjectData& data);

}  // namespace vdl
