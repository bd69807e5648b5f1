/*
 * Builds export file names: a proposal from the project file's stem, and the final name, which
 * gets the filter's extension unless it already ends in one the dialog offers.
 */
#include "report/ExportNaam.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>

namespace vdl {

std::string ExportNaamVoorstel(const std::string& bestandsNaam, const std::string& extensie)
{
    return std::filesystem::path(bestandsNaam).stem().string() + extensie;
}

std::string ExportBestandsNaam(const std::string& gekozen, const std::string& extensie,
                               const std::vector<std::string>& aangeboden)
{
    // Compares the tail case-insensitively, converting through unsigned char for tolower; a name
    // shorter than the tail never matches.
    const auto eindigtOp = [&gekozen](const std::string& staart) {
        return gekozen.size() >= staart.size() &&
               std::equal(staart.begin(), staart.end(), gekozen.end() - static_cast<std::ptrdiff_t>(staart.size()),
                          [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    if (eindigtOp(extensie) || std::any_of(aangeboden.begin(), aangeboden.end(), eindigtOp))
        return gekozen;
    return gekozen + extensie;
}

}  // namespace vdl
