#pragma once

#include "groei/GroeiGevoeligheid.h"
#include "metafile/Canvas.h"
#include "report/TekenDoel.h"

#include <optional>
#include <string>

namespace vdl {

struct GrafiekOpmaak {
    std::string FontName = "Arial";
    int Punten = 9;     // the title; the scales a size smaller
    int LijnDikte = 1;  // axes and limits; the curve twice as thick
    TekenKleuren Kleuren;
};

// The years along the chart's top: the factor the project's growth reaches
// in each year from the base year on. None with a growth of 0 or less.
struct GrafiekJaren {
    int Basisjaar = 0;
    int JaarlijkseGroei = 0;  // in hundredths of a percent
};

// The years of a sweep's assumptions.
GrafiekJaren JarenVan(const GroeiResultaat& resultaat);

// The chart of one module inside `kader`, the same on the screen, the page
// and every file: its governing figure against the factor on the
// intensities, each limit as a dashed line, the present factor 1,00 marked
// and each critical point labelled with its factor and verdict; with
// `jaren` a second scale along the top with the years. Draws nothing
// outside `kader`.
void GroeiGrafiekTekenen(Canvas& c, const Rechthoek& kader, const GroeiModuleResultaat& module,
                         const GroeiBereik& bereik, const GrafiekOpmaak& opmaak,
                         std::optional<GrafiekJaren> jaren = std::nullopt);

// The colours of the curve and of the limits on `kleuren`'s background.
RgbKleur CurveKleur(const TekenKleuren& kleuren);
RgbKleur GrensKleur(const TekenKleuren& kleuren);

}  // namespace vdl
