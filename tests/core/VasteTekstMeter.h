#pragma once

#include "metafile/Canvas.h"

#include <string>

// Measures without fonts: every character is 0.6 em wide and a line 1.15 em
// high, so positions that depend on text sizes can be worked out by hand.
class VasteTekstMeter : public vdl::TekstMeter {
public:
    vdl::TekstMaat Meet(const vdl::Lettertype& lettertype, const std::string& tekst) const override
    {
        const int em = vdl::LettertypePixels(lettertype.Punten);
        return {vdl::Rond(static_cast<long double>(Tekens(tekst)) * em * 0.6L), vdl::Rond(em * 1.15L)};
    }

    // Characters, not bytes: a UTF-8 sequence counts once.
    static int Tekens(const std::string& tekst)
    {
        int aantal = 0;
        for (const char c : tekst)
            aantal += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return aantal;
    }
};
