#pragma once

#include <QString>

// Rules of the open document that need no window; the main window's
// new, open, save and save-as use them.

// "Vandrelo 3.1", and " - " + the file name when one is given.
QString ApplicatieTitel(const QString& bestandsNaam);

// Appends ".vdl" unless the name's extension already is ".vdl" (exact case).
QString MetBestandsExtensie(const QString& naam);

// The filter of the open and save dialogs.
QString BestandsFilter();

// Nieuw.vdl: the name of a document that was never saved.
QString NaamlozeBestandsNaam();
