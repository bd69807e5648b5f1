#pragma once

#include <QString>

// Rules of the open document that need no window.

// "Vandrelo 3.1", and " - " + the file name when one is given.
QString ApplicatieTitel(const QString& bestandsNaam);

// Appends ".vdl" unless the name's extension already is ".vdl" (exact case).
QString MetBestandsExtensie(const QString& naam);

// The filter of the open and save dialogs.
QString BestandsFilter();

// Nieuw.vdl: the name of a document that was never saved.
QString NaamlozeBestandsNaam();

// The full, clean path of a file name, relative ones taken from the working folder.
QString VolledigPad(const QString& naam);
