#pragma once

#include <string>

namespace vdl {

// The export of a report is a Windows metafile with the extension ".wmf".

// The name the save dialog proposes: the project file's name without its
// folder and extension ("Kruispunt.vdl" and an unsaved "Nieuw.vdl" give
// "Kruispunt.wmf" and "Nieuw.wmf").
std::string ExportNaamVoorstel(const std::string& bestandsNaam);

// The file to write for the name the user chose: ".wmf" is appended unless
// the name ends in exactly ".wmf", letter case included ("rapport.WMF" gives
// "rapport.WMF.wmf").
std::string ExportBestandsNaam(const std::string& gekozen);

}  // namespace vdl
