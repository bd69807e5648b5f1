// Speed of one report page: composing it, playing it onto its targets and
// writing it as a Windows metafile.
// Build with -DVANDRELO_BUILD_BENCHMARKS=ON and run bench_rapport.

#include "DrukProject.h"
#include "metafile/WmfSchrijver.h"
#include "report/MetafileAfspelen.h"
#include "report/QtTekstMeter.h"
#include "report/RapportBestand.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>

namespace {

// The Harders page of a busy crossing.
vdl::RapportPaginaInvoer HardersPagina()
{
    const vdl::ProjectData data = DrukProject();
    return {data.BijlageNr, data.BijlageTitel, data.NoordPijlNoorden, vdl::HardersRapportInvoerUitProject(data)};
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
    void Samenstellen(Pagina p)
    {
        vdl::TekstOpRapport(FInvoer, FOpmaak, {}, p.breedte, p.hoogte, FPagina, FTekening);
    }
    const vdl::Metafile& PaginaMetafile() const { return FPagina; }

private:
    vdl::RapportPaginaInvoer FInvoer = HardersPagina();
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
void BM_HardersPaginaSamenstellenEnAfspelen(benchmark::State& state)
{
    Samensteller s;
    for (auto _ : state) {
        s.Samenstellen(PaginaVan(state));
        QPicture plaat;
        QPainter painter(&plaat);
        MetafileAfspelen(s.PaginaMetafile(), painter);
        painter.end();
        benchmark::DoNotOptimize(plaat.size());
    }
}
BENCHMARK(BM_HardersPaginaSamenstellenEnAfspelen)->Arg(800)->Arg(4960)->Unit(benchmark::kMillisecond);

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
        benchmark::DoNotOptimize(RapportBestandInhoud(s.PaginaMetafile(), vdl::Wit, "pdf").size());
    }
}
BENCHMARK(BM_HardersPaginaAlsPdf)->Arg(800)->Arg(4960)->Unit(benchmark::kMillisecond);

void BM_HardersWmf(benchmark::State& state)
{
    Samensteller s;
    s.Samenstellen(PaginaVan(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(vdl::WmfBytes(s.PaginaMetafile()));
}
BENCHMARK(BM_HardersWmf)->Arg(800)->Arg(4960)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application, not a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
