/*
 * Parses the arguments of the growth command: `--van`, `--tot` and `--stap` set the bounds of a
 * `vdl::GroeiBereik` in hundredths, and every other argument not starting with `--` names a
 * project file. The range is checked only once all arguments are read, then every file is swept
 * with output and errors on the standard streams.
 */
#include "cli/GroeiOpdracht.h"

#include "bereken/GroeiJson.h"
#include "groei/GroeiTeksten.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* ZieHelp = "Zie vandrelo --help.";

// Exit code 1 marks a wrong call.
int OnjuisteAanroep(const std::string& melding)
{
    std::cerr << melding << ' ' << ZieHelp << '\n';
    return 1;
}

}  // namespace

int GroeiOpdrachtUitvoeren(int argc, char** argv)
{
    vdl::GroeiBereik bereik;
    std::vector<std::string> projecten;
    // Starts at 2, past the program name and the command itself.
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        // One pointer lets a single branch parse all three bounds; a repeated option overwrites
        // the earlier one.
        int* factor = argument == "--van"    ? &bereik.Van
                      : argument == "--tot"  ? &bereik.Tot
                      : argument == "--stap" ? &bereik.Stap
                                             : nullptr;
        if (factor) {
            if (i + 1 >= argc)
                return OnjuisteAanroep("Geef na " + argument + " een factor op.");
            const std::string tekst = argv[++i];
            const std::optional<int> honderdsten = vdl::FactorUitTekst(tekst);
            if (!honderdsten)
                return OnjuisteAanroep("\"" + tekst + "\" na " + argument +
                                       " is geen factor in honderdsten, zoals 0,5 of 1.25.");
            *factor = *honderdsten;
        } else if (argument.starts_with("--")) {
            return OnjuisteAanroep("Onbekende optie \"" + argument + "\".");
        } else {
            projecten.push_back(argument);
        }
    }
    if (projecten.empty())
        return OnjuisteAanroep("Geef na --groei een of meer projectbestanden op.");
    // Checked after the loop, so the options may come in any order.
    if (const std::string fout = vdl::GroeiBereikFout(bereik); !fout.empty())
        return OnjuisteAanroep(fout);
    return vdl::GroeiProjectBestanden(projecten, bereik, std::cout, std::cerr);
}
