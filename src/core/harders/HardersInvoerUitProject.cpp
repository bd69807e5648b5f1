#include "harders/HardersInvoerUitProject.h"

#include "harders/HardersKeuzes.h"
#include "harders/StroomIntensiteiten.h"
#include "model/Module.h"

#include <algorithm>
#include <array>
#include <string>

namespace vdl {

namespace {

// The meaning of the item `code` selects; `huidig` when no item matches.
template <typename T, std::size_t N>
T Item(const std::string& code, const std::array<const char*, N>& codes, const std::array<T, N>& waarden, T huidig)
{
    const std::optional<int> index = KeuzeIndex(code, codes);
    return index ? waarden[static_cast<std::size_t>(*index)] : huidig;
}

}  // namespace

HardersInvoer HardersInvoerUitProject(const ProjectData& data)
{
    // A fresh HardersInvoer holds the items of the fields' default codes.
    HardersInvoer invoer;
    invoer.TKruispunt = data.TypeKruispunt == "T-kruispunt";
    invoer.OpstelruimteAanwezig = data.OpstelruimteAanwezig == "1";
    invoer.Lw = Item(data.HardersOpstelRuimteLengte, LwCodes, LwMeters, invoer.Lw);
    invoer.Snelheid = Item(data.HardersSnelheid, SnelheidCodes, SnelheidKmPerUur, invoer.Snelheid);
    invoer.Voorrang = Item(data.HardersVoorrang, VoorrangCodes,
                           std::array{Voorrangsregeling::B6, Voorrangsregeling::B7}, invoer.Voorrang);
    const std::array<const std::string*, 4> hellingArm = {&data.HardersHellingArm1, &data.HardersHellingArm2,
                                                          &data.HardersHellingArm3, &data.HardersHellingArm4};
    for (std::size_t arm = 0; arm < 4; ++arm)
        invoer.HellingArm[arm] = Item(*hellingArm[arm], HellingCodes, HellingProcenten, invoer.HellingArm[arm]);

    const std::array<bool, 12> eigenStrook = HardersEigenStrokenUitProject(data);
    invoer.EigenStrook1 = eigenStrook[0];
    invoer.EigenStrook4 = eigenStrook[3];
    invoer.EigenStrook6 = eigenStrook[5];
    invoer.EigenStrook7 = eigenStrook[6];
    invoer.EigenStrook10 = eigenStrook[9];
    invoer.EigenStrook12 = eigenStrook[11];
    invoer.RechtdoorArm1 = data.HardersRechtdoorArm1 == "1" ? 1 : 2;
    invoer.RechtdoorArm3 = data.HardersRechtdoorArm3 == "1" ? 1 : 2;

    // The spin edits are loaded after the type, so on a T-junction they hold
    // the file's values too; the calculation ignores the streams that do not exist.
    const Intensiteiten12 intensiteiten = OpgeslagenIntensiteiten(data, Module::Harders);
    for (std::size_t i = 0; i < intensiteiten.size(); ++i)
        invoer.Intensiteit[i] = std::clamp(intensiteiten[i], 0, IntensiteitMaximum);
    return invoer;
}

std::array<bool, 12> HardersEigenStrokenUitProject(const ProjectData& data)
{
    const auto aan = [](const std::string& veld) { return veld == "1"; };
    return {aan(data.HardersDS1apart),
            aan(data.HardersDS2apart),
            aan(data.HardersDS3apart),
            aan(data.HardersDS4apart),
            false,
            aan(data.HardersDS6apart),
            aan(data.HardersDS7apart),
            aan(data.HardersDS8apart),
            aan(data.HardersDS9apart),
            aan(data.HardersDS10apart),
            false,
            aan(data.HardersDS12apart)};
}

}  // namespace vdl
