/*
 * Computes the crossability result from the dialog's inputs and formats it for the labels.
 * OversteekRekenen chains crossing length, crossing duration and required crossing time, rounding
 * each to one decimal as its label shows it before the next step uses it. It then adds motor
 * vehicles to weighted cyclists and looks up the waiting-time class with WachttijdTabel.
 * OversteekInvoerUitProject rebuilds the controls' contents from project data, so its output can
 * go straight into OversteekRekenen.
 */
#include "modules/Oversteek.h"

#include <algorithm>
#include <cmath>

#include "model/Afronden.h"
#include "model/GetalTekst.h"
#include "modules/OversteekTabellen.h"
#include "modules/OversteekWachttijd.h"

namespace vdl {

namespace {

// A value as a 1-decimal label shows it, read back for the next step. A
// value beyond the double range stays infinite rather than reading back
// from "n.b." as 0, so that every later step and label says so too.
double AlsGetoond(long double waarde)
{
    const double getoond = static_cast<double>(waarde);
    if (!std::isfinite(getoond))
        return getoond;
    // Rounding through the text rather than by arithmetic makes the next step see exactly the
    // digits the label shows.
    return StringToReal(RealToString(getoond, 1));
}

bool BestaandeIndex(std::int32_t index, std::size_t aantal)
{
    // A negative index, such as -1 for a combo without selection, counts as no item.
    return index >= 0 && static_cast<std::size_t>(index) < aantal;
}

}  // namespace

std::int64_t FietsersOmgerekend(std::int64_t fietsersPerUur)
{
    // Example: 10 cyclists per hour give 10 x 0,3 = 3 vehicles.
    return static_cast<std::int64_t>(RondHalfEven(static_cast<long double>(fietsersPerUur) * 0.3L));
}

OversteekResultaat OversteekRekenen(const OversteekInvoer& invoer)
{
    OversteekResultaat resultaat;
    // The notes depend only on the two check boxes, not on any computed value.
    if (invoer.Middeneiland)
        resultaat.Meldingen.push_back(MeldingMiddeneiland);
    if (!invoer.Poisson)
        resultaat.Meldingen.push_back(MeldingNietPoisson);

    // Example: widths "3,5" and "2,0" give a crossing length of 5,5 m.
    resultaat.Oversteeklengte =
        AlsGetoond(static_cast<long double>(StringToReal(invoer.BreedteRijbaan)) + StringToReal(invoer.BreedteParkeer));
    // Speed 0 ("Overig") has no quotient; 0,0 rather than a stale earlier value.
    const double snelheid = StringToReal(invoer.Snelheid);
    resultaat.OversteekduurZonderReactie =
        snelheid == 0.0 ? 0.0 : AlsGetoond(static_cast<long double>(resultaat.Oversteeklengte) / snelheid);
    // Example: 5,5 m at "1,1" m/s gives 5,0 sec.; with a reaction time of "2,5" the required
    // crossing time is 7,5 sec.
    resultaat.BenodigdeOversteektijd =
        AlsGetoond(static_cast<long double>(resultaat.OversteekduurZonderReactie) + StringToReal(invoer.Reactie));

    resultaat.IntensiteitMvt = invoer.MvtIntRijbaan;
    resultaat.FietsersOmgerekend = FietsersOmgerekend(invoer.FietsIntRijbaan);
    resultaat.IntensiteitTotaal = resultaat.IntensiteitMvt + resultaat.FietsersOmgerekend;
    // The class is looked up with the rounded crossing time, so it matches the value on screen.
    resultaat.WachttijdTekst = WachttijdTabel(resultaat.IntensiteitTotaal, resultaat.BenodigdeOversteektijd);

    // Without a valid speed band the text and the rows stay empty, and the labels keep their
    // earlier texts.
    if (BestaandeIndex(invoer.SnelheidRijbaan, SnelheidRijbaanTabel.size())) {
        const auto& band = SnelheidRijbaanTabel[static_cast<std::size_t>(invoer.SnelheidRijbaan)];
        resultaat.SnelheidRijbaanTekst = band.ItemTekst;
        resultaat.KwalificatieRijen.assign(band.KwalificatieRijen.begin(), band.KwalificatieRijen.end());
    }
    return resultaat;
}

OversteekTeksten OversteekLabelTeksten(const OversteekResultaat& resultaat)
{
    // With an empty band text the caption still has its fixed words around the gap.
    return {RealToString(resultaat.Oversteeklengte, 1),
            RealToString(resultaat.OversteekduurZonderReactie, 1),
            RealToString(resultaat.BenodigdeOversteektijd, 1),
            std::to_string(resultaat.IntensiteitMvt),
            std::to_string(resultaat.FietsersOmgerekend),
            std::to_string(resultaat.IntensiteitTotaal),
            resultaat.WachttijdTekst,
            " Kwalificatie bij snelheid " + resultaat.SnelheidRijbaanTekst + ": ",
            resultaat.KwalificatieRijen};
}

OversteekInvoer OversteekInvoerUitProject(const ProjectData& data)
{
    // A default-constructed ProjectData supplies the fallback combo indices.
    const ProjectData standaard;
    const auto comboIndex = [](std::int32_t index, std::size_t aantal, std::int32_t standaardIndex) {
        return BestaandeIndex(index, aantal) ? index : standaardIndex;
    };
    const auto spinEdit = [](std::int32_t waarde) {
        // Example: a negative stored intensity becomes 0; anything above
        // OversteekIntensiteitMaximum becomes that maximum.
        return std::clamp<std::int64_t>(waarde, 0, OversteekIntensiteitMaximum);
    };

    OversteekInvoer invoer;
    invoer.Middeneiland = data.OverstMiddeneiland;
    invoer.BreedteRijbaan = RealToString(data.OverstBreedteRijbaan, 1);
    invoer.BreedteParkeer = RealToString(data.OverstBreedteParkeer, 1);
    // Only the index is checked here; speed and reaction time come from their stored values, not
    // from OversteekTypeTabel.
    invoer.TypeOverstekers =
        comboIndex(data.OverstTypeOverstekers, OversteekTypeTabel.size(), standaard.OverstTypeOverstekers);
    invoer.Snelheid = RealToString(data.OverstSnelheid, 1);
    invoer.Reactie = RealToString(data.OverstReactie, 1);
    invoer.Poisson = data.OverstPoisson;
    invoer.SnelheidRijbaan =
        comboIndex(data.OverstSnelheidRijbaan, SnelheidRijbaanTabel.size(), standaard.OverstSnelheidRijbaan);
    invoer.MvtIntRijbaan = spinEdit(data.OverstMvtIntRijbaan);
    invoer.FietsIntRijbaan = spinEdit(data.OverstFietsIntRijbaan);
    return invoer;
}

}  // namespace vdl
