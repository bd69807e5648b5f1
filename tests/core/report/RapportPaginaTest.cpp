/*
 * Tests how TekstOpRapport lays out a whole 800 x 1131 report page into a Metafile. The module
 * input comes from ProjectData through the *RapportInvoerUitProject functions, or is edited
 * directly. The fixture composes the page and hands in a separate sketch metafile.
 * SchetsNaDeTekstInZijnVierkant shows the sketch records are appended at the end of the page, and
 * AkcelikZonderSchets shows the sketch is left as it was when the module has none. Expected
 * positions follow the page geometry listed above the fixture, counted in line pitches of 19 and
 * column widths of 88.
 */
#include "core/VasteTekstMeter.h"
#include "core/report/Tekenlijst.h"
#include "report/RapportInvoerUitProject.h"
#include "report/RapportPagina.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using vdl::PenStijl;
using vdl::Punt;

namespace {

// An 800 x 1131 page: X0 80, Y0 23, TW 680, FS 9 (12 px: "Ag" 14 high, 7.2 px a
// character), LP 19, XR 379, YT 91, YD 368, YC 656, YCS 611, YL 905, YLS 769, CW 88.
class Pagina : public ::testing::Test {
protected:
    // The page input is the appendix label, a title, 90, the module and an empty string. FTekening
    // is passed along so the sketch written for this page can be inspected afterwards.
    vdl::Metafile Samenstellen(const vdl::RapportModuleInvoer& module, const std::string& bijlageNr = "Bijlage 3")
    {
        vdl::RapportPaginaInvoer invoer{bijlageNr, "Verkeersberekening", 90, module, ""};
        vdl::Metafile pagina(FMeter);
        vdl::TekstOpRapport(invoer, Opmaak(), {}, 800, 1131, pagina, FTekening);
        return pagina;
    }

    // "Vandrelo 3.1" is built from the program name and version. The footer joins the name, maker
    // line and web address with ", ".
    static vdl::RapportOpmaak Opmaak()
    {
        vdl::RapportOpmaak opmaak;
        opmaak.FontName = "Arial";
        opmaak.ProgrammaNaam = "Vandrelo";
        opmaak.VersieMajor = 3;
        opmaak.VersieMinor = 1;
        opmaak.MakerNaamRegel = "Vandrelo Verkeerssoftware";
        opmaak.MakerWebAdres = "www.vandrelo.nl";
        return opmaak;
    }

    static bool HeeftTekst(const vdl::Metafile& m, const std::string& tekst) { return PlekVan(m, tekst).has_value(); }

    // Matches the start of any drawn text. It is used for lines whose tail is computed, or to
    // check that no line with that prefix exists.
    static bool BegintMet(const vdl::Metafile& m, const std::string& begin)
    {
        const auto teksten = Teksten(m);
        return std::any_of(teksten.begin(), teksten.end(),
                           [&](const vdl::TekstRecord& t) { return t.Tekst.starts_with(begin); });
    }

    VasteTekstMeter FMeter;
    // Declared after FMeter so that FMeter is constructed first, since members initialise in
    // declaration order.
    vdl::Metafile FTekening{FMeter};
};

// The worked example of the Harders method.
vdl::ProjectData HardersVoorbeeld()
{
    // Intensities for streams 1 to 12; the second six repeat the first six.
    vdl::ProjectData data;
    const int intensiteiten[12] = {55, 440, 110, 66, 22, 44, 55, 440, 110, 66, 22, 44};
    // Pointers to the twelve fields let one loop fill them in stream order.
    std::int32_t* velden[12] = {&data.HardersIntenDS1,  &data.HardersIntenDS2,  &data.HardersIntenDS3,
                                &data.HardersIntenDS4,  &data.HardersIntenDS5,  &data.HardersIntenDS6,
                                &data.HardersIntenDS7,  &data.HardersIntenDS8,  &data.HardersIntenDS9,
                                &data.HardersIntenDS10, &data.HardersIntenDS11, &data.HardersIntenDS12};
    for (int i = 0; i < 12; ++i)
        *velden[i] = intensiteiten[i];
    return data;
}

}  // namespace

TEST_F(Pagina, KopEnVoetZonderModule)
{
    const vdl::Metafile m = Samenstellen(vdl::RapportModuleInvoer{});
    EXPECT_EQ(PlekVan(m, "Vandrelo 3.1"), (Punt{80, 27}));
    // "Bijlage 3" is 9 characters x 7.2 = 64.8, drawn as 65 wide, and right-aligned at 760.
    EXPECT_EQ(PlekVan(m, "Bijlage 3"), (Punt{760 - 65, 27})) << "right-aligned at X0 + TW";
    // The title is 18 x 7.2 = 129.6 wide, drawn as 130. It sits below the first header line: Y0 +
    // text height 14 + 4.
    EXPECT_EQ(PlekVan(m, "Verkeersberekening"), (Punt{760 - 130, 23 + 14 + 4}));
    EXPECT_TRUE(HeeftLijn(m, {80, 23}, {760, 23}, PenStijl::Doorgetrokken));
    EXPECT_TRUE(HeeftLijn(m, {80, 58}, {760, 58}, PenStijl::Doorgetrokken));
    // Footer in a font of Round(4.5) = 4 pt: 5 px, "Ag" 6 high.
    EXPECT_TRUE(HeeftLijn(m, {80, 1112}, {760, 1112}, PenStijl::Doorgetrokken));
    // The footer line sits Y0 above the page bottom, plus the 6-pixel text height of the small
    // footer font.
    EXPECT_EQ(PlekVan(m, "Vandrelo, Vandrelo Verkeerssoftware, www.vandrelo.nl"), (Punt{80, 1131 - 23 + 6}));
    // Four texts: program name, appendix label, title and footer.
    EXPECT_EQ(Teksten(m).size(), 4u) << "nothing but header and footer";
    EXPECT_TRUE(FTekening.Records().empty()) << "no sketch";
}

TEST_F(Pagina, LegeBijlageTekstTekentNiets)
{
    const vdl::Metafile m = Samenstellen(vdl::RapportModuleInvoer{}, "");
    // An empty appendix label draws no text at all, leaving three.
    EXPECT_EQ(Teksten(m).size(), 3u);
    EXPECT_FALSE(HeeftTekst(m, ""));
}

TEST_F(Pagina, HardersRekentabelMetDeUitkomstenVanHetVoorbeeld)
{
    const vdl::Metafile m = Samenstellen(vdl::HardersRapportInvoerUitProject(HardersVoorbeeld()));
    // Row 4 (stream 3) at 656 + 76, row 7 (stream 6) at 656 + 133; columns 88 apart.
    const std::pair<const char*, Punt> cellen[] = {
        {"3", {80, 732}},       {"110", {168, 732}},      {"750", {256, 732}}, {"640", {344, 732}},
        {"0 sec.", {432, 732}}, {"Ja", {520, 732}},       {"6", {80, 789}},    {"44", {168, 789}},
        {"244", {256, 789}},    {">20 sec.", {432, 789}}, {"Nee", {520, 789}},
    };
    for (const auto& [tekst, plek] : cellen) {
        const auto plekken = PlekkenVan(m, tekst);
        EXPECT_NE(std::find(plekken.begin(), plekken.end(), plek), plekken.end()) << tekst;
    }
    EXPECT_EQ(PlekVan(m, "BEREKENING"), (Punt{80, 666}));
    EXPECT_EQ(PlekVan(m, "Gecor. cap."), (Punt{256, 656 + 34}));
    // The table rules are 6 x 88 = 528 wide. The bottom rule lies 12 rows down (228 = 12 x 19).
    EXPECT_TRUE(HeeftLijn(m, {80, 656 + 28}, {80 + 528, 656 + 28}, PenStijl::Doorgetrokken));
    EXPECT_TRUE(HeeftLijn(m, {80, 656 + 228}, {80 + 528, 656 + 228}, PenStijl::Doorgetrokken));
    EXPECT_EQ(PlekVan(m, "Restcap. grenzen"), (Punt{80 + 396, 905 + 34})) << "at Round(4.5 CW)";
    EXPECT_EQ(PlekVan(m, "251-600"), (Punt{80 + 396, 905 + 152}));
    // The method title starts the right column at XR 379, YT 91.
    EXPECT_EQ(PlekVan(m, "Capaciteitsberekening met methode Harders"), (Punt{379, 91}));
    // Stream n is listed on row n + 1 below YD, so stream 12 is on row 13.
    EXPECT_EQ(PlekVan(m, "Richting 12: 44 pae/uur"), (Punt{80, 368 + 13 * 19}));
    EXPECT_TRUE(HeeftTekst(m, "Snelheid op de hoofdweg (arm 1-3): 50 km/u"));
    EXPECT_TRUE(HeeftTekst(m, "Voorrangsregeling op de zijweg(en): B6 RVV: verleen voorrang"));
    EXPECT_TRUE(HeeftTekst(m, "Helling arm 4: De weg ligt even hoog als het kruispunt"));
    EXPECT_TRUE(HeeftTekst(m, "Linksafslaand verkeer rijdt voor elkaar langs"));
}

TEST_F(Pagina, HardersTKruispuntLaatArm4Weg)
{
    vdl::ProjectData data = HardersVoorbeeld();
    data.TypeKruispunt = "T-kruispunt";
    data.OpstelruimteAanwezig = "1";
    data.HardersOpstelRuimteLengte = "18";
    data.HardersHellingArm2 = "-4%";
    const vdl::Metafile m = Samenstellen(vdl::HardersRapportInvoerUitProject(data));
    // Only the streams a T-crossing keeps are listed, each still on row n + 1.
    const std::map<int, const char*> getoond = {{2, "440"}, {3, "110"}, {4, "66"}, {6, "44"}, {7, "55"}, {8, "440"}};
    for (const auto& [n, waarde] : getoond)
        EXPECT_EQ(PlekVan(m, "Richting " + std::to_string(n) + ": " + waarde + " pae/uur"),
                  (Punt{80, 368 + (1 + n) * 19}))
            << n;
    for (const int n : {1, 5, 9, 10, 11, 12})
        EXPECT_FALSE(BegintMet(m, "Richting " + std::to_string(n) + ": ")) << n;
    EXPECT_FALSE(BegintMet(m, "Arm 4: "));
    EXPECT_FALSE(BegintMet(m, "Helling arm 4"));
    EXPECT_TRUE(HeeftTekst(m, "Helling arm 2: De weg ligt 4% lager dan het kruispunt"));
    EXPECT_TRUE(HeeftTekst(m, "Linksafslaand verkeer rijdt om elkaar heen (wachtruimte Lw = 18 m.)"));
    // Only streams 3, 4 and 6 in the calculation table, at their own rows.
    std::set<int> rijen;
    // Takes first-column texts from row 4 (732) to just before row 12 (884). (y - 656) / 19 turns
    // each position back into a row index.
    for (const auto& t : Teksten(m))
        if (t.LinksBoven.X == 80 && t.LinksBoven.Y >= 732 && t.LinksBoven.Y < 884)
            rijen.insert((t.LinksBoven.Y - 656) / 19);
    EXPECT_EQ(rijen, (std::set<int>{4, 5, 7}));
}

TEST_F(Pagina, RichtingenMetEenEigenRijstrook)
{
    struct Geval {
        std::set<int> markeringen;
        bool tKruispunt;
        const char* regel;
    };
    // The list is ascending and comma-separated. On a T-crossing, the marks on 1, 9 and 10 are
    // dropped, leaving either 3 or nothing.
    const Geval gevallen[] = {
        {{2, 6, 12}, false, "Richtingen met een eigen rijstrook: 2, 6, 12"},
        {{2, 12}, false, "Richtingen met een eigen rijstrook: 2, 12"},
        {{1, 9}, true, "Geen richtingen met een eigen rijstrook"},
        {{1, 3, 9, 10}, true, "Richtingen met een eigen rijstrook: 3"},
        {{}, false, "Geen richtingen met een eigen rijstrook"},
        {{1, 2, 3, 4, 6, 7, 8, 9, 10, 12}, false, "Richtingen met een eigen rijstrook: 1, 2, 3, 4, 6, 7, 8, 9, 10, 12"},
    };
    for (const Geval& g : gevallen) {
        // Starts from empty project data, then overrides the T flag and the marked streams
        // directly.
        vdl::HardersRapportInvoer r = vdl::HardersRapportInvoerUitProject(vdl::ProjectData{});
        r.Invoer.TKruispunt = g.tKruispunt;
        for (const int n : g.markeringen)
            r.EigenStrook[n - 1] = true;
        // The line always sits in the right column, 8 rows below YD.
        EXPECT_EQ(PlekVan(Samenstellen(r), g.regel), (Punt{379, 368 + 8 * 19})) << g.regel;
    }
}

TEST_F(Pagina, SlopTKruispuntMetDeGrenzenVanEenTKruispunt)
{
    vdl::ProjectData data;
    data.TypeKruispunt = "T-kruispunt";
    data.SlopIntenArm1 = 9000;
    data.SlopIntenArm2 = 3000;
    data.SlopIntenArm3 = 8000;
    data.SlopIntenArm4 = 2500;
    data.SlopOpstel4 = "2";
    const vdl::Metafile m = Samenstellen(vdl::SlopRapportInvoerUitProject(data));
    EXPECT_FALSE(BegintMet(m, "Arm 4: "));
    EXPECT_FALSE(BegintMet(m, "- Arm 4: "));
    EXPECT_EQ(PlekVan(m, "Arm 3: 8000 pae/etmaal"), (Punt{80, 368 + 5 * 19}));
    EXPECT_EQ(PlekVan(m, "Arm 3: Straatnaam arm 3"), (Punt{379, 91 + 7 * 19}));
    // These limits belong to a T-crossing. SlopNeemtNUitHetOpgeslagenVeld shows that a four-arm
    // crossing starts at 1,00.
    EXPECT_EQ(PlekVan(m, "a < 1,33"), (Punt{80, 769 + 57}));
    EXPECT_EQ(PlekVan(m, "1,33 \u2264 a \u2264 1,67"), (Punt{80, 769 + 76}));
    EXPECT_EQ(PlekVan(m, "a > 1,67"), (Punt{80, 769 + 95}));
    EXPECT_EQ(PlekVan(m, "Noodzaak maatregel twijfelachtig"), (Punt{80 + 176, 769 + 76}));
    EXPECT_EQ(PlekVan(m, "GRENSWAARDEN voor a"), (Punt{80, 769 + 32}));  // Round(1.7 x 19) = 32
    // The rule under the limits heading is 5 x CW = 440 wide.
    EXPECT_TRUE(HeeftLijn(m, {80, 769 + 53}, {80 + 440, 769 + 53}, PenStijl::Doorgetrokken));
    EXPECT_TRUE(HeeftTekst(m, "Snelheid op de hoofdweg (arm 1-3): \u2264 50 km/u"));
    EXPECT_TRUE(BegintMet(m, "a = "));
}

TEST_F(Pagina, SlopNeemtNUitHetOpgeslagenVeld)
{
    vdl::ProjectData data;
    data.SlopNeUur = "12";
    vdl::SlopRapportInvoer r = vdl::SlopRapportInvoerUitProject(data);
    r.Invoer.NeUur = 5;  // the spin edit changed, the dialog cancelled
    r.Invoer.AandeelNeUurTekst = "7,25";
    const vdl::Metafile m = Samenstellen(r);
    // The hour number comes from SlopNeUur ("12"), not from the edited NeUur of 5. The share text
    // is printed as given, two rows below YD.
    EXPECT_EQ(PlekVan(m, "12e drukste uur is 7,25% van etmaalintensiteit"), (Punt{80, 368 + 38}));
    // The label sits five rows below YCS 611.
    EXPECT_EQ(PlekVan(m, r.Resultaat.Label44), (Punt{80, 611 + 95}));
    EXPECT_EQ(PlekVan(m, "a < 1,00"), (Punt{80, 769 + 57})) << "four-arm limits";
}

TEST_F(Pagina, BrilonMetDrieArmen)
{
    vdl::ProjectData data;
    data.BrilonArm4DoetMee = false;
    data.BrilonIntenR2 = 300;
    data.BrilonIntenR11 = 80;  // arm 4 does not take part: not shown, and 0 in the calculation
    const vdl::Metafile m = Samenstellen(vdl::BrilonRapportInvoerUitProject(data));
    EXPECT_EQ(PlekVan(m, "Omschrijving rotonde:"), (Punt{379, 91 + 38}));
    EXPECT_FALSE(BegintMet(m, "Arm 4: "));
    EXPECT_FALSE(BegintMet(m, "Aantal rijstroken op toerit arm 4"));
    EXPECT_TRUE(HeeftTekst(m, "Aantal rijstroken op rotonde: 1"));
    for (const int n : {2, 3, 4, 6, 7, 8})
        EXPECT_TRUE(BegintMet(m, "Richting " + std::to_string(n) + ": ")) << n;
    for (const int n : {1, 5, 9, 10, 11, 12})
        EXPECT_FALSE(BegintMet(m, "Richting " + std::to_string(n) + ": ")) << n;
    EXPECT_EQ(PlekVan(m, "Richting 2: 300 pae/uur"), (Punt{80, 368 + 3 * 19}));
    // Arm 3 keeps its result row, while arm 4 gets none.
    EXPECT_TRUE(HeeftTekst(m, "Arm 3")) << "its result row";
    EXPECT_EQ(PlekVan(m, "Arm 1"), (Punt{80, 656 + 76}));
    const auto armen = PlekkenVan(m, "Arm 4");
    // Other "Arm 4" texts may exist, but none in the first column X0 where result rows start.
    EXPECT_TRUE(std::none_of(armen.begin(), armen.end(), [](Punt p) { return p.X == 80; })) << "no row for arm 4";
    // The table bottom stays 8 rows (152) below YC, 7 x 88 = 616 wide, even though a row is
    // missing.
    EXPECT_TRUE(HeeftLijn(m, {80, 656 + 152}, {80 + 616, 656 + 152}, PenStijl::Doorgetrokken))
        << "the table still ends at row 8";
    EXPECT_EQ(PlekVan(m, "verhouding"), (Punt{80 + 352, 656 + 53}));
    EXPECT_EQ(PlekVan(m, "Gemiddelde wachttijd (kenwaarde)"), (Punt{80 + 176, 905 + 34}));
}

TEST_F(Pagina, AkcelikZonderSchets)
{
    // Fills the sketch metafile with one record beforehand, so any redraw would be visible.
    FTekening.Legen(10, 10);
    FTekening.TextOut({1, 1}, "vorige schets");
    vdl::ProjectData data;
    data.AkcelikI = 600;
    const vdl::Metafile m = Samenstellen(vdl::AkcelikRapportInvoerUitProject(data));
    EXPECT_EQ(PlekVan(m, "Wachttijdformule van Ak\u00E7elik"), (Punt{80, 91}));
    // Akçelik lines are counted from YT 91 in pitches of 19.
    EXPECT_EQ(PlekVan(m, "Afrijcapaciteit (K): 1900 pae/uur"), (Punt{80, 91 + 13 * 19}));
    EXPECT_EQ(PlekVan(m, "Tijdsduur (Tf): 1 uur"), (Punt{80, 91 + 17 * 19}));
    EXPECT_EQ(PlekVan(m, "Afrijcapaciteit per sec. (s): 0,53 pae/sec."), (Punt{80, 91 + 22 * 19}));
    EXPECT_TRUE(BegintMet(m, "Belastingsgraad (y): 0,3"));
    EXPECT_EQ(FTekening.Records().size(), 1u) << "the last sketch stays as it was";
    // No polygon means no north arrow on this page.
    EXPECT_EQ(Veelhoeken(m).size(), 0u) << "no north arrow";
}

TEST_F(Pagina, OversteekbaarheidMetKwalificatietabel)
{
    vdl::ProjectData data;
    data.OverstMvtIntRijbaan = 650;
    data.OverstFietsIntRijbaan = 120;
    data.OverstBreedteRijbaan = 6.5;
    const vdl::Metafile m = Samenstellen(vdl::OversteekRapportInvoerUitProject(data));
    // 650 x 1,0 + 120 x 0,3 = 650 + 36 = 686 vehicles per hour.
    EXPECT_EQ(PlekVan(m, "Intensiteiten op de rijbaan: (650 mvt/u x 1,0) + (120 fietsers/u x 0,3) = 686 vtg/u"),
              (Punt{80, 91 + 23 * 19}));
    EXPECT_EQ(PlekVan(m, "Breedte rijbaan: 6,5 m."), (Punt{80, 91 + 10 * 19}));
    EXPECT_EQ(PlekVan(m, "Doelgroep: Fietsers maximale snelheid"), (Punt{80, 91 + 13 * 19}));
    EXPECT_EQ(PlekVan(m, "KWALIFICATIE (bij snelheid maximaal 50 km/u)"), (Punt{80, 91 + 28 * 19}));
    // The table measures in line pitches: 15 LP wide, the second column at 10 LP.
    EXPECT_TRUE(HeeftLijn(m, {80, 91 + 555}, {80 + 285, 91 + 555}, PenStijl::Doorgetrokken));
    EXPECT_EQ(PlekVan(m, "Kwalificatie"), (Punt{80 + 190, 91 + 559}));
    EXPECT_EQ(PlekVan(m, "0 - 5 sec."), (Punt{80, 91 + 31 * 19}));
    EXPECT_EQ(PlekVan(m, "zeer slecht"), (Punt{80 + 190, 91 + 35 * 19}));
    // A rule on row 36 closes the table under the last grade.
    EXPECT_TRUE(HeeftLijn(m, {80, 91 + 36 * 19}, {80 + 285, 91 + 36 * 19}, PenStijl::Doorgetrokken));
}

TEST_F(Pagina, SchetsNaDeTekstInZijnVierkant)
{
    const vdl::Metafile m = Samenstellen(vdl::HardersRapportInvoerUitProject(HardersVoorbeeld()));
    ASSERT_FALSE(FTekening.Records().empty());
    // The sketch metafile is sized to the 240-pixel page square.
    EXPECT_EQ(FTekening.Breedte(), 240);
    ASSERT_GE(m.Records().size(), FTekening.Records().size());
    // The tail of the page records must equal the sketch records one for one, in the same order.
    EXPECT_TRUE(std::equal(FTekening.Records().begin(), FTekening.Records().end(),
                           m.Records().end() - static_cast<std::ptrdiff_t>(FTekening.Records().size())))
        << "the sketch is drawn last, as recorded";
    // The square frame runs from 80 to 80 + 240 = 320 at y 90. The left side goes up from 90 + 240
    // = 330.
    EXPECT_TRUE(HeeftLijn(m, {80, 90}, {320, 90}, PenStijl::Doorgetrokken)) << "frame of the square";
    EXPECT_TRUE(HeeftLijn(m, {80, 330}, {80, 90}, PenStijl::Doorgetrokken));
}

TEST(RapportInvoer, ModuleNaamKiestDeModule)
{
    const vdl::ProjectData data;
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam(""))));
    EXPECT_TRUE(std::holds_alternative<vdl::SlopRapportInvoer>(
        vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam("Slop"))));
    EXPECT_TRUE(std::holds_alternative<vdl::HardersRapportInvoer>(
        vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam("Harders"))));
    EXPECT_TRUE(std::holds_alternative<vdl::BrilonRapportInvoer>(
        vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam("Brilon"))));
    EXPECT_TRUE(std::holds_alternative<vdl::AkcelikRapportInvoer>(
        vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam("Akcelik"))));
    EXPECT_TRUE(std::holds_alternative<vdl::OversteekRapportInvoer>(
        vdl::RapportInvoerUitProject(data, *vdl::RapportOnderwerpMetNaam("Oversteekbaarheid"))));
    // "Rotonde" is not a subject name, so no subject is returned.
    EXPECT_FALSE(vdl::RapportOnderwerpMetNaam("Rotonde").has_value());
}
