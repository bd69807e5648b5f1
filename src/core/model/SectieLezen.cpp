/*
 * Reads and writes the key=value lines of one project section. SectieSleutels indexes a section's
 * keys once, in lower case and sorted. LeesSectie walks a range of lines, looks up each key before
 * the first "=", and hands the value to ZetWaarde, which converts it according to the
 * member-pointer type of the field through std::visit. VeldWaardeTekst turns a field back into its
 * line text. A ConversieFout thrown midway leaves the fields set by earlier lines already changed.
 */
#include "model/SectieLezen.h"

#include "model/BestandsGetal.h"
#include "model/EenRegel.h"

#include <algorithm>
#include <variant>

namespace vdl {

namespace {

std::int32_t AlsInteger(std::string_view waarde)
{
    // A number that does not convert throws instead of falling back to a default, so a bad value
    // stops the read.
    const auto getal = BestandsTekstNaarInt(waarde);
    if (!getal) {
        throw ConversieFout(GeenGeldigeIntegerMelding(waarde));
    }
    return *getal;
}

void ZetWaarde(ProjectData& data, int& versie, const VeldVerwijzing& veld, std::string_view waarde)
{
    // One overload for each alternative of VeldVerwijzing; std::visit calls the one that matches
    // the field's member-pointer type.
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
        // The version key goes into the `versie` out-parameter, not into `data`.
        void operator()(BestandsVersieVeld) const { versie = AlsInteger(waarde); }
    };
    std::visit(Lezer{data, versie, waarde}, veld);
}

char KleineLetter(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::string VeldWaardeTekst(const ProjectData& data, const VeldVerwijzing& veld, char decimaalTeken)
{
    struct Schrijver {
        const ProjectData& data;
        char decimaalTeken;
        std::string operator()(std::string ProjectData::*v) const { return data.*v; }
        std::string operator()(std::int32_t ProjectData::*v) const { return std::to_string(data.*v); }
        std::string operator()(double ProjectData::*v) const { return RealNaarBestandsTekst(data.*v, decimaalTeken); }
        std::string operator()(bool ProjectData::*v) const { return data.*v ? "1" : "0"; }
        // Always writes the current file version, whatever version was read.
        std::string operator()(BestandsVersieVeld) const { return std::to_string(HuidigeBestandsversie); }
    };
    return std::visit(Schrijver{data, decimaalTeken}, veld);
}

SectieSleutels::SectieSleutels(const ProjectSectie& sectie) : FEerste(sectie.velden.data())
{
    for (const ProjectVeld& veld : sectie.velden) {
        std::string klein = veld.sleutel;
        for (char& c : klein) {
            c = KleineLetter(c);
        }
        // FLangste lets Veld reject a longer key before it converts anything.
        FLangste = std::max(FLangste, klein.size());
        FSleutels.emplace_back(std::move(klein), &veld);
    }
    // Sorting makes lower_bound possible. If two fields share a lower-case key, the pointer
    // comparison puts the one earlier in `velden` first, and that is the one Veld returns.
    std::sort(FSleutels.begin(), FSleutels.end());
}

const ProjectVeld* SectieSleutels::Veld(std::string_view sleutel) const
{
    // The fixed buffer avoids an allocation per line. A key longer than 64 characters, or longer
    // than any known key, cannot match and gives nullptr.
    char klein[64];
    if (sleutel.size() > FLangste || sleutel.size() > sizeof klein) {
        return nullptr;
    }
    for (std::size_t i = 0; i < sleutel.size(); ++i) {
        klein[i] = KleineLetter(sleutel[i]);
    }
    const std::string_view gezocht(klein, sleutel.size());
    const auto gevonden =
        std::lower_bound(FSleutels.begin(), FSleutels.end(), gezocht,
                         [](const auto& paar, std::string_view tekst) { return std::string_view(paar.first) < tekst; });
    // lower_bound only finds the first key that is not smaller, so the equality check is what
    // rejects a near miss.
    return gevonden != FSleutels.end() && gevonden->first == gezocht ? gevonden->second : nullptr;
}

bool IsSectieKop(std::string_view regel)
{
    // substr on a line shorter than 3 returns the whole line without throwing, so short lines
    // simply compare unequal.
    return regel.substr(0, 3) == "[**";
}

void LeesSectie(const std::vector<std::string_view>& regels, RegelBereik bereik, const SectieSleutels& sleutels,
                ProjectData& data, int& versie, std::vector<bool>* gelezen)
{
    for (std::size_t r = bereik.begin; r < bereik.einde; ++r) {
        const std::string_view regel = regels[r];
        const auto is = regel.find('=');
        // Blank lines and any other line without "=" are skipped.
        if (is == std::string_view::npos) {
            continue;
        }
        if (const ProjectVeld* veld = sleutels.Veld(regel.substr(0, is))) {
            ZetWaarde(data, versie, veld->veld, regel.substr(is + 1));
            if (gelezen) {
                // at() throws std::out_of_range if `gelezen` has fewer entries than the section
                // has fields.
                gelezen->at(sleutels.Plaats(*veld)) = true;
            }
        }
    }
}

}  // namespace vdl
