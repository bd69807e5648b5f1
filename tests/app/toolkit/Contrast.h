#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// The contrast ratio of two colours as accessibility guidelines define it,
// from 1 (the same) to 21 (black on white); text needs at least 4.5.
inline double RelatieveLuminantie(const QColor& kleur)
{
    const auto lineair = [](double kanaal) {
        return kanaal <= 0.04045 ? kanaal / 12.92 : std::pow((kanaal + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(kleur.redF()) + 0.7152 * lineair(kleur.greenF()) + 0.0722 * lineair(kleur.blueF());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = RelatieveLuminantie(a);
    const double lb = RelatieveLuminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
