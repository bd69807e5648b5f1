// Any bytes as a project file. What reads is saved with either decimal
// separator and opened again: the save must read back and give the same
// file, or a user loses data by saving a project he opened.

#include "Eis.h"
#include "TijdelijkBestand.h"

#include "model/ProjectBestandFormaat.h"
#include "model/ProjectData.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class StilleMeldingen : public vdl::Meldingen {
public:
    void Fout(const std::string&) override {}
    void Waarschuwing(const std::string&) override {}
};

// Opens `naam` as the program does: into the defaults of a new project.
bool Openen(const std::string& naam, vdl::ProjectData& data)
{
    using namespace std::chrono;
    vdl::DocumentStatus document;
    vdl::NieuwBestandInstellingen(data, document, year{2024} / January / 15);
    StilleMeldingen meldingen;
    return vdl::DataBestandOpenen(naam, data, document, meldingen);
}

std::string Opslaan(const std::string& naam, const vdl::ProjectData& data, char decimaalTeken)
{
    vdl::DocumentStatus document;
    StilleMeldingen meldingen;
    Eis(vdl::VandreloBestandOpslaan(naam, data, document, decimaalTeken, meldingen), "opslaan in " + naam);
    return vdl::ProjectBestandTekst(data, decimaalTeken);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    static const TijdelijkBestand invoer("invoer.vdl");
    static const TijdelijkBestand opgeslagen("opgeslagen.vdl");
    invoer.Schrijf(bytes, grootte);

    vdl::ProjectData gelezen;
    if (!Openen(invoer.Naam(), gelezen)) {
        return 0;
    }
    for (const char decimaalTeken : {',', '.'}) {
        const std::string tekst = Opslaan(opgeslagen.Naam(), gelezen, decimaalTeken);
        vdl::ProjectData terug;
        Eis(Openen(opgeslagen.Naam(), terug), "het opgeslagen bestand leest niet:\n" + tekst);
        Eis(vdl::ProjectBestandTekst(terug, decimaalTeken) == tekst,
            "opslaan en openen verandert het project:\n" + tekst);
    }
    return 0;
}
