#include "modules/Akcelik.h"

#include <algorithm>
#include <cmath>

#include "model/GetalTekst.h"

namespace vdl {

AkcelikResultaat AkcelikRekenen(const AkcelikInvoer& invoer)
{
    AkcelikResultaat resultaat;
    if (invoer.Geff > invoer.C)
        resultaat.Meldingen.push_back(MeldingGroentijdGroterDanCyclustijd);

    // The dialog cannot go below 0; a negative value from elsewhere is no
    // more meaningful than a zero, so it gets the same empty result.
    if (invoer.K <= 0 || invoer.I <= 0 || invoer.C <= 0 || invoer.Geff <= 0 || invoer.Tf <= 0)
        return resultaat;

    const long double K = invoer.K;
    const long double I = invoer.I;
    const long double C = invoer.C;
    const long double Geff = invoer.Geff;
    const long double Tf = invoer.Tf;

    const long double y = I / K;
    // The uniform-delay term divides by 1 - y: no delay exists at or above saturation.
    if (y >= 1.0L) {
        resultaat.Meldingen.push_back(MeldingIntensiteitNietOnderAfrijcapaciteit);
        return resultaat;
    }

    const long double s = K / 3600.0L;
    const long double u = Geff / C;
    const long double Q = K * u;
    const long double x = y / u;
    const long double xo = s * Geff / 600.0L + 0.67L;

    long double No = 0.0L;
    if (x > xo) {
        const long double QTf = Q * Tf;
        No = (QTf / 4.0L) * ((x - 1.0L) + std::sqrt((x - 1.0L) * (x - 1.0L) + 12.0L * (x - xo) / QTf));
    }
    const long double W = C * (1.0L - u) * (1.0L - u) / ((1.0L - y) * 2.0L) + No * x / (I / 3600.0L);

    resultaat.Berekend = true;
    resultaat.AfrijcapaciteitPerSec = static_cast<double>(s);
    resultaat.Belastingsgraad = static_cast<double>(y);
    resultaat.AandeelGroen = static_cast<double>(u);
    resultaat.Prestatie = static_cast<double>(Q);
    resultaat.Verzadigingsgraad = static_cast<double>(x);
    resultaat.VerzadigingsgraadX0 = static_cast<double>(xo);
    resultaat.OverflowQueue = static_cast<double>(No);
    resultaat.WachttijdPerVoertuig = static_cast<double>(W);
    return resultaat;
}

AkcelikTeksten AkcelikLabelTeksten(const AkcelikResultaat& resultaat)
{
    const auto tekst = [&](double waarde) { return resultaat.Berekend ? RealToString(waarde, 2) : std::string("0"); };
    return {tekst(resultaat.AfrijcapaciteitPerSec), tekst(resultaat.Belastingsgraad),
            tekst(resultaat.AandeelGroen),          tekst(resultaat.Prestatie),
            tekst(resultaat.Verzadigingsgraad),     tekst(resultaat.VerzadigingsgraadX0),
            tekst(resultaat.OverflowQueue),         tekst(resultaat.WachttijdPerVoertuig)};
}

AkcelikInvoer AkcelikInvoerUitProject(const ProjectData& data)
{
    const auto spinEdit = [](std::int32_t waarde, std::int32_t minimum) {
        return std::clamp(waarde, minimum, AkcelikMaximum);
    };
    return {spinEdit(data.AkcelikK, 0), spinEdit(data.AkcelikI, 0), spinEdit(data.AkcelikC, 0),
            spinEdit(data.AkcelikGeff, 0), spinEdit(data.AkcelikTf, AkcelikTfMinimum)};
}

}  // namespace vdl
