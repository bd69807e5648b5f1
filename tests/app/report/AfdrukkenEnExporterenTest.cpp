/*
 * Each test confirms the Harders module on a started project with HardersBevestigd, picks a menu
 * action with Kies, and then checks three things: the messages collected in FMeldingen, the save
 * questions in FOpslaanVragen and the files written under Pad. Before an action, the test sets the
 * answers to questions in FAntwoorden and the chosen file name and filter in FBestandKeuze and
 * FGekozenFilter. Written PDFs and metafiles are checked by running outside programs through
 * Uitvoer. The printer set-up dialogs are replaced through the InstellingenDialoog and
 * PaginaInstellingTonen callbacks, so no real dialog opens.
 */
#include "RapportOmgeving.h"

#include "report/AfdrukInstellingenForm.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>

// Printing to the built-in "PDF" printer, the printer set-up, the warning
// without printers and the export as a Windows metafile, a PDF or an SVG,
// with their questions.

namespace {

// The full text of the warning shown when no printer is found; it is compared as a whole, so every
// word of the application's message must match.
const QString GeenPrinters =
    "Er zijn op deze computer geen printers ge\u00EFnstalleerd of ingesteld. Vandrelo "
    "functioneert hierdoor niet optimaal. Installeer een printer.";

// Runs a program and returns its standard output decoded as UTF-8. A run that takes over 30
// seconds or exits with a nonzero code is recorded as a failure, with the standard error attached.
// The output is returned all the same, so the caller's own checks fail as well.
QString Uitvoer(const QString& programma, const QStringList& argumenten)
{
    QProcess proces;
    proces.start(programma, argumenten);
    EXPECT_TRUE(proces.waitForFinished(30000)) << programma.toStdString();
    EXPECT_EQ(proces.exitCode(), 0) << programma.toStdString() << ": " << proces.readAllStandardError().toStdString();
    return QString::fromUtf8(proces.readAllStandardOutput());
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing file shows up
// as failed content checks.
QByteArray Inhoud(const QString& pad)
{
    QFile bestand(pad);
    return bestand.open(QIODevice::ReadOnly) ? bestand.readAll() : QByteArray();
}

class AfdrukkenEnExporteren : public RapportTest {
protected:
    // Clears the messages that starting and confirming produced, so a test counts only the
    // messages of its own actions; loops call this again for each case to start afresh.
    void HardersBevestigd()
    {
        StartMetProject();
        ModuleOk("ActionModuleHarders");
        FMeldingen.clear();
    }

    // Reads a label of the Harders form, so the expectations follow the form's current text
    // instead of repeating it.
    QString LabelTekst(const char* naam) const
    {
        return FHoofd->findChild<QWidget*>("HardersForm")->findChild<QLabel*>(naam)->text();
    }
};

}  // namespace

TEST_F(AfdrukkenEnExporteren, DePdfPrinterSchrijftEenA4MetDeWoordenVanHetRapport)
{
    HardersBevestigd();
    // The name has no extension; the test expects "afdruk.pdf", so printing to the "PDF" printer
    // adds the extension.
    FBestandKeuze = Pad("afdruk");
    FAntwoorden = {EVcl::MrYes};
    Kies("ActionRapportAfdrukken");

    // The one message is the print question; the save question is collected apart, in
    // FOpslaanVragen.
    ASSERT_EQ(FMeldingen.size(), 1);
    const EVcl::Melding& vraag = FMeldingen[0];
    EXPECT_EQ(vraag.soort, EVcl::Bevestiging);
    EXPECT_EQ(vraag.caption, "Vandrelo");
    EXPECT_EQ(vraag.title, "Document afdrukken?");
    EXPECT_EQ(vraag.msg, "Printer: PDF");
    EXPECT_EQ(vraag.knoppen, QStringList({"Af&drukken", "&Niet afdrukken", "&Annuleren"}));
    EXPECT_EQ(vraag.standaardKnop, EVcl::KnopJa);
    EXPECT_NE(Venster(), nullptr) << "the preview opens behind the question";

    ASSERT_EQ(FOpslaanVragen.size(), 1);
    EXPECT_EQ(FOpslaanVragen[0].titel, "Afdrukken naar PDF");
    EXPECT_EQ(FOpslaanVragen[0].voorstel, "Rapportvoorbeeld.pdf");
    EXPECT_EQ(FOpslaanVragen[0].filters, QStringList({"PDF (*.pdf)"}));

    const QString pdf = Pad("afdruk.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    // With -layout, words on one printed line stay together, so each phrase below can be found
    // whole.
    const QString tekst = Uitvoer("pdftotext", {"-layout", pdf, "-"});
    for (const QString& woorden :
         {QString("Capaciteitsberekening met methode Harders"), QString("Richting 8: 440 pae/uur"),
          QString("GRENSWAARDEN"), QString("Ru\u00EFnelaan (oost)"), LabelTekst("Label74"), LabelTekst("Label122")})
        EXPECT_TRUE(tekst.contains(woorden)) << woorden.toStdString();
    const QString info = Uitvoer("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    EXPECT_TRUE(info.contains("Vandrelo 3.1 - Rapportvoorbeeld.vdl")) << "the job's title is the window's caption";
    // Composed at the printer's own size.
    EXPECT_NEAR(FHoofd->Rapport().RapportMetafile().Breedte(), 4961, 3);
}

TEST_F(AfdrukkenEnExporteren, NietAfdrukkenOfAnnulerenDruktNietsAfMaarLaatHetVoorbeeldStaan)
{
    // Both answers run the same checks; FOpslaanVragen is cleared by hand because HardersBevestigd
    // clears only the messages.
    for (const int antwoord : {int(EVcl::MrNo), int(EVcl::MrCancel)}) {
        HardersBevestigd();
        FOpslaanVragen.clear();
        FBestandKeuze = Pad("afdruk");
        FAntwoorden = {antwoord};
        Kies("ActionRapportAfdrukken");
        EXPECT_EQ(FMeldingen.size(), 1);
        EXPECT_TRUE(FOpslaanVragen.isEmpty()) << antwoord;
        EXPECT_FALSE(QFile::exists(Pad("afdruk.pdf")));
        EXPECT_NE(Venster(), nullptr);
    }
}

TEST_F(AfdrukkenEnExporteren, ZonderPrintersWaarschuwtAlleenDeAfdrukinstellingen)
{
    HardersBevestigd();
    // An empty printer list makes the printer set-up action warn instead of opening its dialog.
    FPrinters.clear();
    bool instellingenGetoond = false;
    FHoofd->Rapport().InstellingenDialoog = [&](QWidget*, Printers&) { return instellingenGetoond = true; };
    Kies("ActionRapportAfdrukinstellingen");
    ASSERT_EQ(FMeldingen.size(), 1);
    EXPECT_EQ(FMeldingen[0].soort, EVcl::Waarschuwing);
    EXPECT_EQ(FMeldingen[0].caption, "Vandrelo");
    EXPECT_TRUE(FMeldingen[0].title.isEmpty());
    EXPECT_EQ(FMeldingen[0].msg, GeenPrinters);
    EXPECT_EQ(FMeldingen[0].knoppen, QStringList({"&OK"}));
    EXPECT_FALSE(instellingenGetoond);

    FBestandKeuze = Pad("rapport");
    // Without printers, these three actions add no message, ask for no file and open no report
    // window.
    for (const char* actie : {"ActionRapportAfdrukvoorbeeld", "ActionRapportAfdrukken", "ActionRapportExporteren"})
        Kies(actie);
    EXPECT_EQ(FMeldingen.size(), 1) << "the others do nothing, without a message";
    EXPECT_TRUE(FOpslaanVragen.isEmpty());
    EXPECT_EQ(Venster(), nullptr);
}

// The report is a portrait page: whatever layout a printer or its set-up
// gives, the page stays upright, for the preview, printing and the PDF.
TEST_F(AfdrukkenEnExporteren, AfdrukinstellingenHoudenDePaginaStaandEnOpenenHetVoorbeeld)
{
    HardersBevestigd();
    Printers& printers = FHoofd->Rapport().PrinterLijst();
    // A landscape copy of the "PDF" printer's layout; storing it must turn it back to portrait.
    QPageLayout liggend = printers.Opmaak("PDF");
    liggend.setOrientation(QPageLayout::Landscape);
    printers.ZetOpmaak("PDF", liggend);
    EXPECT_EQ(printers.Opmaak("PDF").orientation(), QPageLayout::Portrait);

    FHoofd->Rapport().InstellingenDialoog = [&](QWidget*, Printers& p) {
        p.ZetOpmaak(p.Huidige(), liggend);
        return true;
    };
    Kies("ActionRapportAfdrukinstellingen");
    TPapierForm* venster = Venster();
    ASSERT_NE(venster, nullptr) << "the sheet takes the new page";
    // A sheet narrower than it is tall shows that the page stayed upright.
    EXPECT_LT(venster->PrinterPagina().width(), venster->PrinterPagina().height());
    EXPECT_EQ(printers.MaakPrinter("PDF")->pageLayout().orientation(), QPageLayout::Portrait);

    // Returning false stands for a cancelled dialog.
    FHoofd->Rapport().InstellingenDialoog = [](QWidget*, Printers&) { return false; };
    Kies("ActionRapportAfdrukinstellingen");
    EXPECT_EQ(Venster(), venster) << "cancelled: the report window stays as it was";
    EXPECT_TRUE(FMeldingen.isEmpty());
}

// The page set-up shows the orientation upright and lets no other be
// chosen; a landscape page that comes back all the same is turned upright.
// Qt's warning that its page set-up is not for a PDF printer stays out.
TEST_F(AfdrukkenEnExporteren, PaginaInstellingZonderKeuzeVanDeStand)
{
    HardersBevestigd();
    Printers& printers = FHoofd->Rapport().PrinterLijst();
    TAfdrukInstellingenForm form(printers);
    // The message handler must be a lambda that captures nothing, so that it converts to the
    // QtMessageHandler function pointer; it can therefore reach only static storage. The list is
    // cleared because its contents outlive each test.
    static QStringList waarschuwingen;
    waarschuwingen.clear();
    // The previous handler is kept so it can be restored right after the click, before the
    // expectations run.
    const QtMessageHandler vorige = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& tekst) { waarschuwingen << tekst; });
    bool getoond = false;
    form.PaginaInstellingTonen = [&getoond](QDialog& dialoog) {
        getoond = true;
        auto* staand = dialoog.findChild<QRadioButton*>("portrait");
        if (!staand) {
            ADD_FAILURE() << "no orientation in the page set-up";
            // Rejected ends the dialog early, so the checks that need the radio buttons are
            // skipped.
            return int(QDialog::Rejected);
        }
        EXPECT_TRUE(staand->isChecked());
        for (const char* naam : {"portrait", "landscape", "reverseLandscape", "reversePortrait"})
            EXPECT_FALSE(dialoog.findChild<QRadioButton*>(naam)->isEnabled()) << naam;
        // Forces landscape onto the dialog's printer, as if it had been chosen, to check that the
        // form turns it upright.
        static_cast<QPageSetupDialog&>(dialoog).printer()->setPageOrientation(QPageLayout::Landscape);
        return int(QDialog::Accepted);
    };
    form.PaginaInstellingClick();
    qInstallMessageHandler(vorige);
    EXPECT_TRUE(getoond);
    EXPECT_TRUE(waarschuwingen.isEmpty()) << waarschuwingen.join('\n').toStdString();
    EXPECT_EQ(form.findChild<QLabel*>("PaginaLabel")->text(), "A4, staand, marges 0,0 x 0,0 mm");
    // Accepting the form writes its layout back into the printer list, which must still be
    // portrait.
    form.accept();
    EXPECT_EQ(printers.Opmaak("PDF").orientation(), QPageLayout::Portrait);
}

TEST_F(AfdrukkenEnExporteren, ExportAlsWmfDieEenAnderProgrammaLeest)
{
    HardersBevestigd();
    FBestandKeuze = Pad("rapport");
    // The filter chosen in the save question; it decides the kind because the typed name has no
    // extension.
    FGekozenFilter = "Metafile (*.wmf)";
    Kies("ActionRapportExporteren");
    EXPECT_TRUE(FMeldingen.isEmpty());
    ASSERT_EQ(FOpslaanVragen.size(), 1);
    EXPECT_EQ(FOpslaanVragen[0].titel, "Exporteren als");
    EXPECT_EQ(FOpslaanVragen[0].voorstel, "Rapportvoorbeeld.wmf");
    EXPECT_EQ(FOpslaanVragen[0].filters, QStringList({"Metafile (*.wmf)", "PDF (*.pdf)", "SVG (*.svg)"}));

    const QString wmf = Pad("rapport.wmf");
    ASSERT_TRUE(Inhoud(wmf).startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4))) << "a placeable metafile";
    // As wide as the sheet of the report window.
    ASSERT_NE(Venster(), nullptr);
    // The metafile is composed at the width of the report window's sheet.
    EXPECT_EQ(FHoofd->Rapport().RapportMetafile().Breedte(), Venster()->PapierMaatBepalen().width());

    const QString svg = Pad("gelezen.svg");
    // Converting with wmf2svg and finding the report's words in the result shows that another
    // program can read the metafile.
    Uitvoer("wmf2svg", {"-o", svg, wmf});
    const QByteArray gelezen = Inhoud(svg);
    EXPECT_TRUE(gelezen.contains("BEREKENING"));
    EXPECT_TRUE(gelezen.contains(LabelTekst("Label73").toUtf8()));
}

TEST_F(AfdrukkenEnExporteren, BestaandBestandAlleenNaOverschrijven)
{
    HardersBevestigd();
    const QString wmf = Pad("rapport.wmf");
    {
        QFile oud(wmf);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
    }
    FBestandKeuze = wmf;
    // Answering No to overwriting must leave the old content and compose nothing, so the report is
    // composed only once overwriting is agreed.
    FAntwoorden = {EVcl::MrNo};
    Kies("ActionRapportExporteren");
    ASSERT_EQ(FMeldingen.size(), 1);
    EXPECT_EQ(FMeldingen[0].title, "Bestand overschrijven?");
    EXPECT_EQ(FMeldingen[0].msg, "Bestand \"" + wmf + "\" bestaat al.");
    EXPECT_EQ(FMeldingen[0].knoppen, QStringList({"&Overschrijven", "&Niet overschrijven", "&Annuleren"}));
    EXPECT_EQ(Inhoud(wmf), "oud");
    EXPECT_TRUE(FHoofd->Rapport().RapportMetafile().Records().empty()) << "nothing composed";

    FAntwoorden = {EVcl::MrYes};
    Kies("ActionRapportExporteren");
    // The second run adds just its own overwrite question, which makes two messages in all.
    EXPECT_EQ(FMeldingen.size(), 2);
    EXPECT_TRUE(Inhoud(wmf).startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)));
}

// A typed extension of an offered kind, in any case, chooses that kind; the
// filter's extension comes after any other name.
TEST_F(AfdrukkenEnExporteren, EenGetypteExtensieKiestDeSoortAndersDieVanHetFilter)
{
    // Each case gives the typed name, the chosen filter and the file name expected. For example,
    // "rapport.v2" with the SVG filter has no offered extension, so ".svg" is added to make
    // "rapport.v2.svg". "x.pdf" with the metafile filter keeps its name and is written as a PDF.
    // "rapport.WMF" keeps its capitals.
    const struct {
        const char* gekozen;
        const char* filter;
        const char* bestand;
    } gevallen[] = {
        {"rapport", "Metafile (*.wmf)", "rapport.wmf"},
        {"rapport.wmf", "Metafile (*.wmf)", "rapport.wmf"},
        {"rapport.WMF", "Metafile (*.wmf)", "rapport.WMF"},
        {"x.pdf", "Metafile (*.wmf)", "x.pdf"},
        {"x.SVG", "PDF (*.pdf)", "x.SVG"},
        {"rapport.v2", "SVG (*.svg)", "rapport.v2.svg"},
        {"rapport", "PDF (*.pdf)", "rapport.pdf"},
        {"rapport.Pdf", "SVG (*.svg)", "rapport.Pdf"},
        {"rapport", "SVG (*.svg)", "rapport.svg"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.bestand);
        HardersBevestigd();
        FBestandKeuze = Pad(geval.gekozen);
        FGekozenFilter = geval.filter;
        Kies("ActionRapportExporteren");
        EXPECT_TRUE(FMeldingen.isEmpty());
        const QString pad = Pad(geval.bestand);
        ASSERT_TRUE(QFile::exists(pad));
        const QByteArray inhoud = Inhoud(pad);
        // A PDF and an SVG carry the title the printed PDF carries: the main window's.
        if (pad.endsWith(".pdf", Qt::CaseInsensitive)) {
            EXPECT_TRUE(Uitvoer("pdftotext", {pad, "-"}).contains("Capaciteitsberekening met methode Harders"));
            EXPECT_TRUE(Uitvoer("pdfinfo", {pad}).contains("Vandrelo 3.1 - Rapportvoorbeeld.vdl"));
        } else if (pad.endsWith(".svg", Qt::CaseInsensitive)) {
            EXPECT_TRUE(inhoud.contains(">Capaciteitsberekening met methode Harders</text>"));
            EXPECT_TRUE(inhoud.contains("<title>Vandrelo 3.1 - Rapportvoorbeeld.vdl</title>"));
        } else {
            EXPECT_TRUE(inhoud.startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)));
        }
        // Removing the file keeps a later case with the same name, such as the second
        // "rapport.wmf", from meeting the overwrite question.
        QFile::remove(pad);
    }
}

TEST_F(AfdrukkenEnExporteren, EenNieuwProjectSteltNieuwVoor)
{
    StartMetProject();
    Kies("ActionBestandNieuw");
    ModuleOk("ActionModuleHarders");
    Kies("ActionRapportExporteren");
    ASSERT_EQ(FOpslaanVragen.size(), 1);
    // The proposed name follows the document's name, so a new project proposes "Nieuw".
    EXPECT_EQ(FOpslaanVragen[0].voorstel, "Nieuw.wmf");
    EXPECT_EQ(vdl::RapportOnderwerpNaam(Document().RapportModule), "Harders");
}

// A file that cannot be made is said, with the same message for the "PDF"
// printer as for the export, and nothing is left behind.
TEST_F(AfdrukkenEnExporteren, EenBestandDatNietGemaaktKanWordtGemeld)
{
    // "uit" holds a plain file named "bestand", so no path through it can be made, while
    // "geen-map" does not exist at all.
    ASSERT_TRUE(QDir(FMap.path()).mkdir("uit"));
    {
        QFile bestand(Pad("uit/bestand"));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* actie;
        QList<int> antwoorden;
        const char* gekozen;
        const char* bestand;
    } gevallen[] = {
        {"ActionRapportAfdrukken", {EVcl::MrYes}, "uit/geen-map/afdruk", "uit/geen-map/afdruk.pdf"},
        {"ActionRapportAfdrukken", {EVcl::MrYes}, "uit/bestand/afdruk.pdf", "uit/bestand/afdruk.pdf"},
        {"ActionRapportExporteren", {}, "uit/geen-map/rapport", "uit/geen-map/rapport.wmf"},
        {"ActionRapportExporteren", {}, "uit/bestand/rapport.svg", "uit/bestand/rapport.svg"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        HardersBevestigd();
        FBestandKeuze = Pad(g.gekozen);
        FGekozenFilter = "Metafile (*.wmf)";
        FAntwoorden = g.antwoorden;
        Kies(g.actie);
        // Printing first asks its question and then reports the error, while exporting reports it
        // straight away; the last message is the error in either case.
        ASSERT_EQ(FMeldingen.size(), g.antwoorden.size() + 1);
        const EVcl::Melding& fout = FMeldingen.back();
        EXPECT_EQ(fout.soort, EVcl::Fout);
        EXPECT_EQ(fout.caption, "Vandrelo");
        // The error names the full path with the extension already added, for example
        // "uit/geen-map/afdruk.pdf".
        EXPECT_EQ(fout.msg, "Kan bestand \"" + Pad(g.bestand) + "\" niet opslaan.");
        EXPECT_EQ(fout.knoppen, QStringList({"&OK"}));
    }
    // Only "bestand" remains afterwards: no folder was created and no partial file was left.
    EXPECT_EQ(QDir(Pad("uit")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"bestand"}));
}
