#pragma once

#include "metafile/Metafile.h"

#include <string>

namespace vdl {

// `metafile` as a placeable Windows metafile (not an enhanced one), byte for
// byte: one unit is one pixel of the page at 96 an inch. Texts are written
// in Windows-1252; the few signs the report uses beyond it (▲ ▼ ◄ ► ≤ ≥) are
// drawn as small figures in the text colour, so any reader shows them.
std::string WmfBytes(const Metafile& metafile);

}  // namespace vdl
