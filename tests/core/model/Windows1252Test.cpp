/*
 * Tests conversion between UTF-8 and Windows-1252 bytes in both directions. It covers characters
 * the code page lacks, broken UTF-8 input, and bytes the code page leaves unassigned.
 */
#include "model/Windows1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, SpecialRangeAndLatin1BothWays)
{
    struct Geval {
        const char* utf8;
        const char* bytes;
    };
    const Geval gevallen[] = {
        {"abc = 1", "abc = 1"},
        {"€", "\x80"},
        {"‚ƒ„…†‡ˆ‰Š‹Œ", "\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C"},
        {"Ž‘’“”•–—˜™š›œžŸ", "\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        {"\u00A0é ë ç ÿ", "\xA0\xE9 \xEB \xE7 \xFF"},
    };
    // Each pair is checked in both directions, so the table doubles as a round-trip test.
    for (const Geval& geval : gevallen) {
        EXPECT_EQ(vdl::NaarWindows1252(geval.utf8), geval.bytes) << geval.utf8;
        EXPECT_EQ(vdl::VanWindows1252(geval.bytes), geval.utf8) << geval.utf8;
    }
}

TEST(Windows1252, UnrepresentableCharactersBecomeOneQuestionMarkEach)
{
    // The literals are split where a hex escape is followed by a letter from a to f; otherwise the
    // escape would absorb that letter.
    EXPECT_EQ(vdl::NaarWindows1252("Łódź"),
              "?\xF3"
              "d?");
    // One "?" per character, however many UTF-8 bytes it takes: four for the emoji, three for each
    // of the next two.
    EXPECT_EQ(vdl::NaarWindows1252("a😀b"), "a?b");
    EXPECT_EQ(vdl::NaarWindows1252("漢字\r\n"), "??\r\n");
}

TEST(Windows1252, BrokenUtf8DoesNotSwallowTheRestOfTheLine)
{
    EXPECT_EQ(vdl::NaarWindows1252("a\xC3"
                                   "b"),
              "a?b");
    const std::string afgebroken = vdl::NaarWindows1252(
        "a\xE2\x82"
        "b\r\n");
    EXPECT_EQ(afgebroken.front(), 'a');
    EXPECT_NE(afgebroken.find('?'), std::string::npos);
    // Only some "?" is required, not how many, but the "b" and the line end after the cut-off
    // sequence must survive.
    EXPECT_EQ(afgebroken.substr(afgebroken.size() - 3), "b\r\n");
}

TEST(Windows1252, UnassignedBytesReadAsTheirControlCodes)
{
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character; they must still
    // read as something, never vanish.
    const std::string gelezen = vdl::VanWindows1252("x\x81y");
    EXPECT_EQ(gelezen, "x\u0081y");
}

}  // namespace
