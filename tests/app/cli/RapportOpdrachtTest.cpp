/*
 * Runs the built program's report command as a child process and checks its exit status, its
 * standard output and error, and the bytes or pages it writes. Each test gets a fresh temporary
 * folder through the fixture, which holds both the output files and a private settings folder
 * passed through XDG_CONFIG_HOME. Output files are checked by their leading bytes, by their text,
 * by pixel size and colour, or for PDFs through the pdfinfo and pdftotext tools, which must be on
 * PATH. Failing runs are expected to leave the folder without files and any existing file
 * untouched.
 */
#include "app/cli/ProgrammaStarten.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Shared sample project that most tests report on.
const QString Project = QStringLiteral(VANDRELO_TEST_DATA) + "/Rapportvoorbeeld.vdl";

class RapportOpdracht : public ::testing::Test {
protected:
    // Every output path lives inside the fixture's temporary folder, so nothing outlives the test.
    QString Pad(const QString& naam) const { return FMap.filePath(naam); }

    // With settings of its own, so the user's settings play no part.
    Uitkomst Rapport(const QStringList& argumenten) const
    {
        // The settings folder is a subfolder of FMap that need not exist beforehand; being a
        // folder, it never shows up in the file listing that the error test checks.
        return Start(QStringList{"--rapport"} + argumenten, {"XDG_CONFIG_HOME=" + FMap.filePath("instellingen")});
    }

    // Reads a whole output file for byte checks.
    static QByteArray Inhoud(const QString& pad)
    {
        QFile bestand(pad);
        // A missing or unreadable file yields an empty array, so startsWith and contains checks
        // fail instead of the test stopping.
        return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
    }

    // Created per test by gtest's fixture construction and removed with its contents when the
    // fixture is destroyed.
    QTemporaryDir FMap;
};

}  // namespace

TEST_F(RapportOpdracht, SchrijftElkFormaat)
{
    struct Formaat {
        const char* naam;
        QByteArray begin;
    };
    // The output format follows the file extension, and each format is recognised by its leading
    // bytes.
    const Formaat formaten[] = {
        {"harders.wmf", QByteArray("\xD7\xCD\xC6\x9A", 4)},
        {"harders.pdf", "%PDF-"},
        {"harders.svg", "<?xml"},
        {"harders.png", "\x89PNG"},
    };
    for (const Formaat& f : formaten) {
        const Uitkomst u = Rapport({Project, "--module", "Harders", "--uit", Pad(f.naam)});
        // The error stream is appended so a failing run shows the program's own message.
        EXPECT_EQ(u.afsluitCode, 0) << f.naam << u.fout.toStdString();
        EXPECT_TRUE(Inhoud(Pad(f.naam)).startsWith(f.begin)) << f.naam;
    }
    const QByteArray svg = Inhoud(Pad("harders.svg"));
    EXPECT_TRUE(svg.contains(">BEREKENING</text>"));
    EXPECT_TRUE(svg.contains(">Arm 1: Ru\xC3\xAFnelaan (oost)</text>")) << "the street name from the project";
}

TEST_F(RapportOpdracht, PaginaVanAlleModulesOpA4Verhouding)
{
    for (const char* module : {"Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid"}) {
        const QString png = Pad(QString(module) + ".png");
        const Uitkomst u = Rapport({Project, "--module", module, "--uit", png});
        ASSERT_EQ(u.afsluitCode, 0) << module << u.fout.toStdString();
        const QImage beeld(png);
        // The page keeps A4 proportions: 800 × 297 / 210 ≈ 1131.4, giving 1131 pixels of height
        // for the default width.
        EXPECT_EQ(beeld.size(), QSize(800, 1131)) << module;
        // Black text and rules on white paper.
        EXPECT_EQ(beeld.pixelColor(5, 5), QColor(Qt::white)) << module;
        // At width 800, row 23 in the middle of the page falls on the horizontal rule below the
        // page header.
        EXPECT_EQ(beeld.pixelColor(400, 23), QColor(Qt::black)) << module << ": the rule under the header";
    }
    const Uitkomst breed = Rapport({Project, "--module", "slop", "--uit", Pad("breed.png"), "--breedte", "1200"});
    EXPECT_EQ(breed.afsluitCode, 0) << "module names in any case";
    // The height follows from --breedte: 1200 × 297 / 210 ≈ 1697.1, so 1697.
    EXPECT_EQ(QImage(Pad("breed.png")).size(), QSize(1200, 1697));
}

TEST_F(RapportOpdracht, FoutenGevenEenMeldingEnGeenBestand)
{
    struct Geval {
        QStringList argumenten;
        int afsluitCode;
        QString melding;
    };
    const QString uit = Pad("rapport.png");
    // Exit code 1 is for wrong arguments, 2 for a project that cannot be opened, 3 for a file that
    // cannot be saved; an unsupported extension such as .doc gets the same message as a missing
    // --uit, and "alle" is refused for anything but PDF.
    const Geval gevallen[] = {
        {{Project, "--module", "Rotonde", "--uit", uit}, 1, "Onbekende module \"Rotonde\""},
        {{Project, "--uit", uit}, 1, "Geef met --module de module van het rapport op"},
        {{Project, "--module", "Slop"}, 1, "Geef met --uit het bestand op"},
        {{Project, "--module", "Slop", "--uit", Pad("rapport.doc")}, 1, "Geef met --uit het bestand op"},
        {{Project, "--module", "Slop", "--uit", uit, "--breedte", "12"}, 1, "De breedte is een geheel aantal pixels"},
        {{Project, "--module", "Slop", "--uit", uit, "--kleur"}, 1, "Onbekende optie \"--kleur\""},
        {{"--module", "Slop", "--uit", uit}, 1, "Geef na --rapport een projectbestand op."},
        {{Pad("bestaat-niet.vdl"), "--module", "Slop", "--uit", uit},
         2,
         "Kan bestand \"" + Pad("bestaat-niet.vdl") + "\" niet openen."},
        {{Project, "--module", "Slop", "--uit", Pad("geen-map/rapport.png")}, 3, "niet opslaan"},
        {{Project, "--module", "alle", "--uit", uit}, 1, "De hele bijlage (--module alle) wordt een PDF"},
    };
    for (const Geval& g : gevallen) {
        const Uitkomst u = Rapport(g.argumenten);
        EXPECT_EQ(u.afsluitCode, g.afsluitCode) << g.melding.toStdString();
        EXPECT_TRUE(u.fout.contains(g.melding)) << u.fout.toStdString();
        // Errors go to standard error only; standard output stays empty even on failure.
        EXPECT_EQ(u.uit, "");
        // QDir::Files lists only files, so this proves that no output, not even a partial one, was
        // left behind.
        EXPECT_EQ(QDir(FMap.path()).entryList(QDir::Files), QStringList())
            << g.melding.toStdString() << ": no file written";
    }
}

TEST_F(RapportOpdracht, EenMisluktRapportLaatEenBestaandBestandHeel)
{
    QFile bestaand(Pad("rapport.png"));
    ASSERT_TRUE(bestaand.open(QIODevice::WriteOnly));
    bestaand.write("vorige versie");
    bestaand.close();
    // The project does not exist, so the run fails with exit code 2 after the old file was already
    // in place.
    const Uitkomst u = Rapport({Pad("bestaat-niet.vdl"), "--module", "Slop", "--uit", Pad("rapport.png")});
    EXPECT_EQ(u.afsluitCode, 2);
    EXPECT_EQ(Inhoud(Pad("rapport.png")), "vorige versie");
}

// The whole annex: a page per module with traffic, then the growth page.
TEST_F(RapportOpdracht, AlleModulesMetVerkeerEnDeGroeiInEenPdf)
{
    const QString groei = QStringLiteral(VANDRELO_TEST_DATA) + "/Groeivoorbeeld.vdl";
    const QString harders = QStringLiteral(VANDRELO_TEST_DATA) + "/HardersVoorbeeld.vdl";
    // Each sample gives its own page count: six pages for the growth sample, two for the Harders
    // one.
    for (const auto& [project, paginas] : {std::pair{groei, 6}, std::pair{harders, 2}}) {
        const QString pdf = Pad("bijlage.pdf");
        const Uitkomst u = Rapport({project, "--module", "alle", "--uit", pdf});
        ASSERT_EQ(u.afsluitCode, 0) << u.fout.toStdString();
        QProcess info;
        info.start("pdfinfo", {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                        .contains(QRegularExpression("Pages: +" + QString::number(paginas) + "\\n")))
            << project.toStdString();
        QProcess tekst;
        // With -f set to the page count and no -l, pdftotext extracts just the last page, so this
        // checks that the growth page closes the annex.
        tekst.start("pdftotext", {"-f", QString::number(paginas), pdf, "-"});
        ASSERT_TRUE(tekst.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(tekst.readAllStandardOutput()).contains("KRITIEKE FACTOREN"))
            << "the growth page last";
    }
    const Uitkomst groeiPagina = Rapport({groei, "--module", "groeigevoeligheid", "--uit", Pad("groei.svg")});
    EXPECT_EQ(groeiPagina.afsluitCode, 0);
    // The growth page's SVG text uses a decimal comma.
    EXPECT_TRUE(Inhoud(Pad("groei.svg")).contains(">Acceptabel: Nee bij 1,63 (stroom 4)</text>"));
}

// The message the preview shows while composing the page goes to standard
// error; the page is written all the same and the exit status stays 0.
TEST_F(RapportOpdracht, MeldingVanDeBerekeningOpDeStandaardfout)
{
    const QString project = Pad("zijweg.vdl");
    QFile bestand(project);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // The Slop intensities here make the calculation emit its warning; the file uses CRLF line
    // endings.
    bestand.write(
        "[Databestand voor Vandrelo]\r\n\r\n[**Algemeen**]\r\nBestandsversie=100\r\n"
        "TypeKruispunt=Kruispunt\r\n\r\n[**Slop**]\r\nSlopIntenArm1=1000\r\nSlopIntenArm2=5000\r\n"
        "SlopIntenArm3=1000\r\nSlopIntenArm4=500\r\n");
    bestand.close();
    const QString melding = QString::fromUtf8(
        "De intensiteit op \u00E9\u00E9n van de zijwegen is groter dan de som van de intensiteiten op de hoofdweg.\n");
    for (const char* module : {"Slop", "alle"}) {
        const Uitkomst u = Rapport({project, "--module", module, "--uit", Pad("zijweg.pdf")});
        EXPECT_EQ(u.afsluitCode, 0) << module;
        // Equality, not contains, so the warning appears exactly once, also when the whole annex
        // is written.
        EXPECT_EQ(u.fout, melding) << module;
        EXPECT_TRUE(Inhoud(Pad("zijweg.pdf")).startsWith("%PDF-")) << module;
    }
    const Uitkomst harders = Rapport({project, "--module", "Harders", "--uit", Pad("harders.pdf")});
    // The Harders page of the same project yields no warning at all.
    EXPECT_EQ(harders.fout, "") << "another module's message is not this page's";
}

// As from cron: no display, no runtime folder, nothing but PATH and HOME.
// The report is written and nothing is said.
TEST_F(RapportOpdracht, ZonderOmgevingZegtHetNiets)
{
    for (const char* uit : {"kaal.pdf", "kaal.png", "kaal.svg"}) {
        QProcess proces;
        // A default-constructed environment is empty, so only PATH and HOME reach the program.
        QProcessEnvironment kaal;
        kaal.insert("PATH", qEnvironmentVariable("PATH"));
        // HOME points into the temporary folder so any settings the program writes stay out of the
        // user's home.
        kaal.insert("HOME", FMap.path());
        proces.setProcessEnvironment(kaal);
        proces.start(VANDRELO_PROGRAMMA, {"--rapport", Project, "--module", "Harders", "--uit", Pad(uit)});
        ASSERT_TRUE(proces.waitForFinished(30000));
        EXPECT_EQ(proces.exitCode(), 0) << uit;
        EXPECT_EQ(proces.readAllStandardError().toStdString(), "") << uit;
        EXPECT_EQ(proces.readAllStandardOutput().toStdString(), "") << uit;
        EXPECT_FALSE(Inhoud(Pad(uit)).isEmpty()) << uit;
    }
}

// A PDF and an SVG carry the title of the main window for the project; the
// SVG is an A4 sheet in size whatever its width in pixels.
TEST_F(RapportOpdracht, TitelVanHetProjectEnSvgOpA4)
{
    ASSERT_EQ(Rapport({Project, "--module", "Harders", "--uit", Pad("titel.pdf")}).afsluitCode, 0);
    QProcess info;
    info.start("pdfinfo", {Pad("titel.pdf")});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Title: +Vandrelo 3\\.1 - Rapportvoorbeeld\\.vdl\\n")));
    // The viewBox width follows --breedte, while the width and height in millimetres stay fixed at
    // A4.
    for (const char* breedte : {"800", "4960"}) {
        ASSERT_EQ(Rapport({Project, "--module", "Harders", "--uit", Pad("a4.svg"), "--breedte", breedte}).afsluitCode,
                  0);
        const QByteArray svg = Inhoud(Pad("a4.svg"));
        EXPECT_TRUE(svg.contains("<title>Vandrelo 3.1 - Rapportvoorbeeld.vdl</title>")) << breedte;
        EXPECT_TRUE(svg.contains("width=\"210mm\" height=\"297mm\"")) << breedte;
        EXPECT_TRUE(svg.contains("viewBox=\"0 0 " + QByteArray(breedte) + " ")) << breedte;
    }
}

TEST_F(RapportOpdracht, HelpNoemtDeOptie)
{
    const Uitkomst hulp = Start({"--help"});
    // The help text lists the report command with all its options.
    EXPECT_TRUE(hulp.uit.contains("vandrelo --rapport PROJECT.vdl --module MODULE --uit BESTAND [--breedte PIXELS]"));
}
