// Any bytes as a count file or pasted cells. A count either reads, and then
// every row has a count per column and the hours hold what their intervals
// hold, or it is refused with a message; nothing in between.

#include "Eis.h"

#include "telling/Spitsuur.h"
#include "telling/Telling.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    const auto gelezen = vdl::LeesTelling(std::string_view(reinterpret_cast<const char*>(bytes), grootte));
    if (const auto* fout = std::get_if<vdl::TellingFout>(&gelezen)) {
        Eis(!fout->Tekst.empty(), "een fout zonder melding");
        return 0;
    }
    const vdl::Telling& telling = std::get<vdl::Telling>(gelezen);
    Eis(60 % telling.IntervalMinuten == 0, "interval van " + std::to_string(telling.IntervalMinuten) + " minuten");
    Eis(telling.Aantallen.size() >= telling.IntervallenPerUur(), "minder dan een uur");
    for (const auto& rij : telling.Aantallen) {
        Eis(rij.size() == telling.Kolommen.size(), "een rij zonder een telling per kolom");
        Eis(std::all_of(rij.begin(), rij.end(), [](std::int64_t n) { return n >= 0; }), "een negatieve telling");
    }

    const auto klassen = vdl::StandaardKlassen();
    const auto indeling = vdl::AutomatischeIndeling(telling.Kolommen, klassen);
    const auto uren = vdl::UurTotalen(telling, indeling, klassen);
    Eis(uren.size() == telling.Aantallen.size() - telling.IntervallenPerUur() + 1, "niet elk uur");
    const auto spits = uren[vdl::SpitsuurIndex(uren)];
    for (const auto& uur : uren) {
        Eis(uur.TotaalHonderdsten <= spits.TotaalHonderdsten, "een uur drukker dan het spitsuur");
        Eis(uur.GrootsteIntervalHonderdsten * std::int64_t(telling.IntervallenPerUur()) >= uur.TotaalHonderdsten,
            "een uur groter dan zijn intervallen");
    }
    const auto stromen = vdl::UurIntensiteiten(telling, indeling, klassen, spits.EersteInterval);
    std::int64_t som = 0;
    for (const std::int32_t pae : stromen.Pae)
        som += pae;
    // Each stream rounds by at most half a pae (below the spin edits' limit, where it is cut off).
    Eis(spits.TotaalHonderdsten >= 99999999900LL ||
            std::abs(som * 100 - spits.TotaalHonderdsten) <= 50 * vdl::AantalStromen,
        "intensiteiten buiten het totaal");
    (void)vdl::SlopEtmaalCijfers(telling, indeling, klassen, 8);
    return 0;
}
