// Speed of the calculations and of the command-line computation.
// Build with -DVANDRELO_BUILD_BENCHMARKS=ON and run bench_berekeningen.

#include "DrukProject.h"
#include "bereken/ProjectBerekening.h"
#include "harders/HardersInvoerUitProject.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"
#include "model/ProjectBestandFormaat.h"
#include "modules/Akcelik.h"
#include "modules/BrilonInvoerUitProject.h"
#include "modules/BrilonTeksten.h"
#include "modules/Oversteek.h"
#include "modules/SlopInvoerUitProject.h"
#include "modules/SlopTeksten.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace {

void BM_VijfBerekeningenMetTeksten(benchmark::State& state)
{
    const vdl::ProjectData data = DrukProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vdl::SlopLabelTeksten(vdl::SlopRekenen(vdl::SlopInvoerUitProject(data))));
        benchmark::DoNotOptimize(
            vdl::HardersLabelTeksten(vdl::HardersRekenen(vdl::HardersInvoerUitProject(data))));
        benchmark::DoNotOptimize(vdl::BrilonLabelTeksten(vdl::BrilonRekenen(vdl::BrilonInvoerUitProject(data))));
        benchmark::DoNotOptimize(
            vdl::AkcelikLabelTeksten(vdl::AkcelikRekenen(vdl::AkcelikInvoerUitProject(data))));
        benchmark::DoNotOptimize(
            vdl::OversteekLabelTeksten(vdl::OversteekRekenen(vdl::OversteekInvoerUitProject(data))));
    }
}
BENCHMARK(BM_VijfBerekeningenMetTeksten);

void BM_HardersRekenen(benchmark::State& state)
{
    const vdl::HardersInvoer invoer = vdl::HardersInvoerUitProject(DrukProject());
    for (auto _ : state) {
        benchmark::DoNotOptimize(vdl::HardersRekenen(invoer));
    }
}
BENCHMARK(BM_HardersRekenen);

void BM_ProjectBerekeningJson(benchmark::State& state)
{
    const vdl::ProjectData data = DrukProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vdl::ProjectBerekeningJson(data).Json());
    }
}
BENCHMARK(BM_ProjectBerekeningJson);

// The command-line computation over 1000 project files in one process:
// reading, all five modules and the JSON lines.
void BM_Bereken1000Bestanden(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path map = fs::temp_directory_path() / ("vandrelo-bench-" + std::to_string(getpid()));
    fs::create_directories(map);
    std::vector<std::string> namen;
    struct GeenMeldingen : vdl::Meldingen {
        void Fout(const std::string&) override {}
        void Waarschuwing(const std::string&) override {}
    } meldingen;
    vdl::ProjectData data = DrukProject();
    for (int i = 0; i < 1000; ++i) {
        data.HardersIntenDS2 = 400 + i % 200;
        data.AkcelikI = 300 + i;
        namen.push_back((map / ("project" + std::to_string(i) + ".vdl")).string());
        vdl::DocumentStatus document;
        vdl::VandreloBestandOpslaan(namen.back(), data, document, ',', meldingen);
    }

    for (auto _ : state) {
        std::ostringstream uit;
        std::ostringstream fout;
        benchmark::DoNotOptimize(vdl::BerekenProjectBestanden(namen, ',', uit, fout));
    }
    fs::remove_all(map);
}
BENCHMARK(BM_Bereken1000Bestanden)->Unit(benchmark::kMillisecond);

}  // namespace
