#include "toolkit/Iconen.h"

#include "toolkit/SvgIcoon.h"

#include <cmath>

// The icons live in a static library: their resource must be registered
// by hand before the first look-up (outside any namespace, as the macro asks).
static void BronnenRegistreren()
{
    static const bool geregistreerd = [] {
        Q_INIT_RESOURCE(Iconen);
        return true;
    }();
    (void)geregistreerd;
}

namespace {

QIcon Icoon(const QString& naam)
{
    BronnenRegistreren();
    return SvgIcoon(QStringLiteral(":/iconen/%1.svg").arg(naam));
}

}  // namespace

namespace Iconen {

QIcon ActieIcoon(const QString& naam)
{
    return Icoon(naam);
}

QIcon ProgrammaIcoon()
{
    return Icoon(QStringLiteral("Vandrelo"));
}

QIcon MeldingIcoon(EVcl::Soort soort)
{
    switch (soort) {
    case EVcl::Waarschuwing: return Icoon(QStringLiteral("Waarschuwing"));
    case EVcl::Fout: return Icoon(QStringLiteral("Fout"));
    case EVcl::Bevestiging: return Icoon(QStringLiteral("Vraag"));
    case EVcl::Informatie: break;
    }
    return Icoon(QStringLiteral("Informatie"));
}

int BeeldGrootte(double schaal)
{
    return std::lround(30 * schaal) < 40 ? 24 : 36;
}

int KnopBeeldGrootte(double schaal)
{
    return std::lround(25 * schaal) < 30 ? 18 : 24;
}

}  // namespace Iconen
