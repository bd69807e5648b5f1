/*
 * Reads the version that the update server's text document announces, compares its build number
 * with the program's own, and builds the user-agent suffix. TekstRegels splits the document into
 * lines, and the last line holding the marker is decoded. Its text is accepted only as digits and
 * single dots.
 */
#include "update/UpdateDocument.h"

#include "model/BestandsGetal.h"
#include "model/TekstRegels.h"

namespace vdl {

namespace {

bool IsWitruimte(char teken)
{
    // Every byte up to and including space counts, control characters too; bytes from 0x80 up do
    // not.
    return static_cast<unsigned char>(teken) <= ' ';
}

std::string_view Bijgesneden(std::string_view tekst)
{
    while (!tekst.empty() && IsWitruimte(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && IsWitruimte(tekst.back()))
        tekst.remove_suffix(1);
    return tekst;
}

bool IsVersie(std::string_view tekst)
{
    if (tekst.empty() || tekst.size() > GrootsteVersieLengte || tekst.front() == '.' || tekst.back() == '.' ||
        tekst.find("..") != std::string_view::npos)
        return false;
    for (const char teken : tekst)
        if (teken != '.' && (teken < '0' || teken > '9'))
            return false;
    return true;
}

std::string_view VersieUitRegel(std::string_view regel)
{
    // The line holds the marker, which ends in "=", so find succeeds here. The text taken starts
    // after the line's first "=", which may lie before the marker.
    std::string_view naGelijk = regel.substr(regel.find('=') + 1);
    const std::size_t hekje = naGelijk.find('#');
    if (hekje == std::string_view::npos)
        return {};
    return Bijgesneden(naGelijk.substr(0, hekje));
}

}  // namespace

std::string AangekondigdeVersie(std::string_view document, std::string_view applicatieNaam)
{
    const std::string kenmerk = std::string(applicatieNaam) + "Ver=";
    std::string_view versie;
    for (const std::string_view regel : TekstRegels(document))
        if (regel.find(kenmerk) != std::string_view::npos)
            versie = VersieUitRegel(regel);
    return IsVersie(versie) ? std::string(versie) : std::string();
}

int BuildNummer(std::string_view versie)
{
    const std::size_t punt = versie.rfind('.');
    const std::string_view laatste = punt == std::string_view::npos ? versie : versie.substr(punt + 1);
    return BestandsTekstNaarInt(std::string(laatste)).value_or(0);
}

bool UpdateBeschikbaar(std::string_view versie, int eigenBuild)
{
    return eigenBuild != 0 && BuildNummer(versie) > eigenBuild;
}

std::string UserAgentToevoeging(std::string_view applicatieNaam, const std::array<int, 4>& versie, long systeemBuild,
                                bool donker)
{
    return std::string(applicatieNaam.substr(0, 3)) + "_" + std::to_string(versie[0]) + "." +
           std::to_string(versie[1]) + "." + std::to_string(versie[2]) + "." + std::to_string(versie[3]) + "_" +
           std::to_string(systeemBuild) + (donker ? "_D1" : "_D0");
}

}  // namespace vdl
