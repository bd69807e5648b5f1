/*
 * Turns a TellingFout into the text a user reads: a known row and column go before the message, as
 * in "rij 7, kolom 3: ...".
 */
#include "telling/TellingFout.h"

namespace vdl {

std::string TellingFoutMelding(const TellingFout& fout)
{
    std::string plaats;
    if (fout.Rij > 0)
        plaats = "rij " + std::to_string(fout.Rij);
    if (fout.Kolom > 0)
        plaats += (plaats.empty() ? "kolom " : ", kolom ") + std::to_string(fout.Kolom);
    return plaats.empty() ? fout.Tekst : plaats + ": " + fout.Tekst;
}

}  // namespace vdl
