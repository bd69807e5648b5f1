#pragma once

#include "model/GroeiAannames.h"
#include "model/Module.h"
#include "model/Scenario.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace vdl {

inline constexpr const char* ApplicatieNaam = "Vandrelo";
// The maker's texts, so that the status bar, the information window, the
// settings dialog and the report footer show the same.
inline constexpr const char* MakerWebAdres = "www.vandrelo.nl";         // as shown
inline constexpr const char* MakerWebUrl = "https://www.vandrelo.nl/";  // what the desktop opens
inline constexpr const char* MakerNotitieRegel = "\u00A9 2023 Vandrelo Verkeerssoftware";
inline constexpr const char* MakerNaamRegel = "Vandrelo Verkeerssoftware";
inline constexpr const char* StandaardNaam = "Nieuw";
inline constexpr const char* BestandsExtensie = ".vdl";
inline constexpr int HuidigeBestandsversie = 100;

// Every input of the open project. Each field carries the name of its key in
// the project file; code fields are texts on purpose, because a hand-edited
// file may hold a code no dialog knows and it must be written back unchanged.
struct ProjectData {
    // [**Algemeen**]
    std::string TypeKruispunt = "Kruispunt";
    std::string OpstelruimteAanwezig = "0";
    std::string Omschrijving = "Kruispunt Straat1 / Straat2 in Demodorp";
    std::string Arm1 = "Straatnaam arm 1";
    std::string Arm2 = "Straatnaam arm 2";
    std::string Arm3 = "Straatnaam arm 3";
    std::string Arm4 = "Straatnaam arm 4";
    std::string BijlageNr = "Bijlage 1";
    std::string BijlageTitel = "Verkeersberekening";
    std::int32_t NoordPijlNoorden = 90;

    // [**Slop**]
    std::string SlopTelling;
    std::string SlopRechtdoor1 = "1";
    std::string SlopRechtdoor3 = "1";
    std::string SlopOpstel2 = "1";
    std::string SlopOpstel4 = "1";
    std::string SlopSnelheid = "<=50";
    std::int32_t SlopIntenArm1 = 0;
    std::int32_t SlopIntenArm2 = 0;
    std::int32_t SlopIntenArm3 = 0;
    std::int32_t SlopIntenArm4 = 0;
    double Slop8eUur = 6.3;
    std::string SlopNeUur = "8";

    // [**Harders**]
    std::string HardersTelling;
    std::string HardersOpstelRuimteLengte = "6";
    std::string HardersSnelheid = "50";
    std::string HardersVoorrang = "B6";
    std::string HardersHellingArm1 = "0%";
    std::string HardersHellingArm2 = "0%";
    std::string HardersHellingArm3 = "0%";
    std::string HardersHellingArm4 = "0%";
    std::string HardersDS1apart = "0";
    std::string HardersDS2apart = "0";
    std::string HardersDS3apart = "0";
    std::string HardersDS4apart = "0";
    std::string HardersDS6apart = "0";
    std::string HardersDS7apart = "0";
    std::string HardersDS8apart = "0";
    std::string HardersDS9apart = "0";
    std::string HardersDS10apart = "0";
    std::string HardersDS12apart = "0";
    std::string HardersRechtdoorArm1 = "1";
    std::string HardersRechtdoorArm3 = "1";
    std::int32_t HardersIntenDS1 = 0;
    std::int32_t HardersIntenDS2 = 0;
    std::int32_t HardersIntenDS3 = 0;
    std::int32_t HardersIntenDS4 = 0;
    std::int32_t HardersIntenDS5 = 0;
    std::int32_t HardersIntenDS6 = 0;
    std::int32_t HardersIntenDS7 = 0;
    std::int32_t HardersIntenDS8 = 0;
    std::int32_t HardersIntenDS9 = 0;
    std::int32_t HardersIntenDS10 = 0;
    std::int32_t HardersIntenDS11 = 0;
    std::int32_t HardersIntenDS12 = 0;

    // [**Akcelik**]
    std::string AkcelikStraatnaam = "Straatnaam, signaalgroep 1";
    std::string AkcelikTelling;
    std::int32_t AkcelikK = 1900;
    std::int32_t AkcelikI = 0;
    std::int32_t AkcelikC = 90;
    std::int32_t AkcelikGeff = 15;
    std::int32_t AkcelikTf = 1;

    // [**Oversteekbaarheid**]
    std::string OverstLocatie1 = "Straatnaam Demodorp";
    std::string OverstLocatie2 = "Oversteken in oost-west richting";
    std::string OverstLocatie3 = "Beide rijbanen in 1 keer oversteken";
    std::string OverstTelling;
    bool OverstMiddeneiland = false;
    double OverstBreedteRijbaan = 0.0;
    double OverstBreedteParkeer = 0.0;
    std::int32_t OverstTypeOverstekers = 0;
    double OverstSnelheid = 5.5;
    double OverstReactie = 0.0;
    bool OverstPoisson = true;
    std::int32_t OverstSnelheidRijbaan = 0;
    std::int32_t OverstMvtIntRijbaan = 0;
    std::int32_t OverstFietsIntRijbaan = 0;

    // [**Brilon/Stuwe**]
    bool BrilonArm1DoetMee = true;
    bool BrilonArm2DoetMee = true;
    bool BrilonArm3DoetMee = true;
    bool BrilonArm4DoetMee = true;
    std::string BrilonRijstrokenArm1 = "1";
    std::string BrilonRijstrokenArm2 = "1";
    std::string BrilonRijstrokenArm3 = "1";
    std::string BrilonRijstrokenArm4 = "1";
    std::string BrilonRijstrokenRotonde = "1";
    std::string BrilonTelling;
    std::int32_t BrilonIntenR1 = 0;
    std::int32_t BrilonIntenR2 = 0;
    std::int32_t BrilonIntenR3 = 0;
    std::int32_t BrilonIntenR4 = 0;
    std::int32_t BrilonIntenR5 = 0;
    std::int32_t BrilonIntenR6 = 0;
    std::int32_t BrilonIntenR7 = 0;
    std::int32_t BrilonIntenR8 = 0;
    std::int32_t BrilonIntenR9 = 0;
    std::int32_t BrilonIntenR10 = 0;
    std::int32_t BrilonIntenR11 = 0;
    std::int32_t BrilonIntenR12 = 0;

    // [**Groei**]: what the design year is reckoned from.
    GroeiAannames Groei;

    // [**Scenario's**]: the demand sets, in the user's order (see Scenario).
    std::vector<Scenario> Scenarios{Scenario{BasisScenarioNaam, {}}};
    std::size_t ActiefScenario = 0;

    bool operator==(const ProjectData&) const = default;
};

// "Nieuw.vdl": the name of a document that was never saved.
inline std::string NaamlozeBestandsNaam()
{
    return std::string(StandaardNaam) + BestandsExtensie;
}

// The open document beside its data.
struct DocumentStatus {
    std::string BestandsNaam = NaamlozeBestandsNaam();
    bool BestandGewijzigd = false;
    RapportOnderwerp RapportModule;
};

// "11-12-2026", "5-3-2026": a date as the count texts write it.
std::string DatumTekst(std::chrono::year_month_day dag);

// "vrijdag 11-12-2026": the count date of a new project. The program and its
// reports are Dutch, so the weekday is spelled in Dutch.
std::string TellingDatum(std::chrono::year_month_day dag);
inline constexpr const char* TellingUurTekst = " van 08.00 tot 09.00 uur";

// Resets every field to the default of a new project counted on `vandaag`
// and names the document Nieuw.vdl. The modified flag and the reported
// module are the caller's to reset.
void NieuwBestandInstellingen(ProjectData& data, DocumentStatus& document, std::chrono::year_month_day vandaag);

// Today's date on the local clock.
std::chrono::year_month_day Vandaag();

}  // namespace vdl
