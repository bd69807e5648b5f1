/*
 * Draws the Slop report's text blocks: title and dimensions in the right column, and intensities,
 * calculation and limit values on the left. Each block is anchored at one of the geometry's
 * positions and its rows are indexed from there, so skipped indexes leave blank lines. On a
 * T-junction, arm 4's lines are left out.
 */
#include "report/RapportSecties.h"

namespace vdl {

void SlopSectiesTekenen(Canvas& c, const RapportGeometrie& g, const SlopRapportInvoer& r)
{
    const SlopInvoer& invoer = r.Invoer;
    // A T-junction has no arm 4, so its title flag, its waiting-lane line and its daily intensity
    // row are all dropped.
    const bool vierArmig = !invoer.TKruispunt;

    RapportBlok titel(c, g, g.XR, g.YT);
    TitelBlokTekenen(titel, "Intensiteitscriterium van Slop", "Omschrijving kruispunt:", r.Namen,
                     {true, true, true, vierArmig});

    RapportBlok dimensie(c, g, g.XR, g.YD);
    dimensie.Tekst(0, "DIMENSIE");
    dimensie.Tekst(1, invoer.DeelkruispuntenApart ? "Deelkruispunten afzonderlijk beschouwen" : "Geen deelkruispunten");
    dimensie.Tekst(2, "Aantal rechtdoorgaande rijstroken op de");
    dimensie.Tekst(3, "hoofdweg over grotere afstand:");
    dimensie.Tekst(4, std::string("- Van arm 1 naar arm 3: ") + SlopRijstrokenTekst(invoer.Rechtdoor1));
    dimensie.Tekst(5, std::string("- Van arm 3 naar arm 1: ") + SlopRijstrokenTekst(invoer.Rechtdoor3));
    dimensie.Tekst(6, "Aantal opstelvakken op de zijweg(en):");
    dimensie.Tekst(7, std::string("- Arm 2: ") + SlopRijstrokenTekst(invoer.Opstel2));
    if (vierArmig)
        dimensie.Tekst(8, std::string("- Arm 4: ") + SlopRijstrokenTekst(invoer.Opstel4));
    // Row 8 is left empty on a T-junction, so the speed line keeps the same height either way.
    dimensie.Tekst(9, invoer.SnelheidBoven50 ? "Snelheid op de hoofdweg (arm 1-3): > 50 km/u"
                                             : "Snelheid op de hoofdweg (arm 1-3): \u2264 50 km/u");

    RapportBlok intensiteiten(c, g, g.X0, g.YD);
    intensiteiten.Tekst(0, "INTENSITEITEN");
    intensiteiten.Tekst(1, r.Telling);
    intensiteiten.Tekst(2, r.NeUur + "e drukste uur is " + invoer.AandeelNeUurTekst + "% van etmaalintensiteit");
    const std::int32_t etmaal[4] = {invoer.EtmaalIntensiteitArm1, invoer.EtmaalIntensiteitArm2,
                                    invoer.EtmaalIntensiteitArm3, invoer.EtmaalIntensiteitArm4};
    // Arm n goes to row 2 + n and reads etmaal[n - 1]; with three arms the list stops at row 5.
    for (int arm = 1; arm <= (vierArmig ? 4 : 3); ++arm)
        intensiteiten.Tekst(2 + arm,
                            "Arm " + std::to_string(arm) + ": " + std::to_string(etmaal[arm - 1]) + " pae/etmaal");

    RapportBlok berekening(c, g, g.X0, g.YCS);
    berekening.Tekst(0, "BEREKENING");
    berekening.Tekst(2,
                     "Op basis van de snelheid, de intensiteiten en de vormgeving wordt een waarde voor a "
                     "berekend.");
    berekening.Tekst(3,
                     "Deze waarde geeft aan of verkeerskundige maatregelen noodzakelijk zijn om het verkeer "
                     "te kunnen afwikkelen.");
    berekening.Tekst(5, r.Resultaat.Label44);

    RapportBlok grenzen(c, g, g.X0, g.YLS);
    // Fractional rows place the heading and the first rule between text rows; a second rule at row
    // 6 closes the table.
    grenzen.Tekst(1.7L, "GRENSWAARDEN voor a");
    grenzen.Lijn(2.8L, 5 * g.CW);
    const auto& grensTeksten = vierArmig ? SlopGrenzenKruispunt : SlopGrenzenTKruispunt;
    // Each limit text gets the verdict with the same index in column 2, so SlopOordelen needs at
    // least as many entries as the chosen limit list.
    for (std::size_t i = 0; i < grensTeksten.size(); ++i) {
        grenzen.Tekst(3 + static_cast<int>(i), grensTeksten[i]);
        grenzen.Kolom(3 + static_cast<int>(i), 2, SlopOordelen[i]);
    }
    grenzen.Lijn(6, 5 * g.CW);
}

}  // namespace vdl
