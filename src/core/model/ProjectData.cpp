/*
 * Builds the Dutch date texts that the count fields start with, and resets a project to the
 * defaults of a new file counted on a given day. Vandaag reads the local clock, TellingDatum puts
 * the Dutch weekday in front of DatumTekst, and NieuwBestandInstellingen writes that text into the
 * five count fields.
 */
#include "model/ProjectData.h"

#include <ctime>

namespace vdl {

std::string DatumTekst(std::chrono::year_month_day dag)
{
    // The unsigned casts print plain numbers without leading zeros, so day 5 gives "5", not "05".
    return std::to_string(unsigned(dag.day())) + "-" + std::to_string(unsigned(dag.month())) + "-" +
           std::to_string(int(dag.year()));
}

std::string TellingDatum(std::chrono::year_month_day dag)
{
    static constexpr const char* weekdagen[] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                                "donderdag", "vrijdag", "zaterdag"};
    // c_encoding gives 0 for Sunday up to 6 for Saturday, which matches the array's order starting
    // at "zondag".
    const std::chrono::weekday wd{std::chrono::sys_days{dag}};
    return std::string(weekdagen[wd.c_encoding()]) + " " + DatumTekst(dag);
}

void NieuwBestandInstellingen(ProjectData& data, DocumentStatus& document, std::chrono::year_month_day vandaag)
{
    // Resetting first gives every field not set below its struct default, and the scenario list
    // goes back to the single "Basis".
    data = ProjectData{};
    const std::string datum = TellingDatum(vandaag);
    const std::string datumMetUur = datum + TellingUurTekst;
    // Only the Slop count is the bare date; the other four counts get the hour range appended.
    data.SlopTelling = datum;
    data.HardersTelling = datumMetUur;
    data.AkcelikTelling = datumMetUur;
    data.OverstTelling = datumMetUur;
    data.BrilonTelling = datumMetUur;
    document.BestandsNaam = NaamlozeBestandsNaam();
}

std::chrono::year_month_day Vandaag()
{
    const std::time_t nu = std::time(nullptr);
    std::tm lokaal{};
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1 below.
    localtime_r(&nu, &lokaal);
    return std::chrono::year{lokaal.tm_year + 1900} / std::chrono::month(unsigned(lokaal.tm_mon + 1)) /
           std::chrono::day(unsigned(lokaal.tm_mday));
}

}  // namespace vdl
