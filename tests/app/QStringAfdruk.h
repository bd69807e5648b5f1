#pragma once

#include <QString>

#include <ostream>

// A failing comparison of texts shows the texts, not their bytes.
inline void PrintTo(const QString& tekst, std::ostream* uit)
{
    *uit << '"' << tekst.toStdString() << '"';
}
