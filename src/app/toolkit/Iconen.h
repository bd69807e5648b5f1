#pragma once

#include "toolkit/EVcl.h"

#include <QIcon>
#include <QString>

// The program's own drawn icon set (SVG, sharp at every scale).
namespace Iconen {

// Names: "Nieuw", "Openen", "Opslaan", "Afdrukvoorbeeld", "Afdrukken",
// "Exporteren", "RapportSluiten", "Projectgegevens", "Slop", "Harders",
// "BrilonStuwe", "Akcelik", "Oversteekbaarheid", "Inhoud", "Updates",
// "Lettertype", "Help"; for the module dialogs' buttons "Factor", "Pelvaro",
// "Plakken" (copy intensities) and "Rijstroken" (lane layout); "Uitbreiding"
// is the arrow of a bar without room for all its buttons.
QIcon ActieIcoon(const QString& naam);
QIcon ProgrammaIcoon();
QIcon MeldingIcoon(EVcl::Soort soort);

// The pixel size of the image set for a screen scale factor: tool bars
// (30 pixels high at scale 1) take 24 below 40 pixels, else 36; buttons
// (25 pixels high at scale 1) take 18 below 30 pixels, else 24.
int BeeldGrootte(double schaal);
int KnopBeeldGrootte(double schaal);

}  // namespace Iconen
