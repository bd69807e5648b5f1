#include "report/RapportSecties.h"

#include "groei/GroeiTeksten.h"
#include "model/Afronden.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace vdl {

namespace {

// Five scenarios side by side keep a cell such as "al bij 1,00
// (Verzadigingsgraad ≥ 1,00)" on two or three lines in a portrait page;
// further scenarios follow in blocks of their own below.
constexpr std::size_t KolommenPerBlok = 5;

// A failing verdict is red on screen and in colour print; its sign
// (GemarkeerdeCelTekst) shows it in black and white. On the dark theme's
// grey a lighter red keeps it readable.
constexpr RgbKleur FaalKleur{192, 0, 0};
constexpr RgbKleur FaalKleurOpDonker{255, 110, 110};

RgbKleur FaalKleurOp(RgbKleur achtergrond)
{
    const int helderheid = achtergrond.Rood + achtergrond.Groen + achtergrond.Blauw;
    return helderheid < 3 * 128 ? FaalKleurOpDonker : FaalKleur;
}

std::size_t TekenLengte(const std::string& tekst, std::size_t vanaf)
{
    std::size_t lengte = 1;
    while (vanaf + lengte < tekst.size() && (static_cast<unsigned char>(tekst[vanaf + lengte]) & 0xC0) == 0x80)
        ++lengte;
    return lengte;
}

// Widths of texts in the canvas's font, each text measured once: the table
// is measured at several sizes, and at each the same names and verdicts
// come back in many cells.
class Breedten {
public:
    explicit Breedten(const Canvas& c) : FCanvas(c) {}

    // After the canvas's font changed size.
    void Vergeten() { FBreedten.clear(); }

    int Van(const std::string& tekst)
    {
        const auto [plek, nieuw] = FBreedten.try_emplace(tekst, 0);
        if (nieuw)
            plek->second = FCanvas.TextExtent(tekst).Breedte;
        return plek->second;
    }

private:
    const Canvas& FCanvas;
    std::unordered_map<std::string, int> FBreedten;
};

// `tekst` in lines of at most `breedte` pixels: broken at blanks, and a word
// wider than that between its characters.
std::vector<std::string> Regels(Breedten& b, const std::string& tekst, int breedte)
{
    std::vector<std::string> regels;
    std::string regel;
    const auto past = [&](const std::string& t) { return b.Van(t) <= breedte; };
    std::size_t i = 0;
    while (i < tekst.size()) {
        const std::size_t einde = std::min(tekst.find(' ', i), tekst.size());
        const std::string woord = tekst.substr(i, einde - i);
        i = einde + 1;
        const std::string samen = regel.empty() ? woord : regel + " " + woord;
        if (past(samen)) {
            regel = samen;
            continue;
        }
        if (!regel.empty())
            regels.push_back(regel);
        regel.clear();
        for (std::size_t k = 0; k < woord.size();) {
            const std::string teken = woord.substr(k, TekenLengte(woord, k));
            if (!regel.empty() && !past(regel + teken)) {
                regels.push_back(regel);
                regel.clear();
            }
            regel += teken;
            k += teken.size();
        }
    }
    if (!regel.empty() || regels.empty())
        regels.push_back(regel);
    return regels;
}

// Where the table goes at one font size: its columns and how high it gets.
struct TabelMaat {
    int RegelHoogte = 0;
    int Tussen = 0;
    int Inspringen = 0;
    int LabelBreedte = 0;
    int KolomBreedte = 0;
    int Hoogte = 0;
};

struct Tabel {
    const ScenarioVergelijking& V;
    const RapportGeometrie& G;
    Breedten& B;

    std::size_t Blokken() const { return (V.Scenarios.size() + KolommenPerBlok - 1) / KolommenPerBlok; }
    std::size_t Kolommen(std::size_t blok) const
    {
        return std::min(KolommenPerBlok, V.Scenarios.size() - blok * KolommenPerBlok);
    }
    bool NieuweModule(std::size_t r) const { return r == 0 || V.Rijen[r - 1].Module != V.Rijen[r].Module; }

    TabelMaat Meet(int punten) const
    {
        TabelMaat m;
        m.RegelHoogte = std::max(1, punten * G.LP / G.FS);
        m.Tussen = std::max(1, m.RegelHoogte / 2);
        m.Inspringen = m.Tussen;
        for (const VergelijkingRij& rij : V.Rijen) {
            m.LabelBreedte =
                std::max({m.LabelBreedte, m.Inspringen + B.Van(rij.Figuur), B.Van(ModuleKorteNaam(rij.Module))});
        }
        m.LabelBreedte = std::min(m.LabelBreedte, G.TW / 4);
        const int kolommen = static_cast<int>(std::min(KolommenPerBlok, V.Scenarios.size()));
        m.KolomBreedte = (G.TW - m.LabelBreedte) / kolommen;
        for (std::size_t b = 0; b < Blokken(); ++b) {
            std::size_t kop = 1;
            for (std::size_t k = 0; k < Kolommen(b); ++k)
                kop = std::max(kop, Regels(B, V.Scenarios[b * KolommenPerBlok + k], CelBreedte(m)).size());
            m.Hoogte += static_cast<int>(kop) * m.RegelHoogte + m.Tussen;
            for (std::size_t r = 0; r < V.Rijen.size(); ++r)
                m.Hoogte += static_cast<int>(RijRegels(m, b, r)) * m.RegelHoogte;
            m.Hoogte += m.Tussen * 2;
        }
        return m;
    }

    int CelBreedte(const TabelMaat& m) const { return m.KolomBreedte - m.Tussen; }

    std::size_t RijRegels(const TabelMaat& m, std::size_t blok, std::size_t r) const
    {
        std::size_t regels = Regels(B, V.Rijen[r].Figuur, m.LabelBreedte - m.Inspringen).size();
        for (std::size_t k = 0; k < Kolommen(blok); ++k)
            regels = std::max(
                regels,
                Regels(B, GemarkeerdeCelTekst(V.Rijen[r].Cellen[blok * KolommenPerBlok + k]), CelBreedte(m)).size());
        return regels + (NieuweModule(r) ? 1 : 0);
    }

    void Tekst(Canvas& c, int x, int y, const TabelMaat& m, const std::string& tekst, int breedte) const
    {
        int regel = 0;
        for (const std::string& deel : Regels(B, tekst, breedte)) {
            if (!deel.empty())
                c.TextOut({x, y + regel * m.RegelHoogte}, deel);
            ++regel;
        }
    }

    // Draws the table from `top` down, a failing cell in `faalKleur`; returns where it ends.
    int Tekenen(Canvas& c, const TabelMaat& m, int top, const Lettertype& gewoon, RgbKleur faalKleur) const
    {
        Lettertype faalt = gewoon;
        faalt.Kleur = faalKleur;
        int y = top;
        for (std::size_t b = 0; b < Blokken(); ++b) {
            const auto kolomX = [&](std::size_t k) {
                return G.X0 + m.LabelBreedte + static_cast<int>(k) * m.KolomBreedte + m.Tussen;
            };
            Lijn(c, {G.X0, y}, {G.X0 + G.TW, y});
            y += m.Tussen / 2;
            std::size_t kop = 1;
            for (std::size_t k = 0; k < Kolommen(b); ++k) {
                const std::string& naam = V.Scenarios[b * KolommenPerBlok + k];
                Tekst(c, kolomX(k), y, m, naam, CelBreedte(m));
                kop = std::max(kop, Regels(B, naam, CelBreedte(m)).size());
            }
            y += static_cast<int>(kop) * m.RegelHoogte + m.Tussen / 2;
            Lijn(c, {G.X0, y}, {G.X0 + G.TW, y});
            for (std::size_t r = 0; r < V.Rijen.size(); ++r) {
                const VergelijkingRij& rij = V.Rijen[r];
                const std::size_t regels = RijRegels(m, b, r);
                int rijTop = y;
                if (NieuweModule(r)) {
                    c.TextOut({G.X0, y}, ModuleKorteNaam(rij.Module));
                    rijTop += m.RegelHoogte;
                }
                Tekst(c, G.X0 + m.Inspringen, rijTop, m, rij.Figuur, m.LabelBreedte - m.Inspringen);
                for (std::size_t k = 0; k < Kolommen(b); ++k) {
                    const VergelijkingCel& cel = rij.Cellen[b * KolommenPerBlok + k];
                    if (cel.Faalt)
                        c.ZetLettertype(faalt);
                    Tekst(c, kolomX(k), rijTop, m, GemarkeerdeCelTekst(cel), CelBreedte(m));
                    if (cel.Faalt)
                        c.ZetLettertype(gewoon);
                }
                y += static_cast<int>(regels) * m.RegelHoogte;
            }
            Lijn(c, {G.X0, y}, {G.X0 + G.TW, y});
            y += m.Tussen * 2;
        }
        return y;
    }
};

}  // namespace

void ScenarioSectiesTekenen(Canvas& c, const RapportGeometrie& g, const ScenarioRapportInvoer& r,
                            const std::string& fontName, TekenKleuren kleuren)
{
    const ScenarioVergelijking& v = r.Vergelijking;
    RapportBlok blok(c, g, g.X0, g.YT);
    blok.Tekst(0, "Scenariovergelijking");
    blok.Tekst(2, "Omschrijving kruispunt:");
    blok.Tekst(3, r.Omschrijving);
    blok.Tekst(5, "Per scenario de uitkomsten bij factor 1,00, de kritieke groeifactor en het kritieke jaar;");
    blok.Tekst(6, GroeiBereikTekst(r.Bereik) + ".");
    blok.Tekst(7, GroeiJaarUitleg(KritiekJaarRij, v.Basisjaar, v.JaarlijkseGroei));
    if (v.Rijen.empty()) {
        blok.Tekst(8, "Geen van de modules heeft verkeer in een van de scenario's.");
        return;
    }

    // The legend sits above the footer; the table takes what lies between,
    // in a smaller font when the page's is too large for it.
    const int legendaTop = g.PH - 2 * g.LP - 2 * g.LP;
    const int tabelTop = RapportRij(g, g.YT, 9);
    const Lettertype pagina{fontName, g.FS, kleuren.Voorgrond};
    Lettertype tabel = pagina;
    Breedten breedten(c);
    const Tabel t{v, g, breedten};
    TabelMaat maat;
    int gemeten = 0;
    const auto past = [&](int punten) {
        tabel.Punten = punten;
        c.ZetLettertype(tabel);
        breedten.Vergeten();
        maat = t.Meet(punten);
        gemeten = punten;
        return tabelTop + maat.Hoogte <= legendaTop;
    };
    // Else the largest size that fits, found by halving the sizes left: a
    // smaller font never makes the table higher, and a page of thousands of
    // pixels has dozens of sizes to try.
    int punten = g.FS;
    if (!past(punten)) {
        int onder = 1;  // also when no size fits
        int boven = punten;
        while (boven - onder > 1) {
            const int midden = (onder + boven) / 2;
            (past(midden) ? onder : boven) = midden;
        }
        punten = onder;
    }
    if (gemeten != punten)
        past(punten);
    t.Tekenen(c, maat, tabelTop, tabel, FaalKleurOp(kleuren.Achtergrond));

    c.ZetLettertype(pagina);
    RapportBlok legenda(c, g, g.X0, legendaTop);
    legenda.Tekst(0, VergelijkingLegenda());
    legenda.Tekst(1, GroeiKritiekUitleg);
}

}  // namespace vdl
