/*
 * Turns the raw bytes of a count file, or of cells pasted from a spreadsheet, into rows of text
 * cells. TellingAlsUtf8 settles the encoding first: a byte-order mark, then a UTF-8 check, then
 * Windows-1252. The result is UTF-8. TellingInCellen then picks the separator from the first
 * non-blank line with KiesScheidingsteken. It walks the text one character at a time, keeping a
 * quote state, and closes cells through Getrimd. The byte limit is checked on the raw input before
 * any decoding; the row limit is checked as each row closes.
 */
#include "telling/TellingTabel.h"

#include "model/Windows1252.h"

#include <cstdint>

namespace vdl {

namespace {

// Spreadsheets save "Unicode text" as UTF-16 with a byte-order mark.
std::string Utf16AlsUtf8(std::string_view bytes, bool littleEndian)
{
    std::string uit;
    // Each UTF-16 unit gives at least one UTF-8 byte, so half the byte count is a lower bound for
    // the reserve.
    uit.reserve(bytes.size() / 2);
    const auto eenheid = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        // Joins two bytes into one 16-bit unit in the byte order that the mark named; with an FF
        // FE mark, the bytes 41 00 give 0x0041.
        return littleEndian ? char32_t(a | (b << 8)) : char32_t((a << 8) | b);
    };
    // Stepping by two while i + 1 < size drops a trailing odd byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = eenheid(i);
        // A high surrogate followed by a low one becomes one code point, and the low unit is
        // skipped: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t laag = eenheid(i + 2);
            if (laag >= 0xDC00 && laag < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (laag - 0xDC00);
                i += 2;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            // A lone low surrogate, or a high one without a following unit, becomes U+FFFD.
            c = 0xFFFD;
        }
        VoegUtf8Toe(uit, c);
    }
    return uit;
}

bool IsUtf8(std::string_view tekst)
{
    std::size_t i = 0;
    while (i < tekst.size()) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        // The lead byte's high bits give the number of continuation bytes: 110xxxxx has one,
        // 1110xxxx two and 11110xxx three. The value 9 marks a byte that cannot lead a sequence,
        // such as a stray continuation byte or F8..FF.
        const std::size_t volg = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 9;
        // C0 and C1 would lead two-byte forms of ASCII and are refused; a sequence cut off by the
        // end of the text also fails.
        if (volg == 9 || (volg == 1 && c < 0xC2) || (volg > 0 && i + volg >= tekst.size()))
            return false;
        for (std::size_t k = 1; k <= volg; ++k) {
            if ((static_cast<unsigned char>(tekst[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += volg + 1;
    }
    return true;
}

char KiesScheidingsteken(std::string_view tekst)
{
    std::string_view eerste;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        // Skips lines that are empty or hold only blanks. If every line is blank, the last one is
        // examined, holds no tab or ';', and ',' results. A CR LF pair leaves an empty piece
        // between CR and LF, which is skipped like any blank line.
        const std::size_t eind = tekst.find_first_of("\r\n", begin);
        eerste = tekst.substr(begin, eind == std::string_view::npos ? std::string_view::npos : eind - begin);
        if (eerste.find_first_not_of(" \t") != std::string_view::npos)
            break;
        if (eind == std::string_view::npos)
            break;
        begin = eind + 1;
    }
    // Tab wins over ';', and ';' over ','; a first line "a;1,5\tb" separates on tab.
    for (const char kandidaat : {'\t', ';'}) {
        if (eerste.find(kandidaat) != std::string_view::npos)
            return kandidaat;
    }
    return ',';
}

std::string Getrimd(const std::string& cel)
{
    // Only spaces and tabs are trimmed; a cell holding nothing else becomes empty.
    const std::size_t begin = cel.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    const std::size_t eind = cel.find_last_not_of(" \t");
    return cel.substr(begin, eind - begin + 1);
}

}  // namespace

std::string TellingAlsUtf8(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16AlsUtf8(bytes.substr(2), true);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16AlsUtf8(bytes.substr(2), false);
    if (IsUtf8(bytes))
        return std::string(bytes);
    return VanWindows1252(std::string(bytes));
}

std::variant<TellingCellen, TellingFout> TellingInCellen(std::string_view bytes)
{
    // The limit applies to the raw bytes, so a UTF-16 file is measured before it shrinks to UTF-8.
    if (bytes.size() > TellingGrootsteLengte)
        return TellingFout{0, 0, TellingTeGroot};
    const std::string tekst = TellingAlsUtf8(bytes);

    TellingCellen cellen;
    cellen.Scheidingsteken = KiesScheidingsteken(tekst);
    std::vector<std::string> rij;
    std::string cel;
    bool inAanhaling = false;
    bool celBegonnen = false;  // the row has a cell, even an empty one
    const auto sluitCel = [&] {
        // Quoted cells are trimmed too, so a quoted " a " ends as a.
        rij.push_back(Getrimd(cel));
        cel.clear();
    };
    const auto sluitRij = [&]() -> bool {
        // A row gets a last cell when a separator or quote opened one or text is pending. An empty
        // line thus stays an empty row, and row numbers stay aligned.
        if (celBegonnen || !cel.empty())
            sluitCel();
        cellen.Rijen.push_back(std::move(rij));
        rij.clear();
        celBegonnen = false;
        // The row that pushes the count past TellingMeesteRijen is still stored, but it makes the
        // caller stop with the error.
        return cellen.Rijen.size() <= TellingMeesteRijen;
    };
    const auto teVeel = [&] {
        return TellingFout{cellen.Rijen.size(), 0, "meer dan 100.000 rijen; zo'n grote telling wordt niet ingelezen."};
    };

    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (inAanhaling) {
            if (c == '"' && i + 1 < tekst.size() && tekst[i + 1] == '"') {
                cel += '"';
                ++i;
            } else if (c == '"') {
                inAanhaling = false;
            } else {
                cel += c;
            }
        } else if (c == '"' && Getrimd(cel).empty()) {
            cel.clear();
            inAanhaling = true;
            celBegonnen = true;
        } else if (c == cellen.Scheidingsteken) {
            sluitCel();
            celBegonnen = true;
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one line break; a lone CR or a lone LF counts as one as well.
            if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n')
                ++i;
            if (!sluitRij())
                return teVeel();
        } else {
            cel += c;
        }
    }
    if (inAanhaling)
        return TellingFout{cellen.Rijen.size() + 1, rij.size() + 1, "een aanhalingsteken wordt niet gesloten."};
    // Text after the last line break closes one more row; a file that ends in a line break adds no
    // empty row.
    if (celBegonnen || !cel.empty() || !rij.empty()) {
        if (!sluitRij())
            return teVeel();
    }
    return cellen;
}

}  // namespace vdl
