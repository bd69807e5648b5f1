#include "modules/Akcelik.h"

#include <algorithm>
#include <cmath>

#include "model/GetalTekst.h"

namespace vdl {

AkcelikResultaat AkcelikRekenen(const AkcelikInvoer& invoer)
{
    AkcelikResultaat r;
    if (invoer.Geff > invoer.C)
        r.Meldingen.push_back(MeldingGroentijdGroterDanCyclustijd);

    // The dialog cannot go below 0; a negative value from elsewhere is no
    // more meaningful than a zero, so it gets the same empty result.
    if (invoer.K <= 0 || invoer.I <= 0 || invoer.C <= 0 || invoer.Geff <= 0 || invoer.Tf <= 0)
        return r;

    // The uniform-delay term divides by 1 - y: no delay exists at or above saturation.
    if (invoer.I >= invoer.K) {
        r.Meldingen.push_back(MeldingIntensiteitNietOnderAfrijcapaciteit);
        return r;
    }

    const long double K = invoer.K;
    const long double I = invoer.I;
    const long double C = invoer.C;
    const long double Geff = invoer.Geff;
    const long double Tf = invoer.Tf;

    // Each step stores its symbol in the record's double field, and later
    // steps continue from the stored value; only the arithmetic within one
    // step is extended.
    r.AfrijcapaciteitPerSec = static_cast<double>(K / 3600.0L);
    r.Belastingsgraad = static_cast<double>(I / K);
    r.AandeelGroen = static_cast<double>(Geff / C);
    const long double s = r.AfrijcapaciteitPerSec;
    const long double y = r.Belastingsgraad;
    const long double u = r.AandeelGroen;
    r.Prestatie = static_cast<double>(K * u);
    r.Verzadigingsgraad = static_cast<double>(y / u);
    r.VerzadigingsgraadX0 = static_cast<double>(s * Geff / 600.0L + 0.67L);
    const long double Q = r.Prestatie;
    const long double x = r.Verzadigingsgraad;
    const long double xo = r.VerzadigingsgraadX0;

    if (x > xo) {
        const long double QTf = Q * Tf;
        r.OverflowQueue = static_cast<double>(
            (QTf / 4.0L) * ((x - 1.0L) + std::sqrt((x - 1.0L) * (x - 1.0L) + 12.0L * (x - xo) / QTf)));
    }
    const long double No = r.OverflowQueue;
    r.WachttijdPerVoertuig =
        static_cast<double>(C * (1.0L - u) * (1.0L - u) / ((1.0L - y) * 2.0L) + No * x / (I / 3600.0L));
    r.Berekend = true;
    return r;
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
