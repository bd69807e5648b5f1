#include "model/ProjectVelden.h"

namespace vdl {

namespace {

using P = ProjectData;

ProjectSectie AlgemeenSectie()
{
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
    return {"[**Slop**]",
            {{"SlopTelling", &P::SlopTelling},
             {"SlopRechtdoor1", &P::SlopRechtdoor1},
             {"SlopRechtdoor3", &P::SlopRechtdoor3},
             {"SlopOpstel2", &P::SlopOpstel2},
             {"SlopOpstel4", &P::SlopOpstel4},
             {"SlopSnelheid", &P::SlopSnelheid},
             {"SlopIntenArm1", &P::SlopIntenArm1},
             {"SlopIntenArm2", &P::SlopIntenArm2},
             {"SlopIntenArm3", &P::SlopIntenArm3},
             {"SlopIntenArm4", &P::SlopIntenArm4},
             {"Slop8eUur", &P::Slop8eUur},
             {"SlopNeUur", &P::SlopNeUur}}};
}

ProjectSectie HardersSectie()
{
    return {"[**Harders**]",
            {{"HardersTelling", &P::HardersTelling},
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
             {"HardersIntenDS1", &P::HardersIntenDS1},
             {"HardersIntenDS2", &P::HardersIntenDS2},
             {"HardersIntenDS3", &P::HardersIntenDS3},
             {"HardersIntenDS4", &P::HardersIntenDS4},
             {"HardersIntenDS5", &P::HardersIntenDS5},
             {"HardersIntenDS6", &P::HardersIntenDS6},
             {"HardersIntenDS7", &P::HardersIntenDS7},
             {"HardersIntenDS8", &P::HardersIntenDS8},
             {"HardersIntenDS9", &P::HardersIntenDS9},
             {"HardersIntenDS10", &P::HardersIntenDS10},
             {"HardersIntenDS11", &P::HardersIntenDS11},
             {"HardersIntenDS12", &P::HardersIntenDS12}}};
}

ProjectSectie AkcelikSectie()
{
    return {"[**Akcelik**]",
            {{"AkcelikStraatnaam", &P::AkcelikStraatnaam},
             {"AkcelikTelling", &P::AkcelikTelling},
             {"AkcelikK", &P::AkcelikK},
             {"AkcelikI", &P::AkcelikI},
             {"AkcelikC", &P::AkcelikC},
             {"AkcelikGeff", &P::AkcelikGeff},
             {"AkcelikTf", &P::AkcelikTf}}};
}

ProjectSectie OversteekbaarheidSectie()
{
    return {"[**Oversteekbaarheid**]",
            {{"OverstLocatie1", &P::OverstLocatie1},
             {"OverstLocatie2", &P::OverstLocatie2},
             {"OverstLocatie3", &P::OverstLocatie3},
             {"OverstTelling", &P::OverstTelling},
             {"OverstMiddeneiland", &P::OverstMiddeneiland},
             {"OverstBreedteRijbaan", &P::OverstBreedteRijbaan},
             {"OverstBreedteParkeer", &P::OverstBreedteParkeer},
             {"OverstTypeOverstekers", &P::OverstTypeOverstekers},
             {"OverstSnelheid", &P::OverstSnelheid},
             {"OverstReactie", &P::OverstReactie},
             {"OverstPoisson", &P::OverstPoisson},
             {"OverstSnelheidRijbaan", &P::OverstSnelheidRijbaan},
             {"OverstMvtIntRijbaan", &P::OverstMvtIntRijbaan},
             {"OverstFietsIntRijbaan", &P::OverstFietsIntRijbaan}}};
}

ProjectSectie BrilonSectie()
{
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
             {"BrilonTelling", &P::BrilonTelling},
             {"BrilonIntenR1", &P::BrilonIntenR1},
             {"BrilonIntenR2", &P::BrilonIntenR2},
             {"BrilonIntenR3", &P::BrilonIntenR3},
             {"BrilonIntenR4", &P::BrilonIntenR4},
             {"BrilonIntenR5", &P::BrilonIntenR5},
             {"BrilonIntenR6", &P::BrilonIntenR6},
             {"BrilonIntenR7", &P::BrilonIntenR7},
             {"BrilonIntenR8", &P::BrilonIntenR8},
             {"BrilonIntenR9", &P::BrilonIntenR9},
             {"BrilonIntenR10", &P::BrilonIntenR10},
             {"BrilonIntenR11", &P::BrilonIntenR11},
             {"BrilonIntenR12", &P::BrilonIntenR12}}};
}

}  // namespace

const std::vector<ProjectSectie>& ProjectSecties()
{
    static const std::vector<ProjectSectie> secties{
        AlgemeenSectie(), SlopSectie(), HardersSectie(), AkcelikSectie(), OversteekbaarheidSectie(), BrilonSectie()};
    return secties;
}

}  // namespace vdl
