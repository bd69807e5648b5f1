// Build step: bakes the program's SVG icons, at the sizes its windows ask
// for, into a C++ source of pixels, drawn exactly as the program draws them.
//
//   iconen_bakken UIT.cpp MAP VOORVOEGSEL BESTAND:VAK[,VAK...]...
//
// Each BESTAND in MAP is drawn in a square box of VAK pixels and known in
// the program as VOORVOEGSEL + BESTAND (a resource path).

#include "toolkit/SvgTekenen.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int Fout(const QString& tekst)
{
    std::fprintf(stderr, "iconen_bakken: %s\n", qPrintable(tekst));
    return 1;
}

QByteArray PixelRegels(const QImage& beeld)
{
    QByteArray regels;
    for (int y = 0; y < beeld.height(); ++y) {
        const auto* rij = reinterpret_cast<const quint32*>(beeld.constScanLine(y));
        regels += "   ";
        for (int x = 0; x < beeld.width(); ++x)
            regels += ' ' + QByteArray::number(rij[x]) + "u,";
        regels += '\n';
    }
    return regels;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return Fout(QStringLiteral("gebruik: iconen_bakken UIT.cpp MAP VOORVOEGSEL BESTAND:VAK[,VAK...]..."));
    const QString uit = QString::fromLocal8Bit(argv[1]);
    const QDir map(QString::fromLocal8Bit(argv[2]));
    const QByteArray voorvoegsel = argv[3];

    QByteArray pixels;
    QByteArray tabel;
    int aantal = 0;
    for (int i = 4; i < argc; ++i) {
        const QString opgave = QString::fromLocal8Bit(argv[i]);
        const QString naam = opgave.section(QLatin1Char(':'), 0, 0);
        QSvgRenderer tekening(map.filePath(naam));
        if (!tekening.isValid())
            return Fout(naam + QStringLiteral(": geen leesbare SVG"));
        for (const QString& vakTekst : opgave.section(QLatin1Char(':'), 1).split(QLatin1Char(','))) {
            bool ok = false;
            const int vak = vakTekst.toInt(&ok);
            if (!ok || vak <= 0)
                return Fout(opgave + QStringLiteral(": geen geldige maat ") + vakTekst);
            const QImage beeld = SvgTekenen(tekening, SvgMaat(tekening, QSize(vak, vak)));
            const QByteArray id = "Beeld" + QByteArray::number(aantal++);
            pixels += "const quint32 " + id + "[] = {\n" + PixelRegels(beeld) + "};\n";
            tabel += "    {\"" + voorvoegsel + naam.toUtf8() + "\", " + QByteArray::number(vak) + ", " +
                     QByteArray::number(beeld.width()) + ", " + QByteArray::number(beeld.height()) + ", " + id + "},\n";
        }
    }

    QSaveFile bestand(uit);
    if (!bestand.open(QIODevice::WriteOnly))
        return Fout(uit + QStringLiteral(": ") + bestand.errorString());
    bestand.write(
        "// Written by iconen_bakken from the program's SVG icons; not to be edited.\n\n"
        "#include \"toolkit/GebakkenIconen.h\"\n\nnamespace {\n\n" +
        pixels + "\n}  // namespace\n\nconst GebakkenBeeld GebakkenBeelden[] = {\n" + tabel +
        "};\nconst int AantalGebakkenBeelden = " + QByteArray::number(aantal) + ";\n");
    if (!bestand.commit())
        return Fout(uit + QStringLiteral(": ") + bestand.errorString());
    return 0;
}
