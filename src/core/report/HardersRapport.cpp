/*
 * Draws the report page of the Harders capacity calculation: the title and dimension blocks in the
 * right-hand column, the intensities on the left, then the calculation table and the table of
 * limit values, each block at its own height from RapportGeometrie. Rows are counted in line
 * pitches from each block's top and table columns in multiples of CW. Everything that belongs to
 * arm 4 is left out when the input is a T-junction, and the rows left out stay empty instead of
 * moving the others up.
 */
#include "report/RapportSecties.h"

#include "harders/HardersVasteTeksten.h"

namespace vdl {

namespace {

// Directions with a lane of their own, in the order 1, 2, 3, 4, 6, 7, 8, 9,
// 10, 12; those that need arm 4 only on a four-arm crossing.
std::string EigenStrookRegel(const std::array<bool, 12>& eigenStrook, bool vierArmig)
{
    std::string lijst;
    for (const int richting : {1, 2, 3, 4, 6, 7, 8, 9, 10, 12}) {
        // Of the listed directions, 1, 9, 10 and 12 use arm 4; on a T-junction they are dropped
        // even when their marker is set.
        const bool nodigArm4 = richting == 1 || richting == 9 || richting == 10 || richting == 12;
        if (!eigenStrook[richting - 1] || (nodigArm4 && !vierArmig))
            continue;
        // Comma separated: markers 3 and 6 on a T-junction give "3, 6".
        lijst += (lijst.empty() ? "" : ", ") + std::to_string(richting);
    }
    return lijst.empty() ? "Geen richtingen met een eigen rijstrook" : "Richtingen met een eigen rijstrook: " + lijst;
}

}  // namespace

void HardersSectiesTekenen(Canvas& c, const RapportGeometrie& g, const HardersRapportInvoer& r)
{
    const HardersInvoer& invoer = r.Invoer;
    // TKruispunt false means a four-arm crossing; this flag decides every arm-4 line below.
    const bool vierArmig = !invoer.TKruispunt;

    RapportBlok titel(c, g, g.XR, g.YT);
    // The four flags are per arm, the fourth false on a T-junction.
    TitelBlokTekenen(titel, "Capaciteitsberekening met methode Harders", "Omschrijving kruispunt:", r.Namen,
                     {true, true, true, vierArmig});

    RapportBlok dimensie(c, g, g.XR, g.YD);
    dimensie.Tekst(0, "DIMENSIE");
    // The waiting-space length Lw is printed only when a waiting space is present.
    dimensie.Tekst(
        1, invoer.OpstelruimteAanwezig
               ? "Linksafslaand verkeer rijdt om elkaar heen (wachtruimte Lw = " + std::to_string(invoer.Lw) + " m.)"
               : "Linksafslaand verkeer rijdt voor elkaar langs");
    dimensie.Tekst(2, "Snelheid op de hoofdweg (arm 1-3): " + std::to_string(invoer.Snelheid) + " km/u");
    dimensie.Tekst(3, std::string("Voorrangsregeling op de zijweg(en): ") + HardersVoorrangTekst(invoer.Voorrang));
    // One slope line per arm at rows 4 to 7; on a T-junction row 7 stays empty.
    for (int arm = 1; arm <= (vierArmig ? 4 : 3); ++arm)
        dimensie.Tekst(3 + arm, "Helling arm " + std::to_string(arm) + ": De weg ligt " +
                                    HardersHellingTekst(invoer.HellingArm[arm - 1]) + " het kruispunt");
    dimensie.Tekst(8, EigenStrookRegel(r.EigenStrook, vierArmig));
    dimensie.Tekst(9, "Aantal rechtdoorgaande rijstroken van arm 1 naar 3: " + std::to_string(invoer.RechtdoorArm1));
    dimensie.Tekst(10, "Aantal rechtdoorgaande rijstroken van arm 3 naar 1: " + std::to_string(invoer.RechtdoorArm3));

    RapportBlok intensiteiten(c, g, g.X0, g.YD);
    intensiteiten.Tekst(0, "INTENSITEITEN");
    intensiteiten.Tekst(1, r.Telling);
    // Directions 1, 5, 9, 10, 11 and 12 need arm 4.
    RichtingRegelsTekenen(
        intensiteiten, invoer.Intensiteit,
        {vierArmig, true, true, true, vierArmig, true, true, true, vierArmig, vierArmig, vierArmig, vierArmig});

    // Both tables span six columns of width CW.
    const int tabelBreedte = 6 * g.CW;
    RapportBlok berekening(c, g, g.X0, g.YC);
    berekening.Tekst(0.5L, "BEREKENING");
    berekening.Lijn(1.5L, tabelBreedte);
    const char* const koppen[6] = {"Richting", "Intensiteit", "Gecor. cap.", "Restcap.", "Wachttijd", "Acceptabel"};
    for (int k = 0; k < 6; ++k)
        berekening.Kolom(1.8L, k, koppen[k]);
    // The unit goes only under intensity, corrected capacity and residual capacity, columns 1 to
    // 3.
    for (int k = 1; k <= 3; ++k)
        berekening.Kolom(2.8L, k, "pae/u");
    berekening.Lijn(3.8L, tabelBreedte);
    // Streams 3, 4, 5, 6, 9, 10, 11, 12 at rows 4 .. 11; 5 and 9 .. 12 need arm 4.
    for (std::size_t i = 0; i < r.Resultaat.Stromen.size(); ++i) {
        // Index 2 is stream 5 and indexes 4 and up are streams 9 to 12; a skipped stream leaves
        // its row blank, so each stream keeps its fixed row.
        const bool nodigArm4 = i == 2 || i >= 4;
        if (nodigArm4 && !vierArmig)
            continue;
        const HardersStroomTeksten& s = r.Resultaat.Stromen[i];
        const int rij = 4 + static_cast<int>(i);
        // The six cells in the order of the headers.
        const std::string* const cellen[6] = {&s.Nm, &s.IPAE, &s.Po, &s.Rcap, &s.Wachttijd, &s.Acceptabel};
        for (int k = 0; k < 6; ++k)
            berekening.Kolom(rij, k, *cellen[k]);
    }
    // Row 12 closes the table below row 11, the row of the last stream.
    berekening.Lijn(12, tabelBreedte);

    RapportBlok grenzen(c, g, g.X0, g.YL);
    // The limits column starts halfway through column 4, at 4.5 column widths.
    const int grenzenX = Rond(4.5L * g.CW);
    grenzen.Tekst(0.5L, "GRENSWAARDEN");
    grenzen.Lijn(1.5L, tabelBreedte);
    grenzen.Tekst(1.8L, "Grootte van de wachttijd");
    grenzen.Kolom(1.8L, 3, "Restcap. kenwaarde");
    grenzen.Tekst(1.8L, "Restcap. grenzen", grenzenX);
    grenzen.Lijn(2.8L, tabelBreedte);
    for (std::size_t i = 0; i < HardersGrenswaarden.size(); ++i) {
        const HardersGrenswaarde& w = HardersGrenswaarden[i];
        // Limit rows start at row 3, below the header rule at 2.8.
        const int rij = 3 + static_cast<int>(i);
        grenzen.Tekst(rij, w.Klasse);
        grenzen.Kolom(rij, 2, w.Wachttijd);
        grenzen.Kolom(rij, 3, w.Kenwaarde);
        grenzen.Tekst(rij, w.Grenzen, grenzenX);
    }
    grenzen.Lijn(10, tabelBreedte);
}

}  // namespace vdl
