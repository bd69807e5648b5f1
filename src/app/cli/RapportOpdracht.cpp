#include "cli/RapportOpdracht.h"

#include "cli/Opdrachtregel.h"
#include "cli/ZonderBeeldscherm.h"
#include "diensten/ProgInstellingen.h"
#include "groei/GroeiGevoeligheid.h"
#include "metafile/Metafile.h"
#include "model/ProjectBestandFormaat.h"
#include "report/ProgrammaRapportOpmaak.h"
#include "report/QtTekstMeter.h"
#include "report/RapportBestand.h"
#include "report/RapportInvoerUitProject.h"

#include <QFile>
#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Messages of the project file go to standard error.
class FoutUitvoerMeldingen : public vdl::Meldingen {
public:
    void Fout(const std::string& tekst) override { std::cerr << tekst << '\n'; }
    void Waarschuwing(const std::string& tekst) override { std::cerr << tekst << '\n'; }
};

// The pages of `module`: that one, or for the whole annex a page per module with
// traffic and then the growth of them all.
std::vector<vdl::RapportOnderwerp> PaginaModules(const vdl::ProjectData& data, const std::string& module)
{
    if (module != HeleBijlage)
        return {*vdl::RapportOnderwerpMetNaam(module)};
    std::vector<vdl::RapportOnderwerp> modules;
    for (const vdl::Module m : vdl::AlleModules) {
        if (vdl::GroeiModuleHeeftVerkeer(data, m))
            modules.push_back(m);
    }
    modules.push_back(vdl::GroeiPagina{});
    return modules;
}

}  // namespace

int RapportOpdrachtUitvoeren(const Aanroep& opdracht, int& argc, char** argv)
{
    // Fonts need a GUI application, but never a display.
    ZonderBeeldschermVoorbereiden();
    QGuiApplication app(argc, argv);

    vdl::ProjectData data;
    vdl::DocumentStatus document;
    vdl::NieuwBestandInstellingen(data, document, vdl::Vandaag());
    FoutUitvoerMeldingen meldingen;
    if (!vdl::DataBestandOpenen(opdracht.bestanden.front(), data, document, meldingen))
        return 2;

    const QString instellingenFout = InstellingenLezen();
    if (!instellingenFout.isEmpty())
        std::cerr << instellingenFout.toStdString() << '\n';

    // Sheets with the proportions of A4, as a printer gives them.
    const int breedte = opdracht.breedte;
    const int hoogte = vdl::Rond(breedte * 297.0L / 210.0L);
    const vdl::TekenKleuren kleuren = vdl::KleurenVoor(vdl::TekenDoel::Export, false);
    const QString titel = RapportTitel(QFile::decodeName(opdracht.bestanden.front().c_str()));
    const vdl::RapportOpmaak opmaak = ProgrammaRapportOpmaak(ProgrammaInstellingen(), 1.0);
    QtTekstMeter meter;
    vdl::Metafile tekening(meter);
    std::vector<std::unique_ptr<vdl::Metafile>> paginas;
    for (const vdl::RapportOnderwerp& module : PaginaModules(data, opdracht.module)) {
        // What the preview would show in a message, as --bereken does.
        for (const std::string& melding : vdl::RapportMeldingen(data, module))
            std::cerr << melding << '\n';
        const vdl::RapportPaginaInvoer invoer{data.BijlageNr, data.BijlageTitel, data.NoordPijlNoorden,
                                              vdl::RapportInvoerUitProject(data, module)};
        paginas.push_back(std::make_unique<vdl::Metafile>(meter));
        vdl::TekstOpRapport(invoer, opmaak, kleuren, breedte, hoogte, *paginas.back(), tekening);
    }

    std::vector<const vdl::Metafile*> lijst;
    for (const auto& pagina : paginas)
        lijst.push_back(pagina.get());
    const std::string& uit = opdracht.uit;  // bytes: the name as given, UTF-8 or not
    const RapportUitkomst uitkomst = RapportSchrijven(lijst, {kleuren.Achtergrond, titel}, uit);
    if (uitkomst != RapportUitkomst::Geschreven) {
        std::cerr << RapportUitkomstMelding(uitkomst, uit).toStdString() << '\n';
        return 3;
    }
    return 0;
}
