#include "harders/HardersInvoerUitProject.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace vdl {

namespace {

constexpr std::int32_t maxIntensiteit = 999999999;

template <typename T, std::size_t N>
std::optional<T> Item(const std::string& code, const std::array<std::pair<const char*, T>, N>& items)
{
    for (const auto& [itemCode, waarde] : items) {
        if (code == itemCode)
            return waarde;
    }
    return std::nullopt;
}

constexpr std::array<std::pair<const char*, int>, 5> lengtes = {
    {{"6", 6}, {"12", 12}, {"18", 18}, {"24", 24}, {"30", 30}}};
constexpr std::array<std::pair<const char*, int>, 5> snelheden = {
    {{"50", 50}, {"60", 60}, {"70", 70}, {"80", 80}, {"90", 90}}};
constexpr std::array<std::pair<const char*, int>, 5> hellingen = {
    {{"-4%", -4}, {"-2%", -2}, {"0%", 0}, {"2%", 2}, {"4%", 4}}};
constexpr std::array<std::pair<const char*, Voorrangsregeling>, 2> voorrangsregelingen = {
    {{"B6", Voorrangsregeling::B6}, {"B7", Voorrangsregeling::B7}}};

}  // namespace

HardersInvoer HardersInvoerUitProject(const ProjectData& data)
{
    // A fresh HardersInvoer holds the items of the fields' default codes.
    HardersInvoer invoer;
    invoer.TKruispunt = data.TypeKruispunt == "T-kruispunt";
    invoer.OpstelruimteAanwezig = data.OpstelruimteAanwezig == "1";
    invoer.Lw = Item(data.HardersOpstelRuimteLengte, lengtes).value_or(invoer.Lw);
    invoer.Snelheid = Item(data.HardersSnelheid, snelheden).value_or(invoer.Snelheid);
    invoer.Voorrang = Item(data.HardersVoorrang, voorrangsregelingen).value_or(invoer.Voorrang);
    const std::array<const std::string*, 4> hellingArm = {&data.HardersHellingArm1, &data.HardersHellingArm2,
                                                          &data.HardersHellingArm3, &data.HardersHellingArm4};
    for (std::size_t arm = 0; arm < 4; ++arm)
        invoer.HellingArm[arm] = Item(*hellingArm[arm], hellingen).value_or(invoer.HellingArm[arm]);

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
    const std::array<std::int32_t, 12> intensiteiten = {
        data.HardersIntenDS1, data.HardersIntenDS2, data.HardersIntenDS3,  data.HardersIntenDS4,
        data.HardersIntenDS5, data.HardersIntenDS6, data.HardersIntenDS7,  data.HardersIntenDS8,
        data.HardersIntenDS9, data.HardersIntenDS10, data.HardersIntenDS11, data.HardersIntenDS12};
    for (std::size_t i = 0; i < 12; ++i)
        invoer.Intensiteit[i] = std::clamp(intensiteiten[i], 0, maxIntensiteit);
    return invoer;
}

std::array<bool, 12> HardersEigenStrokenUitProject(const ProjectData& data)
{
    const auto aan = [](const std::string& veld) { return veld == "1"; };
    return {aan(data.HardersDS1apart), aan(data.HardersDS2apart), aan(data.HardersDS3apart),
            aan(data.HardersDS4apart), false,                     aan(data.HardersDS6apart),
            aan(data.HardersDS7apart), aan(data.HardersDS8apart), aan(data.HardersDS9apart),
            aan(data.HardersDS10apart), false,                    aan(data.HardersDS12apart)};
}

}  // namespace vdl
