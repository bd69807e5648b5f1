#include "app/cli/ProgrammaStarten.h"

#include <gtest/gtest.h>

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

TEST(Opdrachtregel, MissingFileGivesTheDutchMessageAndExitCode2)
{
    const QString ontbreekt = Data + "/bestaat-niet.vdl";
    const Uitkomst u = Start({"--bereken", ontbreekt, Data + "/HardersVoorbeeld.vdl"});
    EXPECT_EQ(u.afsluitCode, 2);
    EXPECT_EQ(u.fout, "Kan bestand \"" + ontbreekt + "\" niet openen.\n");
    EXPECT_EQ(u.uit.count('\n'), 1) << "the readable file is still computed";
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
