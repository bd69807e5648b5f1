/*
 * Records drawing calls as a list of variant records. The list can be replayed onto any canvas or
 * written out as one text line per record. Every drawing override of Metafile appends one record
 * through Opnemen. RecordAfspelen and RecordTekst each dispatch on the record's type with one
 * lambda per alternative. TextExtent records nothing; it measures with the supplied TekstMeter in
 * the last font set. Legen resets the page size, the font and the records before a new page.
 */
#include "metafile/Metafile.h"

#include "model/AlleGevallen.h"

namespace vdl {

namespace {

// Joins the numbers with single spaces, with none leading or trailing. For example, {255, 0, 10}
// gives "255 0 10".
std::string Getallen(std::initializer_list<int> getallen)
{
    std::string tekst;
    for (const int g : getallen) {
        if (!tekst.empty())
            tekst += ' ';
        tekst += std::to_string(g);
    }
    return tekst;
}

std::string KleurTekst(RgbKleur k)
{
    // The 8-bit components convert to int, so they print as numbers, not as characters.
    return Getallen({k.Rood, k.Groen, k.Blauw});
}

std::string PuntTekst(Punt p)
{
    return Getallen({p.X, p.Y});
}

std::string RechthoekTekst(const Rechthoek& r)
{
    return Getallen({r.Links, r.Boven, r.Rechts, r.Onder});
}

const char* StijlTekst(PenStijl stijl)
{
    switch (stijl) {
    case PenStijl::Gestippeld: return "gestippeld";
    case PenStijl::Gestreept: return "gestreept";
    case PenStijl::Doorgetrokken: break;
    }
    // Doorgetrokken, and any value outside the enum, reads as "doorgetrokken".
    return "doorgetrokken";
}

}  // namespace

std::string RecordTekst(const MetafileRecord& record)
{
    return std::visit(
        AlleGevallen{
            [](const PenRecord& r) {
                return "pen " + KleurTekst(r.Waarde.Kleur) + " breedte " + std::to_string(r.Waarde.Breedte) + " " +
                       StijlTekst(r.Waarde.Stijl);
            },
            [](const PenseelRecord& r) {
                // The std::string wrapper gives both branches of the conditional the same type.
                return r.Waarde.Gevuld ? "penseel vol " + KleurTekst(r.Waarde.Kleur) : std::string("penseel leeg");
            },
            [](const LettertypeRecord& r) {
                return "lettertype \"" + r.Waarde.Naam + "\" " + std::to_string(r.Waarde.Punten) + " pt " +
                       KleurTekst(r.Waarde.Kleur);
            },
            [](const MoveToRecord& r) { return "moveto " + PuntTekst(r.P); },
            [](const LineToRecord& r) { return "lineto " + PuntTekst(r.P); },
            [](const ArcRecord& r) {
                return "arc " + RechthoekTekst(r.R) + " van " + PuntTekst(r.Begin) + " naar " + PuntTekst(r.Eind);
            },
            [](const EllipseRecord& r) { return "ellipse " + RechthoekTekst(r.R); },
            [](const PolygonRecord& r) {
                std::string tekst = "polygon";
                for (std::size_t i = 0; i < r.Hoeken.size(); ++i)
                    tekst += (i == 0 ? " " : ", ") + PuntTekst(r.Hoeken[i]);
                return tekst;
            },
            [](const TekstRecord& r) { return "tekst " + PuntTekst(r.LinksBoven) + " \"" + r.Tekst + "\""; },
        },
        record);
}

void RecordAfspelen(const MetafileRecord& record, Canvas& doel)
{
    std::visit(AlleGevallen{
                   [&doel](const PenRecord& r) { doel.ZetPen(r.Waarde); },
                   [&doel](const PenseelRecord& r) { doel.ZetPenseel(r.Waarde); },
                   [&doel](const LettertypeRecord& r) { doel.ZetLettertype(r.Waarde); },
                   [&doel](const MoveToRecord& r) { doel.MoveTo(r.P); },
                   [&doel](const LineToRecord& r) { doel.LineTo(r.P); },
                   [&doel](const ArcRecord& r) { doel.Arc(r.R, r.Begin, r.Eind); },
                   [&doel](const EllipseRecord& r) { doel.Ellipse(r.R); },
                   [&doel](const PolygonRecord& r) { doel.Polygon(r.Hoeken); },
                   [&doel](const TekstRecord& r) { doel.TextOut(r.LinksBoven, r.Tekst); },
               },
               record);
}

// Only a reference is kept, so the meter must outlive the metafile.
Metafile::Metafile(const TekstMeter& meter) : FMeter(meter)
{}

void Metafile::Legen(int breedte, int hoogte)
{
    FBreedte = breedte;
    FHoogte = hoogte;
    // The font goes back to the default, so measuring on a fresh page does not use the previous
    // page's font.
    FLettertype = Lettertype{};
    FRecords.clear();
}

void Metafile::AfspelenOp(Canvas& doel) const
{
    // Records play in recorded order, so each pen, brush or font setting applies to the calls
    // after it, as it did when recorded.
    for (const MetafileRecord& record : FRecords)
        RecordAfspelen(record, doel);
}

std::string Metafile::Tekst() const
{
    std::string tekst;
    for (const MetafileRecord& record : FRecords)
        tekst += RecordTekst(record) + '\n';
    return tekst;
}

void Metafile::ZetPen(const Pen& pen)
{
    Opnemen(PenRecord{pen});
}

void Metafile::ZetPenseel(const Penseel& penseel)
{
    Opnemen(PenseelRecord{penseel});
}

void Metafile::ZetLettertype(const Lettertype& lettertype)
{
    // The font is kept so that TextExtent measures in it. Pen and brush are only recorded.
    FLettertype = lettertype;
    Opnemen(LettertypeRecord{lettertype});
}

void Metafile::MoveTo(Punt p)
{
    Opnemen(MoveToRecord{p});
}

void Metafile::LineTo(Punt p)
{
    Opnemen(LineToRecord{p});
}

void Metafile::Arc(const Rechthoek& r, Punt begin, Punt eind)
{
    Opnemen(ArcRecord{r, begin, eind});
}

void Metafile::Ellipse(const Rechthoek& r)
{
    Opnemen(EllipseRecord{r});
}

void Metafile::Polygon(const std::vector<Punt>& hoeken)
{
    Opnemen(PolygonRecord{hoeken});
}

void Metafile::TextOut(Punt linksBoven, const std::string& tekst)
{
    Opnemen(TekstRecord{linksBoven, tekst});
}

TekstMaat Metafile::TextExtent(const std::string& tekst) const
{
    // Measuring adds no record, so it leaves no trace on playback.
    return FMeter.Meet(FLettertype, tekst);
}

}  // namespace vdl
