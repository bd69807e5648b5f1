/*
 * Checks the scenario comparison page of the report and the scenario line in page headers. A test
 * project gets generated scenarios and is laid out on an 800 by 1131 page. The text records are
 * then read back with the box that `VasteTekstMeter` measures for their font. The tests check that
 * every scenario name and cell text is on the page, and that no two texts overlap or run off the
 * page. Failing cells must start with "! " in red and stay readable on light and dark colours.
 * More than five scenarios must stack in blocks, and module pages must name their scenario only
 * when the project has several.
 */
#include "core/TestProject.h"
#include "core/VasteTekstMeter.h"
#include "model/ScenarioBewerkingen.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One drawn text, with its top-left corner, the size measured for the font in force and that
// font's colour.
struct GeplaatsteTekst {
    std::string Tekst;
    vdl::Punt LinksBoven;
    vdl::TekstMaat Maat;
    vdl::RgbKleur Kleur;
};

// Every text of the page with the box the font it is drawn in gives it.
std::vector<GeplaatsteTekst> GeplaatsteTeksten(const vdl::Metafile& m, const VasteTekstMeter& meter)
{
    // The font is tracked in record order, so each text is measured and coloured with the most
    // recent font record before it; texts before any font record use a default-constructed
    // `Lettertype`.
    std::vector<GeplaatsteTekst> teksten;
    vdl::Lettertype lettertype;
    for (const auto& r : m.Records()) {
        if (const auto* l = std::get_if<vdl::LettertypeRecord>(&r))
            lettertype = l->Waarde;
        else if (const auto* t = std::get_if<vdl::TekstRecord>(&r))
            teksten.push_back({t->Tekst, t->LinksBoven, meter.Meet(lettertype, t->Tekst), lettertype.Kleur});
    }
    return teksten;
}

bool Overlappen(const GeplaatsteTekst& a, const GeplaatsteTekst& b)
{
    // Boxes are treated as half-open, so two texts that only touch along an edge do not count as
    // overlapping.
    return a.LinksBoven.X < b.LinksBoven.X + b.Maat.Breedte && b.LinksBoven.X < a.LinksBoven.X + a.Maat.Breedte &&
           a.LinksBoven.Y < b.LinksBoven.Y + b.Maat.Hoogte && b.LinksBoven.Y < a.LinksBoven.Y + a.Maat.Hoogte;
}

// The example with traffic in every module, in `aantal` scenarios from 0,6
// to twice its traffic, named by `naam`.
vdl::ProjectData Scenarios(std::size_t aantal, const std::function<std::string(std::size_t)>& naam)
{
    // The first scenario keeps the example's own traffic and is only renamed. The rest get factor
    // 0,6 + 1,4·i/aantal, so with `aantal` 3 the factors are 0,6 + 1,4/3 ≈ 1,067 and 0,6 + 2,8/3 ≈
    // 1,533.
    vdl::ProjectData data = TestProject("Rapportvoorbeeld.vdl");
    data.Scenarios.front().Naam = naam(0);
    for (std::size_t i = 1; i < aantal; ++i)
        EXPECT_EQ(vdl::VoegScenarioMetFactorToe(data, naam(i), 0.6 + 1.4 * double(i) / double(aantal)), "");
    return data;
}

struct PaginaGeval {
    std::size_t aantal;
    std::function<std::string(std::size_t)> naam;
    const char* soort;  // the test's name: the kind of names
};

std::string KorteNaam(std::size_t i)
{
    // Counts from 1, so index 0 gives "Spits 1" and index 5 gives "Spits 6".
    return "Spits " + std::to_string(i + 1);
}

std::string LangeNaam(std::size_t i)
{
    // 60 characters, one long word among them: wrapped, and broken inside the word.
    std::string naam = "Avondspits " + std::to_string(2026 + i) + " met_de_nieuwe_ontsluitingsweg_en_busbaan";
    // The text before padding is 56 characters, so `resize` appends four 'x' to reach exactly 60.
    naam.resize(60, 'x');
    return naam;
}

class ScenarioPagina : public testing::TestWithParam<PaginaGeval> {};

TEST_P(ScenarioPagina, EveryFigureOnThePageWithoutOverlapOrOverflow)
{
    const PaginaGeval& geval = GetParam();
    const vdl::ProjectData data = Scenarios(geval.aantal, geval.naam);
    const vdl::ScenarioRapportInvoer invoer = vdl::ScenarioRapportInvoerUitProject(data, {50, 300, 5});
    VasteTekstMeter meter;
    vdl::Metafile pagina(meter), tekening(meter);
    // Default layout and default colours; the page size matches the bounds checked below.
    vdl::TekstOpRapport(vdl::RapportPaginaUitProject(data, invoer), {}, {}, 800, 1131, pagina, tekening);
    const std::vector<GeplaatsteTekst> teksten = GeplaatsteTeksten(pagina, meter);

    // All texts are joined in drawing order, so a name or cell that was wrapped over several lines
    // can still be found as one string.
    std::string alles;
    for (const auto& t : teksten)
        alles += t.Tekst;
    for (const std::string& naam : invoer.Vergelijking.Scenarios)
        EXPECT_NE(alles.find(naam.substr(0, 6)), std::string::npos) << naam;
    // Every cell's text is on the page, if wrapped then in its pieces in order.
    for (const auto& rij : invoer.Vergelijking.Rijen) {
        for (const auto& cel : rij.Cellen) {
            std::string zonderSpaties;
            // A failing cell is drawn with "! " in front, so the sign is added before comparing.
            // Spaces are dropped on both sides because wrapping removes or moves them.
            for (char ch : (cel.Faalt ? "! " : "") + cel.Tekst)
                if (ch != ' ')
                    zonderSpaties += ch;
            std::string paginaZonderSpaties;
            for (char ch : alles)
                if (ch != ' ')
                    paginaZonderSpaties += ch;
            EXPECT_NE(paginaZonderSpaties.find(zonderSpaties), std::string::npos) << cel.Tekst;
        }
    }
    EXPECT_NE(alles.find("Scenariovergelijking"), std::string::npos);
    EXPECT_NE(alles.find("(rood): het oordeel faalt al bij factor 1,00."), std::string::npos) << "the legend";

    // Each `Faalt` adds 0 or 1, which gives the number of failing cells in the table.
    std::size_t falend = 0;
    for (const auto& rij : invoer.Vergelijking.Rijen)
        for (const auto& cel : rij.Cellen)
            falend += cel.Faalt;
    std::size_t roodMetTeken = 0;
    for (std::size_t a = 0; a < teksten.size(); ++a) {
        const GeplaatsteTekst& t = teksten[a];
        // Every text box must lie inside the 800 by 1131 page.
        EXPECT_GE(t.LinksBoven.X, 0) << t.Tekst;
        EXPECT_GE(t.LinksBoven.Y, 0) << t.Tekst;
        EXPECT_LE(t.LinksBoven.X + t.Maat.Breedte, 800) << t.Tekst;
        EXPECT_LE(t.LinksBoven.Y + t.Maat.Hoogte, 1131) << t.Tekst;
        // The sign leads the first line of every failing cell, in red.
        if (t.Kleur == vdl::RgbKleur{192, 0, 0}) {
            roodMetTeken += t.Tekst.starts_with("! ");
        } else if (!t.Tekst.starts_with("! (rood)")) {  // the legend explains the sign
            EXPECT_FALSE(t.Tekst.starts_with("! ")) << t.Tekst;
        }
        // Each pair is compared once, with `b` after `a`.
        for (std::size_t b = a + 1; b < teksten.size(); ++b)
            EXPECT_FALSE(Overlappen(t, teksten[b])) << "\"" << t.Tekst << "\" and \"" << teksten[b].Tekst << "\"";
    }
    EXPECT_EQ(roodMetTeken, falend);
    EXPECT_GT(falend, 0u) << "the example fails at its own traffic already";
}

INSTANTIATE_TEST_SUITE_P(Aantallen, ScenarioPagina,
                         testing::Values(PaginaGeval{1, KorteNaam, "Kort"}, PaginaGeval{3, KorteNaam, "Kort"},
                                         PaginaGeval{8, KorteNaam, "Kort"}, PaginaGeval{3, LangeNaam, "Lang"},
                                         PaginaGeval{12, LangeNaam, "Lang"}),
                         [](const testing::TestParamInfo<PaginaGeval>& info) {
                             // Names each instance by count and kind, for example "12Lang"; the
                             // five cases are distinct pairs.
                             return std::to_string(info.param.aantal) + info.param.soort;
                         });

TEST(ScenarioPaginaBlokken, MoreThanFiveScenariosGoInBlocksBelowEachOther)
{
    // Eight short names: "Spits 1" to "Spits 5" share one row from left to right, and "Spits 6"
    // starts a block below at the left edge.
    const vdl::ProjectData data = Scenarios(8, KorteNaam);
    const vdl::ScenarioRapportInvoer invoer = vdl::ScenarioRapportInvoerUitProject(data, {50, 300, 5});
    VasteTekstMeter meter;
    vdl::Metafile pagina(meter), tekening(meter);
    vdl::TekstOpRapport(vdl::RapportPaginaUitProject(data, invoer), {}, {}, 800, 1131, pagina, tekening);
    const auto teksten = GeplaatsteTeksten(pagina, meter);
    // After recording a failure for a missing text, it returns a default `Punt`, so the
    // comparisons that follow still run.
    const auto plek = [&](const std::string& tekst) {
        const auto t = std::find_if(teksten.begin(), teksten.end(), [&](const auto& g) { return g.Tekst == tekst; });
        EXPECT_NE(t, teksten.end()) << tekst;
        return t == teksten.end() ? vdl::Punt{} : t->LinksBoven;
    };
    EXPECT_EQ(plek("Spits 1").Y, plek("Spits 5").Y);
    EXPECT_LT(plek("Spits 1").X, plek("Spits 5").X);
    EXPECT_EQ(plek("Spits 6").X, plek("Spits 1").X) << "the sixth starts the next block";
    EXPECT_GT(plek("Spits 6").Y, plek("Spits 1").Y);
}

// The red of a failing cell reads on the page's background, on paper and
// on the dark theme's screen alike (contrast as accessibility guidelines
// define it, at least 4.5).
TEST(ScenarioPaginaKleuren, AFailingCellIsReadableOnLightAndDark)
{
    // Relative luminance: each channel is linearised with the sRGB curve and then weighted. For
    // example, 192 gives ((0,753+0,055)/1,055)^2,4 ≈ 0,527, so {192, 0, 0} has a luminance of
    // about 0,112.
    const auto luminantie = [](vdl::RgbKleur k) {
        const auto lineair = [](int kanaal) {
            const double v = kanaal / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineair(k.Rood) + 0.7152 * lineair(k.Groen) + 0.0722 * lineair(k.Blauw);
    };
    const vdl::ProjectData data = Scenarios(3, KorteNaam);
    const vdl::ScenarioRapportInvoer invoer = vdl::ScenarioRapportInvoerUitProject(data, {50, 300, 5});
    for (const bool donker : {false, true}) {
        const vdl::TekenKleuren kleuren = vdl::KleurenVoor(vdl::TekenDoel::Voorbeeld, donker);
        VasteTekstMeter meter;
        vdl::Metafile pagina(meter), tekening(meter);
        vdl::TekstOpRapport(vdl::RapportPaginaUitProject(data, invoer), {}, kleuren, 800, 1131, pagina, tekening);
        std::size_t gezien = 0;
        for (const GeplaatsteTekst& t : GeplaatsteTeksten(pagina, meter)) {
            // Keeps only the first lines of failing cells; the legend line also starts with "! ",
            // so it is excluded.
            if (!t.Tekst.starts_with("! ") || t.Tekst.starts_with("! (rood)"))
                continue;
            ++gezien;
            const double a = luminantie(t.Kleur);
            const double b = luminantie(kleuren.Achtergrond);
            // The contrast ratio is (lighter + 0,05) / (darker + 0,05) and must reach at least 4,5
            // for both themes.
            EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 4.5)
                << t.Tekst << (donker ? " dark" : " light");
            EXPECT_NE(t.Kleur, kleuren.Voorgrond) << "red, not the page's text colour";
        }
        // This guards against the loop passing without checking any cell.
        EXPECT_GT(gezien, 0u) << (donker ? "dark" : "light");
    }
}

}  // namespace

// A module or growth page says whose demand it shows once there is a choice;
// the comparison names them all in its table.
TEST(ScenarioInDeKop, DePaginaNoemtHaarScenarioAlsErMeerZijn)
{
    vdl::ProjectData drie = Scenarios(3, KorteNaam);
    // Makes the second scenario active, so module and growth pages must name "Spits 2".
    vdl::KiesScenario(drie, 1);
    const vdl::ProjectData een = TestProject("Rapportvoorbeeld.vdl");
    // Each case refers to `drie` or `een`, and both outlive the array.
    const struct {
        const vdl::ProjectData& data;
        vdl::RapportOnderwerp onderwerp;
        std::string scenario;
    } gevallen[] = {
        {drie, vdl::Module::Harders, "Spits 2"},
        {drie, vdl::GroeiPagina{}, "Spits 2"},
        {drie, vdl::ScenarioPagina{}, ""},
        {een, vdl::Module::Harders, ""},
    };
    for (const auto& geval : gevallen) {
        const vdl::RapportPaginaInvoer invoer =
            vdl::RapportPaginaUitProject(geval.data, vdl::RapportInvoerUitProject(geval.data, geval.onderwerp));
        EXPECT_EQ(invoer.Scenario, geval.scenario) << vdl::RapportOnderwerpNaam(geval.onderwerp);

        VasteTekstMeter meter;
        vdl::Metafile pagina(meter), tekening(meter);
        vdl::TekstOpRapport(invoer, {}, {}, 800, 1131, pagina, tekening);
        const std::vector<GeplaatsteTekst> teksten = GeplaatsteTeksten(pagina, meter);
        const auto kop = std::find_if(teksten.begin(), teksten.end(),
                                      [](const GeplaatsteTekst& t) { return t.Tekst.starts_with("Scenario: "); });
        // `substr(10)` drops the ten-character prefix "Scenario: "; when no such text exists, the
        // expected name is empty.
        EXPECT_EQ(kop == teksten.end() ? "" : kop->Tekst.substr(10), geval.scenario);
    }
}
