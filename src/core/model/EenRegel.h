#pragma once

#include <string>
#include <string_view>

namespace vdl {

// Text as it enters the project record, typed, pasted or read from a file.
// The project and settings files hold one value per line, so a line break
// must not reach them: CR LF, every other control character (C0, DEL, C1)
// and the Unicode line and paragraph separators each become one blank.
// `utf8` is UTF-8; bytes that do not decode are kept as they are.
std::string EenRegel(std::string_view utf8);

// Whether `utf8` holds nothing that EenRegel would replace.
bool IsEenRegel(std::string_view utf8);

}  // namespace vdl
