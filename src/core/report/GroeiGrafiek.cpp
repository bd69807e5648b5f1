#include "report/GroeiGrafiek.h"

#include "groei/GroeiTeksten.h"
#include "model/GetalTekst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace vdl {

namespace {

bool IsDonker(RgbKleur kleur)
{
    return 299 * kleur.Rood + 587 * kleur.Groen + 114 * kleur.Blauw < 128000;
}

RgbKleur Menging(RgbKleur van, RgbKleur naar, long double deel)
{
    const auto kanaal = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(Rond(a + (b - a) * deel));
    };
    return {kanaal(van.Rood, naar.Rood), kanaal(van.Groen, naar.Groen), kanaal(van.Blauw, naar.Blauw)};
}

struct PuntF {
    long double X = 0;
    long double Y = 0;
};

Punt Afgerond(PuntF p)
{
    return {Rond(p.X), Rond(p.Y)};
}

// The part of the segment a-b inside `r`, if any.
std::optional<std::pair<PuntF, PuntF>> Knip(PuntF a, PuntF b, const Rechthoek& r)
{
    const long double dx = b.X - a.X;
    const long double dy = b.Y - a.Y;
    const std::array<long double, 4> p = {-dx, dx, -dy, dy};
    const std::array<long double, 4> q = {a.X - r.Links, r.Rechts - a.X, a.Y - r.Boven, r.Onder - a.Y};
    long double t0 = 0;
    long double t1 = 1;
    for (std::size_t i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return std::pair{PuntF{a.X + t0 * dx, a.Y + t0 * dy}, PuntF{a.X + t1 * dx, a.Y + t1 * dy}};
}

bool Overlapt(const Rechthoek& a, const Rechthoek& b)
{
    return a.Links < b.Rechts && b.Links < a.Rechts && a.Boven < b.Onder && b.Boven < a.Onder;
}

// A round step that divides `span` into about `intervallen` parts: 1, 2, 2,5 or 5 times a power of ten.
long double RondeStap(long double span, int intervallen)
{
    const long double ruw = span / intervallen;
    const long double macht = std::pow(10.0L, std::floor(std::log10(ruw)));
    for (const long double veelvoud : {1.0L, 2.0L, 2.5L, 5.0L})
        if (veelvoud * macht >= ruw * (1 - 1e-9L))
            return veelvoud * macht;
    return 10 * macht;
}

// Decimals enough to write every multiple of `stap`.
int Decimalen(long double stap)
{
    for (int d = 0; d < 3; ++d) {
        const long double geschaald = stap * std::pow(10.0L, d);
        if (std::fabs(geschaald - std::round(geschaald)) < 1e-6L)
            return d;
    }
    return 3;
}

// Steps of the factor scale in hundredths, the finest first.
constexpr std::array<int, 14> FactorStappen = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000};

class Grafiek {
public:
    Grafiek(Canvas& c, const Rechthoek& kader, const GroeiModuleResultaat& m, const GroeiBereik& bereik,
            const GrafiekOpmaak& opmaak)
        : C(c), FKader(kader), M(m), FBereik(bereik), FOpmaak(opmaak),
          FTitel{opmaak.FontName, opmaak.Punten, opmaak.Kleuren.Voorgrond},
          FSchaal{opmaak.FontName, std::max(1, Rond(opmaak.Punten * 0.85L)), opmaak.Kleuren.Voorgrond},
          FCurveKleur(CurveKleur(opmaak.Kleuren)), FGrensKleur(GrensKleur(opmaak.Kleuren)),
          FRasterKleur(Menging(opmaak.Kleuren.Achtergrond, opmaak.Kleuren.Voorgrond, 0.2L)),
          FLabel{FSchaal.Naam, FSchaal.Punten, FGrensKleur}
    {
    }

    void Tekenen()
    {
        C.ZetPenseel({false, FOpmaak.Kleuren.Achtergrond});
        C.ZetLettertype(FTitel);
        const int titelHoogte = C.TextExtent("Ag").Hoogte;
        C.TextOut({FKader.Links, FKader.Boven}, GroeiModuleTitel(M.Module));
        C.ZetLettertype(FSchaal);
        FRegel = C.TextExtent("Ag").Hoogte;
        if (!M.Figuur.empty())
            C.TextOut({FKader.Links, FKader.Boven + titelHoogte},
                      M.Figuur + (M.Eenheid.empty() ? "" : " (" + M.Eenheid + ")"));

        WaardeSchaalBepalen();
        if (!VlakBepalen(FKader.Boven + titelHoogte + FRegel + FRegel / 2))
            return;
        FactorSchaalBepalen();
        CurveBepalen();

        AssenTekenen();
        HuidigTekenen();
        GrenzenTekenen();
        CurveTekenen();
        KritiekePuntenTekenen();
    }

private:
    long double X(long double honderdsten) const
    {
        return FVlak.Links + (honderdsten - FXVan) / (FXTot - FXVan) * (FVlak.Rechts - FVlak.Links);
    }
    long double Y(long double waarde) const
    {
        return FVlak.Onder - (waarde - FYVan) / (FYTot - FYVan) * (FVlak.Onder - FVlak.Boven);
    }
    bool BinnenFactoren(int honderdsten) const { return honderdsten >= FXVan && honderdsten <= FXTot; }

    // The values shown: the curve, the point at 1,00 and the limits, from 0
    // for a figure that cannot go below it. A ratio far beyond its limit is
    // cut off at three times the limit, so the limit stays readable.
    void WaardeSchaalBepalen()
    {
        std::vector<long double> waarden;
        for (const GroeiPunt& p : M.Curve)
            if (p.Waarde)
                waarden.push_back(*p.Waarde);
        long double grootsteLijn = 0;
        for (const GroeiGrens& g : M.Grenzen) {
            if (g.Lijn) {
                waarden.push_back(*g.Lijn);
                grootsteLijn = std::max(grootsteLijn, static_cast<long double>(*g.Lijn));
            }
        }
        long double laag = 0;
        long double hoog = 1;
        if (!waarden.empty()) {
            laag = std::min(0.0L, *std::min_element(waarden.begin(), waarden.end()));
            hoog = *std::max_element(waarden.begin(), waarden.end());
        }
        if (M.Eenheid.empty() && grootsteLijn > 0)
            hoog = std::min(hoog, 3 * grootsteLijn);
        if (hoog - laag <= 0)
            hoog = laag + 1;
        FYStap = RondeStap(hoog - laag, 5);
        FYVan = std::floor(laag / FYStap + 1e-9L) * FYStap;
        FYTot = std::ceil(hoog / FYStap - 1e-9L) * FYStap;
        if (FYTot <= FYVan)
            FYTot = FYVan + FYStap;
    }

    std::string WaardeTekst(long double waarde) const
    {
        return RealToString(static_cast<double>(waarde), Decimalen(FYStap));
    }

    // The plot inside the frame: the value scale's texts on the left, the
    // factor scale and its caption below. False when there is no room.
    bool VlakBepalen(int boven)
    {
        int breedste = 0;
        for (long double w = FYVan; w <= FYTot + FYStap / 2; w += FYStap)
            breedste = std::max(breedste, C.TextExtent(WaardeTekst(w)).Breedte);
        const int halveFactor = C.TextExtent("0,00").Breedte / 2 + 2;
        FVlak = {FKader.Links + breedste + FRegel / 2, boven, FKader.Rechts - halveFactor,
                 FKader.Onder - 2 * FRegel - FRegel / 2};
        return FVlak.Rechts - FVlak.Links > 4 * FRegel && FVlak.Onder - FVlak.Boven > 3 * FRegel;
    }

    // From Van to Tot; a range of one factor gets a little room on both sides.
    void FactorSchaalBepalen()
    {
        FXVan = FBereik.Van;
        FXTot = FBereik.Tot;
        if (FXTot == FXVan) {
            FXVan = std::max(0, FXVan - 10);
            FXTot += 10;
        }
        const int tekstBreedte = C.TextExtent("00,00").Breedte + FRegel;
        FXStap = FactorStappen.back();
        for (const int stap : FactorStappen) {
            if ((FXTot - FXVan) / stap * tekstBreedte <= FVlak.Rechts - FVlak.Links) {
                FXStap = stap;
                break;
            }
        }
    }

    // The curve in pixels, cut to the plot; a factor without a figure breaks it.
    void CurveBepalen()
    {
        for (std::size_t i = 0; i < M.Curve.size(); ++i) {
            const GroeiPunt& p = M.Curve[i];
            if (!p.Waarde)
                continue;
            const PuntF punt{X(p.Factor), Y(*p.Waarde)};
            const bool vorigeHeeftWaarde = i > 0 && M.Curve[i - 1].Waarde;
            const bool volgendeHeeftWaarde = i + 1 < M.Curve.size() && M.Curve[i + 1].Waarde;
            if (vorigeHeeftWaarde) {
                const GroeiPunt& v = M.Curve[i - 1];
                if (const auto deel = Knip({X(v.Factor), Y(*v.Waarde)}, punt, FVlak))
                    FCurve.push_back(*deel);
            } else if (!volgendeHeeftWaarde && Knip(punt, punt, FVlak)) {
                // A figure between two factors without one still shows, as a dot.
                FLossePunten.push_back(Afgerond(punt));
            }
        }
    }

    void AssenTekenen()
    {
        const int tik = std::max(2, FRegel / 4);
        C.ZetPen({FRasterKleur, 1, PenStijl::Doorgetrokken});
        for (long double w = FYVan; w <= FYTot + FYStap / 2; w += FYStap) {
            const int y = Rond(Y(w));
            Lijn(C, {FVlak.Links, y}, {FVlak.Rechts, y});
        }
        const int eersteFactor = (FXVan + FXStap - 1) / FXStap * FXStap;
        for (int f = eersteFactor; f <= FXTot; f += FXStap) {
            const int x = Rond(X(f));
            Lijn(C, {x, FVlak.Boven}, {x, FVlak.Onder});
        }

        C.ZetPen({FOpmaak.Kleuren.Voorgrond, FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
        C.Polygon({{FVlak.Links, FVlak.Boven},
                   {FVlak.Rechts, FVlak.Boven},
                   {FVlak.Rechts, FVlak.Onder},
                   {FVlak.Links, FVlak.Onder}});
        for (long double w = FYVan; w <= FYTot + FYStap / 2; w += FYStap) {
            const int y = Rond(Y(w));
            Lijn(C, {FVlak.Links - tik, y}, {FVlak.Links, y});
            const std::string tekst = WaardeTekst(w);
            const TekstMaat maat = C.TextExtent(tekst);
            C.TextOut({FVlak.Links - tik - 2 - maat.Breedte, y - maat.Hoogte / 2}, tekst);
        }
        for (int f = eersteFactor; f <= FXTot; f += FXStap) {
            const int x = Rond(X(f));
            Lijn(C, {x, FVlak.Onder}, {x, FVlak.Onder + tik});
            const std::string tekst = FactorTekst(f);
            C.TextOut({x - C.TextExtent(tekst).Breedte / 2, FVlak.Onder + tik}, tekst);
        }
        const std::string onderschrift = "Factor op de intensiteiten";
        const int breedte = C.TextExtent(onderschrift).Breedte;
        const int links = std::clamp((FVlak.Links + FVlak.Rechts - breedte) / 2, FKader.Links,
                                     std::max(FKader.Links, FKader.Rechts - breedte));
        C.TextOut({links, FVlak.Onder + tik + FRegel}, onderschrift);
    }

    // A dotted upright line at 1,00 and the figure there as an open circle.
    void HuidigTekenen()
    {
        if (!BinnenFactoren(HuidigeFactor))
            return;
        const int x = Rond(X(HuidigeFactor));
        C.ZetPen({FOpmaak.Kleuren.Voorgrond, FOpmaak.LijnDikte, PenStijl::Gestippeld});
        Lijn(C, {x, FVlak.Boven}, {x, FVlak.Onder});
        // Right of the line, or left of it when the range ends there.
        const int breedte = C.TextExtent("huidig").Breedte;
        const int links = x + 2 + breedte <= FVlak.Rechts ? x + 2 : x - 2 - breedte;
        Bezet({links, FVlak.Boven + 1, links + breedte, FVlak.Boven + 1 + FRegel});
        C.TextOut({links, FVlak.Boven + 1}, "huidig");
    }

    void GrenzenTekenen()
    {
        C.ZetPen({FGrensKleur, FOpmaak.LijnDikte, PenStijl::Gestreept});
        for (const GroeiGrens& g : M.Grenzen) {
            if (!g.Lijn || *g.Lijn < FYVan || *g.Lijn > FYTot)
                continue;
            const int y = Rond(Y(*g.Lijn));
            Lijn(C, {FVlak.Links, y}, {FVlak.Rechts, y});
            FGrensLabels.push_back({{FVlak.Rechts, y}, g.LijnTekst});
        }
    }

    void CurveTekenen()
    {
        C.ZetPen({FCurveKleur, 2 * FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
        // One line through the pixels, a new start only after a break.
        std::optional<Punt> pen;
        for (const auto& [van, naar] : FCurve) {
            const Punt begin = Afgerond(van);
            const Punt eind = Afgerond(naar);
            if (pen != begin) {
                C.MoveTo(begin);
                pen = begin;
            }
            if (eind != *pen) {
                C.LineTo(eind);
                pen = eind;
            }
        }
        C.ZetPenseel({true, FCurveKleur});
        for (const Punt& punt : FLossePunten)
            C.Ellipse(CirkelRechthoek(punt, std::max(2, FRegel / 5)));
        C.ZetPenseel({false, FCurveKleur});
        // The limits' captions at the right end of their lines, clear of the curve.
        C.ZetLettertype(FLabel);
        for (const auto& [anker, tekst] : FGrensLabels) {
            const TekstMaat maat = C.TextExtent(tekst);
            const int links = anker.X - maat.Breedte - 3;
            const int rechtsLinks = FVlak.Links + 3;
            Label({{links, anker.Y - maat.Hoogte}, {links, anker.Y + 1}, {rechtsLinks, anker.Y - maat.Hoogte},
                   {rechtsLinks, anker.Y + 1}},
                  tekst, maat);
        }
        C.ZetLettertype(FSchaal);
    }

    const GroeiPunt* PuntBij(int honderdsten) const
    {
        if (honderdsten == HuidigeFactor)
            return &M.Huidig;
        for (const GroeiPunt& p : M.Curve)
            if (p.Factor == honderdsten)
                return &p;
        return nullptr;
    }

    // The open circle at 1,00, a filled one at each critical factor, and the
    // verdict beside it; a limit the range does not reach gets a note in a corner.
    void KritiekePuntenTekenen()
    {
        const int straal = std::max(3, FRegel / 4);
        if (BinnenFactoren(HuidigeFactor) && M.Huidig.Waarde && *M.Huidig.Waarde >= FYVan && *M.Huidig.Waarde <= FYTot) {
            C.ZetPen({FOpmaak.Kleuren.Voorgrond, FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
            C.ZetPenseel({true, FOpmaak.Kleuren.Achtergrond});
            C.Ellipse(CirkelRechthoek(Afgerond({X(HuidigeFactor), Y(*M.Huidig.Waarde)}), straal));
        }
        C.ZetLettertype(FLabel);
        int notities = 0;
        for (const GroeiGrens& g : M.Grenzen) {
            const std::string plaats = g.Plaats.empty() ? "" : " (" + g.Plaats + ")";
            if (g.Uitkomst == GroeiUitkomst::NietBereikt) {
                const std::string tekst = g.Naam + " niet bereikt t/m " + FactorTekst(FBereik.Tot);
                const TekstMaat maat = C.TextExtent(tekst);
                const int y = FVlak.Boven + 2 + notities++ * maat.Hoogte;
                Label({{FVlak.Links + 3, y}, {FVlak.Rechts - 3 - maat.Breedte, y},
                       {FVlak.Links + 3, FVlak.Onder - 2 - (notities)*maat.Hoogte}},
                      tekst, maat);
                continue;
            }
            const int factor = g.Uitkomst == GroeiUitkomst::AlBijHuidig ? HuidigeFactor : g.Factor;
            const std::string tekst =
                g.Naam + (g.Uitkomst == GroeiUitkomst::AlBijHuidig ? " al bij " : " bij ") + FactorTekst(factor) + plaats;
            if (!BinnenFactoren(factor))
                continue;
            const GroeiPunt* punt = PuntBij(factor);
            const long double y = punt && punt->Waarde ? Y(*punt->Waarde) : FVlak.Boven + FRegel;
            // A figure beyond the scale (a ratio cut off) keeps its caption at the plot's edge.
            const PuntF anker{X(factor), std::clamp<long double>(y, FVlak.Boven, FVlak.Onder)};
            if (punt && punt->Waarde && y >= FVlak.Boven && y <= FVlak.Onder) {
                C.ZetPen({FGrensKleur, FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
                C.ZetPenseel({true, FGrensKleur});
                C.Ellipse(CirkelRechthoek(Afgerond(anker), straal));
            } else {
                // No figure at that factor (the formula stops there): an upright mark.
                C.ZetPen({FGrensKleur, FOpmaak.LijnDikte, PenStijl::Gestreept});
                Lijn(C, {Rond(anker.X), FVlak.Boven}, {Rond(anker.X), FVlak.Onder});
            }
            const TekstMaat maat = C.TextExtent(tekst);
            const Punt a = Afgerond(anker);
            const int d = straal + 2;
            // Beside the point, then further up or down, left or right of it.
            std::vector<Punt> plaatsen;
            for (const int dy : {-maat.Hoogte - d, d, -2 * maat.Hoogte - d, maat.Hoogte + d, -3 * maat.Hoogte - d,
                                 2 * maat.Hoogte + d})
                for (const int x : {a.X - maat.Breedte - d, a.X + d})
                    plaatsen.push_back({x, a.Y + dy});
            Label(plaatsen, tekst, maat, a, straal);
        }
        C.ZetLettertype(FSchaal);
    }

    // `tekst` on a patch of background at the first of `plaatsen` (top-left
    // corners, moved into the plot) that covers the least of the curve and
    // nothing of other captions. A caption that ends up away from the point
    // `wijzer` it belongs to gets a thin line to it.
    void Label(const std::vector<Punt>& plaatsen, const std::string& tekst, TekstMaat maat,
               std::optional<Punt> wijzer = std::nullopt, int straal = 0)
    {
        // A caption wider than the plot in a font that fits.
        const int ruimte = FVlak.Rechts - FVlak.Links - 4;
        if (maat.Breedte > ruimte) {
            Lettertype kleiner = FLabel;
            kleiner.Punten = std::max(1, FLabel.Punten * ruimte / maat.Breedte);
            C.ZetLettertype(kleiner);
            maat = C.TextExtent(tekst);
        }
        std::optional<Rechthoek> gekozen;
        int minsteBedekking = 0;
        for (const Punt& p : plaatsen) {
            const Rechthoek r = BinnenVlak({p.X - 1, p.Y, p.X + maat.Breedte + 1, p.Y + maat.Hoogte});
            const int bedekking = Bedekking(r);
            if (!gekozen || bedekking < minsteBedekking) {
                gekozen = r;
                minsteBedekking = bedekking;
            }
            if (bedekking == 0)
                break;
        }
        const Rechthoek r = *gekozen;
        if (wijzer) {
            const Punt rand{std::clamp(wijzer->X, r.Links, r.Rechts), std::clamp(wijzer->Y, r.Boven, r.Onder)};
            if (std::hypot(rand.X - wijzer->X, rand.Y - wijzer->Y) > straal + 6) {
                C.ZetPen({FGrensKleur, FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
                Lijn(C, *wijzer, rand);
            }
        }
        C.ZetPen({FOpmaak.Kleuren.Achtergrond, 1, PenStijl::Doorgetrokken});
        C.ZetPenseel({true, FOpmaak.Kleuren.Achtergrond});
        C.Polygon({{r.Links, r.Boven}, {r.Rechts, r.Boven}, {r.Rechts, r.Onder}, {r.Links, r.Onder}});
        C.ZetPenseel({false, FOpmaak.Kleuren.Achtergrond});
        C.TextOut({r.Links + 1, r.Boven}, tekst);
        C.ZetLettertype(FLabel);
        Bezet(r);
    }

    Rechthoek BinnenVlak(Rechthoek r) const
    {
        const int dx = std::max(0, FVlak.Links + 1 - r.Links) - std::max(0, r.Rechts - (FVlak.Rechts - 1));
        const int dy = std::max(0, FVlak.Boven + 1 - r.Boven) - std::max(0, r.Onder - (FVlak.Onder - 1));
        return {r.Links + dx, r.Boven + dy, r.Rechts + dx, r.Onder + dy};
    }

    // How much of the drawing `r` would hide: another caption weighs far more than a piece of the curve.
    int Bedekking(const Rechthoek& r) const
    {
        int bedekking = 0;
        for (const Rechthoek& b : FBezet)
            if (Overlapt(r, b))
                bedekking += 1000;
        for (const auto& [van, naar] : FCurve)
            if (Knip(van, naar, r))
                ++bedekking;
        return bedekking;
    }

    void Bezet(const Rechthoek& r) { FBezet.push_back(r); }

    Canvas& C;
    Rechthoek FKader;
    const GroeiModuleResultaat& M;
    GroeiBereik FBereik;
    const GrafiekOpmaak& FOpmaak;
    Lettertype FTitel;
    Lettertype FSchaal;
    RgbKleur FCurveKleur;
    RgbKleur FGrensKleur;
    RgbKleur FRasterKleur;
    Lettertype FLabel;  // the captions of limits and critical points
    int FRegel = 0;  // line height of the scales' font
    Rechthoek FVlak;
    long double FYVan = 0, FYTot = 1, FYStap = 1;
    int FXVan = 0, FXTot = 1, FXStap = 1;
    std::vector<std::pair<PuntF, PuntF>> FCurve;
    std::vector<Punt> FLossePunten;
    std::vector<std::pair<Punt, std::string>> FGrensLabels;
    std::vector<Rechthoek> FBezet;
};

}  // namespace

RgbKleur CurveKleur(const TekenKleuren& kleuren)
{
    return IsDonker(kleuren.Achtergrond) ? RgbKleur{110, 175, 255} : RgbKleur{0, 84, 166};
}

RgbKleur GrensKleur(const TekenKleuren& kleuren)
{
    return IsDonker(kleuren.Achtergrond) ? RgbKleur{255, 120, 105} : RgbKleur{196, 0, 0};
}

void GroeiGrafiekTekenen(Canvas& c, const Rechthoek& kader, const GroeiModuleResultaat& module,
                         const GroeiBereik& bereik, const GrafiekOpmaak& opmaak)
{
    Grafiek(c, kader, module, bereik, opmaak).Tekenen();
}

}  // namespace vdl
