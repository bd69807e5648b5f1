#include "core/VasteTekstMeter.h"
#include "metafile/WmfSchrijver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::uint16_t Woord(const std::string& b, std::size_t i)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}

std::uint32_t Dword(const std::string& b, std::size_t i)
{
    return Woord(b, i) | std::uint32_t{Woord(b, i + 2)} << 16;
}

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

// The records after the two headers, each by its own size; fails the test
// when a size leads past the end or the last record is not the end record.
std::vector<WmfRecord> Records(const std::string& b)
{
    std::vector<WmfRecord> records;
    std::size_t i = 22 + 18;
    while (i + 6 <= b.size()) {
        const std::uint32_t woorden = Dword(b, i);
        EXPECT_GE(woorden, 3u);
        if (woorden < 3 || i + 2 * woorden > b.size()) {
            ADD_FAILURE() << "record at " << i << " runs past the end";
            break;
        }
        WmfRecord r{Woord(b, i + 4), {}};
        for (std::size_t k = 3; k < woorden; ++k)
            r.Parameters.push_back(Woord(b, i + 2 * k));
        records.push_back(r);
        i += 2 * woorden;
    }
    EXPECT_EQ(i, b.size());
    EXPECT_FALSE(records.empty());
    if (!records.empty()) {
        EXPECT_EQ(records.back().Functie, 0x0000) << "ends with META_EOF";
    }
    return records;
}

std::string Schrijven(void (*tekenen)(vdl::Canvas&), int breedte = 800, int hoogte = 1131)
{
    VasteTekstMeter meter;
    vdl::Metafile m(meter);
    m.Legen(breedte, hoogte);
    tekenen(m);
    return vdl::WmfBytes(m);
}

constexpr std::uint16_t MetaTextOut = 0x0521;
constexpr std::uint16_t MetaPolygon = 0x0324;

}  // namespace

TEST(WmfSchrijver, PlaceableKopMetControlegetalEnMetaHeader)
{
    const std::string b = Schrijven([](vdl::Canvas& c) { vdl::Lijn(c, {0, 0}, {10, 10}); }, 800, 1131);
    ASSERT_GE(b.size(), 40u);
    EXPECT_EQ(Dword(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(Woord(b, 4), 0) << "no handle";
    EXPECT_EQ(Woord(b, 6), 0);
    EXPECT_EQ(Woord(b, 8), 0);
    EXPECT_EQ(Woord(b, 10), 800);
    EXPECT_EQ(Woord(b, 12), 1131);
    EXPECT_EQ(Woord(b, 14), 96) << "one unit is one pixel at 96 an inch";
    EXPECT_EQ(Dword(b, 16), 0u);
    std::uint16_t controle = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        controle ^= Woord(b, i);
    EXPECT_EQ(Woord(b, 20), controle);

    EXPECT_EQ(Woord(b, 22), 1) << "memory metafile";
    EXPECT_EQ(Woord(b, 24), 9);
    EXPECT_EQ(Woord(b, 26), 0x0300);
    EXPECT_EQ(2 * Dword(b, 28), b.size() - 22) << "size in words, without the placeable header";
    EXPECT_EQ(Woord(b, 38), 0) << "no members";

    std::uint32_t grootste = 0;
    for (const WmfRecord& r : Records(b))
        grootste = std::max<std::uint32_t>(grootste, static_cast<std::uint32_t>(3 + r.Parameters.size()));
    EXPECT_EQ(Dword(b, 34), grootste) << "largest record";
}

TEST(WmfSchrijver, ObjectenOpDeLaagsteVrijePlaatsEnAltijdGeldigGeselecteerd)
{
    const std::string b = Schrijven([](vdl::Canvas& c) {
        for (int i = 0; i < 5; ++i) {
            c.ZetPen({vdl::Zwart, i + 1, vdl::PenStijl::Doorgetrokken});
            c.ZetLettertype({"Arial", 9 + i, vdl::Zwart});
            c.TextOut({10, 10 * i}, "1 \u25B2");  // the sign borrows a pen and a brush
        }
        c.ZetPenseel({true, vdl::Wit});
    });
    std::vector<bool> tabel;
    std::size_t meeste = 0;
    for (const WmfRecord& r : Records(b)) {
        if (r.Functie == 0x02FA || r.Functie == 0x02FB || r.Functie == 0x02FC) {
            const auto vrij = std::find(tabel.begin(), tabel.end(), false);
            if (vrij == tabel.end())
                tabel.push_back(true);
            else
                *vrij = true;
        } else if (r.Functie == 0x012D) {
            ASSERT_LT(r.Parameters.at(0), tabel.size());
            EXPECT_TRUE(tabel[r.Parameters[0]]) << "selects a live object";
        } else if (r.Functie == 0x01F0) {
            ASSERT_LT(r.Parameters.at(0), tabel.size());
            EXPECT_TRUE(tabel[r.Parameters[0]]);
            tabel[r.Parameters[0]] = false;
        }
        meeste = std::max<std::size_t>(meeste, static_cast<std::size_t>(std::count(tabel.begin(), tabel.end(), true)));
    }
    EXPECT_EQ(Woord(b, 32), tabel.size()) << "NumberOfObjects is the size of the object table";
    EXPECT_LE(meeste, 5u) << "old pens, brushes and fonts are deleted";
}

TEST(WmfSchrijver, TekstInWindows1252MetTekenEnPositie)
{
    const std::string b = Schrijven([](vdl::Canvas& c) { c.TextOut({80, 26}, "Ru\u00EFnelaan \u20AC"); });
    int teksten = 0;
    for (const WmfRecord& r : Records(b)) {
        if (r.Functie != MetaTextOut)
            continue;
        ++teksten;
        const auto lengte = static_cast<std::size_t>(r.Int(0));
        EXPECT_EQ(r.Bytes(1, lengte), "Ru\xEFnelaan \x80");
        const std::size_t na = 1 + (lengte + 1) / 2;
        EXPECT_EQ(r.Int(na), 26) << "y";
        EXPECT_EQ(r.Int(na + 1), 80) << "x";
    }
    EXPECT_EQ(teksten, 1);
}

TEST(WmfSchrijver, TekensBuitenWindows1252WordenFigurenInPlaatsVanVraagtekens)
{
    // 9 pt: 12 px, 7.2 px a character in the fixed measure.
    const std::string b = Schrijven([](vdl::Canvas& c) {
        c.ZetLettertype({"Arial", 9, {0, 0, 255}});
        c.TextOut({100, 50}, "1 \u25B2 en 1,00 \u2264 a");
    });
    std::vector<std::string> teksten;
    std::vector<int> tekstX;
    int driehoeken = 0;
    int strepen = 0;
    for (const WmfRecord& r : Records(b)) {
        if (r.Functie == MetaTextOut) {
            const auto lengte = static_cast<std::size_t>(r.Int(0));
            teksten.push_back(r.Bytes(1, lengte));
            tekstX.push_back(r.Int(1 + (lengte + 1) / 2 + 1));
        } else if (r.Functie == MetaPolygon) {
            ++driehoeken;
            EXPECT_EQ(r.Int(0), 3);
            const int x = r.Int(1);
            EXPECT_GE(x, 114) << "inside the sign's own place, after \"1 \"";
            EXPECT_LE(x, 122);
        } else if (r.Functie == 0x0213) {
            ++strepen;
        }
    }
    const std::vector<std::string> verwacht{"1 ", " en 1,00 ", " a"};
    EXPECT_EQ(teksten, verwacht);
    // Each run starts where the text before it, signs included, ends.
    const std::vector<int> verwachtX{100, 100 + 22, 100 + 94};
    EXPECT_EQ(tekstX, verwachtX);
    EXPECT_EQ(driehoeken, 1);
    EXPECT_EQ(strepen, 3) << "the sign <= as a chevron and a bar";
}
