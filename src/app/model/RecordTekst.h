#pragma once

#include <QString>

#include <string>

// Text from an edit box as it enters a record. The project and settings
// files hold one value per line, so a pasted line break must not reach
// them: CR LF, every other control character (CR, LF, tab, ...) and the
// Unicode line and paragraph separators each become one blank.
//
// Every dialog stores its text fields through these, for example
//   project.BijlageNr = RecordTekst(Edit2->text());
QString EenRegel(const QString& tekst);

// The same, as the project record holds it.
std::string RecordTekst(const QString& tekst);
