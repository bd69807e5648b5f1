// Any bytes as a project file, and then everything the program draws from
// it: the report page of every module and the growth page composed into
// display lists, at a page width the input picks, and the sketches of the
// Slop, Harders and Brilon/Stuwe dialogs, light and dark. Every page keeps
// its size and is a valid placeable WMF. One input in sixteen (chosen by its
// bytes, so a replay does the same) also plays its pages onto an image as
// the preview does and sweeps the growth over the whole default range.

#include "Eis.h"
#include "TijdelijkBestand.h"

#include "core/metafile/WmfControle.h"
#include "diensten/ProgInstellingen.h"
#include "metafile/WmfSchrijver.h"
#include "model/ProjectBestandFormaat.h"
#include "report/MetafileAfspelen.h"
#include "report/ModuleSchetsen.h"
#include "report/ProgrammaRapportOpmaak.h"
#include "report/QtKleur.h"
#include "report/QtTekstMeter.h"
#include "report/RapportInvoerUitProject.h"
#include "report/SchetsMaten.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace {

class StilleMeldingen : public vdl::Meldingen {
public:
    void Fout(const std::string&) override {}
    void Waarschuwing(const std::string&) override {}
};

std::optional<vdl::ProjectData> Openen(const std::string& naam)
{
    vdl::ProjectData data;
    vdl::DocumentStatus document;
    vdl::NieuwBestandInstellingen(data, document, vdl::Vandaag());
    StilleMeldingen meldingen;
    if (!vdl::DataBestandOpenen(naam, data, document, meldingen))
        return std::nullopt;
    return data;
}

// FNV-1a: which inputs get the expensive checks, the same on every replay.
std::uint32_t Vingerafdruk(const std::uint8_t* bytes, std::size_t grootte)
{
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < grootte; ++i)
        h = (h ^ bytes[i]) * 16777619u;
    return h;
}

void Afspelen(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond)
{
    QImage beeld(pagina.Breedte(), pagina.Hoogte(), QImage::Format_RGB32);
    Eis(!beeld.isNull(),
        "geen beeld van " + std::to_string(pagina.Breedte()) + " x " + std::to_string(pagina.Hoogte()));
    beeld.fill(QtKleur(achtergrond));
    QPainter painter(&beeld);
    MetafileAfspelen(pagina, painter);
}

void IsGeldigeWmf(const vdl::Metafile& pagina, const std::string& wat)
{
    const wmfcontrole::GelezenWmf wmf = wmfcontrole::LeesWmf(vdl::WmfBytes(pagina));
    Eis(wmf.Fout.empty(), wat + ": WMF ongeldig: " + wmf.Fout);
}

// The sketch of a dialog for the module of `invoer`, if it has one.
std::optional<vdl::SchetsIndeling> DialoogSchets(const vdl::RapportModuleInvoer& invoer)
{
    if (const auto* slop = std::get_if<vdl::SlopRapportInvoer>(&invoer))
        return vdl::SlopSchets(slop->Invoer);
    if (const auto* harders = std::get_if<vdl::HardersRapportInvoer>(&invoer))
        return vdl::HardersSchets(harders->Invoer, harders->EigenStrook);
    if (const auto* brilon = std::get_if<vdl::BrilonRapportInvoer>(&invoer))
        return vdl::BrilonSchets(brilon->Invoer);
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    // Fonts need a GUI application; Qt gets its own copy of the arguments.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argv)[0], nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    static const TijdelijkBestand project("project.vdl");
    static const QtTekstMeter meter;
    static const vdl::RapportOpmaak opmaak = ProgrammaRapportOpmaak(ProgrammaInstellingen(), 1.0);
    project.Schrijf(bytes, grootte);
    const std::optional<vdl::ProjectData> data = Openen(project.Naam());
    if (!data)
        return 0;

    const std::uint32_t vingerafdruk = Vingerafdruk(bytes, grootte);
    const bool grondig = vingerafdruk % 16 == 0;
    // A small page, the preview's and the printer's.
    constexpr std::array<int, 3> Breedtes = {100, 800, 4960};
    const int breedte = Breedtes[(vingerafdruk >> 4) % Breedtes.size()];
    const int hoogte = vdl::Rond(breedte * 297.0L / 210.0L);
    const vdl::GroeiBereik groeiBereik = grondig ? vdl::GroeiBereik{} : vdl::GroeiBereik{50, 300, 25};

    const vdl::TekenKleuren papier = vdl::KleurenVoor(vdl::TekenDoel::Export, false);
    for (const char* module :
         {"Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid", "Groeigevoeligheid", "Scenariovergelijking"}) {
        const std::string naam = module;
        const vdl::RapportModuleInvoer invoer =
            naam == vdl::GroeiPaginaNaam ? vdl::GroeiRapportInvoerUitProject(*data, groeiBereik)
            : naam == vdl::ScenarioPaginaNaam
                ? vdl::ScenarioRapportInvoerUitProject(*data, groeiBereik)
                : vdl::RapportInvoerUitProject(*data, *vdl::RapportOnderwerpMetNaam(naam));
        const vdl::RapportPaginaInvoer pagina = vdl::RapportPaginaUitProject(*data, invoer);
        vdl::Metafile rapport(meter);
        vdl::Metafile tekening(meter);
        vdl::TekstOpRapport(pagina, opmaak, papier, breedte, hoogte, rapport, tekening);
        Eis(rapport.Breedte() == breedte && rapport.Hoogte() == hoogte, naam + ": de pagina veranderde van maat");
        Eis(rapport.Records().size() > 0, naam + ": een lege pagina");
        IsGeldigeWmf(rapport, naam);
        if (grondig && breedte <= 800)
            Afspelen(rapport, papier.Achtergrond);

        const std::optional<vdl::SchetsIndeling> indeling = DialoogSchets(invoer);
        Eis(indeling.has_value() == !tekening.Records().empty(), naam + ": de schets op de pagina klopt niet");
        if (!indeling)
            continue;
        for (const bool donker : {false, true}) {
            const vdl::TekenKleuren kleuren = vdl::KleurenVoor(vdl::TekenDoel::DialoogAfbeelding, donker);
            const vdl::SchetsKader kader = vdl::DialoogSchetsKader(288);
            vdl::Metafile schets(meter);
            schets.Legen(kader.S, kader.S);
            vdl::KruispuntTekenen(schets, kader, *indeling, {kleuren, 1.0, data->NoordPijlNoorden, false});
            IsGeldigeWmf(schets, naam + " (schets)");
            if (grondig)
                Afspelen(schets, kleuren.Achtergrond);
        }
    }
    return 0;
}
