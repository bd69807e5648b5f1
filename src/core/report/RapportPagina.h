#pragma once

#include "metafile/Metafile.h"
#include "report/RapportInvoer.h"
#include "report/TekenDoel.h"

#include <string>

namespace vdl {

// The settings and fixed texts the page needs.
struct RapportOpmaak {
    std::string FontName = "Arial";
    int FontSize = 11;
    int LineWidth = 1;
    double SchaalFactor = 1.0;  // the main monitor's scale at start-up: f
    std::string ProgrammaNaam;  // in the header and the footer
    int VersieMajor = 0;
    int VersieMinor = 0;
    std::string MakerNaamRegel;  // the footer
    std::string MakerWebAdres;
};

// What one page shows beside the module's own lines.
struct RapportPaginaInvoer {
    std::string BijlageNr;  // right-aligned in the header
    std::string BijlageTitel;
    int NoordPijlNoorden = 90;
    RapportModuleInvoer Module;
    // The scenario whose demand the page shows, under the program's name;
    // empty when the project has only one.
    std::string Scenario;
};

// Composes the report page of `breedte` x `hoogte` pixels into `rapport`:
// header, footer, the module's blocks and, for Slop, Harders and Brilon/Stuwe,
// the sketch, which is first drawn into `tekening` (left alone for the other
// modules). `rapport` is emptied first; play it back at (0, 0).
void TekstOpRapport(const RapportPaginaInvoer& invoer, const RapportOpmaak& opmaak, TekenKleuren kleuren, int breedte,
                    int hoogte, Metafile& rapport, Metafile& tekening);

}  // namespace vdl
