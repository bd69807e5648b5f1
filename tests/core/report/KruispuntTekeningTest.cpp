/*
 * Tests that KruispuntTekenen draws the right crossing sketch, by drawing into a Metafile and then
 * searching its records for lines, arcs, polygons and texts at exact pixel positions. The fixture
 * clears a 1000-pixel square and draws one VoorrangsSchets or RotondeSchets at a chosen north
 * angle. Each test sets a few sketch fields, draws, and checks that something is present or
 * absent. Both sketch kinds are covered: the drawing changes with T-crossings, waiting space, lane
 * choices, roundabout lanes, missing arms and the north angle. The last two tests check which
 * colours each drawing target gets.
 */
#include "core/VasteTekstMeter.h"
#include "core/report/Tekenlijst.h"
#include "report/KruispuntTekening.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using vdl::PenStijl;
using vdl::Punt;

namespace {

// A square of 1000 pixels, so that P(n) is n: ML 20, MR 980, VL 300, VR 700,
// VM 500, HT 300, HB 700, K 30; lanes A1 367, A2 433, B1 567, B2 633, C1 567,
// C2 633, D1 367, D2 433.
const vdl::SchetsKader Kader{0, 0, 1000};

// Each test gets a fresh fixture, so FMeter and any metafile built through Tekenen start from
// nothing.
class Schets : public ::testing::Test {
protected:
    // Passes no colours, scale 1.0, the north angle and false as the drawing options. The default
    // angle of 90 puts the arrow tip straight above its centre, at (940, 904). In
    // KaderEnKleurenVolgenHetDoel, the run that passes true as the last option is the one that
    // draws the outer frame.
    vdl::Metafile Tekenen(const vdl::SchetsIndeling& indeling, int noorden = 90)
    {
        vdl::Metafile m(FMeter);
        // Sizes the metafile to the 1000-pixel square before drawing, so the checks see only
        // records from this drawing.
        m.Legen(Kader.S, Kader.S);
        vdl::KruispuntTekenen(m, Kader, indeling, {{}, 1.0, noorden, false});
        return m;
    }

    // True when the text was drawn at least once, wherever it was placed.
    static bool HeeftTekst(const vdl::Metafile& m, const std::string& tekst) { return PlekVan(m, tekst).has_value(); }

    // The fixed text meter sets the text widths and heights behind the pixel expectations, such as
    // "Arm 1" being 111 wide and "Ag" 43 high.
    VasteTekstMeter FMeter;
};

// Leaves every other field at its default. WachtruimteVerbreedtDeHoofdwegEnToontDeMaatBijHarders
// shows that stream numbers and the Lw measure appear only when Harders is set.
vdl::VoorrangsSchets Harders(bool tKruispunt)
{
    vdl::VoorrangsSchets s;
    s.TKruispunt = tKruispunt;
    s.Harders = true;
    return s;
}

}  // namespace

// A T-crossing leaves out arm 4, which is the road leaving the top of the square.
TEST_F(Schets, TKruispuntZonderArm4)
{
    const vdl::Metafile t = Tekenen(Harders(true));
    // With no arm 4 to break it, the top edge at HT 300 runs in one piece from ML 20 to MR 980.
    EXPECT_TRUE(HeeftLijn(t, {20, 300}, {980, 300}, PenStijl::Doorgetrokken)) << "one straight top edge";
    // These are the points at the top margin where the two edges of arm 4 would start.
    EXPECT_FALSE(RaaktPunt(t, {300, 20}));
    EXPECT_FALSE(RaaktPunt(t, {700, 20}));
    EXPECT_FALSE(RaaktPunt(t, {500, 20})) << "no centre line of arm 4";
    EXPECT_FALSE(HeeftLijn(t, {300, 270}, {500, 270}, PenStijl::Gestippeld)) << "no give-way line at the top";
    // The give-way line of arm 2 lies K below HB (700 + 30 = 730) and runs from VR 700 to the
    // middle line VM 500.
    EXPECT_TRUE(HeeftLijn(t, {700, 730}, {500, 730}, PenStijl::Gestippeld)) << "arm 2 gives way";

    EXPECT_TRUE(HeeftTekst(t, "Arm 1"));
    EXPECT_TRUE(HeeftTekst(t, "Arm 2"));
    EXPECT_TRUE(HeeftTekst(t, "Arm 3"));
    EXPECT_FALSE(HeeftTekst(t, "Arm 4"));
    // Six streams keep their numbers on a T, some with their arrow glyph.
    for (const char* nummer : {"2 \u25C4", "3 \u25BC", "4", "6", "\u25BC 7", "\u25BA 8"})
        EXPECT_TRUE(HeeftTekst(t, nummer)) << nummer;
    // The other six streams get no number on a T.
    for (const char* nummer : {"1 \u25B2", "5", "\u25B2 9", "10", "11", "12"})
        EXPECT_FALSE(HeeftTekst(t, nummer)) << nummer;
}

TEST_F(Schets, VierArmigKruispuntMetAlleStroomnummers)
{
    const vdl::Metafile v = Tekenen(Harders(false));
    // The left edge of arm 4 runs down at VL 300 and stops K above the top edge of the main road
    // (300 - 30 = 270).
    EXPECT_TRUE(HeeftLijn(v, {300, 20}, {300, 270}, PenStijl::Doorgetrokken));
    // The give-way line at y 270 runs from VL 300 to VM 500.
    EXPECT_TRUE(HeeftLijn(v, {300, 270}, {500, 270}, PenStijl::Gestippeld));
    EXPECT_TRUE(HeeftLijn(v, {500, 270}, {500, 20}, PenStijl::Doorgetrokken));
    for (const char* nummer :
         {"1 \u25B2", "2 \u25C4", "3 \u25BC", "4", "5", "6", "\u25BC 7", "\u25BA 8", "\u25B2 9", "10", "11", "12"})
        EXPECT_TRUE(HeeftTekst(v, nummer)) << nummer;

    // Font 28 pt: 37 px, so "Ag" is 43 high, "Arm 1" 111 wide and "W" 22.
    EXPECT_EQ(PlekVan(v, "Arm 1"), (Punt{980 - 111, 500 - 43}));
    // Arm labels are centred by half their width. "Arm 2" is 111 wide, so it sits 56 left of VM
    // 500, and it sits one text height above the bottom margin at 980.
    EXPECT_EQ(PlekVan(v, "Arm 2"), (Punt{500 - 56, 980 - 43}));
    // "Arm 3" takes the left margin ML 20, with its top on the middle line at 500. "Arm 1" is
    // right-aligned at MR 980 with its bottom on that line.
    EXPECT_EQ(PlekVan(v, "Arm 3"), (Punt{20, 500}));
    EXPECT_EQ(PlekVan(v, "Arm 4"), (Punt{500 - 56, 20})) << "centred with the width of \"Arm 2\"";
    // Stream 10 centred in its lane VL .. D1 (middle 334), the sign above it.
    EXPECT_EQ(PlekVan(v, "10"), (Punt{334 - 22, 300 - 30 - 43}));
    // Stream 2 also uses this arrow, so every placement is collected. This one is half a glyph
    // (11) left of the lane centre and 75 above the top edge.
    const auto pijlen = PlekkenVan(v, "\u25C4");
    EXPECT_NE(std::find(pijlen.begin(), pijlen.end(), Punt{334 - 11, 300 - 75 - 43}), pijlen.end());
}

TEST_F(Schets, WachtruimteVerbreedtDeHoofdwegEnToontDeMaatBijHarders)
{
    vdl::VoorrangsSchets harders = Harders(false);
    harders.Wachtruimte = true;
    const vdl::Metafile h = Tekenen(harders);
    // With waiting space, SchetsMatenBerekenen moves HT to 200 and HB to 800.
    EXPECT_TRUE(HeeftLijn(h, {20, 200}, {270, 200}, PenStijl::Doorgetrokken)) << "top edge at P(200)";
    EXPECT_TRUE(HeeftLijn(h, {20, 800}, {270, 800}, PenStijl::Doorgetrokken)) << "bottom edge at P(800)";
    // Central reservations on arms 3 and 1, closed towards the crossing.
    EXPECT_TRUE(HeeftLijn(h, {20, 430}, {270, 430}, PenStijl::Doorgetrokken));
    EXPECT_TRUE(HeeftLijn(h, {20, 570}, {270, 570}, PenStijl::Doorgetrokken));
    // The closing stroke at VL 300 spans HM1 + K to HM2 - K, that is 460 to 540.
    EXPECT_TRUE(HeeftLijn(h, {300, 460}, {300, 540}, PenStijl::Doorgetrokken));
    EXPECT_TRUE(HeeftLijn(h, {730, 570}, {980, 570}, PenStijl::Doorgetrokken));
    EXPECT_TRUE(HeeftLijn(h, {700, 460}, {700, 540}, PenStijl::Doorgetrokken));
    // The measure in the middle: xm 500, serifs Round(7.5) = 8 wide.
    EXPECT_TRUE(HeeftLijn(h, {492, 430}, {508, 430}, PenStijl::Doorgetrokken));
    EXPECT_TRUE(HeeftLijn(h, {500, 430}, {500, 570}, PenStijl::Doorgetrokken));
    // "Lw" starts 15 right of the measure and is centred on 500 by half its 43-pixel height, with
    // 21.5 drawn as 22.
    EXPECT_EQ(PlekVan(h, "Lw"), (Punt{515, 500 - 22}));

    // A default sketch has no Harders flag. According to the messages below, it is drawn as Slop.
    vdl::VoorrangsSchets slop;
    slop.Wachtruimte = true;
    const vdl::Metafile s = Tekenen(slop);
    EXPECT_TRUE(HeeftLijn(s, {20, 430}, {270, 430}, PenStijl::Doorgetrokken));
    EXPECT_FALSE(HeeftLijn(s, {500, 430}, {500, 570}, PenStijl::Doorgetrokken)) << "Slop has no measure";
    EXPECT_FALSE(HeeftTekst(s, "Lw"));
    EXPECT_FALSE(HeeftTekst(s, "4")) << "Slop has no stream numbers";
}

TEST_F(Schets, HoekbogenLiggenInHetLandNaastDeWeg)
{
    const auto bogen = Bogen(Tekenen(Harders(false)));
    std::set<std::pair<int, int>> middens;
    // A width of 60 is 2 x K, so this keeps only the corner arcs and skips, for example, the north
    // arrow circle with radius 40.
    for (const auto& b : bogen)
        if (b.Boog.R.Rechts - b.Boog.R.Links == 60)
            middens.insert({(b.Boog.R.Links + b.Boog.R.Rechts) / 2, (b.Boog.R.Boven + b.Boog.R.Onder) / 2});
    // Each centre lies K outside both road edges: 270 = 300 - 30 and 730 = 700 + 30. This places
    // the arcs in the land beside the roads.
    const std::set<std::pair<int, int>> verwacht{{270, 270}, {730, 270}, {270, 730}, {730, 730}};
    EXPECT_EQ(middens, verwacht);
    // Each corner arc runs anticlockwise through the quarter that faces the crossing.
    for (const auto& b : bogen) {
        // This is the top-left corner. Its arc starts on the top edge HT 300 and ends on the left
        // edge VL 300 of arm 4.
        if (b.Boog.R == vdl::CirkelRechthoek({270, 270}, 30)) {
            EXPECT_EQ(b.Boog.Begin, (Punt{270, 300})) << "from the horizontal edge round to the vertical one";
            EXPECT_EQ(b.Boog.Eind, (Punt{300, 270}));
        }
    }
}

namespace {

// One case: a sketch, the end points and pen style of a single line, and whether that line must
// appear.
struct StrookGeval {
    const char* naam;
    vdl::VoorrangsSchets schets;
    Punt van;
    Punt naar;
    PenStijl stijl;
    bool getekend;
};

// Starts from a default sketch with the T flag set, then lets zet set the one choice. Captureless
// lambdas convert to this function pointer.
vdl::VoorrangsSchets Met(bool tKruispunt, void (*zet)(vdl::VoorrangsSchets&))
{
    vdl::VoorrangsSchets s;
    s.TKruispunt = tKruispunt;
    zet(s);
    return s;
}

}  // namespace

TEST_F(Schets, ScheidingslijnenPerRijstrookkeuze)
{
    using S = vdl::VoorrangsSchets;
    // The x and y values are the lane lines from the table at the top (for example A1 367, B1 567,
    // B2 633). The dashed lines at 400 and 600 lie halfway between the road edges and the middle
    // line. The "op T" cases show which choices the T-crossing drops.
    const StrookGeval gevallen[] = {
        {"opstelvak arm 2",
         Met(false, [](S& s) { s.LinksafstrookArm2 = true; }),
         {567, 730},
         {567, 980},
         PenStijl::Gestippeld,
         true},
        {"opstelvak arm 2 op T",
         Met(true, [](S& s) { s.LinksafstrookArm2 = true; }),
         {567, 730},
         {567, 980},
         PenStijl::Gestippeld,
         true},
        {"opstelvak arm 4",
         Met(false, [](S& s) { s.LinksafstrookArm4 = true; }),
         {433, 20},
         {433, 270},
         PenStijl::Gestippeld,
         true},
        {"opstelvak arm 4 op T",
         Met(true, [](S& s) { s.LinksafstrookArm4 = true; }),
         {433, 20},
         {433, 270},
         PenStijl::Gestippeld,
         false},
        {"eigen strook 1",
         Met(false, [](S& s) { s.EigenStrook[0] = true; }),
         {730, 367},
         {980, 367},
         PenStijl::Gestippeld,
         true},
        {"eigen strook 1 op T",
         Met(true, [](S& s) { s.EigenStrook[0] = true; }),
         {730, 367},
         {980, 367},
         PenStijl::Gestippeld,
         false},
        {"eigen strook 3 op T",
         Met(true, [](S& s) { s.EigenStrook[2] = true; }),
         {730, 433},
         {980, 433},
         PenStijl::Gestippeld,
         true},
        {"eigen strook 4",
         Met(false, [](S& s) { s.EigenStrook[3] = true; }),
         {633, 730},
         {633, 980},
         PenStijl::Gestippeld,
         true},
        {"eigen strook 4 op T",
         Met(true, [](S& s) { s.EigenStrook[3] = true; }),
         {633, 730},
         {633, 980},
         PenStijl::Gestippeld,
         false},
        {"eigen strook 7 op T",
         Met(true, [](S& s) { s.EigenStrook[6] = true; }),
         {20, 633},
         {270, 633},
         PenStijl::Gestippeld,
         true},
        {"eigen strook 9",
         Met(false, [](S& s) { s.EigenStrook[8] = true; }),
         {20, 567},
         {270, 567},
         PenStijl::Gestippeld,
         true},
        {"eigen strook 9 op T",
         Met(true, [](S& s) { s.EigenStrook[8] = true; }),
         {20, 567},
         {270, 567},
         PenStijl::Gestippeld,
         false},
        {"eigen strook 10",
         Met(false, [](S& s) { s.EigenStrook[9] = true; }),
         {367, 20},
         {367, 270},
         PenStijl::Gestippeld,
         true},
        {"twee rechtdoor van arm 1",
         Met(false, [](S& s) { s.TweeRechtdoorVanArm1 = true; }),
         {20, 400},
         {270, 400},
         PenStijl::Gestreept,
         true},
        {"twee rechtdoor van arm 3",
         Met(false, [](S& s) { s.TweeRechtdoorVanArm3 = true; }),
         {730, 600},
         {980, 600},
         PenStijl::Gestreept,
         true},
    };
    for (const StrookGeval& g : gevallen) {
        // Covers both directions: each case is either drawn exactly as expected, or checked to be
        // absent.
        EXPECT_EQ(HeeftLijn(Tekenen(g.schets), g.van, g.naar, g.stijl), g.getekend) << g.naam;
        // Without the choice the line is not there.
        vdl::VoorrangsSchets zonder;
        zonder.TKruispunt = g.schets.TKruispunt;
        EXPECT_FALSE(HeeftLijn(Tekenen(zonder), g.van, g.naar, g.stijl)) << g.naam;
    }
}

TEST_F(Schets, RotondeGeslotenOverEenOntbrekendeArm)
{
    // rho 250, VL 400, VR 600, HT 400, HB 600, centre (500, 500); the arm
    // edges meet the circle 229 from the centre.
    vdl::RotondeSchets schets;
    // DoetMee holds one flag per arm; arm 4 is left out here.
    schets.DoetMee = {true, true, true, false};
    const vdl::Metafile r = Tekenen(schets);
    const vdl::Rechthoek cirkel = vdl::CirkelRechthoek({500, 500}, 250);

    // Multisets keep duplicates. If the begin points and end points are equal as multisets, the
    // arcs chain into a closed loop with no gap.
    std::multiset<std::pair<int, int>> beginnen;
    std::multiset<std::pair<int, int>> einden;
    bool dichtOverArm4 = false;
    for (const auto& b : Bogen(r)) {
        if (!(b.Boog.R == cirkel))
            continue;
        beginnen.insert({b.Boog.Begin.X, b.Boog.Begin.Y});
        einden.insert({b.Boog.Eind.X, b.Boog.Eind.Y});
        // Arm edges at 100 from the centre meet the circle at Round(sqrt(250^2 - 100^2)) = 229.
        // The closing arc therefore runs from (729, 400) on HT to (400, 271) on VL, over the top
        // where arm 4 would be.
        dichtOverArm4 |=
            b.Boog.Begin == Punt{729, 400} && b.Boog.Eind == Punt{400, 271} && b.Stijl == PenStijl::Doorgetrokken;
    }
    EXPECT_TRUE(dichtOverArm4) << "one solid arc across the place of arm 4";
    EXPECT_EQ(beginnen, einden) << "every arc of the outer circle ends where the next begins";
    EXPECT_FALSE(RaaktPunt(r, {500, 20})) << "no road for arm 4";
    EXPECT_TRUE(RaaktPunt(r, {500, 980}));

    EXPECT_FALSE(PlekVan(r, "Arm 4").has_value());
    // Roundabout labels put no space between the number and its arrow, unlike the Harders sketch.
    for (const char* nummer : {"2\u25C4", "3\u25BC", "4", "6", "\u25BC7", "\u25BA8"})
        EXPECT_TRUE(PlekVan(r, nummer).has_value()) << nummer;
    for (const char* nummer : {"1\u25B2", "5", "\u25B29", "10", "11", "12"})
        EXPECT_FALSE(PlekVan(r, nummer).has_value()) << nummer;
}

TEST_F(Schets, RotondeMetDrieRijstrokenEnEenTweestrooksToerit)
{
    vdl::RotondeSchets schets;
    schets.RijstrokenRotonde = 3;
    // One entry per arm; arm 1 gets the two-lane entry.
    schets.RijstrokenToerit = {2, 1, 1, 1};
    const vdl::Metafile r = Tekenen(schets);
    std::vector<std::pair<int, PenStijl>> cirkels;
    PenStijl stijl = PenStijl::Doorgetrokken;
    // Records are walked in order, and each ellipse is paired with the pen in force when it was
    // drawn. Doorgetrokken covers ellipses drawn before any pen record.
    for (const auto& record : r.Records()) {
        if (const auto* pen = std::get_if<vdl::PenRecord>(&record))
            stijl = pen->Waarde.Stijl;
        if (const auto* e = std::get_if<vdl::EllipseRecord>(&record))
            cirkels.push_back({(e->R.Rechts - e->R.Links) / 2, stijl});
    }
    // Outer radius Round(250 x 1.1) = 275: island 138, lanes at 182 and 228.
    const std::vector<std::pair<int, PenStijl>> verwacht{{138, PenStijl::Doorgetrokken},
                                                         {182, PenStijl::Gestippeld},
                                                         {228, PenStijl::Gestippeld}};
    // The island and the two lane dividers are drawn as ellipses in this order, the island solid
    // and the dividers dotted.
    EXPECT_EQ(cirkels, verwacht);
    // Entry 1 with two lanes: its divider at A = 450 up to the circle,
    // Round(sqrt(275^2 - 50^2)) = 270 right of the centre.
    EXPECT_TRUE(HeeftLijn(r, {980, 450}, {770, 450}, PenStijl::Gestippeld));
    EXPECT_FALSE(HeeftLijn(r, {500, 980}, {550, 980}, PenStijl::Gestippeld)) << "entry 2 has one lane";
}

TEST_F(Schets, NoordpijlWijstNaarDeGegevenRichting)
{
    // r = 40 round (940, 940); the tip lies 0.9 r = 36 from the centre.
    const std::pair<int, Punt> gevallen[] = {{90, {940, 904}},  {0, {976, 940}},   {180, {904, 940}},
                                             {270, {940, 976}}, {-90, {940, 976}}, {450, {940, 904}}};
    for (const auto& [noorden, punt] : gevallen) {
        const vdl::Metafile m = Tekenen(vdl::VoorrangsSchets{}, noorden);
        const auto veelhoeken = Veelhoeken(m);
        // Exactly one polygon, the triangular arrow head, whose third corner is the tip.
        ASSERT_EQ(veelhoeken.size(), 1u);
        ASSERT_EQ(veelhoeken[0].Hoeken.size(), 3u);
        EXPECT_EQ(veelhoeken[0].Hoeken[2], punt) << noorden;
    }
    const auto bogen = Bogen(Tekenen(vdl::VoorrangsSchets{}));
    const auto cirkel = std::find_if(bogen.begin(), bogen.end(), [](const GetekendeBoog& b) {
        return b.Boog.R == vdl::CirkelRechthoek({940, 940}, 40);
    });
    ASSERT_NE(cirkel, bogen.end());
    // Begin equal to end marks a full circle rather than an arc.
    EXPECT_EQ(cirkel->Boog.Begin, cirkel->Boog.Eind) << "a whole circle";
}

// A hand-edited file may hold any int: the arrow is that angle within one
// turn, with no sum that overflows on the way.
TEST_F(Schets, NoordpijlVanElkGetalIsDatGetalBinnenEenOmwenteling)
{
    // Each pair is n and n % 360 as C++ computes it, keeping the sign: 2147483647 = 5965232 x 360
    // + 127, and -2147483648 gives -128.
    const std::pair<int, int> gevallen[] = {{2147483647, 127},
                                            {-2147483647 - 1, -128},
                                            {2147483647 - 94, 33},
                                            {-2147483647 - 1 + 94, -34},
                                            {-365, -5}};
    for (const auto& [noorden, binnenEenOmwenteling] : gevallen) {
        // The whole record lists must match, so every angle-dependent item has to reduce the same
        // way, not just the arrow tip.
        EXPECT_EQ(Tekenen(vdl::VoorrangsSchets{}, noorden).Records(),
                  Tekenen(vdl::VoorrangsSchets{}, binnenEenOmwenteling).Records())
            << noorden;
        EXPECT_EQ(Tekenen(vdl::RotondeSchets{}, noorden).Records(),
                  Tekenen(vdl::RotondeSchets{}, binnenEenOmwenteling).Records())
            << noorden;
    }
}

TEST_F(Schets, KaderEnKleurenVolgenHetDoel)
{
    vdl::Metafile m(FMeter);
    m.Legen(1000, 1000);
    vdl::KruispuntTekenen(m, Kader, vdl::VoorrangsSchets{},
                          {vdl::KleurenVoor(vdl::TekenDoel::DialoogAfbeelding, true), 1.0, 90, false});
    // The first record is a pen. For a dialog with dark mode on, it carries the dark foreground
    // colour.
    const auto* pen = std::get_if<vdl::PenRecord>(&m.Records().front());
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->Waarde.Kleur, vdl::DonkerVoorgrond);
    // A frame would run along the top of the 1000-pixel page at y 0.
    EXPECT_FALSE(HeeftLijn(m, {0, 0}, {1000, 0}, PenStijl::Doorgetrokken)) << "no frame in a dialog";

    // Legen clears the records, so the second drawing reuses m without leftovers.
    m.Legen(1000, 1000);
    vdl::KruispuntTekenen(m, Kader, vdl::VoorrangsSchets{},
                          {vdl::KleurenVoor(vdl::TekenDoel::Printer, true), 1.0, 90, true});
    // A printer gets black even when dark mode is asked for.
    EXPECT_EQ(std::get<vdl::PenRecord>(m.Records().front()).Waarde.Kleur, vdl::Zwart);
    EXPECT_TRUE(HeeftLijn(m, {0, 0}, {1000, 0}, PenStijl::Doorgetrokken));
    EXPECT_TRUE(HeeftLijn(m, {0, 1000}, {0, 0}, PenStijl::Doorgetrokken));
}

// Dark colours apply only to the two screen targets. Export and Printer keep white on black lines,
// and with dark off even the preview is white.
TEST(TekenKleuren, DonkerAlleenOpHetScherm)
{
    using vdl::TekenDoel;
    EXPECT_EQ(vdl::KleurenVoor(TekenDoel::Voorbeeld, true).Achtergrond, vdl::DonkerAchtergrond);
    EXPECT_EQ(vdl::KleurenVoor(TekenDoel::DialoogAfbeelding, true).Voorgrond, vdl::DonkerVoorgrond);
    for (const TekenDoel doel : {TekenDoel::Export, TekenDoel::Printer}) {
        EXPECT_EQ(vdl::KleurenVoor(doel, true).Achtergrond, vdl::Wit);
        EXPECT_EQ(vdl::KleurenVoor(doel, true).Voorgrond, vdl::Zwart);
    }
    EXPECT_EQ(vdl::KleurenVoor(TekenDoel::Voorbeeld, false).Achtergrond, vdl::Wit);
}
