// Speed of the calculations and of the command-line computation.
// Build with -DVANDRELO_BUILD_BENCHMARKS=ON and run bench_berekeningen.

#include "DrukProject.h"
#include "bereken/GroeiJson.h"
#include "bereken/ProjectBerekening.h"
#include "groei/GroeiGevoeligheid.h"
#include "groei/ScenarioVergelijking.h"
#include "harders/HardersInvoerUitProject.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"
#include "model/ProjectBestandFormaat.h"
#include "model/ScenarioBewerkingen.h"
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
        benchmark::DoNotOptimize(vdl::HardersLabelTeksten(vdl::HardersRekenen(vdl::HardersInvoerUitProject(data))));
        benchmark::DoNotOptimize(vdl::BrilonLabelTeksten(vdl::BrilonRekenen(vdl::BrilonInvoerUitProject(data))));
        benchmark::DoNotOptimize(vdl::AkcelikLabelTeksten(vdl::AkcelikRekenen(vdl::AkcelikInvoerUitProject(data))));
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
        benchmark::DoNotOptimize(vdl::JsonRegel(vdl::ProjectBerekeningJson(data)));
    }
}
BENCHMARK(BM_ProjectBerekeningJson);

// Project files of the busy crossing, each a little different, in a folder
// of their own that goes when the benchmark ends.
class ProjectBestanden {
public:
    explicit ProjectBestanden(int aantal, int scenarios = 1)
        : FMap(std::filesystem::temp_directory_path() / ("vandrelo-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(FMap);
        vdl::ProjectData data = DrukProjectMetScenarios(scenarios);
        for (int i = 0; i < aantal; ++i) {
            data.HardersIntenDS2 = 400 + i % 200;
            data.AkcelikI = 300 + i;
            FNamen.push_back((FMap / ("project" + std::to_string(i) + ".vdl")).string());
            vdl::DocumentStatus document;
            vdl::VandreloBestandOpslaan(FNamen.back(), data, document, ',', FMeldingen);
        }
    }
    ~ProjectBestanden() { std::filesystem::remove_all(FMap); }

    const std::vector<std::string>& Namen() const { return FNamen; }
    vdl::Meldingen& Meldingen() { return FMeldingen; }

private:
    struct GeenMeldingen : vdl::Meldingen {
        void Fout(const std::string&) override {}
        void Waarschuwing(const std::string&) override {}
    };
    std::filesystem::path FMap;
    std::vector<std::string> FNamen;
    GeenMeldingen FMeldingen;
};

// Reading alone, as opening a project does.
void BM_LeesBestanden(benchmark::State& state)
{
    ProjectBestanden bestanden(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& naam : bestanden.Namen()) {
            vdl::ProjectData data;
            vdl::DocumentStatus document;
            benchmark::DoNotOptimize(vdl::DataBestandOpenen(naam, data, document, bestanden.Meldingen()));
        }
    }
    state.counters["per_bestand_us"] = benchmark::Counter(
        double(state.range(0)) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LeesBestanden)->Arg(1000)->Unit(benchmark::kMillisecond);

// The command-line computation over many project files in one process:
// reading, all five modules and the JSON lines.
void BM_BerekenBestanden(benchmark::State& state)
{
    ProjectBestanden bestanden(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ostringstream uit;
        std::ostringstream fout;
        benchmark::DoNotOptimize(vdl::BerekenProjectBestanden(bestanden.Namen(), uit, fout));
    }
    state.counters["per_bestand_us"] = benchmark::Counter(
        double(state.range(0)) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BerekenBestanden)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The growth sweep of one busy project over the default range: 251 factors
// in all five modules, without reading or JSON.
void BM_GroeiGevoeligheid(benchmark::State& state)
{
    const vdl::ProjectData data = DrukProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vdl::GroeiGevoeligheid(data));
    }
}
BENCHMARK(BM_GroeiGevoeligheid)->Unit(benchmark::kMillisecond);

// "vandrelo --groei" over many project files in one process: reading, the
// sweep of every module over the default range and the JSON lines.
void BM_GroeiBestanden(benchmark::State& state)
{
    ProjectBestanden bestanden(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ostringstream uit;
        std::ostringstream fout;
        benchmark::DoNotOptimize(vdl::GroeiProjectBestanden(bestanden.Namen(), {}, uit, fout));
    }
    state.counters["per_bestand_ms"] = benchmark::Counter(
        double(state.range(0)) * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GroeiBestanden)->Arg(1000)->Unit(benchmark::kMillisecond);

// Switching the active scenario, as the tool bar's selector does: the
// demand of the one stored, the other's loaded.
void BM_KiesScenario(benchmark::State& state)
{
    vdl::ProjectData data = DrukProjectMetScenarios(10);
    std::size_t volgende = 1;
    for (auto _ : state) {
        vdl::KiesScenario(data, volgende);
        volgende = (volgende + 1) % data.Scenarios.size();
        benchmark::DoNotOptimize(data.HardersIntenDS1);
    }
}
BENCHMARK(BM_KiesScenario)->Unit(benchmark::kMicrosecond);

// The comparison of ten scenarios, each with its growth sweep over the
// default range.
void BM_VergelijkScenarios(benchmark::State& state)
{
    const vdl::ProjectData data = DrukProjectMetScenarios(10);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vdl::VergelijkScenarios(data));
    }
}
BENCHMARK(BM_VergelijkScenarios)->Unit(benchmark::kMillisecond);

// "vandrelo --bereken --scenario alle" over files of five scenarios each:
// reading, the five modules per scenario and a JSON line per scenario.
void BM_BerekenScenarioBestanden(benchmark::State& state)
{
    constexpr int scenarios = 5;
    ProjectBestanden bestanden(static_cast<int>(state.range(0)), scenarios);
    for (auto _ : state) {
        std::ostringstream uit;
        std::ostringstream fout;
        benchmark::DoNotOptimize(vdl::BerekenProjectBestanden(bestanden.Namen(), uit, fout, std::string("alle")));
    }
    state.counters["per_bestand_en_scenario_us"] =
        benchmark::Counter(double(state.range(0) * scenarios) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BerekenScenarioBestanden)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
