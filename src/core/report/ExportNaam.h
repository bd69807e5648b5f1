#pragma once

#include <string>
#include <vector>

namespace vdl {

// The export of a report is a Windows metafile with the extension ".wmf";
// the same rules give the names of a PDF or SVG export and of the PDF the
// built-in printer writes, with their own extension.
inline constexpr const char* WmfExtensie = ".wmf";

// The name the save dialog proposes: the project file's name without its
// folder and extension ("Kruispunt.vdl" and an unsaved "Nieuw.vdl" give
// "Kruispunt.wmf" and "Nieuw.wmf").
std::string ExportNaamVoorstel(const std::string& bestandsNaam, const std::string& extensie = WmfExtensie);

// The file to write for the name the user chose while the filter of
// `extensie` was selected: a name that ends in the extension of a kind the
// dialog offers (`aangeboden`), in any letter case, keeps it and is written
// as that kind ("rapport.PDF" stays so); any other name gets `extensie`
// ("rapport" and "rapport.v2" give "rapport.wmf" and "rapport.v2.wmf").
std::string ExportBestandsNaam(const std::string& gekozen, const std::string& extensie,
                               const std::vector<std::string>& aangeboden);

}  // namespace vdl
