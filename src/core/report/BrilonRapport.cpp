/*
 * Draws the Brilon/Stuwe roundabout report onto the canvas as five blocks (title, dimensions,
 * intensities, calculation table and limit values), each a RapportBlok anchored at a position
 * taken from the geometry. Rows inside a block are numbered, and fractional rows place headings
 * and ruled lines between whole text rows. Arms that do not take part are skipped in every block.
 */
#include "report/RapportSecties.h"

namespace vdl {

void BrilonSectiesTekenen(Canvas& c, const RapportGeometrie& g, const BrilonRapportInvoer& r)
{
    const BrilonInvoer& invoer = r.Invoer;
    const auto& doetMee = invoer.DoetMee;

    RapportBlok titel(c, g, g.XR, g.YT);
    TitelBlokTekenen(titel, "Rotondemodel Brilon/Stuwe", "Omschrijving rotonde:", r.Namen, doetMee);

    RapportBlok dimensie(c, g, g.XR, g.YD);
    dimensie.Tekst(0, "DIMENSIE");
    // Arms are indexed 0 to 3 and shown as 1 to 4; arm index 2 goes on row 3, and row 5 is left
    // for the roundabout's lane count.
    for (std::size_t arm = 0; arm < 4; ++arm) {
        if (doetMee[arm])
            dimensie.Tekst(1 + static_cast<int>(arm), "Aantal rijstroken op toerit arm " + std::to_string(arm + 1) +
                                                          ": " + std::to_string(invoer.RijstrokenToerit[arm]));
    }
    dimensie.Tekst(5, "Aantal rijstroken op rotonde: " + std::to_string(invoer.RijstrokenRotonde));

    RapportBlok intensiteiten(c, g, g.X0, g.YD);
    intensiteiten.Tekst(0, "INTENSITEITEN");
    intensiteiten.Tekst(1, r.Telling);
    // A relation is offered when both its arms take part.
    std::array<bool, 12> getoond{};
    // A relation's arm numbers count from 1, so 1 is subtracted before indexing the 0-based
    // DoetMee flags.
    for (std::size_t n = 0; n < getoond.size(); ++n)
        getoond[n] = doetMee[BrilonRelaties[n].VanArm - 1] && doetMee[BrilonRelaties[n].NaarArm - 1];
    RichtingRegelsTekenen(intensiteiten, invoer.Intensiteit, getoond);

    RapportBlok berekening(c, g, g.X0, g.YC);
    berekening.Tekst(0.5L, "BEREKENING");
    berekening.Lijn(1.5L, 7 * g.CW);
    // There are seven columns with two heading lines each, matching the rule width of 7 * g.CW
    // drawn above and below them.
    const char* const koppen[7][2] = {{"Arm", ""},
                                      {"Intensiteit", "rotonde"},
                                      {"Intensiteit", "toerit"},
                                      {"Capaciteit", "toerit"},
                                      {"I/C-", "verhouding"},
                                      {"Gemiddelde", "wachtrij"},
                                      {"Gemiddelde", "wachttijd"}};
    for (int k = 0; k < 7; ++k) {
        berekening.Kolom(1.8L, k, koppen[k][0]);
        berekening.Kolom(2.8L, k, koppen[k][1]);
    }
    berekening.Lijn(3.8L, 7 * g.CW);
    // Arm results keep their own row, 4 + arm, even when earlier arms are skipped, so arm index 3
    // lands on row 7, just above the closing rule at row 8.
    for (std::size_t arm = 0; arm < r.Resultaat.size(); ++arm) {
        const BrilonArmTeksten& t = r.Resultaat[arm];
        if (!t.DoetMee)
            continue;
        const int rij = 4 + static_cast<int>(arm);
        const std::string cellen[7] = {"Arm " + std::to_string(arm + 1),
                                       t.IntensiteitRotonde,
                                       t.IntensiteitToerit,
                                       t.CapaciteitToerit,
                                       t.IcVerhouding,
                                       t.GemWachtrij,
                                       t.GemWachttijd};
        for (int k = 0; k < 7; ++k)
            berekening.Kolom(rij, k, cellen[k]);
    }
    berekening.Lijn(8, 7 * g.CW);

    RapportBlok grenzen(c, g, g.X0, g.YL);
    grenzen.Tekst(0.5L, "GRENSWAARDEN");
    grenzen.Lijn(1.5L, 6 * g.CW);
    grenzen.Tekst(1.8L, "Grootte van de wachttijd");
    grenzen.Kolom(1.8L, 2, "Gemiddelde wachttijd (kenwaarde)");
    grenzen.Kolom(1.8L, 5, "Acceptabel");
    grenzen.Lijn(2.8L, 6 * g.CW);
    // Entry i goes on row 3 + i, below the heading rule at 2.8, and the closing rule is at row 10.
    for (std::size_t i = 0; i < BrilonGrenswaarden.size(); ++i) {
        const BrilonGrenswaarde& w = BrilonGrenswaarden[i];
        const int rij = 3 + static_cast<int>(i);
        grenzen.Tekst(rij, w.Klasse);
        grenzen.Kolom(rij, 3, w.Wachttijd);
        grenzen.Kolom(rij, 5, w.Acceptabel);
    }
    grenzen.Lijn(10, 6 * g.CW);
}

}  // namespace vdl
