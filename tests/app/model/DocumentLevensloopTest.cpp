#include "app/shell/HoofdFormOmgeving.h"

#include "model/DocumentRegels.h"
#include "model/ProjectBestandFormaat.h"

#include <QFileInfo>
#include <QMdiSubWindow>

namespace {

const QString Filter = QStringLiteral("Vandrelo-bestanden (*.vdl);;Alle bestanden (*)");
const QString StandaardOmschrijving = QStringLiteral("Kruispunt Straat1 / Straat2 in Demodorp");

QByteArray Inhoud(const QString& naam)
{
    QFile bestand(naam);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// Every field of the open project, as the project file would hold it.
std::string Velden()
{
    return vdl::ProjectBestandTekst(Project(), ',');
}

}  // namespace

class Levensloop : public HoofdFormTest {
protected:
    // A started main window with an unsaved change in the project.
    void StartGewijzigd()
    {
        Start();
        Project().Omschrijving = "Kruising Dorpsstraat / Kerkweg";
        Document().BestandGewijzigd = true;
        FHoofd->InMenuChecken();
    }

    void VerwachtOpslaanVraag(const EVcl::Melding& melding, const QString& naam)
    {
        EXPECT_EQ(melding.soort, EVcl::Bevestiging);
        EXPECT_EQ(melding.caption, "Vandrelo");
        EXPECT_EQ(melding.title, "Bestand opslaan?");
        EXPECT_EQ(melding.msg, "Bestand \"" + naam + "\" is gewijzigd.");
        EXPECT_EQ(melding.knoppen, QStringList({"&Opslaan", "&Niet opslaan", "&Annuleren"}));
        EXPECT_EQ(melding.standaardKnop, EVcl::KnopJa);
    }

    void VerwachtNieuwDocument()
    {
        EXPECT_EQ(QString::fromStdString(Project().Omschrijving), StandaardOmschrijving);
        EXPECT_EQ(Document().BestandsNaam, "Nieuw.vdl");
        EXPECT_FALSE(Document().BestandGewijzigd);
        EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Nieuw.vdl");
        EXPECT_FALSE(Ingeschakeld("ActionBestandOpslaan"));
    }

    void VerwachtOngewijzigdGewijzigd()
    {
        EXPECT_EQ(Project().Omschrijving, "Kruising Dorpsstraat / Kerkweg");
        EXPECT_TRUE(Document().BestandGewijzigd);
        EXPECT_TRUE(Ingeschakeld("ActionBestandOpslaan"));
    }
};

TEST_F(Levensloop, NieuwZonderWijzigingenVraagtNiets)
{
    Start();
    Project().Omschrijving = "iets";
    EXPECT_TRUE(FHoofd->Levensloop().NieuwBestandMaken());
    EXPECT_TRUE(FMeldingen.isEmpty());
    VerwachtNieuwDocument();
}

TEST_F(Levensloop, NieuwMetWijzigingenNietOpslaanLaatZeVallen)
{
    StartGewijzigd();
    FAntwoorden = {EVcl::MrNo};
    Kies("ActionBestandNieuw");
    ASSERT_EQ(FMeldingen.size(), 1);
    VerwachtOpslaanVraag(FMeldingen[0], "Nieuw.vdl");
    EXPECT_EQ(FOpslaanDialogen, 0);
    VerwachtNieuwDocument();
}

TEST_F(Levensloop, NieuwAnnulerenOfVraagSluitenHoudtHetDocument)
{
    StartGewijzigd();
    FAntwoorden = {EVcl::MrCancel};
    EXPECT_FALSE(FHoofd->Levensloop().NieuwBestandMaken());
    VerwachtOngewijzigdGewijzigd();
}

TEST_F(Levensloop, NieuwOpslaanVanNaamloosDocumentVraagtEenNaam)
{
    StartGewijzigd();
    FAntwoorden = {EVcl::MrYes};
    FOpslaanKeuze = Pad("kruising");
    EXPECT_TRUE(FHoofd->Levensloop().NieuwBestandMaken());
    EXPECT_EQ(FOpslaanDialogen, 1);
    EXPECT_TRUE(Inhoud(Pad("kruising.vdl")).contains("Omschrijving=Kruising Dorpsstraat / Kerkweg"));
    VerwachtNieuwDocument();
}

TEST_F(Levensloop, NieuwOpslaanMaarOpslaanAlsGeannuleerdBreektAf)
{
    StartGewijzigd();
    FAntwoorden = {EVcl::MrYes};
    FOpslaanKeuze.clear();
    EXPECT_FALSE(FHoofd->Levensloop().NieuwBestandMaken());
    EXPECT_EQ(FOpslaanDialogen, 1);
    VerwachtOngewijzigdGewijzigd();
}

TEST_F(Levensloop, NieuwOpslaanVanBenoemdDocumentSchrijftZonderDialoog)
{
    StartGewijzigd();
    Document().BestandsNaam = Pad("kruising.vdl").toStdString();
    FAntwoorden = {EVcl::MrYes};
    EXPECT_TRUE(FHoofd->Levensloop().NieuwBestandMaken());
    VerwachtOpslaanVraag(FMeldingen[0], Pad("kruising.vdl"));
    EXPECT_EQ(FOpslaanDialogen, 0);
    EXPECT_TRUE(Inhoud(Pad("kruising.vdl")).contains("Omschrijving=Kruising Dorpsstraat / Kerkweg"));
    VerwachtNieuwDocument();
}

TEST_F(Levensloop, MisluktOpslaanInDeVraagBreektNieuwAf)
{
    StartGewijzigd();
    Document().BestandsNaam = Pad("bestaat-niet/kruising.vdl").toStdString();
    FAntwoorden = {EVcl::MrYes};
    EXPECT_FALSE(FHoofd->Levensloop().NieuwBestandMaken());
    ASSERT_EQ(FMeldingen.size(), 2);
    EXPECT_EQ(FMeldingen[1].soort, EVcl::Fout);
    VerwachtOngewijzigdGewijzigd();
    EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), Pad("bestaat-niet/kruising.vdl"));
}

TEST_F(Levensloop, NieuwLaatDeModulesHerladenEnRekenenInHunVolgorde)
{
    Start();
    QStringList stappen;
    for (const QString module : {"Slop", "Harders", "Brilon", "Akcelik", "Oversteekbaarheid"}) {
        FHoofd->Levensloop().KoppelModule(module, {[&stappen, module] { stappen << "tab " + module; },
                                      [&stappen, module] { stappen << "laad " + module; },
                                      [&stappen, module] { stappen << "reken " + module; }});
    }
    FHoofd->Levensloop().NieuwBestandMaken();
    const QStringList tabStappen = stappen.filter("tab ");
    EXPECT_EQ(tabStappen.size(), 5);
    EXPECT_EQ(stappen.mid(5), QStringList({"laad Slop", "laad Harders", "laad Akcelik", "laad Brilon", "reken Harders",
                                           "reken Slop", "reken Akcelik", "reken Brilon"}));
}

TEST_F(Levensloop, NieuwSluitRapportVenstersEnVergeetDeRapportModule)
{
    Start();
    FHoofd->KoppelActie("ActionRapportAfdrukvoorbeeld", [] {});
    Document().RapportModule = "Slop";
    FHoofd->RapportVensterToevoegen(new QWidget);
    FHoofd->InMenuChecken();
    EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));
    EXPECT_TRUE(Ingeschakeld("ActionRapportSluiten"));

    FHoofd->Levensloop().NieuwBestandMaken();
    EXPECT_FALSE(FHoofd->RapportVensterOpen());
    EXPECT_TRUE(Document().RapportModule.empty());
    EXPECT_FALSE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));
    EXPECT_FALSE(Ingeschakeld("ActionRapportSluiten"));
}

TEST_F(Levensloop, OpenenVervangtEerstDoorNieuwEnLeestDanHetGekozenBestand)
{
    const QString naam = Pad("Dorpsstraat.vdl");
    SchrijfProject(naam, "Kruispunt Dorpsstraat");
    StartGewijzigd();
    FHoofd->KoppelActie("ActionRapportAfdrukvoorbeeld", [] {});
    Document().RapportModule = "Harders";
    FAntwoorden = {EVcl::MrNo};
    FOpenKeuze = naam;
    Kies("ActionBestandOpenen");

    ASSERT_EQ(FMeldingen.size(), 1);
    VerwachtOpslaanVraag(FMeldingen[0], "Nieuw.vdl");
    EXPECT_EQ(FDialoogFilters, QStringList({Filter}));
    EXPECT_EQ(Project().Omschrijving, "Kruispunt Dorpsstraat");
    EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), naam);
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Dorpsstraat.vdl");
    EXPECT_FALSE(Ingeschakeld("ActionBestandOpslaan"));
    EXPECT_FALSE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));
}

// An open that stops halfway changes nothing: the open project keeps every
// field, its name, its modified state, its report and its title, so that a
// later save cannot write a mix of two projects into its file.
TEST_F(Levensloop, MisluktOpenenLaatHetOpenProjectOngemoeid)
{
    const QString open = Pad("Kerkweg.vdl");
    SchrijfProject(open, "Kruispunt Kerkweg");
    const struct {
        const char* wat;
        QByteArray regel;
        QByteArray wordt;
        bool foutMelding;
    } gevallen[] = {
        {"geen geheel getal bij Harders", "HardersIntenDS3=0", "HardersIntenDS3=12,5", true},
        {"geen getal bij Oversteekbaarheid", "OverstBreedteRijbaan=0", "OverstBreedteRijbaan=3,5m", true},
        {"versie 0", "Bestandsversie=100", "Bestandsversie=0", true},
        {"versie onder 0", "Bestandsversie=100", "Bestandsversie=-1", false},
        {"bestand bestaat niet", "", "", true},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const QString fout = Pad("fout.vdl");
        QFile::remove(fout);
        if (!geval.regel.isEmpty()) {
            QByteArray inhoud = Inhoud(open);
            ASSERT_TRUE(inhoud.contains(geval.regel + "\r\n"));
            inhoud.replace(geval.regel + "\r\n", geval.wordt + "\r\n");
            QFile bestand(fout);
            ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
            bestand.write(inhoud);
        }

        Start();
        ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(open));
        Project().BijlageTitel = "Kruispunt Kerkweg, ochtendspits";
        Document().BestandGewijzigd = true;
        Document().RapportModule = "Slop";
        FHoofd->KoppelActie("ActionRapportAfdrukvoorbeeld", [] {});
        FHoofd->InMenuChecken();
        const std::string velden = Velden();

        FMeldingen.clear();
        FAntwoorden = {EVcl::MrNo};
        FOpenKeuze = fout;
        Kies("ActionBestandOpenen");

        ASSERT_EQ(FMeldingen.size(), geval.foutMelding ? 2 : 1);
        VerwachtOpslaanVraag(FMeldingen[0], open);
        if (geval.foutMelding) {
            EXPECT_EQ(FMeldingen[1].soort, EVcl::Fout);
        }
        EXPECT_EQ(Velden(), velden);
        EXPECT_EQ(Project().Omschrijving, "Kruispunt Kerkweg");
        EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), open);
        EXPECT_TRUE(Document().BestandGewijzigd);
        EXPECT_EQ(Document().RapportModule, "Slop");
        EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Kerkweg.vdl");
        EXPECT_TRUE(Ingeschakeld("ActionBestandOpslaan"));
        EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));

        // Saving now writes the open project alone.
        FMeldingen.clear();
        Kies("ActionBestandOpslaan");
        EXPECT_TRUE(FMeldingen.isEmpty());
        ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(open));
        EXPECT_EQ(Velden(), velden);
        FHoofd.reset();
    }
}

// A newer version warns and is still read.
TEST_F(Levensloop, NieuwereVersieWaarschuwtEnOpentToch)
{
    const QString naam = Pad("Nieuwer.vdl");
    SchrijfProject(naam, "Kruispunt uit de toekomst");
    QByteArray inhoud = Inhoud(naam);
    inhoud.replace("Bestandsversie=100\r\n", "Bestandsversie=101\r\n");
    QFile bestand(naam);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
    bestand.close();

    StartGewijzigd();
    FAntwoorden = {EVcl::MrNo};
    FOpenKeuze = naam;
    Kies("ActionBestandOpenen");
    ASSERT_EQ(FMeldingen.size(), 2);
    EXPECT_EQ(FMeldingen[1].soort, EVcl::Waarschuwing);
    EXPECT_EQ(Project().Omschrijving, "Kruispunt uit de toekomst");
    EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), naam);
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Nieuwer.vdl");
}

TEST_F(Levensloop, OpenenGeannuleerdLaatHetNieuweDocumentStaan)
{
    StartGewijzigd();
    FAntwoorden = {EVcl::MrNo};
    FOpenKeuze.clear();
    Kies("ActionBestandOpenen");
    EXPECT_EQ(FOpenDialogen, 1);
    VerwachtNieuwDocument();
}

TEST_F(Levensloop, OpenenNaAnnulerenVanDeVraagToontGeenDialoog)
{
    StartGewijzigd();
    FAntwoorden = {EVcl::MrCancel};
    Kies("ActionBestandOpenen");
    EXPECT_EQ(FOpenDialogen, 0);
    VerwachtOngewijzigdGewijzigd();
}

TEST_F(Levensloop, OpslaanVanBenoemdDocumentSchrijftEnMaaktSchoon)
{
    StartGewijzigd();
    Document().BestandsNaam = Pad("kruising.vdl").toStdString();
    Kies("ActionBestandOpslaan");
    EXPECT_EQ(FOpslaanDialogen, 0);
    EXPECT_TRUE(FMeldingen.isEmpty());
    EXPECT_TRUE(Inhoud(Pad("kruising.vdl")).contains("Omschrijving=Kruising Dorpsstraat / Kerkweg"));
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_FALSE(Ingeschakeld("ActionBestandOpslaan"));
}

TEST_F(Levensloop, OpslaanVanNaamloosDocumentIsOpslaanAls)
{
    StartGewijzigd();
    FOpslaanKeuze = Pad("Kerkweg");
    Kies("ActionBestandOpslaan");
    EXPECT_EQ(FDialoogFilters, QStringList({Filter}));
    EXPECT_TRUE(QFileInfo::exists(Pad("Kerkweg.vdl")));
    EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), Pad("Kerkweg.vdl"));
    EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Kerkweg.vdl");
    EXPECT_FALSE(Document().BestandGewijzigd);
    EXPECT_FALSE(Ingeschakeld("ActionBestandOpslaan"));
}

TEST_F(Levensloop, OpslaanAlsGeannuleerdHoudtDeWijzigingen)
{
    StartGewijzigd();
    FOpslaanKeuze.clear();
    Kies("ActionBestandOpslaanAls");
    EXPECT_TRUE(FMeldingen.isEmpty());
    VerwachtOngewijzigdGewijzigd();
    EXPECT_EQ(Document().BestandsNaam, "Nieuw.vdl");
}

TEST_F(Levensloop, OpslaanAlsVoegtVdlHoofdlettergevoeligToe)
{
    StartGewijzigd();
    FOpslaanKeuze = Pad("Kerkweg.VDL");
    Kies("ActionBestandOpslaanAls");
    EXPECT_TRUE(QFileInfo::exists(Pad("Kerkweg.VDL.vdl")));
    EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Kerkweg.VDL.vdl");
}

TEST_F(Levensloop, OverschrijvenAlleenNaJa)
{
    const QString naam = Pad("Kerkweg.vdl");
    const struct {
        int antwoord;
        bool overschreven;
    } gevallen[] = {{EVcl::MrYes, true}, {EVcl::MrNo, false}, {EVcl::MrCancel, false}};
    StartGewijzigd();
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.antwoord);
        SchrijfProject(naam, "Oude inhoud");
        Document().BestandsNaam = "Nieuw.vdl";
        Document().BestandGewijzigd = true;
        FMeldingen.clear();
        FAntwoorden = {geval.antwoord};
        FOpslaanKeuze = naam;
        Kies("ActionBestandOpslaanAls");

        ASSERT_EQ(FMeldingen.size(), 1);
        const EVcl::Melding& vraag = FMeldingen[0];
        EXPECT_EQ(vraag.soort, EVcl::Bevestiging);
        EXPECT_EQ(vraag.caption, "Vandrelo");
        EXPECT_EQ(vraag.title, "Bestand overschrijven?");
        EXPECT_EQ(vraag.msg, "Bestand \"" + naam + "\" bestaat al.");
        EXPECT_EQ(vraag.knoppen, QStringList({"&Overschrijven", "&Niet overschrijven", "&Annuleren"}));
        EXPECT_EQ(vraag.standaardKnop, EVcl::KnopJa);

        EXPECT_EQ(Inhoud(naam).contains("Omschrijving=Kruising Dorpsstraat / Kerkweg"), geval.overschreven);
        EXPECT_EQ(Document().BestandGewijzigd, !geval.overschreven);
        EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), geval.overschreven ? naam : "Nieuw.vdl");
    }
}

TEST_F(Levensloop, AfsluitenMetWijzigingenVraagtEerst)
{
    StartGewijzigd();
    FAntwoorden = {EVcl::MrCancel};
    Kies("ActionBestandAfsluiten");
    ASSERT_EQ(FMeldingen.size(), 1);
    VerwachtOpslaanVraag(FMeldingen[0], "Nieuw.vdl");
    EXPECT_TRUE(FHoofd->isVisible());
    EXPECT_FALSE(QFileInfo::exists(InstellingenBestand()));
    VerwachtOngewijzigdGewijzigd();

    FAntwoorden = {EVcl::MrNo};
    Kies("ActionBestandAfsluiten");
    EXPECT_FALSE(FHoofd->isVisible());
    EXPECT_TRUE(QFileInfo::exists(InstellingenBestand()));
}

TEST_F(Levensloop, AfsluitenMetOpslaanSchrijftHetBestandEerst)
{
    StartGewijzigd();
    Document().BestandsNaam = Pad("kruising.vdl").toStdString();
    FAntwoorden = {EVcl::MrYes};
    EXPECT_TRUE(FHoofd->close());
    EXPECT_TRUE(Inhoud(Pad("kruising.vdl")).contains("Omschrijving=Kruising Dorpsstraat / Kerkweg"));
    EXPECT_FALSE(FHoofd->isVisible());
}

TEST_F(Levensloop, RapportActiesVolgenDeRapportModule)
{
    Start();
    for (const QString actie : {"ActionRapportAfdrukvoorbeeld", "ActionRapportAfdrukken", "ActionRapportExporteren"})
        FHoofd->KoppelActie(actie, [] {});
    for (const char* module : {"", "Slop"}) {
        Document().RapportModule = module;
        FHoofd->InMenuChecken();
        const bool verwacht = *module != '\0';
        EXPECT_EQ(Ingeschakeld("ActionRapportAfdrukvoorbeeld"), verwacht) << module;
        EXPECT_EQ(Ingeschakeld("ActionRapportAfdrukken"), verwacht) << module;
        EXPECT_EQ(Ingeschakeld("ActionRapportExporteren"), verwacht) << module;
    }
}

// The system information window is handed over by the program, not by the main window itself.
TEST_F(Levensloop, ActieZonderVensterIsUitgeschakeld)
{
    Start();
    EXPECT_FALSE(Ingeschakeld("ActionExtraConfiguratiegegevens"));

    // A handler that marks the document and chooses the report, as a module's OK does.
    FHoofd->KoppelActie("ActionExtraConfiguratiegegevens", [] {
        Document().BestandGewijzigd = true;
        Document().RapportModule = "Slop";
    });
    FHoofd->KoppelActie("ActionRapportAfdrukken", [] {});
    EXPECT_TRUE(Ingeschakeld("ActionExtraConfiguratiegegevens"));
    EXPECT_FALSE(Ingeschakeld("ActionRapportAfdrukken"));
    Kies("ActionExtraConfiguratiegegevens");
    EXPECT_TRUE(Ingeschakeld("ActionBestandOpslaan"));
    EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukken"));
}
