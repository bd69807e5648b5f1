#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace vdl {

// What the command line asks of a count: put it into a project file.
struct TellingVerzoek {
    std::string Telling;                  // the count file
    std::string Project;                  // the project file, read and replaced
    std::optional<std::string> Kolommen;  // see KolommenUitTekst; else headers map themselves
    std::optional<std::string> Scenario;  // an existing scenario (name or number) or a new one's name
    std::optional<std::string> Uur;       // the hour's start; else the peak hour
    std::optional<std::string> Modules;   // "Harders,Brilon,Slop"; else Harders and Brilon, Slop for 24 hours
};

// Reads the count and the project, puts the chosen hour into the project as
// the dialog's OK does (into the active scenario, into the scenario named,
// leaving the active one active, or into a new scenario that becomes
// active), writes the project as the program saves it (whole or not at all),
// and writes one JSON line with the hour and the intensities to `uit`.
// Messages go to `fout`. A project that did not read whole (a damaged
// scenario part, a newer version) is left alone. Returns 0; 1 for a call
// that does not fit the count or the project (a column, hour, scenario or
// module it does not have); 2 when the count or the project cannot be read;
// 3 when the project or the line could not be written.
int TellingInProject(const TellingVerzoek& verzoek, char decimaalTeken, std::ostream& uit, std::ostream& fout);

}  // namespace vdl
