#include "model/ProjectBestandFormaat.h"

#include "model/BestandsGetal.h"
#include "model/EenRegel.h"
#include "model/GewoonBestand.h"
#include "model/GroeiBestand.h"
#include "model/ProjectVelden.h"
#include "model/ScenarioBestand.h"
#include "model/SectieLezen.h"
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

const std::vector<SectieSleutels>& AlleSectieSleutels()
{
    static const std::vector<SectieSleutels> alle(ProjectSecties().begin(), ProjectSecties().end());
    return alle;
}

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

// What the file holds after the module sections, in the order of the file.
// A program that knows only the module sections stops reading at the first
// of them, as each starts with a "[**" header. A new part takes its place
// in this list.
struct ExtraDeel {
    // The part's text, starting with the empty line before its first
    // header; empty when the project uses nothing of it.
    std::string (*tekst)(const ProjectData& data, char decimaalTeken);
    // Reads the part once the module sections are read; returns the Dutch
    // message of what it had to leave out, or empty.
    std::string (*lees)(const std::vector<std::string_view>& regels, ProjectData& data);
};

const std::vector<ExtraDeel>& ExtraDelen()
{
    static const std::vector<ExtraDeel> delen{
        {GroeiDeelTekst, LeesGroeiDeel},
        {ScenarioDeelTekst, LeesScenarioDeel},
    };
    return delen;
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
            tekst += veld.sleutel + "=" + VeldWaardeTekst(data, veld.veld, decimaalTeken) + RegelEinde;
        }
    }
    for (const ExtraDeel& deel : ExtraDelen()) {
        tekst += deel.tekst(data, decimaalTeken);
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
    if (const auto scenario = ScenarioMetStuurteken(data)) {
        meldingen.Fout("Kan bestand \"" + naam + "\" niet opslaan: " + *scenario +
                       " bevat een regeleinde of een ander stuurteken. Verwijder dat teken en sla opnieuw op.");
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

bool LeesModuleSecties(const std::vector<std::string_view>& regels, ProjectData& data, Meldingen& meldingen)
{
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
    return true;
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
    if (!LeesModuleSecties(regels, data, meldingen)) {
        return false;
    }
    bool hersteld = false;
    for (const ExtraDeel& deel : ExtraDelen()) {
        if (const std::string melding = deel.lees(regels, data); !melding.empty()) {
            meldingen.Waarschuwing(melding);
            hersteld = true;
        }
    }
    document.BestandsNaam = naam;
    // What was left out is gone from the project, not yet from the file.
    document.BestandGewijzigd = hersteld;
    return true;
}

}  // namespace vdl
