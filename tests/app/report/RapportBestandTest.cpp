#include "core/TestProject.h"

#include "report/MetafileAfspelen.h"
#include "report/QtKleur.h"
#include "report/QtTekstMeter.h"
#include "report/RapportBestand.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"
#include "report/TekenDoel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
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

    const QString Titel = RapportTitel("/data/Kruispunt.vdl");
    QTemporaryDir FMap;
    QtTekstMeter FMeter;
    vdl::Metafile FPagina{FMeter};
};

}  // namespace

TEST_F(RapportBestand, PdfOpA4MetDoorzoekbareTekst)
{
    ASSERT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, Pad("rapport.pdf"), Titel), "");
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
    const QByteArray info = pdfinfo.readAllStandardOutput();
    EXPECT_TRUE(info.contains("(A4)"));
    EXPECT_TRUE(info.contains("Vandrelo 3.1 - Kruispunt.vdl")) << info.toStdString();
}

// An A4 sheet in size whatever the page's width in pixels, which are its view box.
TEST_F(RapportBestand, SvgMetTekstElementenOpA4EnPngOpPaginagrootte)
{
    ASSERT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, Pad("rapport.svg"), Titel), "");
    const QByteArray svg = Inhoud(Pad("rapport.svg"));
    EXPECT_TRUE(svg.contains(">BEREKENING</text>"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 800 1131\""));
    EXPECT_TRUE(svg.contains("width=\"210mm\" height=\"297mm\"")) << svg.left(600).toStdString();
    EXPECT_TRUE(svg.contains("<title>Vandrelo 3.1 - Kruispunt.vdl</title>"));
    vdl::Metafile breed(FMeter);
    breed.Legen(4960, 7016);
    ASSERT_EQ(RapportBestandSchrijven(breed, vdl::Wit, Pad("breed.svg"), Titel), "");
    EXPECT_TRUE(Inhoud(Pad("breed.svg")).contains("width=\"210mm\" height=\"297mm\""));

    ASSERT_EQ(RapportBestandSchrijven(FPagina, vdl::DonkerAchtergrond, Pad("rapport.png"), Titel), "");
    const QImage beeld(Pad("rapport.png"));
    EXPECT_EQ(beeld.size(), QSize(800, 1131));
    EXPECT_EQ(beeld.pixelColor(5, 5), QColor(45, 45, 45)) << "the background the caller asks for";
}

TEST_F(RapportBestand, WmfIsDePlaceableMetafile)
{
    ASSERT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, Pad("rapport.WMF"), Titel), "") << "the extension in any case";
    EXPECT_TRUE(Inhoud(Pad("rapport.WMF")).startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)));
}

TEST_F(RapportBestand, OnbekendTypeOfOnschrijfbaarGeeftEenMeldingEnGeenBestand)
{
    EXPECT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, Pad("rapport.doc"), Titel),
              "Onbekend bestandstype \"doc\"; kies .wmf, .pdf, .svg of .png.");
    EXPECT_FALSE(QFile::exists(Pad("rapport.doc")));
    const QString zonderMap = Pad("geen-map/rapport.pdf");
    EXPECT_EQ(RapportBestandSchrijven(FPagina, vdl::Wit, zonderMap, Titel),
              "Kan bestand \"" + zonderMap + "\" niet opslaan.");
    EXPECT_FALSE(RapportBestandsTypeBekend("rapport"));
    EXPECT_TRUE(RapportBestandsTypeBekend("rapport.Png"));
}

// The PNG is written band by band in grey or colour; its pixels must be
// those of the page played onto one image, exactly: dotted lines and thick
// ones, text and charts over the bands' edges. The module pages are black
// on white, the growth page has coloured charts.
TEST_F(RapportBestand, PngToontDePaginaPixelVoorPixelInGrijsOfKleur)
{
    const vdl::ProjectData data = TestProject("Groeivoorbeeld.vdl");
    // A printer's page as RGB is more than Qt's reader takes by default.
    QImageReader::setAllocationLimit(0);
    const struct {
        const char* module;
        int breedte;
        int lijnDikte;
        vdl::RgbKleur achtergrond;
        QImage::Format formaat;
    } gevallen[] = {
        {"Harders", 4960, 1, vdl::Wit, QImage::Format_Grayscale8},
        {"Groeigevoeligheid", 4960, 1, vdl::Wit, QImage::Format_RGB32},
        {"Brilon", 2480, 3, vdl::Wit, QImage::Format_Grayscale8},
        {"Groeigevoeligheid", 2480, 2, vdl::Wit, QImage::Format_RGB32},
        {"Slop", 1240, 1, vdl::RgbKleur{255, 250, 240}, QImage::Format_RGB32},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.module) + " " + std::to_string(g.breedte));
        vdl::RapportOpmaak opmaak;
        opmaak.ProgrammaNaam = "Vandrelo";
        opmaak.LineWidth = g.lijnDikte;
        vdl::Metafile pagina(FMeter);
        vdl::Metafile tekening(FMeter);
        const vdl::RapportPaginaInvoer invoer{
            data.BijlageNr, data.BijlageTitel, data.NoordPijlNoorden,
            vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam(g.module))};
        vdl::TekstOpRapport(invoer, opmaak, {g.achtergrond, vdl::Zwart}, g.breedte,
                            vdl::Rond(g.breedte * 297.0L / 210.0L), pagina, tekening);

        // Qt draws text too large for its glyph cache as outlines, the very
        // first time a shade different from ever after: the page image is
        // the one of the second playing, as the PNG's is.
        QImage verwacht(pagina.Breedte(), pagina.Hoogte(), QImage::Format_RGB32);
        for (int keer = 0; keer < 2; ++keer) {
            verwacht.fill(QtKleur(g.achtergrond));
            QPainter painter(&verwacht);
            MetafileAfspelen(pagina, painter);
        }
        const QImage png = QImage::fromData(RapportBestandInhoud(pagina, g.achtergrond, "png", Titel), "PNG");
        EXPECT_EQ(png.format(), g.formaat);
        EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == verwacht);
    }
}
