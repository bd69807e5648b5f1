/*
 * Converts text between UTF-8 and Windows-1252. NaarWindows1252 decodes each UTF-8 sequence into a
 * code point and NaarByte maps it to a byte. VanWindows1252 maps each byte to a code point and
 * VoegUtf8Toe encodes it. Bytes 0x80..0x9F go through the bovenste80 table in both directions;
 * every other byte stands for the code point of the same value.
 */
#include "model/Windows1252.h"

#include <cstdint>

namespace vdl {

namespace {

// Code points of bytes 0x80..0x9F; the five bytes Windows leaves undefined
// map to the C1 control of the same number, so every byte survives a round trip.
constexpr char32_t bovenste80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char NaarByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // Searches the table for code points the direct ranges do not cover. A code point missing from
    // it becomes "?".
    for (int i = 0; i < 32; ++i)
        if (bovenste80[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string NaarWindows1252(const std::string& utf8)
{
    std::string uit;
    uit.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        // The lead byte gives the sequence length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4.
        // A stray continuation byte or a byte of 0xF8 and up gives 0. For example, 0xC3 >> 5 is 6,
        // so its length is 2.
        int lengte = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off at the end of the text is also written as one "?" and consumes one
        // byte.
        if (lengte == 0 || i + lengte > utf8.size()) {
            uit += '?';
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: for length 2, 0x7F >> 2 is 0x1F. For C3 A9,
        // 3 shifted left 6 and OR'd with 0x29 gives 0xE9.
        char32_t c = lengte == 1 ? b : b & (0x7F >> lengte);
        bool geldig = true;
        for (int k = 1; k < lengte; ++k) {
            const auto vervolg = static_cast<std::uint8_t>(utf8[i + k]);
            geldig = geldig && (vervolg & 0xC0) == 0x80;
            c = (c << 6) | (vervolg & 0x3F);
        }
        uit += geldig ? NaarByte(c) : '?';
        // After a bad continuation byte only the lead byte is consumed, so the bytes after it are
        // tried again on their own.
        i += geldig ? lengte : 1;
    }
    return uit;
}

std::string VanWindows1252(const std::string& bytes)
{
    std::string uit;
    // Extra room because each byte of 0x80 and up grows to two or three UTF-8 bytes.
    uit.reserve(bytes.size() + bytes.size() / 8);
    // ASCII, nearly all of a project file, is copied a run at a time.
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t ascii = i;
        while (ascii < bytes.size() && static_cast<std::uint8_t>(bytes[ascii]) < 0x80)
            ++ascii;
        uit.append(bytes, i, ascii - i);
        if (ascii == bytes.size())
            break;
        const auto b = static_cast<std::uint8_t>(bytes[ascii]);
        // Every byte below 0x80 was copied with the run, so b < 0xA0 here means 0x80..0x9F.
        VoegUtf8Toe(uit, b < 0xA0 ? bovenste80[b - 0x80] : char32_t{b});
        i = ascii + 1;
    }
    return uit;
}

void VoegUtf8Toe(std::string& uit, char32_t c)
{
    // The range decides the number of bytes, so 0xE9 becomes C3 A9.
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (c >> 18));
        uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace vdl
