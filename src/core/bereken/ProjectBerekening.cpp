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

JsonObject SlopJson(const SlopTeksten& teksten)
{
    return JsonObject()
        .Tekst("WaardeA", teksten.WaardeA)
        .Tekst("Oordeel", teksten.Oordeel)
        .Tekst("Label44", teksten.Label44);
}

JsonObject HardersJson(const HardersTeksten& teksten)
{
    JsonObject stromen;
    for (const HardersStroomTeksten& stroom : teksten.Stromen) {
        stromen.Object(stroom.Nm, JsonObject()
                                      .Tekst("IPAE", stroom.IPAE)
                                      .Tekst("Po", stroom.Po)
                                      .Tekst("Rcap", stroom.Rcap)
                                      .Tekst("Wachttijd", stroom.Wachttijd)
                                      .Tekst("Acceptabel", stroom.Acceptabel));
    }
    return JsonObject().Tekst("Variant", teksten.Variant).Object("Stromen", stromen);
}

JsonObject BrilonJson(const BrilonTeksten& teksten)
{
    JsonObject armen;
    for (std::size_t arm = 0; arm < teksten.size(); ++arm) {
        const BrilonArmTeksten& t = teksten[arm];
        armen.Object("Arm" + std::to_string(arm + 1), JsonObject()
                                                          .Waarheid("DoetMee", t.DoetMee)
                                                          .Tekst("IntensiteitRotonde", t.IntensiteitRotonde)
                                                          .Tekst("IntensiteitToerit", t.IntensiteitToerit)
                                                          .Tekst("CapaciteitToerit", t.CapaciteitToerit)
                                                          .Tekst("IcVerhouding", t.IcVerhouding)
                                                          .Tekst("GemWachtrij", t.GemWachtrij)
                                                          .Tekst("GemWachttijd", t.GemWachttijd));
    }
    return armen;
}

JsonObject AkcelikJson(const AkcelikTeksten& teksten)
{
    return JsonObject()
        .Tekst("AfrijcapaciteitPerSec", teksten.AfrijcapaciteitPerSec)
        .Tekst("Belastingsgraad", teksten.Belastingsgraad)
        .Tekst("AandeelGroen", teksten.AandeelGroen)
        .Tekst("Prestatie", teksten.Prestatie)
        .Tekst("Verzadigingsgraad", teksten.Verzadigingsgraad)
        .Tekst("VerzadigingsgraadX0", teksten.VerzadigingsgraadX0)
        .Tekst("OverflowQueue", teksten.OverflowQueue)
        .Tekst("WachttijdPerVoertuig", teksten.WachttijdPerVoertuig);
}

JsonObject OversteekJson(const OversteekTeksten& teksten)
{
    return JsonObject()
        .Tekst("Oversteeklengte", teksten.Oversteeklengte)
        .Tekst("OversteekduurZonderReactie", teksten.OversteekduurZonderReactie)
        .Tekst("BenodigdeOversteektijd", teksten.BenodigdeOversteektijd)
        .Tekst("IntensiteitMvt", teksten.IntensiteitMvt)
        .Tekst("FietsersOmgerekend", teksten.FietsersOmgerekend)
        .Tekst("IntensiteitTotaal", teksten.IntensiteitTotaal)
        .Tekst("WachttijdTekst", teksten.WachttijdTekst);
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

std::string NietGelezenMelding(const std::string& naam)
{
    return "Kan bestand \"" + naam + "\" niet openen: het is geen projectbestand dat " + ApplicatieNaam +
           " kan lezen.";
}

}  // namespace

JsonObject ProjectBerekeningJson(const ProjectData& data)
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

    return JsonObject()
        .Object("Slop", SlopJson(SlopLabelTeksten(slop)))
        .Object("Harders", HardersJson(HardersLabelTeksten(harders)))
        .Object("Brilon", BrilonJson(BrilonLabelTeksten(brilon)))
        .Object("Akcelik", AkcelikJson(AkcelikLabelTeksten(akcelik)))
        .Object("Oversteekbaarheid", OversteekJson(OversteekLabelTeksten(oversteek)))
        .Teksten("Meldingen", meldingen);
}

int BerekenProjectBestanden(const std::vector<std::string>& namen, std::ostream& uit, std::ostream& fout)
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
        JsonObject regel = JsonObject().Tekst("Bestand", naam);
        if (DataBestandOpenen(naam, data, document, meldingen)) {
            regel.Leden(ProjectBerekeningJson(data));
        } else {
            // The window says nothing about some files it refuses; a line
            // on its own must still say why the file gave no results.
            if (meldingen.Fouten().empty())
                meldingen.Fout(NietGelezenMelding(naam));
            regel.Tekst("Fout", meldingen.Fouten());
            afsluitCode = 2;
        }
        uit << regel.Json() << '\n';
    }
    uit.flush();
    return afsluitCode;
}

}  // namespace vdl
