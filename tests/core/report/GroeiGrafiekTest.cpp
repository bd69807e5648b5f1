#include "core/TestProject.h"
#include "core/VasteTekstMeter.h"
#include "core/report/Tekenlijst.h"
#include "groei/GroeiTeksten.h"
#include "report/GroeiGrafiek.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"

#include <gtest/gtest.h>


namespace {

bool Binnen(vdl::Punt p, const vdl::Rechthoek& r)
{
    return p.X >= r.Links && p.X <= r.Rechts && p.Y >= r.Boven && p.Y <= r.Onder;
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
    for (const auto& t : Teksten(m)) {
        const vdl::TekstMaat maat = m.TextExtent(t.Tekst);
        punten.push_back(t.LinksBoven);
        punten.push_back({t.LinksBoven.X + maat.Breedte, t.LinksBoven.Y + maat.Hoogte});
    }
    return punten;
}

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
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"));
    const vdl::Metafile harders = Tekenen(r, 1);
    for (const char* tekst : {"Methode Harders", "Kleinste restcapaciteit (pae/uur)", "0,50", "1,00", "3,00",
                              "Factor op de intensiteiten", "huidig", "restcap. < 126",
                              "Acceptabel: Nee bij 1,63 (stroom 4)"})
        EXPECT_TRUE(HeeftTekst(harders, tekst)) << tekst;
    for (const vdl::Punt& p : AllePunten(harders))
        EXPECT_TRUE(Binnen(p, Kader)) << p.X << ", " << p.Y;

    const vdl::Metafile slop = Tekenen(r, 0);
    for (const char* tekst : {"a \u2265 1,00", "a > 1,33", "Noodzaak maatregel twijfelachtig bij 1,39",
                              "Maatregel noodzakelijk bij 1,85"})
        EXPECT_TRUE(HeeftTekst(slop, tekst)) << tekst;
    const auto lijnen = Lijnen(slop);
    EXPECT_EQ(std::count_if(lijnen.begin(), lijnen.end(),
                            [](const GetekendeLijn& l) { return l.Stijl == vdl::PenStijl::Gestreept; }),
              2)
        << "a dashed line per limit";
}

// The captions are laid on patches of background; no patch may cover another.
TEST_F(Grafiek, CaptionsDoNotCoverEachOther)
{
    const vdl::GroeiResultaat r = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"));
    for (std::size_t module = 0; module < r.Modules.size(); ++module) {
        const auto vlakken = Veelhoeken(Tekenen(r, module));
        std::vector<vdl::Rechthoek> labels;
        for (const auto& v : vlakken)
            labels.push_back({v.Hoeken[0].X, v.Hoeken[0].Y, v.Hoeken[2].X, v.Hoeken[2].Y});
        labels.erase(labels.begin());  // the plot's frame
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const auto& a = labels[i];
                const auto& b = labels[j];
                EXPECT_FALSE(a.Links < b.Rechts && b.Links < a.Rechts && a.Boven < b.Onder && b.Boven < a.Onder)
                    << vdl::GroeiModuleNaam(r.Modules[module].Module) << " " << i << " " << j;
            }
    }
}

TEST_F(Grafiek, SaysAVerdictFailingTodayAndALimitBeyondTheRange)
{
    const vdl::GroeiResultaat vandaag = vdl::GroeiGevoeligheid(TestProject("HardersVoorbeeld.vdl"));
    EXPECT_TRUE(HeeftTekst(Tekenen(vandaag, 0), "Acceptabel: Nee al bij 1,00 (stroom 4)"));

    const vdl::GroeiResultaat kort = vdl::GroeiGevoeligheid(TestProject("Groeivoorbeeld.vdl"), {80, 150, 1});
    EXPECT_TRUE(HeeftTekst(Tekenen(kort, 3), "Verzadigingsgraad \u2265 1,00 niet bereikt t/m 1,50"));
}

// Harders with traffic only on the main road: no stream is assessed, so
// there is no figure; the chart still has its frame and scales.
TEST_F(Grafiek, AModuleWithoutFiguresDrawsItsFrame)
{
    vdl::ProjectData data = TestProject("Standaard.vdl");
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
    m.Module = vdl::GroeiModule::Akcelik;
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
    int x80 = x50;
    for (const auto& s : stukken)
        x80 = std::max({x80, s.first.X, s.second.X});
    const auto x = [&](int f) { return x50 + (x80 - x50) * (f - 50) / 30.0; };
    for (const auto& s : stukken)
        EXPECT_FALSE(std::min(s.first.X, s.second.X) < x(65) && std::max(s.first.X, s.second.X) > x(65))
            << "nothing across the gap from 61 to 70";
    ASSERT_EQ(stippen.size(), 1u);
    EXPECT_NEAR((stippen[0].Links + stippen[0].Rechts) / 2.0, x(90), 1.5);
}

// A ratio that leaps far beyond its limit (an entry with almost no capacity
// left) is cut off at the top; its point and caption stay inside the frame.
TEST_F(Grafiek, AFigureFarBeyondTheScaleStaysInsideTheFrame)
{
    vdl::GroeiResultaat r;
    r.Bereik = {50, 100, 1};
    vdl::GroeiModuleResultaat m;
    m.Module = vdl::GroeiModule::Brilon;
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
        p.Waarde = f < 80 ? 0.5 : 5e9;
        p.Overschreden = {f < 80 ? std::nullopt : std::optional<std::string>("arm 2")};
        m.Curve.push_back(p);
    }
    m.Huidig = m.Curve.back();
    r.Modules = {m};
    const vdl::Metafile tekening = Tekenen(r, 0);
    EXPECT_TRUE(HeeftTekst(tekening, "I/C-verhouding \u2265 1,00 bij 0,80")) << tekening.Tekst();
    for (const vdl::Punt& p : AllePunten(tekening))
        EXPECT_TRUE(Binnen(p, Kader)) << p.X << ", " << p.Y;
}

TEST(GroeiPagina, HeaderTableAndAChartPerModule)
{
    VasteTekstMeter meter;
    vdl::Metafile pagina(meter);
    vdl::Metafile tekening(meter);
    const vdl::ProjectData data = TestProject("Groeivoorbeeld.vdl");
    vdl::RapportOpmaak opmaak;
    opmaak.ProgrammaNaam = "Vandrelo";
    const vdl::RapportPaginaInvoer invoer{"Bijlage 3", "Groei", 90,
                                          *vdl::RapportInvoerUitProject(data, vdl::GroeiRapportModule)};
    vdl::TekstOpRapport(invoer, opmaak, {}, 800, 1131, pagina, tekening);

    for (const char* tekst : {"Vandrelo 0.0", "Bijlage 3", "Groeigevoeligheid", "KRITIEKE FACTOREN", "Module",
                              "Kritieke factor", "Faalt eerst", "417 pae/uur (stroom 4)", "1,63", "stroom 4",
                              "Oversteekbaarheid", "geen oordeel", "Intensiteitscriterium van Slop",
                              "Rotondemodel Brilon/Stuwe", "Wachttijdformule van Ak\u00E7elik"})
        EXPECT_TRUE(PlekVan(pagina, tekst)) << tekst;
    EXPECT_EQ(PlekkenVan(pagina, "Factor op de intensiteiten").size(), 5u);
    // Above the footer's rule (PH - LP), inside the margins.
    for (const vdl::Punt& p : AllePunten(pagina))
        EXPECT_TRUE(Binnen(p, {80, 0, 760, 1131})) << p.X << ", " << p.Y;
    for (const auto& plek : PlekkenVan(pagina, "Factor op de intensiteiten"))
        EXPECT_LT(plek.Y, 1131 - 19 - 14);

    const vdl::RapportPaginaInvoer leeg{"", "", 90, *vdl::RapportInvoerUitProject(TestProject("Standaard.vdl"),
                                                                                     vdl::GroeiRapportModule)};
    vdl::TekstOpRapport(leeg, opmaak, {}, 800, 1131, pagina, tekening);
    EXPECT_TRUE(PlekVan(pagina, vdl::GroeiZonderVerkeer));
    EXPECT_FALSE(PlekVan(pagina, "KRITIEKE FACTOREN"));
}

}  // namespace
