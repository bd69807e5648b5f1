#pragma once

#include <QPointer>

// A window made at its first use, kept and reused, so that windows nobody
// opens cost nothing at start-up. The window's owner (its parent) ends it;
// a use after that makes a new one.
template <class Venster>
class EenmaligVenster {
public:
    // The window; `maken` gives a new one when there is none.
    template <class Maker>
    Venster& Geef(Maker&& maken)
    {
        if (!FVenster)
            FVenster = maken();
        return *FVenster;
    }
    // The window if it was made, else null.
    Venster* Gemaakt() const { return FVenster.data(); }

private:
    QPointer<Venster> FVenster;
};
