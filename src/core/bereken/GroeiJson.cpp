/*
 * Turns a growth-sensitivity result into a JSON object: first the range and the growth
 * assumptions, then one member per module, which holds its limits, its point BijHuidig and its
 * curve. Factors are held in hundredths and written as fractions, and whole figures are written as
 * integers. GroeiProjectBestanden hands the file names and this conversion to
 * JsonRegelsPerBestand, and it replaces the base year or the annual growth only when an override
 * is given.
 */
#include "bereken/GroeiJson.h"

#include "bereken/ProjectBerekening.h"
#include "groei/GroeiTeksten.h"
#include "groei/OntwerpJaar.h"

#include <cmath>

namespace vdl {

namespace {

Json Factor(int honderdsten)
{
    // For example, 125 gives 1.25.
    return honderdsten / 100.0;
}

// A whole figure (a reserve, seconds) as a whole number.
Json Getal(std::optional<double> waarde)
{
    // A missing value is written as JSON null.
    if (!waarde)
        return nullptr;
    // A whole value below 1e15 in size becomes an integer, so 42.0 gives 42 while 42.5 stays 42.5.
    // The bound keeps the cast within the range of int64, and NaN fails the comparison and stays a
    // double.
    if (std::trunc(*waarde) == *waarde && std::fabs(*waarde) < 1e15)
        return static_cast<std::int64_t>(*waarde);
    return *waarde;
}

Json PuntJson(const GroeiModuleResultaat& module, const GroeiPunt& punt)
{
    JsonObject json;
    json.Lid("Factor", Factor(punt.Factor)).Lid("Waarde", Getal(punt.Waarde)).Lid("Tekst", punt.Tekst);
    if (!punt.Plaats.empty())
        json.Lid("Plaats", punt.Plaats);
    // Lists the names of the limits whose flag is set for this point; index g of Overschreden
    // matches module.Grenzen. The list is absent when the module has no limits.
    if (!module.Grenzen.empty()) {
        Json overschreden = Json::array();
        for (std::size_t g = 0; g < module.Grenzen.size(); ++g) {
            if (punt.Overschreden[g])
                overschreden.push_back(module.Grenzen[g].Naam);
        }
        json.Lid("Overschreden", std::move(overschreden));
    }
    return json;
}

Json GrensJson(const GroeiGrens& grens, const GroeiResultaat& resultaat)
{
    JsonObject json;
    json.Lid("Grens", grens.Naam)
        .Lid("Lijn", Getal(grens.Lijn))
        .Lid("Kritiek", GroeiUitkomstTekst(grens, resultaat.Bereik))
        .Lid("Jaar", OntwerpJaarTekst(OntwerpJaarVan(grens, resultaat)))
        .Lid("AlBijHuidig", grens.Uitkomst == GroeiUitkomst::AlBijHuidig)
        .Lid("Factor", grens.Uitkomst == GroeiUitkomst::BinnenBereik ? Factor(grens.Factor) : Json(nullptr));
    if (!grens.Plaats.empty())
        json.Lid("Plaats", grens.Plaats);
    return json;
}

Json ModuleJson(const GroeiModuleResultaat& module, const GroeiResultaat& resultaat)
{
    Json grenzen = Json::array();
    for (const GroeiGrens& grens : module.Grenzen)
        grenzen.push_back(GrensJson(grens, resultaat));
    Json curve = Json::array();
    // One entry per curve point, so the array is sized once.
    curve.get_ref<Json::array_t&>().reserve(module.Curve.size());
    for (const GroeiPunt& punt : module.Curve)
        curve.push_back(PuntJson(module, punt));
    JsonObject json;
    json.Lid("Titel", ModuleTitel(module.Module))
        .Lid("Figuur", module.Figuur)
        .Lid("Eenheid", module.Eenheid)
        .Lid("BijHuidig", PuntJson(module, module.Huidig))
        .Lid("Grenzen", std::move(grenzen));
    // Written only when it is not empty.
    if (!module.GeenOordeel.empty())
        json.Lid("GeenOordeel", module.GeenOordeel);
    json.Lid("Curve", std::move(curve));
    return Json(std::move(json));
}

}  // namespace

Json GroeiJson(const GroeiResultaat& resultaat)
{
    const GroeiBereik& bereik = resultaat.Bereik;
    JsonObject json;
    json.Lid(
        "Bereik",
        JsonObject().Lid("Van", Factor(bereik.Van)).Lid("Tot", Factor(bereik.Tot)).Lid("Stap", Factor(bereik.Stap)));
    json.Lid(
        "Groei",
        JsonObject().Lid("Basisjaar", resultaat.Basisjaar).Lid("JaarlijkseGroei", resultaat.JaarlijkseGroei / 100.0));
    for (const GroeiModuleResultaat& module : resultaat.Modules)
        json.Lid(ModuleNaam(module.Module), ModuleJson(module, resultaat));
    return json;
}

int GroeiProjectBestanden(const std::vector<std::string>& namen, const GroeiBereik& bereik, std::ostream& uit,
                          std::ostream& fout, const std::optional<std::string>& scenario,
                          const GroeiAannamesVervanging& aannames)
{
    const auto groei = [&](const ProjectData& data) {
        // Without overrides the loaded data are used as they are. Otherwise a copy gets the
        // replaced growth assumptions, and the caller's data stay unchanged.
        if (!aannames.Basisjaar && !aannames.JaarlijkseGroei)
            return GroeiJson(GroeiGevoeligheid(data, bereik));
        ProjectData vervangen = data;
        vervangen.Groei = MetVervanging(data.Groei, aannames);
        return GroeiJson(GroeiGevoeligheid(vervangen, bereik));
    };
    return JsonRegelsPerBestand(namen, groei, uit, fout, scenario);
}

}  // namespace vdl
