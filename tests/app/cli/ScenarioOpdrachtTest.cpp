/*
 * Runs the calculation, growth and report commands against a sample project that holds three
 * scenarios, checking how --scenario selects one scenario, all of them or, when it is absent, the
 * active one. The calculation and growth commands write one JSON line per scenario to standard
 * output, which small helpers split into lines and compare with the scenario name removed. PDF
 * reports are inspected through pdfinfo for page counts and pdftotext for the text of single
 * pages. The ScenarioRapport fixture prepends the report command and the project and gives each
 * test its own settings folder.
 */
#include "app/cli/ProgrammaStarten.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Folder of sample projects that the build passes in.
const QString Data = VANDRELO_TEST_DATA;
// Three scenarios; the first is active.
const QString Scenarios = Data + "/Scenariovoorbeeld.vdl";

QStringList Regels(const QString& uit)
{
    // Output ends in a newline; SkipEmptyParts keeps it from adding an empty last line.
    return uit.split('\n', Qt::SkipEmptyParts);
}

// The line without its "Scenario" member: what the same demand gives
// without --scenario.
QJsonObject ZonderScenario(const QString& regel)
{
    // A line that is not a JSON object becomes an empty object.
    QJsonObject json = QJsonDocument::fromJson(regel.toUtf8()).object();
    json.remove("Scenario");
    return json;
}

int PdfPaginas(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    EXPECT_TRUE(info.waitForFinished(30000));
    // Returns -1 when pdfinfo prints no page count, so page-count assertions fail instead of
    // matching a real count.
    const auto treffer = QRegularExpression("Pages: +(\\d+)\\n").match(QString::fromUtf8(info.readAllStandardOutput()));
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

QString PdfPagina(const QString& pdf, int pagina)
{
    QProcess tekst;
    // Giving the same page to -f and -l extracts that one page; -layout keeps the table columns on
    // their lines.
    tekst.start("pdftotext", {"-layout", "-f", QString::number(pagina), "-l", QString::number(pagina), pdf, "-"});
    EXPECT_TRUE(tekst.waitForFinished(30000));
    return QString::fromUtf8(tekst.readAllStandardOutput());
}

}  // namespace

// A name in any case, or the number, picks the same scenario; "alle" gives a
// line per scenario in the file's order, "Scenario" right after "Bestand".
TEST(ScenarioOpdracht, BerekenEnGroeiPerGekozenScenario)
{
    for (const char* opdracht : {"--bereken", "--groei"}) {
        const Uitkomst alle = Start({opdracht, Scenarios, "--scenario", "alle"});
        ASSERT_EQ(alle.afsluitCode, 0) << opdracht << alle.fout.toStdString();
        const QStringList regels = Regels(alle.uit);
        ASSERT_EQ(regels.size(), 3) << opdracht;
        const char* namen[] = {"Ochtendspits 2026", "Avondspits 2026", "Avondspits 2036"};
        for (int i = 0; i < 3; ++i) {
            // Checks member order as well as values: "Bestand" first, then "Scenario", in the
            // file's scenario order.
            const QString verwacht = "{\"Bestand\": \"" + Scenarios + "\", \"Scenario\": \"" + namen[i] + "\", ";
            EXPECT_TRUE(regels[i].startsWith(verwacht)) << opdracht << ' ' << regels[i].left(120).toStdString();
        }
        // The names are removed first, so only a difference in calculated results can make these
        // lines differ.
        EXPECT_NE(ZonderScenario(regels[1]), ZonderScenario(regels[2])) << "each scenario its own demand";

        // The number, a lowercase name and an uppercase name padded with spaces all choose
        // scenario 2; --scenario may also come before the project.
        for (const char* keuze : {"2", "avondspits 2026", "  AVONDSPITS 2026 "}) {
            const Uitkomst een = Start({opdracht, "--scenario", keuze, Scenarios});
            EXPECT_EQ(een.afsluitCode, 0) << keuze;
            EXPECT_EQ(Regels(een.uit), QStringList{regels[1]}) << opdracht << " --scenario " << keuze;
        }
        // Without --scenario: today's line, of the active scenario.
        const Uitkomst actief = Start({opdracht, Scenarios});
        ASSERT_EQ(Regels(actief.uit).size(), 1);
        EXPECT_FALSE(actief.uit.contains("\"Scenario\""));
        // The first scenario is the active one, so the plain line equals its "alle" line minus the
        // name.
        EXPECT_EQ(QJsonDocument::fromJson(actief.uit.toUtf8()).object(), ZonderScenario(regels[0])) << opdracht;
    }
}

TEST(ScenarioOpdracht, OnbekendScenarioNoemtDeScenariosVanHetBestand)
{
    // The error lists each scenario of the file by number and quoted name.
    const QString bestaande = R"(1 "Ochtendspits 2026", 2 "Avondspits 2026", 3 "Avondspits 2036".)";
    const struct {
        const char* keuze;
        QString melding;
    } gevallen[] = {
        {"Nacht", "heeft geen scenario \"Nacht\". Het heeft de scenario's " + bestaande},
        {"4", "heeft geen scenario 4. Het heeft de scenario's " + bestaande},
        {"0", "heeft geen scenario 0. Het heeft de scenario's " + bestaande},
        {"Basis", "heeft geen scenario \"Basis\". Het heeft de scenario's " + bestaande},
    };
    QTemporaryDir map;
    // Every choice is refused by all three commands: "0" and "4" fall outside 1 to 3, and "Basis"
    // is no name in this file.
    for (const auto& geval : gevallen) {
        for (const QStringList& aanroep :
             {QStringList{"--bereken", Scenarios}, QStringList{"--groei", Scenarios},
              QStringList{"--rapport", Scenarios, "--module", "Harders", "--uit", map.filePath("h.pdf")}}) {
            const Uitkomst u =
                Start(aanroep + QStringList{"--scenario", geval.keuze}, {"XDG_CONFIG_HOME=" + map.filePath("i")});
            EXPECT_EQ(u.afsluitCode, 1) << aanroep.first().toStdString() << ' ' << geval.keuze;
            EXPECT_TRUE(u.fout.contains(geval.melding)) << u.fout.toStdString();
        }
    }
    // The report command fails before writing anything.
    EXPECT_FALSE(QFile::exists(map.filePath("h.pdf"))) << "no report of a scenario the file lacks";

    // A file with only "Basis" names it as its one scenario.
    const Uitkomst basis = Start({"--bereken", Data + "/Standaard.vdl", "--scenario", "Ochtend"});
    // A file with only the scenario "Basis" reports it as its single scenario.
    EXPECT_EQ(basis.afsluitCode, 1);
    EXPECT_TRUE(basis.fout.contains(R"(Het heeft alleen het scenario 1 "Basis".)")) << basis.fout.toStdString();
}

// Report runs on the three-scenario sample, with settings kept inside the test's temporary folder.
class ScenarioRapport : public ::testing::Test {
protected:
    Uitkomst Rapport(const QStringList& argumenten) const
    {
        return Start(QStringList{"--rapport", Scenarios} + argumenten,
                     {"XDG_CONFIG_HOME=" + FMap.filePath("instellingen")});
    }
    QString Pad(const QString& naam) const { return FMap.filePath(naam); }

    QTemporaryDir FMap;
};

// Per scenario its module pages, then the comparison, then per scenario the
// growth; each module page names its scenario in the header.
TEST_F(ScenarioRapport, HeleBijlageVanElkScenario)
{
    const QString enkel = Pad("actief.pdf");
    ASSERT_EQ(Rapport({"--module", "alle", "--uit", enkel}).afsluitCode, 0);
    // An annex for one scenario is its module pages plus one growth page, so one page less gives
    // the module page count.
    const int modulePaginas = PdfPaginas(enkel) - 1;  // the annex of one scenario ends in its growth page
    ASSERT_GT(modulePaginas, 0);
    EXPECT_TRUE(PdfPagina(enkel, 1).contains("Scenario: Ochtendspits 2026")) << "the active scenario";

    const QString pdf = Pad("alle.pdf");
    const Uitkomst u = Rapport({"--module", "alle", "--scenario", "alle", "--uit", pdf});
    ASSERT_EQ(u.afsluitCode, 0) << u.fout.toStdString();
    const char* namen[] = {"Ochtendspits 2026", "Avondspits 2026", "Avondspits 2036"};
    // Three sets of module pages, one comparison page and three growth pages; with six pages in
    // the single annex, modulePaginas is 5 and the full annex has 3 × 5 + 1 + 3 = 19 pages.
    ASSERT_EQ(PdfPaginas(pdf), 3 * modulePaginas + 1 + 3);
    for (int s = 0; s < 3; ++s) {
        for (int p = 1; p <= modulePaginas; ++p)
            EXPECT_TRUE(PdfPagina(pdf, s * modulePaginas + p).contains(QString("Scenario: ") + namen[s]))
                << "page " << s * modulePaginas + p;
        // Growth pages follow the comparison: with five module pages the comparison is page 16 and
        // the growth pages are 17, 18 and 19.
        const QString groei = PdfPagina(pdf, 3 * modulePaginas + 2 + s);
        EXPECT_TRUE(groei.contains("KRITIEKE FACTOREN") && groei.contains(QString("Scenario: ") + namen[s]))
            << "growth page of scenario " << s + 1;
    }
    const QString vergelijking = PdfPagina(pdf, 3 * modulePaginas + 1);
    EXPECT_TRUE(vergelijking.contains("Scenariovergelijking"));
    EXPECT_FALSE(vergelijking.contains("Scenario: ")) << "the comparison names every scenario in its table";
    for (const char* naam : namen)
        EXPECT_TRUE(vergelijking.contains(naam)) << naam;
}

TEST_F(ScenarioRapport, EenModuleOfDeVergelijking)
{
    const Uitkomst harders = Rapport({"--module", "Harders", "--scenario", "alle", "--uit", Pad("h.pdf")});
    ASSERT_EQ(harders.afsluitCode, 0) << harders.fout.toStdString();
    // With "alle" and one module, each scenario gives one page, in file order.
    EXPECT_EQ(PdfPaginas(Pad("h.pdf")), 3) << "a Harders page per scenario";
    EXPECT_TRUE(PdfPagina(Pad("h.pdf"), 3).contains("Scenario: Avondspits 2036"));

    const Uitkomst derde = Rapport({"--module", "Harders", "--scenario", "3", "--uit", Pad("h.svg")});
    ASSERT_EQ(derde.afsluitCode, 0) << derde.fout.toStdString();
    QFile svg(Pad("h.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(">Scenario: Avondspits 2036</text>"));

    // The comparison is one page, whatever --scenario chooses.
    for (const QStringList& keuze : {QStringList{}, QStringList{"--scenario", "alle"}}) {
        // The comparison module covers all scenarios, with or without "--scenario alle", and its
        // page carries no "Scenario:" header.
        const Uitkomst u = Rapport(QStringList{"--module", "scenariovergelijking", "--uit", Pad("v.svg")} + keuze);
        EXPECT_EQ(u.afsluitCode, 0) << u.fout.toStdString();
        QFile bestand(Pad("v.svg"));
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        const QByteArray inhoud = bestand.readAll();
        EXPECT_TRUE(inhoud.contains(">Avondspits 2036</text>"));
        EXPECT_FALSE(inhoud.contains(">Scenario: "));
    }

    // A page per scenario needs the PDF.
    const Uitkomst png = Rapport({"--module", "Harders", "--scenario", "alle", "--uit", Pad("h.png")});
    // Several scenarios need a multi-page file, so a PNG is refused with exit code 1 and nothing
    // is written.
    EXPECT_EQ(png.afsluitCode, 1);
    EXPECT_EQ(png.fout,
              "Een pagina per scenario (--scenario alle) wordt een PDF: geef met --uit een bestand op dat "
              "eindigt op .pdf.\n");
    EXPECT_FALSE(QFile::exists(Pad("h.png")));
}
