/*
 * Fills the Harders dialog input from a project's stored text fields. Each combo field is looked
 * up among its items with KeuzeWaarde; when no code matches, the field keeps the value a fresh
 * HardersInvoer already holds. The through-lane fields first go through RechtdoorCode. The
 * own-lane flags come from HardersEigenStrokenUitProject, of which the input keeps six. The stored
 * intensities are clamped into the spin edits' range.
 */
#include "harders/HardersInvoerUitProject.h"

#include "harders/HardersKeuzes.h"
#include "harders/StroomIntensiteiten.h"
#include "model/Module.h"

#include <algorithm>
#include <array>
#include <string>

namespace vdl {

HardersInvoer HardersInvoerUitProject(const ProjectData& data)
{
    // A fresh HardersInvoer holds the items of the fields' default codes.
    HardersInvoer invoer;
    invoer.TKruispunt = data.TypeKruispunt == "T-kruispunt";
    invoer.OpstelruimteAanwezig = data.OpstelruimteAanwezig == "1";
    // A stored code such as "15" matches no item in LwKeuzes, so the lookup gives nothing and Lw
    // stays 6.
    invoer.Lw = KeuzeWaarde(data.HardersOpstelRuimteLengte, LwKeuzes).value_or(invoer.Lw);
    invoer.Snelheid = KeuzeWaarde(data.HardersSnelheid, SnelheidKeuzes).value_or(invoer.Snelheid);
    invoer.Voorrang = KeuzeWaarde(data.HardersVoorrang, VoorrangKeuzes).value_or(invoer.Voorrang);
    // The four arm fields are reached through pointers so that one loop can handle them, with arm
    // n at [n - 1].
    const std::array<const std::string*, 4> hellingArm = {&data.HardersHellingArm1, &data.HardersHellingArm2,
                                                          &data.HardersHellingArm3, &data.HardersHellingArm4};
    for (std::size_t arm = 0; arm < 4; ++arm)
        invoer.HellingArm[arm] = KeuzeWaarde(*hellingArm[arm], HellingKeuzes).value_or(invoer.HellingArm[arm]);

    // HardersInvoer has flags only for streams 1, 4, 6, 7, 10 and 12, so the other six entries are
    // not taken over here.
    const std::array<bool, 12> eigenStrook = HardersEigenStrokenUitProject(data);
    invoer.EigenStrook1 = eigenStrook[0];
    invoer.EigenStrook4 = eigenStrook[3];
    invoer.EigenStrook6 = eigenStrook[5];
    invoer.EigenStrook7 = eigenStrook[6];
    invoer.EigenStrook10 = eigenStrook[9];
    invoer.EigenStrook12 = eigenStrook[11];
    // RechtdoorCode gives only "1" or "2", and both codes are in RechtdoorKeuzes, so the lookup
    // holds a value here.
    invoer.RechtdoorArm1 = *KeuzeWaarde(RechtdoorCode(data.HardersRechtdoorArm1), RechtdoorKeuzes);
    invoer.RechtdoorArm3 = *KeuzeWaarde(RechtdoorCode(data.HardersRechtdoorArm3), RechtdoorKeuzes);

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
    // Only the exact text "1" turns a flag on. Streams 5 and 11, at [4] and [10], are always
    // false.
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
