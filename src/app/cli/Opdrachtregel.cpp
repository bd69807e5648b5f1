#include "cli/Opdrachtregel.h"

#include "cli/RapportOpdracht.h"

#include "bereken/ProjectBerekening.h"
#include "model/ProjectBestand.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Uitleg =
    "Gebruik:\n"
    "  vandrelo [PROJECT.vdl]\n"
    "  vandrelo --bereken PROJECT.vdl [PROJECT.vdl ...]\n"
    "  vandrelo --rapport PROJECT.vdl --module MODULE --uit BESTAND [--breedte PIXELS]\n"
    "  vandrelo --help\n"
    "\n"
    "Zonder opties start Vandrelo zijn venster; een projectbestand als argument\n"
    "wordt bij de start geopend (een naam met spaties mag zonder aanhalingstekens).\n"
    "\n"
    "Opties:\n"
    "  --bereken  Rekent de vijf modules (Slop, Harders, Brilon/Stuwe, Akcelik,\n"
    "             oversteekbaarheid) door voor elk projectbestand, zoals de dialogen\n"
    "             ze direct na het openen van dat bestand tonen, en schrijft per\n"
    "             bestand een regel JSON (UTF-8) met de getoonde teksten naar de\n"
    "             standaarduitvoer, in de volgorde van de bestanden. Meldingen bij\n"
    "             het inlezen gaan naar de standaardfout. Er is geen beeldscherm nodig.\n"
    "  --rapport  Maakt het rapport van een module (de pagina die Afdrukvoorbeeld\n"
    "             toont) van het project zoals de dialoog het direct na het openen\n"
    "             toont, met het lettertype en de lijndikte uit de instellingen, en\n"
    "             schrijft het naar BESTAND. Er is geen beeldscherm nodig.\n"
    "             --module  Slop, Harders, Brilon, Akcelik of Oversteekbaarheid\n"
    "             --uit     .wmf (Windows metafile), .pdf (A4), .svg of .png\n"
    "             --breedte de breedte van de pagina in pixels (100 tot en met\n"
    "                       10000, standaard 800); de hoogte volgt A4\n"
    "  --help     Toont deze uitleg.\n"
    "\n"
    "Afsluitcode: 0 als alles is gelukt, 1 bij een onjuiste aanroep,\n"
    "2 als een projectbestand niet gelezen kon worden, 3 als het rapport niet\n"
    "opgeslagen kon worden.\n";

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
    if (optie != "--bereken") {
        return std::nullopt;
    }
    const std::vector<std::string> bestanden(argv + 2, argv + argc);
    if (bestanden.empty()) {
        std::cerr << "Geef na --bereken een of meer projectbestanden op.\n\n" << Uitleg;
        return 1;
    }
    return vdl::BerekenProjectBestanden(bestanden, DecimaalTeken(), std::cout, std::cerr);
}
