#pragma once

#include <string>

namespace vdl {

// The export of a report is a Windows metafile with the extension ".wmf";
// the same rules give the names of a PDF or SVG export and of the PDF the
// built-in printer writes, with their own extension.
inline constexpr const char* WmfExtensie = ".wmf";

// The name the save dialog proposes: the project file's name without its
// folder and extension ("Kruispunt.vdl" and an unsaved "Nieuw.vdl" give
// "Kruispunt.wmf" and "Nieuw.wmf").
std::string ExportNaamVoorstel(const std::string& bestandsNaam, const std::string& extensie = WmfExtensie);

// The file to write for the name the user chose: `extensie` is appended
// unless the name ends in exactly that, letter case included ("rapport.WMF"
// gives "rapport.WMF.wmf").
std::string ExportBestandsNaam(const std::string& gekozen, const std::string& extensie = WmfExtensie);

}  // namespace vdl
