/*
 * Draws the growth-sensitivity section of a report page: a text block with the intersection's
 * description, the range and the year explanation, then the table of critical factors and, below
 * it, one chart per module, two across. The table's font is shrunk one point at a time until its
 * columns fit the text width TW. The charts then share the height left between the table and the
 * footer. Pen, brush and font are set back to the page's own at the end.
 */
#include "report/RapportSecties.h"

#include "groei/GroeiTeksten.h"
#include "report/GroeiGrafiek.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vdl {

void GroeiSectiesTekenen(Canvas& c, const RapportGeometrie& g, const GroeiRapportInvoer& r, const std::string& fontName,
                         int lineWidth, TekenKleuren kleuren)
{
    const GroeiResultaat& resultaat = r.Resultaat;
    RapportBlok blok(c, g, g.X0, g.YT);
    blok.Tekst(0, "Groeigevoeligheid");
    blok.Tekst(2, "Omschrijving kruispunt:");
    blok.Tekst(3, r.Omschrijving);
    blok.Tekst(5, GroeiBereikTekst(resultaat.Bereik) + ".");
    blok.Tekst(6, GroeiKritiekUitleg);
    blok.Tekst(7, GroeiJaarUitleg(GroeiTabelKoppen[4], resultaat.Basisjaar, resultaat.JaarlijkseGroei));

    // With no modules there is neither table nor chart; returning here also keeps kaartRijen below
    // from being zero, which it is divided by.
    if (resultaat.Modules.empty()) {
        blok.Tekst(8, GroeiZonderVerkeer);
        return;
    }

    const auto& koppen = GroeiTabelKoppen;
    const std::vector<GroeiTabelRij> rijen = GroeiTabel(resultaat);
    // Columns as wide as their widest text; in a smaller font when the page's is too wide for them.
    const Lettertype pagina{fontName, g.FS, kleuren.Voorgrond};
    Lettertype tabel = pagina;
    std::array<int, GroeiTabelKoppen.size()> kolom{};
    // Tries the page's size first and steps down one point at a time, stopping at the first size
    // whose last column ends within TW; if none fits, the table stays at 1 point.
    for (int punten = g.FS; punten >= 1; --punten) {
        tabel.Punten = punten;
        c.ZetLettertype(tabel);
        // The gap between columns shrinks with the font: LP is the gap at the page's size, so with
        // FS 12, LP 25 and punten 6 it is 6 * 25 / 12 = 12 pixels.
        const int tussen = punten * g.LP / g.FS;
        // kolom[k] is the left edge of column k, with kolom[0] at 0: each edge is the previous
        // edge plus the widest of the previous column's header and cells plus the gap.
        for (std::size_t k = 1; k < kolom.size(); ++k) {
            int breedste = c.TextExtent(koppen[k - 1]).Breedte;
            for (const GroeiTabelRij& rij : rijen)
                breedste = std::max(breedste, c.TextExtent(rij[k - 1]).Breedte);
            kolom[k] = kolom[k - 1] + breedste + tussen;
        }
        // The last column has no edge after it, so its own width is measured here to check where
        // the table ends.
        int laatste = c.TextExtent(koppen.back()).Breedte;
        for (const GroeiTabelRij& rij : rijen)
            laatste = std::max(laatste, c.TextExtent(rij.back()).Breedte);
        if (kolom.back() + laatste <= g.TW)
            break;
    }
    // The heading keeps the page's font; only the table uses the size found above.
    c.ZetLettertype(pagina);
    blok.Tekst(9, "KRITIEKE FACTOREN");
    c.ZetLettertype(tabel);
    blok.Lijn(10, g.TW);
    for (std::size_t k = 0; k < koppen.size(); ++k)
        blok.Tekst(10.2L, koppen[k], kolom[k]);
    blok.Lijn(11.2L, g.TW);
    // Rows start just below the rule at 11.2 and run one line pitch apart; rij ends one past the
    // last row and places the closing rule and the charts.
    long double rij = 11.4L;
    for (const GroeiTabelRij& cellen : rijen) {
        for (std::size_t k = 0; k < cellen.size(); ++k)
            blok.Tekst(rij, cellen[k], kolom[k]);
        rij += 1;
    }
    blok.Lijn(rij + 0.2L, g.TW);
    c.ZetLettertype(pagina);

    // The charts two by two below the table, down to the footer.
    const int boven = RapportRij(g, g.YT, rij + 1.2L);
    const int onder = g.PH - 2 * g.LP;
    const int aantal = static_cast<int>(resultaat.Modules.size());
    // Two charts per row, rounded up: 3 modules give 2 rows.
    const int kaartRijen = (aantal + 1) / 2;
    const int tussen = g.LP;
    const int breedte = (g.TW - tussen) / 2;
    // Each chart takes an equal share of the height between table and footer after the gaps, but
    // is never taller than it is wide.
    const int hoogte = std::min((onder - boven - (kaartRijen - 1) * tussen) / kaartRijen, breedte);
    const GrafiekOpmaak opmaak{fontName, g.FS, lineWidth, kleuren};
    for (int i = 0; i < aantal; ++i) {
        // Even indexes go left and odd ones right; i / 2 is the chart's row.
        const int links = g.X0 + (i % 2) * (breedte + tussen);
        const int top = boven + (i / 2) * (hoogte + tussen);
        GroeiGrafiekTekenen(c, {links, top, links + breedte, top + hoogte},
                            resultaat.Modules[static_cast<std::size_t>(i)], resultaat.Bereik, opmaak,
                            JarenVan(resultaat));
    }
    // Back to the page's pen and font for whatever follows.
    c.ZetPen({kleuren.Voorgrond, lineWidth, PenStijl::Doorgetrokken});
    c.ZetPenseel({false, kleuren.Voorgrond});
    c.ZetLettertype(pagina);
}

}  // namespace vdl
