#pragma once

#include "model/ProjectData.h"

#include <string>
#include <string_view>
#include <vector>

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

// Writes `data` to `naam`, reals with `decimaalTeken`. The old file is
// replaced only when the whole new one was written and synced; in a folder
// that allows no new file, a writable file is written in place. A text field
// that EenRegel would change (a line break, another control character) is
// refused before anything is written. On success clears document.BestandGewijzigd; on failure reports
// through `meldingen` and changes nothing.
bool VandreloBestandOpslaan(const std::string& naam, const ProjectData& data, DocumentStatus& document,
                            char decimaalTeken, Meldingen& meldingen);

// Reads `naam` into `data`, which the caller has reset to the defaults. Reals
// read with "," or "." as the decimal separator, whatever the user's
// settings; lines may end with CR LF, LF or CR. Text fields are cleaned with
// EenRegel, as typed text is, so the project saves. Only a regular file of at
// most 16 MB is read. Returns true when the whole file was read; then
// BestandsNaam is `naam` and BestandGewijzigd is cleared, unless a damaged
// part after the module sections (a growth assumption, a scenario) had to be
// replaced or left out: then a warning per part tells what, and
// BestandGewijzigd is set. On failure
// `document` is unchanged, while `data` may hold what was read before the
// failing line.
// The general and module sections of a file's lines, read into `data`: all
// that a program knowing nothing of the parts after them reads. False, after
// reporting through `meldingen`, for a file that cannot be opened.
bool LeesModuleSecties(const std::vector<std::string_view>& regels, ProjectData& data, Meldingen& meldingen);

bool DataBestandOpenen(const std::string& naam, ProjectData& data, DocumentStatus& document, Meldingen& meldingen);

}  // namespace vdl
