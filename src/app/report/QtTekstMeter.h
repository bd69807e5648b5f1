#pragma once

#include "metafile/Canvas.h"

#include <QFont>
#include <QFontMetricsF>

#include <map>
#include <string>
#include <utility>

// Measures texts with the real fonts, at the pixel height a font of P points
// has on a 96 dpi screen, so the page is laid out as it will be drawn.
class QtTekstMeter : public vdl::TekstMeter {
public:
    vdl::TekstMaat Meet(const vdl::Lettertype& lettertype, const std::string& tekst) const override;

    // The font that draws `lettertype`; playback uses the same one.
    static QFont Font(const vdl::Lettertype& lettertype);

private:
    const QFontMetricsF& Metrics(const vdl::Lettertype& lettertype) const;

    // A page uses a handful of fonts; building their metrics once keeps a
    // page's layout fast.
    mutable std::map<std::pair<std::string, int>, QFontMetricsF> FMetrics;
};
