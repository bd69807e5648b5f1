#pragma once

#include "bereken/JsonRegel.h"
#include "groei/GroeiGevoeligheid.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vdl {

// The growth sweep as JSON: "Bereik", the growth assumptions ("Groei"), then per module with traffic its
// figure, the figure at 1,00, its limits with their critical factors and the
// curve over the range.
Json GroeiJson(const GroeiResultaat& resultaat);

// "vandrelo --groei": one JSON line per project file (and scenario), as
// JsonRegelsPerBestand; `aannames` replace each file's growth assumptions.
int GroeiProjectBestanden(const std::vector<std::string>& namen, const GroeiBereik& bereik, std::ostream& uit,
                          std::ostream& fout, const std::optional<std::string>& scenario = std::nullopt,
                          const GroeiAannamesVervanging& aannames = {});

}  // namespace vdl
