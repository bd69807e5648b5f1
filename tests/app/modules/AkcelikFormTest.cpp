/*
 * Tests the delay-formula dialog. It loads five numeric inputs and three texts from the project
 * and computes eight results whenever its page "Rekenen" is shown. It warns when green time
 * exceeds the cycle or when traffic reaches K. Changes reach the project only on OK. Results are
 * compared with worked figures and, for random projects, with the command-line calculation of the
 * same saved file. Results come from the spin edits as they stand, so leaving the page and showing
 * "Rekenen" again is what recomputes them.
 */
#include "app/modules/ModuleTestHulp.h"

#include "modules/AkcelikForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <random>

namespace {

// Zero-based index of "Rekenen". Selecting it runs the calculation.
constexpr int RekenPagina = 2;

// The value labels of the page "Rekenen" and the keys under which
// `vandrelo --bereken` prints the same figures.
const struct {
    const char* label;
    const char* sleutel;
} Uitkomsten[] = {
    {"Label14", "AfrijcapaciteitPerSec"}, {"Label17", "Belastingsgraad"},
    {"Label20", "AandeelGroen"},          {"Label23", "Prestatie"},
    {"Label26", "Verzadigingsgraad"},     {"Label32", "VerzadigingsgraadX0"},
    {"Label35", "OverflowQueue"},         {"Label21", "WachttijdPerVoertuig"},
};

// Tf defaults to 1, the lowest value SpinEdit5 accepts.
vdl::ProjectData AkcelikProject(int K, int I, int C, int Geff, int Tf = 1)
{
    vdl::ProjectData data;
    data.AkcelikK = K;
    data.AkcelikI = I;
    data.AkcelikC = C;
    data.AkcelikGeff = Geff;
    data.AkcelikTf = Tf;
    return data;
}

// Signal groups as an engineer might enter them, zeros and an oversaturated
// group now and then included.
vdl::ProjectData WillekeurigProject(std::mt19937& toeval)
{
    const auto getal = [&](int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(toeval); };
    vdl::ProjectData data =
        AkcelikProject(getal(0, 80) * 50, getal(0, 300) * 10, getal(0, 150), getal(0, 150), getal(1, 4));
    data.Omschrijving = "Kruispunt " + std::to_string(getal(1, 999));
    data.AkcelikStraatnaam = "Hoofdstraat, signaalgroep " + std::to_string(getal(1, 12));
    data.AkcelikTelling = "dinsdag " + std::to_string(getal(1, 28)) + "-3-2026";
    return data;
}

}  // namespace

class AkcelikDialoog : public ModuleDialoogTest<TAkcelikForm> {
public:
    // QTabWidget emits no change when the index is already current. Tests therefore leave the page
    // before calling this whenever a fresh calculation is needed.
    void Rekenen() { PageControl()->setCurrentIndex(RekenPagina); }
    QSpinBox* Spin(const char* naam) { return Control<QSpinBox>(&FForm, naam); }
};

TEST_F(AkcelikDialoog, ToontHetProjectInDeVolgordeVanDeInvoer)
{
    vdl::ProjectData data = AkcelikProject(1800, 855, 60, 30, 2);
    data.Omschrijving = "Kruispunt Kerkweg / Dorpsstraat";
    data.AkcelikStraatnaam = "Kerkweg, signaalgroep 2";
    data.AkcelikTelling = "dinsdag 3-3-2026";
    Openen(data);
    EXPECT_EQ(FForm.windowTitle(), "Wachttijdformule van Akçelik");
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit1")->text(), "Kruispunt Kerkweg / Dorpsstraat");
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit2")->text(), "Kerkweg, signaalgroep 2");
    EXPECT_EQ(Control<QLineEdit>(&FForm, "Edit6")->text(), "dinsdag 3-3-2026");
    // Invoer() reads the five numeric inputs back as one record.
    const vdl::AkcelikInvoer invoer = FForm.Invoer();
    EXPECT_EQ(invoer.K, 1800);
    EXPECT_EQ(invoer.I, 855);
    EXPECT_EQ(invoer.C, 60);
    EXPECT_EQ(invoer.Geff, 30);
    EXPECT_EQ(invoer.Tf, 2);
    EXPECT_FALSE(FForm.FormulierGewijzigd());
    EXPECT_EQ(FForm.focusWidget(), Control<QPushButton>(&FForm, "Button1"));
}

// The figures of the delay formula's worked examples, from the spin edits
// as they stand, whether or not they were confirmed.
TEST_F(AkcelikDialoog, RekentDeVoorbeeldenUitDeSpinEdits)
{
    // Saturation is I·C/(K·Geff). For example, 855·60/(1800·30) = 51300/54000 gives 0,95.
    // 10·70/(2000·14) = 700/28000 = 0.025 lies exactly halfway between two hundredths and must
    // show as 0,02.
    const struct {
        int K, I, C, Geff;
        const char* label;
        const char* tekst;
    } gevallen[] = {
        {1800, 450, 60, 30, "Label21", "10,00"}, {1800, 450, 60, 30, "Label35", "0,00"},
        {1800, 855, 60, 30, "Label21", "38,42"}, {1800, 855, 60, 30, "Label35", "6,03"},
        {1800, 855, 60, 30, "Label26", "0,95"},  {2000, 10, 70, 14, "Label26", "0,02"},
    };
    Openen({});
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.label);
        // Leaving the page first makes Rekenen() a real page change on every pass.
        PageControl()->setCurrentIndex(0);
        Spin("SpinEdit1")->setValue(geval.K);
        Spin("SpinEdit2")->setValue(geval.I);
        Spin("SpinEdit3")->setValue(geval.C);
        Spin("SpinEdit4")->setValue(geval.Geff);
        Rekenen();
        EXPECT_EQ(Label(geval.label), geval.tekst);
    }
    EXPECT_EQ(Project().AkcelikI, 0) << "computing stores nothing";
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

TEST_F(AkcelikDialoog, EenNulInDeInvoerGeeftOveralNul)
{
    // Each input is set to zero in turn, on a project that first gives 38,42. Every result must
    // then drop to a bare "0", not "0,00".
    for (const char* spin : {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4"}) {
        SCOPED_TRACE(spin);
        Openen(AkcelikProject(1800, 855, 60, 30));
        Rekenen();
        ASSERT_EQ(Label("Label21"), "38,42");
        PageControl()->setCurrentIndex(1);
        Spin(spin)->setValue(0);
        Rekenen();
        for (const auto& uitkomst : Uitkomsten)
            EXPECT_EQ(Label(uitkomst.label), "0") << uitkomst.label;
    }
}

TEST_F(AkcelikDialoog, MeldingenBijHetTonenVanRekenen)
{
    const QString groentijd = "Effectieve groentijd is groter dan de cyclustijd.";
    const QString verzadigd = "De intensiteit is gelijk aan of groter dan de afrijcapaciteit.";
    const struct {
        const char* wat;
        vdl::ProjectData data;
        QStringList meldingen;
        const char* aandeelGroen;
    } gevallen[] = {
        {"groentijd gelijk aan cyclustijd", AkcelikProject(1800, 450, 60, 60), {}, "1,00"},
        {"groentijd een seconde langer", AkcelikProject(1800, 450, 60, 61), {groentijd}, "1,02"},
        {"intensiteit gelijk aan afrijcapaciteit", AkcelikProject(1800, 1800, 60, 30), {verzadigd}, "0"},
        {"beide", AkcelikProject(1800, 2000, 60, 90), {groentijd, verzadigd}, "0"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        Openen(geval.data);
        // Only messages added after loading are counted.
        const qsizetype voor = FMeldingen.Meldingen().size();
        // Each showing of the page checks again.
        for (int keer = 0; keer < 2; ++keer) {
            PageControl()->setCurrentIndex(1);
            Rekenen();
        }
        const QList<EVcl::Melding> meldingen = FMeldingen.Meldingen().mid(voor);
        // Two showings give each message twice in the listed order, hence the index modulo the
        // count.
        ASSERT_EQ(meldingen.size(), 2 * geval.meldingen.size());
        for (qsizetype k = 0; k < meldingen.size(); ++k) {
            const EVcl::Melding& melding = meldingen[k];
            EXPECT_EQ(melding.soort, EVcl::Fout);
            EXPECT_EQ(melding.caption, "Vandrelo");
            EXPECT_EQ(melding.title, "");
            EXPECT_EQ(melding.msg, geval.meldingen[k % geval.meldingen.size()]);
            EXPECT_EQ(melding.knoppen, QStringList{"&OK"});
        }
        // The calculation still runs after the message.
        EXPECT_EQ(Label("Label20"), geval.aandeelGroen);
    }
}

// A dialog opened on its page "Rekenen" shows the results of the project it
// just loaded, not of the one before.
TEST_F(AkcelikDialoog, OpenenOpRekenenToontHetGeladenProject)
{
    Openen(AkcelikProject(1800, 450, 60, 30));
    Rekenen();
    ASSERT_EQ(Label("Label21"), "10,00");
    // Openen on the same dialog keeps "Rekenen" as the current page, and the results must already
    // belong to the new project.
    Openen(AkcelikProject(1800, 855, 60, 30));
    EXPECT_EQ(PageControl()->currentIndex(), RekenPagina);
    EXPECT_EQ(Label("Label21"), "38,42");
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());

    // The check of the page speaks once, over the opened dialog.
    Openen(AkcelikProject(1800, 450, 60, 61));
    EXPECT_EQ(Label("Label20"), "1,02");
    // The green-time message comes once, for the load, and not again for a page change.
    ASSERT_EQ(FMeldingen.Meldingen().size(), 1);
    EXPECT_EQ(FMeldingen.Meldingen()[0].msg, "Effectieve groentijd is groter dan de cyclustijd.");
}

TEST_F(AkcelikDialoog, GrenzenEnStappenVanDeSpinEdits)
{
    const struct {
        const char* naam;
        int minimum;
        int stap;
    } spins[] = {{"SpinEdit1", 0, 50},
                 {"SpinEdit2", 0, 10},
                 {"SpinEdit3", 0, 1},
                 {"SpinEdit4", 0, 1},
                 {"SpinEdit5", 1, 1}};
    for (const auto& s : spins) {
        SCOPED_TRACE(s.naam);
        EXPECT_EQ(Spin(s.naam)->minimum(), s.minimum);
        // All five spins share this upper bound; only minimum and step differ.
        EXPECT_EQ(Spin(s.naam)->maximum(), 99999999);
        EXPECT_EQ(Spin(s.naam)->singleStep(), s.stap);
    }
}

// For many project files: every label equals what `vandrelo --bereken`
// prints for the file, the messages are the ones it lists, and OK without a
// change gives back the same project and a clean document.
TEST_F(AkcelikDialoog, AlsDeOpdrachtregelEnOkLaatHetProjectGelijk)
{
    QTemporaryDir map;
    // A fixed seed makes the 200 random projects the same on every run.
    std::mt19937 toeval(20260311);
    for (int n = 0; n < 200; ++n) {
        const vdl::ProjectData data = WillekeurigProject(toeval);
        SCOPED_TRACE(testing::Message() << "K=" << data.AkcelikK << " I=" << data.AkcelikI << " C=" << data.AkcelikC
                                        << " Geff=" << data.AkcelikGeff << " Tf=" << data.AkcelikTf);
        // The returned object holds the command line's result for the saved file. The per-result
        // texts are under "Akcelik", keyed as in Uitkomsten, and the message texts are under
        // "Meldingen".
        const QJsonObject regel = BerekenRegelVanBestand(data, map.filePath("akcelik.vdl"));
        const QJsonObject verwacht = regel.value("Akcelik").toObject();
        // The global project is cleared before reading, so only what the file holds is loaded.
        Project() = {};
        ASSERT_TRUE(DataBestandOpenen(map.filePath("akcelik.vdl").toStdString(), Project(), Document()));
        OpenenZoalsHetIs();
        // Only messages raised by this pass's calculation are compared.
        const qsizetype voor = FMeldingen.Meldingen().size();
        Rekenen();
        for (const auto& uitkomst : Uitkomsten)
            EXPECT_EQ(Label(uitkomst.label), verwacht.value(uitkomst.sleutel).toString()) << uitkomst.label;
        EXPECT_EQ(MeldingTeksten(voor), regel.value("Meldingen").toVariant().toStringList());

        OkLaatHetProjectGelijk(data, "Akcelik");
        // Going back to the first page makes the next Rekenen() a page change again.
        PageControl()->setCurrentIndex(0);
    }
}

TEST_F(AkcelikDialoog, ElkeWijzigingSlaatOpEnMarkeertHetDocument)
{
    // Each expected number is one spin step from the starting project: K 1900 + 50, I 0 + 10, C 90
    // − 1, Geff 15 + 1 and Tf 1 + 1. The newline set into Edit2 is stored as a space.
    ElkeWijzigingSlaatOp(
        {
            {"Edit1", [](QWidget* f) { QTest::keyClicks(Control<QLineEdit>(f, "Edit1"), " Noord"); },
             [](const vdl::ProjectData& p) {
                 return p.Omschrijving == "Kruispunt Straat1 / Straat2 in Demodorp Noord";
             }},
            {"Edit2", [](QWidget* f) { Control<QLineEdit>(f, "Edit2")->setText("Kerkweg\nsg 3"); },
             [](const vdl::ProjectData& p) { return p.AkcelikStraatnaam == "Kerkweg sg 3"; }},
            {"Edit6", [](QWidget* f) { Control<QLineEdit>(f, "Edit6")->setText("maandag"); },
             [](const vdl::ProjectData& p) { return p.AkcelikTelling == "maandag"; }},
            {"SpinEdit1", [](QWidget* f) { Control<QSpinBox>(f, "SpinEdit1")->stepUp(); },
             [](const vdl::ProjectData& p) { return p.AkcelikK == 1950; }},
            {"SpinEdit2", [](QWidget* f) { Control<QSpinBox>(f, "SpinEdit2")->stepUp(); },
             [](const vdl::ProjectData& p) { return p.AkcelikI == 10; }},
            {"SpinEdit3", [](QWidget* f) { Control<QSpinBox>(f, "SpinEdit3")->stepDown(); },
             [](const vdl::ProjectData& p) { return p.AkcelikC == 89; }},
            {"SpinEdit4", [](QWidget* f) { Control<QSpinBox>(f, "SpinEdit4")->stepUp(); },
             [](const vdl::ProjectData& p) { return p.AkcelikGeff == 16; }},
            {"SpinEdit5", [](QWidget* f) { Control<QSpinBox>(f, "SpinEdit5")->stepUp(); },
             [](const vdl::ProjectData& p) { return p.AkcelikTf == 2; }},
        },
        "Akcelik");
}

TEST_F(AkcelikDialoog, EenWaardeGewijzigdEnTerugIsGeenWijziging)
{
    Openen({});
    // Stepping up and then down leaves the value equal, so OK finds no change. The document still
    // records this dialog as its report subject.
    Spin("SpinEdit1")->stepUp();
    Spin("SpinEdit1")->stepDown();
    Ok();
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "Akcelik");
}

TEST_F(AkcelikDialoog, AnnulerenSlaatNietsOp)
{
    Openen({});
    Spin("SpinEdit2")->setValue(500);
    Control<QLineEdit>(&FForm, "Edit2")->setText("Kerkweg");
    Annuleren();
    EXPECT_EQ(FForm.result(), QDialog::Rejected);
    // Cancel leaves a project equal to a default one and sets no report subject.
    EXPECT_TRUE(Project() == vdl::ProjectData{});
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "");
}
