/*
 * Derives peak-hour and daily figures from a parsed count. Each interval's cells are mapped
 * through the column layout to a stream and a vehicle class, then weighted by the class's pae in
 * hundredths, so sums stay whole until the final rounding. UurTotalen slides a one-hour window
 * over the interval totals and SpitsuurIndex picks the busiest one. UurIntensiteiten then splits
 * that hour per stream. SlopEtmaalCijfers checks for a full day and sums it per arm and per clock
 * hour.
 */
#include "telling/Spitsuur.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace vdl {

namespace {

// Caps a rounded intensity so it always fits the int32 result.
constexpr std::int64_t GrootsteIntensiteit = 999999999;

// teller / noemer rounded to the nearest whole number, halves to even; both >= 0.
std::int64_t RondDeling(std::int64_t teller, std::int64_t noemer)
{
    std::int64_t quotient = teller / noemer;
    const std::int64_t dubbeleRest = 2 * (teller % noemer);
    // A tie rounds up only from an odd quotient: 250 / 100 stays 2, while 350 / 100 becomes 4.
    // noemer must not be zero.
    if (dubbeleRest > noemer || (dubbeleRest == noemer && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

std::int32_t HeleIntensiteit(std::int64_t honderdsten)
{
    // The cap applies after rounding, so any larger sum is reported as 999999999 whole pae.
    return static_cast<std::int32_t>(std::min(RondDeling(honderdsten, 100), GrootsteIntensiteit));
}

// `bijdrage(stroom, honderdsten)` for every mapped count of interval `i`.
void PerKolom(const Telling& telling, const TellingIndeling& indeling, const std::vector<VoertuigKlasse>& klassen,
              std::size_t i, const std::function<void(int, const VoertuigKlasse&, std::int64_t)>& bijdrage)
{
    // Columns beyond either the count or the layout are skipped. So are layout entries whose
    // stream lies outside 1..AantalStromen or whose class index runs past the list; those columns
    // count for nothing.
    for (std::size_t k = 0; k < telling.Kolommen.size() && k < indeling.size(); ++k) {
        const KolomBestemming& doel = indeling[k];
        if (doel.Stroom < 1 || doel.Stroom > AantalStromen || doel.Klasse >= klassen.size())
            continue;
        bijdrage(doel.Stroom, klassen[doel.Klasse], telling.Aantallen[i][k]);
    }
}

// Gives one total per interval over the streams `telMee` accepts, in hundredths of pae; classes
// counted apart never add to it.
std::vector<std::int64_t> IntervalTotalen(const Telling& telling, const TellingIndeling& indeling,
                                          const std::vector<VoertuigKlasse>& klassen,
                                          const std::function<bool(int)>& telMee)
{
    std::vector<std::int64_t> totalen(telling.Aantallen.size());
    for (std::size_t i = 0; i < totalen.size(); ++i) {
        PerKolom(telling, indeling, klassen, i, [&](int stroom, const VoertuigKlasse& klasse, std::int64_t aantal) {
            if (!klasse.Apart && telMee(stroom))
                totalen[i] += aantal * klasse.PaeHonderdsten;
        });
    }
    return totalen;
}

}  // namespace

double UurTotaal::Spitsuurfactor(std::size_t intervallenPerUur) const
{
    // A zero largest interval means the whole hour was zero, so the factor is left undefined
    // instead of dividing by zero.
    if (GrootsteIntervalHonderdsten == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // Example: four 15-minute intervals of 100, 150, 200 and 150 pae give 600 / (4 x 200) = 0.75.
    return static_cast<double>(static_cast<long double>(TotaalHonderdsten) /
                               (static_cast<long double>(intervallenPerUur) * GrootsteIntervalHonderdsten));
}

std::vector<UurTotaal> UurTotalen(const Telling& telling, const TellingIndeling& indeling,
                                  const std::vector<VoertuigKlasse>& klassen)
{
    const std::vector<std::int64_t> intervallen = IntervalTotalen(telling, indeling, klassen, [](int) { return true; });
    const std::size_t perUur = telling.IntervallenPerUur();
    std::vector<UurTotaal> uren;
    // n intervals at p per hour give n - p + 1 windows, so 24 quarters give 21; fewer than p
    // intervals give none.
    for (std::size_t begin = 0; begin + perUur <= intervallen.size(); ++begin) {
        UurTotaal uur{begin, 0, 0};
        // Each window's sum is recomputed from scratch, which takes p additions per window.
        for (std::size_t i = begin; i < begin + perUur; ++i) {
            uur.TotaalHonderdsten += intervallen[i];
            uur.GrootsteIntervalHonderdsten = std::max(uur.GrootsteIntervalHonderdsten, intervallen[i]);
        }
        uren.push_back(uur);
    }
    return uren;
}

std::size_t SpitsuurIndex(const std::vector<UurTotaal>& uren)
{
    // The strict comparison keeps the earliest of tied hours.
    std::size_t beste = 0;
    for (std::size_t i = 1; i < uren.size(); ++i) {
        if (uren[i].TotaalHonderdsten > uren[beste].TotaalHonderdsten)
            beste = i;
    }
    return beste;
}

StroomIntensiteiten UurIntensiteiten(const Telling& telling, const TellingIndeling& indeling,
                                     const std::vector<VoertuigKlasse>& klassen, std::size_t eersteInterval)
{
    std::array<std::int64_t, AantalStromen> honderdsten{};
    StroomIntensiteiten uitkomst;
    // The window is cut off at the count's end, so a start near the end yields a partial hour.
    const std::size_t eind = std::min(eersteInterval + telling.IntervallenPerUur(), telling.Aantallen.size());
    for (std::size_t i = eersteInterval; i < eind; ++i) {
        PerKolom(telling, indeling, klassen, i, [&](int stroom, const VoertuigKlasse& klasse, std::int64_t aantal) {
            // Classes counted apart add plain vehicle numbers and the others add hundredths of
            // pae, so the two arrays stay in separate units. PerKolom has already kept stroom
            // within 1..AantalStromen.
            if (klasse.Apart)
                uitkomst.Apart[stroom - 1] += aantal;
            else
                honderdsten[stroom - 1] += aantal * klasse.PaeHonderdsten;
        });
    }
    for (int s = 0; s < AantalStromen; ++s)
        uitkomst.Pae[s] = HeleIntensiteit(honderdsten[s]);
    return uitkomst;
}

std::variant<SlopEtmaal, std::string> SlopEtmaalCijfers(const Telling& telling, const TellingIndeling& indeling,
                                                        const std::vector<VoertuigKlasse>& klassen, int neUur)
{
    // Intervals times minutes must make exactly one day, e.g. 96 quarters = 1440 minutes.
    const long long duur = static_cast<long long>(telling.Aantallen.size()) * telling.IntervalMinuten;
    // The message rounds the hours down and adds "en een deel" for any leftover minutes.
    if (duur != MinutenPerDag)
        return "De telling beslaat " + std::to_string(duur / 60) + (duur % 60 == 0 ? "" : " en een deel") +
               " uur; de etmaalintensiteiten van Slop vragen een telling van precies 24 uur.";
    if (neUur < 1 || neUur > 24)
        return "Het hoeveelste drukste uur ligt tussen 1 en 24.";

    SlopEtmaal etmaal;
    for (int arm = 1; arm <= 4; ++arm) {
        // (stroom - 1) / 3 + 1 maps streams 1-3 to arm 1, 4-6 to arm 2, 7-9 to arm 3 and 10-12 to
        // arm 4.
        const std::vector<std::int64_t> perInterval =
            IntervalTotalen(telling, indeling, klassen, [arm](int stroom) { return (stroom - 1) / 3 + 1 == arm; });
        std::int64_t som = 0;
        for (const std::int64_t waarde : perInterval)
            som += waarde;
        // Each arm is rounded once, from its day total in hundredths, not per interval.
        etmaal.Armen[arm - 1] = HeleIntensiteit(som);
    }

    const std::vector<std::int64_t> perInterval = IntervalTotalen(telling, indeling, klassen, [](int) { return true; });
    const std::size_t perUur = telling.IntervallenPerUur();
    std::vector<std::int64_t> uren;
    std::int64_t dag = 0;
    // Hours are cut in blocks of IntervallenPerUur from the first interval on. The inner loop
    // reads up to begin + perUur - 1, so the list must hold a whole number of hours.
    for (std::size_t begin = 0; begin < perInterval.size(); begin += perUur) {
        std::int64_t uur = 0;
        for (std::size_t i = begin; i < begin + perUur; ++i)
            uur += perInterval[i];
        uren.push_back(uur);
        dag += uur;
    }
    // A day without traffic would otherwise divide by zero below.
    if (dag == 0)
        return std::string("In de gekozen kolommen is over het etmaal geen verkeer geteld.");
    // Sorted busiest first, so uren[neUur - 1] is the N-th busiest hour; neUur was already checked
    // to lie in 1..24.
    std::sort(uren.begin(), uren.end(), std::greater<>());
    // Scaling by 10000 before rounding keeps two decimals. Example: an hour of 1234 and a day of
    // 9876 give 12340000 / 9876 = 1249 (remainder too small to round up), which is 12.49%.
    etmaal.NeUurPercentage = static_cast<double>(RondDeling(uren[neUur - 1] * 10000, dag)) / 100.0;
    return etmaal;
}

}  // namespace vdl
