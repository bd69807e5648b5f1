#pragma once

#include "metafile/Canvas.h"
#include "report/RapportBlok.h"
#include "report/RapportGeometrie.h"
#include "report/RapportInvoer.h"
#include "report/TekenDoel.h"

#include <array>
#include <cstdint>
#include <string>

namespace vdl {

// The lines of each module inside the blocks of the page.
void SlopSectiesTekenen(Canvas& canvas, const RapportGeometrie& g, const SlopRapportInvoer& invoer);
void HardersSectiesTekenen(Canvas& canvas, const RapportGeometrie& g, const HardersRapportInvoer& invoer);
void BrilonSectiesTekenen(Canvas& canvas, const RapportGeometrie& g, const BrilonRapportInvoer& invoer);
void AkcelikSectiesTekenen(Canvas& canvas, const RapportGeometrie& g, const AkcelikRapportInvoer& invoer);
void OversteekSectiesTekenen(Canvas& canvas, const RapportGeometrie& g, const OversteekRapportInvoer& invoer);
// The growth page draws charts, in the page's font and line width and on its background.
void GroeiSectiesTekenen(Canvas& canvas, const RapportGeometrie& g, const GroeiRapportInvoer& invoer,
                         const std::string& fontName, int lineWidth, TekenKleuren kleuren);

// The comparison of the scenarios: a table of their figures, failing cells
// marked with "!" and drawn in `faalKleur`, and a legend.
void ScenarioSectiesTekenen(Canvas& canvas, const RapportGeometrie& g, const ScenarioRapportInvoer& invoer,
                            const std::string& fontName, TekenKleuren kleuren);

// The title block of the modules with a sketch: heading, description and
// the street names of the arms shown.
void TitelBlokTekenen(RapportBlok& blok, const std::string& kop, const std::string& omschrijvingKop,
                      const KruispuntNamen& namen, const std::array<bool, 4>& armGetoond);

// "Richting n: " and the intensity in pae/uur at row 1 + n, for the directions shown.
void RichtingRegelsTekenen(RapportBlok& blok, const std::array<std::int32_t, 12>& intensiteit,
                           const std::array<bool, 12>& getoond);

}  // namespace vdl
