#pragma once

#include "toolkit/EVcl.h"

#include <QList>

// Test aid: while it lives, every message is recorded instead of shown and
// answered from a queue of results; with the queue empty the default
// button answers, as if the user pressed Enter.
class MeldingOpnemer {
public:
    MeldingOpnemer()
    {
        EVcl::ZetAntwoorder([this](const EVcl::Melding& melding) {
            FMeldingen.append(melding);
            if (!FAntwoorden.isEmpty())
                return FAntwoorden.takeFirst();
            return EVcl::ResultaatVan(static_cast<EVcl::Knop>(melding.standaardKnop));
        });
    }
    ~MeldingOpnemer() { EVcl::ZetAntwoorder({}); }
    MeldingOpnemer(const MeldingOpnemer&) = delete;
    MeldingOpnemer& operator=(const MeldingOpnemer&) = delete;

    void Antwoord(int resultaat) { FAntwoorden.append(resultaat); }
    const QList<EVcl::Melding>& Meldingen() const { return FMeldingen; }

private:
    QList<EVcl::Melding> FMeldingen;
    QList<int> FAntwoorden;
};
