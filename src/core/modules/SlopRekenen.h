#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vdl {

// The items "1" and "2 of meer" of the Slop lane combos.
enum class SlopRijstroken { Een, TweeOfMeer };

inline const char* SlopRijstrokenTekst(SlopRijstroken rijstroken)
{
    return rijstroken == SlopRijstroken::TweeOfMeer ? "2 of meer" : "1";
}

// The code the project stores for the item: "1" or "2".
inline const char* SlopRijstrokenCode(SlopRijstroken rijstroken)
{
    return rijstroken == SlopRijstroken::TweeOfMeer ? "2" : "1";
}

// What the Slop dialog's controls hold when the page "Rekenen" is shown.
struct SlopInvoer {
    bool TKruispunt = false;                          // RadioButton4
    bool DeelkruispuntenApart = false;                // CheckBox1
    SlopRijstroken Rechtdoor1 = SlopRijstroken::Een;  // ComboBox1, arm 1 to arm 3
    SlopRijstroken Rechtdoor3 = SlopRijstroken::Een;  // ComboBox2, arm 3 to arm 1
    SlopRijstroken Opstel2 = SlopRijstroken::Een;     // ComboBox3
    SlopRijstroken Opstel4 = SlopRijstroken::Een;     // ComboBox4
    bool SnelheidBoven50 = false;                     // RadioButton2
    std::int32_t EtmaalIntensiteitArm1 = 0;           // SpinEdit1 .. SpinEdit4, pae/etmaal
    std::int32_t EtmaalIntensiteitArm2 = 0;
    std::int32_t EtmaalIntensiteitArm3 = 0;
    std::int32_t EtmaalIntensiteitArm4 = 0;
    std::string AandeelNeUurTekst = "6,30";  // Edit7, percent of the daily intensity
    int NeUur = 8;                           // NeSpinEdit; named in texts only
};

struct SlopResultaat {
    double IntensiteitZijweg = 0;
    double IntensiteitHoofdweg = 0;
    double IntensiteitArm1 = 0;
    double IntensiteitArm3 = 0;
    int ConstanteC = 0;
    double ConstanteK = 0;
    double WaardeA1 = 0;
    double WaardeA3 = 0;
    double WaardeA = 0;
    std::string Oordeel;
    std::vector<std::string> Meldingen;
};

inline constexpr const char* SlopMeldingZijwegTeDruk =
    "De intensiteit op één van de zijwegen is groter dan de som van de intensiteiten op de hoofdweg.";

// A T-junction has no arm 4: its intensity and storage lanes count as none,
// whatever a hidden control or a project file holds.
SlopInvoer SlopZonderOntbrekendeArm(SlopInvoer invoer);

// The qualifications from the lowest `a` to the highest.
inline constexpr std::array<const char*, 3> SlopOordelen = {
    "Geen maatregel noodzakelijk", "Noodzaak maatregel twijfelachtig", "Maatregel noodzakelijk"};

// From the lower limit on the need of a measure is doubtful; above the upper
// limit a measure is needed.
inline constexpr long double SlopOndergrens(bool tKruispunt)
{
    return tKruispunt ? 1.33L : 1.00L;
}
inline constexpr long double SlopBovengrens(bool tKruispunt)
{
    return tKruispunt ? 1.67L : 1.33L;
}

// The qualification of `a`; the limits are compared at extended precision,
// because a result that lands on 1.33 or 1.67 must fall on the same side
// every time.
std::string SlopOordeel(double waardeA, bool tKruispunt);

SlopResultaat SlopRekenen(const SlopInvoer& invoer);

}  // namespace vdl
