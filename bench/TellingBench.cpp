// Reading a count: a day in 5-minute intervals with 36 columns (12 streams
// in three classes), as a count tool exports it. Budget: 20 ms.
#include "telling/Spitsuur.h"
#include "telling/Telling.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds the count in memory: a header with Datum, Tijd and 36 stream-class columns, then 24 * 60
// / 5 = 288 rows, each ending in CRLF.
std::string Telling()
{
    static const char* klassen[] = {"licht", "middelzwaar", "zwaar"};
    std::string tekst =
        "\xEF\xBB\xBF"
        "Datum;Tijd";
    // The columns go per stream, then per class: R1 licht, R1 middelzwaar, R1 zwaar, R2 licht and
    // so on.
    for (int stroom = 1; stroom <= 12; ++stroom) {
        for (const char* klasse : klassen)
            tekst += ";R" + std::to_string(stroom) + " " + klasse;
    }
    tekst += "\r\n";
    for (int minuut = 0; minuut < 24 * 60; minuut += 5) {
        // The last row runs from minute 1435 to minute 1440, so TijdTekst also gets the end of the
        // day.
        tekst += "12-03-2026;" + vdl::TijdTekst(minuut) + "-" + vdl::TijdTekst(minuut + 5);
        for (int kolom = 0; kolom < 36; ++kolom)
            tekst += ";" + std::to_string((minuut * 7 + kolom * 13) % 90);
        tekst += "\r\n";
    }
    return tekst;
}

void TellingLezen(benchmark::State& state)
{
    const std::string tekst = Telling();
    for (auto _ : state) {
        auto telling = vdl::LeesTelling(tekst);
        benchmark::DoNotOptimize(telling);
    }
    // Gives the read speed as a throughput figure over the whole text per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tekst.size()));
}
BENCHMARK(TellingLezen)->Unit(benchmark::kMillisecond);

void TellingLezenEnSpitsuur(benchmark::State& state)
{
    const std::string tekst = Telling();
    const auto klassen = vdl::StandaardKlassen();
    for (auto _ : state) {
        // std::get throws if LeesTelling returns its other alternative, so a failed read stops the
        // benchmark.
        const vdl::Telling telling = std::get<vdl::Telling>(vdl::LeesTelling(tekst));
        const auto indeling = vdl::AutomatischeIndeling(telling.Kolommen, klassen);
        const auto uren = vdl::UurTotalen(telling, indeling, klassen);
        // Takes the stream intensities of the peak hour, starting from the first interval of the
        // hour that SpitsuurIndex picks.
        auto stromen = vdl::UurIntensiteiten(telling, indeling, klassen, uren[vdl::SpitsuurIndex(uren)].EersteInterval);
        auto etmaal = vdl::SlopEtmaalCijfers(telling, indeling, klassen, 8);
        benchmark::DoNotOptimize(stromen);
        benchmark::DoNotOptimize(etmaal);
    }
}
BENCHMARK(TellingLezenEnSpitsuur)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
