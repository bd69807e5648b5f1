#pragma once

#include <QString>

// Before a file the user chose is written: when `naam` exists, asks
// "Bestand overschrijven?" with "&Overschrijven", "&Niet overschrijven" and
// "&Annuleren". True when the file may be written: there is none, or the
// answer was to overwrite it.
bool MagOverschrijven(const QString& naam);
