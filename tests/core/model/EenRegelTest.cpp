#include "model/EenRegel.h"

#include <gtest/gtest.h>

#include <string>

// The rule works on UTF-8: a control character of two or three bytes is one
// blank, and letters of several bytes are never cut.
TEST(EenRegel, StuurtekensWordenEenBlancoLettersBlijvenHeel)
{
    const struct {
        std::string tekst;
        std::string regel;
    } gevallen[] = {
        {"Kruispunt Kerkweg / Dorpsstraat", "Kruispunt Kerkweg / Dorpsstraat"},
        {"Akçelik, één, € ⅓ 😀", "Akçelik, één, € ⅓ 😀"},
        {"a\r\nb\n\nc\rd", "a b  c d"},
        {"a\tb\x01"
         "c\x7F"
         "d",
         "a b c d"},
        {std::string("nul\0nul", 7), "nul nul"},
        {"a\u0085b\u0081c\u009F", "a b c "},           // C1 controls, as Windows-1252 reads 0x81
        {"a\u2028b\u2029c", "a b c"},                  // line and paragraph separator
        {"\u00A0\u2027\u202A", "\u00A0\u2027\u202A"},  // neighbours that break no line
        {"\xC2", "\xC2"},                              // a cut-off sequence stays as it is
        {"\xE9t\xE9", "\xE9t\xE9"},                    // bytes that are no UTF-8 stay
        {"", ""},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(vdl::EenRegel(geval.tekst), geval.regel) << geval.tekst;
        EXPECT_EQ(vdl::IsEenRegel(geval.tekst), geval.tekst == geval.regel) << geval.tekst;
    }
}
