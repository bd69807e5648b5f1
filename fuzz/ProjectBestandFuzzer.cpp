// Any bytes as a project file. What reads is saved with either decimal
// separator and opened again: the save must read back and give the same
// file, or a user loses data by saving a project he opened. A text field
// that holds a control character (a tab, a NUL) reads as it stands, but no
// save may write it: the save is refused with a message and writes nothing.

#include "Eis.h"
#include "TijdelijkBestand.h"

#include "model/ProjectBestandFormaat.h"
#include "model/ProjectData.h"
#include "model/ProjectVelden.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class OpgeslagenMeldingen : public vdl::Meldingen {
public:
    void Fout(const std::string& tekst) override { fouten.push_back(tekst); }
    void Waarschuwing(const std::string&) override {}
    std::vector<std::string> fouten;
};

// Opens `naam` as the program does: into the defaults of a new project.
bool Openen(const std::string& naam, vdl::ProjectData& data)
{
    using namespace std::chrono;
    vdl::DocumentStatus document;
    vdl::NieuwBestandInstellingen(data, document, year{2024} / January / 15);
    OpgeslagenMeldingen meldingen;
    return vdl::DataBestandOpenen(naam, data, document, meldingen);
}

std::string Opslaan(const std::string& naam, const vdl::ProjectData& data, char decimaalTeken)
{
    vdl::DocumentStatus document;
    OpgeslagenMeldingen meldingen;
    Eis(vdl::VandreloBestandOpslaan(naam, data, document, decimaalTeken, meldingen), "opslaan in " + naam);
    return vdl::ProjectBestandTekst(data, decimaalTeken);
}

bool IsStuurteken(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// Every text field, so that a check can look at them or change them.
std::vector<std::string*> TekstVelden(vdl::ProjectData& data)
{
    std::vector<std::string*> velden;
    for (const vdl::ProjectSectie& sectie : vdl::ProjectSecties()) {
        for (const vdl::ProjectVeld& veld : sectie.velden) {
            if (const auto* tekst = std::get_if<std::string vdl::ProjectData::*>(&veld.veld)) {
                velden.push_back(&(data.**tekst));
            }
        }
    }
    return velden;
}

// Control characters in text fields: the save must refuse them and leave
// the file that was there alone. Afterwards they are replaced, so that the
// round trip below still covers the rest of the project.
void StuurtekensWordenGeweigerd(vdl::ProjectData& data, const std::string& naam)
{
    std::vector<std::string*> metStuurteken;
    for (std::string* tekst : TekstVelden(data)) {
        if (std::any_of(tekst->begin(), tekst->end(), IsStuurteken)) {
            metStuurteken.push_back(tekst);
        }
    }
    if (metStuurteken.empty()) {
        return;
    }
    std::filesystem::remove(naam);
    vdl::DocumentStatus document;
    document.BestandGewijzigd = true;
    OpgeslagenMeldingen meldingen;
    Eis(!vdl::VandreloBestandOpslaan(naam, data, document, ',', meldingen), "een stuurteken is opgeslagen");
    Eis(meldingen.fouten.size() == 1 && meldingen.fouten[0].find("stuurteken") != std::string::npos,
        "geen melding bij een geweigerd stuurteken");
    Eis(document.BestandGewijzigd && !std::filesystem::exists(naam), "een geweigerde opslag schreef toch");
    for (std::string* tekst : metStuurteken) {
        std::replace_if(tekst->begin(), tekst->end(), IsStuurteken, '?');
    }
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
    StuurtekensWordenGeweigerd(gelezen, opgeslagen.Naam());
    for (const char decimaalTeken : {',', '.'}) {
        const std::string tekst = Opslaan(opgeslagen.Naam(), gelezen, decimaalTeken);
        vdl::ProjectData terug;
        Eis(Openen(opgeslagen.Naam(), terug), "het opgeslagen bestand leest niet:\n" + tekst);
        Eis(vdl::ProjectBestandTekst(terug, decimaalTeken) == tekst,
            "opslaan en openen verandert het project:\n" + tekst);
    }
    return 0;
}
