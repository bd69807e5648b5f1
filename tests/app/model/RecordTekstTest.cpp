/*
 * Checks that EenRegel and RecordTekst turn each line break and control character into one space
 * and keep all other text as it is.
 */
#include "model/RecordTekst.h"

#include <gtest/gtest.h>

TEST(RecordTekst, RegelovergangenEnStuurtekensWordenEenBlanco)
{
    // CR LF counts as one break, but two LFs give two spaces. The "\x01" and "\x7f" literals are
    // split because a following "c" or "d" would otherwise be read as more hex digits of the
    // escape.
    const struct {
        QString ingevoerd;
        QString opgeslagen;
    } gevallen[] = {
        {"Bijlage 2\nBestandsversie=0", "Bijlage 2 Bestandsversie=0"},
        {"Bijlage 2\r\nBestandsversie=0", "Bijlage 2 Bestandsversie=0"},
        {"a\rb\n\nc", "a b  c"},
        {"a\tb\x01"
         "c\x7f"
         "d",
         "a b c d"},
        {QString("a") + QChar(0x85) + "b" + QChar(0x2028) + "c" + QChar(0x2029), "a b c "},
        {"Kruispunt Kerkweg / Dorpsstraat (Akçelik, één)", "Kruispunt Kerkweg / Dorpsstraat (Akçelik, één)"},
        {"", ""},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(EenRegel(geval.ingevoerd), geval.opgeslagen) << geval.ingevoerd.toStdString();
        EXPECT_EQ(RecordTekst(geval.ingevoerd), geval.opgeslagen.toStdString());
    }
}
