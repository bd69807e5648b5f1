#pragma once

#include <QString>

#include <string>

// Rules of the open document that need no window.

// "Vandrelo 3.1", and " - " + the file name when one is given.
QString ApplicatieTitel(const QString& bestandsNaam);

// Appends ".vdl" unless the name's extension already is ".vdl" (exact case).
QString MetBestandsExtensie(const QString& naam);

// The filter of the open and save dialogs.
QString BestandsFilter();

// Nieuw.vdl: the name of a document that was never saved.
QString NaamlozeBestandsNaam();

// The full, clean path of a file name, relative ones taken from the working
// folder; in bytes as the system spells them.
std::string VolledigPad(const std::string& naam);

// The name without its folder, as the window title shows it.
QString BestandsDeel(const std::string& pad);
