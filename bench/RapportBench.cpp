// Speed of one report page: composing it, playing it onto its targets and
// writing it as a Windows metafile; the report window's redraw after a
// resize and the sketch of a module dialog.
// Build with -DVANDRELO_BUILD_BENCHMARKS=ON and run bench_rapport.

#include "DrukProject.h"
#include "metafile/WmfSchrijver.h"
#include "model/Project.h"
#include "report/MetafileAfspelen.h"
#include "report/ModuleSchetsen.h"
#include "report/PapierForm.h"
#include "report/QtTekstMeter.h"
#include "report/RapportBeheer.h"
#include "report/RapportBestand.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"
#include "report/SchetsBeeld.h"
#include "shell/HoofdForm.h"
#include "toolkit/ActieRegister.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTimer>

namespace {

// The page of `module` ("Harders", "Slop", "Brilon") of a busy crossing.
vdl::RapportPaginaInvoer ModulePagina(const std::string& module = "Harders")
{
    const vdl::ProjectData data = DrukProject();
    return vdl::RapportPaginaUitProject(data,
                                        vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam(module)));
}

vdl::RapportOpmaak Opmaak()
{
    vdl::RapportOpmaak opmaak;
    opmaak.ProgrammaNaam = "Vandrelo";
    opmaak.VersieMajor = 3;
    opmaak.VersieMinor = 1;
    opmaak.MakerNaamRegel = "Vandrelo Verkeerssoftware";
    opmaak.MakerWebAdres = "www.vandrelo.nl";
    return opmaak;
}

// The page of the report window (800 wide) or of an A4 printer at 600 dpi.
struct Pagina {
    int breedte;
    int hoogte;
};

Pagina PaginaVan(const benchmark::State& state)
{
    return state.range(0) == 800 ? Pagina{800, 1131} : Pagina{4960, 7016};
}

// The measure lives as long as the main window, so its fonts are known.
class Samensteller {
public:
    explicit Samensteller(vdl::RapportPaginaInvoer invoer = ModulePagina()) : FInvoer(std::move(invoer)) {}
    void Samenstellen(Pagina p) { vdl::TekstOpRapport(FInvoer, FOpmaak, {}, p.breedte, p.hoogte, FPagina, FTekening); }
    const vdl::Metafile& PaginaMetafile() const { return FPagina; }

private:
    vdl::RapportPaginaInvoer FInvoer;
    vdl::RapportOpmaak FOpmaak = Opmaak();
    QtTekstMeter FMeter;
    vdl::Metafile FPagina{FMeter};
    vdl::Metafile FTekening{FMeter};
};

void BM_HardersPaginaSamenstellen(benchmark::State& state)
{
    Samensteller s;
    for (auto _ : state) {
        s.Samenstellen(PaginaVan(state));
        benchmark::DoNotOptimize(s.PaginaMetafile().Records().data());
    }
}
BENCHMARK(BM_HardersPaginaSamenstellen)->Arg(800)->Arg(4960)->Unit(benchmark::kMillisecond);

// Composed and played onto a recording paint device: the drawing calls a
// printer's paint engine receives.
void PaginaSamenstellenEnAfspelen(benchmark::State& state, const std::string& module)
{
    Samensteller s(ModulePagina(module));
    for (auto _ : state) {
        s.Samenstellen(PaginaVan(state));
        QPicture plaat;
        QPainter painter(&plaat);
        MetafileAfspelen(s.PaginaMetafile(), painter);
        painter.end();
        benchmark::DoNotOptimize(plaat.size());
    }
}

void BM_HardersPaginaSamenstellenEnAfspelen(benchmark::State& state)
{
    PaginaSamenstellenEnAfspelen(state, "Harders");
}
BENCHMARK(BM_HardersPaginaSamenstellenEnAfspelen)->Arg(800)->Arg(4960)->Unit(benchmark::kMillisecond);
// The pages with the Slop texts and with a roundabout.
BENCHMARK_CAPTURE(PaginaSamenstellenEnAfspelen, Slop, std::string("Slop"))->Arg(4960)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaginaSamenstellenEnAfspelen, Brilon, std::string("Brilon"))
    ->Arg(4960)
    ->Unit(benchmark::kMillisecond);

// A page as the report asks for it each time: its input computed from the
// project, then the page composed and played onto a recording paint device.
template <class InvoerVan>
void UitProjectSamenstellenEnAfspelen(benchmark::State& state, const vdl::ProjectData& data, InvoerVan invoerVan)
{
    const Pagina p = PaginaVan(state);
    const vdl::RapportOpmaak opmaak = Opmaak();
    QtTekstMeter meter;
    vdl::Metafile pagina(meter);
    vdl::Metafile tekening(meter);
    for (auto _ : state) {
        const vdl::RapportPaginaInvoer invoer = vdl::RapportPaginaUitProject(data, invoerVan(data));
        vdl::TekstOpRapport(invoer, opmaak, {}, p.breedte, p.hoogte, pagina, tekening);
        QPicture plaat;
        QPainter painter(&plaat);
        MetafileAfspelen(pagina, painter);
        painter.end();
        benchmark::DoNotOptimize(plaat.size());
    }
}

// The growth page: the sweep of every module over the default range, then
// the page with its table and five charts.
void BM_GroeiPaginaSamenstellenEnAfspelen(benchmark::State& state)
{
    UitProjectSamenstellenEnAfspelen(
        state, DrukProject(), [](const vdl::ProjectData& data) { return vdl::GroeiRapportInvoerUitProject(data); });
}
BENCHMARK(BM_GroeiPaginaSamenstellenEnAfspelen)->Arg(800)->Arg(4960)->Unit(benchmark::kMillisecond);

// The comparison page of a study's four scenarios (two peaks, today and a
// future year) and of ten, in blocks of five: the comparison with every
// scenario's verdicts, then the page.
void BM_ScenarioPaginaSamenstellenEnAfspelen(benchmark::State& state)
{
    UitProjectSamenstellenEnAfspelen(
        state, DrukProjectMetScenarios(static_cast<int>(state.range(1))),
        [](const vdl::ProjectData& data) { return vdl::RapportInvoerUitProject(data, vdl::ScenarioPagina{}); });
}
BENCHMARK(BM_ScenarioPaginaSamenstellenEnAfspelen)->Args({4960, 4})->Args({4960, 10})->Unit(benchmark::kMillisecond);

// Composed and played onto the sheet of the report window.
void BM_HardersPaginaOpBeeld(benchmark::State& state)
{
    Samensteller s;
    const Pagina p = PaginaVan(state);
    QImage beeld(p.breedte, p.hoogte, QImage::Format_RGB32);
    for (auto _ : state) {
        s.Samenstellen(p);
        beeld.fill(Qt::white);
        QPainter painter(&beeld);
        MetafileAfspelen(s.PaginaMetafile(), painter);
    }
}
BENCHMARK(BM_HardersPaginaOpBeeld)->Arg(800)->Arg(4960)->Unit(benchmark::kMillisecond);

// Composed, played and finished as an A4 PDF page, the built-in "PDF" printer.
void BM_HardersPaginaAlsPdf(benchmark::State& state)
{
    Samensteller s;
    for (auto _ : state) {
        s.Samenstellen(PaginaVan(state));
        benchmark::DoNotOptimize(
            RapportInhoud({&s.PaginaMetafile()}, RapportFormaat::Pdf, {vdl::Wit, "Vandrelo"})->size());
    }
}
BENCHMARK(BM_HardersPaginaAlsPdf)->Arg(800)->Arg(4960)->Unit(benchmark::kMillisecond);

// Composed and written as PNG at the page's own size: the Harders page,
// black on white, and the growth page with its coloured charts. The
// compression runs beside the drawing: the CPU time is that of all threads.
void PaginaAlsPng(benchmark::State& state, const std::string& module)
{
    const vdl::ProjectData data = DrukProject();
    Samensteller s(module == vdl::GroeiPaginaNaam
                       ? vdl::RapportPaginaUitProject(data, vdl::GroeiRapportInvoerUitProject(data))
                       : ModulePagina(module));
    s.Samenstellen(PaginaVan(state));
    std::size_t bytes = 0;
    for (auto _ : state) {
        s.Samenstellen(PaginaVan(state));
        bytes = RapportInhoud({&s.PaginaMetafile()}, RapportFormaat::Png, {vdl::Wit, "Vandrelo"})->size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK_CAPTURE(PaginaAlsPng, Harders, std::string("Harders"))
    ->Arg(800)
    ->Arg(4960)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaginaAlsPng, Groei, std::string(vdl::GroeiPaginaNaam))
    ->Arg(4960)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_HardersWmf(benchmark::State& state)
{
    Samensteller s;
    s.Samenstellen(PaginaVan(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(vdl::WmfBytes(s.PaginaMetafile()));
}
BENCHMARK(BM_HardersWmf)->Arg(800)->Arg(4960)->Unit(benchmark::kMicrosecond);

// The report window after its size changed: the sheet sized to the window,
// the Harders dialog's calculation and labels, the page composed at the
// sheet's size and the part in view painted, as the screen gets it. The
// window alternates between two widths as a user dragging its edge would
// make it.
void BM_VoorbeeldNaVergroten(benchmark::State& state)
{
    Project() = DrukProject();
    Document().RapportModule = vdl::Module::Harders;
    THoofdForm hoofdForm({});
    // The report takes its figures from the Harders dialog: confirm it once, as a user would.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
    hoofdForm.Actie(ActieId::ModuleHarders)->trigger();
    RapportBeheer& rapport = hoofdForm.Rapport();
    TPapierForm venster(QSize(4958, 7017), [&rapport](int breedte, int hoogte) {
        return rapport.TekstOpRapport(vdl::TekenDoel::Voorbeeld, breedte, hoogte);
    });
    const int breedte = static_cast<int>(state.range(0));
    venster.resize(breedte, breedte * 9 / 16);
    venster.show();
    QImage scherm(venster.size(), QImage::Format_RGB32);
    int stap = 0;
    for (auto _ : state) {
        venster.resize(breedte + (stap++ % 2), breedte * 9 / 16);
        venster.ResizeTimerTimer();
        venster.render(&scherm);
        benchmark::DoNotOptimize(scherm.constBits());
    }
    state.counters["papier_breedte"] = venster.Papier().width();
    // Proof that the page was painted: the dark pixels of its texts and lines in view.
    int donker = 0;
    for (int y = 0; y < scherm.height(); ++y)
        for (int x = 0; x < scherm.width(); ++x)
            donker += qGray(scherm.pixel(x, y)) < 128;
    state.counters["donkere_pixels"] = donker;
}
BENCHMARK(BM_VoorbeeldNaVergroten)->Arg(1000)->Arg(1900)->Unit(benchmark::kMillisecond);

// The Harders dialog's sketch after a change of a control: drawn at twice
// the image's 288 pixels and halved.
void BM_HardersSchets(benchmark::State& state)
{
    const vdl::ProjectData data = DrukProject();
    const vdl::HardersRapportInvoer invoer = vdl::HardersRapportInvoerUitProject(data);
    SchetsBeeld beeld(QStringLiteral("HardersImage"), 288);
    for (auto _ : state) {
        beeld.Tekenen(vdl::HardersSchets(invoer.Invoer, invoer.EigenStrook), data.NoordPijlNoorden);
        benchmark::DoNotOptimize(beeld.Beeld().constBits());
    }
}
BENCHMARK(BM_HardersSchets)->Unit(benchmark::kMillisecond);

// The roundabout of the Brilon/Stuwe dialog after a change: its circles and
// arcs drawn at twice the image's size and halved.
void BM_BrilonSchets(benchmark::State& state)
{
    const vdl::ProjectData data = DrukProject();
    const vdl::BrilonRapportInvoer invoer = vdl::BrilonRapportInvoerUitProject(data);
    SchetsBeeld beeld(QStringLiteral("BrilonImage"), 288);
    for (auto _ : state) {
        beeld.Tekenen(vdl::BrilonSchets(invoer.Invoer), data.NoordPijlNoorden);
        benchmark::DoNotOptimize(beeld.Beeld().constBits());
    }
}
BENCHMARK(BM_BrilonSchets)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Fonts and widgets need an application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
