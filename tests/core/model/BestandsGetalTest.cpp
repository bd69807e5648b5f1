/*
 * Tests the number texts of project files and their error messages. RealNaarBestandsTekst writes a
 * double in a general form of at most 15 significant digits with the separator it is given.
 * BestandsTekstNaarReal reads such text back with either separator and clamps magnitudes beyond
 * the double range. GetalInPuntVorm puts typed text in point form, BestandsTekstNaarInt reads
 * 32-bit decimals, and the GeenGeldige…Melding functions build the conversion messages. The
 * round-trip test ties writer and reader together: every written text must read back and then be
 * written again unchanged.
 */
#include "model/BestandsGetal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The cases show where the form switches. 0.00001 is still plain, but 0.0000099 becomes 9.9E-6.
// 999999999999999 is plain, but 1E15 takes an exponent. Negative zero writes as plain "0". The
// exponent has no plus sign and no leading zeros.
TEST(RealNaarBestandsTekst, GeneralFormWithTheGivenSeparator)
{
    // One value with its expected text under a comma and under a point.
    struct Geval {
        double waarde;
        const char* komma;
        const char* punt;
    };
    const Geval gevallen[] = {
        {6.3, "6,3", "6.3"},
        {5.5, "5,5", "5.5"},
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {-2.25, "-2,25", "-2.25"},
        {100.0, "100", "100"},
        {0.1 + 0.2, "0,3", "0.3"},  // 15 digits hide the binary tail
        {1.0 / 3.0, "0,333333333333333", "0.333333333333333"},
        {0.00001, "0,00001", "0.00001"},
        {0.0000099, "9,9E-6", "9.9E-6"},
        {1e-7, "1E-7", "1E-7"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {1e15, "1E15", "1E15"},
        {1.5e20, "1,5E20", "1.5E20"},
        {-2.5e-300, "-2,5E-300", "-2.5E-300"},
    };
    for (const Geval& geval : gevallen) {
        // Streaming the value into the failure message makes a mismatch name its input.
        EXPECT_EQ(vdl::RealNaarBestandsTekst(geval.waarde, ','), geval.komma) << geval.waarde;
        EXPECT_EQ(vdl::RealNaarBestandsTekst(geval.waarde, '.'), geval.punt) << geval.waarde;
    }
}

// The reader accepts blanks around the number, a plus sign, a separator with digits on only one
// side, and either case of E. "1000E-310" must give exactly 1e-307, a normal double, although the
// written exponent alone lies below the normal range.
TEST(BestandsTekstNaarReal, AcceptsACommaOrAPointWhateverTheUsersSeparator)
{
    struct Geval {
        const char* tekst;
        double waarde;
    };
    const Geval gevallen[] = {
        {"6,3", 6.3},       {"6.3", 6.3}, {"  -6,3 ", -6.3},     {" -6.3", -6.3},    {"+,5", 0.5},
        {".5", 0.5},        {"5,", 5.0},  {"5.", 5.0},           {"1,5E20", 1.5e20}, {"1.5E20", 1.5e20},
        {"9,9e-6", 9.9e-6}, {"12", 12.0}, {"1000E-310", 1e-307},
    };
    for (const Geval& geval : gevallen) {
        EXPECT_EQ(vdl::BestandsTekstNaarReal(geval.tekst), geval.waarde) << '"' << geval.tekst << '"';
    }
    // Texts that must be refused: empty or blank, both separators mixed, two separators, letters,
    // an exponent without digits, a lone sign or separator, inf, nan and hex spellings, trailing
    // letters, and a blank inside the number.
    for (const char* fout : {"", "  ", "1.000,5", "1,000.5", "6,3,1", "6.3.1", "abc", "1e", "1E+", ",", ".", "-", "inf",
                             "nan", "0x10", "6,3x", "6 3"}) {
        EXPECT_FALSE(vdl::BestandsTekstNaarReal(fout).has_value()) << '"' << fout << '"';
    }
}

// A typed number keeps its digits as typed; only the blanks, a plus sign and
// the kind of separator go.
TEST(GetalInPuntVorm, KeepsTheDigitsAsTyped)
{
    // "-,5" becomes "-.5" with no zero added, and "007" keeps its leading zeros, since only the
    // separator kind, blanks and a plus sign change.
    const std::pair<const char*, const char*> gevallen[] = {
        {" 7,50 ", "7.50"}, {"7.5", "7.5"}, {"+0,5", "0.5"}, {"-,5", "-.5"}, {"007", "007"}, {"1,5e2", "1.5e2"},
    };
    for (const auto& [tekst, puntVorm] : gevallen)
        EXPECT_EQ(vdl::GetalInPuntVorm(tekst), puntVorm) << '"' << tekst << '"';
    // Refused: no digit at all, a second separator, a blank inside the number, or a unit behind
    // it.
    for (const char* fout : {"", " ", ",", "-", "7,5,", "7 5", "7,5m"})
        EXPECT_FALSE(vdl::GetalInPuntVorm(fout).has_value()) << '"' << fout << '"';
}

// Too large a magnitude becomes ±max instead of infinity, and too small a one becomes zero. The
// exponent of twenty digits must be read without overflowing. "0E999" stays zero and is not
// clamped. 400 zeros followed by E-10 still lie above max.
TEST(BestandsTekstNaarReal, BeyondTheDoubleRangeIsTheLargestDoubleAndBelowItZero)
{
    const double grootste = std::numeric_limits<double>::max();
    struct Geval {
        std::string tekst;
        double waarde;
    };
    const Geval gevallen[] = {
        {"1E999", grootste},
        {"-1E999", -grootste},
        {"1,79769313486232E308", grootste},  // the largest double as the file writes it
        {"1" + std::string(400, '0'), grootste},
        {"1" + std::string(400, '0') + "E-10", grootste},
        {"1E99999999999999999999", grootste},
        {"1E-400", 0.0},
        {"-1E-400", 0.0},
        {"0," + std::string(400, '0') + "1", 0.0},
        {"0,001E-99999999999999999999", 0.0},
        {"0E999", 0.0},
    };
    for (const Geval& geval : gevallen) {
        const auto gelezen = vdl::BestandsTekstNaarReal(geval.tekst);
        // ASSERT ends the test here, because the next line dereferences the optional.
        ASSERT_TRUE(gelezen.has_value()) << geval.tekst;
        EXPECT_EQ(*gelezen, geval.waarde) << geval.tekst;
    }
}

// Infinities and NaN are included because the writer maps them to finite text: infinity to the
// largest double's text, NaN to "0". Their text must therefore also read back and stay stable.
TEST(BestandsTekstNaarReal, ReadsBackEveryWrittenValueAndTheTextThenStaysTheSame)
{
    const double grootste = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double waarde : {6.3, 0.1 + 0.2, 1.0 / 3.0, 1e-7, 1.5e20, -123.456, 0.00001, grootste, -grootste,
                                std::nextafter(grootste, 0.0), std::numeric_limits<double>::denorm_min(), 1.2345e-310,
                                inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        for (const char scheiding : {',', '.'}) {
            const std::string eerste = vdl::RealNaarBestandsTekst(waarde, scheiding);
            const auto gelezen = vdl::BestandsTekstNaarReal(eerste);
            ASSERT_TRUE(gelezen.has_value()) << eerste;
            // The closeness check is skipped for non-finite values and for magnitudes at or below
            // 1e-300, where subnormals hold too few bits for a relative bound of 1e-14.
            if (std::isfinite(waarde) && std::fabs(waarde) > 1e-300) {
                EXPECT_NEAR(*gelezen, waarde, std::fabs(waarde) * 1e-14) << eerste;
            }
            // A second write of what was read must give the same text.
            EXPECT_EQ(vdl::RealNaarBestandsTekst(*gelezen, scheiding), eerste) << "the text must stay stable";
        }
    }
    EXPECT_EQ(vdl::RealNaarBestandsTekst(inf, ','), "1,79769313486232E308");
    EXPECT_EQ(vdl::RealNaarBestandsTekst(-inf, '.'), "-1.79769313486232E308");
    EXPECT_EQ(vdl::RealNaarBestandsTekst(std::numeric_limits<double>::quiet_NaN(), ','), "0");
}

// Control bytes show as \x with two uppercase hex digits. The string is built with an explicit
// length of 14 so that its NUL byte is part of the value. The integer message puts the value in
// doubled quotes, the real message in single ones.
TEST(GeenGeldigeMelding, ShowsTheValueWithControlCharactersEscaped)
{
    EXPECT_EQ(vdl::GeenGeldigeRealMelding(std::string("6\0,3 en verder", 14)),
              "'6\\x00,3 en verder' is not a valid floating point value");
    EXPECT_EQ(vdl::GeenGeldigeIntegerMelding("1\x1B[2J\t2\x7F"),
              "''1\\x1B[2J\\x092\\x7F'' is not a valid integer value");
}

// A value of megabytes (a file of one long line) would keep the message
// dialog busy for minutes: beyond 200 characters it shows the first 200.
TEST(GeenGeldigeMelding, ALongValueShowsItsStart)
{
    // Exactly 200 characters show in full with no ellipsis. The 201st character starts the cut to
    // 200 plus "...".
    const std::string tweehonderd(200, '7');
    EXPECT_EQ(vdl::GeenGeldigeIntegerMelding(tweehonderd), "''" + tweehonderd + "'' is not a valid integer value");
    EXPECT_EQ(vdl::GeenGeldigeIntegerMelding(tweehonderd + "x" + std::string(5000000, '7')),
              "''" + tweehonderd + "...'' is not a valid integer value");
    // Escapes count as they show (50 NUL bytes fill the 200); a character
    // is never cut in two.
    std::string nullen;
    // Each NUL shows as four characters, so 50 of them fill the 200. Sixty NULs show as 50 escapes
    // and "...".
    for (int i = 0; i < 50; ++i)
        nullen += "\\x00";
    EXPECT_EQ(vdl::GeenGeldigeRealMelding(std::string(60, '\0')),
              "'" + nullen + "...' is not a valid floating point value");
    std::string e;
    // In UTF-8 each é is two bytes, so 150 of them make 300 bytes. The expected text keeps the
    // first 200 bytes, which are exactly 100 whole characters.
    for (int i = 0; i < 150; ++i)
        e += "\u00E9";
    EXPECT_EQ(vdl::GeenGeldigeRealMelding(e), "'" + e.substr(0, 200) + "...' is not a valid floating point value");
}

// Unlike the real reader, leading blanks pass but a trailing blank fails. The range is exactly
// that of int32_t: 2147483648 and -2147483649 are refused. Only one sign is allowed, and a
// separator or hex prefix is refused.
TEST(BestandsTekstNaarInt, DecimalIntegersOf32Bits)
{
    EXPECT_EQ(vdl::BestandsTekstNaarInt("0"), 0);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("-45"), -45);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("+7"), 7);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("  12"), 12);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("2147483647"), 2147483647);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* fout : {"", " ", "12a", "12 ", "1,5", "2147483648", "-2147483649", "99999999999999999999", "--1",
                             "+-1", "-+1", "-", "0x1F"}) {
        EXPECT_FALSE(vdl::BestandsTekstNaarInt(fout).has_value()) << '"' << fout << '"';
    }
}

}  // namespace
