// Build step: draws an SVG icon as a square PNG for the desktop's icon
// theme, exactly as the program draws it.
//
//   icoon_png ICOON.svg UIT.png MAAT

#include "toolkit/SvgTekenen.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int Fout(const QString& tekst)
{
    std::fprintf(stderr, "icoon_png: %s\n", qPrintable(tekst));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return Fout(QStringLiteral("gebruik: icoon_png ICOON.svg UIT.png MAAT"));
    const QString icoon = QString::fromLocal8Bit(argv[1]);
    const QString uit = QString::fromLocal8Bit(argv[2]);
    bool ok = false;
    const int maat = QByteArray(argv[3]).toInt(&ok);
    if (!ok || maat <= 0)
        return Fout(QStringLiteral("geen geldige maat ") + QString::fromLocal8Bit(argv[3]));

    QSvgRenderer tekening(icoon);
    if (!tekening.isValid())
        return Fout(icoon + QStringLiteral(": geen leesbare SVG"));
    // A drawing that is not square lies centred on the square the theme asks for.
    const QImage beeld = SvgTekenen(tekening, SvgMaat(tekening, QSize(maat, maat)));
    QImage vierkant(maat, maat, QImage::Format_ARGB32_Premultiplied);
    vierkant.fill(Qt::transparent);
    QPainter schilder(&vierkant);
    schilder.drawImage((maat - beeld.width()) / 2, (maat - beeld.height()) / 2, beeld);
    schilder.end();
    if (!vierkant.save(uit, "PNG"))
        return Fout(uit + QStringLiteral(": kan niet schrijven"));
    return 0;
}
