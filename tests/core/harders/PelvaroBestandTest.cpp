/*
 * Builds the lines and bytes of a Pelvaro intensity file. PelvaroRegels turns the junction form,
 * the description, the count period, four arm names and twelve intensities into 20 text lines.
 * PelvaroBestandsInhoud then joins those lines into the file's content. The tests check the line
 * order, the form names for crossings and roundabouts, and the byte encoding with its line ends.
 */
#include "harders/PelvaroBestand.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vdl;

namespace {

PelvaroGegevens Kruispunt()
{
    PelvaroGegevens gegevens;
    gegevens.Vorm = PelvaroKruispuntVorm(false);
    gegevens.Omschrijving = "Kruispunt Dorpsstraat / Kerkweg";
    gegevens.Telling = "dinsdag 3-3-2026 van 08.00 tot 09.00 uur";
    gegevens.Armen = {"Dorpsstraat oost", "Kerkweg zuid", "Dorpsstraat west", "Kerkweg noord"};
    // Stream n gets intensity n, so each number in the output shows which stream lands on that
    // line.
    for (std::size_t i = 0; i < 12; ++i)
        gegevens.Intensiteit[i] = static_cast<std::int32_t>(i + 1);
    return gegevens;
}

TEST(PelvaroBestand, TwintigRegelsMetDeIntensiteitenPerArm)
{
    const auto regels = PelvaroRegels(Kruispunt());
    // After the header lines the intensities come in the order 3, 2, 1, 4, 6, 5, 8, 7, 9, 12, 11,
    // 10, and the description gains the prefix "Intensiteiten ".
    const std::array<std::string, 20> verwacht = {"210",
                                                  "1234-kruispunt",
                                                  "Intensiteiten Kruispunt Dorpsstraat / Kerkweg",
                                                  "dinsdag 3-3-2026 van 08.00 tot 09.00 uur",
                                                  "Dorpsstraat oost",
                                                  "Kerkweg zuid",
                                                  "Dorpsstraat west",
                                                  "Kerkweg noord",
                                                  "3",
                                                  "2",
                                                  "1",
                                                  "4",
                                                  "6",
                                                  "5",
                                                  "8",
                                                  "7",
                                                  "9",
                                                  "12",
                                                  "11",
                                                  "10"};
    EXPECT_EQ(regels, verwacht);
}

TEST(PelvaroBestand, VormVanKruispuntEnRotonde)
{
    EXPECT_EQ(PelvaroKruispuntVorm(false), "1234-kruispunt");
    EXPECT_EQ(PelvaroKruispuntVorm(true), "123-kruispunt");
    // Only a roundabout with exactly three arms taking part gets a three-digit form; two, one,
    // none or all four arms give "1234-rotonde".
    const struct {
        std::array<bool, 4> doetMee;
        const char* vorm;
    } gevallen[] = {
        {{true, true, true, false}, "123-rotonde"},    {{true, true, false, true}, "124-rotonde"},
        {{true, false, true, true}, "134-rotonde"},    {{false, true, true, true}, "234-rotonde"},
        {{true, true, true, true}, "1234-rotonde"},    {{true, true, false, false}, "1234-rotonde"},
        {{false, false, false, true}, "1234-rotonde"}, {{false, false, false, false}, "1234-rotonde"},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(PelvaroRotondeVorm(geval.doetMee), geval.vorm);
}

TEST(PelvaroBestand, Windows1252MetCrLf)
{
    PelvaroGegevens gegevens = Kruispunt();
    gegevens.Omschrijving = "Café ’t Hoekje";
    // The UTF-8 input comes out in Windows-1252, with é as byte 0xE9 and the right single quote as
    // 0x92.
    const std::string inhoud = PelvaroBestandsInhoud(PelvaroRegels(gegevens));
    // These 21 bytes are "210" and "1234-kruispunt", each followed by CR LF.
    EXPECT_EQ(inhoud.substr(0, 21), "210\r\n1234-kruispunt\r\n");
    EXPECT_NE(inhoud.find("Intensiteiten Caf\xE9 \x92t Hoekje\r\n"), std::string::npos);
    // The last line also ends with CR LF, and no empty line follows it.
    EXPECT_EQ(inhoud.substr(inhoud.size() - 10), "\r\n11\r\n10\r\n");
    std::size_t regeleinden = 0;
    for (std::size_t p = inhoud.find("\r\n"); p != std::string::npos; p = inhoud.find("\r\n", p + 2))
        ++regeleinden;
    EXPECT_EQ(regeleinden, 20u);
    // There are as many line feeds as CR LF pairs, so every line feed follows a carriage return.
    EXPECT_EQ(std::count(inhoud.begin(), inhoud.end(), '\n'), 20) << "no bare line feed";
}

}  // namespace
