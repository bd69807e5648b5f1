#pragma once

#include <QString>
#include <QWidget>

// The window of type Venster that `eigenaar` owns: made at its first use,
// kept and reused, so that windows nobody opens cost nothing at start-up.
template <class Venster>
Venster& EenmaligVenster(QWidget& eigenaar)
{
    if (auto* venster = eigenaar.findChild<Venster*>(QString(), Qt::FindDirectChildrenOnly))
        return *venster;
    return *new Venster(&eigenaar);
}
