#pragma once

#include <QIcon>
#include <QString>

// The program's own drawn icon set.
namespace Iconen {

// Names: "Nieuw", "Openen", "Opslaan", "Afdrukvoorbeeld", "Afdrukken",
// "Exporteren", "RapportSluiten", "Projectgegevens", "Slop", "Harders",
// "BrilonStuwe", "Akcelik", "Oversteekbaarheid", "Inhoud", "Updates".
QIcon ActieIcoon(const QString& naam);
QIcon ProgrammaIcoon();

// 18, 24 or 36: the tool-bar image size for a screen scale factor.
int BeeldGrootte(double schaal);

}  // namespace Iconen
