/*
 * Puts the intensities of one hour of a count into the project's modules and builds the texts that
 * name that hour. DagVan derives an interval's calendar day when the count has a date. UurVanTot,
 * UurTellingTekst and VoorgesteldeScenarioNaam build their texts from that day and from the
 * interval's begin. TellingToepassen makes all its changes on a copy of the project, which
 * replaces the original only after every step has succeeded.
 */
#include "telling/TellingToepassen.h"

#include "model/ScenarioBewerkingen.h"

#include <array>
#include <charconv>

namespace vdl {

namespace {

std::optional<std::chrono::year_month_day> DagVan(const Telling& telling, std::size_t interval)
{
    if (!telling.Datum)
        return std::nullopt;
    // The interval's begin, in minutes, is split into whole days of MinutenPerDag minutes, and
    // these move the count's date forward. An interval that begins one day and some minutes in
    // falls on the next date.
    return std::chrono::year_month_day{std::chrono::sys_days{*telling.Datum} +
                                       std::chrono::days{telling.Begin(interval) / MinutenPerDag}};
}

void ZetStromen(const std::array<std::int32_t, AantalStromen>& pae,
                const std::array<std::int32_t ProjectData::*, AantalStromen>& velden, ProjectData& data)
{
    // Value s goes to the field at position s of the table, so each table must list the streams 1
    // to 12 in order.
    for (int s = 0; s < AantalStromen; ++s)
        data.*velden[s] = pae[s];
}

constexpr std::array<std::int32_t ProjectData::*, AantalStromen> HardersVelden = {
    &ProjectData::HardersIntenDS1,  &ProjectData::HardersIntenDS2,  &ProjectData::HardersIntenDS3,
    &ProjectData::HardersIntenDS4,  &ProjectData::HardersIntenDS5,  &ProjectData::HardersIntenDS6,
    &ProjectData::HardersIntenDS7,  &ProjectData::HardersIntenDS8,  &ProjectData::HardersIntenDS9,
    &ProjectData::HardersIntenDS10, &ProjectData::HardersIntenDS11, &ProjectData::HardersIntenDS12};

constexpr std::array<std::int32_t ProjectData::*, AantalStromen> BrilonVelden = {
    &ProjectData::BrilonIntenR1,  &ProjectData::BrilonIntenR2,  &ProjectData::BrilonIntenR3,
    &ProjectData::BrilonIntenR4,  &ProjectData::BrilonIntenR5,  &ProjectData::BrilonIntenR6,
    &ProjectData::BrilonIntenR7,  &ProjectData::BrilonIntenR8,  &ProjectData::BrilonIntenR9,
    &ProjectData::BrilonIntenR10, &ProjectData::BrilonIntenR11, &ProjectData::BrilonIntenR12};

int NeUur(const std::string& tekst)
{
    int waarde = 0;
    const auto [eind, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
    // Anything but a whole integer gives 0: empty text, "8e", or a value outside int.
    return fout == std::errc() && eind == tekst.data() + tekst.size() ? waarde : 0;
}

}  // namespace

std::string UurVanTot(const Telling& telling, std::size_t eersteInterval)
{
    const int begin = telling.Begin(eersteInterval);
    // The hour always ends 60 minutes after its first interval begins.
    return "van " + TijdTekst(begin, '.') + " tot " + TijdTekst(begin + 60, '.') + " uur";
}

std::string UurTellingTekst(const Telling& telling, std::size_t eersteInterval)
{
    const auto dag = DagVan(telling, eersteInterval);
    return dag ? TellingDatum(*dag) + " " + UurVanTot(telling, eersteInterval) : UurVanTot(telling, eersteInterval);
}

std::string VoorgesteldeScenarioNaam(const Telling& telling, std::size_t eersteInterval)
{
    const int begin = telling.Begin(eersteInterval);
    const auto dag = DagVan(telling, eersteInterval);
    return "Telling " + (dag ? DatumTekst(*dag) + " " : std::string()) + TijdTekst(begin, '.') + "-" +
           TijdTekst(begin + 60, '.');
}

std::string TellingToepassen(ProjectData& data, const TellingMetKeuze& keuze, const TellingModules& modules,
                             const std::optional<std::string>& nieuwScenario)
{
    const Telling& telling = keuze.telling;
    // The hour needs IntervallenPerUur intervals from eersteInterval on, all inside the count.
    // With 4 per hour and 96 counts, 92 is the last valid start.
    if (keuze.eersteInterval + telling.IntervallenPerUur() > telling.Aantallen.size())
        return "Het gekozen uur valt niet binnen de telling.";

    // All changes go to this copy; every early return below leaves data as it was.
    ProjectData nieuw = data;
    if (nieuwScenario) {
        if (std::string fout = VoegScenarioToe(nieuw, *nieuwScenario); !fout.empty())
            return fout;
        // VoegScenarioToe appends, so the new scenario is the last one; it is selected before any
        // module field is set.
        KiesScenario(nieuw, nieuw.Scenarios.size() - 1);
    }

    const StroomIntensiteiten uur = UurIntensiteiten(telling, keuze.indeling, keuze.klassen, keuze.eersteInterval);
    const std::string tekst = UurTellingTekst(telling, keuze.eersteInterval);
    if (modules.Harders) {
        // Harders and Brilon receive the same pae values, each into its own twelve fields.
        ZetStromen(uur.Pae, HardersVelden, nieuw);
        nieuw.HardersTelling = tekst;
    }
    if (modules.Brilon) {
        ZetStromen(uur.Pae, BrilonVelden, nieuw);
        nieuw.BrilonTelling = tekst;
    }
    if (modules.Slop) {
        // The N-th hour is read from the copy, so a new scenario uses the value it inherited. Text
        // that is not a whole number passes 0.
        const auto etmaal = SlopEtmaalCijfers(telling, keuze.indeling, keuze.klassen, NeUur(nieuw.SlopNeUur));
        if (const auto* fout = std::get_if<std::string>(&etmaal))
            return *fout;
        const SlopEtmaal& cijfers = std::get<SlopEtmaal>(etmaal);
        nieuw.SlopIntenArm1 = cijfers.Armen[0];
        nieuw.SlopIntenArm2 = cijfers.Armen[1];
        nieuw.SlopIntenArm3 = cijfers.Armen[2];
        nieuw.SlopIntenArm4 = cijfers.Armen[3];
        nieuw.Slop8eUur = cijfers.NeUurPercentage;
        // Slop's text names the count's first day, not the chosen hour; without dates, SlopTelling
        // keeps its old text.
        if (const auto dag = DagVan(telling, 0))
            nieuw.SlopTelling = TellingDatum(*dag);
    }
    // Moving the finished copy into data is the one point where data changes.
    data = std::move(nieuw);
    return {};
}

}  // namespace vdl
