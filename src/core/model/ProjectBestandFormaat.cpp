#include "model/ProjectBestandFormaat.h"

#include "model/BestandsGetal.h"
#include "model/ProjectVelden.h"
#include "model/Windows1252.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace vdl {

namespace {

namespace fs = std::filesystem;

const std::string RegelEinde = "\r\n";

std::string WaardeTekst(const ProjectData& data, const VeldVerwijzing& veld, char decimaalTeken)
{
    struct Schrijver {
        const ProjectData& data;
        char decimaalTeken;
        std::string operator()(std::string ProjectData::*v) const { return data.*v; }
        std::string operator()(std::int32_t ProjectData::*v) const { return std::to_string(data.*v); }
        std::string operator()(double ProjectData::*v) const
        {
            return RealNaarBestandsTekst(data.*v, decimaalTeken);
        }
        std::string operator()(bool ProjectData::*v) const { return data.*v ? "1" : "0"; }
        std::string operator()(BestandsVersieVeld) const { return std::to_string(HuidigeBestandsversie); }
    };
    return std::visit(Schrijver{data, decimaalTeken}, veld);
}

// A value that does not convert ends the whole open, as the message says.
struct ConversieFout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::int32_t AlsInteger(const std::string& waarde)
{
    const auto getal = BestandsTekstNaarInt(waarde);
    if (!getal) {
        throw ConversieFout(GeenGeldigeIntegerMelding(waarde));
    }
    return *getal;
}

void ZetWaarde(ProjectData& data, int& versie, const VeldVerwijzing& veld, const std::string& waarde,
               char decimaalTeken)
{
    struct Lezer {
        ProjectData& data;
        int& versie;
        const std::string& waarde;
        char decimaalTeken;
        void operator()(std::string ProjectData::*v) const { data.*v = waarde; }
        void operator()(std::int32_t ProjectData::*v) const { data.*v = AlsInteger(waarde); }
        void operator()(double ProjectData::*v) const
        {
            const auto getal = BestandsTekstNaarReal(waarde, decimaalTeken);
            if (!getal) {
                throw ConversieFout(GeenGeldigeRealMelding(waarde));
            }
            data.*v = *getal;
        }
        // Anything but "1" or "0" leaves the field as it was.
        void operator()(bool ProjectData::*v) const
        {
            if (waarde == "1" || waarde == "0") {
                data.*v = waarde == "1";
            }
        }
        void operator()(BestandsVersieVeld) const { versie = AlsInteger(waarde); }
    };
    std::visit(Lezer{data, versie, waarde, decimaalTeken}, veld);
}

std::string KleineLetters(std::string tekst)
{
    for (char& c : tekst) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return tekst;
}

std::vector<std::string> Regels(const std::string& tekst)
{
    std::vector<std::string> regels;
    std::istringstream stroom(tekst);
    for (std::string regel; std::getline(stroom, regel);) {
        if (!regel.empty() && regel.back() == '\r') {
            regel.pop_back();
        }
        regels.push_back(regel);
    }
    return regels;
}

// Keys count only inside their own section: from the line that equals the
// header exactly up to the next line that starts with "[**". Keys match
// without regard to ASCII case and without trimming; the value is all of the
// line after the first "=".
void LeesSectie(const std::vector<std::string>& regels, const ProjectSectie& sectie, ProjectData& data,
                int& versie, char decimaalTeken)
{
    auto regel = regels.begin();
    while (regel != regels.end() && *regel != sectie.kop) {
        ++regel;
    }
    if (regel == regels.end()) {
        return;
    }
    for (++regel; regel != regels.end() && regel->rfind("[**", 0) != 0; ++regel) {
        const auto is = regel->find('=');
        if (is == std::string::npos) {
            continue;
        }
        const std::string sleutel = KleineLetters(regel->substr(0, is));
        for (const ProjectVeld& veld : sectie.velden) {
            if (sleutel == KleineLetters(veld.sleutel)) {
                ZetWaarde(data, versie, veld.veld, regel->substr(is + 1), decimaalTeken);
            }
        }
    }
}

std::string NietOpslaanMelding(const std::string& naam)
{
    return "Kan bestand \"" + naam + "\" niet opslaan. " +
           "Mogelijk geen schrijfrechten of schijf is schrijfbeveiligd.";
}

// The file that a save replaces: the target of a link, so the link stays.
fs::path OpslagDoel(const std::string& naam)
{
    std::error_code fout;
    if (fs::is_symlink(naam, fout)) {
        const fs::path doel = fs::weakly_canonical(naam, fout);
        if (!fout) {
            return doel;
        }
    }
    return naam;
}

bool BestaatMaarIsNietSchrijfbaar(const fs::path& doel)
{
    std::error_code fout;
    if (!fs::exists(doel, fout)) {
        return false;
    }
    std::ofstream proef(doel, std::ios::binary | std::ios::app);
    return !proef.is_open();
}

}  // namespace

std::string ProjectBestandTekst(const ProjectData& data, char decimaalTeken)
{
    std::string tekst = "[Databestand voor " + std::string(ApplicatieNaam) + "]" + RegelEinde;
    for (const ProjectSectie& sectie : ProjectSecties()) {
        tekst += RegelEinde + sectie.kop + RegelEinde;
        for (const ProjectVeld& veld : sectie.velden) {
            tekst += veld.sleutel + "=" + WaardeTekst(data, veld.veld, decimaalTeken) + RegelEinde;
        }
    }
    return NaarWindows1252(tekst);
}

bool VandreloBestandOpslaan(const std::string& naam, const ProjectData& data, DocumentStatus& document,
                            char decimaalTeken, Meldingen& meldingen)
{
    const fs::path doel = OpslagDoel(naam);
    if (BestaatMaarIsNietSchrijfbaar(doel)) {
        meldingen.Fout(NietOpslaanMelding(naam));
        return false;
    }

    // Write beside the target and swap only a complete file in, so that a
    // failing save never costs the user the file that was there.
    const fs::path tijdelijk = doel.parent_path() / ("." + doel.filename().string() + ".opslaan");
    std::error_code fout;
    {
        std::ofstream uit(tijdelijk, std::ios::binary | std::ios::trunc);
        if (!uit.is_open()) {
            meldingen.Fout(NietOpslaanMelding(naam));
            return false;
        }
        const std::string tekst = ProjectBestandTekst(data, decimaalTeken);
        uit.write(tekst.data(), std::streamsize(tekst.size()));
        uit.flush();
        uit.close();
        if (uit.fail()) {
            fs::remove(tijdelijk, fout);
            meldingen.Fout("Kan bestand \"" + naam + "\" niet volledig opslaan; mogelijk is de schijf vol. " +
                           "Het bestaande bestand is niet gewijzigd.");
            return false;
        }
    }
    if (fs::exists(doel, fout)) {
        fs::permissions(tijdelijk, fs::status(doel, fout).permissions(), fout);
    }
    fs::rename(tijdelijk, doel, fout);
    if (fout) {
        fs::remove(tijdelijk, fout);
        meldingen.Fout(NietOpslaanMelding(naam));
        return false;
    }
    document.BestandGewijzigd = false;
    return true;
}

bool DataBestandOpenen(const std::string& naam, ProjectData& data, DocumentStatus& document,
                       char decimaalTeken, Meldingen& meldingen)
{
    std::ifstream in(naam, std::ios::binary);
    std::error_code mapFout;
    if (!in.is_open() || fs::is_directory(naam, mapFout)) {
        meldingen.Fout("Kan bestand \"" + naam + "\" niet openen.");
        return false;
    }
    const std::vector<std::string> regels =
        Regels(VanWindows1252(std::string(std::istreambuf_iterator<char>(in), {})));

    const auto& secties = ProjectSecties();
    try {
        int versie = 0;
        LeesSectie(regels, secties.front(), data, versie, decimaalTeken);
        if (versie > HuidigeBestandsversie) {
            meldingen.Waarschuwing("Dit bestand is met een nieuwere versie van " + std::string(ApplicatieNaam) +
                                   " gemaakt. Mogelijk wordt de data niet correct/volledig ingelezen. " +
                                   "Upgrade het programma.");
        }
        if (versie == 0) {
            meldingen.Fout("Dit bestand is met een oudere versie van " + std::string(ApplicatieNaam) +
                           " gemaakt en kan niet worden geopend.");
            return false;
        }
        if (versie < 0) {
            return false;
        }
        for (auto sectie = secties.begin() + 1; sectie != secties.end(); ++sectie) {
            LeesSectie(regels, *sectie, data, versie, decimaalTeken);
        }
    } catch (const ConversieFout& fout) {
        meldingen.Fout(fout.what());
        return false;
    }
    document.BestandsNaam = naam;
    document.BestandGewijzigd = false;
    return true;
}

}  // namespace vdl
