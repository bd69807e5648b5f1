#pragma once

#include "model/ProjectData.h"

#include <QString>

#include <string>

// The project file with the messages shown through EVcl. The caller sets the
// window title and refreshes the actions afterwards.

// File names are bytes as the system spells them (QFile::encodeName of a
// name from Qt), so a name that is no UTF-8 is kept.

// Writes the open project (Project(), Document()) with the user's decimal separator.
bool VandreloBestandOpslaan(const std::string& naam);

// Reads `naam` (either decimal separator) into `data` and `document`, which
// the caller has reset to the defaults; true when the whole file was read.
bool DataBestandOpenen(const std::string& naam, vdl::ProjectData& data, vdl::DocumentStatus& document);
