// Any bytes as the update server's answer. The announced version is one
// trimmed piece of one line that carries the program's marker, and lines
// around it that carry no marker change nothing; the build number and the
// update decision follow from it without a fault.

#include "Eis.h"

#include "update/UpdateDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Naam = "Vandrelo";
constexpr std::string_view Kenmerk = "VandreloVer=";
constexpr int EigenBuild = 73;

bool IsWitruimte(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

std::string Versie(const std::string& document)
{
    return vdl::AangekondigdeVersie(document, Naam);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    const std::string document(reinterpret_cast<const char*>(bytes), grootte);
    const std::string versie = Versie(document);

    if (!versie.empty()) {
        Eis(document.find(Kenmerk) != std::string::npos, "een versie zonder regel met " + std::string(Kenmerk));
        Eis(document.find(versie) != std::string::npos, "een versie die niet in het document staat: " + versie);
        Eis(versie.find_first_of("\r\n#") == std::string::npos, "regeleinde of # in de versie: " + versie);
        Eis(!IsWitruimte(versie.front()) && !IsWitruimte(versie.back()), "niet bijgesneden: " + versie);
    }

    // A line without the marker, before or after, changes nothing; the
    // announced version as a new last line announces the same again.
    Eis(Versie("<html>\r\n" + document) == versie, "een regel ervoor verandert de versie");
    Eis(Versie(document + "\r\n</html>") == versie, "een regel erna verandert de versie");
    if (!versie.empty()) {
        Eis(Versie(document + "\n" + std::string(Kenmerk) + versie + "#") == versie,
            "de versie als laatste regel geeft een andere: " + versie);
    }

    const int build = vdl::BuildNummer(versie);
    Eis(vdl::UpdateBeschikbaar(versie, EigenBuild) == (build > EigenBuild), "beslissing volgt het buildnummer niet");
    Eis(!vdl::UpdateBeschikbaar(versie, 0), "een programma met build 0 hoort van een update");
    return 0;
}
