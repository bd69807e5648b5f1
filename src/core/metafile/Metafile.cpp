#include "metafile/Metafile.h"

#include <type_traits>

namespace vdl {

namespace {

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
    return "doorgetrokken";
}

}  // namespace

std::string RecordTekst(const MetafileRecord& record)
{
    return std::visit(
        [](const auto& r) -> std::string {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, PenRecord>)
                return "pen " + KleurTekst(r.Waarde.Kleur) + " breedte " + std::to_string(r.Waarde.Breedte) + " " +
                       StijlTekst(r.Waarde.Stijl);
            else if constexpr (std::is_same_v<T, PenseelRecord>)
                return r.Waarde.Gevuld ? "penseel vol " + KleurTekst(r.Waarde.Kleur) : std::string("penseel leeg");
            else if constexpr (std::is_same_v<T, LettertypeRecord>)
                return "lettertype \"" + r.Waarde.Naam + "\" " + std::to_string(r.Waarde.Punten) + " pt " +
                       KleurTekst(r.Waarde.Kleur);
            else if constexpr (std::is_same_v<T, MoveToRecord>)
                return "moveto " + PuntTekst(r.P);
            else if constexpr (std::is_same_v<T, LineToRecord>)
                return "lineto " + PuntTekst(r.P);
            else if constexpr (std::is_same_v<T, ArcRecord>)
                return "arc " + RechthoekTekst(r.R) + " van " + PuntTekst(r.Begin) + " naar " + PuntTekst(r.Eind);
            else if constexpr (std::is_same_v<T, EllipseRecord>)
                return "ellipse " + RechthoekTekst(r.R);
            else if constexpr (std::is_same_v<T, PolygonRecord>) {
                std::string tekst = "polygon";
                for (std::size_t i = 0; i < r.Hoeken.size(); ++i)
                    tekst += (i == 0 ? " " : ", ") + PuntTekst(r.Hoeken[i]);
                return tekst;
            } else
                return "tekst " + PuntTekst(r.LinksBoven) + " \"" + r.Tekst + "\"";
        },
        record);
}

void RecordAfspelen(const MetafileRecord& record, Canvas& doel)
{
    std::visit(
        [&doel](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, PenRecord>)
                doel.ZetPen(r.Waarde);
            else if constexpr (std::is_same_v<T, PenseelRecord>)
                doel.ZetPenseel(r.Waarde);
            else if constexpr (std::is_same_v<T, LettertypeRecord>)
                doel.ZetLettertype(r.Waarde);
            else if constexpr (std::is_same_v<T, MoveToRecord>)
                doel.MoveTo(r.P);
            else if constexpr (std::is_same_v<T, LineToRecord>)
                doel.LineTo(r.P);
            else if constexpr (std::is_same_v<T, ArcRecord>)
                doel.Arc(r.R, r.Begin, r.Eind);
            else if constexpr (std::is_same_v<T, EllipseRecord>)
                doel.Ellipse(r.R);
            else if constexpr (std::is_same_v<T, PolygonRecord>)
                doel.Polygon(r.Hoeken);
            else
                doel.TextOut(r.LinksBoven, r.Tekst);
        },
        record);
}

Metafile::Metafile(const TekstMeter& meter) : FMeter(meter)
{}

void Metafile::Legen(int breedte, int hoogte)
{
    FBreedte = breedte;
    FHoogte = hoogte;
    FLettertype = Lettertype{};
    FRecords.clear();
}

void Metafile::AfspelenOp(Canvas& doel) const
{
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
    return FMeter.Meet(FLettertype, tekst);
}

}  // namespace vdl
