#include "model/EenRegel.h"

namespace vdl {

namespace {

// The length of the line-breaking character that starts at `i`, 0 if there is none.
std::size_t RegelBrekerLengte(std::string_view tekst, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return k < tekst.size() ? static_cast<unsigned char>(tekst[k]) : 0u; };
    const unsigned b = byte(i);
    if (b == '\r' && byte(i + 1) == '\n')
        return 2;
    if (b < 0x20 || b == 0x7F)
        return 1;
    if (b == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F)  // U+0080 .. U+009F
        return 2;
    if (b == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9))  // U+2028, U+2029
        return 3;
    return 0;
}

// Bytes that can start a line-breaking character; everything else is text.
bool KanRegelBrekerBeginnen(unsigned char b)
{
    return b < 0x20 || b == 0x7F || b == 0xC2 || b == 0xE2;
}

}  // namespace

std::string EenRegel(std::string_view utf8)
{
    if (IsEenRegel(utf8))
        return std::string(utf8);
    std::string regel;
    regel.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (const std::size_t lengte = RegelBrekerLengte(utf8, i)) {
            regel += ' ';
            i += lengte;
        } else {
            regel += utf8[i++];
        }
    }
    return regel;
}

bool IsEenRegel(std::string_view utf8)
{
    // Read on every text field of every project file opened: most bytes are
    // let through by one comparison.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (KanRegelBrekerBeginnen(static_cast<unsigned char>(utf8[i])) && RegelBrekerLengte(utf8, i))
            return false;
    return true;
}

}  // namespace vdl
