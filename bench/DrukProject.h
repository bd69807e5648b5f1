/*
 * Builds the fixed project every benchmark runs on: one busy four-arm crossing with input for each
 * module, and a variant that adds scenarios to it. DrukProjectMetScenarios starts from
 * DrukProject, so both share the same base values.
 */
#pragma once

#include "model/ProjectData.h"
#include "model/ScenarioBewerkingen.h"

#include <cstdint>
#include <string>

// A busy four-arm crossing with every module filled in.
inline vdl::ProjectData DrukProject()
{
    vdl::ProjectData data;
    data.SlopIntenArm1 = 9000;
    data.SlopIntenArm2 = 3000;
    data.SlopIntenArm3 = 8000;
    data.SlopIntenArm4 = 2500;
    // The values repeat after six, so fields 1 to 6 and fields 7 to 12 get the same pattern.
    const int harders[12] = {55, 440, 110, 66, 22, 44, 55, 440, 110, 66, 22, 44};
    // Pointers to the twelve fields let one loop fill them in order: index i fills field DS(i+1).
    std::int32_t* hardersVelden[12] = {&data.HardersIntenDS1,  &data.HardersIntenDS2,  &data.HardersIntenDS3,
                                       &data.HardersIntenDS4,  &data.HardersIntenDS5,  &data.HardersIntenDS6,
                                       &data.HardersIntenDS7,  &data.HardersIntenDS8,  &data.HardersIntenDS9,
                                       &data.HardersIntenDS10, &data.HardersIntenDS11, &data.HardersIntenDS12};
    for (int i = 0; i < 12; ++i) {
        *hardersVelden[i] = harders[i];
    }
    data.OpstelruimteAanwezig = "1";
    data.BrilonIntenR1 = 100;
    data.BrilonIntenR2 = 300;
    data.BrilonIntenR5 = 150;
    data.BrilonIntenR8 = 250;
    data.BrilonIntenR11 = 80;
    data.AkcelikI = 600;
    data.OverstBreedteRijbaan = 7.0;
    data.OverstBreedteParkeer = 2.0;
    data.OverstMvtIntRijbaan = 600;
    data.OverstFietsIntRijbaan = 100;
    return data;
}

// The busy crossing with `aantal` scenarios: the first as it is, each next
// one 10 % busier.
inline vdl::ProjectData DrukProjectMetScenarios(int aantal)
{
    vdl::ProjectData data = DrukProject();
    // Starts at 1 because the base data already counts as the first scenario. For aantal 3 it adds
    // "Scenario 2" with factor 1.1 and "Scenario 3" with factor 1.2. For aantal 1 or less it adds
    // nothing.
    for (int i = 1; i < aantal; ++i)
        vdl::VoegScenarioMetFactorToe(data, "Scenario " + std::to_string(i + 1), 1.0 + 0.1 * i);
    return data;
}
