/*
 * Tests WmfBytes, which writes the records of a Metafile as a placeable Windows metafile.
 * Schrijven draws on a fresh Metafile of the given page size with the fixed text measurer and
 * returns the bytes. Records reads those bytes back through wmfcontrole::LeesWmf, which checks the
 * headers, the checksum, the record sizes and the object table, and fails the test on the first
 * rule broken. The tests then look at single records by function number: lines, polygons, texts,
 * fonts, and the creation and deletion of objects.
 */
#include "core/VasteTekstMeter.h"
#include "core/metafile/WmfControle.h"
#include "metafile/WmfSchrijver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using wmfcontrole::Dword;
using wmfcontrole::WmfRecord;
using wmfcontrole::Woord;

// The records after the two headers; fails the test when the file breaks a
// rule that readers rely on.
std::vector<WmfRecord> Records(const std::string& b)
{
    const wmfcontrole::GelezenWmf wmf = wmfcontrole::LeesWmf(b);
    // EXPECT rather than ASSERT, so the records read so far still come back and the calling test
    // can go on.
    EXPECT_EQ(wmf.Fout, "");
    return wmf.Records;
}

std::string Schrijven(void (*tekenen)(vdl::Canvas&), int breedte = 800, int hoogte = 1131)
{
    VasteTekstMeter meter;
    vdl::Metafile m(meter);
    m.Legen(breedte, hoogte);
    tekenen(m);
    return vdl::WmfBytes(m);
}

using wmfcontrole::MetaPolygon;
using wmfcontrole::MetaTextOut;

}  // namespace

TEST(WmfSchrijver, PlaceableKopMetControlegetalEnMetaHeader)
{
    const std::string b = Schrijven([](vdl::Canvas& c) { vdl::Lijn(c, {0, 0}, {10, 10}); }, 800, 1131);
    ASSERT_GE(b.size(), 40u);
    EXPECT_EQ(Dword(b, 0), 0x9AC6CDD7u);
    EXPECT_EQ(Woord(b, 4), 0) << "no handle";
    EXPECT_EQ(Woord(b, 6), 0);
    EXPECT_EQ(Woord(b, 8), 0);
    // The page size sits in the placeable header's bounding box, at bytes 10 and 12, with the left
    // and top at 0.
    EXPECT_EQ(Woord(b, 10), 800);
    EXPECT_EQ(Woord(b, 12), 1131);
    EXPECT_EQ(Woord(b, 14), 96) << "one unit is one pixel at 96 an inch";
    EXPECT_EQ(Dword(b, 16), 0u);
    // The checksum is the XOR of the first ten 16-bit words, the 20 bytes before it.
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
            // Each round makes a new pen and font, and the sign borrows a pen and a brush, so
            // without deletion the live objects would keep growing.
            c.TextOut({10, 10 * i}, "1 \u25B2");  // the sign borrows a pen and a brush
        }
        c.ZetPenseel({true, vdl::Wit});
    });
    // Records() checks every selection and deletion against the object table.
    std::size_t levend = 0;
    std::size_t meeste = 0;
    for (const WmfRecord& r : Records(b)) {
        // 0x02FA, 0x02FB and 0x02FC create a pen, a font and a brush; 0x01F0 deletes an object.
        if (r.Functie == 0x02FA || r.Functie == 0x02FB || r.Functie == 0x02FC)
            meeste = std::max(meeste, ++levend);
        else if (r.Functie == 0x01F0)
            --levend;
    }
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
        // A text record holds its byte length, then the bytes padded to whole words, then y and x.
        const auto lengte = static_cast<std::size_t>(r.Int(0));
        // ï and € become 0xEF and 0x80; the 11 bytes fill 6 words, so y is parameter 7 and x is
        // parameter 8.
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
        // ▲ and ≤ are not in Windows-1252, so the text is split around them and each one is drawn
        // as a figure.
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
            // The x of a run is the second word after its text bytes.
            tekstX.push_back(r.Int(1 + (lengte + 1) / 2 + 1));
        } else if (r.Functie == MetaPolygon) {
            ++driehoeken;
            EXPECT_EQ(r.Int(0), 3);
            const int x = r.Int(1);
            // The triangle starts after "1 ", which is 2 x 7.2 = 14.4 px, and stays within the 7.2
            // px that follow.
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

// Values beyond what the format's 16 bits hold still give a file every
// reader takes: sizes and coordinates land on the nearest value it holds,
// counts stop at 32767, and no sum on the way overflows.
TEST(WmfSchrijver, WaardenBuitenHetFormaatGevenEenGeldigBestand)
{
    constexpr int Grootste = std::numeric_limits<int>::max();
    constexpr int Kleinste = std::numeric_limits<int>::min();
    // The last record of `functie`.
    const auto Record = [](const std::string& b, std::uint16_t functie) {
        const std::vector<WmfRecord> records = Records(b);
        const auto r = std::find_if(records.rbegin(), records.rend(),
                                    [functie](const WmfRecord& record) { return record.Functie == functie; });
        EXPECT_NE(r, records.rend()) << "no record " << functie;
        return r == records.rend() ? WmfRecord{} : *r;
    };

    // Page size: the same in both headers.
    for (const auto& [breedte, hoogte, verwacht] :
         {std::tuple{-1, -20, std::pair{0, 0}}, std::tuple{40000, Grootste, std::pair{32767, 32767}}}) {
        // A negative size goes to 0; 40000 and the int maximum go to 32767, the largest signed
        // 16-bit value.
        const std::string b = Schrijven([](vdl::Canvas&) {}, breedte, hoogte);
        EXPECT_EQ(Woord(b, 10), verwacht.first);
        EXPECT_EQ(Woord(b, 12), verwacht.second);
        const WmfRecord venster = Record(b, 0x020C);
        // The window extent record holds y before x, so parameter 1 is the width.
        EXPECT_EQ(venster.Int(1), verwacht.first);
        EXPECT_EQ(venster.Int(0), verwacht.second);
    }

    // A polygon of 40000 corners keeps its first 32767.
    const std::string veelhoek = Schrijven([](vdl::Canvas& c) {
        std::vector<vdl::Punt> hoeken;
        for (int i = 0; i < 40000; ++i)
            hoeken.push_back({i, i % 7});
        c.Polygon(hoeken);
    });
    const WmfRecord polygoon = Record(veelhoek, MetaPolygon);
    ASSERT_EQ(polygoon.Int(0), 32767);
    // Corner i is (i, i % 7), so the last corner kept, number 32766, has x 32766 at parameter 1 +
    // 2 x 32766.
    EXPECT_EQ(polygoon.Int(1 + 2 * 32766), 32766) << "the last corner kept";

    // A text of 40000 bytes keeps its first 32767.
    const std::string lang = Schrijven([](vdl::Canvas& c) { c.TextOut({5, 5}, std::string(40000, 'a')); });
    EXPECT_EQ(Record(lang, MetaTextOut).Int(0), 32767);

    // Fonts of any size and signs at the far ends of the int range.
    const std::string uiterst = Schrijven([](vdl::Canvas& c) {
        // Font sizes at both ends of the int range must still give a file that passes the checks
        // in Records.
        c.ZetLettertype({"Arial", Kleinste, vdl::Zwart});
        c.TextOut({Grootste, Grootste}, "\u25B2 \u2264");
        c.ZetLettertype({"Arial", Grootste, vdl::Zwart});
        c.TextOut({Kleinste, Grootste}, "a \u25BC b \u2265");
        vdl::Lijn(c, {Kleinste, Grootste}, {Grootste, Kleinste});
    });
    const WmfRecord lijn = Record(uiterst, 0x0213);
    // The lineto holds y before x: the int minimum becomes -32768 and the int maximum becomes
    // 32767.
    EXPECT_EQ(lijn.Int(0), -32768) << "y";
    EXPECT_EQ(lijn.Int(1), 32767) << "x";
}

// A reader (wmf2svg) refuses a whole file whose face name holds a control
// character or starts with a blank.
TEST(WmfSchrijver, AlleenAfdrukbareLettertypeNamen)
{
    // A control character anywhere in the name, including a NUL or U+0085, replaces the whole name
    // with "Arial", as does an empty or all-blank name. Otherwise blanks at both ends are cut off,
    // é is written as 0xE9, and a longer name is cut to 31 bytes.
    const struct {
        std::string naam;
        std::string face;
    } gevallen[] = {
        {"DejaVu Sans", "DejaVu Sans"},
        {"Caf\u00E9 Sans", "Caf\xE9 Sans"},
        {std::string(40, 'x'), std::string(31, 'x')},  // the record holds 31 and the closing zero
        {"\x01"
         "Arial Black",
         "Arial"},
        {"Ari\tal", "Arial"},
        {std::string("Ari\0al", 6), "Arial"},
        {"Sans\u0085", "Arial"},
        {"", "Arial"},
        {" DejaVu Sans ", "DejaVu Sans"},
        {"   ", "Arial"},
    };
    for (const auto& geval : gevallen) {
        VasteTekstMeter meter;
        vdl::Metafile m(meter);
        m.Legen(800, 1131);
        m.ZetLettertype({geval.naam, 9, vdl::Zwart});
        const std::vector<WmfRecord> records = Records(vdl::WmfBytes(m));
        const auto lettertype =
            std::find_if(records.rbegin(), records.rend(), [](const WmfRecord& r) { return r.Functie == 0x02FB; });
        ASSERT_NE(lettertype, records.rend());
        // The face name starts at parameter word 9, after the 18 bytes of the other font fields,
        // and is 32 bytes long; only the part before the first zero is compared.
        const std::string face = lettertype->Bytes(9, 32);
        EXPECT_EQ(face.substr(0, face.find('\0')), geval.face) << testing::PrintToString(geval.naam);
    }
}
