#include "report/QtTekstMeter.h"
#include "report/RapportBestand.h"
#include "report/TekenDoel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class RapportBestand : public ::testing::Test {
protected:
    RapportBestand()
    {
        FPagina.Legen(800, 1131);
        FPagina.ZetLettertype({"Arial", 9, vdl::Zwart});
        FPagina.TextOut({80, 91}, "Capaciteitsberekening met methode Harders");
        FPagina.TextOut({379, 91}, "Arm 1: Ru\u00EFnelaan (oost)");
        FPagina.TextOut({80, 666}, "BEREKENING");
        vdl::Lijn(FPagina, {80, 23}, {760, 23});
    }

    QString Pad(const QString& naam) const { return FMap.filePath(naam); }

    static QByteArray Inhoud(const QString& pad)
    {
        QFile bestand(pad);
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    QTemporaryDir FMap;
    QtTekstMeter FMeter;
    vdl::Metafile FPagina{FMeter};
};

}  // namespace

TEST_F(RapportBestand, PdfOpA4MetDoorzoekbareTekst)
{
    ASSERT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, Pad("rapport.pdf")), "");
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", Pad("rapport.pdf"), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("BEREKENING")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Arm 1: Ru\u00EFnelaan (oost)"));
    EXPECT_TRUE(tekst.contains("Capaciteitsberekening met methode Harders")) << "one text stays one text";

    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {Pad("rapport.pdf")});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains("(A4)"));
}

TEST_F(RapportBestand, SvgMetTekstElementenEnPngOpPaginagrootte)
{
    ASSERT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, Pad("rapport.svg")), "");
    const QByteArray svg = Inhoud(Pad("rapport.svg"));
    EXPECT_TRUE(svg.contains(">BEREKENING</text>"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 800 1131\""));

    ASSERT_EQ(RapportBestandSchrijven(FPagina, vdl::DonkerAchtergrond, Pad("rapport.png")), "");
    const QImage beeld(Pad("rapport.png"));
    EXPECT_EQ(beeld.size(), QSize(800, 1131));
    EXPECT_EQ(beeld.pixelColor(5, 5), QColor(45, 45, 45)) << "the background the caller asks for";
}

TEST_F(RapportBestand, WmfIsDePlaceableMetafile)
{
    ASSERT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, Pad("rapport.WMF")), "") << "the extension in any case";
    EXPECT_TRUE(Inhoud(Pad("rapport.WMF")).startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)));
}

TEST_F(RapportBestand, OnbekendTypeOfOnschrijfbaarGeeftEenMeldingEnGeenBestand)
{
    EXPECT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, Pad("rapport.doc")),
              "Onbekend bestandstype \"doc\"; kies .wmf, .pdf, .svg of .png.");
    EXPECT_FALSE(QFile::exists(Pad("rapport.doc")));
    const QString zonderMap = Pad("geen-map/rapport.pdf");
    EXPECT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, zonderMap), "Kan bestand \"" + zonderMap + "\" niet opslaan.");
    EXPECT_FALSE(RapportBestandsTypeBekend("rapport"));
    EXPECT_TRUE(RapportBestandsTypeBekend("rapport.Png"));
}
