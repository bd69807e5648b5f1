#pragma once

// Reads a placeable Windows metafile back and checks the rules any reader
// relies on: the headers, the checksum, every record's size against its
// function and its own counts, the object table and the end record. The
// writer's tests and its fuzzer share it, so both hold the same rules.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace wmfcontrole {

inline std::uint16_t Woord(const std::string& b, std::size_t i)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}

inline std::uint32_t Dword(const std::string& b, std::size_t i)
{
    return Woord(b, i) | std::uint32_t{Woord(b, i + 2)} << 16;
}

constexpr std::size_t PlaceableBytes = 22;
constexpr std::size_t MetaHeaderBytes = 18;

struct WmfRecord {
    std::uint16_t Functie;
    std::vector<std::uint16_t> Parameters;

    std::int16_t Int(std::size_t i) const { return static_cast<std::int16_t>(Parameters.at(i)); }
    // The bytes of the parameters from word `i` on.
    std::string Bytes(std::size_t i, std::size_t aantal) const
    {
        std::string b;
        for (std::size_t k = 0; k < aantal; ++k) {
            const std::uint16_t w = Parameters.at(i + k / 2);
            b += static_cast<char>(k % 2 == 0 ? w & 0xFF : w >> 8);
        }
        return b;
    }
};

struct GelezenWmf {
    std::vector<WmfRecord> Records;  // up to and with the end record
    std::string Fout;                // the first rule broken, or empty
};

// The parameter words of each function the writer may use; polygons and
// texts have their own counts.
inline const std::map<std::uint16_t, std::size_t>& VasteParameters()
{
    static const std::map<std::uint16_t, std::size_t> aantallen = {
        {0x0000, 0},   // META_EOF
        {0x0102, 1},   // META_SETBKMODE
        {0x012D, 1},   // META_SELECTOBJECT
        {0x012E, 1},   // META_SETTEXTALIGN
        {0x01F0, 1},   // META_DELETEOBJECT
        {0x0209, 2},   // META_SETTEXTCOLOR
        {0x020B, 2},   // META_SETWINDOWORG
        {0x020C, 2},   // META_SETWINDOWEXT
        {0x0213, 2},   // META_LINETO
        {0x0214, 2},   // META_MOVETO
        {0x02FA, 5},   // META_CREATEPENINDIRECT
        {0x02FB, 25},  // META_CREATEFONTINDIRECT: 18 bytes of LOGFONT and a face of 32
        {0x02FC, 4},   // META_CREATEBRUSHINDIRECT
        {0x0418, 4},   // META_ELLIPSE
        {0x0817, 8},   // META_ARC
    };
    return aantallen;
}

constexpr std::uint16_t MetaPolygon = 0x0324;
constexpr std::uint16_t MetaTextOut = 0x0521;

// Parameter words a record of `functie` must have, given its first word; -1
// for a function the writer never uses, -2 for a negative count.
inline long VerwachteParameters(std::uint16_t functie, const std::vector<std::uint16_t>& parameters)
{
    if (functie == MetaPolygon || functie == MetaTextOut) {
        if (parameters.empty())
            return 1;
        const auto aantal = static_cast<std::int16_t>(parameters[0]);
        if (aantal < 0)
            return -2;
        return functie == MetaPolygon ? 1 + 2L * aantal : 1 + (aantal + 1L) / 2 + 2;
    }
    const auto gevonden = VasteParameters().find(functie);
    return gevonden == VasteParameters().end() ? -1 : long(gevonden->second);
}

inline std::string Hex(std::uint32_t getal)
{
    static constexpr char cijfers[] = "0123456789ABCDEF";
    std::string tekst;
    do {
        tekst.insert(tekst.begin(), cijfers[getal & 0xF]);
        getal >>= 4;
    } while (getal != 0);
    return "0x" + tekst;
}

// The object table as a reader keeps it: a new object takes the lowest free
// place; selecting or deleting needs a live object.
inline std::string ObjectTabelFout(const std::vector<WmfRecord>& records, std::uint16_t aantalObjecten)
{
    std::vector<bool> tabel;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const WmfRecord& r = records[i];
        const std::string waar = "record " + std::to_string(i) + ": ";
        if (r.Functie == 0x02FA || r.Functie == 0x02FB || r.Functie == 0x02FC) {
            const auto vrij = std::find(tabel.begin(), tabel.end(), false);
            if (vrij == tabel.end())
                tabel.push_back(true);
            else
                *vrij = true;
        } else if (r.Functie == 0x012D || r.Functie == 0x01F0) {
            const std::uint16_t index = r.Parameters.at(0);
            if (index >= tabel.size() || !tabel[index])
                return waar + "object " + std::to_string(index) + " does not exist";
            if (r.Functie == 0x01F0)
                tabel[index] = false;
        }
    }
    if (tabel.size() != aantalObjecten)
        return "NumberOfObjects " + std::to_string(aantalObjecten) + ", but the table has " +
               std::to_string(tabel.size()) + " places";
    return {};
}

inline GelezenWmf LeesWmf(const std::string& b)
{
    GelezenWmf wmf;
    if (b.size() < PlaceableBytes + MetaHeaderBytes || b.size() % 2 != 0) {
        wmf.Fout = "too short or an odd length: " + std::to_string(b.size()) + " bytes";
        return wmf;
    }
    std::uint16_t controle = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        controle ^= Woord(b, i);
    if (Dword(b, 0) != 0x9AC6CDD7u || Woord(b, 4) != 0 || Woord(b, 6) != 0 || Woord(b, 8) != 0 || Woord(b, 14) != 96 ||
        Dword(b, 16) != 0) {
        wmf.Fout = "placeable header";
        return wmf;
    }
    if (Woord(b, 20) != controle) {
        wmf.Fout = "checksum " + Hex(Woord(b, 20)) + " instead of " + Hex(controle);
        return wmf;
    }
    if (Woord(b, 22) != 1 || Woord(b, 24) != 9 || Woord(b, 26) != 0x0300 || Woord(b, 38) != 0) {
        wmf.Fout = "META_HEADER";
        return wmf;
    }
    if (2ull * Dword(b, 28) != b.size() - PlaceableBytes) {
        wmf.Fout = "size in the header " + std::to_string(Dword(b, 28)) + " words, the file has " +
                   std::to_string((b.size() - PlaceableBytes) / 2);
        return wmf;
    }

    std::uint32_t grootste = 0;
    std::size_t i = PlaceableBytes + MetaHeaderBytes;
    while (i < b.size()) {
        const std::string waar =
            "record " + std::to_string(wmf.Records.size()) + " at byte " + std::to_string(i) + ": ";
        if (!wmf.Records.empty() && wmf.Records.back().Functie == 0x0000) {
            wmf.Fout = waar + "after the end record";
            return wmf;
        }
        if (i + 6 > b.size()) {
            wmf.Fout = waar + "cut short";
            return wmf;
        }
        const std::uint32_t woorden = Dword(b, i);
        if (woorden < 3 || woorden > (b.size() - i) / 2) {
            wmf.Fout = waar + "size " + std::to_string(woorden) + " words";
            return wmf;
        }
        WmfRecord r{Woord(b, i + 4), {}};
        for (std::size_t k = 3; k < woorden; ++k)
            r.Parameters.push_back(Woord(b, i + 2 * k));
        const long verwacht = VerwachteParameters(r.Functie, r.Parameters);
        if (verwacht == -1) {
            wmf.Fout = waar + "function " + Hex(r.Functie) + " is not one the writer uses";
            return wmf;
        }
        if (verwacht != long(r.Parameters.size())) {
            wmf.Fout = waar + "function " + Hex(r.Functie) + " has " + std::to_string(r.Parameters.size()) +
                       " parameter words, its counts ask for " + std::to_string(verwacht);
            return wmf;
        }
        if (r.Functie == 0x02FB && r.Bytes(9, 32).find('\0') == std::string::npos) {
            wmf.Fout = waar + "a face name without its closing zero";
            return wmf;
        }
        grootste = std::max(grootste, woorden);
        wmf.Records.push_back(std::move(r));
        i += 2 * std::size_t{woorden};
    }
    if (wmf.Records.empty() || wmf.Records.back().Functie != 0x0000) {
        wmf.Fout = "does not end with META_EOF";
        return wmf;
    }
    if (Dword(b, 34) != grootste) {
        wmf.Fout = "largest record " + std::to_string(Dword(b, 34)) + " words in the header, " +
                   std::to_string(grootste) + " in the file";
        return wmf;
    }
    wmf.Fout = ObjectTabelFout(wmf.Records, Woord(b, 32));
    return wmf;
}

}  // namespace wmfcontrole
