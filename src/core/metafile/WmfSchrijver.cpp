#include "metafile/WmfSchrijver.h"

#include "model/EenRegel.h"
#include "model/Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace vdl {

namespace {

// Record functions of the Windows metafile format.
enum Functie : std::uint16_t {
    MetaEof = 0x0000,
    MetaSetBkMode = 0x0102,
    MetaSelectObject = 0x012D,
    MetaSetTextAlign = 0x012E,
    MetaDeleteObject = 0x01F0,
    MetaSetTextColor = 0x0209,
    MetaSetWindowOrg = 0x020B,
    MetaSetWindowExt = 0x020C,
    MetaLineTo = 0x0213,
    MetaMoveTo = 0x0214,
    MetaCreatePenIndirect = 0x02FA,
    MetaCreateFontIndirect = 0x02FB,
    MetaCreateBrushIndirect = 0x02FC,
    MetaPolygon = 0x0324,
    MetaEllipse = 0x0418,
    MetaTextOut = 0x0521,
    MetaArc = 0x0817,
};

constexpr std::uint16_t BkModeTransparant = 1;
constexpr std::uint16_t TaLinksBoven = 0;  // TA_LEFT | TA_TOP | TA_NOUPDATECP
constexpr std::uint16_t PsSolid = 0;
constexpr std::uint16_t PsDash = 1;
constexpr std::uint16_t PsDot = 2;
constexpr std::uint16_t BsSolid = 0;
constexpr std::uint16_t BsNull = 1;
constexpr std::uint16_t FwNormal = 400;
constexpr std::uint8_t AnsiCharset = 0;  // the text is Windows-1252
constexpr std::size_t FaceNameBytes = 32;
constexpr std::uint16_t EenhedenPerInch = 96;
constexpr std::uint32_t PlaceableSleutel = 0x9AC6CDD7;
constexpr std::uint16_t KopWoorden = 9;
// Coordinates and counts are 16-bit signed in this format.
constexpr std::int64_t GrootsteInt16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t KleinsteInt16 = std::numeric_limits<std::int16_t>::min();

// A position worked out beside a canvas position: wide enough that no sum
// overflows before the 16-bit clamp.
struct Plek {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

// The parameters of one record as 16-bit words.
class Parameters {
public:
    Parameters& Woord(std::uint16_t w)
    {
        FWoorden.push_back(w);
        return *this;
    }
    // A coordinate beyond the 16 bits lands on the nearest one they hold.
    Parameters& Int(std::int64_t waarde)
    {
        const auto geklemd = static_cast<std::int16_t>(std::clamp(waarde, KleinsteInt16, GrootsteInt16));
        return Woord(static_cast<std::uint16_t>(geklemd));
    }
    Parameters& Dword(std::uint32_t d)
    {
        Woord(static_cast<std::uint16_t>(d & 0xFFFF));
        return Woord(static_cast<std::uint16_t>(d >> 16));
    }
    Parameters& Kleur(RgbKleur k)
    {
        return Dword(std::uint32_t{k.Rood} | std::uint32_t{k.Groen} << 8 | std::uint32_t{k.Blauw} << 16);
    }
    // Bytes in order, two to a word, the last one padded with a zero.
    Parameters& Bytes(const std::string& bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
            const auto laag = static_cast<std::uint8_t>(bytes[i]);
            const auto hoog = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : std::uint8_t{0};
            Woord(static_cast<std::uint16_t>(laag | hoog << 8));
        }
        return *this;
    }
    Parameters& Punt(vdl::Punt p) { return Int(p.Y).Int(p.X); }
    Parameters& Punt(std::int64_t x, std::int64_t y) { return Int(y).Int(x); }
    Parameters& Rechthoek(const vdl::Rechthoek& r) { return Int(r.Onder).Int(r.Rechts).Int(r.Boven).Int(r.Links); }

    const std::vector<std::uint16_t>& Woorden() const { return FWoorden; }

private:
    std::vector<std::uint16_t> FWoorden;
};

// The length in bytes of the UTF-8 sequence that starts with `lead`.
std::size_t Utf8Lengte(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1;
}

// The face name of a font record. Readers look a face up by its name and
// refuse the file when that name holds a control character or starts with a
// blank; no face is named so. Blanks round the name go, and a name that is
// then empty or holds a control character gives the default face.
// Windows-1252, cut to what the record holds.
std::string FaceName(const std::string& naam)
{
    const std::size_t begin = naam.find_first_not_of(' ');
    const std::string kern =
        begin == std::string::npos ? std::string() : naam.substr(begin, naam.find_last_not_of(' ') - begin + 1);
    const std::string face = kern.empty() || !IsEenRegel(kern) ? Lettertype{}.Naam : kern;
    std::string bytes = NaarWindows1252(face).substr(0, FaceNameBytes - 1);
    bytes.resize(FaceNameBytes, '\0');
    return bytes;
}

enum class Figuur { DriehoekOp, DriehoekNeer, DriehoekLinks, DriehoekRechts, KleinerOfGelijk, GroterOfGelijk };

// The signs beyond Windows-1252 that the pages use.
std::optional<Figuur> FiguurVoor(const std::string& teken)
{
    if (teken == "\u25B2")
        return Figuur::DriehoekOp;
    if (teken == "\u25BC")
        return Figuur::DriehoekNeer;
    if (teken == "\u25C4")
        return Figuur::DriehoekLinks;
    if (teken == "\u25BA")
        return Figuur::DriehoekRechts;
    if (teken == "\u2264")
        return Figuur::KleinerOfGelijk;
    if (teken == "\u2265")
        return Figuur::GroterOfGelijk;
    return std::nullopt;
}

// Records the drawing calls as Windows metafile records.
class WmfCanvas : public Canvas {
public:
    // Both headers give the page the same size, one the format can hold.
    WmfCanvas(const TekstMeter& meter, int breedte, int hoogte)
        : FMeter(meter), FBreedte(PaginaMaat(breedte)), FHoogte(PaginaMaat(hoogte))
    {
        Record(MetaSetWindowOrg, Parameters().Int(0).Int(0));
        Record(MetaSetWindowExt, Parameters().Woord(FHoogte).Woord(FBreedte));
        Record(MetaSetBkMode, Parameters().Woord(BkModeTransparant));
        Record(MetaSetTextAlign, Parameters().Woord(TaLinksBoven));
        // The state a canvas starts in, so the file needs no reader's defaults.
        ZetPen(Pen{});
        ZetPenseel(Penseel{});
        ZetLettertype(Lettertype{});
    }

    std::string Bytes()
    {
        Record(MetaEof, Parameters());
        std::vector<std::uint16_t> kop;
        const auto dword = [&kop](std::uint32_t d) {
            kop.push_back(static_cast<std::uint16_t>(d & 0xFFFF));
            kop.push_back(static_cast<std::uint16_t>(d >> 16));
        };
        // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
        dword(PlaceableSleutel);
        kop.push_back(0);
        kop.push_back(0);
        kop.push_back(0);
        kop.push_back(FBreedte);
        kop.push_back(FHoogte);
        kop.push_back(EenhedenPerInch);
        dword(0);
        std::uint16_t controle = 0;
        for (const std::uint16_t w : kop)
            controle ^= w;
        kop.push_back(controle);
        // META_HEADER: memory metafile, its own size, version 3.0, sizes, objects.
        kop.push_back(1);
        kop.push_back(KopWoorden);
        kop.push_back(0x0300);
        dword(static_cast<std::uint32_t>(KopWoorden + FRecords.size()));
        kop.push_back(static_cast<std::uint16_t>(FObjecten.size()));
        dword(FGrootsteRecord);
        kop.push_back(0);

        std::string bytes;
        bytes.reserve(2 * (kop.size() + FRecords.size()));
        for (const auto* woorden : {&kop, &FRecords}) {
            for (const std::uint16_t w : *woorden) {
                bytes += static_cast<char>(w & 0xFF);
                bytes += static_cast<char>(w >> 8);
            }
        }
        return bytes;
    }

    void ZetPen(const Pen& pen) override { Vervang(FPenObject, MaakPen(pen)); }

    void ZetPenseel(const Penseel& penseel) override { Vervang(FPenseelObject, MaakPenseel(penseel)); }

    void ZetLettertype(const Lettertype& lettertype) override
    {
        FLettertype = lettertype;
        Parameters p;
        p.Int(-std::int64_t{LettertypePixels(lettertype.Punten)}).Int(0).Int(0).Int(0).Woord(FwNormal);
        p.Bytes(std::string{0, 0, 0, static_cast<char>(AnsiCharset), 0, 0, 0, 0});
        p.Bytes(FaceName(lettertype.Naam));
        Vervang(FLettertypeObject, MaakObject(MetaCreateFontIndirect, p));
        Record(MetaSetTextColor, Parameters().Kleur(lettertype.Kleur));
    }

    void MoveTo(Punt p) override
    {
        FPositie = p;
        Record(MetaMoveTo, Parameters().Punt(p));
    }

    void LineTo(Punt p) override
    {
        FPositie = p;
        Record(MetaLineTo, Parameters().Punt(p));
    }

    void Arc(const Rechthoek& r, Punt begin, Punt eind) override
    {
        Record(MetaArc, Parameters().Punt(eind).Punt(begin).Rechthoek(r));
    }

    void Ellipse(const Rechthoek& r) override { Record(MetaEllipse, Parameters().Rechthoek(r)); }

    void Polygon(const std::vector<Punt>& hoeken) override
    {
        std::vector<Plek> plekken;
        plekken.reserve(hoeken.size());
        for (const Punt& h : hoeken)
            plekken.push_back({h.X, h.Y});
        PolygonRecord(plekken);
    }

    // Runs of Windows-1252 text as text records; each sign beyond it as a
    // figure in its own place along the line.
    void TextOut(Punt linksBoven, const std::string& tekst) override
    {
        std::string gedaan;  // everything before the current run, to measure its width
        std::string loop;
        const auto naGedaan = [&] {
            return Plek{linksBoven.X + std::int64_t{TextExtent(gedaan).Breedte}, linksBoven.Y};
        };
        const auto loopSchrijven = [&] {
            if (!loop.empty())
                TekstRecord(naGedaan(), loop);
            gedaan += loop;
            loop.clear();
        };
        for (std::size_t i = 0; i < tekst.size();) {
            const std::size_t lengte = std::min(Utf8Lengte(static_cast<unsigned char>(tekst[i])), tekst.size() - i);
            const std::string teken = tekst.substr(i, lengte);
            i += lengte;
            const auto figuur = FiguurVoor(teken);
            if (!figuur) {
                loop += teken;
                continue;
            }
            loopSchrijven();
            FiguurTekenen(*figuur, naGedaan(), TextExtent(teken).Breedte);
            gedaan += teken;
        }
        loopSchrijven();
    }

    TekstMaat TextExtent(const std::string& tekst) const override { return FMeter.Meet(FLettertype, tekst); }

private:
    void Record(Functie functie, const Parameters& parameters)
    {
        const auto& woorden = parameters.Woorden();
        const auto grootte = static_cast<std::uint32_t>(3 + woorden.size());
        FRecords.push_back(static_cast<std::uint16_t>(grootte & 0xFFFF));
        FRecords.push_back(static_cast<std::uint16_t>(grootte >> 16));
        FRecords.push_back(functie);
        FRecords.insert(FRecords.end(), woorden.begin(), woorden.end());
        FGrootsteRecord = std::max(FGrootsteRecord, grootte);
    }

    // A new object takes the lowest free place of the object table.
    std::uint16_t MaakObject(Functie functie, const Parameters& parameters)
    {
        Record(functie, parameters);
        const auto vrij = std::find(FObjecten.begin(), FObjecten.end(), false);
        const auto index = static_cast<std::uint16_t>(vrij - FObjecten.begin());
        if (vrij == FObjecten.end())
            FObjecten.push_back(true);
        else
            *vrij = true;
        return index;
    }

    std::uint16_t MaakPen(const Pen& pen)
    {
        const std::uint16_t stijl = pen.Stijl == PenStijl::Gestippeld  ? PsDot
                                    : pen.Stijl == PenStijl::Gestreept ? PsDash
                                                                       : PsSolid;
        return MaakObject(MetaCreatePenIndirect, Parameters().Woord(stijl).Int(pen.Breedte).Int(0).Kleur(pen.Kleur));
    }

    std::uint16_t MaakPenseel(const Penseel& penseel)
    {
        return MaakObject(MetaCreateBrushIndirect,
                          Parameters().Woord(penseel.Gevuld ? BsSolid : BsNull).Kleur(penseel.Kleur).Woord(0));
    }

    void Selecteer(std::uint16_t index) { Record(MetaSelectObject, Parameters().Woord(index)); }

    void Verwijder(std::uint16_t index)
    {
        Record(MetaDeleteObject, Parameters().Woord(index));
        FObjecten[index] = false;
    }

    // Selects the new object and lets go of the one it replaces.
    void Vervang(std::optional<std::uint16_t>& huidig, std::uint16_t nieuw)
    {
        Selecteer(nieuw);
        if (huidig)
            Verwijder(*huidig);
        huidig = nieuw;
    }

    // A record counts at most 32767 corners; a polygon with more keeps its
    // first ones, far more than any page draws.
    void PolygonRecord(const std::vector<Plek>& hoeken)
    {
        const auto aantal = std::min<std::size_t>(hoeken.size(), GrootsteInt16);
        Parameters p;
        p.Int(static_cast<std::int64_t>(aantal));
        for (std::size_t i = 0; i < aantal; ++i)
            p.Int(hoeken[i].X).Int(hoeken[i].Y);
        Record(MetaPolygon, p);
    }

    // A record counts at most 32767 bytes of text; what lies beyond them
    // starts past the largest coordinate anyway.
    void TekstRecord(Plek linksBoven, const std::string& utf8)
    {
        const std::string bytes = NaarWindows1252(utf8).substr(0, GrootsteInt16);
        Record(
            MetaTextOut,
            Parameters().Int(static_cast<std::int64_t>(bytes.size())).Bytes(bytes).Int(linksBoven.Y).Int(linksBoven.X));
    }

    // The sign drawn in the text colour inside its own advance width, sized
    // to the font: triangles filled, the comparison signs as strokes.
    void FiguurTekenen(Figuur figuur, Plek linksBoven, int breedte)
    {
        const long double em = LettertypePixels(FLettertype.Punten);
        const auto pixels = [em](long double deel) { return std::int64_t{Rond(em * deel)}; };
        const std::int64_t basislijn = linksBoven.Y + pixels(0.9L);
        const std::int64_t cx = linksBoven.X + Rond(breedte / 2.0L);
        const RgbKleur kleur = FLettertype.Kleur;

        const std::uint16_t pen = MaakPen({kleur, std::max(1, Rond(em / 14)), PenStijl::Doorgetrokken});
        const std::uint16_t penseel = MaakPenseel({true, kleur});
        Selecteer(pen);
        Selecteer(penseel);
        if (figuur == Figuur::KleinerOfGelijk || figuur == Figuur::GroterOfGelijk) {
            const std::int64_t b = pixels(0.25L) * (figuur == Figuur::KleinerOfGelijk ? 1 : -1);
            const std::int64_t boven = basislijn - pixels(0.7L);
            const std::int64_t onder = basislijn - pixels(0.25L);
            const std::int64_t streep = basislijn - pixels(0.08L);
            Record(MetaMoveTo, Parameters().Punt(cx + b, boven));
            Record(MetaLineTo, Parameters().Punt(cx - b, (boven + onder) / 2));
            Record(MetaLineTo, Parameters().Punt(cx + b, onder));
            Record(MetaMoveTo, Parameters().Punt(cx - b, streep));
            Record(MetaLineTo, Parameters().Punt(cx + b, streep));
            Record(MetaMoveTo, Parameters().Punt(FPositie));
        } else {
            const std::int64_t h = pixels(0.275L);
            const std::int64_t cy = basislijn - pixels(0.35L);
            switch (figuur) {
            case Figuur::DriehoekOp: PolygonRecord({{cx - h, cy + h}, {cx + h, cy + h}, {cx, cy - h}}); break;
            case Figuur::DriehoekNeer: PolygonRecord({{cx - h, cy - h}, {cx + h, cy - h}, {cx, cy + h}}); break;
            case Figuur::DriehoekLinks: PolygonRecord({{cx + h, cy - h}, {cx + h, cy + h}, {cx - h, cy}}); break;
            default: PolygonRecord({{cx - h, cy - h}, {cx - h, cy + h}, {cx + h, cy}}); break;
            }
        }
        Selecteer(*FPenObject);
        Selecteer(*FPenseelObject);
        Verwijder(pen);
        Verwijder(penseel);
    }

    static std::uint16_t PaginaMaat(int maat)
    {
        return static_cast<std::uint16_t>(std::clamp<std::int64_t>(maat, 0, GrootsteInt16));
    }

    const TekstMeter& FMeter;
    const std::uint16_t FBreedte;
    const std::uint16_t FHoogte;
    std::vector<std::uint16_t> FRecords;
    std::uint32_t FGrootsteRecord = 0;
    std::vector<bool> FObjecten;  // the object table: which places are taken
    std::optional<std::uint16_t> FPenObject;
    std::optional<std::uint16_t> FPenseelObject;
    std::optional<std::uint16_t> FLettertypeObject;
    Lettertype FLettertype;
    Punt FPositie;
};

}  // namespace

std::string WmfBytes(const Metafile& metafile)
{
    WmfCanvas canvas(metafile.Meter(), metafile.Breedte(), metafile.Hoogte());
    metafile.AfspelenOp(canvas);
    return canvas.Bytes();
}

}  // namespace vdl
