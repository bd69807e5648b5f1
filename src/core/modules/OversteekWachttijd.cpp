/*
 * Classifies a crosser's mean waiting time from the equivalent intensity and the required crossing
 * time, and reads the seconds back out of a class text. WachttijdTabel first handles intensities
 * below the table and from OnbekendVanaf up. Otherwise it takes the last band whose lower bound is
 * reached and compares the crossing time with that band's boundaries. WachttijdKlasseSeconden
 * parses the leading whole number of such a text.
 */
#include "modules/OversteekWachttijd.h"

#include <array>
#include <charconv>
#include <iterator>
#include <limits>

namespace vdl {

namespace {

// A finite crossing time never reaches an infinite boundary, so a class marked Geen is skipped in
// that band.
constexpr long double Geen = std::numeric_limits<long double>::infinity();  // the band has no such class

constexpr const char* LaagsteKlasse = "3 sec. (0 - 5 sec.)";
constexpr std::array<const char*, 5> TussenKlassen = {"8 sec. (5 - 10 sec.)", "13 sec. (10 - 15 sec.)",
                                                      "18 sec. (15 - 20 sec.)", "23 sec. (20 - 25 sec.)",
                                                      "28 sec. (25 - 30 sec.)"};

// One intensity band: the crossing time from which each class applies.
struct IntensiteitsBand {
    // The bands are in ascending order of vanaf; the band search depends on it.
    std::int64_t vanaf;  // vtg/u; the band ends where the next one begins
    std::array<long double, 5> tussenGrenzen;
    const char* hoogsteKlasse;
    long double hoogsteGrens;
};

// The boundaries are extended values on purpose: a crossing time equal to a
// boundary whose double lies below the decimal value stays in the lower class.
constexpr std::array<IntensiteitsBand, 33> Banden = {{
    {100, {Geen, Geen, Geen, Geen, Geen}, "> 5 sec.", 15.5L},
    {150, {Geen, Geen, Geen, Geen, Geen}, "> 5 sec.", 12.9L},
    {200, {11.5L, Geen, Geen, Geen, Geen}, "> 10 sec.", 15.5L},
    {250, {10.2L, Geen, Geen, Geen, Geen}, "> 10 sec.", 13.6L},
    {300, {9.2L, 12.4L, Geen, Geen, Geen}, "> 15 sec.", 14.5L},
    {350, {8.5L, 11.5L, 13.2L, Geen, Geen}, "> 20 sec.", 14.8L},
    {400, {7.9L, 10.7L, 12.4L, 13.8L, 15.0L}, "> 30 sec.", 16.0L},
    {450, {7.5L, 9.8L, 11.5L, 12.8L, 14.0L}, "> 30 sec.", 14.8L},
    {500, {7.0L, 9.5L, 10.8L, 12.0L, 13.0L}, "> 30 sec.", 13.9L},
    {550, {6.6L, 8.8L, 10.1L, 11.2L, 12.2L}, "> 30 sec.", 13.0L},
    {600, {6.3L, 8.4L, 9.8L, 10.8L, 11.6L}, "> 30 sec.", 12.4L},
    {650, {6.0L, 7.9L, 9.2L, 10.2L, 11.0L}, "> 30 sec.", 11.7L},
    {700, {5.8L, 7.6L, 8.8L, 9.8L, 10.5L}, "> 30 sec.", 11.2L},
    {750, {5.6L, 7.2L, 8.5L, 9.3L, 10.1L}, "> 30 sec.", 10.7L},
    {800, {5.3L, 6.9L, 8.1L, 8.9L, 9.6L}, "> 30 sec.", 10.2L},
    {850, {5.1L, 6.8L, 7.8L, 8.6L, 9.2L}, "> 30 sec.", 9.8L},
    {900, {4.9L, 6.5L, 7.5L, 8.2L, 8.9L}, "> 30 sec.", 9.4L},
    {950, {4.8L, 6.2L, 7.2L, 8.0L, 8.6L}, "> 30 sec.", 9.1L},
    {1000, {4.6L, 6.0L, 7.0L, 7.7L, 8.3L}, "> 30 sec.", 8.7L},
    {1050, {4.5L, 5.8L, 6.7L, 7.4L, 8.0L}, "> 30 sec.", 8.5L},
    {1100, {4.3L, 5.7L, 6.6L, 7.2L, 7.8L}, "> 30 sec.", 8.2L},
    {1150, {4.2L, 5.5L, 6.3L, 7.0L, 7.5L}, "> 30 sec.", 8.0L},
    {1200, {4.1L, 5.4L, 6.1L, 6.8L, 7.3L}, "> 30 sec.", 7.8L},
    {1250, {4.0L, 5.2L, 6.0L, 6.7L, 7.1L}, "> 30 sec.", 7.5L},
    {1300, {3.9L, 5.1L, 5.8L, 6.5L, 6.9L}, "> 30 sec.", 7.3L},
    {1350, {3.8L, 5.0L, 5.7L, 6.3L, 6.8L}, "> 30 sec.", 7.1L},
    {1400, {3.8L, 4.9L, 5.5L, 6.1L, 6.6L}, "> 30 sec.", 7.0L},
    {1450, {3.7L, 4.8L, 5.3L, 6.0L, 6.5L}, "> 30 sec.", 6.8L},
    {1500, {3.6L, 4.7L, 5.2L, 5.8L, 6.2L}, "> 30 sec.", 6.6L},
    {1600, {3.4L, 4.4L, 5.0L, 5.6L, 5.9L}, "> 30 sec.", 6.3L},
    {1700, {3.2L, 4.2L, 4.8L, 5.3L, 5.6L}, "> 30 sec.", 6.0L},
    {1800, {3.1L, 4.1L, 4.6L, 5.1L, 5.4L}, "> 30 sec.", 5.8L},
    {1900, {3.1L, 4.0L, 4.5L, 4.9L, 5.2L}, "> 30 sec.", 5.5L},
}};

// From this intensity up there is no band, and WachttijdTabel returns a text without a number.
constexpr std::int64_t OnbekendVanaf = 2000;

}  // namespace

std::optional<int> WachttijdKlasseSeconden(const std::string& klasse)
{
    // Example: "> 30 sec." is parsed from "30" and gives 30; "8 sec. (5 - 10 sec.)" gives 8.
    const std::size_t begin = klasse.starts_with("> ") ? 2 : 0;
    int seconden = 0;
    const auto [eind, fout] = std::from_chars(klasse.data() + begin, klasse.data() + klasse.size(), seconden);
    // A text that starts with no digit, such as "Onbekend (intensiteit >= 2000).", has no number
    // and gives nothing.
    if (fout != std::errc() || eind == klasse.data() + begin)
        return std::nullopt;
    return seconden;
}

std::string WachttijdTabel(std::int64_t intensiteitTotaal, double benodigdeOversteektijd)
{
    // Zero or negative intensity means no traffic, hence no waiting.
    if (intensiteitTotaal < 1)
        return "0 sec.";
    // Intensities between 1 and the first band's lower bound fall outside the table and get the
    // open class "> 0 sec.".
    if (intensiteitTotaal < Banden.front().vanaf)
        return "> 0 sec.";
    if (intensiteitTotaal >= OnbekendVanaf)
        return "Onbekend (intensiteit >= 2000).";

    auto band = Banden.begin();
    // Example: 1575 stays on band 1500 because the next band starts at 1600; 1950 ends on the last
    // band, 1900.
    while (std::next(band) != Banden.end() && std::next(band)->vanaf <= intensiteitTotaal)
        ++band;

    const long double x = benodigdeOversteektijd;
    // Example: in band 1000 a crossing time of 9,0 reaches 8,7 and gives "> 30 sec.".
    if (x >= band->hoogsteGrens)
        return band->hoogsteKlasse;
    const char* klasse = LaagsteKlasse;
    // The boundaries rise within a band, so the last one reached wins. Example: in band 1000, x =
    // 6,5 passes 4,6 and 6,0 but not 7,0, giving "13 sec. (10 - 15 sec.)"; below 4,6 it stays
    // LaagsteKlasse.
    for (std::size_t i = 0; i < TussenKlassen.size(); ++i)
        if (x >= band->tussenGrenzen[i])
            klasse = TussenKlassen[i];
    return klasse;
}

}  // namespace vdl
