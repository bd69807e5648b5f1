#include "model/ProjectBestandFormaat.h"

#include "model/BestandsGetal.h"
#include "model/EenRegel.h"
#include "model/GewoonBestand.h"
#include "model/ProjectVelden.h"
#include "model/TekstRegels.h"
#include "model/Windows1252.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace vdl {

namespace {

const std::string RegelEinde = "\r\n";

// A project file is a few kilobytes; anything this large is not one.
constexpr std::size_t GrootsteBestandsLengte = 16 * 1024 * 1024;

std::string WaardeTekst(const ProjectData& data, const VeldVerwijzing& veld, char decimaalTeken)
{
    struct Schrijver {
        const ProjectData& data;
        char decimaalTeken;
        std::string operator()(std::string ProjectData::*v) const { return data.*v; }
        std::string operator()(std::int32_t ProjectData::*v) const { return std::to_string(data.*v); }
        std::string operator()(double ProjectData::*v) const { return RealNaarBestandsTekst(data.*v, decimaalTeken); }
        std::string operator()(bool ProjectData::*v) const { return data.*v ? "1" : "0"; }
        std::string operator()(BestandsVersieVeld) const { return std::to_string(HuidigeBestandsversie); }
    };
    return std::visit(Schrijver{data, decimaalTeken}, veld);
}

// The key of the first text field that holds a line break or another control
// character: such a field would break the line structure of the file.
const std::string* SleutelMetStuurteken(const ProjectData& data)
{
    for (const ProjectSectie& sectie : ProjectSecties()) {
        for (const ProjectVeld& veld : sectie.velden) {
            const auto* tekst = std::get_if<std::string ProjectData::*>(&veld.veld);
            if (tekst && !IsEenRegel(data.**tekst)) {
                return &veld.sleutel;
            }
        }
    }
    return nullptr;
}

// A value that does not convert ends the whole open, as the message says.
struct ConversieFout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::int32_t AlsInteger(std::string_view waarde)
{
    const auto getal = BestandsTekstNaarInt(waarde);
    if (!getal) {
        throw ConversieFout(GeenGeldigeIntegerMelding(waarde));
    }
    return *getal;
}

void ZetWaarde(ProjectData& data, int& versie, const VeldVerwijzing& veld, std::string_view waarde)
{
    struct Lezer {
        ProjectData& data;
        int& versie;
        std::string_view waarde;
        // Cleaned as typing is, so that whatever opens can be saved.
        void operator()(std::string ProjectData::*v) const
        {
            if (IsEenRegel(waarde))
                data.*v = waarde;
            else
                data.*v = EenRegel(waarde);
        }
        void operator()(std::int32_t ProjectData::*v) const { data.*v = AlsInteger(waarde); }
        void operator()(double ProjectData::*v) const
        {
            const auto getal = BestandsTekstNaarReal(waarde);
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
    std::visit(Lezer{data, versie, waarde}, veld);
}

char KleineLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// A section's keys in lower case, sorted, each with its field.
class SectieSleutels {
public:
    explicit SectieSleutels(const ProjectSectie& sectie)
    {
        for (const ProjectVeld& veld : sectie.velden) {
            std::string klein = veld.sleutel;
            for (char& c : klein) {
                c = KleineLetter(c);
            }
            FLangste = std::max(FLangste, klein.size());
            FSleutels.emplace_back(std::move(klein), &veld.veld);
        }
        std::sort(FSleutels.begin(), FSleutels.end());
    }

    // The field of a key as the line spells it, without regard to ASCII case.
    const VeldVerwijzing* Veld(std::string_view sleutel) const
    {
        char klein[64];
        if (sleutel.size() > FLangste || sleutel.size() > sizeof klein) {
            return nullptr;
        }
        for (std::size_t i = 0; i < sleutel.size(); ++i) {
            klein[i] = KleineLetter(sleutel[i]);
        }
        const std::string_view gezocht(klein, sleutel.size());
        const auto gevonden = std::lower_bound(
            FSleutels.begin(), FSleutels.end(), gezocht,
            [](const auto& paar, std::string_view tekst) { return std::string_view(paar.first) < tekst; });
        return gevonden != FSleutels.end() && gevonden->first == gezocht ? gevonden->second : nullptr;
    }

private:
    std::vector<std::pair<std::string, const VeldVerwijzing*>> FSleutels;
    std::size_t FLangste = 0;
};

const std::vector<SectieSleutels>& AlleSectieSleutels()
{
    static const std::vector<SectieSleutels> alle(ProjectSecties().begin(), ProjectSecties().end());
    return alle;
}

bool IsSectieKop(std::string_view regel)
{
    return regel.substr(0, 3) == "[**";
}

struct RegelBereik {
    std::size_t begin = 0;
    std::size_t einde = 0;
};

// The lines of every section, found in one pass: from the first line that
// equals its header exactly up to the next line that starts with "[**".
std::vector<RegelBereik> SectieBereiken(const std::vector<std::string_view>& regels)
{
    const auto& secties = ProjectSecties();
    std::vector<RegelBereik> bereiken(secties.size());
    std::vector<bool> gevonden(secties.size(), false);
    std::size_t open = secties.size();  // the section whose lines are being passed
    for (std::size_t r = 0; r < regels.size(); ++r) {
        if (!IsSectieKop(regels[r])) {
            continue;
        }
        if (open < secties.size()) {
            bereiken[open].einde = r;
            open = secties.size();
        }
        for (std::size_t s = 0; s < secties.size(); ++s) {
            if (!gevonden[s] && regels[r] == secties[s].kop) {
                gevonden[s] = true;
                bereiken[s] = {r + 1, regels.size()};
                open = s;
            }
        }
    }
    return bereiken;
}

// Keys match without regard to ASCII case and without trimming; the value is
// all of the line after the first "="; a later line overrides an earlier one.
void LeesSectie(const std::vector<std::string_view>& regels, RegelBereik bereik, const SectieSleutels& sleutels,
                ProjectData& data, int& versie)
{
    for (std::size_t r = bereik.begin; r < bereik.einde; ++r) {
        const std::string_view regel = regels[r];
        const auto is = regel.find('=');
        if (is == std::string_view::npos) {
            continue;
        }
        if (const VeldVerwijzing* veld = sleutels.Veld(regel.substr(0, is))) {
            ZetWaarde(data, versie, *veld, regel.substr(is + 1));
        }
    }
}

std::string NietOpslaanMelding(const std::string& naam)
{
    return "Kan bestand \"" + naam + "\" niet opslaan. " +
           "Mogelijk geen schrijfrechten of schijf is schrijfbeveiligd.";
}

std::string NietVolledigMelding(const std::string& naam, const std::string& gevolg)
{
    return "Kan bestand \"" + naam + "\" niet volledig opslaan; mogelijk is de schijf vol. " + gevolg;
}

std::string NietOpenenMelding(const std::string& naam)
{
    return "Kan bestand \"" + naam + "\" niet openen.";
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
    // Typing and reading clean such characters out; this guards every other
    // way in, because a file the program writes must always open again.
    if (const std::string* sleutel = SleutelMetStuurteken(data)) {
        meldingen.Fout("Kan bestand \"" + naam + "\" niet opslaan: het veld \"" + *sleutel +
                       "\" bevat een regeleinde of een ander stuurteken. Verwijder dat teken en sla opnieuw op.");
        return false;
    }
    switch (VervangGewoonBestand(naam, ProjectBestandTekst(data, decimaalTeken))) {
    case SchrijfUitkomst::Geschreven: document.BestandGewijzigd = false; return true;
    case SchrijfUitkomst::NietTeOpenen: meldingen.Fout(NietOpslaanMelding(naam)); break;
    case SchrijfUitkomst::NietVolledig:
        meldingen.Fout(NietVolledigMelding(naam, "Het bestaande bestand is niet gewijzigd."));
        break;
    case SchrijfUitkomst::MogelijkBeschadigd:
        meldingen.Fout(NietVolledigMelding(naam, "Het bestand is mogelijk beschadigd."));
        break;
    }
    return false;
}

bool DataBestandOpenen(const std::string& naam, ProjectData& data, DocumentStatus& document, Meldingen& meldingen)
{
    const GelezenBestand bestand = LeesGewoonBestand(naam, GrootsteBestandsLengte);
    if (bestand.uitkomst == LeesUitkomst::TeGroot) {
        meldingen.Fout("Kan bestand \"" + naam + "\" niet openen: het is groter dan 16 MB en dus geen " +
                       "projectbestand van " + ApplicatieNaam + ".");
        return false;
    }
    if (bestand.uitkomst != LeesUitkomst::Gelezen) {
        meldingen.Fout(NietOpenenMelding(naam));
        return false;
    }
    const std::string tekst = VanWindows1252(bestand.inhoud);
    const std::vector<std::string_view> regels = TekstRegels(tekst);
    const std::vector<RegelBereik> bereiken = SectieBereiken(regels);
    const auto& sleutels = AlleSectieSleutels();

    // The general section first: its version decides whether the rest is read.
    try {
        int versie = 0;
        LeesSectie(regels, bereiken.front(), sleutels.front(), data, versie);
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
        for (std::size_t s = 1; s < sleutels.size(); ++s) {
            LeesSectie(regels, bereiken[s], sleutels[s], data, versie);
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
