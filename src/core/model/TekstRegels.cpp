/*
 * Splits text into line views, treating CR LF as one line end.
 */
#include "model/TekstRegels.h"

namespace vdl {

std::vector<std::string_view> TekstRegels(std::string_view tekst)
{
    std::vector<std::string_view> regels;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c != '\r' && c != '\n')
            continue;
        regels.push_back(tekst.substr(begin, i - begin));
        // Skipping the LF after a CR keeps "a\r\nb" at two lines, without an empty line between
        // them.
        if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < tekst.size())
        regels.push_back(tekst.substr(begin));
    return regels;
}

}  // namespace vdl
