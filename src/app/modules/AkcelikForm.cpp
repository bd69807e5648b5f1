/*
 * Builds the Akçelik delay dialog and links it to the project, the calculation and the report. The
 * constructor makes the pages Algemeen, Gegevens and Rekenen. GegevensLaden copies project fields
 * into the controls, and GegevensOpslaan writes them back. Invoer reads the five spin edits, and
 * TabSheet3Show, ResultatenTonen and RapportInvoer each pass that reading to vdl::AkcelikRekenen.
 * LabelsTonen is the one place that sets FResultaat and the eight value labels, so the report
 * always shows what the labels show.
 */
#include "modules/AkcelikForm.h"

#include "model/DocumentLevensloop.h"
#include "model/Project.h"
#include "model/RecordTekst.h"
#include "modules/AkcelikOpschriften.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/EVcl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using namespace ModuleOpbouw;
namespace O = vdl::AkcelikOpschrift;

constexpr int HelpOnderwerp = 180;

// Converts the UTF-8 label names and the captions from vdl::AkcelikOpschrift to QString.
QString Tekst(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

// All five spin edits share the upper bound vdl::AkcelikMaximum and differ only in name, minimum
// and step.
QSpinBox* SpinEdit(const QString& naam, int minimum, int stap)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(naam);
    spin->setRange(minimum, vdl::AkcelikMaximum);
    spin->setSingleStep(stap);
    spin->setAlignment(Qt::AlignRight);
    spin->setMinimumWidth(110);
    return spin;
}

}  // namespace

// HelpOnderwerp is passed through unchanged as the help topic of this module.
TAkcelikForm::TAkcelikForm(QWidget* ouder)
    : TModuleForm(ouder, QStringLiteral("AkcelikForm"), QStringLiteral("Wachttijdformule van Akçelik"),
                  vdl::Module::Akcelik, HelpOnderwerp)
{
    // The pages are built in tab order. The values returned for the first two pages are not kept
    // here; only the Rekenen page goes to ZetRekenPagina, so the base class shows results through
    // RekenPaginaTonen for that page.
    MaakAlgemeen();
    MaakGegevens();
    ZetRekenPagina(MaakRekenen());
    // InvoerVolgen runs last, when every control it could reach already exists.
    InvoerVolgen();
}

void TAkcelikForm::KoppelAan(const VensterKoppeling& koppeling)
{
    // The three life-cycle callbacks are, in order, first tab, activate and results.
    // ResultatenTonen is used instead of TabSheet3Show, so recomputing for the document raises no
    // message boxes.
    const auto form = KoppelModuleActie<TAkcelikForm>(koppeling, ActieId::ModuleAkcelik);
    koppeling.Levensloop.KoppelModule(vdl::Module::Akcelik, {AlsGemaakt(form, &TAkcelikForm::EersteTabblad),
                                                             AlsGemaakt(form, &TAkcelikForm::FormActivate),
                                                             AlsGemaakt(form, &TAkcelikForm::ResultatenTonen)});
    KoppelRapportBron(koppeling.Rapport, vdl::Module::Akcelik, form);
}

QWidget* TAkcelikForm::MaakAlgemeen()
{
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(300);
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));

    QGroupBox* namen = Groep(QStringLiteral("GroupBox1"), QStringLiteral(" Namen: "));
    auto* kolom = new QVBoxLayout(namen);
    kolom->addWidget(Label(QStringLiteral("Label1"), QStringLiteral("O&mschrijving kruispunt:"), Edit1));
    kolom->addWidget(Edit1);
    kolom->addSpacing(6);
    kolom->addWidget(Label(QStringLiteral("Label2"), QStringLiteral("&Straatnaam en signaalgroep:"), Edit2));
    kolom->addWidget(Edit2);

    return Pagina(QStringLiteral("TabSheet1"), QStringLiteral("Algemeen"),
                  {Kop(QStringLiteral("Wachttijdberekening per deelstroom bij verkeerslichten.")), namen});
}

QWidget* TAkcelikForm::MaakGegevens()
{
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    QGroupBox* telling = Groep(QStringLiteral("GroupBox2"), QStringLiteral(" &Datum en tijd telling: "));
    (new QVBoxLayout(telling))->addWidget(Edit6);

    SpinEdit1 = SpinEdit(QStringLiteral("SpinEdit1"), 0, 50);
    SpinEdit2 = SpinEdit(QStringLiteral("SpinEdit2"), 0, 10);
    SpinEdit3 = SpinEdit(QStringLiteral("SpinEdit3"), 0, 1);
    SpinEdit4 = SpinEdit(QStringLiteral("SpinEdit4"), 0, 1);
    SpinEdit5 = SpinEdit(QStringLiteral("SpinEdit5"), vdl::AkcelikTfMinimum, 1);

    // Each row holds a caption, its spin edit and a unit label. The object names keep the
    // Label3..Label12 numbering, so row order and names must be changed together.
    const struct {
        const char* opschriftNaam;
        const char* opschrift;
        QSpinBox* spin;
        const char* eenheidNaam;
        const char* eenheid;
    } rijen[] = {
        {"Label3", O::Label3, SpinEdit1, "Label4", O::Label4},
        {"Label5", O::Label5, SpinEdit2, "Label6", O::Label6},
        {"Label7", O::Label7, SpinEdit3, "Label8", O::Label8},
        {"Label9", O::Label9, SpinEdit4, "Label10", O::Label10},
        {"Label11", O::Label11, SpinEdit5, "Label12", O::Label12},
    };
    QGroupBox* invoer = Groep(QStringLiteral("GroupBox3"), QStringLiteral(" Invoergegevens: "));
    auto* rooster = new QGridLayout(invoer);
    // Only the caption column stretches, so extra width goes to the captions while the spin edits
    // and units stay compact.
    rooster->setColumnStretch(0, 1);
    int rij = 0;
    for (const auto& r : rijen) {
        rooster->addWidget(Label(Tekst(r.opschriftNaam), Tekst(r.opschrift), r.spin), rij, 0);
        rooster->addWidget(r.spin, rij, 1);
        rooster->addWidget(Label(Tekst(r.eenheidNaam), Tekst(r.eenheid)), rij, 2);
        ++rij;
    }
    return Pagina(QStringLiteral("TabSheet2"), QStringLiteral("Gegevens"), {telling, invoer});
}

QWidget* TAkcelikForm::MaakRekenen()
{
    Label14 = WaardeLabel(QStringLiteral("Label14"));
    Label17 = WaardeLabel(QStringLiteral("Label17"));
    Label20 = WaardeLabel(QStringLiteral("Label20"));
    Label23 = WaardeLabel(QStringLiteral("Label23"));
    Label26 = WaardeLabel(QStringLiteral("Label26"));
    Label32 = WaardeLabel(QStringLiteral("Label32"));
    Label35 = WaardeLabel(QStringLiteral("Label35"));
    Label21 = Blauw(WaardeLabel(QStringLiteral("Label21")));

    // The unit fields default to nullptr, so rows given only three values get no unit label in
    // column 2.
    const struct {
        const char* opschriftNaam;
        const char* opschrift;
        QLabel* waarde;
        const char* eenheidNaam = nullptr;
        const char* eenheid = nullptr;
    } rijen[] = {
        {"Label13", O::Label13, Label14, "Label15", O::Label15},
        {"Label16", O::Label16, Label17},
        {"Label19", O::Label19, Label20},
        {"Label22", O::Label22, Label23, "Label24", O::Label24},
        {"Label25", O::Label25, Label26},
        {"Label31", O::Label31, Label32},
        {"Label34", O::Label34, Label35, "Label36", O::Label36},
        {"Label18", O::Label18, Label21, "Label27", O::Label27},
    };
    QGroupBox* uitkomsten = Groep(QStringLiteral("GroupBox4"), QStringLiteral(" Uitkomsten: "));
    auto* rooster = new QGridLayout(uitkomsten);
    rooster->setColumnStretch(0, 1);
    rooster->setColumnMinimumWidth(1, 80);
    rooster->setColumnMinimumWidth(2, 50);
    rooster->setVerticalSpacing(8);
    int rij = 0;
    for (const auto& r : rijen) {
        QLabel* opschrift = Label(Tekst(r.opschriftNaam), Tekst(r.opschrift));
        rooster->addWidget(opschrift, rij, 0);
        rooster->addWidget(r.waarde, rij, 1);
        // A row whose unit is null leaves column 2 of that grid row empty.
        if (r.eenheid) {
            QLabel* eenheid = Label(Tekst(r.eenheidNaam), Tekst(r.eenheid));
            rooster->addWidget(eenheid, rij, 2);
            // The waiting-time row, Label21, has its value, caption and unit all painted blue so
            // it stands out from the other results.
            if (r.waarde == Label21)
                Blauw(eenheid);
        }
        if (r.waarde == Label21)
            Blauw(opschrift);
        ++rij;
    }
    return Pagina(QStringLiteral("TabSheet3"), QStringLiteral("Rekenen"), {uitkomsten});
}

void TAkcelikForm::GegevensLaden()
{
    const vdl::ProjectData& project = Project();
    Edit1->setText(QString::fromStdString(project.Omschrijving));
    Edit2->setText(QString::fromStdString(project.AkcelikStraatnaam));
    Edit6->setText(QString::fromStdString(project.AkcelikTelling));
    // The inputs are read through AkcelikInvoerUitProject, not from the AkcelikK..AkcelikTf fields
    // directly. QSpinBox::setValue clamps to the range, so a stored K above vdl::AkcelikMaximum
    // shows as that maximum.
    const vdl::AkcelikInvoer invoer = vdl::AkcelikInvoerUitProject(project);
    SpinEdit1->setValue(invoer.K);
    SpinEdit2->setValue(invoer.I);
    SpinEdit3->setValue(invoer.C);
    SpinEdit4->setValue(invoer.Geff);
    SpinEdit5->setValue(invoer.Tf);
}

void TAkcelikForm::GegevensOpslaan()
{
    vdl::ProjectData& project = Project();
    project.Omschrijving = RecordTekst(Edit1->text());
    project.AkcelikStraatnaam = RecordTekst(Edit2->text());
    project.AkcelikTelling = RecordTekst(Edit6->text());
    // The inputs are read once, so all five fields come from the same reading of the spin edits.
    const vdl::AkcelikInvoer invoer = Invoer();
    project.AkcelikK = invoer.K;
    project.AkcelikI = invoer.I;
    project.AkcelikC = invoer.C;
    project.AkcelikGeff = invoer.Geff;
    project.AkcelikTf = invoer.Tf;
}

vdl::AkcelikInvoer TAkcelikForm::Invoer() const
{
    // The brace order K, I, C, Geff, Tf must match the member order of vdl::AkcelikInvoer, as
    // GegevensLaden maps SpinEdit1..5 to those members.
    return {SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), SpinEdit4->value(), SpinEdit5->value()};
}

void TAkcelikForm::TabSheet3Show()
{
    const vdl::AkcelikResultaat resultaat = vdl::AkcelikRekenen(Invoer());
    // Each calculation message becomes its own error box with an OK button. The lambda captures
    // its own QString, so it does not depend on resultaat still existing when it runs.
    for (const std::string& melding : resultaat.Meldingen) {
        Melden([tekst = QString::fromStdString(melding)] {
            EVcl::MesError(Tekst(vdl::ApplicatieNaam), QString(), tekst, QStringLiteral("&OK"));
        });
    }
    // The labels are updated after the messages are queued, even when there are messages.
    LabelsTonen(resultaat);
}

void TAkcelikForm::ResultatenTonen()
{
    // Same calculation as TabSheet3Show, but the messages in the result are dropped.
    LabelsTonen(vdl::AkcelikRekenen(Invoer()));
}

vdl::AkcelikRapportInvoer TAkcelikForm::RapportInvoer()
{
    // Recomputing first makes FResultaat match the current controls; this also raises any
    // calculation messages.
    TabSheet3Show();
    return {RecordTekst(Edit1->text()), RecordTekst(Edit2->text()), RecordTekst(Edit6->text()), Invoer(), FResultaat};
}

void TAkcelikForm::LabelsTonen(const vdl::AkcelikResultaat& resultaat)
{
    // The label texts are kept in FResultaat before the labels are set, because RapportInvoer
    // returns these texts rather than reading the labels.
    FResultaat = vdl::AkcelikLabelTeksten(resultaat);
    const vdl::AkcelikTeksten& teksten = FResultaat;
    const auto zet = [](QLabel* label, const std::string& tekst) { label->setText(QString::fromStdString(tekst)); };
    zet(Label14, teksten.AfrijcapaciteitPerSec);
    zet(Label17, teksten.Belastingsgraad);
    zet(Label20, teksten.AandeelGroen);
    zet(Label23, teksten.Prestatie);
    zet(Label26, teksten.Verzadigingsgraad);
    zet(Label32, teksten.VerzadigingsgraadX0);
    zet(Label35, teksten.OverflowQueue);
    zet(Label21, teksten.WachttijdPerVoertuig);
}
