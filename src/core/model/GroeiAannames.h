#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vdl {

inline constexpr int EersteBasisjaar = 1900;
inline constexpr int LaatsteBasisjaar = 2200;
// The annual growth in hundredths of a percent: 150 is 1,50 %.
inline constexpr int KleinsteJaarlijkseGroei = -1000;
inline constexpr int GrootsteJaarlijkseGroei = 2500;
inline constexpr int StandaardJaarlijkseGroei = 150;

// The growth the study assumes from the year of its counts on.
struct GroeiAannames {
    // None until the user fixes one: then the year of today stands in. Once
    // fixed it is written with the project, so that a study does not move to
    // another base year when it is opened a year later.
    std::optional<int> Basisjaar;
    int JaarlijkseGroei = StandaardJaarlijkseGroei;

    bool operator==(const GroeiAannames&) const = default;
};

// Assumptions given for one run (on the command line) in place of the project's.
struct GroeiAannamesVervanging {
    std::optional<int> Basisjaar;
    std::optional<int> JaarlijkseGroei;
};

inline GroeiAannames MetVervanging(GroeiAannames aannames, const GroeiAannamesVervanging& vervanging)
{
    if (vervanging.Basisjaar)
        aannames.Basisjaar = vervanging.Basisjaar;
    if (vervanging.JaarlijkseGroei)
        aannames.JaarlijkseGroei = *vervanging.JaarlijkseGroei;
    return aannames;
}

inline bool IsStandaard(const GroeiAannames& aannames)
{
    return aannames == GroeiAannames{};
}

inline int BasisjaarOf(const GroeiAannames& aannames, int huidigJaar)
{
    return aannames.Basisjaar.value_or(huidigJaar);
}

inline bool IsGeldigBasisjaar(int jaar)
{
    return jaar >= EersteBasisjaar && jaar <= LaatsteBasisjaar;
}

inline bool IsGeldigeJaarlijkseGroei(int honderdsten)
{
    return honderdsten >= KleinsteJaarlijkseGroei && honderdsten <= GrootsteJaarlijkseGroei;
}

// "1,50", "-0,25", "12,00": a percentage of whole hundredths with `decimaalTeken`.
std::string PercentageTekst(int honderdsten, char decimaalTeken = ',');

// A number typed or stored with a decimal comma or point and at most two
// decimals that are not zero ("1,5", "-2", "0.25"), in whole hundredths;
// nothing for any other text.
std::optional<int> HonderdstenUitTekst(std::string_view tekst);

// A year of four digits or fewer, blanks around allowed; nothing otherwise.
std::optional<int> JaarUitTekst(std::string_view tekst);

}  // namespace vdl
