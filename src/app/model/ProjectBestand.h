#pragma once

#include <QString>

// The project file of the open project (Project(), Document()), written with
// the user's decimal separator, read with either, and the messages shown
// through EVcl. The caller
// sets the window title and refreshes the actions afterwards.
bool VandreloBestandOpslaan(const QString& naam);
bool DataBestandOpenen(const QString& naam);

// The user's decimal separator, with which the project file writes reals.
char DecimaalTeken();
