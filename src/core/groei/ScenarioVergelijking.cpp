/*
 * Builds the table that sets the project's scenarios side by side, with one cell per scenario in
 * each row. Each scenario gets a project copy with it active and a growth sweep over the same
 * range. Then, module by module in the order of AlleModuleRijen, rows for its figures, its
 * critical factor and its design year are filled, from the module's own calculation and from
 * EersteGrens. A cell is flagged when its verdict already fails at factor 1,00, which
 * GemarkeerdeCelTekst marks with FaalTeken. A module that no scenario's sweep returns loses its
 * rows.
 */
#include "groei/ScenarioVergelijking.h"

#include "groei/GroeiTeksten.h"
#include "groei/OntwerpJaar.h"
#include "harders/HardersInvoerUitProject.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"
#include "model/ScenarioBewerkingen.h"
#include "modules/Akcelik.h"
#include "modules/BrilonInvoerUitProject.h"
#include "modules/BrilonRekenen.h"
#include "modules/BrilonTeksten.h"
#include "modules/SlopInvoerUitProject.h"
#include "modules/SlopRekenen.h"
#include "modules/SlopTeksten.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace vdl {

namespace {

bool Overschreden(const GroeiPunt& punt, std::size_t grens)
{
    // An index past the point's list counts as not passed, so reading limit 1 of a point with one
    // limit gives false.
    return grens < punt.Overschreden.size() && punt.Overschreden[grens].has_value();
}

bool IetsOverschreden(const GroeiPunt& punt)
{
    return std::any_of(punt.Overschreden.begin(), punt.Overschreden.end(),
                       [](const auto& plaats) { return plaats.has_value(); });
}

// The limit a growing demand passes first: one passed at 1,00 already, else
// the one with the smallest critical factor in the range.
const GroeiGrens* EersteGrens(const GroeiModuleResultaat& m)
{
    const GroeiGrens* eerste = nullptr;
    // A limit passed at 1,00 ranks first and a reached factor ranks by its value. One not reached
    // in the range ranks past GroeiFactorMaximum.
    const auto rang = [](const GroeiGrens& g) {
        switch (g.Uitkomst) {
        case GroeiUitkomst::AlBijHuidig: return 0;
        case GroeiUitkomst::BinnenBereik: return g.Factor;
        case GroeiUitkomst::NietBereikt: break;
        }
        return GroeiFactorMaximum + 1;
    };
    // Of the limits passed at 1,00 already, the last is the most severe.
    for (const GroeiGrens& g : m.Grenzen) {
        // Among limits passed at 1,00, a later one replaces an earlier one; other ties keep the
        // first. If no limit is reached in the range, the first limit is returned. The result is
        // null only for a module without limits.
        if (!eerste || rang(g) < rang(*eerste) || (rang(g) == 0 && rang(*eerste) == 0))
            eerste = &g;
    }
    return eerste;
}

// The critical factor of the limit a growing demand passes first, and the
// year the scenario's verdict first fails.
std::array<VergelijkingCel, 2> KritiekeFactorEnJaar(const GroeiModuleResultaat& m, const GroeiResultaat& resultaat)
{
    const GroeiGrens* grens = EersteGrens(m);
    if (!grens)
        return {VergelijkingCel{GroeiGeenOordeelTekst(m), false}, VergelijkingCel{GeenVerkeerCel, false}};
    std::string tekst = GroeiUitkomstTekst(*grens, resultaat.Bereik);
    // "> 3,00" holds for every limit alike, so the limit's name is added only to a reached or
    // already passed one.
    if (grens->Uitkomst != GroeiUitkomst::NietBereikt)
        tekst += " (" + grens->Naam + ")";
    // Both cells of the pair are flagged only when the chosen limit already fails at 1,00.
    const bool faalt = grens->Uitkomst == GroeiUitkomst::AlBijHuidig;
    return {VergelijkingCel{std::move(tekst), faalt},
            VergelijkingCel{OntwerpJaarTekst(OntwerpJaarVan(*grens, resultaat)), faalt}};
}

// The cells of one module in one scenario, in the order of its rows.
using ModuleCellen = std::vector<VergelijkingCel>;

ModuleCellen SlopCellen(const ProjectData& data, const GroeiModuleResultaat& m)
{
    // The verdict text comes from recalculating the module on the scenario's own project copy. The
    // flag comes from the sweep point at 1,00 and covers every limit.
    const SlopTeksten teksten = SlopLabelTeksten(SlopRekenen(SlopInvoerUitProject(data)));
    const bool faalt = IetsOverschreden(m.Huidig);
    return {{GroeiPuntTekst(m, m.Huidig), faalt}, {teksten.Oordeel, faalt}};
}

ModuleCellen HardersCellen(const ProjectData& data, const GroeiModuleResultaat& m)
{
    const HardersTeksten teksten = HardersLabelTeksten(HardersRekenen(HardersInvoerUitProject(data)));
    std::string acceptabel = GeenVerkeerCel;
    for (const HardersStroomTeksten& stroom : teksten.Stromen) {
        // The stream whose name matches the sweep point's place ("stroom " plus its name) gives
        // the acceptability text. With no match the cell reads as without traffic, and with
        // several matches the last one wins.
        if (m.Huidig.Plaats == "stroom " + stroom.Nm)
            acceptabel = stroom.Acceptabel + " (" + m.Huidig.Plaats + ")";
    }
    const bool faalt = Overschreden(m.Huidig, 0);
    return {{GroeiPuntTekst(m, m.Huidig), faalt}, {acceptabel, faalt}};
}

ModuleCellen BrilonCellen(const ProjectData& data, const GroeiModuleResultaat& m)
{
    const BrilonResultaat resultaat = BrilonRekenen(BrilonInvoerUitProject(data));
    const BrilonTeksten teksten = BrilonLabelTeksten(resultaat);
    std::optional<std::size_t> langste;
    for (std::size_t k = 0; k < resultaat.size(); ++k) {
        // Only arms that take part count. With equal waiting times the earlier arm stays, and its
        // index is shown counting from 1.
        if (resultaat[k].DoetMee && (!langste || resultaat[k].GemWachttijd > resultaat[*langste].GemWachttijd))
            langste = k;
    }
    const std::string wachttijd =
        langste ? teksten[*langste].GemWachttijd + " (arm " + std::to_string(*langste + 1) + ")" : GeenVerkeerCel;
    // The two cells are flagged separately: the first figure by limit 0, the waiting time by limit
    // 1.
    return {{GroeiPuntTekst(m, m.Huidig), Overschreden(m.Huidig, 0)}, {wachttijd, Overschreden(m.Huidig, 1)}};
}

ModuleCellen AkcelikCellen(const ProjectData& data, const GroeiModuleResultaat& m)
{
    const AkcelikTeksten teksten = AkcelikLabelTeksten(AkcelikRekenen(AkcelikInvoerUitProject(data)));
    const bool faalt = Overschreden(m.Huidig, 0);
    return {{GroeiPuntTekst(m, m.Huidig), faalt}, {teksten.WachttijdPerVoertuig + " sec.", faalt}};
}

ModuleCellen OversteekCellen(const ProjectData&, const GroeiModuleResultaat& m)
{
    return {{GroeiPuntTekst(m, m.Huidig), IetsOverschreden(m.Huidig)}};
}

struct ModuleRijen {
    vdl::Module Module;
    std::vector<std::string> Figuren;
    // Must return exactly one cell per entry in Figuren. VergelijkScenarios writes the cells into
    // consecutive rows from the module's first row and appends the factor and year cells after
    // them.
    std::function<ModuleCellen(const ProjectData&, const GroeiModuleResultaat&)> Cellen;
};

const std::vector<ModuleRijen>& AlleModuleRijen()
{
    static const std::vector<ModuleRijen> rijen{
        {Module::Slop, {"Criterium a", "Oordeel"}, SlopCellen},
        {Module::Harders, {"Kleinste restcapaciteit", "Acceptabel"}, HardersCellen},
        {Module::Brilon, {"Grootste I/C-verhouding", "Grootste gem. wachttijd"}, BrilonCellen},
        {Module::Akcelik, {"Verzadigingsgraad x", "Wachttijd W"}, AkcelikCellen},
        {Module::Oversteekbaarheid, {"Gemiddelde wachttijd"}, OversteekCellen},
    };
    return rijen;
}

}  // namespace

ScenarioVergelijking VergelijkScenarios(const ProjectData& data, const GroeiBereik& bereik)
{
    const std::size_t n = data.Scenarios.size();
    ScenarioVergelijking vergelijking;
    std::vector<ProjectData> perScenario;
    std::vector<GroeiResultaat> groei;
    for (std::size_t i = 0; i < n; ++i) {
        vergelijking.Scenarios.push_back(data.Scenarios[i].Naam);
        perScenario.push_back(MetActiefScenario(data, i));
        groei.push_back(GroeiGrenzen(perScenario.back(), bereik));
    }
    // The base year and growth come from the first scenario's sweep. With no scenarios they keep
    // their defaults and no row gets a cell.
    if (!groei.empty()) {
        vergelijking.Basisjaar = groei.front().Basisjaar;
        vergelijking.JaarlijkseGroei = groei.front().JaarlijkseGroei;
    }
    for (const ModuleRijen& module : AlleModuleRijen()) {
        const std::size_t eerste = vergelijking.Rijen.size();
        for (const std::string& figuur : module.Figuren)
            vergelijking.Rijen.push_back({module.Module, figuur, {}});
        vergelijking.Rijen.push_back({module.Module, KritiekeFactorRij, {}});
        vergelijking.Rijen.push_back({module.Module, KritiekJaarRij, {}});
        bool verkeer = false;
        for (std::size_t i = 0; i < n; ++i) {
            const auto& modules = groei[i].Modules;
            const auto m = std::find_if(modules.begin(), modules.end(),
                                        [&](const GroeiModuleResultaat& r) { return r.Module == module.Module; });
            // A scenario whose sweep lists no result for this module keeps one no-traffic cell per
            // row, so every row still gets one cell per scenario.
            ModuleCellen cellen(module.Figuren.size() + 2, VergelijkingCel{GeenVerkeerCel, false});
            if (m != modules.end()) {
                verkeer = true;
                cellen = module.Cellen(perScenario[i], *m);
                for (VergelijkingCel& cel : KritiekeFactorEnJaar(*m, groei[i]))
                    cellen.push_back(std::move(cel));
            }
            for (std::size_t r = 0; r < cellen.size(); ++r)
                vergelijking.Rijen[eerste + r].Cellen.push_back(std::move(cellen[r]));
        }
        // The rows were added before the scenarios were visited, so they are removed again when no
        // scenario had a result for the module.
        if (!verkeer)
            vergelijking.Rijen.resize(eerste);
    }
    return vergelijking;
}

std::string GemarkeerdeCelTekst(const VergelijkingCel& cel)
{
    return cel.Faalt ? FaalTeken + cel.Tekst : cel.Tekst;
}

std::string VergelijkingLegenda()
{
    return std::string(FaalTeken) + "(rood): het oordeel faalt al bij factor 1,00.   " + GeenVerkeerCel +
           ": de module heeft in dit scenario geen verkeer.";
}

}  // namespace vdl
