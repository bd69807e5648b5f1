#pragma once

#include "groei/GroeiGevoeligheid.h"
#include "telling/TellingInProject.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a command line asks for: the window (with an optional project file),
// "--bereken", "--groei", "--rapport", "--telling" or "--help".
enum class Opdracht { Venster, Bereken, Groei, Rapport, Telling, Help };

// "--module alle": the whole annex in one PDF.
inline constexpr const char* HeleBijlage = "alle";

// A command line read and checked. File names and --uit are bytes as given,
// UTF-8 or not.
struct Aanroep {
    Opdracht opdracht = Opdracht::Venster;
    std::vector<std::string> bestanden;
    vdl::GroeiBereik bereik;                // --groei
    vdl::GroeiAannamesVervanging aannames;  // --groei-per-jaar, --basisjaar
    std::string module;                     // --rapport: a name as RapportModule spells it, or HeleBijlage
    std::optional<std::string> scenario;    // --scenario as typed: a name, a number or "alle"
    std::string uit;
    int breedte = 800;
    vdl::TellingVerzoek telling;  // --telling
};

// "--scenario alle": every scenario of the file.
bool ElkScenario(const Aanroep& aanroep);

// A command line the program refuses: the Dutch message and what follows it
// on standard error.
struct OnjuisteAanroep {
    enum class Verwijzing {
        Uitleg,   // a blank line and the usage
        ZieHelp,  // " Zie vandrelo --help."
        Geen,     // the message names the choices itself
    };
    std::string melding;
    Verwijzing verwijzing;
};

// Reads `argumenten` (without the program's name). The command is the first
// argument; its options and file names follow in any order, each option at
// most once.
std::variant<Aanroep, OnjuisteAanroep> OpdrachtregelLezen(const std::vector<std::string>& argumenten);

// What standard error shows for `fout`.
std::string OnjuisteAanroepTekst(const OnjuisteAanroep& fout);

// Runs a command line that asks for something other than the window and
// gives its exit code: 1 for a wrong call (which no window ever answers),
// else that of the command. Nothing when the program should start its
// window; `argv` then goes to the window as it is.
std::optional<int> OpdrachtregelUitvoeren(int argc, char** argv);
