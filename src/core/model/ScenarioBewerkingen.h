#pragma once

#include "model/ProjectData.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vdl {

// The module fields' demand, one value per ScenarioVelden entry.
std::vector<ScenarioWaarde> ActieveVraag(const ProjectData& data);

// Scenario `index`'s demand: the module fields for the active one.
std::vector<ScenarioWaarde> ScenarioVraag(const ProjectData& data, std::size_t index);

// Puts `vraag` into the module fields; the scenario list is left alone.
void ZetActieveVraag(ProjectData& data, const std::vector<ScenarioWaarde>& vraag);

// `vraag` with every intensity (the fields ScenarioVelden marks with a
// maximum: Slop's arms, Harders' and Brilon/Stuwe's streams, Akcelik's I and
// both crossing intensities) multiplied as the factor tool does; counts and
// hour fields stay.
std::vector<ScenarioWaarde> VraagMetFactor(std::vector<ScenarioWaarde> vraag, double factor);

// Stores the module fields into the active scenario and loads scenario
// `index` into them. std::out_of_range for an index past the list.
void KiesScenario(ProjectData& data, std::size_t index);

// A copy of `data` with scenario `index` active: what every calculation of
// that scenario reads.
ProjectData MetActiefScenario(const ProjectData& data, std::size_t index);

// Each of these returns the Dutch message of why it cannot be done, or empty
// when it was done. A new scenario comes last and is not made active.
std::string VoegScenarioToe(ProjectData& data, std::string_view naam);
std::string VoegScenarioMetFactorToe(ProjectData& data, std::string_view naam, double factor);
std::string HernoemScenario(ProjectData& data, std::size_t index, std::string_view naam);

// False when `index` is the only scenario. Removing the active scenario
// makes the one that takes its place in the list (or the last) active.
bool VerwijderScenario(ProjectData& data, std::size_t index);

// Swaps scenario `index` with its neighbour above or below; false at the
// end of the list. The active scenario stays the same one.
bool VerplaatsScenario(ProjectData& data, std::size_t index, bool omhoog);

}  // namespace vdl
