#include "bereken/GroeiJson.h"

#include "bereken/ProjectBerekening.h"
#include "groei/GroeiTeksten.h"

#include <cmath>

namespace vdl {

namespace {

Json Factor(int honderdsten)
{
    return honderdsten / 100.0;
}

// A whole figure (a reserve, seconds) as a whole number.
Json Getal(std::optional<double> waarde)
{
    if (!waarde)
        return nullptr;
    if (std::trunc(*waarde) == *waarde && std::fabs(*waarde) < 1e15)
        return static_cast<std::int64_t>(*waarde);
    return *waarde;
}

Json PuntJson(const GroeiModuleResultaat& module, const GroeiPunt& punt)
{
    Json json = {{"Factor", Factor(punt.Factor)}, {"Waarde", Getal(punt.Waarde)}, {"Tekst", punt.Tekst}};
    if (!punt.Plaats.empty())
        json["Plaats"] = punt.Plaats;
    if (!module.Grenzen.empty()) {
        Json overschreden = Json::array();
        for (std::size_t g = 0; g < module.Grenzen.size(); ++g) {
            if (punt.Overschreden[g])
                overschreden.push_back(module.Grenzen[g].Naam);
        }
        json["Overschreden"] = std::move(overschreden);
    }
    return json;
}

Json GrensJson(const GroeiGrens& grens, const GroeiBereik& bereik)
{
    Json json = {{"Grens", grens.Naam},
                 {"Lijn", Getal(grens.Lijn)},
                 {"Kritiek", GroeiUitkomstTekst(grens, bereik)},
                 {"AlBijHuidig", grens.Uitkomst == GroeiUitkomst::AlBijHuidig},
                 {"Factor", grens.Uitkomst == GroeiUitkomst::BinnenBereik ? Factor(grens.Factor) : Json(nullptr)}};
    if (!grens.Plaats.empty())
        json["Plaats"] = grens.Plaats;
    return json;
}

Json ModuleJson(const GroeiModuleResultaat& module, const GroeiBereik& bereik)
{
    Json grenzen = Json::array();
    for (const GroeiGrens& grens : module.Grenzen)
        grenzen.push_back(GrensJson(grens, bereik));
    Json curve = Json::array();
    for (const GroeiPunt& punt : module.Curve)
        curve.push_back(PuntJson(module, punt));
    return {{"Titel", GroeiModuleTitel(module.Module)},
            {"Figuur", module.Figuur},
            {"Eenheid", module.Eenheid},
            {"BijHuidig", PuntJson(module, module.Huidig)},
            {"Grenzen", std::move(grenzen)},
            {"Curve", std::move(curve)}};
}

}  // namespace

Json GroeiJson(const GroeiResultaat& resultaat)
{
    const GroeiBereik& bereik = resultaat.Bereik;
    Json json = {{"Bereik", {{"Van", Factor(bereik.Van)}, {"Tot", Factor(bereik.Tot)}, {"Stap", Factor(bereik.Stap)}}}};
    for (const GroeiModuleResultaat& module : resultaat.Modules)
        json[GroeiModuleNaam(module.Module)] = ModuleJson(module, bereik);
    return json;
}

int GroeiProjectBestanden(const std::vector<std::string>& namen, const GroeiBereik& bereik, std::ostream& uit,
                          std::ostream& fout)
{
    return JsonRegelsPerBestand(
        namen, [&bereik](const ProjectData& data) { return GroeiJson(GroeiGevoeligheid(data, bereik)); }, uit, fout);
}

}  // namespace vdl
