#pragma once

#include "groei/GroeiGevoeligheid.h"
#include "model/GroeiAannames.h"

#include <optional>
#include <string>
#include <string_view>

namespace vdl {

// The number of whole years n >= 0 after which a growth of `groei`
// hundredths of a percent a year first reaches a factor of `factor`
// hundredths: the least n with (1 + groei/10000)^n >= factor/100, decided
// exactly where floating point could not tell. None for a factor above
// 1,00 that a growth of 0 or less never reaches.
std::optional<int> JarenTotFactor(int factor, int groei);

enum class OntwerpJaarSoort {
    InJaar,            // the verdict first fails in Jaar
    AlInBasisjaar,     // it fails today already: Jaar is the base year
    Na,                // it holds at least up to Jaar: the range ends before it fails
    NietBijDezeGroei,  // the growth never reaches the critical factor
};

struct OntwerpJaar {
    OntwerpJaarSoort Soort = OntwerpJaarSoort::NietBijDezeGroei;
    int Jaar = 0;

    bool operator==(const OntwerpJaar&) const = default;
};

// The design year of one limit: the first whole year Y >= the base year
// with (1 + g/100)^(Y - base year) >= the critical factor. A limit not
// reached within the range fails after the last year whose growth stays
// below the first factor past the range.
OntwerpJaar OntwerpJaarVan(const GroeiGrens& grens, const GroeiBereik& bereik, int basisjaar, int groei);

// The same with the assumptions of the sweep that found the limit.
OntwerpJaar OntwerpJaarVan(const GroeiGrens& grens, const GroeiResultaat& resultaat);

// "2034", "al in 2026", "na 2100", "niet bij deze groei".
std::string OntwerpJaarTekst(const OntwerpJaar& jaar);

// The factor on today's intensities in `jaar` at the project's growth:
// (1 + g/100)^(jaar - base year) in hundredths, rounded halves to even,
// exactly. None above the largest factor of a sweep (100,00), and for a
// year or base year outside 1900 to 2200.
std::optional<int> FactorVoorJaar(int basisjaar, int groei, int jaar);

// A scenario's name with its year replaced by `jaar`: the last group of
// four digits from 1900 to 2200 that stands on its own ("Avondspits 2026" gives
// "Avondspits 2036"), or `jaar` added after a blank when it has none.
std::string NaamVoorJaar(std::string_view naam, int jaar);

}  // namespace vdl
