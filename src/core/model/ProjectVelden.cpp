/*
 * Describes the project file as data: one table of sections, each listing its keys in line order,
 * and for each key the ProjectData member it holds. Keys marked with a ScenarioVeld are demand,
 * which each scenario stores for itself. ScenarioVelden collects the marked keys in table order,
 * and that order gives the index of each value in a Scenario's Vraag vector. Changing the table
 * therefore changes the file layout and how stored demand vectors are read.
 */
#include "model/ProjectVelden.h"

#include "modules/Akcelik.h"
#include "modules/Oversteek.h"

namespace vdl {

namespace {

using P = ProjectData;

// The demand of a scenario: its own per scenario, not shared by all.
ScenarioVeld Vraag()
{
    // Marks a demand field that no factor scales, such as a count text or Slop8eUur. Only string,
    // int32 or double fields may carry a mark: ScenarioWaarde has no bool, and VeldWaarde reads
    // any other reference as a double.
    return {};
}

// An intensity, which a growth factor scales, up to its spin edit's maximum.
ScenarioVeld Intensiteit(std::int32_t maximum)
{
    // Use this only on int32 fields. VraagMetFactor reads every field that has a maximum with
    // std::get<std::int32_t>.
    return {maximum};
}

ProjectSectie AlgemeenSectie()
{
    // Only this section holds the version key; it carries no member and is never demand.
    return {"[**Algemeen**]",
            {{"Bestandsversie", BestandsVersieVeld{}},
             {"TypeKruispunt", &P::TypeKruispunt},
             {"OpstelruimteAanwezig", &P::OpstelruimteAanwezig},
             {"Omschrijving", &P::Omschrijving},
             {"Arm1", &P::Arm1},
             {"Arm2", &P::Arm2},
             {"Arm3", &P::Arm3},
             {"Arm4", &P::Arm4},
             {"BijlageNr", &P::BijlageNr},
             {"BijlageTitel", &P::BijlageTitel},
             {"NoordPijlNoorden", &P::NoordPijlNoorden}}};
}

ProjectSectie SlopSectie()
{
    // Seven demand keys here: the count text, the four arm intensities, which scale, and the two
    // hour values, which do not.
    return {"[**Slop**]",
            {{"SlopTelling", &P::SlopTelling, Vraag()},
             {"SlopRechtdoor1", &P::SlopRechtdoor1},
             {"SlopRechtdoor3", &P::SlopRechtdoor3},
             {"SlopOpstel2", &P::SlopOpstel2},
             {"SlopOpstel4", &P::SlopOpstel4},
             {"SlopSnelheid", &P::SlopSnelheid},
             {"SlopIntenArm1", &P::SlopIntenArm1, Intensiteit(IntensiteitMaximum)},
             {"SlopIntenArm2", &P::SlopIntenArm2, Intensiteit(IntensiteitMaximum)},
             {"SlopIntenArm3", &P::SlopIntenArm3, Intensiteit(IntensiteitMaximum)},
             {"SlopIntenArm4", &P::SlopIntenArm4, Intensiteit(IntensiteitMaximum)},
             {"Slop8eUur", &P::Slop8eUur, Vraag()},
             {"SlopNeUur", &P::SlopNeUur, Vraag()}}};
}

ProjectSectie HardersSectie()
{
    // Thirteen demand keys: the count text and the twelve stream intensities. The DSnapart and
    // Rechtdoor codes are shared by all scenarios.
    return {"[**Harders**]",
            {{"HardersTelling", &P::HardersTelling, Vraag()},
             {"HardersOpstelRuimteLengte", &P::HardersOpstelRuimteLengte},
             {"HardersSnelheid", &P::HardersSnelheid},
             {"HardersVoorrang", &P::HardersVoorrang},
             {"HardersHellingArm1", &P::HardersHellingArm1},
             {"HardersHellingArm2", &P::HardersHellingArm2},
             {"HardersHellingArm3", &P::HardersHellingArm3},
             {"HardersHellingArm4", &P::HardersHellingArm4},
             {"HardersDS1apart", &P::HardersDS1apart},
             {"HardersDS2apart", &P::HardersDS2apart},
             {"HardersDS3apart", &P::HardersDS3apart},
             {"HardersDS4apart", &P::HardersDS4apart},
             {"HardersDS6apart", &P::HardersDS6apart},
             {"HardersDS7apart", &P::HardersDS7apart},
             {"HardersDS8apart", &P::HardersDS8apart},
             {"HardersDS9apart", &P::HardersDS9apart},
             {"HardersDS10apart", &P::HardersDS10apart},
             {"HardersDS12apart", &P::HardersDS12apart},
             {"HardersRechtdoorArm1", &P::HardersRechtdoorArm1},
             {"HardersRechtdoorArm3", &P::HardersRechtdoorArm3},
             {"HardersIntenDS1", &P::HardersIntenDS1, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS2", &P::HardersIntenDS2, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS3", &P::HardersIntenDS3, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS4", &P::HardersIntenDS4, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS5", &P::HardersIntenDS5, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS6", &P::HardersIntenDS6, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS7", &P::HardersIntenDS7, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS8", &P::HardersIntenDS8, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS9", &P::HardersIntenDS9, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS10", &P::HardersIntenDS10, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS11", &P::HardersIntenDS11, Intensiteit(IntensiteitMaximum)},
             {"HardersIntenDS12", &P::HardersIntenDS12, Intensiteit(IntensiteitMaximum)}}};
}

ProjectSectie AkcelikSectie()
{
    // AkcelikI is limited by its own maximum rather than IntensiteitMaximum. K, C, Geff and Tf are
    // shared settings.
    return {"[**Akcelik**]",
            {{"AkcelikStraatnaam", &P::AkcelikStraatnaam},
             {"AkcelikTelling", &P::AkcelikTelling, Vraag()},
             {"AkcelikK", &P::AkcelikK},
             {"AkcelikI", &P::AkcelikI, Intensiteit(AkcelikMaximum)},
             {"AkcelikC", &P::AkcelikC},
             {"AkcelikGeff", &P::AkcelikGeff},
             {"AkcelikTf", &P::AkcelikTf}}};
}

ProjectSectie OversteekbaarheidSectie()
{
    // Both road-lane intensities scale up to the crossing module's maximum, cast to int32 to fit
    // ScenarioVeld.
    return {
        "[**Oversteekbaarheid**]",
        {{"OverstLocatie1", &P::OverstLocatie1},
         {"OverstLocatie2", &P::OverstLocatie2},
         {"OverstLocatie3", &P::OverstLocatie3},
         {"OverstTelling", &P::OverstTelling, Vraag()},
         {"OverstMiddeneiland", &P::OverstMiddeneiland},
         {"OverstBreedteRijbaan", &P::OverstBreedteRijbaan},
         {"OverstBreedteParkeer", &P::OverstBreedteParkeer},
         {"OverstTypeOverstekers", &P::OverstTypeOverstekers},
         {"OverstSnelheid", &P::OverstSnelheid},
         {"OverstReactie", &P::OverstReactie},
         {"OverstPoisson", &P::OverstPoisson},
         {"OverstSnelheidRijbaan", &P::OverstSnelheidRijbaan},
         {"OverstMvtIntRijbaan", &P::OverstMvtIntRijbaan, Intensiteit(std::int32_t(OversteekIntensiteitMaximum))},
         {"OverstFietsIntRijbaan", &P::OverstFietsIntRijbaan, Intensiteit(std::int32_t(OversteekIntensiteitMaximum))}}};
}

ProjectSectie BrilonSectie()
{
    // Thirteen demand keys, as in Harders. Which arms take part and the lane counts are shared.
    return {"[**Brilon/Stuwe**]",
            {{"BrilonArm1DoetMee", &P::BrilonArm1DoetMee},
             {"BrilonArm2DoetMee", &P::BrilonArm2DoetMee},
             {"BrilonArm3DoetMee", &P::BrilonArm3DoetMee},
             {"BrilonArm4DoetMee", &P::BrilonArm4DoetMee},
             {"BrilonRijstrokenArm1", &P::BrilonRijstrokenArm1},
             {"BrilonRijstrokenArm2", &P::BrilonRijstrokenArm2},
             {"BrilonRijstrokenArm3", &P::BrilonRijstrokenArm3},
             {"BrilonRijstrokenArm4", &P::BrilonRijstrokenArm4},
             {"BrilonRijstrokenRotonde", &P::BrilonRijstrokenRotonde},
             {"BrilonTelling", &P::BrilonTelling, Vraag()},
             {"BrilonIntenR1", &P::BrilonIntenR1, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR2", &P::BrilonIntenR2, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR3", &P::BrilonIntenR3, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR4", &P::BrilonIntenR4, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR5", &P::BrilonIntenR5, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR6", &P::BrilonIntenR6, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR7", &P::BrilonIntenR7, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR8", &P::BrilonIntenR8, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR9", &P::BrilonIntenR9, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR10", &P::BrilonIntenR10, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR11", &P::BrilonIntenR11, Intensiteit(IntensiteitMaximum)},
             {"BrilonIntenR12", &P::BrilonIntenR12, Intensiteit(IntensiteitMaximum)}}};
}

}  // namespace

// The table is built once, on first use, and lives until the program ends. Code that keeps
// pointers into it, as ScenarioVelden does, relies on this.
const std::vector<ProjectSectie>& ProjectSecties()
{
    static const std::vector<ProjectSectie> secties{
        AlgemeenSectie(), SlopSectie(), HardersSectie(), AkcelikSectie(), OversteekbaarheidSectie(), BrilonSectie()};
    return secties;
}

const std::vector<const ProjectVeld*>& ScenarioVelden()
{
    // The pointers point into the static table above, which is never changed, so they stay valid.
    // The 38 entries are in section order, then line order.
    static const std::vector<const ProjectVeld*> velden = [] {
        std::vector<const ProjectVeld*> gemarkeerd;
        for (const ProjectSectie& sectie : ProjectSecties()) {
            for (const ProjectVeld& veld : sectie.velden) {
                if (veld.scenario) {
                    gemarkeerd.push_back(&veld);
                }
            }
        }
        return gemarkeerd;
    }();
    return velden;
}

}  // namespace vdl
