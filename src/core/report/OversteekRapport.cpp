/*
 * Draws the report page on how crossable a road is: location and count date, the crossing time
 * built up from widths, speed and reaction time, the waiting time, and a qualification table. The
 * input's own values and the result's ready-made texts are placed at fixed rows of one block.
 * Combo selections are turned into their item texts through the tables of OversteekTabellen.
 */
#include "report/RapportSecties.h"

#include "modules/OversteekTabellen.h"

namespace vdl {

namespace {

// The text of a combo box at `index`; empty without a selection.
template <typename Tabel>
std::string ItemTekst(const Tabel& tabel, std::int32_t index)
{
    // A negative or too large index gives an empty text; joined to a label, as at "Doelgroep: ",
    // only the label is printed.
    if (index < 0 || static_cast<std::size_t>(index) >= tabel.size())
        return {};
    return tabel[static_cast<std::size_t>(index)].ItemTekst;
}

}  // namespace

void OversteekSectiesTekenen(Canvas& c, const RapportGeometrie& g, const OversteekRapportInvoer& r)
{
    const OversteekInvoer& i = r.Invoer;
    const OversteekTeksten& t = r.Resultaat;
    const std::string snelheidRijbaan = ItemTekst(SnelheidRijbaanTabel, i.SnelheidRijbaan);

    RapportBlok blok(c, g, g.X0, g.YT);
    blok.Tekst(0, "Oversteekbaarheid van wegen");
    // One row per location line, from row 2 on.
    for (std::size_t k = 0; k < r.Locatie.size(); ++k)
        blok.Tekst(2 + static_cast<int>(k), r.Locatie[k]);
    blok.Tekst(6, "Datum intensiteiten: " + r.Telling);

    blok.Tekst(9, "OVERSTEEKTIJD");
    blok.Tekst(10, "Breedte rijbaan: " + i.BreedteRijbaan + " m.");
    blok.Tekst(11,
               "Breedte parkeerstrook (indien aanwezig) plus opstelafstand tot rijbaan: " + i.BreedteParkeer + " m.");
    blok.Tekst(12, "Totale oversteeklengte: " + t.Oversteeklengte + " m.");
    blok.Tekst(13, "Doelgroep: " + ItemTekst(OversteekTypeTabel, i.TypeOverstekers));
    blok.Tekst(14, "Snelheid: " + i.Snelheid + " m/s");
    blok.Tekst(15, "Oversteeklengte / oversteeksnelheid = " + t.OversteekduurZonderReactie + " sec.");
    blok.Tekst(16, "Reactietijd: " + i.Reactie + " sec.");
    blok.Tekst(17, "Benodigde oversteektijd: " + t.BenodigdeOversteektijd + " sec.");

    blok.Tekst(20, "WACHTTIJD");
    blok.Tekst(21, i.Poisson ? "Verkeersstroom op de rijbaan is Poisson-verdeeld"
                             : "Verkeersstroom op de rijbaan is niet Poisson-verdeeld");
    blok.Tekst(22, "Snelheid op de rijbaan: " + snelheidRijbaan);
    // The total is taken from the result's text; the factors 1,0 and 0,3 here are only printed.
    blok.Tekst(23, "Intensiteiten op de rijbaan: (" + std::to_string(i.MvtIntRijbaan) + " mvt/u x 1,0) + (" +
                       std::to_string(i.FietsIntRijbaan) + " fietsers/u x 0,3) = " + t.IntensiteitTotaal + " vtg/u");
    blok.Tekst(25, "Gemiddelde wachttijd: " + t.WachttijdTekst);

    // The qualification table measures its columns in line pitches.
    blok.Tekst(28, "KWALIFICATIE (bij snelheid " + snelheidRijbaan + ")");
    // The table is 15 line pitches wide, its second column at 10.
    const int breedte = 15 * g.LP;
    const int kwalificatieX = 10 * g.LP;
    blok.Lijn(29.2L, breedte);
    blok.Tekst(29.4L, "Gemiddelde wachttijd");
    blok.Tekst(29.4L, "Kwalificatie", kwalificatieX);
    blok.Lijn(30.3L, breedte);
    // One row per qualification name; a name without a matching result row still shows, with its
    // waiting-time cell left empty.
    for (std::size_t k = 0; k < KwalificatieNamen.size(); ++k) {
        const int rij = 31 + static_cast<int>(k);
        if (k < t.KwalificatieRijen.size())
            blok.Tekst(rij, t.KwalificatieRijen[k]);
        blok.Tekst(rij, KwalificatieNamen[k], kwalificatieX);
    }
    blok.Lijn(36, breedte);
}

}  // namespace vdl
