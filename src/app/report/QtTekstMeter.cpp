/*
 * Measures texts with `QFontMetricsF` of the same `QFont` that playback draws with, keeping one
 * metrics object per font name and point size.
 */
#include "report/QtTekstMeter.h"

#include <algorithm>

QFont QtTekstMeter::Font(const vdl::Lettertype& lettertype)
{
    QFont font(QString::fromStdString(lettertype.Naam));
    // At least one pixel, so a point size that rounds to 0 still gives a usable font.
    font.setPixelSize(std::max(1, vdl::LettertypePixels(lettertype.Punten)));
    return font;
}

const QFontMetricsF& QtTekstMeter::Metrics(const vdl::Lettertype& lettertype) const
{
    const std::pair<std::string, int> sleutel{lettertype.Naam, lettertype.Punten};
    auto gevonden = FMetrics.find(sleutel);
    if (gevonden == FMetrics.end())
        gevonden = FMetrics.emplace(sleutel, QFontMetricsF(Font(lettertype))).first;
    return gevonden->second;
}

vdl::TekstMaat QtTekstMeter::Meet(const vdl::Lettertype& lettertype, const std::string& tekst) const
{
    const QFontMetricsF& metrics = Metrics(lettertype);
    // The width is the text's advance and the height is the font's line height, whatever the text.
    return {vdl::Rond(metrics.horizontalAdvance(QString::fromStdString(tekst))), vdl::Rond(metrics.height())};
}
