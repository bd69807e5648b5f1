/*
 * Works out how each module's governing figure and verdicts respond when every intensity is
 * multiplied by a factor. Doorrekenen validates the range and turns it into factors in hundredths.
 * For each module with traffic it builds a meter, measures it at 1,00 and along the range for the
 * curve, then finds each limit's first failing factor. That search reuses curve points and
 * measures only the hundredths between them, as long as some limit is still open. The meter keeps
 * its cache across all these calls.
 */
#include "groei/GroeiGevoeligheid.h"

#include "groei/GroeiMeters.h"
#include "groei/GroeiTeksten.h"
#include "model/GetalTekst.h"

#include <stdexcept>

namespace vdl {

namespace {

// The factor as the factor dialog reads it from its text, so that a point of
// the sweep is exactly what the dialog shows after that factor.
double FactorWaarde(int honderdsten)
{
    // Rounding through the dialog's own text makes a sweep point use the same value the dialog
    // would use after typing that factor.
    return StringToReal(FactorTekst(honderdsten));
}

// Each limit: passed at 1,00 already, or the first hundredth from 1,01 up to
// Tot that passes it. Points of the curve are taken as they are; the
// hundredths between them are measured, only as far as a limit is still open.
void KritiekeFactorenBepalen(GroeiMeter& meter, GroeiModuleResultaat& module, const GroeiBereik& bereik)
{
    // Counts the limits still undecided; the search below stops as soon as this reaches zero.
    std::size_t open = 0;
    for (std::size_t g = 0; g < module.Grenzen.size(); ++g) {
        GroeiGrens& grens = module.Grenzen[g];
        // A limit already passed at 1,00 is settled here with the current figure and place, and is
        // never searched for.
        if (const auto& plaats = module.Huidig.Overschreden[g]) {
            grens.Uitkomst = GroeiUitkomst::AlBijHuidig;
            grens.Plaats = *plaats;
            grens.Waarde = module.Huidig.Waarde;
        } else {
            ++open;
        }
    }
    // Steps one hundredth at a time from 101 to Tot, whatever Van and Stap are, so the critical
    // factor does not depend on the curve's resolution.
    for (int factor = HuidigeFactor + 1; open > 0 && factor <= bereik.Tot; ++factor) {
        // A factor is on the curve when it is at least Van and a whole number of steps above it.
        // With Van 50 and Stap 10, factor 110 gives (110 - 50) % 10 == 0, which is Curve[6]. With
        // an empty curve, every factor is measured.
        const bool opCurve = !module.Curve.empty() && factor >= bereik.Van && (factor - bereik.Van) % bereik.Stap == 0;
        GroeiPunt gemeten;
        if (!opCurve)
            gemeten = meter.Meet(factor, FactorWaarde(factor));
        const GroeiPunt& punt =
            opCurve ? module.Curve[static_cast<std::size_t>((factor - bereik.Van) / bereik.Stap)] : gemeten;
        for (std::size_t g = 0; g < module.Grenzen.size(); ++g) {
            GroeiGrens& grens = module.Grenzen[g];
            // Skips limits already decided and limits that still hold at this factor.
            if (grens.Uitkomst != GroeiUitkomst::NietBereikt || !punt.Overschreden[g])
                continue;
            grens.Uitkomst = GroeiUitkomst::BinnenBereik;
            grens.Factor = factor;
            grens.Plaats = *punt.Overschreden[g];
            grens.Waarde = punt.Waarde;
            --open;
        }
    }
}

}  // namespace

std::string GroeiBereikFout(const GroeiBereik& bereik)
{
    // The checks run in order and only the first fault found is reported.
    if (bereik.Van < 0)
        return "De kleinste factor kan niet negatief zijn.";
    if (bereik.Tot > GroeiFactorMaximum)
        return "De grootste factor is ten hoogste " + FactorTekst(GroeiFactorMaximum) + ".";
    if (bereik.Van > bereik.Tot)
        return "De kleinste factor is groter dan de grootste.";
    if (bereik.Stap < 1)
        return "De stap is ten minste " + FactorTekst(1) + ".";
    return {};
}

std::vector<int> GroeiFactoren(const GroeiBereik& bereik)
{
    if (const std::string fout = GroeiBereikFout(bereik); !fout.empty())
        throw std::invalid_argument(fout);
    std::vector<int> factoren;
    // The number of factors: Van 50, Tot 300, Stap 1 gives (300 - 50) / 1 + 1 = 251.
    factoren.reserve(static_cast<std::size_t>((bereik.Tot - bereik.Van) / bereik.Stap + 1));
    for (int factor = bereik.Van; factor <= bereik.Tot; factor += bereik.Stap)
        factoren.push_back(factor);
    return factoren;
}

bool GroeiModuleHeeftVerkeer(const ProjectData& data, Module module)
{
    // Builds a meter only to ask it; the meter is thrown away right after.
    return MaakGroeiMeter(data, module)->HeeftVerkeer();
}

namespace {

GroeiResultaat Doorrekenen(const ProjectData& data, const GroeiBereik& bereik, bool metCurve)
{
    const std::vector<int> factoren = GroeiFactoren(bereik);
    std::vector<double> waarden;
    // Values are computed only for a curve; GroeiGrenzen leaves `waarden` empty, so the curve loop
    // below adds nothing.
    if (metCurve) {
        waarden.reserve(factoren.size());
        for (int factor : factoren)
            waarden.push_back(FactorWaarde(factor));
    }

    // The base year comes from the growth assumptions, with today's year when none is fixed.
    GroeiResultaat resultaat{bereik, {}, BasisjaarOf(data.Groei, int(Vandaag().year())), data.Groei.JaarlijkseGroei};
    for (Module module : AlleModules) {
        const auto meter = MaakGroeiMeter(data, module);
        if (!meter->HeeftVerkeer())
            continue;
        GroeiModuleResultaat m = meter->Opzet();
        // Huidig is measured first because KritiekeFactorenBepalen settles the limits passed at
        // 1,00 from it.
        m.Huidig = meter->Meet(HuidigeFactor, FactorWaarde(HuidigeFactor));
        m.Curve.reserve(waarden.size());
        for (std::size_t i = 0; i < waarden.size(); ++i)
            m.Curve.push_back(meter->Meet(factoren[i], waarden[i]));
        // Must run after the curve is filled, since it takes the points on the curve instead of
        // measuring them again.
        KritiekeFactorenBepalen(*meter, m, bereik);
        resultaat.Modules.push_back(std::move(m));
    }
    return resultaat;
}

}  // namespace

GroeiResultaat GroeiGevoeligheid(const ProjectData& data, const GroeiBereik& bereik)
{
    return Doorrekenen(data, bereik, true);
}

GroeiResultaat GroeiGrenzen(const ProjectData& data, const GroeiBereik& bereik)
{
    return Doorrekenen(data, bereik, false);
}

}  // namespace vdl
