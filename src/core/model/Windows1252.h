#pragma once

#include <string>

namespace vdl {

// Text files of the program are Windows-1252; inside, texts are UTF-8.
// A character that Windows-1252 cannot hold is written as "?", so a line
// never loses its shape.
std::string NaarWindows1252(const std::string& utf8);
std::string VanWindows1252(const std::string& bytes);

// Appends the UTF-8 form of the code point `c`.
void VoegUtf8Toe(std::string& uit, char32_t c);

}  // namespace vdl
