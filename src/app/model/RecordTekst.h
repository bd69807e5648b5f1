#pragma once

#include <QString>

#include <string>

// Text from an edit box as it enters a record, cleaned by vdl::EenRegel (a
// line break or another control character becomes one blank), as a project
// file's text fields are cleaned when they are read.
//
// Every dialog stores its text fields through these, for example
//   project.BijlageNr = RecordTekst(Edit2->text());
QString EenRegel(const QString& tekst);

// The same, as the project record holds it.
std::string RecordTekst(const QString& tekst);
