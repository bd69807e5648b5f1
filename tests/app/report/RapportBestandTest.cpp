/*
 * Tests report file writing from start to finish. A fixture composes a small page into a metafile
 * measured with the Qt text meter, and each test passes it to RapportSchrijven with a background
 * and a title, then inspects the file. PDF output is read back with the pdftotext and pdfinfo
 * command-line tools, SVG as raw text, PNG by decoding it into an image, and WMF by its first
 * bytes. Failure cases check the returned RapportUitkomst, the user message built from it, and
 * that the temporary directory holds nothing new afterwards.
 */
#include "core/TestProject.h"

#include "report/MetafileAfspelen.h"
#include "report/QtKleur.h"
#include "report/QtTekstMeter.h"
#include "report/RapportBestand.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"
#include "report/TekenDoel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

class RapportBestand : public ::testing::Test {
protected:
    RapportBestand()
    {
        // The page is 800 by 1131 pixels, the A4 proportion (800 × 297 / 210 = 1131.4). The SVG
        // viewBox and PNG size tests compare against these numbers.
        FPagina.Legen(800, 1131);
        // Set before the TextOut calls so that the texts are laid out in 9 pt Arial.
        FPagina.ZetLettertype({"Arial", 9, vdl::Zwart});
        // A long sentence with spaces, so the PDF test can check that it comes out as one run of
        // text.
        FPagina.TextOut({80, 91}, "Capaciteitsberekening met methode Harders");
        FPagina.TextOut({379, 91}, "Arm 1: Ru\u00EFnelaan (oost)");
        FPagina.TextOut({80, 666}, "BEREKENING");
        // A line as well as text, so the page also holds records that are not text.
        vdl::Lijn(FPagina, {80, 23}, {760, 23});
    }

    // Every path lies inside the temporary directory, which is removed together with the fixture.
    QString Pad(const QString& naam) const { return FMap.filePath(naam); }

    RapportUitkomst Schrijven(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, const QString& naam) const
    {
        // QFile::encodeName gives the path in the file system's 8-bit encoding for the std::string
        // interface. The single page is passed as a one-element list.
        return RapportSchrijven({&pagina}, {achtergrond, Titel}, QFile::encodeName(Pad(naam)).toStdString());
    }

    static QByteArray Inhoud(const QString& pad)
    {
        QFile bestand(pad);
        // A missing or unreadable file yields an empty array, so a content check fails instead of
        // throwing.
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    // Built from the project path; the tests expect it in the PDF and SVG metadata, ending in " -
    // Kruispunt.vdl".
    const QString Titel = RapportTitel("/data/Kruispunt.vdl");
    QTemporaryDir FMap;
    QtTekstMeter FMeter;
    // Declared after FMeter, which it receives at construction. Members are built in declaration
    // order, so the meter already exists here.
    vdl::Metafile FPagina{FMeter};
};

}  // namespace

TEST_F(RapportBestand, PdfOpA4MetDoorzoekbareTekst)
{
    ASSERT_EQ(Schrijven(FPagina, vdl::Wit, "rapport.pdf"), RapportUitkomst::Geschreven);
    QProcess pdftotext;
    // -layout keeps the texts' positions, and "-" sends the extracted text to standard output
    // instead of a file.
    pdftotext.start("pdftotext", {"-layout", Pad("rapport.pdf"), "-"});
    // A 30-second limit. If the tool cannot be started, waitForFinished returns false and the test
    // stops here.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("BEREKENING")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Arm 1: Ru\u00EFnelaan (oost)"));
    EXPECT_TRUE(tekst.contains("Capaciteitsberekening met methode Harders")) << "one text stays one text";

    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {Pad("rapport.pdf")});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    const QByteArray info = pdfinfo.readAllStandardOutput();
    // pdfinfo names a standard page size in parentheses after the dimensions.
    EXPECT_TRUE(info.contains("(A4)"));
    EXPECT_TRUE(info.contains("Vandrelo 3.1 - Kruispunt.vdl")) << info.toStdString();
}

// An A4 sheet in size whatever the page's width in pixels, which are its view box.
TEST_F(RapportBestand, SvgMetTekstElementenOpA4EnPngOpPaginagrootte)
{
    ASSERT_EQ(Schrijven(FPagina, vdl::Wit, "rapport.svg"), RapportUitkomst::Geschreven);
    const QByteArray svg = Inhoud(Pad("rapport.svg"));
    EXPECT_TRUE(svg.contains(">BEREKENING</text>"));
    // The page's pixel size becomes the viewBox, so drawing coordinates are page pixels.
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 800 1131\""));
    EXPECT_TRUE(svg.contains("width=\"210mm\" height=\"297mm\"")) << svg.left(600).toStdString();
    EXPECT_TRUE(svg.contains("<title>Vandrelo 3.1 - Kruispunt.vdl</title>"));
    vdl::Metafile breed(FMeter);
    // Nothing is drawn, because only the header's size attributes are compared.
    breed.Legen(4960, 7016);
    ASSERT_EQ(Schrijven(breed, vdl::Wit, "breed.svg"), RapportUitkomst::Geschreven);
    EXPECT_TRUE(Inhoud(Pad("breed.svg")).contains("width=\"210mm\" height=\"297mm\""));

    // The caller's dark background must be the PNG's fill, which gives 45,45,45 at a corner where
    // nothing is drawn.
    ASSERT_EQ(Schrijven(FPagina, vdl::DonkerAchtergrond, "rapport.png"), RapportUitkomst::Geschreven);
    const QImage beeld(Pad("rapport.png"));
    // The PNG keeps the page's pixel size, unlike the SVG with its A4 sheet.
    EXPECT_EQ(beeld.size(), QSize(800, 1131));
    EXPECT_EQ(beeld.pixelColor(5, 5), QColor(45, 45, 45)) << "the background the caller asks for";
}

TEST_F(RapportBestand, WmfIsDePlaceableMetafile)
{
    // An upper-case extension: the format is chosen regardless of letter case.
    ASSERT_EQ(Schrijven(FPagina, vdl::Wit, "rapport.WMF"), RapportUitkomst::Geschreven) << "the extension in any case";
    // Compares the first four bytes with the fixed header the test expects from the WMF writer.
    EXPECT_TRUE(Inhoud(Pad("rapport.WMF")).startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)));
}

// A file that cannot be made, or a page that cannot be drawn, is a message
// for the user, never a file, and leaves what was there as it was.
TEST_F(RapportBestand, OnbekendTypeOfOnschrijfbaarGeeftEenMeldingEnGeenBestand)
{
    // A plain file named "bestand" makes the path "bestand/rapport.svg" impossible. Its content
    // shows afterwards that nothing overwrote it.
    QFile bestand(Pad("bestand"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("vorige versie");
    bestand.close();
    // A directory with a PDF name: writing to that path must fail rather than replace the
    // directory.
    ASSERT_TRUE(QDir(FMap.path()).mkdir("map.pdf"));
    // A metafile that was never sized with Legen has no pixels, so drawing it for a PNG fails with
    // NietGetekend.
    const vdl::Metafile zonderPixels(FMeter);
    // Failures to open or to draw give the same message, quoting the full path.
    const auto opslaan = [this](const char* naam) { return "Kan bestand \"" + Pad(naam) + "\" niet opslaan."; };
    const struct {
        const vdl::Metafile& pagina;
        const char* naam;
        RapportUitkomst uitkomst;
        QString melding;
    } gevallen[] = {
        {FPagina, "rapport.doc", RapportUitkomst::OnbekendType,
         "Onbekend bestandstype \"doc\"; kies .wmf, .pdf, .svg of .png."},
        {FPagina, "rapport", RapportUitkomst::OnbekendType,
         "Onbekend bestandstype \"\"; kies .wmf, .pdf, .svg of .png."},
        {FPagina, "geen-map/rapport.pdf", RapportUitkomst::NietTeOpenen, opslaan("geen-map/rapport.pdf")},
        {FPagina, "bestand/rapport.svg", RapportUitkomst::NietTeOpenen, opslaan("bestand/rapport.svg")},
        {FPagina, "map.pdf", RapportUitkomst::NietTeOpenen, opslaan("map.pdf")},
        {zonderPixels, "bestand.png", RapportUitkomst::NietGetekend, opslaan("bestand.png")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(Schrijven(g.pagina, vdl::Wit, g.naam), g.uitkomst);
        // The message depends only on the outcome and the path, so it can be checked apart from
        // writing.
        EXPECT_EQ(RapportUitkomstMelding(g.uitkomst, QFile::encodeName(Pad(g.naam)).toStdString()), g.melding);
    }
    // No failing case left anything behind, not even an empty or partial file.
    EXPECT_EQ(QDir(FMap.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"bestand", "map.pdf"}));
    EXPECT_EQ(Inhoud(Pad("bestand")), "vorige versie");
    EXPECT_TRUE(QDir(Pad("map.pdf")).isEmpty());
    // Success gives an empty message, meaning there is nothing to show the user.
    EXPECT_EQ(RapportUitkomstMelding(RapportUitkomst::Geschreven, "rapport.pdf"), "");
}

// The annex: several pages in one PDF, on a printer's sheet as set up, each
// page scaled to the printable width. Other formats hold one page.
TEST_F(RapportBestand, PdfMetMeerderePaginasOpHetVelVanDePrinter)
{
    vdl::Metafile tweede(FMeter);
    // A second page of another height, so the pages need not match in size.
    tweede.Legen(800, 1035);
    tweede.ZetLettertype({"Arial", 9, vdl::Zwart});
    tweede.TextOut({80, 91}, "TWEEDE PAGINA");
    // US Letter with 10 mm margins. When the layout is left out, as in the first test, the PDF is
    // A4.
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
    const std::string pad = QFile::encodeName(Pad("bijlage.pdf")).toStdString();
    ASSERT_EQ(RapportSchrijven({&FPagina, &tweede}, {vdl::Wit, Titel, letter}, pad), RapportUitkomst::Geschreven);
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {Pad("bijlage.pdf")});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // Exactly two pages, one for each metafile.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +2\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(letter)")) << info.toStdString();
    QProcess tekst;
    // -f 2 starts extraction at page 2, so only the second metafile's text appears.
    tekst.start("pdftotext", {"-f", "2", Pad("bijlage.pdf"), "-"});
    ASSERT_TRUE(tekst.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(tekst.readAllStandardOutput()).trimmed(), "TWEEDE PAGINA");

    // Two pages for a format that holds one is thrown as invalid_argument rather than returned as
    // an outcome.
    EXPECT_THROW(RapportSchrijven({&FPagina, &tweede}, {}, QFile::encodeName(Pad("twee.png")).toStdString()),
                 std::invalid_argument);
    // The throw comes before any file is created.
    EXPECT_FALSE(QFile::exists(Pad("twee.png")));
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
    // Widths and line widths vary, so the PNG's bands cut through lines and text at different
    // scales. Black-on-white pages are expected as grey PNGs; colour charts or an off-white
    // background give RGB32.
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
        const vdl::RapportPaginaInvoer invoer = vdl::RapportPaginaUitProject(
            data, vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam(g.module)));
        vdl::TekstOpRapport(invoer, opmaak, {g.achtergrond, vdl::Zwart}, g.breedte,
                            vdl::Rond(g.breedte * 297.0L / 210.0L), pagina, tekening);

        // Qt draws text too large for its glyph cache as outlines, the very
        // first time a shade different from ever after: the page image is
        // the one of the second playing, as the PNG's is.
        QImage verwacht(pagina.Breedte(), pagina.Hoogte(), QImage::Format_RGB32);
        for (int keer = 0; keer < 2; ++keer) {
            // The fill comes before each pass, so the second pass does not draw over the first
            // pass's pixels.
            verwacht.fill(QtKleur(g.achtergrond));
            // The painter lives for one pass only, so it has ended before the image is refilled or
            // compared.
            QPainter painter(&verwacht);
            MetafileAfspelen(pagina, painter);
        }
        const QImage png =
            QImage::fromData(*RapportInhoud({&pagina}, RapportFormaat::Png, {g.achtergrond, Titel}), "PNG");
        EXPECT_EQ(png.format(), g.formaat);
        // Both images are compared as RGB32, so a grey PNG matches the colour reference only if
        // every pixel is exactly that grey.
        EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) == verwacht);
    }
}
