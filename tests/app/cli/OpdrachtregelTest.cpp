/*
 * Runs the program as a separate process through Start, with arguments and optional environment
 * entries, and checks its exit code, standard output and standard error. The cases cover computing
 * projects with --bereken, growth curves with --groei, reports with --rapport, and help. They also
 * check that decimal commas read the same in every locale, and that each wrong call gets the exact
 * message for the first fault in its line. The project files come from the test data folder.
 */
#include "app/cli/ProgrammaStarten.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// The folder of test project files, given by the build through VANDRELO_TEST_DATA.
const QString Data = VANDRELO_TEST_DATA;

TEST(Opdrachtregel, BerekenPrintsTheHardersWorkedExample)
{
    const Uitkomst u = Start({"--bereken", Data + "/HardersVoorbeeld.vdl"});
    EXPECT_EQ(u.afsluitCode, 0);
    EXPECT_EQ(u.fout, "");
    // A successful --bereken prints one JSON document per file, each on its own line ending in a
    // newline.
    EXPECT_TRUE(u.uit.endsWith("}\n"));
    EXPECT_EQ(u.uit.count('\n'), 1);
    // In the worked example, stream 3 carries 110 pae against 750 and a capacity of 640 and is
    // acceptable. Stream 6 waits more than 20 seconds and is not. The figures are compared as the
    // output's text.
    EXPECT_TRUE(u.uit.contains(R"("3": {"IPAE": "110", "Po": "750", "Rcap": "640", "Wachttijd": "0 sec.", )"
                               R"("Acceptabel": "Ja"})"))
        << u.uit.toStdString();
    EXPECT_TRUE(u.uit.contains(R"("6": {"IPAE": "44", "Po": "244", "Rcap": "112", "Wachttijd": ">20 sec.", )"
                               R"("Acceptabel": "Nee"})"));
}

TEST(Opdrachtregel, OneLinePerFileNamedAndExitCode2WhenOneCannotBeRead)
{
    const QString a = Data + "/Standaard.vdl";
    const QString ontbreekt = Data + "/bestaat-niet.vdl";
    const QString b = Data + "/HardersVoorbeeld.vdl";
    const Uitkomst u = Start({"--bereken", a, ontbreekt, b});
    // A file that cannot be opened makes the exit code 2, yet the files before and after it are
    // still computed.
    EXPECT_EQ(u.afsluitCode, 2);
    const QString melding = "Kan bestand \"" + ontbreekt + "\" niet openen.";
    // Standard error carries only the message about the missing file, once.
    EXPECT_EQ(u.fout, melding + "\n");

    const QStringList regels = u.uit.split('\n');
    // Three result lines, plus the empty string after the last newline.
    ASSERT_EQ(regels.size(), 4) << u.uit.toStdString();
    EXPECT_TRUE(regels[0].startsWith("{\"Bestand\": \"" + a + "\", \"Slop\": {")) << regels[0].toStdString();
    // The failing file still gets a line in standard output, in its place, with the message's
    // quotes escaped as \" for JSON.
    EXPECT_EQ(regels[1],
              "{\"Bestand\": \"" + ontbreekt + "\", \"Fout\": \"Kan bestand \\\"" + ontbreekt + "\\\" niet openen.\"}");
    EXPECT_TRUE(regels[2].startsWith("{\"Bestand\": \"" + b + "\", \"Slop\": {"));
    EXPECT_TRUE(regels[2].contains(R"("3": {"IPAE": "110", "Po": "750", "Rcap": "640")"));
    EXPECT_EQ(regels[3], "");
}

// A file written on a desktop with a decimal comma computes the same as one
// with a point, whatever the locale of the machine that reads it.
TEST(Opdrachtregel, DecimalCommaAndPointReadTheSameInEveryLocale)
{
    QFile standaard(Data + "/Standaard.vdl");
    ASSERT_TRUE(standaard.open(QIODevice::ReadOnly));
    // The replacements give the file fractional values written with a decimal comma, and nonzero
    // intensities, so a misread comma would change the results. They rely on those exact key=value
    // texts being present in Standaard.vdl.
    const QByteArray inhoud = standaard.readAll()
                                  .replace("Slop8eUur=6,3", "Slop8eUur=12,5")
                                  .replace("OverstBreedteRijbaan=0", "OverstBreedteRijbaan=7,5")
                                  .replace("SlopIntenArm1=0", "SlopIntenArm1=9000")
                                  .replace("OverstMvtIntRijbaan=0", "OverstMvtIntRijbaan=600");
    QTemporaryDir map;
    const QString komma = map.filePath("komma.vdl");
    const QString punt = map.filePath("punt.vdl");
    // Only the two fractional values become points; the rest of the file stays as it is.
    const QByteArray metPunt = QByteArray(inhoud).replace("=12,5", "=12.5").replace("=7,5", "=7.5");
    for (const auto& [naam, bytes] : {std::pair{komma, inhoud}, std::pair{punt, metPunt}}) {
        QFile bestand(naam);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(bytes);
    }

    QStringList uitkomsten;
    // The C locale, a Dutch one and an English one, which differ in their decimal sign.
    for (const QString taal : {"C", "nl_NL.UTF-8", "en_US.UTF-8"}) {
        // The locale reaches the child only through these two environment entries.
        const Uitkomst u = Start({"--bereken", komma, punt}, {"LC_ALL=" + taal, "LANG=" + taal});
        EXPECT_EQ(u.afsluitCode, 0) << taal.toStdString() << ": " << u.fout.toStdString();
        const QStringList regels = u.uit.split('\n');
        ASSERT_EQ(regels.size(), 3) << u.uit.toStdString();
        QString kommaRegel = regels[0];
        QString puntRegel = regels[1];
        // The file names differ, so each is replaced by X before the lines are compared.
        kommaRegel.replace(komma, "X");
        puntRegel.replace(punt, "X");
        EXPECT_EQ(kommaRegel, puntRegel) << taal.toStdString();
        // The output writes a decimal comma whatever the locale.
        EXPECT_TRUE(kommaRegel.contains(R"("Oversteeklengte": "7,5")")) << kommaRegel.toStdString();
        uitkomsten << kommaRegel;
    }
    // All three locales must give the same line.
    EXPECT_EQ(uitkomsten.count(uitkomsten.front()), uitkomsten.size());
}

// An option the program does not know must neither start a window nor be
// taken for a file.
TEST(Opdrachtregel, UnknownOptionGivesTheUsageOnStandardErrorAndExitCode1)
{
    // A lone "--", an option after a file, and an unknown option after --bereken's file are all
    // wrong options.
    const QStringList gevallen[] = {
        {"--onbekend"},
        {"--"},
        {Data + "/Standaard.vdl", "--versie"},
        {"--bereken", Data + "/Standaard.vdl", "--snel"},
    };
    for (const QStringList& argumenten : gevallen) {
        const Uitkomst u = Start(argumenten);
        EXPECT_EQ(u.afsluitCode, 1) << argumenten.join(' ').toStdString();
        // In each case the wrong option is the last argument; the message quotes it and then gives
        // the usage.
        EXPECT_TRUE(u.fout.startsWith("Onjuiste optie \"" + argumenten.back() + "\".\n\nGebruik:\n"))
            << u.fout.toStdString();
        // Empty standard output shows that no computation ran.
        EXPECT_EQ(u.uit, "");
    }
}

TEST(Opdrachtregel, HelpAndWrongUse)
{
    // --help writes the usage to standard output and succeeds.
    const Uitkomst hulp = Start({"--help"});
    EXPECT_EQ(hulp.afsluitCode, 0);
    EXPECT_TRUE(hulp.uit.startsWith("Gebruik:"));
    EXPECT_TRUE(hulp.uit.contains("--bereken"));

    // --bereken without files is wrong use, with exit code 1.
    const Uitkomst zonderBestand = Start({"--bereken"});
    EXPECT_EQ(zonderBestand.afsluitCode, 1);
    EXPECT_TRUE(zonderBestand.fout.startsWith("Geef na --bereken een of meer projectbestanden op."));
    EXPECT_EQ(zonderBestand.uit, "");
}

}  // namespace

namespace {

TEST(Opdrachtregel, GroeiPrintsOneJsonDocumentPerProject)
{
    // "0,9" and "2.5" show that both decimal signs are accepted in one call.
    const Uitkomst u =
        Start({"--groei", Data + "/Groeivoorbeeld.vdl", "--van", "0,9", "--tot", "2.5", "--stap", "0,1"});
    EXPECT_EQ(u.afsluitCode, 0) << u.fout.toStdString();
    EXPECT_EQ(u.fout, "");
    // One project gives exactly one JSON line.
    EXPECT_EQ(u.uit.count('\n'), 1);
    const QJsonObject groei = QJsonDocument::fromJson(u.uit.toUtf8()).object();
    EXPECT_EQ(groei.value("Bereik").toObject().value("Van").toDouble(), 0.9);
    const QJsonArray curve = groei.value("Akcelik").toObject().value("Curve").toArray();
    // From 0,9 to 2,5 in steps of 0,1 there are (2,5 - 0,9) / 0,1 = 16 steps, so 17 points with
    // both ends.
    ASSERT_EQ(curve.size(), 17);
    EXPECT_EQ(curve.last().toObject().value("Factor").toDouble(), 2.5);
    // Steps of 0,1 pass 1,9 and then 2,0, where x reaches 1,00.
    const QJsonObject grens = groei.value("Akcelik").toObject().value("Grenzen").toArray().first().toObject();
    EXPECT_EQ(grens.value("Kritiek").toString(), "2,00");
}

// The options replace the file's assumptions, in any order among the others.
// At 2,5 % a year a factor of 2,00 is first reached after 29 years
// (1,025^28 = 1,996, 1,025^29 = 2,046); at 0 % never.
TEST(Opdrachtregel, GroeiTakesTheGrowthAndBaseYear)
{
    // Each case gives the arguments and the growth, base year and year expected back. 2020 + 29
    // gives 2049, 1990 + 29 gives 2019, and "2,50" with a comma reads as 2.5.
    const struct {
        QStringList argumenten;
        double groeiPerJaar;
        int basisjaar;
        QString jaar;
    } gevallen[] = {
        {{"--groei", "--groei-per-jaar", "2.5", Data + "/Groeivoorbeeld.vdl", "--basisjaar", "2020"},
         2.5,
         2020,
         "2049"},
        {{"--groei", Data + "/Groeivoorbeeld.vdl", "--basisjaar", "1990", "--groei-per-jaar", "2,50"},
         2.5,
         1990,
         "2019"},
        {{"--groei", Data + "/Groeivoorbeeld.vdl", "--groei-per-jaar", "0", "--basisjaar", "2026"},
         0,
         2026,
         "niet bij deze groei"},
    };
    for (const auto& g : gevallen) {
        const Uitkomst u = Start(g.argumenten);
        ASSERT_EQ(u.afsluitCode, 0) << u.fout.toStdString();
        const QJsonObject groei = QJsonDocument::fromJson(u.uit.toUtf8()).object();
        const QJsonObject aannames = groei.value("Groei").toObject();
        // The options, not the project's own assumptions, appear in the output.
        EXPECT_EQ(aannames.value("JaarlijkseGroei").toDouble(), g.groeiPerJaar);
        EXPECT_EQ(aannames.value("Basisjaar").toInt(), g.basisjaar);
        const QJsonObject grens = groei.value("Akcelik").toObject().value("Grenzen").toArray().first().toObject();
        ASSERT_EQ(grens.value("Kritiek").toString(), "2,00");
        EXPECT_EQ(grens.value("Jaar").toString(), g.jaar);
    }
    // The growth options are refused outside --groei.
    const Uitkomst bereken = Start({"--bereken", Data + "/Groeivoorbeeld.vdl", "--basisjaar", "2026"});
    EXPECT_EQ(bereken.afsluitCode, 1) << "the growth options belong to --groei";
}

TEST(Opdrachtregel, GroeiRefusesAWrongRange)
{
    const QString project = Data + "/Groeivoorbeeld.vdl";
    // Each wrong call is paired with its message. The calls cover missing values, values finer
    // than hundredths such as 0,005 or 1,505, a percent sign, growth outside -10,00 to 25,00, a
    // base year outside 1900 to 2200 or not whole, and a repeated option.
    const struct {
        QStringList argumenten;
        QString melding;
    } gevallen[] = {
        {{"--groei"}, "Geef na --groei een of meer projectbestanden op."},
        {{"--groei", project, "--van"}, "Geef na --van een factor op."},
        {{"--groei", project, "--stap", "0,005"},
         "\"0,005\" na --stap is geen factor in honderdsten, zoals 0,5 of 1.25."},
        {{"--groei", project, "--stap", "0"}, "De stap is ten minste 0,01."},
        {{"--groei", project, "--van", "2", "--tot", "1"}, "De kleinste factor is groter dan de grootste."},
        {{"--groei", project, "--snel"}, "Onbekende optie \"--snel\"."},
        {{"--groei", project, "--groei-per-jaar"}, "Geef na --groei-per-jaar een percentage op."},
        {{"--groei", project, "--groei-per-jaar", "1,505"},
         "\"1,505\" na --groei-per-jaar is geen percentage in honderdsten, zoals 1,5 of 2.25."},
        {{"--groei", project, "--groei-per-jaar", "2%"},
         "\"2%\" na --groei-per-jaar is geen percentage in honderdsten, zoals 1,5 of 2.25."},
        {{"--groei", project, "--groei-per-jaar", "25,01"}, "De groei per jaar is -10,00 tot en met 25,00 procent."},
        {{"--groei", project, "--groei-per-jaar", "-10.5"}, "De groei per jaar is -10,00 tot en met 25,00 procent."},
        {{"--groei", project, "--basisjaar"}, "Geef na --basisjaar een jaar op."},
        {{"--groei", project, "--basisjaar", "1899"}, "Het basisjaar is een jaar van 1900 tot en met 2200."},
        {{"--groei", project, "--basisjaar", "2030,5"}, "Het basisjaar is een jaar van 1900 tot en met 2200."},
        {{"--groei", project, "--basisjaar", "2026", "--basisjaar", "2027"},
         "De optie --basisjaar is twee keer opgegeven."},
    };
    for (const auto& g : gevallen) {
        const Uitkomst u = Start(g.argumenten);
        EXPECT_EQ(u.afsluitCode, 1) << g.argumenten.join(' ').toStdString();
        // Every --groei message ends with the same pointer to --help, on the same line.
        EXPECT_EQ(u.fout, g.melding + " Zie vandrelo --help.\n");
        EXPECT_EQ(u.uit, "");
    }
}

}  // namespace

namespace {

// Every wrong call of the one parser: the first fault in the line is the
// one told, with exit code 1, nothing on standard output and no file.
TEST(Opdrachtregel, EenVerkeerdeAanroepGeeftZijnMeldingEnAfsluitcode1)
{
    // The usage text is taken from --help, so that --bereken messages, which append the whole
    // usage, can be compared in full.
    const QString uitleg = Start({"--help"}).uit;
    ASSERT_TRUE(uitleg.startsWith("Gebruik:"));
    // Messages for --bereken and for unknown options carry the full usage after a blank line;
    // --groei and --rapport messages carry only the short hint.
    const QString metUitleg = "\n\n" + uitleg;
    const QString zieHelp = " Zie vandrelo --help.\n";
    const QString modules =
        "Slop, Harders, Brilon, Akcelik, Oversteekbaarheid, Groeigevoeligheid, Scenariovergelijking of alle";
    const QString h = Data + "/HardersVoorbeeld.vdl";
    const QString g = Data + "/Groeivoorbeeld.vdl";
    const QString p = Data + "/Rapportvoorbeeld.vdl";
    QTemporaryDir map;
    const QString png = map.filePath("rapport.png");
    // A correct --rapport call, to which cases append a repeated or extra option.
    const QStringList rapport = {"--rapport", p, "--module", "Slop", "--uit", png};

    // Several --rapport messages about --module or --uit end in a plain newline, without the hint.
    const struct {
        QStringList argumenten;
        QString fout;
    } gevallen[] = {
        // Each option twice, whatever lies between and whatever the values.
        {{"--bereken", h, "--bereken", g}, "De optie --bereken is twee keer opgegeven." + metUitleg},
        {{"--groei", g, "--groei"}, "De optie --groei is twee keer opgegeven." + zieHelp},
        {{"--groei", g, "--van", "1", "--van", "2"}, "De optie --van is twee keer opgegeven." + zieHelp},
        {{"--groei", "--tot", "2", g, "--tot", "3"}, "De optie --tot is twee keer opgegeven." + zieHelp},
        {{"--groei", g, "--stap", "0,1", "--stap", "0,1"}, "De optie --stap is twee keer opgegeven." + zieHelp},
        {{"--bereken", "--scenario", "1", h, "--scenario", "1"},
         "De optie --scenario is twee keer opgegeven." + metUitleg},
        {{"--groei", g, "--scenario"}, "Geef na --scenario een scenario op." + zieHelp},
        {rapport + QStringList{"--rapport"}, "De optie --rapport is twee keer opgegeven." + zieHelp},
        {rapport + QStringList{"--module", "Harders"}, "De optie --module is twee keer opgegeven." + zieHelp},
        {rapport + QStringList{"--uit", png}, "De optie --uit is twee keer opgegeven." + zieHelp},
        {rapport + QStringList{"--breedte", "900", "--breedte", "1000"},
         "De optie --breedte is twee keer opgegeven." + zieHelp},
        // Missing values and files.
        {{"--bereken"}, "Geef na --bereken een of meer projectbestanden op." + metUitleg},
        {{"--groei", "--van", "1"}, "Geef na --groei een of meer projectbestanden op." + zieHelp},
        {{"--groei", g, "--van"}, "Geef na --van een factor op." + zieHelp},
        {{"--groei", g, "--tot"}, "Geef na --tot een factor op." + zieHelp},
        {{"--groei", g, "--stap"}, "Geef na --stap een factor op." + zieHelp},
        {{"--rapport"}, "Geef na --rapport een projectbestand op." + zieHelp},
        {{"--rapport", "--module", "Slop", "--uit", png}, "Geef na --rapport een projectbestand op." + zieHelp},
        {{"--rapport", p, "--module"}, "Geef na --module een waarde op." + zieHelp},
        {{"--rapport", p, "--module", "Slop", "--uit"}, "Geef na --uit een waarde op." + zieHelp},
        {rapport + QStringList{"--breedte"}, "Geef na --breedte een waarde op." + zieHelp},
        {{"--rapport", p, "--uit", png}, "Geef met --module de module van het rapport op: " + modules + ".\n"},
        {{"--rapport", p, "--module", "Slop"},
         "Geef met --uit het bestand op dat het rapport wordt, eindigend op .wmf, .pdf, .svg of .png.\n"},
        // Wrong values.
        {{"--groei", g, "--van", "abc"},
         "\"abc\" na --van is geen factor in honderdsten, zoals 0,5 of 1.25." + zieHelp},
        {{"--groei", g, "--stap", "0,005"},
         "\"0,005\" na --stap is geen factor in honderdsten, zoals 0,5 of 1.25." + zieHelp},
        {{"--groei", g, "--van", "-5"}, "De kleinste factor kan niet negatief zijn." + zieHelp},
        {{"--groei", g, "--van", "-"}, "\"-\" na --van is geen factor in honderdsten, zoals 0,5 of 1.25." + zieHelp},
        {{"--groei", g, "--tot", "100,01"}, "De grootste factor is ten hoogste 100,00." + zieHelp},
        {{"--groei", g, "--van", "2", "--tot", "1"}, "De kleinste factor is groter dan de grootste." + zieHelp},
        {{"--groei", g, "--stap", "0"}, "De stap is ten minste 0,01." + zieHelp},
        {rapport + QStringList{"--breedte", "99"},
         "De breedte is een geheel aantal pixels van 100 tot en met 10000." + zieHelp},
        {rapport + QStringList{"--breedte", "10001"},
         "De breedte is een geheel aantal pixels van 100 tot en met 10000." + zieHelp},
        {rapport + QStringList{"--breedte", "8OO"},
         "De breedte is een geheel aantal pixels van 100 tot en met 10000." + zieHelp},
        {{"--rapport", p, "--module", "Rotonde", "--uit", png},
         "Onbekende module \"Rotonde\"; kies " + modules + ".\n"},
        {{"--rapport", p, "--module", "Slop", "--uit", map.filePath("rapport.doc")},
         "Geef met --uit het bestand op dat het rapport wordt, eindigend op .wmf, .pdf, .svg of .png.\n"},
        {{"--rapport", p, "--module", "alle", "--uit", png},
         "De hele bijlage (--module alle) wordt een PDF: geef met --uit een bestand op dat eindigt op .pdf.\n"},
        {{"--rapport", p, h, "--module", "Slop", "--uit", png},
         "Geef na --rapport precies een projectbestand op." + zieHelp},
        // Unknown options, also those of another command or a command not first.
        {{"--onbekend"}, "Onjuiste optie \"--onbekend\"." + metUitleg},
        {{h, "--bereken"}, "Onjuiste optie \"--bereken\"." + metUitleg},
        {{"--bereken", h, "--groei"}, "Onjuiste optie \"--groei\"." + metUitleg},
        {{"--bereken", h, "--van", "1"}, "Onjuiste optie \"--van\"." + metUitleg},
        {{"--groei", g, "--module", "Slop"}, "Onbekende optie \"--module\"." + zieHelp},
        {{"--groei", g, "--help"}, "Onbekende optie \"--help\"." + zieHelp},
        {rapport + QStringList{"--van", "1"}, "Onbekende optie \"--van\"." + zieHelp},
        // In any order, the first fault of the line is told.
        {{"--groei", "--van", "abc", g, "--snel"},
         "\"abc\" na --van is geen factor in honderdsten, zoals 0,5 of 1.25." + zieHelp},
        {{"--groei", g, "--snel", "--van"}, "Onbekende optie \"--snel\"." + zieHelp},
        {{"--groei", g, "--van", "--tot", "2"},
         "\"--tot\" na --van is geen factor in honderdsten, zoals 0,5 of 1.25." + zieHelp},
        {{"--rapport", "--breedte", "12", "--module", "Rotonde", p},
         "De breedte is een geheel aantal pixels van 100 tot en met 10000." + zieHelp},
        {{"--rapport", "--uit", png, "--module", "Rotonde", p},
         "Onbekende module \"Rotonde\"; kies " + modules + ".\n"},
    };
    // An argument after an option that needs a value is taken as that value even when it looks
    // like an option, as --tot after --van shows. A command that does not come first, such as
    // --bereken after a file, is an unknown option.
    for (const auto& geval : gevallen) {
        // Names the failing call in every failure inside this loop.
        SCOPED_TRACE(geval.argumenten.join(' ').toStdString());
        const Uitkomst u = Start(geval.argumenten);
        EXPECT_EQ(u.afsluitCode, 1);
        // Compared as std::string, so a mismatch prints both texts.
        EXPECT_EQ(u.fout.toStdString(), geval.fout.toStdString());
        EXPECT_EQ(u.uit, "");
        // No case may leave a file in the temporary folder, not even the PNG named by a correct
        // --uit.
        EXPECT_TRUE(QDir(map.path()).isEmpty());
    }
}

// Options and files in any order, every option once.
TEST(Opdrachtregel, OptiesEnBestandenInElkeVolgorde)
{
    const QString g = Data + "/Groeivoorbeeld.vdl";
    const QString h = Data + "/HardersVoorbeeld.vdl";
    // Options stand before, between and after the two files, and both files get the same range.
    const Uitkomst groei = Start({"--groei", "--stap", "0,5", g, "--van", "1", h, "--tot", "2"});
    EXPECT_EQ(groei.afsluitCode, 0) << groei.fout.toStdString();
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList regels = groei.uit.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 2);
    // The output lines follow the order of the files.
    for (const auto& [regel, bestand] : {std::pair{regels[0], g}, std::pair{regels[1], h}}) {
        const QJsonObject json = QJsonDocument::fromJson(regel.toUtf8()).object();
        EXPECT_EQ(json.value("Bestand").toString(), bestand);
        const QJsonObject bereik = json.value("Bereik").toObject();
        EXPECT_EQ(bereik.value("Van").toDouble(), 1.0);
        EXPECT_EQ(bereik.value("Tot").toDouble(), 2.0);
        EXPECT_EQ(bereik.value("Stap").toDouble(), 0.5);
    }

    QTemporaryDir map;
    // The lowercase module name "harders" is accepted, with all options before the file.
    const Uitkomst rapport =
        Start({"--rapport", "--breedte", "900", "--uit", map.filePath("r.png"), h, "--module", "harders"},
              {"XDG_CONFIG_HOME=" + map.filePath("instellingen")});
    EXPECT_EQ(rapport.afsluitCode, 0) << rapport.fout.toStdString();
    // The PNG's width follows --breedte.
    EXPECT_EQ(QImage(map.filePath("r.png")).width(), 900);
}

// The commands that only compute load no GUI: Qt names every plugin it
// opens when asked to, as it does for the report, which draws.
TEST(Opdrachtregel, RekenenOpentGeenGrafischePlugins)
{
    const QString project = Data + "/Groeivoorbeeld.vdl";
    for (const QStringList& argumenten : {QStringList{"--bereken", project}, QStringList{"--groei", project}}) {
        // QT_DEBUG_PLUGINS=1 makes Qt report each plugin it loads on standard error, so empty
        // standard error means no plugin was loaded.
        const Uitkomst u = Start(argumenten, {"QT_DEBUG_PLUGINS=1"});
        EXPECT_EQ(u.afsluitCode, 0) << argumenten.first().toStdString();
        EXPECT_EQ(u.fout, "") << argumenten.first().toStdString();
    }
    QTemporaryDir map;
    const Uitkomst rapport = Start({"--rapport", project, "--module", "Slop", "--uit", map.filePath("r.png")},
                                   {"QT_DEBUG_PLUGINS=1", "XDG_CONFIG_HOME=" + map.filePath("instellingen")});
    EXPECT_EQ(rapport.afsluitCode, 0);
    // The report, which draws, loads the platform plugin and Qt reports it, which shows the
    // setting takes effect.
    EXPECT_TRUE(rapport.fout.contains("platforms")) << rapport.fout.toStdString();
}

}  // namespace
