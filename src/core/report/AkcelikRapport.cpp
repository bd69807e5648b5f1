/*
 * Draws the Akçelik section of the report on a RapportBlok: a heading and the junction's
 * description, street and count date, then the five inputs and eight results. Each input or result
 * is a row of caption, value and unit. Captions and units come from AkcelikOpschrift. The first
 * argument of Tekst is the row, so skipped numbers leave blank rows between the groups.
 */
#include "report/RapportSecties.h"

#include "modules/AkcelikOpschriften.h"

namespace vdl {

namespace {

// Caption, value and unit separated by one blank; a row without a unit ends with the value.
std::string Regel(const char* opschrift, const std::string& waarde, const char* eenheid = nullptr)
{
    // Example: caption "a", value "5" and unit "s" give "a 5 s"; without a unit the row is "a 5".
    std::string regel = std::string(opschrift) + " " + waarde;
    if (eenheid)
        regel += std::string(" ") + eenheid;
    return regel;
}

}  // namespace

void AkcelikSectiesTekenen(Canvas& c, const RapportGeometrie& g, const AkcelikRapportInvoer& r)
{
    namespace O = AkcelikOpschrift;
    const AkcelikInvoer& i = r.Invoer;
    const AkcelikTeksten& t = r.Resultaat;

    RapportBlok blok(c, g, g.X0, g.YT);
    blok.Tekst(0, "Wachttijdformule van Ak\u00E7elik");
    blok.Tekst(2, "Omschrijving kruispunt:");
    blok.Tekst(3, r.Omschrijving);
    blok.Tekst(5, r.Straatnaam);
    blok.Tekst(7, "Datum intensiteiten:");
    blok.Tekst(8, r.Telling);

    blok.Tekst(12, "INVOERGEGEVENS");
    // Inputs are formatted here with std::to_string; the results below are already texts from
    // AkcelikTeksten.
    blok.Tekst(13, Regel(O::Label3, std::to_string(i.K), O::Label4));
    blok.Tekst(14, Regel(O::Label5, std::to_string(i.I), O::Label6));
    blok.Tekst(15, Regel(O::Label7, std::to_string(i.C), O::Label8));
    blok.Tekst(16, Regel(O::Label9, std::to_string(i.Geff), O::Label10));
    blok.Tekst(17, Regel(O::Label11, std::to_string(i.Tf), O::Label12));

    blok.Tekst(21, "BEREKENING");
    blok.Tekst(22, Regel(O::Label13, t.AfrijcapaciteitPerSec, O::Label15));
    blok.Tekst(23, Regel(O::Label16, t.Belastingsgraad));
    blok.Tekst(24, Regel(O::Label19, t.AandeelGroen));
    blok.Tekst(25, Regel(O::Label22, t.Prestatie, O::Label24));
    blok.Tekst(26, Regel(O::Label25, t.Verzadigingsgraad));
    blok.Tekst(27, Regel(O::Label31, t.VerzadigingsgraadX0));
    blok.Tekst(28, Regel(O::Label34, t.OverflowQueue, O::Label36));
    blok.Tekst(29, Regel(O::Label18, t.WachttijdPerVoertuig, O::Label27));
}

}  // namespace vdl
