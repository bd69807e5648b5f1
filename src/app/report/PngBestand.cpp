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

// A piece of the deflate stream of the rows: each band's rows compress on
// their own, at the same time as the next band is drawn, and end on a byte
// boundary, so the pieces one after the other are the stream.
struct Stuk {
    QByteArray Data;
    uLong Adler = 0;  // the checksum of the rows the piece holds
    std::size_t Lengte = 0;
    bool Ok = false;
};

Stuk Comprimeren(const std::vector<std::uint8_t>& rijen, bool laatste)
{
    Stuk stuk;
    stuk.Lengte = rijen.size();
    stuk.Adler = adler32_z(adler32(0L, nullptr, 0), rijen.data(), rijen.size());
    z_stream z{};
    if (deflateInit2(&z, Compressie, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
        return stuk;
    z.next_in = const_cast<Bytef*>(rijen.data());
    z.avail_in = static_cast<uInt>(rijen.size());
    stuk.Data.resize(static_cast<qsizetype>(deflateBound(&z, z.avail_in) + 16));
    const int flush = laatste ? Z_FINISH : Z_SYNC_FLUSH;
    int uitkomst = Z_OK;
    do {
        if (z.total_out == static_cast<uLong>(stuk.Data.size()))
            stuk.Data.resize(stuk.Data.size() * 2);
        z.next_out = reinterpret_cast<Bytef*>(stuk.Data.data()) + z.total_out;
        z.avail_out = static_cast<uInt>(stuk.Data.size() - static_cast<qsizetype>(z.total_out));
        uitkomst = deflate(&z, flush);
    } while (uitkomst == Z_OK && (laatste || z.avail_in != 0 || z.avail_out == 0));
    stuk.Ok = laatste ? uitkomst == Z_STREAM_END : uitkomst == Z_OK || uitkomst == Z_BUF_ERROR;
    stuk.Data.resize(static_cast<qsizetype>(z.total_out));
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

// The rows of `band` as a PNG has them: a filter byte ("none") and the
// samples; false when a pixel of a grey page is not a grey.
bool RijenVan(const QImage& band, PngKleur kleur, std::vector<std::uint8_t>& rijen)
{
    const int breedte = band.width();
    const std::size_t samples = kleur == PngKleur::Grijs ? 1 : 3;
    rijen.resize((1 + samples * static_cast<std::size_t>(breedte)) * static_cast<std::size_t>(band.height()));
    std::uint8_t* uit = rijen.data();
    for (int y = 0; y < band.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        *uit++ = 0;
        if (kleur == PngKleur::Grijs) {
            for (int x = 0; x < breedte; ++x) {
                const QRgb p = pixels[x];
                if (qRed(p) != qBlue(p) || qGreen(p) != qBlue(p))
                    return false;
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
    }
    return true;
}

// The page played band by band into a PNG of `kleur`; empty when a pixel
// turns out not to be a grey after all.
QByteArray BandenSchrijven(const vdl::Metafile& pagina, vdl::RgbKleur achtergrond, PngKleur kleur)
{
    const int breedte = pagina.Breedte();
    const std::vector<int> grenzen = BandGrenzen(pagina, std::max(1, BandPixels / breedte));
    int grootsteBand = 1;
    for (std::size_t b = 1; b < grenzen.size(); ++b)
        grootsteBand = std::max(grootsteBand, grenzen[b] - grenzen[b - 1]);
    std::vector<QRgb> geheugen(static_cast<std::size_t>(breedte) * static_cast<std::size_t>(grootsteBand));

    PngBestandMaker png(breedte, pagina.Hoogte(), kleur);
    // As many pieces compressing at once as there are processors, beside the drawing.
    const std::size_t tegelijk = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::deque<std::future<Stuk>> bezig;
    bool grijs = true;
    for (std::size_t b = 1; b < grenzen.size() && grijs; ++b) {
        QImage band(reinterpret_cast<uchar*>(geheugen.data()), breedte, grenzen[b] - grenzen[b - 1],
                    static_cast<qsizetype>(4) * breedte, QImage::Format_RGB32);
        band.fill(QtKleur(achtergrond));
        MetafileBandAfspelen(pagina, band, grenzen[b - 1]);
        std::vector<std::uint8_t> rijen;
        grijs = RijenVan(band, kleur, rijen);
        if (!grijs)
            break;
        const bool laatste = b + 1 == grenzen.size();
        bezig.push_back(std::async(std::launch::async, [rijen = std::move(rijen), laatste] {
            return Comprimeren(rijen, laatste);
        }));
        if (bezig.size() >= tegelijk) {
            png.Erbij(bezig.front().get());
            bezig.pop_front();
        }
    }
    for (; !bezig.empty(); bezig.pop_front())
        png.Erbij(bezig.front().get());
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
