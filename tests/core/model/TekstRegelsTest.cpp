/*
 * Tests how TekstRegels splits text into lines: CRLF, LF and a lone CR each end a line, a final
 * line end adds no empty line, and empty text gives no lines.
 */
#include "model/TekstRegels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TekstRegels, EndsAtCrLfLfOrALoneCr)
{
    struct Geval {
        std::string tekst;
        std::vector<std::string_view> regels;
    };
    // "\n\r" counts as two line ends because only CR followed by LF pairs up. The NUL case is
    // built with an explicit length so the byte stays inside its line.
    const Geval gevallen[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\n\nb\r\rc", {"a", "", "b", "", "c"}},
        {std::string("a\0b\r\n", 5), {std::string_view("a\0b", 3)}},
    };
    for (const Geval& geval : gevallen) {
        EXPECT_EQ(vdl::TekstRegels(geval.tekst), geval.regels) << testing::PrintToString(geval.tekst);
    }
}

}  // namespace
