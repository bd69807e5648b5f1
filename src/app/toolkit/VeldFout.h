#pragma once

class QLineEdit;
class QString;

// The program's error message about what `veld` holds; the field then has
// the focus with its text selected, to be typed over.
void VeldFout(QLineEdit* veld, const QString& tekst);
