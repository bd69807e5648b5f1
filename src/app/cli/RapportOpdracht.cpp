#include "cli/RapportOpdracht.h"

#include "bereken/ScenarioKeuze.h"
#include "cli/Opdrachtregel.h"
#include "cli/ZonderBeeldscherm.h"
#include "diensten/ProgInstellingen.h"
#include "groei/GroeiGevoeligheid.h"
#include "metafile/Metafile.h"
#include "model/ProjectBestandFormaat.h"
#include "model/ScenarioBewerkingen.h"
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

// One page of the report: a subject computed on one scenario's demand.
struct Pagina {
    std::size_t scenario;
    vdl::RapportOnderwerp onderwerp;
};

// The pages the call asks for, on `scenarios` (the active one without
// --scenario). The whole annex is a page per module with traffic and then
// the growth; with --scenario alle first every scenario's module pages,
// then the comparison, then every scenario's growth.
std::vector<Pagina> Paginas(const vdl::ProjectData& data, const Aanroep& opdracht,
                            const std::vector<std::size_t>& scenarios)
{
    if (opdracht.module == vdl::ScenarioPaginaNaam)
        return {{data.ActiefScenario, vdl::ScenarioPagina{}}};
    std::vector<Pagina> paginas;
    if (opdracht.module != HeleBijlage) {
        for (const std::size_t scenario : scenarios)
            paginas.push_back({scenario, *vdl::RapportOnderwerpMetNaam(opdracht.module)});
        return paginas;
    }
    vdl::ProjectData werk = data;  // one copy, switched from scenario to scenario
    for (const std::size_t scenario : scenarios) {
        vdl::KiesScenario(werk, scenario);
        for (const vdl::Module m : vdl::AlleModules) {
            if (vdl::GroeiModuleHeeftVerkeer(werk, m))
                paginas.push_back({scenario, m});
        }
    }
    if (ElkScenario(opdracht))
        paginas.push_back({data.ActiefScenario, vdl::ScenarioPagina{}});
    for (const std::size_t scenario : scenarios)
        paginas.push_back({scenario, vdl::GroeiPagina{}});
    return paginas;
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

    std::vector<std::size_t> scenarios{data.ActiefScenario};
    if (opdracht.scenario) {
        vdl::ScenarioKeuze keuze = vdl::KiesScenarios(data, *opdracht.scenario, opdracht.bestanden.front());
        if (keuze.Gekozen.empty()) {
            std::cerr << keuze.Fout << '\n';
            return 1;
        }
        scenarios = std::move(keuze.Gekozen);
    }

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
    for (const auto& [scenario, onderwerp] : Paginas(data, opdracht, scenarios)) {
        // The project is not saved: it switches to each page's scenario.
        vdl::KiesScenario(data, scenario);
        // What the preview would show in a message, as --bereken does.
        const std::string bij = opdracht.scenario ? "Scenario \"" + data.Scenarios[scenario].Naam + "\": " : "";
        for (const std::string& melding : vdl::RapportMeldingen(data, onderwerp))
            std::cerr << bij << melding << '\n';
        const vdl::RapportPaginaInvoer invoer =
            vdl::RapportPaginaUitProject(data, vdl::RapportInvoerUitProject(data, onderwerp));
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
