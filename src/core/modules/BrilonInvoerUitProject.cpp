/*
 * Builds the Brilon/Stuwe input from project data. It copies the participation flags, turns the
 * lane codes into combo items with a fallback, clamps the stored intensities, and finally clears,
 * through BrilonAlleenDeelnemendeArmen, what belongs to arms that do not take part.
 */
#include "modules/BrilonInvoerUitProject.h"

#include "harders/StroomIntensiteiten.h"
#include "model/Module.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vdl {

namespace {

// The item of a lane combo ("1" .. "`hoogste`") that `code` selects, if any.
std::optional<int> Item(const std::string& code, int hoogste)
{
    // Only exact text matches: "01" or " 2" selects nothing.
    for (int n = 1; n <= hoogste; ++n)
        if (code == std::to_string(n))
            return n;
    return std::nullopt;
}

int Rijstroken(const std::string& code, const std::string& standaardCode, int hoogste)
{
    // Falls back first to the default code, then to 1. With `hoogste` 2, a stored "3" falls back
    // to the default.
    return Item(code, hoogste).value_or(Item(standaardCode, hoogste).value_or(1));
}

}  // namespace

BrilonInvoer BrilonInvoerUitProject(const ProjectData& data)
{
    // A default-constructed ProjectData supplies the fallback codes.
    const ProjectData standaard;
    BrilonInvoer invoer;
    invoer.DoetMee = {data.BrilonArm1DoetMee, data.BrilonArm2DoetMee, data.BrilonArm3DoetMee, data.BrilonArm4DoetMee};
    invoer.RijstrokenToerit = {Rijstroken(data.BrilonRijstrokenArm1, standaard.BrilonRijstrokenArm1, 2),
                               Rijstroken(data.BrilonRijstrokenArm2, standaard.BrilonRijstrokenArm2, 2),
                               Rijstroken(data.BrilonRijstrokenArm3, standaard.BrilonRijstrokenArm3, 2),
                               Rijstroken(data.BrilonRijstrokenArm4, standaard.BrilonRijstrokenArm4, 2)};
    invoer.RijstrokenRotonde = Rijstroken(data.BrilonRijstrokenRotonde, standaard.BrilonRijstrokenRotonde, 3);
    const Intensiteiten12 intensiteiten = OpgeslagenIntensiteiten(data, Module::Brilon);
    for (std::size_t r = 0; r < intensiteiten.size(); ++r)
        invoer.Intensiteit[r] = std::clamp(intensiteiten[r], 0, IntensiteitMaximum);
    return BrilonAlleenDeelnemendeArmen(invoer);
}

}  // namespace vdl
