/*
 * Tests the command that reads a traffic count and writes the intensities of one hour into a
 * project file. A fixture writes a half-hour count and a project with two scenarios into a
 * directory per test. It then runs `TellingInProject` on a request and reads the project back,
 * turning any message into a test failure. The cases cover the column-mapping syntax and its
 * messages, the active, a new and an existing inactive scenario, and requests that fail. A failing
 * request must write nothing to standard output and leave both project files unchanged byte for
 * byte.
 */
#include "telling/TellingInProject.h"

#include "core/telling/GelezenTelling.h"
#include "model/ProjectBestandFormaat.h"
#include "model/ScenarioBewerkingen.h"
#include "telling/TellingKolommen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(TellingKolommen, DeSchrijfwijzeVanKolommen)
{
    // Four data columns, two of them headed "Auto R1". `#n` counts the time column as #1, so #2 is
    // the first "Auto R1" and #5 the second.
    const vdl::Telling telling = Gelezen("Tijd;Auto R1;Vracht R1;Fiets;Auto R1\n07:00-08:00;1;2;3;4\n");
    const auto klassen = vdl::StandaardKlassen();
    struct Geval {
        const char* tekst;
        vdl::TellingIndeling indeling;
    };
    // Each entry is {stream, class} for one data column, in order, and columns not mentioned stay
    // {0, 0`}`. Headers match without regard to case, spaces around the separators are allowed and
    // a missing class gives class 0. The class numbers here follow the order licht, middelzwaar,
    // zwaar, bus, fiets, so zwaar is 2 and fiets is 4.
    const std::vector<Geval> goed = {
        {"#2=R1,vracht r1=1:zwaar", {{1, 0}, {1, 2}, {0, 0}, {0, 0}}},
        {" #4 = Richting 12 : fiets , #3=7", {{0, 0}, {7, 0}, {12, 4}, {0, 0}}},
        {"Fiets=4:Fiets", {{0, 0}, {0, 0}, {4, 4}, {0, 0}}},
    };
    for (const Geval& geval : goed) {
        SCOPED_TRACE(geval.tekst);
        const auto indeling = vdl::KolommenUitTekst(geval.tekst, telling, klassen);
        ASSERT_TRUE(std::holds_alternative<vdl::TellingIndeling>(indeling)) << std::get<std::string>(indeling);
        EXPECT_EQ(std::get<vdl::TellingIndeling>(indeling), geval.indeling);
    }

    struct Fout {
        const char* tekst;
        const char* melding;
    };
    // A header that stands over more than one column cannot be used by name, a column may be named
    // only once, and a trailing comma leaves an empty item that is rejected like any malformed
    // one.
    const std::vector<Fout> fout = {
        {"Fiets", "\"Fiets\" in --kolommen is geen KOLOM=RICHTING of KOLOM=RICHTING:KLASSE."},
        {"Bus=1", "--kolommen: de telling heeft geen kolom \"Bus\"."},
        {"#1=1", "--kolommen: kolom #1 van de telling heeft geen tellingen."},
        {"Auto R1=1", "--kolommen: de kop \"Auto R1\" staat boven meer kolommen; noem de kolom met #5 of #2."},
        {"#2=1,#2=2", "--kolommen noemt de kolom \"Auto R1\" twee keer."},
        {"#2=13", "--kolommen: \"13\" is geen richting; kies 1 tot en met 12 of R1 tot en met R12."},
        {"#2=1:brommer",
         "--kolommen: \"brommer\" is geen voertuigklasse; kies licht, middelzwaar, zwaar, bus of fiets."},
        {"#2=1,", "\"\" in --kolommen is geen KOLOM=RICHTING of KOLOM=RICHTING:KLASSE."},
    };
    for (const Fout& geval : fout) {
        SCOPED_TRACE(geval.tekst);
        const auto indeling = vdl::KolommenUitTekst(geval.tekst, telling, klassen);
        ASSERT_TRUE(std::holds_alternative<std::string>(indeling));
        EXPECT_EQ(std::get<std::string>(indeling), geval.melding);
    }
}

// Half hours on Thursday 12 March 2026; the peak hour is 07:30-08:30 with
// R1 20+30 = 50, R2 (2+3) x 2 = 10 and R7 4+5 = 9 pae: 69 pae, its largest
// half hour 30+6+5 = 41, so the peak-hour factor is 69 / 82 = 0,84.
const char* Ochtend =
    "Tijd;R1;R2 zwaar;R7;Opmerking\n"
    "12-03-2026 07:00;10;1;3;0\n"
    "12-03-2026 07:30;20;2;4;0\n"
    "12-03-2026 08:00;30;3;5;0\n"
    "12-03-2026 08:30;5;0;1;0\n";

class TellingInProject : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep tests apart; a leftover directory of the same name is
        // removed first.
        map = fs::temp_directory_path() / ("vandrelo-telling-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map);
        fs::create_directories(map);
        Schrijf("telling.csv", Ochtend);
        vdl::ProjectData data;
        data.Scenarios.front().Naam = "Ochtend";
        // 111 marks the first scenario's old value. It is set before "Avond" is added, and the
        // tests below also expect it in that scenario, so they can see which scenario the count
        // overwrote.
        data.HardersIntenDS1 = 111;
        ASSERT_EQ(vdl::VoegScenarioToe(data, "Avond"), "");
        Schrijf("project.vdl", vdl::ProjectBestandTekst(data, ','));
        // Only the count and the project are given; the other options stay empty, so the command
        // must choose the hour, scenario and modules itself.
        verzoek = {Pad("telling.csv"), Pad("project.vdl"), {}, {}, {}, {}};
    }
    void TearDown() override { fs::remove_all(map); }

    std::string Pad(const char* naam) const { return (map / naam).string(); }
    void Schrijf(const char* naam, const std::string& inhoud) const
    {
        std::ofstream(map / naam, std::ios::binary) << inhoud;
    }
    std::string Inhoud(const char* naam) const
    {
        std::ifstream in(map / naam, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    vdl::ProjectData Project() const
    {
        // Any error or warning while the project is read back fails the test.
        struct Stil : vdl::Meldingen {
            void Fout(const std::string& t) override { ADD_FAILURE() << t; }
            void Waarschuwing(const std::string& t) override { ADD_FAILURE() << t; }
        } meldingen;
        vdl::ProjectData data;
        vdl::DocumentStatus document;
        EXPECT_TRUE(vdl::DataBestandOpenen(Pad("project.vdl"), data, document, meldingen));
        return data;
    }
    int Voer(std::string& regel, std::string& fout) const
    {
        std::ostringstream uit, foutStroom;
        // Both streams are captured in full, and the exit code is returned for the caller to
        // check.
        const int code = vdl::TellingInProject(verzoek, ',', uit, foutStroom);
        regel = uit.str();
        fout = foutStroom.str();
        return code;
    }

    fs::path map;
    vdl::TellingVerzoek verzoek;
};

TEST_F(TellingInProject, HetSpitsuurGaatInHetActieveScenario)
{
    std::string regel, fout;
    ASSERT_EQ(Voer(regel, fout), 0) << fout;
    EXPECT_EQ(fout, "");
    // By default the peak hour goes into the active scenario "Ochtend". The intensities run from
    // R1 to R12, and the modules filled are Harders and Brilon.
    EXPECT_EQ(regel,
              "{\"Telling\": \"" + Pad("telling.csv") + "\", \"Project\": \"" + Pad("project.vdl") +
                  "\", \"Scenario\": \"Ochtend\", \"Uur\": \"donderdag 12-3-2026 van 07.30 tot 08.30 uur\", "
                  "\"Spitsuur\": true, \"Totaal\": \"69,0\", \"Spitsuurfactor\": \"0,84\", "
                  "\"Intensiteiten\": [50, 10, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0], "
                  "\"Fietsen\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], \"Modules\": [\"Harders\", \"Brilon\"]}\n");
    const vdl::ProjectData data = Project();
    EXPECT_EQ(data.ActiefScenario, 0u);
    EXPECT_EQ(data.HardersIntenDS1, 50);
    EXPECT_EQ(data.BrilonIntenR7, 9);
    EXPECT_EQ(data.HardersTelling, "donderdag 12-3-2026 van 07.30 tot 08.30 uur");
    // The second scenario keeps its 111, so only the active one was written.
    EXPECT_EQ(vdl::MetActiefScenario(data, 1).HardersIntenDS1, 111);
}

TEST_F(TellingInProject, EenGekozenUurEnKolommenInEenNieuwScenario)
{
    // The R1 column counts as buses on stream 3. From 07:00 that gives (10 + 20) × 2 = 60 pae, the
    // largest half hour is 40 and the factor is 60 / (2 × 40) = 0,75.
    verzoek.Kolommen = "R1=R3:bus";
    verzoek.Uur = "7.00";
    // A name that is not in the list adds a third scenario, which becomes the active one.
    verzoek.Scenario = "Telling ochtend";
    verzoek.Modules = "harders";
    std::string regel, fout;
    ASSERT_EQ(Voer(regel, fout), 0) << fout;
    EXPECT_NE(regel.find("\"Scenario\": \"Telling ochtend\", \"Uur\": \"donderdag 12-3-2026 van 07.00 tot 08.00 uur\", "
                         "\"Spitsuur\": false, \"Totaal\": \"60,0\", \"Spitsuurfactor\": \"0,75\""),
              std::string::npos)
        << regel;
    const vdl::ProjectData data = Project();
    ASSERT_EQ(data.Scenarios.size(), 3u);
    EXPECT_EQ(data.ActiefScenario, 2u);
    EXPECT_EQ(data.HardersIntenDS3, 60);  // (10 + 20) buses of 2 pae
    EXPECT_EQ(data.HardersIntenDS1, 0);   // the count is the hour's whole demand: no column, no traffic
    EXPECT_EQ(data.BrilonIntenR3, 0);     // Brilon/Stuwe was not ticked
    EXPECT_EQ(vdl::MetActiefScenario(data, 0).HardersIntenDS1, 111);
}

TEST_F(TellingInProject, EenBestaandScenarioDatNietActiefIs)
{
    // "2" picks the second scenario "Avond" by number. It is filled with 50, while the active
    // first scenario and its 111 are left alone.
    verzoek.Scenario = "2";
    std::string regel, fout;
    ASSERT_EQ(Voer(regel, fout), 0) << fout;
    EXPECT_NE(regel.find("\"Scenario\": \"Avond\""), std::string::npos) << regel;
    const vdl::ProjectData data = Project();
    EXPECT_EQ(data.ActiefScenario, 0u);
    EXPECT_EQ(data.HardersIntenDS1, 111);
    EXPECT_EQ(vdl::MetActiefScenario(data, 1).HardersIntenDS1, 50);
}

TEST_F(TellingInProject, WatNietKanLaatHetProjectStaan)
{
    // The project bytes are captured once, so every failing case can be compared against them.
    const std::string project = Inhoud("project.vdl");
    vdl::ProjectData beschadigd;
    ASSERT_EQ(vdl::VoegScenarioToe(beschadigd, "Tweede"), "");
    std::string kapot = vdl::ProjectBestandTekst(beschadigd, ',');
    // Removes the 16-character header of the second scenario, so the file cannot be read
    // completely.
    kapot.erase(kapot.find("[**Scenario 2**]"), 16);
    Schrijf("kapot.vdl", kapot);

    struct Geval {
        const char* naam;
        std::function<void(vdl::TellingVerzoek&)> wijzig;
        int code;
        std::string melding;  // the last line on standard error
    };
    // Cases expect code 2 when a count or project file cannot be opened or read, and 1 when an
    // option does not fit the count or the project.
    const std::vector<Geval> gevallen = {
        {"telling ontbreekt", [&](auto& v) { v.Telling = Pad("geen.csv"); }, 2,
         "Kan telling \"" + Pad("geen.csv") + "\" niet openen."},
        {"telling onjuist",
         [&](auto& v) {
             Schrijf("fout.csv", "Tijd;R1\n07:00;1\n07:30;-1\n");
             v.Telling = Pad("fout.csv");
         },
         2,
         "Telling \"" + Pad("fout.csv") +
             "\": rij 3, kolom 2: \"-1\" is negatief; een telling is een geheel aantal van 0 of meer."},
        {"onbekende kolom", [](auto& v) { v.Kolommen = "Bus=1"; }, 1,
         "--kolommen: de telling heeft geen kolom \"Bus\"."},
        {"geen kolom met een richting",
         [&](auto& v) {
             Schrijf("auto.csv", "Tijd;Auto;Vracht\n07:00-08:00;1;2\n");
             v.Telling = Pad("auto.csv");
         },
         1,
         "Geen kolom van de telling hoort bij een richting; geef met --kolommen op welke kolom bij welke richting "
         "hoort, zoals --kolommen \"Auto R1=1:licht,Vracht R1=1:zwaar\"."},
        {"uur buiten de telling", [](auto& v) { v.Uur = "08:30"; }, 1,
         "Geen heel uur van de telling begint om 08:30; de telling loopt van 07:00 tot 09:00 in intervallen van 30 "
         "minuten."},
        {"geen tijd", [](auto& v) { v.Uur = "half acht"; }, 1,
         "\"half acht\" na --uur is geen tijd; schrijf zoals 07:15."},
        {"Slop zonder etmaal", [](auto& v) { v.Modules = "Slop"; }, 1,
         "De telling beslaat 2 uur; de etmaalintensiteiten van Slop vragen een telling van precies 24 uur."},
        {"onbekende module", [](auto& v) { v.Modules = "Harders,Akcelik"; }, 1,
         "\"Akcelik\" in --modules is geen module die een telling neemt; kies Harders, Brilon of Slop."},
        {"alle scenario's", [](auto& v) { v.Scenario = "alle"; }, 1,
         "Een telling gaat in een scenario: noem na --scenario een scenario of de naam van een nieuw."},
        {"scenario buiten de lijst", [](auto& v) { v.Scenario = "7"; }, 1,
         "Bestand \"" + Pad("project.vdl") +
             "\" heeft geen scenario 7. Het heeft de scenario's 1 \"Ochtend\", 2 \"Avond\"."},
        {"project ontbreekt", [&](auto& v) { v.Project = Pad("geen.vdl"); }, 2,
         "Het project \"" + Pad("geen.vdl") + "\" is niet gewijzigd."},
        {"project met een beschadigd scenariodeel", [&](auto& v) { v.Project = Pad("kapot.vdl"); }, 2,
         "Het project \"" + Pad("kapot.vdl") + "\" is niet gewijzigd: het werd niet volledig gelezen."},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // The request is restored after each case, so one change never carries into the next;
        // files that a case writes stay in the directory.
        const vdl::TellingVerzoek basis = verzoek;
        geval.wijzig(verzoek);
        std::string regel, fout;
        EXPECT_EQ(Voer(regel, fout), geval.code);
        EXPECT_EQ(regel, "");
        ASSERT_FALSE(fout.empty());
        // Searching back from the second-to-last character skips the final newline, so the
        // substring is the last line. With only one line, `rfind` gives npos, and adding 1 wraps
        // that to 0, which selects the whole text.
        EXPECT_EQ(fout.substr(fout.rfind('\n', fout.size() - 2) + 1), geval.melding + "\n");
        EXPECT_EQ(Inhoud("project.vdl"), project);
        // The damaged project must stay unchanged as well, even when it was only the target of a
        // failed read.
        EXPECT_EQ(Inhoud("kapot.vdl"), kapot);
        verzoek = basis;
    }
}

}  // namespace
