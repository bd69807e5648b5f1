#include "bereken/ProjectBerekening.h"

#include "harders/HardersInvoerUitProject.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"
#include "model/ProjectBestandFormaat.h"
#include "modules/Akcelik.h"
#include "modules/BrilonInvoerUitProject.h"
#include "modules/BrilonTeksten.h"
#include "modules/Oversteek.h"
#include "modules/SlopInvoerUitProject.h"
#include "modules/SlopTeksten.h"

#include <ostream>

namespace vdl {

namespace {

Json SlopJson(const SlopTeksten& teksten)
{
    return {{"WaardeA", teksten.WaardeA}, {"Oordeel", teksten.Oordeel}, {"Label44", teksten.Label44}};
}

Json HardersJson(const HardersTeksten& teksten)
{
    Json stromen = Json::object();
    for (const HardersStroomTeksten& stroom : teksten.Stromen) {
        stromen[stroom.Nm] = {{"IPAE", stroom.IPAE},
                              {"Po", stroom.Po},
                              {"Rcap", stroom.Rcap},
                              {"Wachttijd", stroom.Wachttijd},
                              {"Acceptabel", stroom.Acceptabel}};
    }
    return {{"Variant", teksten.Variant}, {"Stromen", std::move(stromen)}};
}

Json BrilonJson(const BrilonTeksten& teksten)
{
    Json armen = Json::object();
    for (std::size_t arm = 0; arm < teksten.size(); ++arm) {
        const BrilonArmTeksten& t = teksten[arm];
        armen["Arm" + std::to_string(arm + 1)] = {{"DoetMee", t.DoetMee},
                                                  {"IntensiteitRotonde", t.IntensiteitRotonde},
                                                  {"IntensiteitToerit", t.IntensiteitToerit},
                                                  {"CapaciteitToerit", t.CapaciteitToerit},
                                                  {"IcVerhouding", t.IcVerhouding},
                                                  {"GemWachtrij", t.GemWachtrij},
                                                  {"GemWachttijd", t.GemWachttijd}};
    }
    return armen;
}

Json AkcelikJson(const AkcelikTeksten& teksten)
{
    return {{"AfrijcapaciteitPerSec", teksten.AfrijcapaciteitPerSec},
            {"Belastingsgraad", teksten.Belastingsgraad},
            {"AandeelGroen", teksten.AandeelGroen},
            {"Prestatie", teksten.Prestatie},
            {"Verzadigingsgraad", teksten.Verzadigingsgraad},
            {"VerzadigingsgraadX0", teksten.VerzadigingsgraadX0},
            {"OverflowQueue", teksten.OverflowQueue},
            {"WachttijdPerVoertuig", teksten.WachttijdPerVoertuig}};
}

Json OversteekJson(const OversteekTeksten& teksten)
{
    return {{"Oversteeklengte", teksten.Oversteeklengte},
            {"OversteekduurZonderReactie", teksten.OversteekduurZonderReactie},
            {"BenodigdeOversteektijd", teksten.BenodigdeOversteektijd},
            {"IntensiteitMvt", teksten.IntensiteitMvt},
            {"FietsersOmgerekend", teksten.FietsersOmgerekend},
            {"IntensiteitTotaal", teksten.IntensiteitTotaal},
            {"WachttijdTekst", teksten.WachttijdTekst}};
}

void VoegToe(std::vector<std::string>& alle, const std::vector<std::string>& meldingen)
{
    alle.insert(alle.end(), meldingen.begin(), meldingen.end());
}

// File messages go to standard error, one per line; the errors are also kept
// for the file's own JSON line.
class FoutStroomMeldingen : public Meldingen {
public:
    explicit FoutStroomMeldingen(std::ostream& fout) : FFout(fout) {}
    void Fout(const std::string& tekst) override
    {
        FFout << tekst << '\n';
        FFouten += (FFouten.empty() ? "" : "\n") + tekst;
    }
    void Waarschuwing(const std::string& tekst) override { FFout << tekst << '\n'; }

    std::string Fouten() const { return FFouten; }

private:
    std::ostream& FFout;
    std::string FFouten;
};

}  // namespace

Json ProjectBerekeningJson(const ProjectData& data)
{
    const SlopResultaat slop = SlopRekenen(SlopInvoerUitProject(data));
    const HardersResultaat harders = HardersRekenen(HardersInvoerUitProject(data));
    const BrilonResultaat brilon = BrilonRekenen(BrilonInvoerUitProject(data));
    const AkcelikResultaat akcelik = AkcelikRekenen(AkcelikInvoerUitProject(data));
    const OversteekResultaat oversteek = OversteekRekenen(OversteekInvoerUitProject(data));

    std::vector<std::string> meldingen;
    VoegToe(meldingen, slop.Meldingen);
    VoegToe(meldingen, harders.Meldingen);
    VoegToe(meldingen, akcelik.Meldingen);
    VoegToe(meldingen, oversteek.Meldingen);

    return {{"Slop", SlopJson(SlopLabelTeksten(slop))},
            {"Harders", HardersJson(HardersLabelTeksten(harders))},
            {"Brilon", BrilonJson(BrilonLabelTeksten(brilon))},
            {"Akcelik", AkcelikJson(AkcelikLabelTeksten(akcelik))},
            {"Oversteekbaarheid", OversteekJson(OversteekLabelTeksten(oversteek))},
            {"Meldingen", meldingen}};
}

int JsonRegelsPerBestand(const std::vector<std::string>& namen, const std::function<Json(const ProjectData&)>& resultaten,
                         std::ostream& uit, std::ostream& fout)
{
    // Each file starts from the defaults, as opening it in the program does.
    ProjectData standaard;
    DocumentStatus standaardDocument;
    NieuwBestandInstellingen(standaard, standaardDocument, Vandaag());

    int afsluitCode = 0;
    for (const std::string& naam : namen) {
        ProjectData data = standaard;
        DocumentStatus document = standaardDocument;
        FoutStroomMeldingen meldingen(fout);
        Json regel = {{"Bestand", naam}};
        if (DataBestandOpenen(naam, data, document, meldingen)) {
            regel.update(resultaten(data));
        } else {
            regel["Fout"] = meldingen.Fouten();
            afsluitCode = 2;
        }
        uit << JsonRegel(regel) << '\n';
    }
    uit.flush();
    return afsluitCode;
}

int BerekenProjectBestanden(const std::vector<std::string>& namen, std::ostream& uit, std::ostream& fout)
{
    return JsonRegelsPerBestand(namen, ProjectBerekeningJson, uit, fout);
}

}  // namespace vdl
