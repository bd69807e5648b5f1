#pragma once

#include "model/ProjectData.h"

#include <string>

namespace vdl {

// Where the file functions report to the user; the core shows nothing itself.
class Meldingen {
public:
    virtual ~Meldingen() = default;
    virtual void Fout(const std::string& tekst) = 0;
    virtual void Waarschuwing(const std::string& tekst) = 0;
};

// The project as the text of a project file: Windows-1252, CR LF, reals with
// `decimaalTeken`.
std::string ProjectBestandTekst(const ProjectData& data, char decimaalTeken);

// Writes `data` to `naam`. The old file is replaced only when the whole new
// one was written. On success clears document.BestandGewijzigd.
bool VandreloBestandOpslaan(const std::string& naam, const ProjectData& data, DocumentStatus& document,
                            char decimaalTeken, Meldingen& meldingen);

// Reads `naam` into `data`, which the caller has reset to the defaults.
// Returns true when the whole file was read; then BestandsNaam is `naam`
// and BestandGewijzigd is cleared.
bool DataBestandOpenen(const std::string& naam, ProjectData& data, DocumentStatus& document,
                       char decimaalTeken, Meldingen& meldingen);

}  // namespace vdl
