#include "report/ExportNaam.h"

#include <filesystem>

namespace vdl {

namespace {

constexpr const char* WmfExtensie = ".wmf";

}  // namespace

std::string ExportNaamVoorstel(const std::string& bestandsNaam)
{
    return std::filesystem::path(bestandsNaam).stem().string() + WmfExtensie;
}

std::string ExportBestandsNaam(const std::string& gekozen)
{
    if (gekozen.ends_with(WmfExtensie))
        return gekozen;
    return gekozen + WmfExtensie;
}

}  // namespace vdl
