#pragma once

#include "bereken/JsonRegel.h"
#include "model/ProjectData.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vdl {

// The results of all five modules as their dialogs show them right after
// loading `data` on a fresh start, as one JSON object of label texts.
Json ProjectBerekeningJson(const ProjectData& data);

// Reads each project file in turn, as opening it in the program does, and
// writes exactly one JSON line per name to `uit`, in order. Each line begins
// with "Bestand", the name as given; then come the members `resultaten`
// gives for the project, or for a file that could not be read "Fout" with
// its message. The file messages also go to `fout`. With `scenario` (the
// text of --scenario, see KiesScenarios) a file gives one line per chosen
// scenario instead, "Scenario" (its name) right after "Bestand", computed on
// that scenario's demand; a file without such a scenario gives a line with
// "Fout", and the message goes to `fout` as well. Returns 0, 1 when a file
// has no such scenario, 2 when a file could not be read, or 3 (with a
// message on `fout`) when `uit` could not take the lines.
int JsonRegelsPerBestand(const std::vector<std::string>& namen,
                         const std::function<Json(const ProjectData&)>& resultaten, std::ostream& uit,
                         std::ostream& fout, const std::optional<std::string>& scenario = std::nullopt);

// The command-line computation: ProjectBerekeningJson per file (and scenario).
int BerekenProjectBestanden(const std::vector<std::string>& namen, std::ostream& uit, std::ostream& fout,
                            const std::optional<std::string>& scenario = std::nullopt);

}  // namespace vdl
