#include "model/BestandsGetal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RealNaarBestandsTekst, GeneralFormWithTheGivenSeparator)
{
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
        EXPECT_EQ(vdl::RealNaarBestandsTekst(geval.waarde, ','), geval.komma) << geval.waarde;
        EXPECT_EQ(vdl::RealNaarBestandsTekst(geval.waarde, '.'), geval.punt) << geval.waarde;
    }
}

TEST(BestandsTekstNaarReal, AcceptsTheRegionalFormOnly)
{
    EXPECT_EQ(vdl::BestandsTekstNaarReal("6,3", ','), 6.3);
    EXPECT_EQ(vdl::BestandsTekstNaarReal("  -6,3 ", ','), -6.3);
    EXPECT_EQ(vdl::BestandsTekstNaarReal("+,5", ','), 0.5);
    EXPECT_EQ(vdl::BestandsTekstNaarReal("5,", ','), 5.0);
    EXPECT_EQ(vdl::BestandsTekstNaarReal("1,5E20", ','), 1.5e20);
    EXPECT_EQ(vdl::BestandsTekstNaarReal("9,9e-6", ','), 9.9e-6);
    EXPECT_EQ(vdl::BestandsTekstNaarReal("6.3", '.'), 6.3);
    for (const char* fout : {"", "  ", "6.3", "1.000,5", "6,3,1", "abc", "1e", "1E+", ",", "-", "inf", "nan",
                             "0x10", "1e999"}) {
        EXPECT_FALSE(vdl::BestandsTekstNaarReal(fout, ',').has_value()) << '"' << fout << '"';
    }
    EXPECT_FALSE(vdl::BestandsTekstNaarReal("6,3", '.').has_value());
}

TEST(BestandsTekstNaarReal, ReadsBackEveryWrittenValue)
{
    for (const double waarde : {6.3, 0.1 + 0.2, 1.0 / 3.0, 1e-7, 1.5e20, -123.456, 0.00001}) {
        const auto gelezen = vdl::BestandsTekstNaarReal(vdl::RealNaarBestandsTekst(waarde, ','), ',');
        ASSERT_TRUE(gelezen.has_value());
        EXPECT_NEAR(*gelezen, waarde, std::fabs(waarde) * 1e-14);
    }
}

TEST(BestandsTekstNaarInt, DecimalIntegersOf32Bits)
{
    EXPECT_EQ(vdl::BestandsTekstNaarInt("0"), 0);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("-45"), -45);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("+7"), 7);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("  12"), 12);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("2147483647"), 2147483647);
    EXPECT_EQ(vdl::BestandsTekstNaarInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    for (const char* fout : {"", " ", "12a", "12 ", "1,5", "2147483648", "--1", "+-1", "-+1", "-", "0x1F"}) {
        EXPECT_FALSE(vdl::BestandsTekstNaarInt(fout).has_value()) << '"' << fout << '"';
    }
}

}  // namespace
