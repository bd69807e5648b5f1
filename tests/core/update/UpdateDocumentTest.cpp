/*
 * Checks the reading of an update document and the version helpers. AangekondigdeVersie splits
 * lines at CR, LF or CR LF and takes the last line containing the program name followed by "Ver=".
 * It returns the trimmed text between that line's first '=' and the following '#', but only when
 * it is digits joined by single dots and no longer than GrootsteVersieLengte, else an empty
 * string. BuildNummer reads the part after the last dot, UpdateBeschikbaar compares it with the
 * running build, and UserAgentToevoeging builds a short tag.
 */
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
        {"anywhere in the line", "<p>VandreloVer=3.1.0.80#</p>", "3.1.0.80"},
        {"cut after the line's first =, which is no version", "<p class=x>VandreloVer=3.1.0.80#</p>", ""},
        {"no hash: no version", "VandreloVer=3.1.0.80", ""},
        {"last matching line wins", "VandreloVer=3.1.0.80#\nVandreloVer=3.1.0.90#", "3.1.0.90"},
        {"last matching line wins even without hash", "VandreloVer=3.1.0.80#\nVandreloVer=3.1.0.90", ""},
        {"name is case-sensitive", "vandreloVer=3.1.0.80#\nVANDRELOVER=3.1.0.81#", ""},
        {"another program's line", "PelvaroVer=3.1.0.80#", ""},
        {"empty document", "", ""},
        {"only line breaks", "\r\n\r\n\n\r", ""},
        {"hash first", "VandreloVer=#3.1.0.80", ""},
        {"last matching line wins even when it is no version", "VandreloVer=3.1.0.80#\nVandreloVer=nieuw#", ""},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.omschrijving);
        EXPECT_EQ(vdl::AangekondigdeVersie(geval.document, "Vandrelo"), geval.versie);
    }
}

// The settings keep what counts as a version and the updates window shows
// it: only numbers and single dots, and not too long for either.
TEST(AangekondigdeVersie, TeltAlleenAlsVersie)
{
    using namespace std::string_literals;
    const std::string veertigCijfers(vdl::GrootsteVersieLengte, '9');
    struct Geval {
        const char* omschrijving;
        std::string versie;
        bool telt;
    };
    // The NUL case uses the s suffix so the string keeps its bytes past the NUL; built from a
    // plain char pointer it would stop at "3.1.0", which counts as a version.
    const Geval gevallen[] = {
        {"one number", "74", true},
        {"the longest that counts", veertigCijfers, true},
        {"one character more", veertigCijfers + "9", false},
        {"an answer of 64 KiB", std::string(64 * 1024 - 20, '8'), false},
        {"a letter", "3.1.0.80a", false},
        {"a blank inside", "3.1.0. 80", false},
        {"a NUL inside", "3.1.0\0.80"s, false},
        {"an escape sequence inside", "3.1\x1b[2J.0.80", false},
        {"a line of markup", "<b>3.1.0.80</b>", false},
        {"two dots", "3..1", false},
        {"a dot first", ".3.1", false},
        {"a dot last", "3.1.", false},
        {"only a dot", ".", false},
        {"Windows-1252 digits", "\xB2.\xB3", false},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.omschrijving);
        // Each candidate is wrapped into a full line; the result must be the candidate unchanged
        // or empty.
        EXPECT_EQ(vdl::AangekondigdeVersie("VandreloVer=" + geval.versie + "#", "Vandrelo"),
                  geval.telt ? geval.versie : std::string());
    }
}

TEST(BuildNummer, DeelNaDeLaatstePunt)
{
    struct Geval {
        const char* versie;
        int build;
    };
    // A leading blank is accepted and a minus sign read, but a trailing letter or a number as long
    // as 99999999999 gives 0.
    const Geval gevallen[] = {
        {"3.1.0.80", 80}, {"3.2.0.10", 10},  {"74", 74},       {"3.1.0.", 0}, {"3.1.0.x", 0},
        {"3.1.0.8a", 0},  {"3.1.0. 81", 81}, {"3.1.0.-5", -5}, {"", 0},       {"3.1.0.99999999999", 0},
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
    // The expected tags show the name cut to "Van", the four version parts, the system number, and
    // D0 or D1 for the last argument.
    EXPECT_EQ(vdl::UserAgentToevoeging("Vandrelo", {3, 1, 0, 73}, 19045, false), "Van_3.1.0.73_19045_D0");
    EXPECT_EQ(vdl::UserAgentToevoeging("Vandrelo", {3, 1, 0, 73}, 0, true), "Van_3.1.0.73_0_D1");
}

}  // namespace
