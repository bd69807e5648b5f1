#include "update/UpdateDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AangekondigdeVersie, LeestDeVersieRegel)
{
    struct Geval {
        const char* omschrijving;
        std::string document;
        const char* versie;
    };
    const Geval gevallen[] = {
        {"one line", "VandreloVer=3.1.0.80#", "3.1.0.80"},
        {"among other lines, CR LF", "<html>\r\nPelvaroVer=2.0.0.5#\r\nVandreloVer=3.1.0.80#\r\n</html>\r\n",
         "3.1.0.80"},
        {"LF only", "a\nVandreloVer=3.1.0.81#\nb", "3.1.0.81"},
        {"CR only", "a\rVandreloVer=3.1.0.82#\rb", "3.1.0.82"},
        {"text after the hash", "VandreloVer=3.1.0.80#<br>", "3.1.0.80"},
        {"blanks and tabs trimmed", "VandreloVer=  3.1.0.80\t #", "3.1.0.80"},
        {"anywhere in the line, cut after the first =", "<p class=x>VandreloVer=3.1.0.80#</p>",
         "x>VandreloVer=3.1.0.80"},
        {"no hash: no version", "VandreloVer=3.1.0.80", ""},
        {"last matching line wins", "VandreloVer=3.1.0.80#\nVandreloVer=3.1.0.90#", "3.1.0.90"},
        {"last matching line wins even without hash", "VandreloVer=3.1.0.80#\nVandreloVer=3.1.0.90", ""},
        {"name is case-sensitive", "vandreloVer=3.1.0.80#\nVANDRELOVER=3.1.0.81#", ""},
        {"another program's line", "PelvaroVer=3.1.0.80#", ""},
        {"empty document", "", ""},
        {"only line breaks", "\r\n\r\n\n\r", ""},
        {"hash first", "VandreloVer=#3.1.0.80", ""},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.omschrijving);
        EXPECT_EQ(vdl::AangekondigdeVersie(geval.document, "Vandrelo"), geval.versie);
    }
}

// Only blanks and control characters at the ends are trimmed: a NUL inside
// the version stays where it is.
TEST(AangekondigdeVersie, NulInDeVersieBlijftStaan)
{
    const std::string document("VandreloVer=3.1.0\0.80#", 22);
    EXPECT_EQ(vdl::AangekondigdeVersie(document, "Vandrelo"), std::string("3.1.0\0.80", 9));
}

TEST(BuildNummer, DeelNaDeLaatstePunt)
{
    struct Geval {
        const char* versie;
        int build;
    };
    const Geval gevallen[] = {
        {"3.1.0.80", 80}, {"3.2.0.10", 10}, {"74", 74},       {"3.1.0.", 0},
        {"3.1.0.x", 0},   {"3.1.0.8a", 0},  {"3.1.0. 81", 81}, {"3.1.0.-5", -5},
        {"", 0},          {"3.1.0.99999999999", 0},
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(vdl::BuildNummer(geval.versie), geval.build) << geval.versie;
}

TEST(UpdateBeschikbaar, AlleenEenHogerBuildNummerTelt)
{
    EXPECT_TRUE(vdl::UpdateBeschikbaar("3.1.0.80", 73));
    EXPECT_FALSE(vdl::UpdateBeschikbaar("3.1.0.73", 73));
    EXPECT_FALSE(vdl::UpdateBeschikbaar("3.2.0.10", 73));
    EXPECT_FALSE(vdl::UpdateBeschikbaar("rubbish", 73));
    EXPECT_FALSE(vdl::UpdateBeschikbaar("3.1.0.80", 0));
}

TEST(UserAgentToevoeging, NaamVersieSysteemEnThema)
{
    EXPECT_EQ(vdl::UserAgentToevoeging("Vandrelo", {3, 1, 0, 73}, 19045, false), "Van_3.1.0.73_19045_D0");
    EXPECT_EQ(vdl::UserAgentToevoeging("Vandrelo", {3, 1, 0, 73}, 0, true), "Van_3.1.0.73_0_D1");
}

}  // namespace
