#pragma once

#include "model/ProjectData.h"

#include <QString>

// The project file with the messages shown through EVcl. The caller sets the
// window title and refreshes the actions afterwards.

// Writes the open project (Project(), Document()) with the user's decimal separator.
bool VandreloBestandOpslaan(const QString& naam);

// Reads `naam` (either decimal separator) into `data` and `document`, which
// the caller has reset to the defaults; true when the whole file was read.
bool DataBestandOpenen(const QString& naam, vdl::ProjectData& data, vdl::DocumentStatus& document);

// The user's decimal separator, with which the project file writes reals.
char DecimaalTeken();
