/*
 * Turns factors held as whole hundredths into the texts of the growth dialog, table and report,
 * and parses typed factors back into hundredths. GroeiTabel builds on the outcome, point and
 * no-verdict texts: it lays out one row per limit and adds the design year from OntwerpJaarVan,
 * using the sweep's own assumptions.
 */
#include "groei/GroeiTeksten.h"

#include "groei/OntwerpJaar.h"

namespace vdl {

std::string FactorTekst(int honderdsten)
{
    // The sign is split off first so that the remainder is taken of a non-negative value: -50
    // gives "-0,50", not "0,-50".
    const std::string teken = honderdsten < 0 ? "-" : "";
    const int waarde = honderdsten < 0 ? -honderdsten : honderdsten;
    const int rest = waarde % 100;
    return teken + std::to_string(waarde / 100) + (rest < 10 ? ",0" : ",") + std::to_string(rest);
}

std::optional<int> FactorUitTekst(const std::string& tekst)
{
    // Only the first comma or point separates. A second one stays in the decimals and fails the
    // digit check, so "1,2,3" gives nothing.
    const std::size_t scheiding = tekst.find_first_of(",.");
    const std::string geheel = tekst.substr(0, scheiding);
    std::string decimalen = scheiding == std::string::npos ? "" : tekst.substr(scheiding + 1);
    const auto cijfers = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
    // A lone separator leaves both parts empty and gives nothing. ",5" and "3," pass, with the
    // missing side read as zero.
    if ((geheel.empty() && decimalen.empty()) || !cijfers(geheel) || !cijfers(decimalen))
        return std::nullopt;
    // Finer than a hundredth only with zeros.
    while (decimalen.size() > 2 && decimalen.back() == '0')
        decimalen.pop_back();
    // Significant whole digits are capped at the digit count of GroeiFactorMaximum, leading zeros
    // aside, which keeps std::stoi within int. The value itself is not compared with the maximum.
    const std::size_t grootsteCijfers = std::to_string(GroeiFactorMaximum).size();
    const std::size_t eersteCijfer = geheel.find_first_not_of('0');
    if (decimalen.size() > 2 || (eersteCijfer != std::string::npos && geheel.size() - eersteCijfer > grootsteCijfers))
        return std::nullopt;
    // "0,5" becomes 50 hundredths and "3" becomes 300.
    decimalen.resize(2, '0');
    return (geheel.empty() ? 0 : std::stoi(geheel)) * 100 + std::stoi(decimalen);
}

std::string GroeiUitkomstTekst(const GroeiGrens& grens, const GroeiBereik& bereik)
{
    switch (grens.Uitkomst) {
    case GroeiUitkomst::BinnenBereik: return FactorTekst(grens.Factor);
    case GroeiUitkomst::AlBijHuidig: return "al bij " + FactorTekst(HuidigeFactor);
    case GroeiUitkomst::NietBereikt: break;
    }
    // The bound shown is never below 1,00: a range ending at 3,00 gives "> 3,00".
    return "> " + FactorTekst(bereik.Tot > HuidigeFactor ? bereik.Tot : HuidigeFactor);
}

std::string GroeiPuntTekst(const GroeiModuleResultaat& module, const GroeiPunt& punt)
{
    if (punt.Tekst.empty())
        return "-";
    std::string tekst = punt.Tekst;
    // The crossability class carries its unit already.
    if (!module.Eenheid.empty() && punt.Waarde && module.Module != Module::Oversteekbaarheid)
        tekst += " " + module.Eenheid;
    if (!punt.Plaats.empty())
        tekst += " (" + punt.Plaats + ")";
    return tekst;
}

std::string GroeiGeenOordeelTekst(const GroeiModuleResultaat& module)
{
    return module.GeenOordeel.empty() ? "geen oordeel" : "geen oordeel: " + module.GeenOordeel;
}

std::string GroeiBereikTekst(const GroeiBereik& bereik)
{
    return "Factor op alle intensiteiten: " + FactorTekst(bereik.Van) + " tot en met " + FactorTekst(bereik.Tot) +
           " in stappen van " + FactorTekst(bereik.Stap);
}

std::string GroeiJaarUitleg(const std::string& naam, int basisjaar, int jaarlijkseGroei)
{
    return naam + ": waarin " + PercentageTekst(jaarlijkseGroei) + " % groei per jaar vanaf " +
           std::to_string(basisjaar) + " de kritieke factor bereikt.";
}

std::vector<GroeiTabelRij> GroeiTabel(const GroeiResultaat& resultaat)
{
    std::vector<GroeiTabelRij> rijen;
    for (const GroeiModuleResultaat& m : resultaat.Modules) {
        const std::string huidig = GroeiPuntTekst(m, m.Huidig);
        // A module without limits still gets one row, with its no-verdict reason under the limit
        // and "-" for factor and year.
        if (m.Grenzen.empty())
            rijen.push_back({ModuleKorteNaam(m.Module), huidig, GroeiGeenOordeelTekst(m), "-", "-", ""});
        for (std::size_t g = 0; g < m.Grenzen.size(); ++g) {
            const GroeiGrens& grens = m.Grenzen[g];
            // Later rows of a module leave its name and its figure at 1,00 blank.
            rijen.push_back({g == 0 ? ModuleKorteNaam(m.Module) : "", g == 0 ? huidig : "", grens.Naam,
                             GroeiUitkomstTekst(grens, resultaat.Bereik),
                             OntwerpJaarTekst(OntwerpJaarVan(grens, resultaat)), grens.Plaats});
        }
    }
    return rijen;
}

}  // namespace vdl
