/*
 * Tests the two comma-number functions through parameterised suites. RealToString formats a double
 * with a fixed count of decimals and a comma, and writes "n.b." for NaN and infinities.
 * StringToReal reads comma text, clamps values beyond the double range, and on bad text returns a
 * number instead of failing. Each case struct has a PrintTo overload so that a failing case prints
 * readably.
 */
#include "model/GetalTekst.h"

#include <gtest/gtest.h>

#include <limits>

using vdl::RealToString;
using vdl::StringToReal;

// One formatting case: the value, its decimal count and the expected text.
struct RealToStringGeval {
    double alfa;
    int decimalen;
    const char* tekst;
};

// Googletest finds this overload through argument-dependent lookup and prints the parameter with
// it, instead of as raw bytes.
void PrintTo(const RealToStringGeval& g, std::ostream* os)
{
    *os << g.alfa << " met " << g.decimalen;
}

class RealToStringTest : public testing::TestWithParam<RealToStringGeval> {};

// Each instantiated value becomes one test, and GetParam gives its case.
TEST_P(RealToStringTest, GeeftVasteDecimalenMetKomma)
{
    const auto& g = GetParam();
    EXPECT_EQ(RealToString(g.alfa, g.decimalen), g.tekst);
}

// Halves are rounded to even on the exact stored value. 2.5 gives 2 and 3.5 gives 4, and the exact
// 0.125 and 0.375 give 0,12 and 0,38. As doubles, 0.35, 0.15 and 2.675 lie just below their half
// and round down. 0.45 lies just above and rounds up to 0,5. A value that rounds to zero, such as
// -0.004 at two decimals, prints without a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Voorbeelden, RealToStringTest,
    testing::Values(RealToStringGeval{6.3, 2, "6,30"}, RealToStringGeval{-6.3, 1, "-6,3"},
                    RealToStringGeval{5.5, 0, "6"}, RealToStringGeval{2.5, 0, "2"}, RealToStringGeval{3.5, 0, "4"},
                    RealToStringGeval{0, 1, "0,0"}, RealToStringGeval{0, 0, "0"},
                    // Halves are decided on the exact product of the stored double.
                    RealToStringGeval{0.35, 1, "0,3"}, RealToStringGeval{0.45, 1, "0,5"},
                    RealToStringGeval{0.15, 1, "0,1"}, RealToStringGeval{2.675, 2, "2,67"},
                    RealToStringGeval{0.125, 2, "0,12"}, RealToStringGeval{0.375, 2, "0,38"},
                    // A result that rounds to zero carries no sign.
                    RealToStringGeval{-0.004, 2, "0,00"}, RealToStringGeval{-0.4, 0, "0"},
                    RealToStringGeval{123456.789, 2, "123456,79"}, RealToStringGeval{0.5, 2, "0,50"},
                    RealToStringGeval{0.0000123, 7, "0,0000123"}, RealToStringGeval{-1234.5, 1, "-1234,5"},
                    RealToStringGeval{9.999, 2, "10,00"}, RealToStringGeval{1.23456789, 9, "1,234567890"},
                    // Outside the placement range the text stays a plain fixed-point number.
                    RealToStringGeval{1000000.0, 0, "1000000"}, RealToStringGeval{-2500000.25, 1, "-2500000,2"},
                    // No number at all is "not determined", never "n,n" or "i,f".
                    RealToStringGeval{std::numeric_limits<double>::quiet_NaN(), 2, "n.b."},
                    RealToStringGeval{std::numeric_limits<double>::infinity(), 1, "n.b."},
                    RealToStringGeval{-std::numeric_limits<double>::infinity(), 0, "n.b."}));

struct StringToRealGeval {
    const char* tekst;
    double waarde;
};

void PrintTo(const StringToRealGeval& g, std::ostream* os)
{
    *os << '"' << g.tekst << '"';
}

class StringToRealTest : public testing::TestWithParam<StringToRealGeval> {};

TEST_P(StringToRealTest, LeestKommaGetal)
{
    const auto& g = GetParam();
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the check does not hang on how the
    // digits are combined.
    EXPECT_DOUBLE_EQ(StringToReal(g.tekst), g.waarde);
}

// An empty text reads as 0. An exponent beyond the range gives ±max or 0, as in the file reader.
// The last cases show that bad text gives a whole number, such as 63 for "6.3" and 12 for "1e2",
// not an error.
INSTANTIATE_TEST_SUITE_P(Voorbeelden, StringToRealTest,
                         testing::Values(StringToRealGeval{"6,3", 6.3}, StringToRealGeval{"12", 12},
                                         StringToRealGeval{"", 0}, StringToRealGeval{"-0,5", -0.5},
                                         StringToRealGeval{",5", 0.5}, StringToRealGeval{"1,5e2", 150},
                                         StringToRealGeval{"  +2,25", 2.25}, StringToRealGeval{"1,0e-400", 0},
                                         StringToRealGeval{"1,0e999", std::numeric_limits<double>::max()},
                                         StringToRealGeval{"-1,5e999", -std::numeric_limits<double>::max()},
                                         // Not a number: the digits read so far as one whole number, never a failure.
                                         StringToRealGeval{"6.3", 63}, StringToRealGeval{"6,3 ", 63},
                                         StringToRealGeval{"abc", 0}, StringToRealGeval{"1.000,5", 1000},
                                         StringToRealGeval{"1e2", 12}, StringToRealGeval{"-", 0},
                                         StringToRealGeval{"1,5e", 15}));
