#include "cli/RapportOpdracht.h"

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

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int StandaardBreedte = 800;
constexpr int MinimaleBreedte = 100;
constexpr int MaximaleBreedte = 10000;
constexpr const char* ZieHelp = "Zie vandrelo --help.";

// The pages one may ask for; "alle" is the whole annex in one PDF.
constexpr std::array<const char*, 7> Modules = {
    "Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid", "Groeigevoeligheid", "alle"};
constexpr const char* ModuleKeuze = "Slop, Harders, Brilon, Akcelik, Oversteekbaarheid, Groeigevoeligheid of alle";

struct Opdracht {
    std::string project;
    std::string module;
    std::string uit;
    int breedte = StandaardBreedte;
};

// The module's own name, whatever the letter case it was typed in.
std::optional<std::string> ModuleNaam(const std::string& getypt)
{
    for (const char* naam : Modules) {
        const std::string module = naam;
        if (module.size() == getypt.size() &&
            std::equal(module.begin(), module.end(), getypt.begin(),
                       [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }))
            return module;
    }
    return std::nullopt;
}

std::optional<int> Breedte(const std::string& tekst)
{
    if (tekst.empty() || tekst.size() > 5 || tekst.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int breedte = std::stoi(tekst);
    if (breedte < MinimaleBreedte || breedte > MaximaleBreedte)
        return std::nullopt;
    return breedte;
}

// The options in any order; the one argument that is no option is the project.
std::optional<Opdracht> OpdrachtLezen(int argc, char** argv)
{
    Opdracht opdracht;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool metWaarde = argument == "--module" || argument == "--uit" || argument == "--breedte";
        if (metWaarde && i + 1 >= argc) {
            std::cerr << "Geef na " << argument << " een waarde op. " << ZieHelp << '\n';
            return std::nullopt;
        }
        if (argument == "--module") {
            opdracht.module = argv[++i];
        } else if (argument == "--uit") {
            opdracht.uit = argv[++i];
        } else if (argument == "--breedte") {
            const auto breedte = Breedte(argv[++i]);
            if (!breedte) {
                std::cerr << "De breedte is een geheel aantal pixels van " << MinimaleBreedte << " tot en met "
                          << MaximaleBreedte << ". " << ZieHelp << '\n';
                return std::nullopt;
            }
            opdracht.breedte = *breedte;
        } else if (argument.starts_with("--")) {
            std::cerr << "Onbekende optie \"" << argument << "\". " << ZieHelp << '\n';
            return std::nullopt;
        } else if (opdracht.project.empty()) {
            opdracht.project = argument;
        } else {
            std::cerr << "Geef na --rapport precies een projectbestand op. " << ZieHelp << '\n';
            return std::nullopt;
        }
    }
    if (opdracht.project.empty()) {
        std::cerr << "Geef na --rapport een projectbestand op. " << ZieHelp << '\n';
        return std::nullopt;
    }
    if (opdracht.module.empty()) {
        std::cerr << "Geef met --module de module van het rapport op: " << ModuleKeuze << ".\n";
        return std::nullopt;
    }
    const auto module = ModuleNaam(opdracht.module);
    if (!module) {
        std::cerr << "Onbekende module \"" << opdracht.module << "\"; kies " << ModuleKeuze << ".\n";
        return std::nullopt;
    }
    opdracht.module = *module;
    if (opdracht.module == "alle" && !QString::fromStdString(opdracht.uit).endsWith(".pdf", Qt::CaseInsensitive)) {
        std::cerr << "De hele bijlage (--module alle) wordt een PDF: geef met --uit een bestand op dat eindigt op "
                     ".pdf.\n";
        return std::nullopt;
    }
    if (opdracht.uit.empty() || !RapportBestandsTypeBekend(QString::fromStdString(opdracht.uit))) {
        std::cerr << "Geef met --uit het bestand op dat het rapport wordt, eindigend op .wmf, .pdf, .svg of .png.\n";
        return std::nullopt;
    }
    return opdracht;
}

// Messages of the project file go to standard error.
class FoutUitvoerMeldingen : public vdl::Meldingen {
public:
    void Fout(const std::string& tekst) override { std::cerr << tekst << '\n'; }
    void Waarschuwing(const std::string& tekst) override { std::cerr << tekst << '\n'; }
};

// The pages of `module`: that one, or for "alle" a page per module with
// traffic and then the growth of them all.
std::vector<vdl::RapportOnderwerp> PaginaModules(const vdl::ProjectData& data, const std::string& module)
{
    if (module != "alle")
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

int RapportOpdrachtUitvoeren(int argc, char** argv)
{
    const std::optional<Opdracht> opdracht = OpdrachtLezen(argc, argv);
    if (!opdracht)
        return 1;

    // Fonts need a GUI application, but never a display.
    ZonderBeeldschermVoorbereiden();
    QGuiApplication app(argc, argv);

    vdl::ProjectData data;
    vdl::DocumentStatus document;
    vdl::NieuwBestandInstellingen(data, document, vdl::Vandaag());
    FoutUitvoerMeldingen meldingen;
    if (!vdl::DataBestandOpenen(opdracht->project, data, document, meldingen))
        return 2;

    const QString instellingenFout = InstellingenLezen();
    if (!instellingenFout.isEmpty())
        std::cerr << instellingenFout.toStdString() << '\n';

    // Sheets with the proportions of A4, as a printer gives them.
    const int breedte = opdracht->breedte;
    const int hoogte = vdl::Rond(breedte * 297.0L / 210.0L);
    const vdl::TekenKleuren kleuren = vdl::KleurenVoor(vdl::TekenDoel::Export, false);
    const QString titel = RapportTitel(QFile::decodeName(opdracht->project.c_str()));
    const vdl::RapportOpmaak opmaak = ProgrammaRapportOpmaak(ProgrammaInstellingen(), 1.0);
    QtTekstMeter meter;
    vdl::Metafile tekening(meter);
    std::vector<std::unique_ptr<vdl::Metafile>> paginas;
    for (const vdl::RapportOnderwerp& module : PaginaModules(data, opdracht->module)) {
        // What the preview would show in a message, as --bereken does.
        for (const std::string& melding : vdl::RapportMeldingen(data, module))
            std::cerr << melding << '\n';
        const vdl::RapportPaginaInvoer invoer{data.BijlageNr, data.BijlageTitel, data.NoordPijlNoorden,
                                              vdl::RapportInvoerUitProject(data, module)};
        paginas.push_back(std::make_unique<vdl::Metafile>(meter));
        vdl::TekstOpRapport(invoer, opmaak, kleuren, breedte, hoogte, *paginas.back(), tekening);
    }

    const std::string& uit = opdracht->uit;  // bytes: the name as given, UTF-8 or not
    QString fout;
    if (opdracht->module == "alle") {
        std::vector<const vdl::Metafile*> lijst;
        for (const auto& pagina : paginas)
            lijst.push_back(pagina.get());
        fout = RapportPdfSchrijven(lijst, uit, titel);
    } else {
        fout = RapportBestandSchrijven(*paginas.front(), kleuren.Achtergrond, uit, titel);
    }
    if (!fout.isEmpty()) {
        std::cerr << fout.toStdString() << '\n';
        return 3;
    }
    return 0;
}
