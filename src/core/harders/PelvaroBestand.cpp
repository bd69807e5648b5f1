/*
 * Builds the Pelvaro exchange file. It spells the shape texts for crossings and roundabouts and
 * fills the twenty lines from the dialog's data. It also produces the file's bytes. PelvaroRegels
 * reorders the intensities by StroomVolgorde, and PelvaroBestandsInhoud joins the lines and
 * converts them.
 */
#include "harders/PelvaroBestand.h"

#include "model/Windows1252.h"

#include <algorithm>

namespace vdl {

namespace {

// Stream numbers of lines 9 .. 20.
constexpr std::array<int, 12> StroomVolgorde = {3, 2, 1, 4, 6, 5, 8, 7, 9, 12, 11, 10};

}  // namespace

std::string PelvaroKruispuntVorm(bool tKruispunt)
{
    return tKruispunt ? "123-kruispunt" : "1234-kruispunt";
}

std::string PelvaroRotondeVorm(const std::array<bool, 4>& armDoetMee)
{
    // Only a count of exactly three arms is spelled out. Zero, one, two or four arms all give the
    // full roundabout.
    if (std::count(armDoetMee.begin(), armDoetMee.end(), true) != 3)
        return "1234-rotonde";
    std::string armen;
    for (std::size_t arm = 0; arm < armDoetMee.size(); ++arm)
        if (armDoetMee[arm])
            armen += static_cast<char>('1' + arm);
    return armen + "-rotonde";
}

std::array<std::string, PelvaroRegelAantal> PelvaroRegels(const PelvaroGegevens& gegevens)
{
    std::array<std::string, PelvaroRegelAantal> regels;
    regels[0] = "210";
    regels[1] = gegevens.Vorm;
    regels[2] = "Intensiteiten " + gegevens.Omschrijving;
    regels[3] = gegevens.Telling;
    for (std::size_t arm = 0; arm < gegevens.Armen.size(); ++arm)
        regels[4 + arm] = gegevens.Armen[arm];
    for (std::size_t i = 0; i < StroomVolgorde.size(); ++i)
        regels[8 + i] = std::to_string(gegevens.Intensiteit[static_cast<std::size_t>(StroomVolgorde[i] - 1)]);
    return regels;
}

std::string PelvaroBestandsInhoud(const std::array<std::string, PelvaroRegelAantal>& regels)
{
    std::string tekst;
    for (const std::string& regel : regels)
        tekst += regel + "\r\n";
    return NaarWindows1252(tekst);
}

}  // namespace vdl
