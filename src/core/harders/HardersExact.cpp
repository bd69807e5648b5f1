/*
 * Turns the result of one Harders run into its diagnostic text and writes that text to a file.
 * HardersExactTekst builds a header from the input and the result, a line of column heads, one
 * line per evaluated stream ending in Po and Rcap, and then the partial streams, which stop at Pw.
 * Wetenschappelijk and TotEnMetPw format the columns that both kinds of line share. The whole text
 * is converted to Windows-1252 once, at the end, and HardersExactSchrijven only puts that text on
 * disk.
 */
#include "harders/HardersExact.h"

#include "model/Windows1252.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vdl {

namespace {

constexpr const char* regeleinde = "\r\n";

// 23 characters: a blank or "-", 15 significant digits, "E", sign and four
// exponent digits (" 5.25000000000000E+0000").
// to_chars, not printf: the program runs under the user's locale, and the
// file always has a decimal point.
std::string Wetenschappelijk(long double x)
{
    char buf[64];
    // Precision 14 gives one digit before the point and 14 after it, so 15 significant digits:
    // 5.25 comes out as "5.25000000000000e+00", and the exponent after the 'e' is then rebuilt as
    // a sign and four digits, "E+0000".
    const auto geschreven = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    const std::string tekst(buf, geschreven.ptr);
    const std::size_t e = tekst.find('e');
    const int exponent = std::atoi(tekst.c_str() + e + 1);
    char exponentTekst[16];
    std::snprintf(exponentTekst, sizeof exponentTekst, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    const std::string mantisse = tekst.substr(0, e);
    // A positive mantissa gets a leading blank, so a value of either sign fills the same 23
    // characters.
    return (mantisse[0] == '-' ? "" : " ") + mantisse + exponentTekst;
}

// Name padded to four characters, then the columns up to and including Pw.
std::string TotEnMetPw(const HardersStroom& s)
{
    std::string regel = s.Nm;
    // Names shorter than four characters are padded with blanks. The longest name the calculation
    // gives, such as "12B", is three characters long.
    regel.resize(4, ' ');
    regel += std::to_string(s.IPAE) + "\t\t" + std::to_string(s.SomQ) + "\t" + Wetenschappelijk(s.T) + "\t" +
             std::to_string(s.Pb) + "\t" + Wetenschappelijk(s.IC) + "\t" + Wetenschappelijk(s.Alfa) + "\t" +
             std::to_string(s.Pv) + "\t" + std::to_string(s.Pw);
    return regel;
}

}  // namespace

std::string HardersExactTekst(const HardersInvoer& invoer, const HardersResultaat& resultaat)
{
    std::string tekst;
    // The lambda ends every line in CR LF, empty lines included, so the final regel("") makes the
    // text end on an empty line.
    const auto regel = [&tekst](const std::string& r) { tekst += r + regeleinde; };
    regel("");
    regel(resultaat.Variant);
    regel(std::to_string(invoer.Snelheid));
    regel(invoer.Voorrang == Voorrangsregeling::B7 ? "B7" : "B6");
    regel(std::to_string(invoer.Lw));
    regel(resultaat.Rechtdoor2x2 ? "2x2 rechtdoor" : "2x1 rechtdoor");
    regel("");
    regel("Nm  IPAE\tSomQ\tT\t\t\tPb\tIC\t\t\tAlfa\t\t\tPv\tPw\tPo\tRcap");
    regel("");
    for (const HardersStroom& s : resultaat.Stromen)
        regel(TotEnMetPw(s) + "\t" + std::to_string(s.Po) + "\t" + std::to_string(s.Rcap));
    regel("Als deelkruispunten:");
    for (const HardersStroom& s : resultaat.Deelstromen) {
        // Only the partial streams of 11 and 12 ("11A", "11B", "12A", "12B") get one trailing tab;
        // all other partial-stream lines end right after Pw.
        const bool arm4 = s.Nm.starts_with("11") || s.Nm.starts_with("12");
        regel(TotEnMetPw(s) + (arm4 ? "\t" : ""));
    }
    regel("");
    return NaarWindows1252(tekst);
}

void HardersExactSchrijven(const std::filesystem::path& pad, const HardersInvoer& invoer,
                           const HardersResultaat& resultaat)
{
    const std::string tekst = HardersExactTekst(invoer, resultaat);
    std::ofstream bestand(pad, std::ios::binary | std::ios::trunc);
    // Each step runs only while the stream is still good. A failed open, write or close therefore
    // reaches the single check below, which reports errno's text. The close comes before that
    // check so that a failure on the final flush is reported as well.
    if (bestand)
        bestand.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    if (bestand)
        bestand.close();
    if (!bestand)
        throw std::runtime_error("Kan " + pad.string() + " niet schrijven: " + std::strerror(errno));
}

}  // namespace vdl
