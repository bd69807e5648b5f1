#include "report/GroeiGrafiek.h"

#include "groei/GroeiTeksten.h"
#include "model/GetalTekst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

// A caption to place inside the plot.
struct Onderschrift {
    std::string Tekst;
    Lettertype Letter;
    std::vector<Punt> Plaatsen;  // top-left corners of the text, the best first
    std::optional<Punt> Wijzer;  // the point it belongs to
    int Straal = 0;              // of the mark at that point
    bool Vast = false;           // elsewhere only when none of its places is free
};

// A caption where it goes: its patch of background and its font.
struct GeplaatstOnderschrift {
    std::string Tekst;
    Lettertype Letter;
    Rechthoek Vlak;
    std::optional<Punt> Wijzer;
    int Straal = 0;
};

class Grafiek {
public:
    Grafiek(Canvas& c, const Rechthoek& kader, const GroeiModuleResultaat& m, const GroeiBereik& bereik,
            const GrafiekOpmaak& opmaak, std::optional<GrafiekJaren> jaren)
        : C(c),
          FKader(kader),
          M(m),
          FBereik(bereik),
          FOpmaak(opmaak),
          FJaren(jaren && jaren->JaarlijkseGroei > 0 ? jaren : std::nullopt),
          FTitel{opmaak.FontName, opmaak.Punten, opmaak.Kleuren.Voorgrond},
          FSchaal{opmaak.FontName, std::max(1, Rond(opmaak.Punten * 0.85L)), opmaak.Kleuren.Voorgrond},
          FCurveKleur(CurveKleur(opmaak.Kleuren)),
          FGrensKleur(GrensKleur(opmaak.Kleuren)),
          FRasterKleur(Menging(opmaak.Kleuren.Achtergrond, opmaak.Kleuren.Voorgrond, 0.2L)),
          FLabel{FSchaal.Naam, FSchaal.Punten, FGrensKleur}
    {}

    void Tekenen()
    {
        C.ZetPenseel({false, FOpmaak.Kleuren.Achtergrond});
        C.ZetLettertype(FTitel);
        const int titelHoogte = C.TextExtent("Ag").Hoogte;
        C.TextOut({FKader.Links, FKader.Boven}, ModuleTitel(M.Module));
        C.ZetLettertype(FSchaal);
        FRegel = C.TextExtent("Ag").Hoogte;
        const std::string figuur = M.Figuur.empty() ? "" : M.Figuur + (M.Eenheid.empty() ? "" : " (" + M.Eenheid + ")");
        if (!figuur.empty())
            C.TextOut({FKader.Links, FKader.Boven + titelHoogte}, figuur);

        WaardeSchaalBepalen();
        const int jaarRegel = FJaren ? FRegel + Tik() : 0;
        if (!VlakBepalen(FKader.Boven + titelHoogte + FRegel + FRegel / 2 + jaarRegel))
            return;
        FactorSchaalBepalen();
        CurveBepalen();

        AssenTekenen();
        if (FJaren)
            JaarSchaalTekenen(FKader.Boven + titelHoogte, figuur.empty() ? 0 : C.TextExtent(figuur).Breedte);
        HuidigTekenen();
        GrenzenTekenen();
        CurveTekenen();
        KritiekePuntenTekenen();
        OnderschriftenTekenen();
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

    // The factor where a limit fails first.
    static int KritiekeFactor(const GroeiGrens& g)
    {
        return g.Uitkomst == GroeiUitkomst::AlBijHuidig ? HuidigeFactor : g.Factor;
    }

    // The values shown: the curve, the point at 1,00, the critical points
    // and the limits, from 0 for a figure that cannot go below it. A ratio
    // far beyond its limit is cut off at three times the limit, so the
    // limit stays readable.
    void WaardeSchaalBepalen()
    {
        std::vector<long double> waarden;
        for (const GroeiPunt& p : M.Curve)
            if (p.Waarde)
                waarden.push_back(*p.Waarde);
        if (M.Huidig.Waarde)
            waarden.push_back(*M.Huidig.Waarde);
        long double grootsteLijn = 0;
        for (const GroeiGrens& g : M.Grenzen) {
            if (g.Lijn) {
                waarden.push_back(*g.Lijn);
                grootsteLijn = std::max(grootsteLijn, static_cast<long double>(*g.Lijn));
            }
            if (g.Waarde && g.Uitkomst != GroeiUitkomst::NietBereikt)
                waarden.push_back(*g.Waarde);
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
        // A limit at the top of the scale stays clear of the frame.
        if (FYTot <= FYVan || (grootsteLijn > 0 && FYTot <= grootsteLijn * (1 + 1e-9L)))
            FYTot += FYStap;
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
        // Captions keep clear of the frame's lines, whatever their width.
        const int rand = FOpmaak.LijnDikte / 2 + 1;
        FBinnen = {FVlak.Links + rand, FVlak.Boven + rand, FVlak.Rechts - rand, FVlak.Onder - rand};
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

    // The figures the line runs through: those of the range's factors, and
    // the point at 1,00 and each critical point where they fall between
    // two of them, so that every marked point lies on the line.
    std::vector<std::pair<int, std::optional<double>>> CurvePunten() const
    {
        std::vector<std::pair<int, std::optional<double>>> punten;
        punten.reserve(M.Curve.size() + M.Grenzen.size() + 1);
        for (const GroeiPunt& p : M.Curve)
            punten.emplace_back(p.Factor, p.Waarde);
        const auto erbij = [&](int factor, std::optional<double> waarde) {
            if (!BinnenFactoren(factor))
                return;
            const auto plek = std::lower_bound(punten.begin(), punten.end(), factor,
                                               [](const auto& punt, int f) { return punt.first < f; });
            if (plek == punten.end() || plek->first != factor)
                punten.emplace(plek, factor, waarde);
        };
        erbij(HuidigeFactor, M.Huidig.Waarde);
        for (const GroeiGrens& g : M.Grenzen)
            if (g.Uitkomst == GroeiUitkomst::BinnenBereik)
                erbij(g.Factor, g.Waarde);
        return punten;
    }

    // The curve in pixels, cut to the plot; a factor without a figure breaks it.
    void CurveBepalen()
    {
        const auto punten = CurvePunten();
        for (std::size_t i = 0; i < punten.size(); ++i) {
            const auto& [factor, waarde] = punten[i];
            if (!waarde)
                continue;
            const PuntF punt{X(factor), Y(*waarde)};
            const bool vorigeHeeftWaarde = i > 0 && punten[i - 1].second;
            const bool volgendeHeeftWaarde = i + 1 < punten.size() && punten[i + 1].second;
            if (vorigeHeeftWaarde) {
                const auto& [vorigeFactor, vorigeWaarde] = punten[i - 1];
                if (const auto deel = Knip({X(vorigeFactor), Y(*vorigeWaarde)}, punt, FVlak))
                    FCurve.push_back(*deel);
            } else if (!volgendeHeeftWaarde && Knip(punt, punt, FVlak)) {
                // A figure between two factors without one still shows, as a dot.
                FLossePunten.push_back(Afgerond(punt));
            }
        }
    }

    int Tik() const { return std::max(2, FRegel / 4); }

    // The factor in hundredths the growth reaches `jaren` years after the base year.
    long double JaarFactor(int jaren) const
    {
        return HuidigeFactor * std::pow(1 + FJaren->JaarlijkseGroei / 10000.0L, static_cast<long double>(jaren));
    }

    // The years from the base year on, ticked along the top of the plot and
    // labelled every few years, as far apart as their texts need; the scale's
    // caption at the right end of the figure's line when it fits beside it.
    void JaarSchaalTekenen(int figuurRegel, int figuurBreedte)
    {
        const int basisjaar = FJaren->Basisjaar;
        int eerste = 0;
        while (JaarFactor(eerste) < FXVan)
            ++eerste;
        if (JaarFactor(eerste) > FXTot)
            return;
        int laatste = eerste;
        while (JaarFactor(laatste + 1) <= FXTot)
            ++laatste;
        const auto x = [&](int jaren) { return X(JaarFactor(jaren)); };

        // Labels on whole multiples of the step; the years lie closest at the
        // left, where the growth has added least, so the first two decide.
        const int tekstBreedte = C.TextExtent("0000").Breedte + FRegel;
        constexpr std::array<int, 15> JaarStappen = {1,   2,   5,   10,   20,   25,   50,   100,
                                                     200, 250, 500, 1000, 2000, 5000, 10000};
        const auto eersteVeelvoud = [&](int stap) { return (basisjaar + eerste + stap - 1) / stap * stap - basisjaar; };
        int stap = JaarStappen.back();
        for (const int s : JaarStappen) {
            const int eersteLabel = eersteVeelvoud(s);
            if (eersteLabel + s > laatste || x(eersteLabel + s) - x(eersteLabel) >= tekstBreedte) {
                stap = s;
                break;
            }
        }

        const int tik = Tik();
        C.ZetPen({FOpmaak.Kleuren.Voorgrond, FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
        // Shorter ticks between the labels, on the finest step that divides
        // theirs and keeps them apart enough to count.
        for (const int s : JaarStappen) {
            if (s >= stap)
                break;
            if (stap % s != 0 || x(eersteVeelvoud(s) + s) - x(eersteVeelvoud(s)) < std::max(4, FRegel / 2))
                continue;
            for (int j = eersteVeelvoud(s); j <= laatste; j += s) {
                const int px = Rond(x(j));
                Lijn(C, {px, FVlak.Boven - std::max(1, tik / 2)}, {px, FVlak.Boven});
            }
            break;
        }
        for (int j = eersteVeelvoud(stap); j <= laatste; j += stap) {
            const int px = Rond(x(j));
            Lijn(C, {px, FVlak.Boven - tik}, {px, FVlak.Boven});
            const std::string tekst = std::to_string(basisjaar + j);
            const TekstMaat maat = C.TextExtent(tekst);
            const int links = px - maat.Breedte / 2;
            // Clear of the value scale's texts on the left, and within the frame.
            if (links < FVlak.Links - tik || links + maat.Breedte > FKader.Rechts)
                continue;
            C.TextOut({links, FVlak.Boven - tik - maat.Hoogte}, tekst);
        }

        // The longest caption that fits beside the figure's name.
        const std::string groei = PercentageTekst(FJaren->JaarlijkseGroei);
        for (const std::string& onderschrift :
             {"Jaar bij " + groei + " % per jaar", "Jaar bij " + groei + " %/j", std::string("Jaar")}) {
            const int breedte = C.TextExtent(onderschrift).Breedte;
            if (FKader.Rechts - breedte >= FKader.Links + figuurBreedte + FRegel) {
                C.TextOut({FKader.Rechts - breedte, figuurRegel}, onderschrift);
                break;
            }
        }
    }

    void AssenTekenen()
    {
        const int tik = Tik();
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

    // A dotted upright line at 1,00, "huidig" at its top.
    void HuidigTekenen()
    {
        if (!BinnenFactoren(HuidigeFactor))
            return;
        const int x = Rond(X(HuidigeFactor));
        C.ZetPen({FOpmaak.Kleuren.Voorgrond, FOpmaak.LijnDikte, PenStijl::Gestippeld});
        Lijn(C, {x, FVlak.Boven}, {x, FVlak.Onder});
        FLijnen.push_back({{static_cast<long double>(x), static_cast<long double>(FVlak.Boven)},
                           {static_cast<long double>(x), static_cast<long double>(FVlak.Onder)}});
        // Right of the line, or left of it when the range ends there.
        const int breedte = C.TextExtent("huidig").Breedte;
        FOnderschriften.push_back({"huidig",
                                   FSchaal,
                                   {{x + 2, FBinnen.Boven},
                                    {x - 2 - breedte, FBinnen.Boven},
                                    {x + 2, FBinnen.Onder - FRegel},
                                    {x - 2 - breedte, FBinnen.Onder - FRegel}},
                                   std::nullopt,
                                   0,
                                   true});
    }

    // Each limit as a dashed line, its caption at the line's right end, above or below it.
    void GrenzenTekenen()
    {
        C.ZetPen({FGrensKleur, FOpmaak.LijnDikte, PenStijl::Gestreept});
        C.ZetLettertype(FLabel);
        for (const GroeiGrens& g : M.Grenzen) {
            if (!g.Lijn || *g.Lijn < FYVan || *g.Lijn > FYTot)
                continue;
            const int y = Rond(Y(*g.Lijn));
            Lijn(C, {FVlak.Links, y}, {FVlak.Rechts, y});
            FLijnen.push_back({{static_cast<long double>(FVlak.Links), static_cast<long double>(y)},
                               {static_cast<long double>(FVlak.Rechts), static_cast<long double>(y)}});
            // At the right end, then the left, then further in; above the line, then below it.
            const TekstMaat maat = C.TextExtent(g.LijnTekst);
            const int rechts = FBinnen.Rechts - maat.Breedte - 3;
            const int links = FBinnen.Links + 3;
            Onderschrift o{g.LijnTekst, FLabel, {}, std::nullopt, 0, true};
            for (const int x : {rechts, links, links + (rechts - links) / 2, links + (rechts - links) * 3 / 4,
                                links + (rechts - links) / 4})
                for (const int boven : {y - maat.Hoogte - 1, y + 2})
                    o.Plaatsen.push_back({x, boven});
            FGrensOnderschriften.push_back(std::move(o));
        }
        C.ZetLettertype(FSchaal);
    }

    // One line through the pixels, a new start only after a break.
    void CurveTekenen()
    {
        C.ZetPen({FCurveKleur, 2 * FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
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
    }

    // The open circle at 1,00, a filled one at each critical factor with its
    // verdict beside it; a limit the range does not reach, or one that fails
    // before the range begins, gets a note instead.
    void KritiekePuntenTekenen()
    {
        const int straal = std::max(3, FRegel / 4);
        if (BinnenFactoren(HuidigeFactor) && M.Huidig.Waarde && *M.Huidig.Waarde >= FYVan &&
            *M.Huidig.Waarde <= FYTot) {
            C.ZetPen({FOpmaak.Kleuren.Voorgrond, FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
            C.ZetPenseel({true, FOpmaak.Kleuren.Achtergrond});
            const Rechthoek cirkel = CirkelRechthoek(Afgerond({X(HuidigeFactor), Y(*M.Huidig.Waarde)}), straal);
            C.Ellipse(cirkel);
            Bezet(cirkel, (FOpmaak.LijnDikte + 1) / 2 + 1);
        }
        C.ZetLettertype(FLabel);
        for (const GroeiGrens& g : M.Grenzen) {
            const std::string plaats = g.Plaats.empty() ? "" : " (" + g.Plaats + ")";
            if (g.Uitkomst == GroeiUitkomst::NietBereikt) {
                Notitie(g.Naam + " niet bereikt t/m " + FactorTekst(FBereik.Tot));
                continue;
            }
            const int factor = KritiekeFactor(g);
            const std::string tekst = g.Naam + (g.Uitkomst == GroeiUitkomst::AlBijHuidig ? " al bij " : " bij ") +
                                      FactorTekst(factor) + plaats;
            if (!BinnenFactoren(factor)) {
                Notitie(tekst);
                continue;
            }
            const long double y = g.Waarde ? Y(*g.Waarde) : FVlak.Boven + FRegel;
            // A figure beyond the scale (a ratio cut off) keeps its caption at the plot's edge.
            const PuntF anker{X(factor), std::clamp<long double>(y, FVlak.Boven, FVlak.Onder)};
            const Punt a = Afgerond(anker);
            if (g.Waarde && y >= FVlak.Boven && y <= FVlak.Onder) {
                C.ZetPen({FGrensKleur, FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
                C.ZetPenseel({true, FGrensKleur});
                const Rechthoek cirkel = CirkelRechthoek(a, straal);
                C.Ellipse(cirkel);
                Bezet(cirkel, (FOpmaak.LijnDikte + 1) / 2 + 1);
            } else {
                // No figure at that factor (the formula stops there): an upright mark.
                C.ZetPen({FGrensKleur, FOpmaak.LijnDikte, PenStijl::Gestreept});
                Lijn(C, {a.X, FVlak.Boven}, {a.X, FVlak.Onder});
                FLijnen.push_back({{anker.X, static_cast<long double>(FVlak.Boven)},
                                   {anker.X, static_cast<long double>(FVlak.Onder)}});
            }
            const TekstMaat maat = C.TextExtent(tekst);
            const int d = straal + 2;
            // Beside the point, then further up or down, left or right of it.
            Onderschrift o{tekst, FLabel, {}, a, straal};
            for (const int dy : {-maat.Hoogte - d, d, -2 * maat.Hoogte - d, maat.Hoogte + d, -3 * maat.Hoogte - d,
                                 2 * maat.Hoogte + d})
                for (const int x : {a.X - maat.Breedte - d, a.X + d})
                    o.Plaatsen.push_back({x, a.Y + dy});
            FKritiekeOnderschriften.push_back(std::move(o));
        }
        if (!M.GeenOordeel.empty())
            Notitie(GroeiGeenOordeelTekst(M));
        C.ZetPenseel({false, FGrensKleur});
        C.ZetLettertype(FSchaal);
    }

    // A caption of the chart as a whole, in a corner.
    void Notitie(const std::string& tekst)
    {
        const TekstMaat maat = C.TextExtent(tekst);
        Onderschrift o{tekst, FLabel, {}, std::nullopt, 0};
        for (int regel = 0; regel < 3; ++regel) {
            o.Plaatsen.push_back({FBinnen.Links + 3, FBinnen.Boven + 1 + regel * maat.Hoogte});
            o.Plaatsen.push_back({FBinnen.Rechts - 3 - maat.Breedte, FBinnen.Boven + 1 + regel * maat.Hoogte});
            o.Plaatsen.push_back({FBinnen.Links + 3, FBinnen.Onder - 1 - (regel + 1) * maat.Hoogte});
        }
        FNotities.push_back(std::move(o));
    }

    // The captions in order of weight: "huidig", the critical points, the
    // limits' lines, the notes. Each keeps clear of those placed before and
    // of every marked point; then the leader lines, and the captions on
    // their patches over them.
    void OnderschriftenTekenen()
    {
        std::vector<GeplaatstOnderschrift> geplaatst;
        for (const auto* lijst : {&FOnderschriften, &FKritiekeOnderschriften, &FGrensOnderschriften, &FNotities})
            for (const Onderschrift& o : *lijst)
                if (auto plek = Plaatsen(o))
                    geplaatst.push_back(std::move(*plek));

        C.ZetPen({FGrensKleur, FOpmaak.LijnDikte, PenStijl::Doorgetrokken});
        for (const GeplaatstOnderschrift& g : geplaatst) {
            if (!g.Wijzer)
                continue;
            const Rechthoek& r = g.Vlak;
            const Punt rand{std::clamp(g.Wijzer->X, r.Links, r.Rechts), std::clamp(g.Wijzer->Y, r.Boven, r.Onder)};
            if (std::hypot(rand.X - g.Wijzer->X, rand.Y - g.Wijzer->Y) > g.Straal + 6)
                Lijn(C, *g.Wijzer, rand);
        }
        for (const GeplaatstOnderschrift& g : geplaatst) {
            const Rechthoek& r = g.Vlak;
            C.ZetPen({FOpmaak.Kleuren.Achtergrond, 1, PenStijl::Doorgetrokken});
            C.ZetPenseel({true, FOpmaak.Kleuren.Achtergrond});
            C.Polygon({{r.Links, r.Boven}, {r.Rechts, r.Boven}, {r.Rechts, r.Onder}, {r.Links, r.Onder}});
            C.ZetLettertype(g.Letter);
            C.TextOut({r.Links + 1, r.Boven}, g.Tekst);
        }
        C.ZetPenseel({false, FOpmaak.Kleuren.Achtergrond});
        C.ZetLettertype(FSchaal);
    }

    // The patch of `o` in `letter`: the first of its own places that is
    // free and clear of the curve and the lines. Else, for a caption bound
    // to its places, the free one of them that covers the least; for the
    // others, and when none of its own is free, the free place anywhere in
    // the plot that covers the least, the nearest to its first place. Free
    // means: inside the plot, clear of its frame, of every caption placed
    // and of every marked point.
    std::optional<Rechthoek> Plek(const Onderschrift& o, const Lettertype& letter)
    {
        C.ZetLettertype(letter);
        const TekstMaat maat = C.TextExtent(o.Tekst);
        const int breedte = maat.Breedte + 2;
        if (breedte > FBinnen.Rechts - FBinnen.Links || maat.Hoogte > FBinnen.Onder - FBinnen.Boven)
            return std::nullopt;
        const auto vlak = [&](Punt linksBoven) {
            return BinnenVlak({linksBoven.X - 1, linksBoven.Y, linksBoven.X - 1 + breedte, linksBoven.Y + maat.Hoogte});
        };
        std::optional<Rechthoek> beste;
        int minsteBedekking = 0;
        for (const Punt& p : o.Plaatsen) {
            const Rechthoek r = vlak(p);
            if (!Vrij(r))
                continue;
            const int bedekking = Bedekking(r);
            if (bedekking == 0)
                return r;
            if (!beste || bedekking < minsteBedekking) {
                beste = r;
                minsteBedekking = bedekking;
            }
        }
        if (beste && o.Vast)
            return beste;
        // The free places of the plot from the nearest on: the first that covers nothing wins.
        const Rechthoek eerste = vlak(o.Plaatsen.front());
        const int stap = std::max(2, FRegel / 3);
        std::vector<std::pair<long double, Rechthoek>> vrij;
        for (int y = FBinnen.Boven; y + maat.Hoogte <= FBinnen.Onder; y += stap) {
            for (int x = FBinnen.Links; x + breedte <= FBinnen.Rechts; x += stap) {
                const Rechthoek r{x, y, x + breedte, y + maat.Hoogte};
                if (Vrij(r))
                    vrij.emplace_back(std::hypot(x - eerste.Links, y - eerste.Boven), r);
            }
        }
        std::stable_sort(vrij.begin(), vrij.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [afstand, r] : vrij) {
            const int bedekking = Bedekking(r, beste ? minsteBedekking : std::numeric_limits<int>::max());
            if (!beste || bedekking < minsteBedekking) {
                beste = r;
                minsteBedekking = bedekking;
                if (bedekking == 0)
                    break;
            }
        }
        return beste;
    }

    // `o` in its own font, or a smaller one where that finds no free place;
    // nothing when not even the smallest does.
    std::optional<GeplaatstOnderschrift> Plaatsen(const Onderschrift& o)
    {
        if (o.Plaatsen.empty())
            return std::nullopt;
        Lettertype letter = o.Letter;
        // A caption wider than the plot starts in a font that fits.
        C.ZetLettertype(letter);
        const int ruimte = FBinnen.Rechts - FBinnen.Links - 4;
        const int breedte = C.TextExtent(o.Tekst).Breedte;
        if (breedte > ruimte && breedte > 0)
            letter.Punten = std::max(1, letter.Punten * ruimte / breedte);
        const int kleinste = std::max(1, o.Letter.Punten / 2);
        for (;;) {
            if (const auto r = Plek(o, letter)) {
                Bezet(*r, 1);
                return GeplaatstOnderschrift{o.Tekst, letter, *r, o.Wijzer, o.Straal};
            }
            if (letter.Punten <= kleinste)
                return std::nullopt;
            letter.Punten = std::max(kleinste, letter.Punten * 4 / 5);
        }
    }

    Rechthoek BinnenVlak(Rechthoek r) const
    {
        const int dx = std::max(0, FBinnen.Links - r.Links) - std::max(0, r.Rechts - FBinnen.Rechts);
        const int dy = std::max(0, FBinnen.Boven - r.Boven) - std::max(0, r.Onder - FBinnen.Onder);
        return {r.Links + dx, r.Boven + dy, r.Rechts + dx, r.Onder + dy};
    }

    bool Vrij(const Rechthoek& r) const
    {
        if (r.Links < FBinnen.Links || r.Rechts > FBinnen.Rechts || r.Boven < FBinnen.Boven || r.Onder > FBinnen.Onder)
            return false;
        return std::none_of(FBezet.begin(), FBezet.end(), [&](const Rechthoek& b) { return Overlapt(r, b); });
    }

    // How many pieces of the curve and of the lines `r` would hide, counted
    // no further than `grens`.
    int Bedekking(const Rechthoek& r, int grens = std::numeric_limits<int>::max()) const
    {
        int bedekking = 0;
        for (const auto* lijnen : {&FCurve, &FLijnen}) {
            for (const auto& [van, naar] : *lijnen) {
                if (std::max(van.X, naar.X) < r.Links || std::min(van.X, naar.X) > r.Rechts ||
                    std::max(van.Y, naar.Y) < r.Boven || std::min(van.Y, naar.Y) > r.Onder)
                    continue;
                if (Knip(van, naar, r) && ++bedekking >= grens)
                    return bedekking;
            }
        }
        return bedekking;
    }

    // A caption's patch or a marked point, with `rand` pixels of room round it.
    void Bezet(const Rechthoek& r, int rand)
    {
        FBezet.push_back({r.Links - rand, r.Boven - rand, r.Rechts + rand, r.Onder + rand});
    }

    Canvas& C;
    Rechthoek FKader;
    const GroeiModuleResultaat& M;
    GroeiBereik FBereik;
    const GrafiekOpmaak& FOpmaak;
    std::optional<GrafiekJaren> FJaren;
    Lettertype FTitel;
    Lettertype FSchaal;
    RgbKleur FCurveKleur;
    RgbKleur FGrensKleur;
    RgbKleur FRasterKleur;
    Lettertype FLabel;  // the captions of limits and critical points
    int FRegel = 0;     // line height of the scales' font
    Rechthoek FVlak;
    Rechthoek FBinnen;  // where captions may go: the plot less its frame
    long double FYVan = 0, FYTot = 1, FYStap = 1;
    int FXVan = 0, FXTot = 1, FXStap = 1;
    std::vector<std::pair<PuntF, PuntF>> FCurve;
    std::vector<std::pair<PuntF, PuntF>> FLijnen;  // the limits, 1,00 and upright marks
    std::vector<Punt> FLossePunten;
    std::vector<Onderschrift> FOnderschriften;
    std::vector<Onderschrift> FKritiekeOnderschriften;
    std::vector<Onderschrift> FGrensOnderschriften;
    std::vector<Onderschrift> FNotities;
    std::vector<Rechthoek> FBezet;  // captions and marked points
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

GrafiekJaren JarenVan(const GroeiResultaat& resultaat)
{
    return {resultaat.Basisjaar, resultaat.JaarlijkseGroei};
}

void GroeiGrafiekTekenen(Canvas& c, const Rechthoek& kader, const GroeiModuleResultaat& module,
                         const GroeiBereik& bereik, const GrafiekOpmaak& opmaak, std::optional<GrafiekJaren> jaren)
{
    Grafiek(c, kader, module, bereik, opmaak, jaren).Tekenen();
}

}  // namespace vdl
