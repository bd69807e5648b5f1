/*
 * Looks a baked image up by resource name and square box size in the build's table.
 */
#include "toolkit/GebakkenIconen.h"

QImage GebakkenIcoon(const QString& bestand, const QSize& vak)
{
    if (vak.width() != vak.height())
        return {};
    for (int i = 0; i < AantalGebakkenBeelden; ++i) {
        const GebakkenBeeld& beeld = GebakkenBeelden[i];
        // On a match, the QImage wraps the table's pixels without copying; each row holds breedte
        // four-byte pixels.
        if (beeld.vak == vak.width() && bestand == QLatin1String(beeld.bestand))
            return QImage(reinterpret_cast<const uchar*>(beeld.pixels), beeld.breedte, beeld.hoogte,
                          beeld.breedte * int(sizeof(quint32)), QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}
