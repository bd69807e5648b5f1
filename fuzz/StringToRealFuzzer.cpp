// Any text as a number typed into a dialog. The callers take the value
// without checking it, so it must always be a finite number; and a well
// formed number with a decimal comma must read exactly as the C library
// reads it with a point.

#include "Eis.h"

#include "model/GetalTekst.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

bool IsCijfer(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t Cijfers(const std::string& tekst, std::size_t& i)
{
    const std::size_t begin = i;
    while (i < tekst.size() && IsCijfer(tekst[i])) {
        ++i;
    }
    return i - begin;
}

// Blanks, a sign, digits with at most one point and at least one digit, an
// optional exponent with at least one digit, nothing after.
bool IsGoedGevormd(const std::string& tekst)
{
    std::size_t i = tekst.find_first_not_of(' ');
    if (i == std::string::npos) {
        return false;
    }
    if (tekst[i] == '+' || tekst[i] == '-') {
        ++i;
    }
    std::size_t mantisse = Cijfers(tekst, i);
    if (i < tekst.size() && tekst[i] == '.') {
        ++i;
        mantisse += Cijfers(tekst, i);
    }
    if (mantisse == 0) {
        return false;
    }
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
            ++i;
        }
        if (Cijfers(tekst, i) == 0) {
            return false;
        }
    }
    return i == tekst.size();
}

// The value the C library gives the text in point form, when it is a well
// formed number inside the range of a double.
std::optional<double> VerwachteWaarde(std::string tekst)
{
    // A comma becomes the point; a text without one is a whole number.
    const auto komma = tekst.find(',');
    if (komma == std::string::npos) {
        tekst += '.';
    } else {
        tekst[komma] = '.';
    }
    if (!IsGoedGevormd(tekst)) {
        return std::nullopt;
    }
    errno = 0;
    const double waarde = std::strtod(tekst.c_str(), nullptr);
    if (errno == ERANGE) {
        return std::nullopt;
    }
    return waarde;
}

std::string AlsTekst(double waarde)
{
    char tekst[32];
    return std::string(tekst, std::to_chars(tekst, tekst + sizeof tekst, waarde).ptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t grootte)
{
    const std::string tekst(reinterpret_cast<const char*>(bytes), grootte);
    const double waarde = vdl::StringToReal(tekst);
    Eis(std::isfinite(waarde), "geen eindig getal uit \"" + tekst + "\"");
    if (const auto verwacht = VerwachteWaarde(tekst)) {
        Eis(waarde == *verwacht,
            "\"" + tekst + "\" geeft " + AlsTekst(waarde) + " in plaats van " + AlsTekst(*verwacht));
    }
    return 0;
}
