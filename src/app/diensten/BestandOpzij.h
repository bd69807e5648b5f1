#pragma once

#include <QString>

// Moves `pad` (a file, folder, FIFO or link) aside to `pad` + `achtervoegsel`,
// or where that is taken to `pad` + `achtervoegsel` + ".2" up to ".9";
// nothing there is ever replaced. The new name, or empty when it stays
// where it is.
QString BestandOpzijZetten(const QString& pad, const QString& achtervoegsel);
