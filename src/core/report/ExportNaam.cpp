#include "report/ExportNaam.h"

#include <filesystem>

namespace vdl {

std::string ExportNaamVoorstel(const std::string& bestandsNaam, const std::string& extensie)
{
    return std::filesystem::path(bestandsNaam).stem().string() + extensie;
}

std::string ExportBestandsNaam(const std::string& gekozen, const std::string& extensie)
{
    if (gekozen.ends_with(extensie))
        return gekozen;
    return gekozen + extensie;
}

}  // namespace vdl
