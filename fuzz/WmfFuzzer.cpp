// Any bytes as a display list: they are decoded into a bounded sequence of
// canvas calls with any values (coordinates and sizes of the whole int
// range, texts of any bytes, polygons and texts longer than the format's
// 16-bit counts allow). The metafile is written as a placeable WMF, which must keep
// the format's rules: headers, checksum, record sizes, object table, end
// record, and the page size in both headers.
//
// With VANDRELO_WMF_MAP set, each file is also written there, so that a
// sample can be given to a third-party reader afterwards.

#include "Eis.h"

#include "core/VasteTekstMeter.h"
#include "core/metafile/WmfControle.h"
#include "metafile/WmfSchrijver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int GrootsteAantalAanroepen = 200;
// Beyond the 32767 that one WMF record can count.
constexpr std::size_t GrootsteLengte = 40000;

// Reads values from the fuzz bytes; past the end every value is zero.
class Invoer {
public:
    Invoer(const std::uint8_t* bytes, std::size_t grootte) : FBytes(bytes), FGrootte(grootte) {}

    bool Leeg() const { return FPlaats >= FGrootte; }

    std::uint8_t Byte() { return FPlaats < FGrootte ? FBytes[FPlaats++] : 0; }

    std::uint16_t Woord() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }

    // Small values most of the time, now and then any int at all.
    int Getal()
    {
        const std::uint8_t soort = Byte();
        if (soort < 0xF0) {
            return static_cast<std::int16_t>(Woord()) / ((soort & 3) + 1);
        }
        std::uint32_t waarde = 0;
        for (int i = 0; i < 4; ++i) {
            waarde = waarde << 8 | Byte();
        }
        return static_cast<int>(waarde);
    }

    vdl::Punt Punt() { return {Getal(), Getal()}; }
    vdl::Rechthoek Rechthoek() { return {Getal(), Getal(), Getal(), Getal()}; }
    vdl::RgbKleur Kleur() { return {Byte(), Byte(), Byte()}; }

    // A length that is mostly short, now and then long.
    std::size_t Lengte()
    {
        const std::uint8_t soort = Byte();
        return soort < 0xF8 ? soort % 40 : std::min<std::size_t>(Woord(), GrootsteLengte);
    }

    // A long text is filled up with letters: the writer measures the text
    // before every sign, so a long text full of signs would only cost time.
    std::string Tekst()
    {
        const std::size_t lengte = Lengte();
        std::string tekst;
        for (std::size_t i = 0; i < lengte && !Leeg(); ++i) {
            tekst += static_cast<char>(Byte());
        }
        tekst.resize(lengte, 'x');
        return tekst;
    }

    std::vector<vdl::Punt> Hoeken()
    {
        const std::size_t aantal = Lengte();
        std::vector<vdl::Punt> hoeken;
        for (std::size_t i = 0; i < aantal && !Leeg(); ++i) {
            hoeken.push_back(Punt());
        }
        for (std::size_t i = hoeken.size(); i < aantal && !hoeken.empty(); ++i) {
            hoeken.push_back(hoeken[i % hoeken.size()]);
        }
        return hoeken;
    }

private:
    const std::uint8_t* FBytes;
    std::size_t FGrootte;
    std::size_t FPlaats = 0;
};

void Aanroep(Invoer& invoer, vdl::Canvas& c)
{
    switch (invoer.Byte() % 9) {
    case 0: {
        const vdl::RgbKleur kleur = invoer.Kleur();
        const int breedte = invoer.Getal();
        c.ZetPen({kleur, breedte, static_cast<vdl::PenStijl>(invoer.Byte() % 3)});
        break;
    }
    case 1: {
        const bool gevuld = invoer.Byte() & 1;
        c.ZetPenseel({gevuld, invoer.Kleur()});
        break;
    }
    case 2: {
        std::string naam = invoer.Tekst();
        const int punten = invoer.Getal();
        c.ZetLettertype({std::move(naam), punten, invoer.Kleur()});
        break;
    }
    case 3: c.MoveTo(invoer.Punt()); break;
    case 4: c.LineTo(invoer.Punt()); break;
    case 5: {
        const vdl::Rechthoek r = invoer.Rechthoek();
        const vdl::Punt begin = invoer.Punt();
        c.Arc(r, begin, invoer.Punt());
        break;
    }
    case 6: c.Ellipse(invoer.Rechthoek()); break;
    case 7: c.Polygon(invoer.Hoeken()); break;
    default: {
        const vdl::Punt p = invoer.Punt();
        c.TextOut(p, invoer.Tekst());
        break;
    }
    }
}

std::uint16_t PaginaMaat(int maat)
{
    return static_cast<std::uint16_t>(std::clamp(maat, 0, 0x7FFF));
}

void Bewaar(const std::string& wmf)
{
    const char* map = std::getenv("VANDRELO_WMF_MAP");
    if (map == nullptr) {
        return;
    }
    static int volgnummer = 0;
    std::ofstream(std::filesystem::path(map) / ("monster-" + std::to_string(++volgnummer) + ".wmf"), std::ios::binary)
        << wmf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    static const VasteTekstMeter meter;
    Invoer invoer(bytes, grootte);
    vdl::Metafile metafile(meter);
    const int breedte = invoer.Getal();
    const int hoogte = invoer.Getal();
    metafile.Legen(breedte, hoogte);
    for (int i = 0; i < GrootsteAantalAanroepen && !invoer.Leeg(); ++i) {
        Aanroep(invoer, metafile);
    }

    const std::string wmf = vdl::WmfBytes(metafile);
    const wmfcontrole::GelezenWmf gelezen = wmfcontrole::LeesWmf(wmf);
    Eis(gelezen.Fout.empty(), "WMF ongeldig: " + gelezen.Fout);
    Eis(wmfcontrole::Woord(wmf, 10) == PaginaMaat(breedte) && wmfcontrole::Woord(wmf, 12) == PaginaMaat(hoogte),
        "de paginamaat in de placeable kop");
    const auto venster = std::find_if(gelezen.Records.begin(), gelezen.Records.end(),
                                      [](const wmfcontrole::WmfRecord& r) { return r.Functie == 0x020C; });
    Eis(venster != gelezen.Records.end() && venster->Int(1) == static_cast<std::int16_t>(PaginaMaat(breedte)) &&
            venster->Int(0) == static_cast<std::int16_t>(PaginaMaat(hoogte)),
        "de paginamaat in META_SETWINDOWEXT");
    Bewaar(wmf);
    return 0;
}
