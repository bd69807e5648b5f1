#include "model/GewoonBestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <string>
#include <utility>

namespace vdl {

namespace {

namespace fs = std::filesystem;

// A file descriptor that is closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : FFd(fd) {}
    Descriptor(Descriptor&& ander) noexcept : FFd(std::exchange(ander.FFd, -1)) {}
    ~Descriptor()
    {
        if (FFd >= 0) {
            ::close(FFd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& ander) noexcept
    {
        if (this != &ander) {
            if (FFd >= 0) {
                ::close(FFd);
            }
            FFd = std::exchange(ander.FFd, -1);
        }
        return *this;
    }

    int Fd() const { return FFd; }
    bool Sluiten()
    {
        const int fd = FFd;
        FFd = -1;
        return ::close(fd) == 0;
    }

private:
    int FFd;
};

enum class Inlezen { Gelukt, TeGroot, Fout };

// Reads from the current position to the end, at most `grootsteLengte` bytes;
// `verwachteLengte` only sizes the first read.
Inlezen LeesTotHetEinde(int fd, std::size_t verwachteLengte, std::size_t grootsteLengte, std::string& inhoud)
{
    // One byte more than expected, so that a file that grew shows it.
    inhoud.assign(std::min(verwachteLengte, grootsteLengte) + 1, '\0');
    std::size_t gelezen = 0;
    for (;;) {
        if (gelezen == inhoud.size()) {
            if (gelezen > grootsteLengte) {
                return Inlezen::TeGroot;
            }
            inhoud.resize(std::min(inhoud.size() * 2, grootsteLengte + 1));
        }
        const ssize_t n = ::read(fd, inhoud.data() + gelezen, inhoud.size() - gelezen);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Inlezen::Fout;
        }
        if (n == 0) {
            break;
        }
        gelezen += static_cast<std::size_t>(n);
    }
    inhoud.resize(gelezen);
    return Inlezen::Gelukt;
}

bool SchrijfAlles(int fd, const std::string& inhoud)
{
    std::size_t geschreven = 0;
    while (geschreven < inhoud.size()) {
        const ssize_t n =
            ::pwrite(fd, inhoud.data() + geschreven, inhoud.size() - geschreven, static_cast<off_t>(geschreven));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        geschreven += static_cast<std::size_t>(n);
    }
    return true;
}

// Content, exact length and sync, from the start of the file.
bool SchrijfInhoud(int fd, const std::string& inhoud)
{
    return SchrijfAlles(fd, inhoud) && ::ftruncate(fd, static_cast<off_t>(inhoud.size())) == 0 && ::fsync(fd) == 0;
}

// The file that a save replaces: the target of a link, so the link stays.
fs::path OpslagDoel(const std::string& naam)
{
    std::error_code fout;
    if (fs::is_symlink(naam, fout)) {
        const fs::path doel = fs::weakly_canonical(naam, fout);
        if (!fout) {
            return doel;
        }
    }
    return naam;
}

// Makes the rename itself durable. Not every file system can sync a folder;
// the file's content is safe either way.
void SyncMap(const fs::path& map)
{
    Descriptor d(::open(map.empty() ? "." : map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.Fd() >= 0) {
        ::fsync(d.Fd());
    }
}

struct NieuwBestand {
    fs::path naam;
    Descriptor descriptor{-1};
    int fout = 0;  // errno when no file could be made
};

// A file beside `doel` that this call creates itself: ".NAAM.XXXXXXXX.opslaan"
// with a random part, made exclusively.
NieuwBestand MaakNaastDoel(const fs::path& doel, mode_t rechten)
{
    static constexpr char Tekens[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device bron;
    std::uniform_int_distribution<std::size_t> kies(0, sizeof Tekens - 2);
    NieuwBestand nieuw;
    for (int poging = 0; poging < 100; ++poging) {
        std::string deel(8, ' ');
        for (char& c : deel) {
            c = Tekens[kies(bron)];
        }
        nieuw.naam = doel.parent_path() / ("." + doel.filename().string() + "." + deel + ".opslaan");
        const int fd = ::open(nieuw.naam.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rechten);
        nieuw.fout = errno;
        nieuw.descriptor = Descriptor(fd);
        if (nieuw.descriptor.Fd() >= 0 || nieuw.fout != EEXIST) {
            break;
        }
    }
    return nieuw;
}

// For a folder that allows no new file: write into the existing one. Its old
// content is kept in memory and put back when the new one cannot be written.
SchrijfUitkomst OverschrijfOpZijnPlaats(const fs::path& doel, const std::string& inhoud)
{
    Descriptor bestand(::open(doel.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (bestand.Fd() < 0 || ::fstat(bestand.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return SchrijfUitkomst::NietTeOpenen;
    }
    std::string oud;
    if (LeesTotHetEinde(bestand.Fd(), static_cast<std::size_t>(status.st_size), oud.max_size() / 2, oud) !=
        Inlezen::Gelukt) {
        return SchrijfUitkomst::NietTeOpenen;
    }
    if (SchrijfInhoud(bestand.Fd(), inhoud)) {
        return SchrijfUitkomst::Geschreven;
    }
    return SchrijfInhoud(bestand.Fd(), oud) ? SchrijfUitkomst::NietVolledig : SchrijfUitkomst::MogelijkBeschadigd;
}

}  // namespace

GelezenBestand LeesGewoonBestand(const std::string& naam, std::size_t grootsteLengte)
{
    struct stat status {};
    if (::stat(naam.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {LeesUitkomst::NietTeOpenen, {}};
    }
    if (static_cast<std::uintmax_t>(status.st_size) > grootsteLengte) {
        return {LeesUitkomst::TeGroot, {}};
    }
    // Non-blocking and checked again: the name may have changed in between.
    Descriptor in(::open(naam.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.Fd() < 0 || ::fstat(in.Fd(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {LeesUitkomst::NietTeOpenen, {}};
    }
    GelezenBestand gelezen{LeesUitkomst::Gelezen, {}};
    switch (LeesTotHetEinde(in.Fd(), static_cast<std::size_t>(status.st_size), grootsteLengte, gelezen.inhoud)) {
    case Inlezen::Gelukt: return gelezen;
    case Inlezen::TeGroot: return {LeesUitkomst::TeGroot, {}};
    case Inlezen::Fout: break;
    }
    return {LeesUitkomst::NietTeOpenen, {}};
}

SchrijfUitkomst VervangGewoonBestand(const std::string& naam, const std::string& inhoud)
{
    const fs::path doel = OpslagDoel(naam);
    struct stat oud {};
    const bool bestaat = ::stat(doel.c_str(), &oud) == 0;
    if (bestaat && ::access(doel.c_str(), W_OK) != 0) {
        return SchrijfUitkomst::NietTeOpenen;
    }

    // Write beside the target and swap only a complete file in, so that a
    // failing save never costs the user the file that was there. Each save
    // makes a file of its own, never through a link someone else put there,
    // so two saves at once cannot remove each other's: the last one wins.
    const mode_t rechten = bestaat ? oud.st_mode & 07777 : 0666;
    NieuwBestand nieuw = MaakNaastDoel(doel, rechten);
    Descriptor& uit = nieuw.descriptor;
    if (uit.Fd() < 0) {
        const bool mapAlleenLezen = nieuw.fout == EACCES || nieuw.fout == EPERM;
        return bestaat && mapAlleenLezen ? OverschrijfOpZijnPlaats(doel, inhoud) : SchrijfUitkomst::NietTeOpenen;
    }
    const fs::path& tijdelijk = nieuw.naam;
    if (bestaat) {
        ::fchmod(uit.Fd(), rechten);  // beyond what the umask let through
    }
    if (!SchrijfInhoud(uit.Fd(), inhoud) || !uit.Sluiten()) {
        ::unlink(tijdelijk.c_str());
        return SchrijfUitkomst::NietVolledig;
    }
    if (::rename(tijdelijk.c_str(), doel.c_str()) != 0) {
        ::unlink(tijdelijk.c_str());
        return SchrijfUitkomst::NietTeOpenen;
    }
    SyncMap(doel.parent_path());
    return SchrijfUitkomst::Geschreven;
}

}  // namespace vdl
