#pragma once

#include "report/RapportPagina.h"

struct ProgrammaInstellingenRecord;

// The report settings of the program: FontName, FontSize and LineWidth of
// `instellingen`, the version, and the maker's texts of the footer.
// `schaal` is the main monitor's scale at start-up (1 without a screen).
vdl::RapportOpmaak ProgrammaRapportOpmaak(const ProgrammaInstellingenRecord& instellingen, double schaal);
