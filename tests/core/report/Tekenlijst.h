/*
 * Reads a recorded `Metafile` back into what it shows: straight segments, arcs, texts and
 * polygons. Segments and arcs carry the pen style in force, which is tracked in record order from
 * a solid pen. The line helpers compare end points exactly.
 */
#pragma once

#include "metafile/Metafile.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// What a recorded drawing shows, read back from its records.

struct GetekendeLijn {
    vdl::Punt Van;
    vdl::Punt Naar;
    vdl::PenStijl Stijl;
};

struct GetekendeBoog {
    vdl::ArcRecord Boog;
    vdl::PenStijl Stijl;
};

// Every straight piece, with the pen style it was drawn in.
inline std::vector<GetekendeLijn> Lijnen(const vdl::Metafile& m)
{
    std::vector<GetekendeLijn> lijnen;
    // The position starts at a default `Punt`, so a `LineTo` before any `MoveTo` is drawn from
    // there.
    vdl::Punt positie;
    vdl::PenStijl stijl = vdl::PenStijl::Doorgetrokken;
    for (const auto& r : m.Records()) {
        if (const auto* pen = std::get_if<vdl::PenRecord>(&r))
            stijl = pen->Waarde.Stijl;
        else if (const auto* naar = std::get_if<vdl::MoveToRecord>(&r))
            positie = naar->P;
        else if (const auto* lijn = std::get_if<vdl::LineToRecord>(&r)) {
            // Each `LineTo` draws from the current position and then becomes it. One `MoveTo`
            // followed by three `LineTo` records therefore yields three joined segments.
            lijnen.push_back({positie, lijn->P, stijl});
            positie = lijn->P;
        }
    }
    return lijnen;
}

inline std::vector<GetekendeBoog> Bogen(const vdl::Metafile& m)
{
    std::vector<GetekendeBoog> bogen;
    // Arcs take the pen style in the same way as lines but leave no position behind.
    vdl::PenStijl stijl = vdl::PenStijl::Doorgetrokken;
    for (const auto& r : m.Records()) {
        if (const auto* pen = std::get_if<vdl::PenRecord>(&r))
            stijl = pen->Waarde.Stijl;
        else if (const auto* boog = std::get_if<vdl::ArcRecord>(&r))
            bogen.push_back({*boog, stijl});
    }
    return bogen;
}

inline bool HeeftLijn(const vdl::Metafile& m, vdl::Punt van, vdl::Punt naar, vdl::PenStijl stijl)
{
    const auto lijnen = Lijnen(m);
    return std::any_of(lijnen.begin(), lijnen.end(), [&](const GetekendeLijn& l) {
        // Direction does not matter: a segment from A to B matches a query from B to A, but the
        // pen style must match exactly.
        return l.Stijl == stijl && ((l.Van == van && l.Naar == naar) || (l.Van == naar && l.Naar == van));
    });
}

// Any line, in any style, that starts or ends at `p`.
inline bool RaaktPunt(const vdl::Metafile& m, vdl::Punt p)
{
    const auto lijnen = Lijnen(m);
    return std::any_of(lijnen.begin(), lijnen.end(), [&](const GetekendeLijn& l) { return l.Van == p || l.Naar == p; });
}

inline std::vector<vdl::TekstRecord> Teksten(const vdl::Metafile& m)
{
    std::vector<vdl::TekstRecord> teksten;
    for (const auto& r : m.Records())
        if (const auto* t = std::get_if<vdl::TekstRecord>(&r))
            teksten.push_back(*t);
    return teksten;
}

// Where `tekst` was drawn, if it was.
inline std::optional<vdl::Punt> PlekVan(const vdl::Metafile& m, const std::string& tekst)
{
    // Returns the first match in record order; `PlekkenVan` returns every place for a text drawn
    // more than once.
    for (const auto& t : Teksten(m))
        if (t.Tekst == tekst)
            return t.LinksBoven;
    return std::nullopt;
}

inline std::vector<vdl::Punt> PlekkenVan(const vdl::Metafile& m, const std::string& tekst)
{
    std::vector<vdl::Punt> plekken;
    for (const auto& t : Teksten(m))
        if (t.Tekst == tekst)
            plekken.push_back(t.LinksBoven);
    return plekken;
}

inline std::vector<vdl::PolygonRecord> Veelhoeken(const vdl::Metafile& m)
{
    std::vector<vdl::PolygonRecord> veelhoeken;
    for (const auto& r : m.Records())
        if (const auto* p = std::get_if<vdl::PolygonRecord>(&r))
            veelhoeken.push_back(*p);
    return veelhoeken;
}
