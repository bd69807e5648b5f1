/*
 * Tests the document life cycle of the main window: new, open, save, save as, overwrite and close,
 * each with the save question and its answers. Each test also checks how the window title, the
 * modified flag, the report module and the enabled state of menu actions follow. Answers to
 * questions and to file dialogs are set in fixture fields (FAntwoorden, FOpslaanKeuze, FOpenKeuze)
 * before an action is picked with Kies, and every message shown is recorded in FMeldingen. Failed
 * opens are checked against a snapshot of every project field taken with Velden, which shows that
 * the open project stays as it was. Hostile and hand-edited project files show that reading gives
 * either one clear message or a defined value.
 */
#include "GewoneGebruiker.h"
#include "ZonderVastlopen.h"
#include "app/QStringAfdruk.h"
#include "app/shell/HoofdFormOmgeving.h"

#include "model/DocumentRegels.h"
#include "model/ProjectBestandFormaat.h"
#include "model/ProjectVelden.h"
#include "toolkit/DecimaalTeken.h"

#include <QFileInfo>
#include <QMdiSubWindow>

#include <sys/stat.h>

#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The file dialog filter that both the open and the save-as dialogs must receive.
const QString Filter = QStringLiteral("Vandrelo-bestanden (*.vdl);;Alle bestanden (*)");
// The description a new document starts with.
const QString StandaardOmschrijving = QStringLiteral("Kruispunt Straat1 / Straat2 in Demodorp");

QByteArray Inhoud(const QString& naam)
{
    QFile bestand(naam);
    // A missing or unreadable file gives an empty array rather than an error, so callers simply
    // compare contents.
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

// Every field of the open project, as the project file would hold it.
std::string Velden()
{
    // Uses a fixed ',' as decimal sign, so snapshots taken before and after an action compare as
    // text whatever decimal sign is in effect.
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
        // Refreshes the actions' enabled states so that Save is already on before the test acts.
        FHoofd->InMenuChecken();
    }

    void VerwachtOpslaanVraag(const EVcl::Melding& melding, const QString& naam)
    {
        EXPECT_EQ(melding.soort, EVcl::Bevestiging);
        EXPECT_EQ(melding.caption, "Vandrelo");
        EXPECT_EQ(melding.title, "Bestand opslaan?");
        EXPECT_EQ(melding.msg, "Bestand \"" + naam + "\" is gewijzigd.");
        EXPECT_EQ(melding.knoppen, QStringList({"&Opslaan", "&Niet opslaan", "&Annuleren"}));
        // The first of the three buttons, Opslaan, is the default.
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

    // Opens `naam` and changes it without saving, with a report chosen: the
    // open project that a failed open must leave alone. Gives its fields.
    std::string StartMetGewijzigdProject(const QString& naam)
    {
        Start();
        // EXPECT rather than ASSERT, so a failed open is reported while the helper still returns
        // the fields.
        EXPECT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(naam));
        Project().BijlageTitel = "Kruispunt Kerkweg, ochtendspits";
        Document().BestandGewijzigd = true;
        // Choosing Slop and hooking a handler to print preview enables that action, so a failed
        // open that cleared the report would show up as a disabled action.
        Document().RapportModule = vdl::Module::Slop;
        FHoofd->KoppelActie("ActionRapportAfdrukvoorbeeld", [] {});
        FHoofd->InMenuChecken();
        // The snapshot is taken after every change, so it is exactly the state a failed open must
        // keep.
        return Velden();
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
    // Omschrijving changed but the modified flag was not set, so no question is asked and the
    // change is dropped.
    EXPECT_TRUE(FHoofd->Levensloop().NieuwBestandMaken());
    EXPECT_TRUE(FMeldingen.isEmpty());
    VerwachtNieuwDocument();
}

TEST_F(Levensloop, NieuwMetWijzigingenNietOpslaanLaatZeVallen)
{
    StartGewijzigd();
    // MrNo answers the save question with Niet opslaan.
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
    // Cancelling makes New return false and keeps both the text and the modified flag.
    EXPECT_FALSE(FHoofd->Levensloop().NieuwBestandMaken());
    VerwachtOngewijzigdGewijzigd();
}

TEST_F(Levensloop, NieuwOpslaanVanNaamloosDocumentVraagtEenNaam)
{
    StartGewijzigd();
    FAntwoorden = {EVcl::MrYes};
    // The name is chosen without an extension, and the saved file gets .vdl added.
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
    // An empty choice makes the save-as dialog return nothing, as a cancel does, so New stops
    // there.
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
    // The folder does not exist, so the save fails. Its error is the second message, after the
    // question, and New is abandoned with the old name kept.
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
    for (const vdl::Module m : vdl::AlleModules) {
        const QString module = QString::fromUtf8(vdl::ModuleNaam(m));
        // Each module gets three callbacks that record its tab, load and compute steps in the
        // order they run.
        FHoofd->Levensloop().KoppelModule(
            m, {[&stappen, module] { stappen << "tab " + module; }, [&stappen, module] { stappen << "laad " + module; },
                [&stappen, module] { stappen << "reken " + module; }});
    }
    FHoofd->Levensloop().NieuwBestandMaken();
    const QStringList tabStappen = stappen.filter("tab ");
    // There are five tab steps, one per module. The comparison below assumes they come first,
    // followed by loads and then computes.
    EXPECT_EQ(tabStappen.size(), 5);
    // Loading goes Slop, Harders, Akcelik, Brilon, while computing starts with Harders. Only four
    // modules load and compute, although five get a tab.
    EXPECT_EQ(stappen.mid(5), QStringList({"laad Slop", "laad Harders", "laad Akcelik", "laad Brilon", "reken Harders",
                                           "reken Slop", "reken Akcelik", "reken Brilon"}));
}

TEST_F(Levensloop, NieuwSluitRapportVenstersEnVergeetDeRapportModule)
{
    Start();
    FHoofd->KoppelActie("ActionRapportAfdrukvoorbeeld", [] {});
    Document().RapportModule = vdl::Module::Slop;
    // An open report window together with a report module enables both report actions before New.
    FHoofd->RapportVensterToevoegen(new QWidget);
    FHoofd->InMenuChecken();
    EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));
    EXPECT_TRUE(Ingeschakeld("ActionRapportSluiten"));

    FHoofd->Levensloop().NieuwBestandMaken();
    EXPECT_FALSE(FHoofd->RapportVensterOpen());
    // After New the report module holds monostate, which means none.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Document().RapportModule));
    EXPECT_FALSE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));
    EXPECT_FALSE(Ingeschakeld("ActionRapportSluiten"));
}

TEST_F(Levensloop, OpenenVervangtEerstDoorNieuwEnLeestDanHetGekozenBestand)
{
    const QString naam = Pad("Dorpsstraat.vdl");
    SchrijfProject(naam, "Kruispunt Dorpsstraat");
    StartGewijzigd();
    FHoofd->KoppelActie("ActionRapportAfdrukvoorbeeld", [] {});
    // The report module is set before the open so the test can see it cleared once the open
    // succeeds.
    Document().RapportModule = vdl::Module::Harders;
    FAntwoorden = {EVcl::MrNo};
    FOpenKeuze = naam;
    Kies("ActionBestandOpenen");

    ASSERT_EQ(FMeldingen.size(), 1);
    VerwachtOpslaanVraag(FMeldingen[0], "Nieuw.vdl");
    // The open dialog received the .vdl filter exactly once.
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
    // Each case rewrites one line of the valid file into fout.vdl, and an empty line leaves
    // fout.vdl absent so the open meets a missing file. A version below 0 fails without an error
    // message, so only the save question is recorded.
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
        // Removes the previous case's file, so a case without a line really finds no file.
        QFile::remove(fout);
        if (!geval.regel.isEmpty()) {
            QByteArray inhoud = Inhoud(open);
            // Checks that the line to be replaced is in the file; otherwise the case would be
            // testing a valid file.
            ASSERT_TRUE(inhoud.contains(geval.regel + "\r\n"));
            inhoud.replace(geval.regel + "\r\n", geval.wordt + "\r\n");
            QFile bestand(fout);
            ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
            bestand.write(inhoud);
        }

        const std::string velden = StartMetGewijzigdProject(open);

        FMeldingen.clear();
        // MrNo answers the save question, so the open goes on to read fout.vdl.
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
        EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "Slop");
        EXPECT_EQ(FHoofd->windowTitle(), "Vandrelo 3.1 - Kerkweg.vdl");
        EXPECT_TRUE(Ingeschakeld("ActionBestandOpslaan"));
        EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukvoorbeeld"));

        // Saving now writes the open project alone.
        FMeldingen.clear();
        // Saving after the failed open must succeed silently, and reopening the file must give the
        // snapshot again, which shows nothing from fout.vdl got mixed in.
        Kies("ActionBestandOpslaan");
        EXPECT_TRUE(FMeldingen.isEmpty());
        ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(open));
        EXPECT_EQ(Velden(), velden);
        // Drops the main window before the next case builds its own.
        FHoofd.reset();
    }
}

// Hostile project files, opened through the window's open path onto an open
// project with unsaved changes. Each gives either a clear message, and the
// open project stays exactly as it was, or a defined value, and then the
// project is the file's. No file blocks the program.
TEST_F(Levensloop, VijandigProjectBestandGeeftMeldingOfBepaaldeWaarde)
{
    using namespace std::string_literals;
    const QString open = Pad("Kerkweg.vdl");
    SchrijfProject(open, "Kruispunt Kerkweg");
    // The minimal header that every text-file case starts from, at version 100.
    const QByteArray kop = "[Databestand voor Vandrelo]\r\n\r\n[**Algemeen**]\r\nBestandsversie=100\r\n";
    const QString vijandig = Pad("vijandig.vdl");
    const QString map = Pad("een map.vdl");
    const QString buis = Pad("buis.vdl");
    // The fixed seed 11 makes the 64 KiB of garbage the same on every run.
    std::mt19937 toeval(11);
    QByteArray rommel(64 * 1024, '\0');
    for (char& b : rommel)
        b = static_cast<char>(toeval());
    const QByteArray eenMegabyte(1024 * 1024, 'K');
    const auto nietOpenen = [](const QString& naam) { return "Kan bestand \"" + naam + "\" niet openen."; };
    const QString ouder = "Dit bestand is met een oudere versie van Vandrelo gemaakt en kan niet worden geopend.";

    struct Geval {
        const char* wat;
        QString naam;
        std::function<void()> maak;                           // puts the file (or what is there instead) at naam
        QString melding;                                      // the one message; empty when the file opens
        std::function<void(const vdl::ProjectData&)> waarde;  // the defined value when it opens
        // Set only for the unreadable-file case, which runs its checks through AlsGewoneGebruiker.
        bool alsGewoneGebruiker = false;
    };
    // Returns a maker that writes inhoud to vijandig in full. inhoud is captured by value because
    // the arrays passed in are temporaries that are gone by the time the maker runs.
    const auto bestand = [&](const QByteArray& inhoud) {
        return [&vijandig, inhoud] {
            QFile uit(vijandig);
            ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
            ASSERT_EQ(uit.write(inhoud), inhoud.size());
        };
    };
    // Among the cases: the 50 MB file is refused by its size with a message naming 16 MB, the 1 MB
    // field opens whole, nan and inf are refused, and a lone CR ends its line, so SlopTelling
    // keeps only "dinsdag".
    const Geval gevallen[] = {
        // Without "[**Algemeen**]" a file has version 0, as the format has it.
        {"binary garbage", vijandig, bestand(rommel), ouder, {}},
        {"a line of 50 MB",
         vijandig,
         bestand(kop + "Omschrijving=" + QByteArray(50 * 1024 * 1024, 'x')),
         "Kan bestand \"" + vijandig +
             "\" niet openen: het is groter dan 16 MB en dus geen projectbestand van Vandrelo.",
         {}},
        {"a text field of 1 MB",
         vijandig,
         bestand(kop + "Omschrijving=" + eenMegabyte + "\r\n"),
         {},
         [&](const vdl::ProjectData& data) { EXPECT_EQ(data.Omschrijving, eenMegabyte.toStdString()); }},
        {"a NUL byte in a text field is a blank, as typed",
         vijandig,
         bestand(kop + QByteArray::fromStdString("Arm1=Kerk\0weg\r\n"s)),
         {},
         [](const vdl::ProjectData& data) { EXPECT_EQ(data.Arm1, "Kerk weg"); }},
        {"NUL bytes in an integer",
         vijandig,
         bestand(kop + QByteArray::fromStdString("NoordPijlNoorden=4\0\r\n"s)),
         "''4\\x00'' is not a valid integer value",
         {}},
        {"an integer beyond 32 bits",
         vijandig,
         bestand(kop + "[**Slop**]\r\nSlopIntenArm1=4294967296\r\n"),
         "''4294967296'' is not a valid integer value",
         {}},
        {"a real of 1e999 is the largest double",
         vijandig,
         bestand(kop + "[**Oversteekbaarheid**]\r\nOverstBreedteRijbaan=1e999\r\nOverstReactie=-1E999\r\n"),
         {},
         [](const vdl::ProjectData& data) {
             // 1e999 overflows a double, and the value read is the largest finite double with the
             // sign kept, as the next line shows for -1E999.
             EXPECT_EQ(data.OverstBreedteRijbaan, std::numeric_limits<double>::max());
             EXPECT_EQ(data.OverstReactie, -std::numeric_limits<double>::max());
         }},
        {"nan",
         vijandig,
         bestand(kop + "[**Slop**]\r\nSlop8eUur=nan\r\n"),
         "'nan' is not a valid floating point value",
         {}},
        {"inf",
         vijandig,
         bestand(kop + "[**Slop**]\r\nSlop8eUur=inf\r\n"),
         "'inf' is not a valid floating point value",
         {}},
        {"CR-only line ends read as CR LF ones",
         vijandig,
         [&] { bestand(Inhoud(open).replace("\r\n", "\r"))(); },
         {},
         [&](const vdl::ProjectData& data) {
             // Written back with the current decimal sign, the project read from the CR-only file
             // gives exactly the CR LF original.
             EXPECT_EQ(vdl::ProjectBestandTekst(data, DecimaalTeken()), Inhoud(open).toStdString());
         }},
        // What the project file fuzzer found: a lone CR inside a text ends its line.
        {"a lone CR inside a text",
         vijandig,
         bestand(kop + "[**Slop**]\r\nSlopTelling=dinsdag\rochtend\r\n"),
         {},
         [](const vdl::ProjectData& data) { EXPECT_EQ(data.SlopTelling, "dinsdag"); }},
        {"a folder", map, [&] { ASSERT_TRUE(QDir().mkpath(map)); }, nietOpenen(map), {}},
        {"a FIFO",
         buis,
         [&] { ASSERT_EQ(mkfifo(QFile::encodeName(buis).constData(), 0600), 0); },
         nietOpenen(buis),
         {}},
        {"a file without read permission",
         vijandig,
         [&] {
             // Writes a valid copy, so only the missing read permission can make the open fail.
             bestand(Inhoud(open))();
             ASSERT_TRUE(QFile::setPermissions(vijandig, QFileDevice::WriteOwner));
             // The folder keeps full rights for its owner and only execute for others, so another
             // user can reach the file by name but cannot read it.
             ASSERT_TRUE(QFile::setPermissions(FMap.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner | QFileDevice::ExeOther));
         },
         nietOpenen(vijandig),
         {},
         true},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Clears whatever an earlier case left at the three names, the folder and the FIFO
        // included, before making this case's entry.
        QFile::remove(vijandig);
        QFile::remove(buis);
        QDir(map).removeRecursively();
        geval.maak();

        const std::string velden = StartMetGewijzigdProject(open);
        FMeldingen.clear();

        // The open project, exactly as it was before the failed open.
        const auto ongemoeid = [&] {
            return Velden() == velden && QString::fromStdString(Document().BestandsNaam) == open &&
                   Document().BestandGewijzigd && vdl::RapportOnderwerpNaam(Document().RapportModule) == "Slop" &&
                   FHoofd->windowTitle() == "Vandrelo 3.1 - Kerkweg.vdl" && Ingeschakeld("ActionBestandOpslaan");
        };
        // Collects only the message texts, so a case compares against its single expected message
        // and nothing else.
        const auto meldingen = [&] {
            QStringList teksten;
            for (const EVcl::Melding& melding : FMeldingen)
                teksten << melding.msg;
            return teksten;
        };
        if (geval.alsGewoneGebruiker) {
            // The checks run inside AlsGewoneGebruiker, the file type and readability checks
            // included, so they see the permissions as that user does.
            EXPECT_TRUE(AlsGewoneGebruiker([&] {
                return QFileInfo(geval.naam).isFile() && !QFileInfo(geval.naam).isReadable() &&
                       !FHoofd->Levensloop().ProjectBestandOpenen(geval.naam) &&
                       meldingen() == QStringList{geval.melding} && ongemoeid();
            }));
        } else {
            bool geopend = false;
            // Under POSIX, opening a FIFO for reading waits for a writer. The open runs inside
            // ZonderVastlopen, and its result is read back through geopend.
            ZonderVastlopen([&] { geopend = FHoofd->Levensloop().ProjectBestandOpenen(geval.naam); });
            // An empty expected message means the file must open and become the project with a
            // clear modified flag.
            if (geval.melding.isEmpty()) {
                EXPECT_TRUE(geopend);
                EXPECT_TRUE(meldingen().isEmpty());
                EXPECT_EQ(QString::fromStdString(Document().BestandsNaam), geval.naam);
                EXPECT_FALSE(Document().BestandGewijzigd);
                geval.waarde(Project());
            } else {
                EXPECT_FALSE(geopend);
                EXPECT_EQ(meldingen(), QStringList{geval.melding});
                EXPECT_TRUE(ongemoeid()) << "the open project changed";
            }
        }
        FHoofd.reset();
    }
}

// A hand-edited file with a control character in every text field: it opens
// without a word, each such character a blank as typing gives, and saves.
TEST_F(Levensloop, StuurtekensInTekstveldenWordenBijOpenenBlancoEnHetProjectSlaatOp)
{
    // Six control characters used in turn: tab, NUL, ESC, DEL, the byte 0x81 and the unit
    // separator 0x1F.
    const std::string stuurtekens[] = {"\t", std::string(1, '\0'), "\x1B", "\x7F", "\x81", "\x1F"};
    QByteArray inhoud;
    std::vector<std::pair<std::string vdl::ProjectData::*, std::string>> verwacht;
    std::size_t nummer = 0;
    // Builds a file with every section and field in the order ProjectSecties gives.
    for (const auto& sectie : vdl::ProjectSecties()) {
        inhoud += QByteArray::fromStdString(sectie.kop + "\r\n");
        for (const auto& veld : sectie.velden) {
            // The version field gets a fixed 100 so the file is read as current.
            if (std::holds_alternative<vdl::BestandsVersieVeld>(veld.veld))
                inhoud += "Bestandsversie=100\r\n";
            const auto* tekst = std::get_if<std::string vdl::ProjectData::*>(&veld.veld);
            // Only text fields get a control character; all other fields are left out of the file.
            if (!tekst)
                continue;
            // The one no dialog could mend: it holds a code.
            const bool code = veld.sleutel == "OpstelruimteAanwezig";
            // Text field n gets character n mod 6, so the seventh text field gets the tab again.
            const std::string& teken = stuurtekens[nummer++ % std::size(stuurtekens)];
            inhoud +=
                QByteArray::fromStdString(veld.sleutel + "=" + (code ? "0\t" : veld.sleutel + teken + "x") + "\r\n");
            // Each control character is expected back as one blank: Arm2 written as Arm2, its
            // character and x reads back as "Arm2 x".
            verwacht.emplace_back(*tekst, code ? "0 " : veld.sleutel + " x");
        }
    }
    const QString naam = Pad("stuurtekens.vdl");
    QFile bestand(naam);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
    bestand.close();

    Start();
    ASSERT_TRUE(FHoofd->Levensloop().ProjectBestandOpenen(naam));
    EXPECT_TRUE(FMeldingen.isEmpty());
    // More than 30 text fields means each of the six characters is used at least five times.
    ASSERT_GT(verwacht.size(), 30u);
    for (const auto& [veld, waarde] : verwacht)
        EXPECT_EQ(Project().*veld, waarde);

    // Marks the document as changed so that Save is enabled and actually writes.
    Document().BestandGewijzigd = true;
    FHoofd->InMenuChecken();
    Kies("ActionBestandOpslaan");
    EXPECT_TRUE(FMeldingen.isEmpty());
    EXPECT_FALSE(Document().BestandGewijzigd);
    // The saved file equals the text the current project produces, so the blanks were written, not
    // the control characters.
    EXPECT_EQ(Inhoud(naam), QByteArray::fromStdString(vdl::ProjectBestandTekst(Project(), DecimaalTeken())));
    EXPECT_TRUE(Inhoud(naam).contains("\r\nArm2=Arm2 x\r\n"));
}

// A newer version warns and is still read.
TEST_F(Levensloop, NieuwereVersieWaarschuwtEnOpentToch)
{
    const QString naam = Pad("Nieuwer.vdl");
    SchrijfProject(naam, "Kruispunt uit de toekomst");
    QByteArray inhoud = Inhoud(naam);
    // Raises the version to one above the 100 that the written file holds.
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
    // The second message, after the save question, is a warning rather than an error, and the file
    // still opens.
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
    // A cancelled open dialog after No leaves the new document that the No answer already made,
    // not the changed one.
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
    // Cancelling the question stops before the open dialog is shown.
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
    // The .vdl check is case-sensitive, so Kerkweg.VDL gets .vdl added.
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
        // Each round restores the old file, the unnamed name and the modified flag, so one answer
        // does not build on the last.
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
        // Only overwriting saves; No and Cancel both leave the document unsaved under Nieuw.vdl.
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
    // The settings file is written only when the window really closes, as the No round below
    // shows.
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
    // After the Yes answer, close() writes the named file without a dialog and returns true.
    EXPECT_TRUE(FHoofd->close());
    EXPECT_TRUE(Inhoud(Pad("kruising.vdl")).contains("Omschrijving=Kruising Dorpsstraat / Kerkweg"));
    EXPECT_FALSE(FHoofd->isVisible());
}

TEST_F(Levensloop, RapportActiesVolgenDeRapportModule)
{
    Start();
    for (const QString actie : {"ActionRapportAfdrukvoorbeeld", "ActionRapportAfdrukken", "ActionRapportExporteren"})
        FHoofd->KoppelActie(actie, [] {});
    // Two cases, no report module and Slop; the three report actions must be enabled only with a
    // module.
    for (const char* module : {"", "Slop"}) {
        Document().RapportModule = *vdl::RapportOnderwerpMetNaam(module);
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
    // With no handler hooked to it, the action is disabled.
    EXPECT_FALSE(Ingeschakeld("ActionExtraConfiguratiegegevens"));

    // A handler that marks the document and chooses the report, as a module's OK does.
    FHoofd->KoppelActie("ActionExtraConfiguratiegegevens", [] {
        Document().BestandGewijzigd = true;
        Document().RapportModule = vdl::Module::Slop;
    });
    FHoofd->KoppelActie("ActionRapportAfdrukken", [] {});
    EXPECT_TRUE(Ingeschakeld("ActionExtraConfiguratiegegevens"));
    // Still disabled: hooking a handler alone does not enable printing while no report module is
    // chosen.
    EXPECT_FALSE(Ingeschakeld("ActionRapportAfdrukken"));
    // No InMenuChecken call follows, so choosing the action must refresh the enabled states
    // itself.
    Kies("ActionExtraConfiguratiegegevens");
    EXPECT_TRUE(Ingeschakeld("ActionBestandOpslaan"));
    EXPECT_TRUE(Ingeschakeld("ActionRapportAfdrukken"));
}
