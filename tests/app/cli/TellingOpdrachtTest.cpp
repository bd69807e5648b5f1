/*
 * Tests the command-line option --telling, which reads a tab-separated traffic count, picks one
 * hour from it and writes the intensities per direction into a project file. Each test gets a
 * fixture with a fresh temporary folder, a count file of five quarter rows and a copy of
 * Standaard.vdl as the project. Start runs the program and gives its exit code, standard output
 * and standard error. One test checks what is printed and what is saved. The other test checks
 * that each wrong call fails with its own message and leaves the project unchanged.
 */
#include "ProgrammaStarten.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Set at compile time as a macro; Standaard.vdl is copied from this folder into every test's
// project.
const QString Data = VANDRELO_TEST_DATA;

// A file that cannot be opened yields an empty array, so a missing project compares like an empty
// one.
QByteArray Inhoud(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

class TellingOpdracht : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        telling = map.filePath("telling.csv");
        project = map.filePath("project.vdl");
        QFile csv(telling);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // Cells copied from a spreadsheet: tabs, a date column, quarters.
        csv.write(
            "Datum\tTijd\tAuto R4\tVracht R4\tAuto R12\n"
            "12-3-2026\t17:00\t10\t1\t5\n"
            "12-3-2026\t17:15\t12\t2\t6\n"
            "12-3-2026\t17:30\t14\t1\t7\n"
            "12-3-2026\t17:45\t16\t0\t8\n"
            "12-3-2026\t18:00\t8\t0\t3\n");
        csv.close();
        // QFile::copy refuses an existing target; the folder is new for each test, so the copy
        // only fails if the sample is missing.
        ASSERT_TRUE(QFile::copy(Data + "/Standaard.vdl", project));
    }

    QTemporaryDir map;
    QString telling;
    QString project;
};

// The options of --telling in any order; the project is written, the line
// tells the hour and the intensities.
TEST_F(TellingOpdracht, ZetHetSpitsuurInHetProject)
{
    // --uur comes before the count file, which shows the options may come in any order; "#5=12"
    // names the fifth column by position (Auto R12) and sends it to direction 12.
    const Uitkomst u = Start({"--telling", "--uur", "17:00", telling, "--kolommen",
                              "Auto R4=4, Vracht R4=R4:zwaar, #5=12", "--project", project, "--modules", "Harders"});
    ASSERT_EQ(u.afsluitCode, 0) << u.fout.toStdString();
    EXPECT_EQ(u.fout, "");
    const QStringList regels = u.uit.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 1);
    const QJsonObject json = QJsonDocument::fromJson(regels[0].toUtf8()).object();
    // The hour from 17:00 takes the rows 17:00 to 17:45, and the 18:00 row stays out; the weekday
    // comes from the date column.
    EXPECT_EQ(json.value("Uur").toString(), "donderdag 12-3-2026 van 17.00 tot 18.00 uur");
    // R4: 10+12+14+16 cars and 1+2+1 lorries of 2 pae; R12: 5+6+7+8.
    const QJsonArray intensiteiten = json.value("Intensiteiten").toArray();
    // One entry per direction: index i holds direction i+1, so index 3 matches HardersIntenDS4 and
    // index 11 matches HardersIntenDS12.
    ASSERT_EQ(intensiteiten.size(), 12);
    // 10+12+14+16 = 52 cars plus (1+2+1)×2 = 8 gives 60; for index 11, 5+6+7+8 gives 26.
    EXPECT_EQ(intensiteiten[3].toInt(), 60);
    EXPECT_EQ(intensiteiten[11].toInt(), 26);

    const QByteArray opgeslagen = Inhoud(project);
    // The CR LF on both sides makes each key match a whole line of the project file, not the start
    // of a longer key.
    EXPECT_TRUE(opgeslagen.contains("\r\nHardersIntenDS4=60\r\n"));
    EXPECT_TRUE(opgeslagen.contains("\r\nHardersIntenDS12=26\r\n"));
    EXPECT_TRUE(opgeslagen.contains("\r\nHardersTelling=donderdag 12-3-2026 van 17.00 tot 18.00 uur\r\n"));
    // Only Harders was named with --modules, so Brilon's direction 4 stays at 0 instead of 60.
    EXPECT_TRUE(opgeslagen.contains("\r\nBrilonIntenR4=0\r\n"));
}

TEST_F(TellingOpdracht, EenVerkeerdeAanroepLaatHetProjectStaan)
{
    // Read once before any call; each case below must leave these exact bytes.
    const QByteArray voor = Inhoud(project);
    // Only usage errors end with this pointer to the help; the column error and the open error end
    // without it.
    const QString zieHelp = " Zie vandrelo --help.\n";
    const struct {
        QStringList argumenten;
        int code;
        QString fout;
    } gevallen[] = {
        {{"--telling"}, 1, "Geef na --telling een telling op." + zieHelp},
        {{"--telling", telling}, 1, "Geef met --project het projectbestand op waar de telling in komt." + zieHelp},
        {{"--telling", telling, "--project"}, 1, "Geef na --project een projectbestand op." + zieHelp},
        {{"--telling", telling, telling, "--project", project},
         1,
         "Geef na --telling precies een telling op." + zieHelp},
        {{"--telling", telling, "--project", project, "--uur", "17:00", "--uur", "17:15"},
         1,
         "De optie --uur is twee keer opgegeven." + zieHelp},
        {{"--telling", telling, "--project", project, "--module", "Harders"},
         1,
         "Onbekende optie \"--module\"." + zieHelp},
        {{"--telling", telling, "--project", project},
         1,
         "Geen kolom van de telling hoort bij een richting; geef met --kolommen op welke kolom bij welke richting "
         "hoort, zoals --kolommen \"Auto R1=1:licht,Vracht R1=1:zwaar\".\n"},
        {{"--telling", map.filePath("geen.csv"), "--project", project},
         2,
         "Kan telling \"" + map.filePath("geen.csv") + "\" niet openen.\n"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.argumenten.join(' ').toStdString());
        const Uitkomst u = Start(geval.argumenten);
        EXPECT_EQ(u.afsluitCode, geval.code);
        EXPECT_EQ(u.fout.toStdString(), geval.fout.toStdString());
        EXPECT_EQ(u.uit, "");
        // Checked after every case, so SCOPED_TRACE shows which call touched the project.
        EXPECT_EQ(Inhoud(project), voor);
    }
}

}  // namespace
