#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/ProjectData.h"

namespace vdl {

// The inputs of the crossability dialog as its controls hold them. The real
// numbers are the edit boxes' texts, because the calculation works on what
// is shown.
struct OversteekInvoer {
    bool Middeneiland = false;           // CheckBox1
    std::string BreedteRijbaan = "0,0";  // Edit5, m
    std::string BreedteParkeer = "0,0";  // Edit6, m
    std::int32_t TypeOverstekers = 0;    // ComboBox1, index into OversteekTypeTabel
    std::string Snelheid = "5,5";        // Edit7, m/s
    std::string Reactie = "0,0";         // Edit8, sec.
    bool Poisson = true;                 // CheckBox2
    std::int32_t SnelheidRijbaan = 0;    // ComboBox3, index into SnelheidRijbaanTabel (-1: no selection)
    std::int64_t MvtIntRijbaan = 0;      // SpinEdit1, mvt/u
    std::int64_t FietsIntRijbaan = 0;    // SpinEdit2, fietsers/u
};

inline constexpr std::int64_t OversteekIntensiteitMaximum = 9999999;

inline constexpr const char* MeldingMiddeneiland =
    "Indien fietsers of voetgangers in etappes kunnen oversteken, dient de oversteekbaarheid voor elke "
    "rijbaan afzonderlijk te worden berekend.";
inline constexpr const char* MeldingNietPoisson =
    "Indien de verkeersstroom niet Poisson-verdeeld is kan de wachttijd niet volgens deze methode worden "
    "bepaald.";

struct OversteekResultaat {
    // The three times are the values as shown with 1 decimal: each step
    // continues from the rounded text of the step before.
    double Oversteeklengte = 0.0;             // m
    double OversteekduurZonderReactie = 0.0;  // sec.
    double BenodigdeOversteektijd = 0.0;      // sec.
    std::int64_t IntensiteitMvt = 0;
    std::int64_t FietsersOmgerekend = 0;
    std::int64_t IntensiteitTotaal = 0;  // vtg/u
    std::string WachttijdTekst;
    std::string SnelheidRijbaanTekst;            // empty without a speed band
    std::vector<std::string> KwalificatieRijen;  // the band's five ranges; empty without a speed band
    // The notes the two check boxes give (central island set, traffic not
    // Poisson-distributed). The dialog raises them when a box is clicked,
    // not when it computes; this list is for output without a dialog.
    std::vector<std::string> Meldingen;
};

// Cyclists per hour weighed as vehicles: Round(cyclists x 0,3), halves to even.
std::int64_t FietsersOmgerekend(std::int64_t fietsersPerUur);

OversteekResultaat OversteekRekenen(const OversteekInvoer& invoer);

// The result labels of the dialog, named after the result fields: Label6,
// Label12, Label17, Label21, Label23, Label25, Label30, the caption of
// KwalificatieGroupBox and Label33..Label37.
struct OversteekTeksten {
    std::string Oversteeklengte;
    std::string OversteekduurZonderReactie;
    std::string BenodigdeOversteektijd;
    std::string IntensiteitMvt;
    std::string FietsersOmgerekend;
    std::string IntensiteitTotaal;
    std::string WachttijdTekst;
    std::string KwalificatieKop;
    std::vector<std::string> KwalificatieRijen;  // empty: the labels keep their texts
};

OversteekTeksten OversteekLabelTeksten(const OversteekResultaat& resultaat);

// The controls right after the dialog loaded `data`: reals as 1-decimal
// texts, spin edits clamped, a combo index no item has falls back to the
// field's default. Loading does not apply OversteekTypeTabel.
OversteekInvoer OversteekInvoerUitProject(const ProjectData& data);

}  // namespace vdl
