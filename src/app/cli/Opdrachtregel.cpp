#include "cli/Opdrachtregel.h"

#include "cli/GroeiOpdracht.h"
#include "cli/RapportOpdracht.h"

#include "bereken/ProjectBerekening.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Uitleg =
    "Gebruik:\n"
    "  vandrelo [PROJECT.vdl]\n"
    "  vandrelo --bereken PROJECT.vdl [PROJECT.vdl ...]\n"
    "  vandrelo --groei PROJECT.vdl [PROJECT.vdl ...] [--van F] [--tot F] [--stap F]\n"
    "  vandrelo --rapport PROJECT.vdl --module MODULE --uit BESTAND [--breedte PIXELS]\n"
    "  vandrelo --help\n"
    "\n"
    "Zonder opties start Vandrelo zijn venster; een projectbestand als argument\n"
    "wordt bij de start geopend (een naam met spaties mag zonder aanhalingstekens).\n"
    "\n"
    "Opties:\n"
    "  --bereken  Rekent de vijf modules (Slop, Harders, Brilon/Stuwe, Akcelik,\n"
    "             oversteekbaarheid) door voor elk projectbestand, zoals de\n"
    "             dialogen ze direct na het openen van dat bestand tonen, en\n"
    "             schrijft per bestand precies een regel JSON (UTF-8) met de\n"
    "             getoonde teksten naar de standaarduitvoer, in de volgorde van\n"
    "             de bestanden. Elke regel begint met \"Bestand\": de naam zoals\n"
    "             opgegeven. Voor een bestand dat niet gelezen kan worden staat\n"
    "             in plaats van de resultaten \"Fout\" met de melding. Meldingen\n"
    "             bij het inlezen gaan ook naar de standaardfout. Er is geen\n"
    "             beeldscherm nodig.\n"
    "  --groei    Groeigevoeligheid: vermenigvuldigt alle intensiteiten van elke\n"
    "             module met elke factor van --van tot en met --tot in stappen\n"
    "             van --stap (standaard 0,50 tot en met 3,00 in stappen van 0,01),\n"
    "             zoals de knop Factor dat doet, en rekent de modules door. Per\n"
    "             projectbestand een regel JSON met per module met verkeer de\n"
    "             maatgevende waarde bij 1,00, de kritieke factoren (de eerste\n"
    "             factor boven 1,00 waarbij een grens wordt overschreden, of \"al\n"
    "             bij 1,00\") en de curve. Factoren in honderdsten, met een komma\n"
    "             of een punt (0,5 of 0.5).\n"
    "  --rapport  Maakt het rapport van een module (de pagina die Afdrukvoorbeeld\n"
    "             toont) van het project zoals de dialoog het direct na het openen\n"
    "             toont, met het lettertype en de lijndikte uit de instellingen, en\n"
    "             schrijft het naar BESTAND. Meldingen van de berekening gaan naar\n"
    "             de standaardfout. Er is geen beeldscherm nodig.\n"
    "             --module  Slop, Harders, Brilon, Akcelik, Oversteekbaarheid of\n"
    "                       Groeigevoeligheid; alle: de hele bijlage als een\n"
    "                       PDF, een pagina per module met verkeer en daarna\n"
    "                       de groeigevoeligheid\n"
    "             --uit     .wmf (Windows metafile), .pdf (A4), .svg of .png\n"
    "             --breedte de breedte van de pagina in pixels (100 tot en met\n"
    "                       10000, standaard 800); de hoogte volgt A4\n"
    "  --help     Toont deze uitleg.\n"
    "\n"
    "Een bestand waarvan de naam met -- begint, geeft u op als ./--naam.\n"
    "\n"
    "Afsluitcode: 0 als alles is gelukt, 1 bij een onjuiste aanroep (zoals een\n"
    "onbekende optie), 2 als een of meer projectbestanden niet gelezen konden\n"
    "worden, 3 als het rapport of de uitvoer van --bereken of --groei niet\n"
    "geschreven kon worden.\n";

bool IsLangeOptie(const std::string& argument)
{
    return argument.rfind("--", 0) == 0;
}

int OnjuisteAanroep(const std::string& melding)
{
    std::cerr << melding << "\n\n" << Uitleg;
    return 1;
}

}  // namespace

std::optional<int> OpdrachtregelUitvoeren(int argc, char** argv)
{
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string optie = argv[1];
    if (optie == "--help" || optie == "-h") {
        std::cout << Uitleg;
        return 0;
    }
    if (optie == "--rapport") {
        return RapportOpdrachtUitvoeren(argc, argv);
    }
    if (optie == "--groei") {
        return GroeiOpdrachtUitvoeren(argc, argv);
    }
    const bool bereken = optie == "--bereken";
    const std::vector<std::string> argumenten(argv + (bereken ? 2 : 1), argv + argc);

    // An option the program does not know must not be taken for a file name
    // or start a window; a file whose name starts with "--" is given as
    // "./--naam".
    for (const std::string& argument : argumenten) {
        if (IsLangeOptie(argument)) {
            return OnjuisteAanroep("Onjuiste optie \"" + argument + "\".");
        }
    }
    if (!bereken) {
        return std::nullopt;
    }
    if (argumenten.empty()) {
        return OnjuisteAanroep("Geef na --bereken een of meer projectbestanden op.");
    }
    return vdl::BerekenProjectBestanden(argumenten, std::cout, std::cerr);
}
