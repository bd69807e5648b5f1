#include "report/PngBestand.h"

#include "report/MetafileAfspelen.h"
#include "report/QtKleur.h"

#include <QImage>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <future>
#include <thread>
#include <vector>

namespace {

// About two million pixels a band: 8 MB, whatever the page's width; a band
// ends between two lines of text, so a line is drawn once.
constexpr int BandPixels = 1 << 21;
// A page is mostly paper: long runs that the fastest compression takes
// almost as well as the best, at a fraction of the time.
constexpr int Compressie = 1;

enum class PngKleur : std::uint8_t { Grijs = 0, Rgb = 2 };

bool IsGrijs(vdl::RgbKleur kleur)
{
    return kleur.Rood == kleur.Groen && kleur.Groen == kleur.Blauw;
}

// Whether every pen, fill and text of the page, and its background, is a grey.
bool AllesGrijs(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond)
{
    if (!IsGrijs(achtergrond))
        return false;
    for (const vdl::MetafileRecord& record : pagina.Records()) {
        if (const auto* pen = std::get_if<vdl::PenRecord>(&record); pen && !IsGrijs(pen->Waarde.Kleur))
            return false;
        if (const auto* penseel = std::get_if<vdl::PenseelRecord>(&record);
            penseel && penseel->Waarde.Gevuld && !IsGrijs(penseel->Waarde.Kleur))
            return false;
        if (const auto* letter = std::get_if<vdl::LettertypeRecord>(&record); letter && !IsGrijs(letter->Waarde.Kleur))
            return false;
    }
    return true;
}

void Getal(QByteArray& uit, std::uint32_t waarde)
{
    const std::array<char, 4> bytes = {static_cast<char>(waarde >> 24), static_cast<char>(waarde >> 16),
                                       static_cast<char>(waarde >> 8), static_cast<char>(waarde)};
    uit.append(bytes.data(), bytes.size());
}

void Chunk(QByteArray& uit, const char* soort, const QByteArray& data)
{
    Getal(uit, static_cast<std::uint32_t>(data.size()));
    const qsizetype begin = uit.size();
    uit.append(soort, 4);
    uit.append(data);
    const uLong crc = crc32(crc32(0L, nullptr, 0), reinterpret_cast<const Bytef*>(uit.constData() + begin),
                            static_cast<uInt>(uit.size() - begin));
    Getal(uit, static_cast<std::uint32_t>(crc));
}

// Feeds `lengte` bytes to `z` with `flush`, its output onto `uit`.
bool Deflate(z_stream& z, const std::uint8_t* data, std::size_t lengte, int flush, QByteArray& uit)
{
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(lengte);
    constexpr qsizetype Blok = 1 << 16;
    int uitkomst = Z_OK;
    do {
        const qsizetype oud = uit.size();
        if (uit.capacity() < oud + Blok)
            uit.reserve(2 * (oud + Blok));
        uit.resize(oud + Blok);
        z.next_out = reinterpret_cast<Bytef*>(uit.data() + oud);
        z.avail_out = static_cast<uInt>(Blok);
        uitkomst = deflate(&z, flush);
        uit.resize(oud + Blok - static_cast<qsizetype>(z.avail_out));
        if (uitkomst == Z_STREAM_ERROR)
            return false;
    } while (z.avail_out == 0 || (flush == Z_FINISH && uitkomst != Z_STREAM_END));
    return true;
}

// A row of paper alone, compressed once: a blank row of a band is this
// piece again, not deflated anew. Before it the stream is flushed in full,
// so that nothing after it refers back to bytes the compressor did not see.
struct LegeRij {
    QByteArray Data;
    uLong Adler = 0;
    std::size_t Lengte = 0;
    bool Ok = false;

    LegeRij(int breedte, PngKleur kleur, QRgb papier)
    {
        std::vector<std::uint8_t> rij{0};  // filter: none
        for (int x = 0; x < breedte; ++x) {
            if (kleur == PngKleur::Grijs) {
                rij.push_back(static_cast<std::uint8_t>(qBlue(papier)));
            } else {
                rij.push_back(static_cast<std::uint8_t>(qRed(papier)));
                rij.push_back(static_cast<std::uint8_t>(qGreen(papier)));
                rij.push_back(static_cast<std::uint8_t>(qBlue(papier)));
            }
        }
        Lengte = rij.size();
        Adler = adler32_z(adler32(0L, nullptr, 0), rij.data(), rij.size());
        z_stream z{};
        if (deflateInit2(&z, Compressie, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
            return;
        Ok = Deflate(z, rij.data(), rij.size(), Z_FULL_FLUSH, Data);
        deflateEnd(&z);
    }
};

// A piece of the deflate stream of the rows: each band's rows compress on
// their own, beside the drawing of the next band, and end on a byte
// boundary, so the pieces one after the other are the stream.
struct Stuk {
    QByteArray Data;
    uLong Adler = 0;  // the checksum of the rows the piece holds
    std::size_t Lengte = 0;
    bool Ok = false;
    bool Grijs = true;  // false when a pixel of a grey page was not a grey
};

// The rows of `band` as a PNG has them, a filter byte ("none") and the
// samples, compressed.
Stuk BandComprimeren(const QImage& band, PngKleur kleur, QRgb papier, const LegeRij& leeg, bool laatste)
{
    Stuk stuk;
    stuk.Adler = adler32(0L, nullptr, 0);
    z_stream z{};
    if (!leeg.Ok || deflateInit2(&z, Compressie, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
        return stuk;
    const int breedte = band.width();
    std::vector<std::uint8_t> rij(leeg.Lengte);
    rij[0] = 0;
    bool ok = true;
    bool inhoud = false;  // rows given to the compressor since its last full flush
    for (int y = 0; y < band.height() && ok; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        if (std::all_of(pixels, pixels + breedte, [papier](QRgb p) { return p == papier; })) {
            if (inhoud)
                ok = Deflate(z, nullptr, 0, Z_FULL_FLUSH, stuk.Data);
            inhoud = false;
            stuk.Data.append(leeg.Data);
            stuk.Adler = adler32_combine(stuk.Adler, leeg.Adler, static_cast<z_off_t>(leeg.Lengte));
            continue;
        }
        std::uint8_t* uit = rij.data() + 1;
        if (kleur == PngKleur::Grijs) {
            for (int x = 0; x < breedte; ++x) {
                const QRgb p = pixels[x];
                if (qRed(p) != qBlue(p) || qGreen(p) != qBlue(p)) {
                    stuk.Grijs = false;
                    deflateEnd(&z);
                    return stuk;
                }
                *uit++ = static_cast<std::uint8_t>(qBlue(p));
            }
        } else {
            for (int x = 0; x < breedte; ++x) {
                const QRgb p = pixels[x];
                *uit++ = static_cast<std::uint8_t>(qRed(p));
                *uit++ = static_cast<std::uint8_t>(qGreen(p));
                *uit++ = static_cast<std::uint8_t>(qBlue(p));
            }
        }
        stuk.Adler = adler32_z(stuk.Adler, rij.data(), rij.size());
        ok = Deflate(z, rij.data(), rij.size(), Z_NO_FLUSH, stuk.Data);
        inhoud = true;
    }
    // The last piece ends the stream with a final block; the others end in a full flush.
    if (ok && (laatste || inhoud))
        ok = Deflate(z, nullptr, 0, laatste ? Z_FINISH : Z_FULL_FLUSH, stuk.Data);
    stuk.Lengte = leeg.Lengte * static_cast<std::size_t>(band.height());
    stuk.Ok = ok;
    deflateEnd(&z);
    return stuk;
}

// A PNG of 8-bit samples whose compressed rows come in pieces, in order.
class PngBestandMaker {
public:
    PngBestandMaker(int breedte, int hoogte, PngKleur kleur)
    {
        FUit.append("\x89PNG\r\n\x1A\n", 8);
        QByteArray kop;
        Getal(kop, static_cast<std::uint32_t>(breedte));
        Getal(kop, static_cast<std::uint32_t>(hoogte));
        // Bit depth 8, the colour type, deflate, adaptive filtering, no interlace.
        const std::array<char, 5> soort = {8, static_cast<char>(kleur), 0, 0, 0};
        kop.append(soort.data(), soort.size());
        Chunk(FUit, "IHDR", kop);
    }

    void Erbij(const Stuk& stuk)
    {
        FOk = FOk && stuk.Ok;
        // The zlib wrapper: a 32K window at the fastest level, then the pieces.
        Chunk(FUit, "IDAT", FEerste ? QByteArray("\x78\x01", 2) + stuk.Data : stuk.Data);
        FEerste = false;
        FAdler = adler32_combine(FAdler, stuk.Adler, static_cast<z_off_t>(stuk.Lengte));
    }

    // The whole file; empty when compressing failed.
    QByteArray Einde()
    {
        if (!FOk || FEerste)
            return {};
        QByteArray controle;
        Getal(controle, static_cast<std::uint32_t>(FAdler));
        Chunk(FUit, "IDAT", controle);
        Chunk(FUit, "IEND", {});
        return FUit;
    }

private:
    QByteArray FUit;
    bool FEerste = true;
    bool FOk = true;
    uLong FAdler = adler32(0L, nullptr, 0);
};

// The page played band by band into a PNG of `kleur`; empty when a pixel
// turns out not to be a grey after all.
QByteArray BandenSchrijven(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, PngKleur kleur)
{
    const int breedte = pagina.Breedte();
    const QRgb papier = QtKleur(achtergrond).rgb();
    const LegeRij leeg(breedte, kleur, papier);

    const std::vector<int> grenzen = BandGrenzen(pagina, std::max(1, BandPixels / breedte));
    int grootsteBand = 1;
    for (std::size_t b = 1; b < grenzen.size(); ++b)
        grootsteBand = std::max(grootsteBand, grenzen[b] - grenzen[b - 1]);
    // As many bands compressing at once as there are processors, beside the
    // one being drawn; each has an image of its own.
    const std::size_t tegelijk = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::vector<QRgb>> geheugen(tegelijk + 1);
    for (auto& g : geheugen)
        g.resize(static_cast<std::size_t>(breedte) * static_cast<std::size_t>(grootsteBand));

    PngBestandMaker png(breedte, pagina.Hoogte(), kleur);
    std::deque<std::future<Stuk>> bezig;
    bool grijs = true;
    const auto klaar = [&] {
        Stuk stuk = bezig.front().get();
        bezig.pop_front();
        grijs = grijs && stuk.Grijs;
        png.Erbij(stuk);
    };
    for (std::size_t b = 1; b < grenzen.size() && grijs; ++b) {
        QImage band(reinterpret_cast<uchar*>(geheugen[b % geheugen.size()].data()), breedte,
                    grenzen[b] - grenzen[b - 1], static_cast<qsizetype>(4) * breedte, QImage::Format_RGB32);
        band.fill(papier);
        MetafileBandAfspelen(pagina, band, grenzen[b - 1]);
        const bool laatste = b + 1 == grenzen.size();
        bezig.push_back(std::async(std::launch::async, [band, kleur, papier, &leeg, laatste] {
            return BandComprimeren(band, kleur, papier, leeg, laatste);
        }));
        if (bezig.size() >= tegelijk)
            klaar();
    }
    while (!bezig.empty())
        klaar();
    return grijs ? png.Einde() : QByteArray();
}

}  // namespace

QByteArray PngInhoud(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond)
{
    if (pagina.Breedte() <= 0 || pagina.Hoogte() <= 0)
        return {};
    if (AllesGrijs(pagina, achtergrond)) {
        // Text smoothed per colour channel would tint a grey page; then it is colour after all.
        if (QByteArray grijs = BandenSchrijven(pagina, achtergrond, PngKleur::Grijs); !grijs.isEmpty())
            return grijs;
    }
    return BandenSchrijven(pagina, achtergrond, PngKleur::Rgb);
}
