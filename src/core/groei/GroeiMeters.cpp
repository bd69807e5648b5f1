/*
 * Gives each module a meter that scales the module's intensities by a factor and computes the
 * figure and verdicts its dialog would show. IntensiteitMeter holds the base intensities and
 * remembers the last point it computed. A factor that leaves every scaled intensity unchanged is
 * answered from that point. Each subclass supplies Opzet, which gives the figure's name, unit and
 * limits, and Bereken, which builds a point from the scaled intensities. Its Overschreden entries
 * line up with the limits of Opzet. MaakGroeiMeter picks the subclass for a module from the
 * project data.
 */
#include "groei/GroeiMeters.h"

#include "harders/Factor.h"
#include "harders/HardersInvoerUitProject.h"
#include "harders/HardersRekenen.h"
#include "model/GetalTekst.h"
#include "model/Module.h"
#include "modules/Akcelik.h"
#include "modules/BrilonInvoerUitProject.h"
#include "modules/BrilonTeksten.h"
#include "modules/Oversteek.h"
#include "modules/OversteekWachttijd.h"
#include "modules/SlopInvoerUitProject.h"
#include "modules/SlopTeksten.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace vdl {

namespace {

template <std::size_t N>
using Intensiteiten = std::array<std::int32_t, N>;

// Houdt has no value and means the limit holds. A passed limit without a place holds an empty text
// instead, which is different.
const std::optional<std::string> Houdt;  // a limit that is not passed

// The limit starts as NietBereikt with no factor; KritiekeFactorenBepalen fills in the rest.
GroeiGrens Grens(std::string naam, std::optional<double> lijn, std::string lijnTekst)
{
    GroeiGrens grens;
    grens.Naam = std::move(naam);
    grens.Lijn = lijn;
    grens.LijnTekst = std::move(lijnTekst);
    return grens;
}

// The common part: the module's intensities as its spin edits hold them,
// multiplied as the factor dialog does. A factor that leaves every
// intensity as the previous one did gives the previous figures without
// computing again; small intensities change only every few hundredths.
template <std::size_t N>
class IntensiteitMeter : public GroeiMeter {
public:
    IntensiteitMeter(const Intensiteiten<N>& basis, std::int32_t maximum) : FBasis(basis), FMaximum(maximum) {}

    bool HeeftVerkeer() const override
    {
        // Any positive intensity counts as traffic; zeros alone do not.
        return std::any_of(FBasis.begin(), FBasis.end(), [](std::int32_t i) { return i > 0; });
    }

    GroeiPunt Meet(int honderdsten, double factor) final
    {
        Intensiteiten<N> geschaald;
        for (std::size_t k = 0; k < N; ++k)
            geschaald[k] = MetFactor(FBasis[k], factor, 0, FMaximum);
        // Recomputes only when the scaled intensities differ from the last ones. An intensity of
        // 10 gives 10 at both 1,01 (10.1) and 1,02 (10.2), so the second factor reuses the first
        // result.
        if (!FVorige || geschaald != FVorigeIntensiteiten) {
            FVorige = Bereken(geschaald);
            FVorigeIntensiteiten = geschaald;
        }
        // The cached point is copied with its factor replaced, so a reused result still carries
        // the factor it was asked for.
        GroeiPunt punt = *FVorige;
        punt.Factor = honderdsten;
        return punt;
    }

protected:
    virtual GroeiPunt Bereken(const Intensiteiten<N>& intensiteiten) const = 0;

    // Protected so a subclass can consult the unscaled intensities, as HardersMeter does.
    Intensiteiten<N> FBasis;

private:
    std::int32_t FMaximum;
    // Only the most recent result is kept, so the cache helps only between neighbouring factors.
    std::optional<GroeiPunt> FVorige;
    Intensiteiten<N> FVorigeIntensiteiten{};
};

// a and its qualification, on Label44.
class SlopMeter : public IntensiteitMeter<4> {
public:
    explicit SlopMeter(const SlopInvoer& invoer)
        : IntensiteitMeter({invoer.EtmaalIntensiteitArm1, invoer.EtmaalIntensiteitArm2, invoer.EtmaalIntensiteitArm3,
                            invoer.EtmaalIntensiteitArm4},
                           IntensiteitMaximum),
          FInvoer(invoer)
    {}

    GroeiModuleResultaat Opzet() const override
    {
        const bool t = FInvoer.TKruispunt;
        GroeiModuleResultaat m;
        m.Module = Module::Slop;
        m.Figuur = "Criterium a";
        const std::string onder = RealToString(static_cast<double>(SlopOndergrens(t)), 2);
        const std::string boven = RealToString(static_cast<double>(SlopBovengrens(t)), 2);
        // Both thresholds depend on whether the junction is a T-junction; each line sits at its
        // threshold on the a scale.
        m.Grenzen = {Grens(SlopOordelen[1], static_cast<double>(SlopOndergrens(t)), "a \u2265 " + onder),
                     Grens(SlopOordelen[2], static_cast<double>(SlopBovengrens(t)), "a > " + boven)};
        return m;
    }

protected:
    GroeiPunt Bereken(const Intensiteiten<4>& i) const override
    {
        SlopInvoer invoer = FInvoer;
        invoer.EtmaalIntensiteitArm1 = i[0];
        invoer.EtmaalIntensiteitArm2 = i[1];
        invoer.EtmaalIntensiteitArm3 = i[2];
        invoer.EtmaalIntensiteitArm4 = i[3];
        const SlopTeksten teksten = SlopLabelTeksten(SlopRekenen(invoer));
        // The verdict's position in SlopOordelen gives its level: position 1 passes the first
        // limit and position 2 passes both.
        const auto oordeel = std::find(SlopOordelen.begin(), SlopOordelen.end(), teksten.Oordeel);
        const auto niveau = oordeel - SlopOordelen.begin();
        GroeiPunt punt;
        // The figure is parsed back from the label text, so it equals what the dialog shows.
        punt.Waarde = StringToReal(teksten.WaardeA);
        punt.Tekst = teksten.WaardeA;
        punt.Overschreden = {niveau >= 1 ? std::optional<std::string>("") : Houdt,
                             niveau >= 2 ? std::optional<std::string>("") : Houdt};
        return punt;
    }

private:
    SlopInvoer FInvoer;
};

// The smallest reserve of the streams with traffic, and their "Ja" or "Nee".
class HardersMeter : public IntensiteitMeter<12> {
public:
    explicit HardersMeter(const HardersInvoer& invoer)
        : IntensiteitMeter(invoer.Intensiteit, IntensiteitMaximum), FInvoer(invoer)
    {}

    // Streams a T-junction lacks count for nothing, whatever their hidden spin edits hold.
    bool HeeftVerkeer() const override
    {
        // Checks streams 1 to 12, counting only those that exist for this junction type.
        for (int stroom = 1; stroom <= 12; ++stroom) {
            if (FBasis[stroom - 1] > 0 && HardersStroomBestaat(stroom, FInvoer.TKruispunt))
                return true;
        }
        return false;
    }

    GroeiModuleResultaat Opzet() const override
    {
        GroeiModuleResultaat m;
        m.Module = Module::Harders;
        m.Figuur = "Kleinste restcapaciteit";
        m.Eenheid = "pae/uur";
        m.Grenzen = {Grens("Acceptabel: Nee", static_cast<double>(HardersKleinsteAcceptabeleRcap),
                           "restcap. < " + std::to_string(HardersKleinsteAcceptabeleRcap))};
        return m;
    }

protected:
    GroeiPunt Bereken(const Intensiteiten<12>& i) const override
    {
        HardersInvoer invoer = FInvoer;
        invoer.Intensiteit = i;
        const HardersResultaat resultaat = HardersRekenen(invoer);
        const HardersStroom* kleinste = nullptr;
        const HardersStroom* slechtsteNee = nullptr;
        // Among streams with traffic, finds the smallest reserve overall and the smallest reserve
        // among "Nee" streams. The strict < means a tie keeps the earlier stream.
        for (const HardersStroom& s : resultaat.Stromen) {
            // A stream without traffic reads "Ja" whatever its reserve; it decides nothing.
            if (s.IPAE == 0)
                continue;
            if (!kleinste || s.Rcap < kleinste->Rcap)
                kleinste = &s;
            if (s.Acceptabel == "Nee" && (!slechtsteNee || s.Rcap < slechtsteNee->Rcap))
                slechtsteNee = &s;
        }
        GroeiPunt punt;
        // The limit is passed at the "Nee" stream with the smallest reserve; it holds when no
        // stream with traffic says "Nee".
        punt.Overschreden = {slechtsteNee ? std::optional<std::string>("stroom " + slechtsteNee->Nm) : Houdt};
        // With no stream carrying traffic, the point has no figure and no place.
        if (kleinste) {
            punt.Waarde = static_cast<double>(kleinste->Rcap);
            punt.Tekst = std::to_string(kleinste->Rcap);
            punt.Plaats = "stroom " + kleinste->Nm;
        }
        return punt;
    }

private:
    HardersInvoer FInvoer;
};

// The largest I/C ratio of the arms that take part, and their waiting times.
class BrilonMeter : public IntensiteitMeter<12> {
public:
    explicit BrilonMeter(const BrilonInvoer& invoer)
        : IntensiteitMeter(invoer.Intensiteit, IntensiteitMaximum), FInvoer(invoer)
    {}

    GroeiModuleResultaat Opzet() const override
    {
        GroeiModuleResultaat m;
        m.Module = Module::Brilon;
        m.Figuur = "Grootste I/C-verhouding";
        const std::string wachttijd = std::to_string(BrilonLangsteAcceptabeleWachttijd) + " sec.";
        // The waiting-time limit has no line, because the figure on the chart is the I/C ratio.
        m.Grenzen = {Grens("I/C-verhouding \u2265 1,00", 1.0, "I/C = 1,00"),
                     Grens("Wachttijd > " + wachttijd, std::nullopt, "wachttijd > " + wachttijd)};
        return m;
    }

protected:
    GroeiPunt Bereken(const Intensiteiten<12>& i) const override
    {
        BrilonInvoer invoer = FInvoer;
        invoer.Intensiteit = i;
        const BrilonResultaat resultaat = BrilonRekenen(invoer);
        std::optional<std::size_t> grootste;
        double grootsteIc = 0;
        std::string grootsteTekst;
        std::optional<std::size_t> langste;
        for (std::size_t k = 0; k < resultaat.size(); ++k) {
            const BrilonArmResultaat& arm = resultaat[k];
            if (!arm.DoetMee)
                continue;
            // Without a capacity the label shows no ratio.
            if (arm.CapaciteitToerit != 0) {
                // The ratio is parsed from the label text, so arms are compared on the rounded
                // figure the dialog shows. A tie keeps the earlier arm.
                const std::string tekst = BrilonIcVerhoudingTekst(arm);
                const double ic = StringToReal(tekst);
                if (!grootste || ic > grootsteIc) {
                    grootste = k;
                    grootsteIc = ic;
                    grootsteTekst = tekst;
                }
            }
            // Waiting time counts for every participating arm, including one without a capacity,
            // which shows no ratio.
            if (arm.GemWachttijd > BrilonLangsteAcceptabeleWachttijd &&
                (!langste || arm.GemWachttijd > resultaat[*langste].GemWachttijd))
                langste = k;
        }
        const auto armNaam = [](std::size_t k) { return "arm " + std::to_string(k + 1); };
        GroeiPunt punt;
        // The I/C limit is passed once the largest shown ratio reaches 1,00; "1,00" itself already
        // counts as passed.
        punt.Overschreden = {grootste && grootsteIc >= 1.0 ? std::optional<std::string>(armNaam(*grootste)) : Houdt,
                             langste ? std::optional<std::string>(armNaam(*langste)) : Houdt};
        if (grootste) {
            punt.Waarde = grootsteIc;
            punt.Tekst = grootsteTekst;
            punt.Plaats = armNaam(*grootste);
        }
        return punt;
    }

private:
    BrilonInvoer FInvoer;
};

// The degree of saturation x; only the intensity I grows.
class AkcelikMeter : public IntensiteitMeter<1> {
public:
    explicit AkcelikMeter(const AkcelikInvoer& invoer) : IntensiteitMeter({invoer.I}, AkcelikMaximum), FInvoer(invoer)
    {}

    GroeiModuleResultaat Opzet() const override
    {
        GroeiModuleResultaat m;
        m.Module = Module::Akcelik;
        m.Figuur = "Verzadigingsgraad x";
        // Without a cycle the share of green, and so x, means nothing.
        if (ZonderCyclus())
            m.GeenOordeel = "cyclustijd (C) is 0";
        else
            m.Grenzen = {Grens("Verzadigingsgraad \u2265 1,00", 1.0, "x = 1,00")};
        return m;
    }

protected:
    GroeiPunt Bereken(const Intensiteiten<1>& i) const override
    {
        AkcelikInvoer invoer = FInvoer;
        invoer.I = i[0];
        const AkcelikResultaat resultaat = AkcelikRekenen(invoer);
        GroeiPunt punt;
        // Only a computed result gives a figure; otherwise Waarde stays empty.
        if (resultaat.Berekend) {
            punt.Tekst = AkcelikLabelTeksten(resultaat).Verzadigingsgraad;
            punt.Waarde = StringToReal(punt.Tekst);
        }
        // Where the dialog shows its all-"0" result there is no x to show:
        // the point keeps no figure rather than pass for x = 0.
        if (!ZonderCyclus()) {
            // The shown x decides when there is one; otherwise OnbegrensdeX tells whether traffic
            // is past x = 1 all the same.
            const bool voorbijGrens = punt.Waarde ? *punt.Waarde >= 1.0 : OnbegrensdeX(invoer, resultaat);
            punt.Overschreden = {voorbijGrens ? std::optional<std::string>("") : Houdt};
        }
        return punt;
    }

private:
    bool ZonderCyclus() const { return FInvoer.C <= 0; }

    // Where the formula gives no x, whether traffic is past x = 1 all the
    // same: with no saturation flow (y without bound), with no green (u = 0,
    // x without bound), or at or above the saturation flow (the dialog says so).
    static bool OnbegrensdeX(const AkcelikInvoer& invoer, const AkcelikResultaat& resultaat)
    {
        // Without any intensity there is no traffic to exceed anything.
        if (invoer.I <= 0)
            return false;
        // No saturation flow or no effective green means x has no bound, so any traffic counts as
        // past the limit.
        if (invoer.K <= 0 || invoer.Geff <= 0)
            return true;
        // Otherwise the limit is passed only when the result carries the message that the
        // intensity is not below the discharge capacity.
        return std::find(resultaat.Meldingen.begin(), resultaat.Meldingen.end(),
                         MeldingIntensiteitNietOnderAfrijcapaciteit) != resultaat.Meldingen.end();
    }

    AkcelikInvoer FInvoer;
};

// The class of the mean waiting time for crossers; the program gives no verdict on it.
class OversteekMeter : public IntensiteitMeter<2> {
public:
    // Both intensities are converted to the 32-bit form the common part works with.
    explicit OversteekMeter(const OversteekInvoer& invoer)
        : IntensiteitMeter(
              {static_cast<std::int32_t>(invoer.MvtIntRijbaan), static_cast<std::int32_t>(invoer.FietsIntRijbaan)},
              static_cast<std::int32_t>(OversteekIntensiteitMaximum)),
          FInvoer(invoer)
    {}

    // With no limits, nothing is ever open, so the critical-factor search measures nothing here
    // beyond the curve.
    GroeiModuleResultaat Opzet() const override
    {
        GroeiModuleResultaat m;
        m.Module = Module::Oversteekbaarheid;
        m.Figuur = "Gemiddelde wachttijd";
        m.Eenheid = "sec.";
        return m;
    }

protected:
    GroeiPunt Bereken(const Intensiteiten<2>& i) const override
    {
        OversteekInvoer invoer = FInvoer;
        invoer.MvtIntRijbaan = i[0];
        invoer.FietsIntRijbaan = i[1];
        const OversteekTeksten teksten = OversteekLabelTeksten(OversteekRekenen(invoer));
        GroeiPunt punt;
        punt.Tekst = teksten.WachttijdTekst;
        // A waiting-time class that gives no seconds leaves the point without a figure, keeping
        // only its text.
        if (const auto seconden = WachttijdKlasseSeconden(teksten.WachttijdTekst))
            punt.Waarde = *seconden;
        return punt;
    }

private:
    OversteekInvoer FInvoer;
};

}  // namespace

// Every call builds a new meter, so no cache is shared between separate meters.
std::unique_ptr<GroeiMeter> MaakGroeiMeter(const ProjectData& data, Module module)
{
    switch (module) {
    case Module::Slop: return std::make_unique<SlopMeter>(SlopInvoerUitProject(data));
    case Module::Harders: return std::make_unique<HardersMeter>(HardersInvoerUitProject(data));
    case Module::Brilon: return std::make_unique<BrilonMeter>(BrilonInvoerUitProject(data));
    case Module::Akcelik: return std::make_unique<AkcelikMeter>(AkcelikInvoerUitProject(data));
    case Module::Oversteekbaarheid: return std::make_unique<OversteekMeter>(OversteekInvoerUitProject(data));
    }
    // Reached only for a Module value that none of the cases names.
    return nullptr;
}

}  // namespace vdl
