#pragma once

#include "metafile/Canvas.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vdl {

// One recorded drawing call each.
struct PenRecord {
    Pen Waarde;
    bool operator==(const PenRecord&) const = default;
};
struct PenseelRecord {
    Penseel Waarde;
    bool operator==(const PenseelRecord&) const = default;
};
struct LettertypeRecord {
    Lettertype Waarde;
    bool operator==(const LettertypeRecord&) const = default;
};
struct MoveToRecord {
    Punt P;
    bool operator==(const MoveToRecord&) const = default;
};
struct LineToRecord {
    Punt P;
    bool operator==(const LineToRecord&) const = default;
};
struct ArcRecord {
    Rechthoek R;
    Punt Begin;
    Punt Eind;
    bool operator==(const ArcRecord&) const = default;
};
struct EllipseRecord {
    Rechthoek R;
    bool operator==(const EllipseRecord&) const = default;
};
struct PolygonRecord {
    std::vector<Punt> Hoeken;
    bool operator==(const PolygonRecord&) const = default;
};
struct TekstRecord {
    Punt LinksBoven;
    std::string Tekst;
    bool operator==(const TekstRecord&) const = default;
};

using MetafileRecord = std::variant<PenRecord, PenseelRecord, LettertypeRecord, MoveToRecord, LineToRecord, ArcRecord,
                                    EllipseRecord, PolygonRecord, TekstRecord>;

// One line, e.g. `tekst 80 26 "Vandrelo 3.1"` or `lineto 760 23`.
std::string RecordTekst(const MetafileRecord& record);

// A page or a sketch recorded once and played back onto any canvas: the
// preview, the printer, a file. It is a canvas itself, so one metafile can
// be drawn into another.
class Metafile : public Canvas {
public:
    explicit Metafile(const TekstMeter& meter);

    // Empties the metafile and gives it the size of the page it holds.
    void Legen(int breedte, int hoogte);

    int Breedte() const { return FBreedte; }
    int Hoogte() const { return FHoogte; }
    const std::vector<MetafileRecord>& Records() const { return FRecords; }
    const TekstMeter& Meter() const { return FMeter; }

    // Replays every record onto `doel` at the same positions.
    void AfspelenOp(Canvas& doel) const;

    // The records, one line each.
    std::string Tekst() const;

    void ZetPen(const Pen& pen) override;
    void ZetPenseel(const Penseel& penseel) override;
    void ZetLettertype(const Lettertype& lettertype) override;
    void MoveTo(Punt p) override;
    void LineTo(Punt p) override;
    void Arc(const Rechthoek& r, Punt begin, Punt eind) override;
    void Ellipse(const Rechthoek& r) override;
    void Polygon(const std::vector<Punt>& hoeken) override;
    void TextOut(Punt linksBoven, const std::string& tekst) override;
    TekstMaat TextExtent(const std::string& tekst) const override;

private:
    template <typename Record>
    void Opnemen(Record record)
    {
        FRecords.emplace_back(std::in_place_type<Record>, std::move(record));
    }

    const TekstMeter& FMeter;
    int FBreedte = 0;
    int FHoogte = 0;
    Lettertype FLettertype;
    std::vector<MetafileRecord> FRecords;
};

// Plays `record` onto `doel`.
void RecordAfspelen(const MetafileRecord& record, Canvas& doel);

}  // namespace vdl
