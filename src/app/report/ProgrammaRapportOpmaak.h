#pragma once

#include "report/RapportPagina.h"

// The report settings of the program: FontName, FontSize and LineWidth from
// the settings, the version, and the maker's texts of the footer. `schaal`
// is the main monitor's scale at start-up (1 without a screen).
vdl::RapportOpmaak ProgrammaRapportOpmaak(double schaal);
