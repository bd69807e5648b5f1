#include "app/cli/ProgrammaStarten.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

const QString Data = VANDRELO_TEST_DATA;

TEST(Opdrachtregel, BerekenPrintsTheHardersWorkedExample)
{
    const Uitkomst u = Start({"--bereken", Data + "/HardersVoorbeeld.vdl"});
    EXPECT_EQ(u.afsluitCode, 0);
    EXPECT_EQ(u.fout, "");
    EXPECT_TRUE(u.uit.endsWith("}\n"));
    EXPECT_EQ(u.uit.count('\n'), 1);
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
    EXPECT_EQ(u.afsluitCode, 2);
    const QString melding = "Kan bestand \"" + ontbreekt + "\" niet openen.";
    EXPECT_EQ(u.fout, melding + "\n");

    const QStringList regels = u.uit.split('\n');
    ASSERT_EQ(regels.size(), 4) << u.uit.toStdString();
    EXPECT_TRUE(regels[0].startsWith("{\"Bestand\": \"" + a + "\", \"Slop\": {")) << regels[0].toStdString();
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
    const QByteArray inhoud = standaard.readAll()
                                  .replace("Slop8eUur=6,3", "Slop8eUur=12,5")
                                  .replace("OverstBreedteRijbaan=0", "OverstBreedteRijbaan=7,5")
                                  .replace("SlopIntenArm1=0", "SlopIntenArm1=9000")
                                  .replace("OverstMvtIntRijbaan=0", "OverstMvtIntRijbaan=600");
    QTemporaryDir map;
    const QString komma = map.filePath("komma.vdl");
    const QString punt = map.filePath("punt.vdl");
    const QByteArray metPunt = QByteArray(inhoud).replace("=12,5", "=12.5").replace("=7,5", "=7.5");
    for (const auto& [naam, bytes] : {std::pair{komma, inhoud}, std::pair{punt, metPunt}}) {
        QFile bestand(naam);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(bytes);
    }

    QStringList uitkomsten;
    for (const QString taal : {"C", "nl_NL.UTF-8", "en_US.UTF-8"}) {
        const Uitkomst u = Start({"--bereken", komma, punt}, {"LC_ALL=" + taal, "LANG=" + taal});
        EXPECT_EQ(u.afsluitCode, 0) << taal.toStdString() << ": " << u.fout.toStdString();
        const QStringList regels = u.uit.split('\n');
        ASSERT_EQ(regels.size(), 3) << u.uit.toStdString();
        QString kommaRegel = regels[0];
        QString puntRegel = regels[1];
        kommaRegel.replace(komma, "X");
        puntRegel.replace(punt, "X");
        EXPECT_EQ(kommaRegel, puntRegel) << taal.toStdString();
        EXPECT_TRUE(kommaRegel.contains(R"("Oversteeklengte": "7,5")")) << kommaRegel.toStdString();
        uitkomsten << kommaRegel;
    }
    EXPECT_EQ(uitkomsten.count(uitkomsten.front()), uitkomsten.size());
}

// An option the program does not know must neither start a window nor be
// taken for a file.
TEST(Opdrachtregel, UnknownOptionGivesTheUsageOnStandardErrorAndExitCode1)
{
    const QStringList gevallen[] = {
        {"--onbekend"},
        {"--"},
        {Data + "/Standaard.vdl", "--versie"},
        {"--bereken", Data + "/Standaard.vdl", "--snel"},
    };
    for (const QStringList& argumenten : gevallen) {
        const Uitkomst u = Start(argumenten);
        EXPECT_EQ(u.afsluitCode, 1) << argumenten.join(' ').toStdString();
        EXPECT_TRUE(u.fout.startsWith("Onjuiste optie \"" + argumenten.back() + "\".\n\nGebruik:\n"))
            << u.fout.toStdString();
        EXPECT_EQ(u.uit, "");
    }
}

TEST(Opdrachtregel, HelpAndWrongUse)
{
    const Uitkomst hulp = Start({"--help"});
    EXPECT_EQ(hulp.afsluitCode, 0);
    EXPECT_TRUE(hulp.uit.startsWith("Gebruik:"));
    EXPECT_TRUE(hulp.uit.contains("--bereken"));

    const Uitkomst zonderBestand = Start({"--bereken"});
    EXPECT_EQ(zonderBestand.afsluitCode, 1);
    EXPECT_TRUE(zonderBestand.fout.startsWith("Geef na --bereken een of meer projectbestanden op."));
    EXPECT_EQ(zonderBestand.uit, "");
}

}  // namespace

namespace {

TEST(Opdrachtregel, GroeiPrintsOneJsonDocumentPerProject)
{
    const Uitkomst u =
        Start({"--groei", Data + "/Groeivoorbeeld.vdl", "--van", "0,9", "--tot", "2.5", "--stap", "0,1"});
    EXPECT_EQ(u.afsluitCode, 0) << u.fout.toStdString();
    EXPECT_EQ(u.fout, "");
    EXPECT_EQ(u.uit.count('\n'), 1);
    const QJsonObject groei = QJsonDocument::fromJson(u.uit.toUtf8()).object();
    EXPECT_EQ(groei.value("Bereik").toObject().value("Van").toDouble(), 0.9);
    const QJsonArray curve = groei.value("Akcelik").toObject().value("Curve").toArray();
    ASSERT_EQ(curve.size(), 17);
    EXPECT_EQ(curve.last().toObject().value("Factor").toDouble(), 2.5);
    // Steps of 0,1 pass 1,9 and then 2,0, where x reaches 1,00.
    const QJsonObject grens = groei.value("Akcelik").toObject().value("Grenzen").toArray().first().toObject();
    EXPECT_EQ(grens.value("Kritiek").toString(), "2,00");
}

TEST(Opdrachtregel, GroeiRefusesAWrongRange)
{
    const QString project = Data + "/Groeivoorbeeld.vdl";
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
    };
    for (const auto& g : gevallen) {
        const Uitkomst u = Start(g.argumenten);
        EXPECT_EQ(u.afsluitCode, 1) << g.argumenten.join(' ').toStdString();
        EXPECT_EQ(u.fout, g.melding + " Zie vandrelo --help.\n");
        EXPECT_EQ(u.uit, "");
    }
}

}  // namespace
