/*
 * Computes the Slop value `a` and its qualification for a priority junction. SlopRekenen clears
 * arm 4 on a T-junction and turns daily intensities into hourly ones as a percentage. It chooses
 * the constants c and k from lane counts and speed. It then computes `a` for the whole main road,
 * or for each half and keeps the larger.
 */
#include "modules/SlopRekenen.h"

#include "model/GetalTekst.h"

#include <cmath>

namespace vdl {

namespace {

bool TweeOfMeer(SlopRijstroken a, SlopRijstroken b)
{
    return a == SlopRijstroken::TweeOfMeer || b == SlopRijstroken::TweeOfMeer;
}

// `a` of one approach q against the side road qz.
double WaardeA(double q, double qz, double k, int c)
{
    // a = (sqrt(q / qz x k + 1) - 1) x qz / c. Example: q = 100, qz = 100, k = 2,4, c = 300 gives
    // (1,844 - 1) x 0,333 = 0,281.
    const long double wortel = std::sqrt(static_cast<long double>(q) / qz * k + 1.0L);
    return static_cast<double>((wortel - 1.0L) * (static_cast<long double>(qz) / c));
}

}  // namespace

SlopInvoer SlopZonderOntbrekendeArm(SlopInvoer invoer)
{
    if (invoer.TKruispunt) {
        invoer.EtmaalIntensiteitArm4 = 0;
        invoer.Opstel4 = SlopRijstroken::Een;
    }
    return invoer;
}

std::string SlopOordeel(double waardeA, bool tKruispunt)
{
    const long double a = waardeA;
    // Below the lower limit gives the first qualification, up to and including the upper limit the
    // second, above it the third.
    if (a < SlopOndergrens(tKruispunt))
        return SlopOordelen[0];
    if (a <= SlopBovengrens(tKruispunt))
        return SlopOordelen[1];
    return SlopOordelen[2];
}

SlopResultaat SlopRekenen(const SlopInvoer& gegeven)
{
    // Applied again here, so a caller that passes arm 4 values on a T-junction gets the same
    // result as the dialog.
    const SlopInvoer invoer = SlopZonderOntbrekendeArm(gegeven);
    const std::int64_t i1 = invoer.EtmaalIntensiteitArm1;
    const std::int64_t i2 = invoer.EtmaalIntensiteitArm2;
    const std::int64_t i3 = invoer.EtmaalIntensiteitArm3;
    const std::int64_t i4 = invoer.EtmaalIntensiteitArm4;

    SlopResultaat r;
    // The note is raised when either side road carries more than arms 1 and 3 together; the
    // calculation still goes on.
    if (i1 + i3 < i2 || i1 + i3 < i4)
        r.Meldingen.emplace_back(SlopMeldingZijwegTeDruk);

    const long double p = StringToReal(invoer.AandeelNeUurTekst);
    // The busier side road is used as qz.
    const std::int64_t iz = i2 > i4 ? i2 : i4;
    // Example: 1000 pae/etmaal at "6,30" percent gives 63 per hour.
    r.IntensiteitZijweg = static_cast<double>(iz / 100.0L * p);
    r.IntensiteitHoofdweg = static_cast<double>((i1 + i3) / 100.0L * p);
    r.IntensiteitArm1 = static_cast<double>(i1 / 100.0L * p);
    r.IntensiteitArm3 = static_cast<double>(i3 / 100.0L * p);

    const bool hoofdwegBreed = TweeOfMeer(invoer.Rechtdoor1, invoer.Rechtdoor3);
    const bool zijwegBreed = TweeOfMeer(invoer.Opstel2, invoer.Opstel4);
    // c depends on side-road lanes and speed; k depends on the lanes of both the side road and the
    // main road.
    if (zijwegBreed)
        r.ConstanteC = invoer.SnelheidBoven50 ? 280 : 400;
    else
        r.ConstanteC = invoer.SnelheidBoven50 ? 210 : 300;
    if (zijwegBreed)
        r.ConstanteK = static_cast<double>(hoofdwegBreed ? 2.7L : 3.2L);
    else
        r.ConstanteK = static_cast<double>(hoofdwegBreed ? 2.0L : 2.4L);

    const double qz = r.IntensiteitZijweg;
    // Without side-road traffic there is no quotient; `a` stays 0 and gets the lowest
    // qualification.
    if (qz != 0) {
        if (invoer.DeelkruispuntenApart) {
            r.WaardeA1 = WaardeA(r.IntensiteitArm1, qz, r.ConstanteK, r.ConstanteC);
            r.WaardeA3 = WaardeA(r.IntensiteitArm3, qz, r.ConstanteK, r.ConstanteC);
            // With the halves counted apart, the larger of the two values decides.
            r.WaardeA = r.WaardeA1 > r.WaardeA3 ? r.WaardeA1 : r.WaardeA3;
        } else {
            r.WaardeA = WaardeA(r.IntensiteitHoofdweg, qz, r.ConstanteK, r.ConstanteC);
        }
    }
    r.Oordeel = SlopOordeel(r.WaardeA, invoer.TKruispunt);
    return r;
}

}  // namespace vdl
