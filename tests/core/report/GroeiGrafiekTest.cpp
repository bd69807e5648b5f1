/*
 * Checks the growth-sensitivity charts and report page by reading drawings back from their
 * records. GroeiGrafiekTekenen draws one module of a GroeiGevoeligheid result into a Metafile,
 * measured with a fixed text meter. Helpers replay pen, brush and font records in order to rebuild
 * text boxes, caption patches, the plot frame and marked points. The tests then check that every
 * point stays in the frame, captions cover neither each other nor points nor frame lines, and year
 * labels are readable and evenly stepped. A seeded random suite covers many projects, ranges and
 * frame sizes, and a final test lays out the whole growth page.
 */
#include "core/TestProject.h"
#include "core/VasteTekstMeter.h"
#include "core/report/Tekenlijst.h"
#include "groei/GroeiTeksten.h"
#include "report/GroeiGrafiek.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Inclusive on all four sides, with Boven the lower y bound and Onder the upper.
bool Binnen(vdl::Punt p, const vdl::Rechthoek& r)
{
    return p.X >= r.Links && p.X <= r.Rechts && p.Y >= r.Boven && p.Y <= r.Onder;
}

struct TekstVlak {
    std::string Tekst;
    vdl::Rechthoek Vlak;  // measured in the text's own font
    bool OpVlak = false;  // a caption on its patch of background
};

// A text record carries only its text and top-left corner, so the current font must be tracked:
// the box is that corner plus the meter's width and height in that font. A polygon filled in the
// background colour marks the next text as sitting on a patch.
std::vector<TekstVlak> TekstVlakken(const vdl::Metafile& m, const vdl::TekenKleuren& kleuren = {})
{
    std::vector<TekstVlak> vlakken;
    vdl::Lettertype letter;
    vdl::Penseel penseel;
    bool patch = false;
    for (const auto& record : m.Records()) {
        if (const auto* l = std::get_if<vdl::LettertypeRecord>(&record)) {
            letter = l->Waarde;
        } else if (const auto* b = std::get_if<vdl::PenseelRecord>(&record)) {
            penseel = b->Waarde;
        } else if (std::holds_alternative<vdl::PolygonRecord>(record)) {
            // Every polygon resets the flag, so an unfilled polygon between a patch and its text
            // cancels the patch; any text clears it too.
            patch = penseel.Gevuld && penseel.Kleur == kleuren.Achtergrond;
        } else if (const auto* t = std::get_if<vdl::TekstRecord>(&record)) {
            const vdl::TekstMaat maat = m.Meter().Meet(letter, t->Tekst);
            vlakken.push_back(
                {t->Tekst,
                 {t->LinksBoven.X, t->LinksBoven.Y, t->LinksBoven.X + maat.Breedte, t->LinksBoven.Y + maat.Hoogte},
                 patch});
            patch = false;
        }
    }
    return vlakken;
}

// Every point the drawing touches, texts by both corners.
std::vector<vdl::Punt> AllePunten(const vdl::Metafile& m)
{
    std::vector<vdl::Punt> punten;
    for (const auto& l : Lijnen(m)) {
        punten.push_back(l.Van);
        punten.push_back(l.Naar);
    }
    for (const auto& v : Veelhoeken(m))
        punten.insert(punten.end(), v.Hoeken.begin(), v.Hoeken.end());
    for (const TekstVlak& t : TekstVlakken(m)) {
        punten.push_back({t.Vlak.Links, t.Vlak.Boven});
        punten.push_back({t.Vlak.Rechts, t.Vlak.Onder});
    }
    return punten;
}

// Draws one module of a result into an 800 by 600 metafile inside Kader, with the default layout
// and no years; at() throws for a module index the result lacks.
class Grafiek : public ::testing::Test {
protected:
    vdl::Metafile Tekenen(const vdl::GroeiResultaat& r, std::size_t module)
    {
        vdl::Metafile m(FMeter);
        m.Legen(800, 600);
        vdl::GroeiGrafiekTekenen(m, Kader, r.Modules.at(module), r.Bereik, {});
        return m;
    }

    static constexpr vdl::Rechthoek Kader{40, 30, 440, 330};
    VasteTekstMeter FMeter;
};

bool HeeftTekst(const vdl::Metafile& m, const std::string& tekst)
{
    return PlekVan(m, tekst).has_value();
}

// Readable without the table: title, figure, scales with Dutch numbers, the
// present factor, each limit and the critical point with its verdict.
TEST_F(Grafiek, ShowsScalesLimitAndCriticalPointWithinItsFrame)
{
    // In the growth example module 1 is the Harders chart and module 0 the Slop chart, going by
    // the texts expected of each.
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"));
    const vdl::Metafile harders = Tekenen(r, 1);
    for (const char* tekst :
         {"Methode Harders", "Kleinste restcapaciteit (pae/uur)", "0,50", "1,00", "3,00", "Factor op de intensiteiten",
          "huidig", "restcap. < 126", "Acceptabel: Nee bij 1,63 (stroom 4)"})
        EXPECT_TRUE(HeeftTekst(harders, tekst)) << tekst;
    // Every line end, polygon corner and text corner must lie inside Kader.
    for (const vdl::Punt& p : AllePunten(harders))
        EXPECT_TRUE(Binnen(p, Kader)) << p.X << ", " << p.Y;

    const vdl::Metafile slop = Tekenen(r, 0);
    for (const char* tekst :
         {"a \u2265 1,00", "a > 1,33", "Noodzaak maatregel twijfelachtig bij 1,39", "Maatregel noodzakelijk bij 1,85"})
        EXPECT_TRUE(HeeftTekst(slop, tekst)) << tekst;
    const auto lijnen = Lijnen(slop);
    // Slop's two limits, 1,00 and 1,33, each draw one dashed line, and nothing else is dashed.
    EXPECT_EQ(std::count_if(lijnen.begin(), lijnen.end(),
                            [](const GetekendeLijn& l) { return l.Stijl == vdl::PenStijl::Gestreept; }),
              2)
        << "a dashed line per limit";
}

// What a chart shows of its captions, read back from its records: the
// plot's frame, each caption's patch of background with its text, and the
// marked points.
struct Onderschriften {
    vdl::Rechthoek Frame;
    // Width of the frame's pen, needed to find where the frame's lines end inside.
    int FrameDikte = 1;
    struct Onderschrift {
        vdl::Rechthoek Vlak;
        std::string Tekst;
        vdl::Rechthoek TekstVlak;
    };
    std::vector<Onderschrift> Lijst;
    std::vector<vdl::Rechthoek> Punten;  // as far as their pen reaches
};

// Replays the state records like TekstVlakken. The first unfilled polygon is the frame, with the
// pen width then current; later polygons filled in the background colour become patches, each
// paired with and consumed by the next text. Ellipses whose pen is not the curve colour count as
// marked points.
Onderschriften OnderschriftenVan(const vdl::Metafile& m, const vdl::TekenKleuren& kleuren = {})
{
    Onderschriften o;
    bool frameGezien = false;
    vdl::Pen pen;
    vdl::Penseel penseel;
    vdl::Lettertype letter;
    std::optional<vdl::Rechthoek> patch;
    for (const auto& record : m.Records()) {
        if (const auto* p = std::get_if<vdl::PenRecord>(&record))
            pen = p->Waarde;
        else if (const auto* b = std::get_if<vdl::PenseelRecord>(&record))
            penseel = b->Waarde;
        else if (const auto* l = std::get_if<vdl::LettertypeRecord>(&record))
            letter = l->Waarde;
        else if (const auto* v = std::get_if<vdl::PolygonRecord>(&record)) {
            // Assumes each polygon lists at least three corners, with corners 0 and 2 opposite
            // each other.
            const vdl::Rechthoek r{v->Hoeken[0].X, v->Hoeken[0].Y, v->Hoeken[2].X, v->Hoeken[2].Y};
            if (!frameGezien && !penseel.Gevuld) {
                o.Frame = r;
                o.FrameDikte = pen.Breedte;
                frameGezien = true;
            } else if (penseel.Gevuld && penseel.Kleur == kleuren.Achtergrond) {
                patch = r;
            }
        } else if (const auto* t = std::get_if<vdl::TekstRecord>(&record); t && patch) {
            const vdl::TekstMaat maat = m.Meter().Meet(letter, t->Tekst);
            o.Lijst.push_back(
                {*patch,
                 t->Tekst,
                 {t->LinksBoven.X, t->LinksBoven.Y, t->LinksBoven.X + maat.Breedte, t->LinksBoven.Y + maat.Hoogte}});
            patch.reset();
        } else if (const auto* e = std::get_if<vdl::EllipseRecord>(&record);
                   e && pen.Kleur != vdl::CurveKleur(kleuren)) {
            // Rounds half the pen width up: a 3-wide pen grows the point by 2 pixels on each side,
            // a 1-wide pen by 1.
            const int d = (pen.Breedte + 1) / 2;
            o.Punten.push_back({e->R.Links - d, e->R.Boven - d, e->R.Rechts + d, e->R.Onder + d});
        }
    }
    return o;
}

// Pixels: a patch covers its right and lower edge too.
bool Raakt(const vdl::Rechthoek& a, const vdl::Rechthoek& b)
{
    return a.Links <= b.Rechts && b.Links <= a.Rechts && a.Boven <= b.Onder && b.Boven <= a.Onder;
}

bool Omvat(const vdl::Rechthoek& buiten, const vdl::Rechthoek& binnen)
{
    // Inclusive: a box lying exactly on the outer edges still counts as inside.
    return binnen.Links >= buiten.Links && binnen.Rechts <= buiten.Rechts && binnen.Boven >= buiten.Boven &&
           binnen.Onder <= buiten.Onder;
}

// No caption on another, on a marked point or on the frame's lines (a line
// w wide covers w / 2 pixels before it and (w - 1) / 2 after it); each
// caption's text on its own patch. Every limit has its caption.
void OnderschriftenNagaan(const vdl::Metafile& m, const vdl::GroeiModuleResultaat& module, const std::string& geval)
{
    SCOPED_TRACE(geval + " " + vdl::ModuleNaam(module.Module));
    const Onderschriften o = OnderschriftenVan(m);
    const int w = o.FrameDikte;
    // Starts one pixel past what the frame's pen covers: for w = 2 the inner area runs from Links
    // + 1 to Rechts - 2, and from Boven + 1 to Onder - 2.
    const vdl::Rechthoek binnen{o.Frame.Links + (w - 1) / 2 + 1, o.Frame.Boven + (w - 1) / 2 + 1,
                                o.Frame.Rechts - w / 2 - 1, o.Frame.Onder - w / 2 - 1};
    for (std::size_t i = 0; i < o.Lijst.size(); ++i) {
        const auto& a = o.Lijst[i];
        EXPECT_TRUE(Omvat(binnen, a.Vlak)) << a.Tekst;
        EXPECT_TRUE(Omvat(a.Vlak, a.TekstVlak)) << a.Tekst;
        // Each pair of captions is compared once, j always after i.
        for (std::size_t j = i + 1; j < o.Lijst.size(); ++j)
            EXPECT_FALSE(Raakt(a.Vlak, o.Lijst[j].Vlak)) << a.Tekst << " | " << o.Lijst[j].Tekst;
        for (const vdl::Rechthoek& punt : o.Punten)
            EXPECT_FALSE(Raakt(a.Vlak, punt)) << a.Tekst << " on a marked point";
    }
    for (const vdl::GroeiGrens& g : module.Grenzen) {
        // A limit's caption starts with its name, followed by " niet" when the limit is not
        // reached or by a space otherwise, as in "... niet bereikt t/m" and "... bij".
        const bool gezien = std::any_of(o.Lijst.begin(), o.Lijst.end(), [&](const auto& onderschrift) {
            return onderschrift.Tekst.starts_with(g.Naam +
                                                  (g.Uitkomst == vdl::GroeiUitkomst::NietBereikt ? " niet" : " "));
        });
        EXPECT_TRUE(gezien) << g.Naam;
    }
}

bool IsJaarTekst(const std::string& tekst)
{
    // Four or five digits only, since slow growth can reach years past 9999; the scale's caption
    // is recognised by "Jaar".
    return (tekst.size() >= 4 && tekst.size() <= 5 && std::all_of(tekst.begin(), tekst.end(), ::isdigit)) ||
           tekst.starts_with("Jaar");
}

// The years along the top and their caption: inside the frame, on no other
// text of the chart (titles, scales, captions).
void JaarTekstenNagaan(const vdl::Metafile& m, const vdl::Rechthoek& kader, const std::string& geval)
{
    SCOPED_TRACE(geval);
    const std::vector<TekstVlak> teksten = TekstVlakken(m);
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        if (!IsJaarTekst(teksten[i].Tekst))
            continue;
        const vdl::Rechthoek& a = teksten[i].Vlak;
        // The whole box of a year text must lie in the given frame, edges included.
        EXPECT_TRUE(a.Links >= kader.Links && a.Rechts <= kader.Rechts && a.Boven >= kader.Boven &&
                    a.Onder <= kader.Onder)
            << teksten[i].Tekst;
        for (std::size_t j = 0; j < teksten.size(); ++j) {
            const vdl::Rechthoek& b = teksten[j].Vlak;
            // Strict comparisons: boxes that only share an edge do not count, unlike in Raakt.
            EXPECT_FALSE(j != i && a.Links < b.Rechts && b.Links < a.Rechts && a.Boven < b.Onder && b.Boven < a.Onder)
                << "\"" << teksten[i].Tekst << "\" and \"" << teksten[j].Tekst << "\"";
        }
    }
}

// A project with random traffic in every module, as engineers fill them in:
// from empty to far beyond capacity, Akçelik's signal timing included.
vdl::ProjectData WillekeurigProject(std::mt19937& toeval)
{
    // All draws come from the one generator passed in, so a given seed yields the same sequence of
    // projects on every run.
    vdl::ProjectData data = TestProject("Standaard.vdl");
    // tot(n) draws uniformly from 0 to n inclusive.
    const auto tot = [&](int grootste) { return std::uniform_int_distribution<int>(0, grootste)(toeval); };
    // One project in four becomes a T-crossing.
    if (tot(3) == 0)
        data.TypeKruispunt = "T-kruispunt";
    for (std::int32_t* i : {&data.SlopIntenArm1, &data.SlopIntenArm2, &data.SlopIntenArm3, &data.SlopIntenArm4})
        *i = tot(12000);
    // Each Harders stream is 0 one time in four, otherwise 0 to 700.
    for (std::int32_t* i :
         {&data.HardersIntenDS1, &data.HardersIntenDS2, &data.HardersIntenDS3, &data.HardersIntenDS4,
          &data.HardersIntenDS5, &data.HardersIntenDS6, &data.HardersIntenDS7, &data.HardersIntenDS8,
          &data.HardersIntenDS9, &data.HardersIntenDS10, &data.HardersIntenDS11, &data.HardersIntenDS12})
        *i = tot(3) == 0 ? 0 : tot(700);
    for (std::int32_t* i : {&data.BrilonIntenR1, &data.BrilonIntenR2, &data.BrilonIntenR3, &data.BrilonIntenR4,
                            &data.BrilonIntenR5, &data.BrilonIntenR6, &data.BrilonIntenR7, &data.BrilonIntenR8,
                            &data.BrilonIntenR9, &data.BrilonIntenR10, &data.BrilonIntenR11, &data.BrilonIntenR12})
        *i = tot(2) == 0 ? 0 : tot(600);
    data.BrilonArm4DoetMee = tot(2) != 0;
    data.AkcelikK = tot(5) == 0 ? 0 : 50 * tot(50);
    data.AkcelikI = tot(2500);
    data.AkcelikC = tot(5) == 0 ? 0 : tot(120);
    // Geff is drawn up to AkcelikC + 5, so it can exceed AkcelikC, which itself is 0 one time in
    // six.
    data.AkcelikGeff = tot(5) == 0 ? 0 : tot(data.AkcelikC + 5);
    // Lane width from 3.0 to 13.0 in steps of 0.1.
    data.OverstBreedteRijbaan = 3.0 + tot(100) / 10.0;
    data.OverstMvtIntRijbaan = tot(1500);
    data.OverstFietsIntRijbaan = tot(500);
    return data;
}

// The charts of many generated projects and of the growth example, over
// ranges of every kind, in frames as the window, the report page at the
// screen's size and at a printer's give them.
TEST(GrafiekOnderschriften, NeverCoverEachOtherAMarkedPointOrTheFrame)
{
    VasteTekstMeter meter;
    const struct {
        vdl::Rechthoek kader;
        vdl::GrafiekOpmaak opmaak;
    } kaders[] = {
        {{6, 6, 370, 290}, {"Arial", 9, 1, {}}},
        {{80, 500, 410, 830}, {"Arial", 9, 1, {}}},
        {{496, 3000, 2604, 5108}, {"Arial", 56, 3, {}}},
        {{0, 0, 900, 420}, {"Arial", 12, 2, {}}},
    };
    // Checks captions and year labels for every module of a result in every frame; each metafile
    // extends 10 beyond the frame's right and lower edges.
    const auto nagaan = [&](const vdl::GroeiResultaat& r, const std::string& geval,
                            std::optional<vdl::GrafiekJaren> jaren) {
        for (const vdl::GroeiModuleResultaat& module : r.Modules) {
            for (const auto& k : kaders) {
                vdl::Metafile m(meter);
                m.Legen(k.kader.Rechts + 10, k.kader.Onder + 10);
                vdl::GroeiGrafiekTekenen(m, k.kader, module, r.Bereik, k.opmaak, jaren);
                // The trace names the case by the frame's width.
                const std::string waar = geval + " in " + std::to_string(k.kader.Rechts - k.kader.Links);
                OnderschriftenNagaan(m, module, waar);
                JaarTekstenNagaan(m, k.kader, waar);
            }
        }
    };
    const vdl::GroeiResultaat voorbeeld = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"));
    nagaan(voorbeeld, "Groeivoorbeeld", std::nullopt);
    nagaan(voorbeeld, "Groeivoorbeeld met jaren", vdl::JarenVan(voorbeeld));

    // Growths from a hundredth of a percent (millennia on one chart) to the largest.
    const vdl::GrafiekJaren groeien[] = {{2026, 150}, {2026, 1}, {1990, 2500}, {2200, 40}, {2026, 0}};
    // A fixed seed keeps the 60 projects the same on every run, so a failure can be reproduced.
    std::mt19937 toeval(18);
    // Empty braces give the default range; the others vary start, end and step.
    const vdl::GroeiBereik bereiken[] = {{}, {50, 300, 25}, {50, 105, 7}, {120, 400, 10}, {0, 200, 1}, {90, 150, 3}};
    for (int project = 0; project < 60; ++project) {
        const vdl::ProjectData data = WillekeurigProject(toeval);
        // Ranges and growths cycle with the project number, 6 and 5 long, so the 60 projects run
        // each of the 30 pairings twice.
        const vdl::GroeiBereik& bereik = bereiken[static_cast<std::size_t>(project) % std::size(bereiken)];
        nagaan(vdl::GroeiGevoeligheid(data, bereik), "project " + std::to_string(project),
               groeien[static_cast<std::size_t>(project) % std::size(groeien)]);
        // Stops at the first failing project, so the log shows one case rather than sixty.
        if (HasFailure())
            return;
    }
}

// The years along the top: readable (JaarTekstenNagaan), increasing from left
// to right on a round step, from the base year on; none without growth.
TEST(GrafiekJaren, YearsAlongTheTopEveryFewYearsReadable)
{
    VasteTekstMeter meter;
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"));
    const vdl::Rechthoek kader{6, 6, 370, 290};
    const struct {
        vdl::GrafiekJaren jaren;
        std::size_t labels;  // at least
    } gevallen[] = {
        {{2026, 150}, 3}, {{2026, 2500}, 3}, {{2026, 1}, 1},  // a hundredth of a percent: millennia
        {{2026, 0}, 0},   {{2026, -150}, 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.jaren.JaarlijkseGroei);
        vdl::Metafile m(meter);
        m.Legen(400, 300);
        // Module 1 of the growth example, the Harders chart, in the window-sized frame.
        vdl::GroeiGrafiekTekenen(m, kader, r.Modules.at(1), r.Bereik, {"Arial", 9, 1, {}}, g.jaren);
        JaarTekstenNagaan(m, kader, "Harders");
        std::vector<std::pair<int, int>> jaren;  // x and year
        for (const TekstVlak& t : TekstVlakken(m)) {
            // Only the year numbers, keyed by their left x; the scale's caption is left out.
            if (IsJaarTekst(t.Tekst) && !t.Tekst.starts_with("Jaar"))
                jaren.emplace_back(t.Vlak.Links, std::stoi(t.Tekst));
        }
        // The scale's caption must appear exactly when years are expected, so not for zero or
        // negative growth.
        const std::vector<TekstVlak> teksten = TekstVlakken(m);
        EXPECT_EQ(
            std::any_of(teksten.begin(), teksten.end(), [](const TekstVlak& t) { return t.Tekst.starts_with("Jaar"); }),
            g.labels > 0)
            << "the scale's caption";
        if (g.labels == 0) {
            EXPECT_TRUE(jaren.empty());
            continue;
        }
        ASSERT_GE(jaren.size(), g.labels) << "a few years labelled";
        // With one label there is no step to check.
        if (jaren.size() < 2)
            continue;
        // Sorted by x, the labels run left to right, so the years must then strictly increase.
        std::sort(jaren.begin(), jaren.end());
        for (std::size_t i = 1; i < jaren.size(); ++i)
            EXPECT_GT(jaren[i].second, jaren[i - 1].second);
        EXPECT_GE(jaren.front().second, 2026) << "from the base year on";
        // Every few years: the same step between labels, a round one.
        const int stap = jaren[1].second - jaren[0].second;
        // The first label is a multiple of the step: with a step of 10 it would be 2030, not 2026.
        EXPECT_EQ(jaren.front().second % stap, 0);
        for (std::size_t i = 1; i < jaren.size(); ++i)
            EXPECT_EQ(jaren[i].second - jaren[i - 1].second, stap);
    }
}

TEST_F(Grafiek, SaysAVerdictFailingTodayAndALimitBeyondTheRange)
{
    const vdl::GroeiResultaat vandaag = vdl::GroeiGevoeligheid(TestProject("HardersVoorbeeld.vdl"));
    // A limit already exceeded at the present factor 1,00 reads "al bij".
    EXPECT_TRUE(HeeftTekst(Tekenen(vandaag, 0), "Acceptabel: Nee al bij 1,00 (stroom 4)"));

    // A range from 80 to 150 in steps of 1; module 3's limit is not reached within it, so the
    // caption names the range's end, 1,50.
    const vdl::GroeiResultaat kort = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"), {80, 150, 1});
    EXPECT_TRUE(HeeftTekst(Tekenen(kort, 3), "Verzadigingsgraad \u2265 1,00 niet bereikt t/m 1,50"));
}

// Akçelik with traffic and no saturation flow: no x anywhere, the limit
// fails today; without a cycle the chart says there is no verdict.
TEST_F(Grafiek, AkcelikWithoutSaturationFlowOrCycle)
{
    vdl::ProjectData data = TestProject("Standaard.vdl");
    // Traffic with a saturation flow of 0 fails the limit at the present factor.
    data.AkcelikK = 0;
    data.AkcelikI = 500;
    EXPECT_TRUE(HeeftTekst(Tekenen(vdl::GroeiGevoeligheid(data), 0), "Verzadigingsgraad \u2265 1,00 al bij 1,00"));
    data.AkcelikK = 1800;
    // With the flow restored but a cycle of 0, the chart gives no verdict and no x limit label.
    data.AkcelikC = 0;
    const vdl::Metafile zonderCyclus = Tekenen(vdl::GroeiGevoeligheid(data), 0);
    EXPECT_TRUE(HeeftTekst(zonderCyclus, "geen oordeel: cyclustijd (C) is 0"));
    EXPECT_FALSE(HeeftTekst(zonderCyclus, "x = 1,00"));
}

// Harders with traffic only on the main road: no stream is assessed, so
// there is no figure; the chart still has its frame and scales.
TEST_F(Grafiek, AModuleWithoutFiguresDrawsItsFrame)
{
    vdl::ProjectData data = TestProject("Standaard.vdl");
    // Only DS2 gets traffic, and the test requires the result to hold this one module.
    data.HardersIntenDS2 = 400;
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(data);
    ASSERT_EQ(r.Modules.size(), 1u);
    const vdl::Metafile m = Tekenen(r, 0);
    EXPECT_TRUE(HeeftTekst(m, "Factor op de intensiteiten"));
    for (const vdl::Punt& p : AllePunten(m))
        EXPECT_TRUE(Binnen(p, Kader));
}

// A factor without a figure breaks the curve; a figure alone between such
// factors shows as a dot.
TEST_F(Grafiek, AGapBreaksTheCurveALoneFigureIsADot)
{
    vdl::GroeiResultaat r;
    r.Bereik = {50, 100, 1};
    vdl::GroeiModuleResultaat m;
    m.Module = vdl::Module::Akcelik;
    // Figures only at 50 to 60, 71 to 80 and 90; the factors between have none, so 90 stands alone
    // and must be drawn as a dot.
    for (int f = 50; f <= 100; ++f) {
        vdl::GroeiPunt p;
        p.Factor = f;
        if (f <= 60 || (f >= 71 && f <= 80) || f == 90)
            p.Waarde = f / 100.0;
        m.Curve.push_back(p);
    }
    m.Huidig = m.Curve.back();
    r.Modules = {m};
    const vdl::Metafile tekening = Tekenen(r, 0);

    const vdl::RgbKleur curve = vdl::CurveKleur({});
    std::vector<std::pair<vdl::Punt, vdl::Punt>> stukken;
    std::vector<vdl::Rechthoek> stippen;
    bool inCurveKleur = false;
    vdl::Punt positie;
    // Follows the pen colour and the current position through MoveTo and LineTo records,
    // collecting curve segments and dots drawn in the curve colour.
    for (const auto& record : tekening.Records()) {
        if (const auto* pen = std::get_if<vdl::PenRecord>(&record))
            inCurveKleur = pen->Waarde.Kleur == curve;
        else if (const auto* naar = std::get_if<vdl::MoveToRecord>(&record))
            positie = naar->P;
        else if (const auto* lijn = std::get_if<vdl::LineToRecord>(&record)) {
            if (inCurveKleur)
                stukken.push_back({positie, lijn->P});
            positie = lijn->P;
        } else if (const auto* ellips = std::get_if<vdl::EllipseRecord>(&record); ellips && inCurveKleur)
            stippen.push_back(ellips->R);
    }
    ASSERT_FALSE(stukken.empty());
    // The x of factor f, from the ends of the curve drawn: 50 and 80.
    int x50 = stukken.front().first.X;
    // The rightmost end drawn belongs to factor 80, where the last joined run ends; x maps a
    // factor linearly between 50 and 80.
    int x80 = x50;
    for (const auto& s : stukken)
        x80 = std::max({x80, s.first.X, s.second.X});
    const auto x = [&](int f) { return x50 + (x80 - x50) * (f - 50) / 30.0; };
    // No segment may cross x(65), the middle of the gap.
    for (const auto& s : stukken)
        EXPECT_FALSE(std::min(s.first.X, s.second.X) < x(65) && std::max(s.first.X, s.second.X) > x(65))
            << "nothing across the gap from 61 to 70";
    ASSERT_EQ(stippen.size(), 1u);
    // The single dot must be centred within 1.5 pixels of factor 90.
    EXPECT_NEAR((stippen[0].Links + stippen[0].Rechts) / 2.0, x(90), 1.5);
}

// A ratio that leaps far beyond its limit (an entry with almost no capacity
// left) is cut off at the top; its point and caption stay inside the frame.
TEST_F(Grafiek, AFigureFarBeyondTheScaleStaysInsideTheFrame)
{
    vdl::GroeiResultaat r;
    r.Bereik = {50, 100, 1};
    vdl::GroeiModuleResultaat m;
    m.Module = vdl::Module::Brilon;
    vdl::GroeiGrens grens;
    grens.Naam = "I/C-verhouding \u2265 1,00";
    grens.Lijn = 1.0;
    grens.LijnTekst = "I/C = 1,00";
    grens.Uitkomst = vdl::GroeiUitkomst::BinnenBereik;
    grens.Factor = 80;
    m.Grenzen = {grens};
    for (int f = 50; f <= 100; ++f) {
        vdl::GroeiPunt p;
        p.Factor = f;
        // From 80 on the value 5e9 lies far above any scale, and the limit is reached there.
        p.Waarde = f < 80 ? 0.5 : 5e9;
        p.Overschreden = {f < 80 ? std::nullopt : std::optional<std::string>("arm 2")};
        m.Curve.push_back(p);
    }
    m.Huidig = m.Curve.back();
    r.Modules = {m};
    const vdl::Metafile tekening = Tekenen(r, 0);
    // The drawing's Tekst() is printed on failure.
    EXPECT_TRUE(HeeftTekst(tekening, "I/C-verhouding \u2265 1,00 bij 0,80")) << tekening.Tekst();
    for (const vdl::Punt& p : AllePunten(tekening))
        EXPECT_TRUE(Binnen(p, Kader)) << p.X << ", " << p.Y;
}

TEST(GroeiPagina, HeaderTableAndAChartPerModule)
{
    VasteTekstMeter meter;
    vdl::Metafile pagina(meter);
    vdl::Metafile tekening(meter);
    vdl::ProjectData data = TestProject("Groeivoorbeeld.vdl");
    data.Groei.Basisjaar = 2026;
    vdl::RapportOpmaak opmaak;
    opmaak.ProgrammaNaam = "Vandrelo";
    const vdl::RapportPaginaInvoer invoer{"Bijlage 3", "Groei", 90,
                                          vdl::RapportInvoerUitProject(data, vdl::GroeiPagina{}), ""};
    vdl::TekstOpRapport(invoer, opmaak, {}, 800, 1131, pagina, tekening);

    for (const char* tekst :
         {"Vandrelo 0.0", "Bijlage 3", "Groeigevoeligheid", "KRITIEKE FACTOREN", "Module", "Kritieke factor", "Jaar",
          "Jaar: waarin 1,50 % groei per jaar vanaf 2026 de kritieke factor bereikt.", "Faalt eerst",
          "417 pae/uur (stroom 4)", "1,63", "2059", "stroom 4", "Oversteekbaarheid", "geen oordeel",
          "Intensiteitscriterium van Slop", "Rotondemodel Brilon/Stuwe", "Wachttijdformule van Ak\u00E7elik"})
        EXPECT_TRUE(PlekVan(pagina, tekst)) << tekst;
    // One "Factor op de intensiteiten" per chart: five charts on the page.
    EXPECT_EQ(PlekkenVan(pagina, "Factor op de intensiteiten").size(), 5u);
    // Above the footer's rule (PH - LP), inside the margins.
    for (const vdl::Punt& p : AllePunten(pagina))
        EXPECT_TRUE(Binnen(p, {80, 0, 760, 1131})) << p.X << ", " << p.Y;
    for (const auto& plek : PlekkenVan(pagina, "Factor op de intensiteiten"))
        EXPECT_LT(plek.Y, 1131 - 19 - 14);

    const vdl::RapportPaginaInvoer leeg{
        "", "", 90, vdl::RapportInvoerUitProject(TestProject("Standaard.vdl"), vdl::GroeiPagina{}), ""};
    // Drawn again into the same page metafile, a project without traffic is expected to show
    // GroeiZonderVerkeer and no table heading.
    vdl::TekstOpRapport(leeg, opmaak, {}, 800, 1131, pagina, tekening);
    EXPECT_TRUE(PlekVan(pagina, vdl::GroeiZonderVerkeer));
    EXPECT_FALSE(PlekVan(pagina, "KRITIEKE FACTOREN"));
}

}  // namespace
