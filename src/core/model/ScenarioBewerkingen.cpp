/*
 * Keeps the scenario invariant while scenarios are chosen, added, renamed, removed or moved. The
 * active scenario's demand lives only in the module fields of ProjectData, and every other
 * scenario's Vraag holds one value per ScenarioVelden entry. ActieveVraag and ZetActieveVraag move
 * demand between the module fields and such a vector by member. KiesScenario uses them to swap the
 * active scenario, and VerwijderScenario calls KiesScenario before it removes the active one.
 * Index arguments are checked and throw out_of_range when they point past the list.
 */
#include "model/ScenarioBewerkingen.h"

#include "harders/Factor.h"
#include "model/ProjectVelden.h"
#include "model/ScenarioNaam.h"

#include <stdexcept>
#include <utility>
#include <variant>

namespace vdl {

namespace {

ScenarioWaarde VeldWaarde(const ProjectData& data, const VeldVerwijzing& veld)
{
    if (const auto* tekst = std::get_if<std::string ProjectData::*>(&veld)) {
        return data.**tekst;
    }
    if (const auto* geheel = std::get_if<std::int32_t ProjectData::*>(&veld)) {
        return data.**geheel;
    }
    // Any other kind of reference is read as double, so a bool or version field here would throw
    // bad_variant_access.
    return data.*std::get<double ProjectData::*>(veld);
}

void ZetVeld(ProjectData& data, const VeldVerwijzing& veld, const ScenarioWaarde& waarde)
{
    if (const auto* tekst = std::get_if<std::string ProjectData::*>(&veld)) {
        // The value must hold the field's own type; std::get throws if it does not.
        data.** tekst = std::get<std::string>(waarde);
    } else if (const auto* geheel = std::get_if<std::int32_t ProjectData::*>(&veld)) {
        data.** geheel = std::get<std::int32_t>(waarde);
    } else {
        data.*std::get<double ProjectData::*>(veld) = std::get<double>(waarde);
    }
}

void ControleerIndex(const ProjectData& data, std::size_t index)
{
    if (index >= data.Scenarios.size()) {
        throw std::out_of_range("scenario " + std::to_string(index + 1) + " bestaat niet");
    }
}

std::string VoegToe(ProjectData& data, std::string_view naam, std::vector<ScenarioWaarde> vraag)
{
    // The limit is checked before the name, and the stored name is the trimmed one.
    if (data.Scenarios.size() >= MaximumScenarios) {
        return "Een project heeft hoogstens " + std::to_string(MaximumScenarios) + " scenario's.";
    }
    if (std::string fout = ScenarioNaamFout(data.Scenarios, naam); !fout.empty()) {
        return fout;
    }
    data.Scenarios.push_back({GetrimdeScenarioNaam(naam), std::move(vraag)});
    return {};
}

}  // namespace

std::vector<ScenarioWaarde> ActieveVraag(const ProjectData& data)
{
    std::vector<ScenarioWaarde> vraag;
    // Values come in ScenarioVelden order, the same order Scenario::Vraag uses.
    vraag.reserve(ScenarioVelden().size());
    for (const ProjectVeld* veld : ScenarioVelden()) {
        vraag.push_back(VeldWaarde(data, veld->veld));
    }
    return vraag;
}

std::vector<ScenarioWaarde> ScenarioVraag(const ProjectData& data, std::size_t index)
{
    ControleerIndex(data, index);
    // The active scenario's stored Vraag is empty, so its demand is read from the module fields.
    return index == data.ActiefScenario ? ActieveVraag(data) : data.Scenarios[index].Vraag;
}

void ZetActieveVraag(ProjectData& data, const std::vector<ScenarioWaarde>& vraag)
{
    const auto& velden = ScenarioVelden();
    for (std::size_t k = 0; k < velden.size(); ++k) {
        // at() throws if the vector is shorter than ScenarioVelden. Fields already set stay
        // changed.
        ZetVeld(data, velden[k]->veld, vraag.at(k));
    }
}

std::vector<ScenarioWaarde> VraagMetFactor(std::vector<ScenarioWaarde> vraag, double factor)
{
    const auto& velden = ScenarioVelden();
    for (std::size_t k = 0; k < velden.size(); ++k) {
        // Only intensities with a maximum are scaled, with 0 and that maximum passed to MetFactor;
        // count texts and hour values pass through unchanged.
        if (const auto& maximum = velden[k]->scenario->intensiteitMaximum) {
            auto& intensiteit = std::get<std::int32_t>(vraag.at(k));
            intensiteit = MetFactor(intensiteit, factor, 0, *maximum);
        }
    }
    return vraag;
}

void KiesScenario(ProjectData& data, std::size_t index)
{
    ControleerIndex(data, index);
    if (index == data.ActiefScenario) {
        return;
    }
    // Saves the current module demand into the old active scenario before it is overwritten.
    // Clearing the new active scenario's Vraag afterwards keeps it from holding a second copy.
    data.Scenarios[data.ActiefScenario].Vraag = ActieveVraag(data);
    ZetActieveVraag(data, data.Scenarios[index].Vraag);
    data.Scenarios[index].Vraag.clear();
    data.ActiefScenario = index;
}

ProjectData MetActiefScenario(const ProjectData& data, std::size_t index)
{
    ProjectData kopie = data;
    KiesScenario(kopie, index);
    return kopie;
}

std::string VoegScenarioToe(ProjectData& data, std::string_view naam)
{
    // A new scenario copies the active demand and is appended; the active scenario does not
    // change.
    return VoegToe(data, naam, ActieveVraag(data));
}

std::string VoegScenarioMetFactorToe(ProjectData& data, std::string_view naam, double factor)
{
    return VoegToe(data, naam, VraagMetFactor(ActieveVraag(data), factor));
}

std::string HernoemScenario(ProjectData& data, std::size_t index, std::string_view naam)
{
    ControleerIndex(data, index);
    // Passing `index` lets a scenario keep its own name, or a differently trimmed form of it.
    if (std::string fout = ScenarioNaamFout(data.Scenarios, naam, index); !fout.empty()) {
        return fout;
    }
    data.Scenarios[index].Naam = GetrimdeScenarioNaam(naam);
    return {};
}

bool VerwijderScenario(ProjectData& data, std::size_t index)
{
    ControleerIndex(data, index);
    // The last scenario is never removed.
    if (data.Scenarios.size() == 1) {
        return false;
    }
    if (index == data.ActiefScenario) {
        // The next scenario becomes active, or the previous one when the active is last. Example:
        // with 3 scenarios, removing active index 2 makes index 1 active, then erases index 2.
        const std::size_t opvolger = index + 1 < data.Scenarios.size() ? index + 1 : index - 1;
        KiesScenario(data, opvolger);
    }
    data.Scenarios.erase(data.Scenarios.begin() + std::ptrdiff_t(index));
    // The erase shifts later scenarios down by one, so an active index past it follows.
    if (data.ActiefScenario > index) {
        --data.ActiefScenario;
    }
    return true;
}

bool VerplaatsScenario(ProjectData& data, std::size_t index, bool omhoog)
{
    ControleerIndex(data, index);
    if (omhoog ? index == 0 : index + 1 == data.Scenarios.size()) {
        return false;
    }
    const std::size_t ander = omhoog ? index - 1 : index + 1;
    std::swap(data.Scenarios[index], data.Scenarios[ander]);
    // The active marker follows its scenario through the swap.
    if (data.ActiefScenario == index) {
        data.ActiefScenario = ander;
    } else if (data.ActiefScenario == ander) {
        data.ActiefScenario = index;
    }
    return true;
}

}  // namespace vdl
