/*
 * Converts between critical factors and years of compound growth, deciding each comparison
 * exactly. GroeiBereikt tests one year count in long double. When the logarithms lie too close it
 * falls back on GrootGetal, an unsigned integer of 32-bit words. JarenTotFactor searches the year
 * count with it, starting from a logarithmic estimate, and OntwerpJaarVan maps a limit's outcome
 * to a design year. FactorVoorJaar rounds a year's factor to hundredths with the same integers,
 * and NaamVoorJaar rewrites the year in a scenario name.
 */
#include "groei/OntwerpJaar.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vdl {

namespace {

constexpr std::uint32_t Honderd = 100;
constexpr std::uint32_t GroeiNoemer = 10000;  // a growth in hundredths of a percent is g/10000

// An unsigned integer of any size, just enough to compare powers exactly.
class GrootGetal {
public:
    explicit GrootGetal(std::uint32_t waarde) : FWoorden{waarde} {}

    // Words run least significant first. The high 32 bits of each product carry into the next
    // word, and a carry left at the end adds a word.
    GrootGetal& operator*=(std::uint32_t factor)
    {
        std::uint64_t over = 0;
        for (std::uint32_t& woord : FWoorden) {
            const std::uint64_t product = std::uint64_t(woord) * factor + over;
            woord = std::uint32_t(product);
            over = product >> 32;
        }
        if (over != 0)
            FWoorden.push_back(std::uint32_t(over));
        return *this;
    }

    // Multiplies the current value by grondtal exponent times, so GrootGetal(100).Macht(10200, 2)
    // holds 100 x 10200^2; an exponent of 0 or less changes nothing.
    GrootGetal& Macht(std::uint32_t grondtal, int exponent)
    {
        for (int i = 0; i < exponent; ++i)
            *this *= grondtal;
        return *this;
    }

    friend int Vergelijk(const GrootGetal& a, const GrootGetal& b)
    {
        // High zero words, which a multiplication by 0 leaves, are not counted, so values of
        // different storage length compare by value.
        const auto lengte = [](const GrootGetal& g) {
            std::size_t n = g.FWoorden.size();
            while (n > 1 && g.FWoorden[n - 1] == 0)
                --n;
            return n;
        };
        const std::size_t la = lengte(a);
        const std::size_t lb = lengte(b);
        if (la != lb)
            return la < lb ? -1 : 1;
        for (std::size_t i = la; i-- > 0;) {
            if (a.FWoorden[i] != b.FWoorden[i])
                return a.FWoorden[i] < b.FWoorden[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::vector<std::uint32_t> FWoorden;
};

// Whether (1 + groei/10000)^jaren >= factor/100. Extended precision decides
// unless the two sides lie closer than its error could be; then whole
// numbers do: (10000 + groei)^jaren * 100 >= factor * 10000^jaren.
bool GroeiBereikt(int jaren, int groei, int factor)
{
    const long double verschil =
        jaren * std::log1p(groei / static_cast<long double>(GroeiNoemer)) - std::log(factor / 100.0L);
    if (std::fabs(verschil) > 1e-14L)
        return verschil > 0;
    // Example: 2 % for one year against 1,02 lies on the edge. The integers give 100 x 10200 = 102
    // x 10000 = 1020000, equal, so the factor counts as reached.
    GrootGetal groeiZijde(Honderd);
    groeiZijde.Macht(static_cast<std::uint32_t>(static_cast<int>(GroeiNoemer) + groei), jaren);
    GrootGetal factorZijde{static_cast<std::uint32_t>(factor)};
    factorZijde.Macht(GroeiNoemer, jaren);
    return Vergelijk(groeiZijde, factorZijde) >= 0;
}

bool IsJaarGroep(std::string_view naam, std::size_t begin)
{
    const auto cijfer = [&](std::size_t i) {
        return i < naam.size() && std::isdigit(static_cast<unsigned char>(naam[i]));
    };
    // A group touching another digit, as in "120265", belongs to a longer number and is no year.
    if (begin + 4 > naam.size() || (begin > 0 && cijfer(begin - 1)) || cijfer(begin + 4))
        return false;
    for (std::size_t i = begin; i < begin + 4; ++i) {
        if (!cijfer(i))
            return false;
    }
    const int jaar = std::stoi(std::string(naam.substr(begin, 4)));
    return IsGeldigBasisjaar(jaar);
}

}  // namespace

std::optional<int> JarenTotFactor(int factor, int groei)
{
    if (factor <= HuidigeFactor)
        return 0;
    if (groei <= 0)
        return std::nullopt;
    const long double schatting = std::log(factor / 100.0L) / std::log1p(groei / static_cast<long double>(GroeiNoemer));
    // The estimate is only a start, and the two loops correct rounding either way. An estimate
    // just above 1 for 1,02 at 2 % gives 2, and the downward loop then settles on 1.
    int jaren = std::max(1, static_cast<int>(std::ceil(schatting)));
    while (jaren > 1 && GroeiBereikt(jaren - 1, groei, factor))
        --jaren;
    while (!GroeiBereikt(jaren, groei, factor))
        ++jaren;
    return jaren;
}

OntwerpJaar OntwerpJaarVan(const GroeiGrens& grens, const GroeiBereik& bereik, int basisjaar, int groei)
{
    switch (grens.Uitkomst) {
    case GroeiUitkomst::AlBijHuidig: return {OntwerpJaarSoort::AlInBasisjaar, basisjaar};
    case GroeiUitkomst::BinnenBereik:
        if (const auto jaren = JarenTotFactor(grens.Factor, groei))
            return {OntwerpJaarSoort::InJaar, basisjaar + *jaren};
        break;
    case GroeiUitkomst::NietBereikt:
        // No hundredth up to the range's end fails, so the first that can is one past it.
        if (const auto jaren = JarenTotFactor(std::max(bereik.Tot, HuidigeFactor) + 1, groei))
            return {OntwerpJaarSoort::Na, basisjaar + *jaren - 1};
        break;
    }
    return {OntwerpJaarSoort::NietBijDezeGroei, 0};
}

OntwerpJaar OntwerpJaarVan(const GroeiGrens& grens, const GroeiResultaat& resultaat)
{
    return OntwerpJaarVan(grens, resultaat.Bereik, resultaat.Basisjaar, resultaat.JaarlijkseGroei);
}

std::string OntwerpJaarTekst(const OntwerpJaar& jaar)
{
    switch (jaar.Soort) {
    case OntwerpJaarSoort::InJaar: return std::to_string(jaar.Jaar);
    case OntwerpJaarSoort::AlInBasisjaar: return "al in " + std::to_string(jaar.Jaar);
    case OntwerpJaarSoort::Na: return "na " + std::to_string(jaar.Jaar);
    case OntwerpJaarSoort::NietBijDezeGroei: break;
    }
    return "niet bij deze groei";
}

std::optional<int> FactorVoorJaar(int basisjaar, int groei, int jaar)
{
    if (!IsGeldigBasisjaar(basisjaar) || !IsGeldigBasisjaar(jaar))
        return std::nullopt;
    const int jaren = jaar - basisjaar;
    const long double schatting =
        Honderd * std::pow(1.0L + groei / static_cast<long double>(GroeiNoemer), static_cast<long double>(jaren));
    // The negated test also rejects a NaN estimate, before any large power is built.
    if (!(schatting < GroeiFactorMaximum + 1))
        return std::nullopt;
    // 100 x teller / noemer, rounded halves to even: m with
    // (2m - 1) noemer <= 200 teller <= (2m + 1) noemer.
    const auto groeiGrondtal = static_cast<std::uint32_t>(static_cast<int>(GroeiNoemer) + groei);
    GrootGetal teller(2 * Honderd);
    // For a year before the base year the bases swap, so teller holds 200 x 10000^k and noemer
    // holds multiples of (10000 + g)^k.
    teller.Macht(jaren >= 0 ? groeiGrondtal : GroeiNoemer, std::abs(jaren));
    const auto noemerMaal = [&](std::int64_t veelvoud) {
        GrootGetal noemer(std::uint32_t(std::max<std::int64_t>(veelvoud, 0)));
        return noemer.Macht(jaren >= 0 ? GroeiNoemer : groeiGrondtal, std::abs(jaren));
    };
    std::int64_t m = std::llround(schatting);
    while (Vergelijk(teller, noemerMaal(2 * m + 1)) > 0)
        ++m;
    while (m > 0 && Vergelijk(teller, noemerMaal(2 * m - 1)) < 0)
        --m;
    // A tie goes to the even neighbour. Example: 0,5 % for one year gives 200 x 10050 = 201 x
    // 10000, exactly halfway between 100 and 101, so the factor is 1,00.
    if (Vergelijk(teller, noemerMaal(2 * m + 1)) == 0 && m % 2 != 0)
        ++m;
    else if (m > 0 && Vergelijk(teller, noemerMaal(2 * m - 1)) == 0 && m % 2 != 0)
        --m;
    if (m > GroeiFactorMaximum)
        return std::nullopt;
    return static_cast<int>(m);
}

std::string NaamVoorJaar(std::string_view naam, int jaar)
{
    // Start positions run from the last one that leaves four characters down to 0, so the
    // rightmost year group is replaced. A name shorter than four characters skips the loop.
    for (std::size_t begin = naam.size() < 4 ? 0 : naam.size() - 4 + 1; begin-- > 0;) {
        if (IsJaarGroep(naam, begin))
            return std::string(naam.substr(0, begin)) + std::to_string(jaar) + std::string(naam.substr(begin + 4));
    }
    // An empty name gives just the year.
    return std::string(naam) + (naam.empty() ? "" : " ") + std::to_string(jaar);
}

}  // namespace vdl
