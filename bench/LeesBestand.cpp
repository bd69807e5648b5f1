// Reads one file once, as the program does, so that bench/LeesLineair.py can
// count the instructions of reading with callgrind:
//   lees_bestand project FILE        the project file reader
//   lees_bestand instellingen MAP    the settings file MAP/Vandrelo/Vandrelo.ini

#include "diensten/Eu.h"
#include "diensten/ProgInstellingen.h"
#include "model/ProjectBestandFormaat.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

class StilleMeldingen : public vdl::Meldingen {
public:
    void Fout(const std::string&) override {}
    void Waarschuwing(const std::string&) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Gebruik: lees_bestand project BESTAND | instellingen MAP\n");
        return 1;
    }
    if (std::strcmp(argv[1], "project") == 0) {
        vdl::ProjectData data;
        vdl::DocumentStatus document;
        StilleMeldingen meldingen;
        vdl::DataBestandOpenen(argv[2], data, document, meldingen);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", argv[2]);
    QGuiApplication app(argc, argv);
    Eu::Initialiseren();
    InstellingenLezen();
    return 0;
}
