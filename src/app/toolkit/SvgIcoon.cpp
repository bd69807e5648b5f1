/*
 * Gives an icon whose engine makes one pixmap for each requested box size and keeps it in a cache
 * keyed by width and height. The pixmap comes from a baked image of the build when one exists, and
 * otherwise is rendered from the SVG file. Only Normal images are cached; the other modes are
 * derived from the current style at each request. paint asks for the box in device pixels and
 * centres the result.
 */
#include "toolkit/SvgIcoon.h"

#include "toolkit/GebakkenIconen.h"
#include "toolkit/SvgTekenen.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <optional>

namespace {

class SvgIcoonMotor : public QIconEngine {
public:
    explicit SvgIcoonMotor(const QString& bestand) : FBestand(bestand) {}

    // A clone starts with an empty cache, an unchecked file and no renderer.
    QIconEngine* clone() const override { return new SvgIcoonMotor(FBestand); }
    QString key() const override { return QStringLiteral("SvgIcoon"); }
    // Asked at every painting of a button; the file does not come or go.
    bool isNull() override
    {
        if (!FBestaat)
            FBestaat = QFile::exists(FBestand);
        return !*FBestaat;
    }

    QSize actualSize(const QSize& vak, QIcon::Mode, QIcon::State) override { return Normaal(vak).size(); }

    QPixmap pixmap(const QSize& vak, QIcon::Mode mode, QIcon::State) override
    {
        const QPixmap beeld = Normaal(vak);
        if (mode == QIcon::Normal || beeld.isNull())
            return beeld;
        QStyleOption optie(0);
        optie.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, beeld, &optie);
    }

    void paint(QPainter* painter, const QRect& vak, QIcon::Mode mode, QIcon::State state) override
    {
        // The box is scaled to device pixels and the pixmap is marked with the ratio, so a 16x16
        // box at ratio 2 is drawn from a 32x32 image at 16x16. An image that is narrower than the
        // box, because it keeps its proportions, is centred.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap beeld = pixmap(vak.size() * ratio, mode, state);
        beeld.setDevicePixelRatio(ratio);
        const QSize zijden = beeld.deviceIndependentSize().toSize();
        painter->drawPixmap(
            QRect(vak.topLeft() + QPoint((vak.width() - zijden.width()) / 2, (vak.height() - zijden.height()) / 2),
                  zijden),
            beeld);
    }

private:
    // In a box of `vak` pixels: baked by the build when it is one of the
    // sizes the windows ask for, otherwise drawn now; each size once.
    QPixmap Normaal(const QSize& vak)
    {
        // The width fills the high 32 bits and the height the low 32 bits, so each size pair has
        // its own key; for example, 16x24 gives (16 << 32) | 24.
        const quint64 sleutel = (quint64(quint32(vak.width())) << 32) | quint32(vak.height());
        const auto bekend = FBeelden.constFind(sleutel);
        if (bekend != FBeelden.cend())
            return *bekend;
        QImage beeld = GebakkenIcoon(FBestand, vak);
        if (beeld.isNull()) {
            // The renderer is made only for the first size that is not baked, and is kept for
            // later sizes.
            if (!FTekening)
                FTekening = std::make_unique<QSvgRenderer>(FBestand);
            const QSize maat = SvgMaat(*FTekening, vak);
            if (!maat.isEmpty())
                beeld = SvgTekenen(*FTekening, maat);
        }
        // A null image, from a drawing without a size or an empty box, is cached as a null pixmap
        // too.
        return FBeelden[sleutel] = QPixmap::fromImage(beeld);
    }

    QString FBestand;
    std::optional<bool> FBestaat;
    std::unique_ptr<QSvgRenderer> FTekening;
    QHash<quint64, QPixmap> FBeelden;
};

}  // namespace

QIcon SvgIcoon(const QString& bestand)
{
    return QIcon(new SvgIcoonMotor(bestand));
}
