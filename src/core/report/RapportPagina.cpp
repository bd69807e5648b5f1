/*
 * Composes one report page into a metafile: a header with the program name, version and annex
 * data, a footer in a half-size font, the module's own blocks chosen by the variant's alternative,
 * and, for modules with a sketch, a drawing recorded apart and played over the page last.
 * TekstOpRapport sets the pen, font and brush that the helpers then draw and measure with.
 */
#include "report/RapportPagina.h"

#include "model/AlleGevallen.h"
#include "report/KruispuntTekening.h"
#include "report/ModuleSchetsen.h"
#include "report/RapportGeometrie.h"
#include "report/RapportSecties.h"
#include "report/SchetsMaten.h"

#include <optional>
#include <variant>

namespace vdl {

namespace {

void KopTekenen(Canvas& c, const RapportGeometrie& g, const RapportPaginaInvoer& invoer, const RapportOpmaak& opmaak)
{
    const int rechts = g.X0 + g.TW;
    Lijn(c, {g.X0, g.Y0}, {rechts, g.Y0});
    const int th = c.TextExtent("Ag").Hoogte;
    // Rows are spaced by the height of "Ag" in the current font. With th = 20, the first row lands
    // at Y0 + 5, the second at Y0 + 25, and the closing rule at Y0 + 50.
    const int eersteRegel = g.Y0 + Rond(th / 4.0L);
    c.TextOut({g.X0, eersteRegel}, opmaak.ProgrammaNaam + " " + std::to_string(opmaak.VersieMajor) + "." +
                                       std::to_string(opmaak.VersieMinor));
    // Right-aligned; a long text runs to the left over the others.
    const auto rechtsUitgelijnd = [&](const std::string& tekst, int y) {
        if (!tekst.empty())
            c.TextOut({rechts - c.TextExtent(tekst).Breedte, y}, tekst);
    };
    const int tweedeRegel = g.Y0 + th + Rond(th / 4.0L);
    if (!invoer.Scenario.empty())
        c.TextOut({g.X0, tweedeRegel}, "Scenario: " + invoer.Scenario);
    rechtsUitgelijnd(invoer.BijlageNr, eersteRegel);
    rechtsUitgelijnd(invoer.BijlageTitel, tweedeRegel);
    const int onder = g.Y0 + 2 * th + Rond(th / 2.0L);
    Lijn(c, {g.X0, onder}, {rechts, onder});
}

void VoetTekenen(Canvas& c, const RapportGeometrie& g, const RapportOpmaak& opmaak, const Lettertype& lettertype)
{
    Lijn(c, {g.X0, g.PH - g.LP}, {g.X0 + g.TW, g.PH - g.LP});
    Lettertype klein = lettertype;
    klein.Punten = Rond(g.FS / 2.0L);
    c.ZetLettertype(klein);
    const int th = c.TextExtent("Ag").Hoogte;
    // The text's top lies at PH - 1.2·LP + th. With LP = 50 and th = 12 it starts at PH - 48, 2
    // pixels below the rule at PH - 50.
    c.TextOut({g.X0, g.PH - Rond(g.LP * 1.2L) + th},
              opmaak.ProgrammaNaam + ", " + opmaak.MakerNaamRegel + ", " + opmaak.MakerWebAdres);
    // Restores the page font, because the sections drawn after the footer measure and write with
    // it.
    c.ZetLettertype(lettertype);
}

// The modules with a sketch, and theirs.
std::optional<SchetsIndeling> SchetsVan(const RapportModuleInvoer& module)
{
    if (const auto* slop = std::get_if<SlopRapportInvoer>(&module))
        return SlopSchets(slop->Invoer);
    if (const auto* harders = std::get_if<HardersRapportInvoer>(&module))
        return HardersSchets(harders->Invoer, harders->EigenStrook);
    if (const auto* brilon = std::get_if<BrilonRapportInvoer>(&module))
        return BrilonSchets(brilon->Invoer);
    return std::nullopt;
}

void SectiesTekenen(Canvas& c, const RapportGeometrie& g, const RapportModuleInvoer& module,
                    const RapportOpmaak& opmaak, TekenKleuren kleuren)
{
    // The comparison drawer builds fonts of other sizes from the font name and takes its failing
    // colour from the background, so it needs these besides the geometry.
    std::visit(AlleGevallen{
                   [](std::monostate) {},  // no module chosen: header and footer only
                   [&](const SlopRapportInvoer& m) { SlopSectiesTekenen(c, g, m); },
                   [&](const HardersRapportInvoer& m) { HardersSectiesTekenen(c, g, m); },
                   [&](const BrilonRapportInvoer& m) { BrilonSectiesTekenen(c, g, m); },
                   [&](const AkcelikRapportInvoer& m) { AkcelikSectiesTekenen(c, g, m); },
                   [&](const OversteekRapportInvoer& m) { OversteekSectiesTekenen(c, g, m); },
                   [&](const GroeiRapportInvoer& m) {
                       GroeiSectiesTekenen(c, g, m, opmaak.FontName, opmaak.LineWidth, kleuren);
                   },
                   [&](const ScenarioRapportInvoer& m) { ScenarioSectiesTekenen(c, g, m, opmaak.FontName, kleuren); },
               },
               module);
}

}  // namespace

void TitelBlokTekenen(RapportBlok& blok, const std::string& kop, const std::string& omschrijvingKop,
                      const KruispuntNamen& namen, const std::array<bool, 4>& armGetoond)
{
    // Rows are fixed: the heading at 0, the description heading at 2 and its text at 3, and arm k
    // at row 4 + k. A hidden arm leaves its row empty rather than moving later rows up.
    blok.Tekst(0, kop);
    blok.Tekst(2, omschrijvingKop);
    blok.Tekst(3, namen.Omschrijving);
    for (std::size_t arm = 0; arm < 4; ++arm) {
        if (armGetoond[arm])
            blok.Tekst(5 + static_cast<int>(arm), "Arm " + std::to_string(arm + 1) + ": " + namen.Arm[arm]);
    }
}

void RichtingRegelsTekenen(RapportBlok& blok, const std::array<std::int32_t, 12>& intensiteit,
                           const std::array<bool, 12>& getoond)
{
    for (std::size_t n = 1; n <= 12; ++n) {
        // Direction n goes to row 1 + n, so rows 2 .. 13 are used. For example, direction 1 with
        // 350 gives "Richting 1: 350 pae/uur" on row 2, and hidden directions leave gaps.
        if (getoond[n - 1])
            blok.Tekst(1 + static_cast<int>(n),
                       "Richting " + std::to_string(n) + ": " + std::to_string(intensiteit[n - 1]) + " pae/uur");
    }
}

void TekstOpRapport(const RapportPaginaInvoer& invoer, const RapportOpmaak& opmaak, TekenKleuren kleuren, int breedte,
                    int hoogte, Metafile& rapport, Metafile& tekening)
{
    const std::optional<SchetsIndeling> schets = SchetsVan(invoer.Module);
    // The sketch is recorded in its own square metafile of side kader.S, so drawing it does not
    // touch the pen and font set on rapport below.
    if (schets) {
        const SchetsKader kader = PaginaSchetsKader(breedte, hoogte);
        tekening.Legen(kader.S, kader.S);
        KruispuntTekenen(tekening, kader, *schets, {kleuren, opmaak.SchaalFactor, invoer.NoordPijlNoorden, true});
    }

    const RapportGeometrie g = RapportGeometrieBerekenen(breedte, hoogte, opmaak.FontSize, opmaak.SchaalFactor);
    rapport.Legen(breedte, hoogte);
    const Lettertype lettertype{opmaak.FontName, g.FS, kleuren.Voorgrond};
    rapport.ZetPen({kleuren.Voorgrond, opmaak.LineWidth, PenStijl::Doorgetrokken});
    rapport.ZetLettertype(lettertype);
    rapport.ZetPenseel({false, kleuren.Voorgrond});

    KopTekenen(rapport, g, invoer, opmaak);
    VoetTekenen(rapport, g, opmaak, lettertype);
    SectiesTekenen(rapport, g, invoer.Module, opmaak, kleuren);
    // Played last, so the sketch lies over the text and rules already on the page.
    if (schets)
        tekening.AfspelenOp(rapport);
}

}  // namespace vdl
