/*
 * Builds a three-page dialog for the waiting time of slow traffic crossing a road, and
 * recalculates its results on every input change. The controls feed Invoer, which LabelsBijwerken
 * passes to OversteekRekenen. The resulting texts fill the result labels and are kept in
 * FResultaat for RapportInvoer. GegevensLaden and GegevensOpslaan move data between the project
 * and the controls through the same OversteekInvoer structure, and handle the four location and
 * count texts directly. KoppelAan hooks the lazily made dialog to its main-window action, the
 * document life cycle and the report.
 */
#include "modules/OversteekbaarheidForm.h"

#include "model/DocumentLevensloop.h"
#include "model/GetalTekst.h"
#include "model/Project.h"
#include "model/RecordTekst.h"
#include "modules/OversteekTabellen.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/EVcl.h"
#include "toolkit/GetalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace ModuleOpbouw;

// The Help topic that TModuleForm's Help button shows.
constexpr int HelpOnderwerp = 200;
// The line under a sum: a stroke as wide as the numbers above it, then the plus.
const QString Streepjes = QStringLiteral("_________");
const QString SomStreep = Streepjes + QStringLiteral("  +");

QString Tekst(const char* tekst)
{
    // For the program's own C strings, read as UTF-8 so accented captions come out right.
    return QString::fromUtf8(tekst);
}

QString Tekst(const std::string& tekst)
{
    // For project and table texts; fromStdString also reads the bytes as UTF-8.
    return QString::fromStdString(tekst);
}

// A number the user types, right-aligned above the sum line.
GetalEdit* MaatEdit(const QString& naam)
{
    auto* edit = new GetalEdit(naam);
    edit->setAlignment(Qt::AlignRight);
    // The edit is as wide as Streepjes in the dialog font, so a typed number ends where the stroke
    // under it ends.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(Streepjes));
    return edit;
}

QSpinBox* IntensiteitEdit(const QString& naam)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(naam);
    // QSpinBox clamps a value outside this range when it is set, also when a project is loaded.
    spin->setRange(0, static_cast<int>(vdl::OversteekIntensiteitMaximum));
    // The arrows step by ten vehicles or cyclists an hour.
    spin->setSingleStep(10);
    spin->setAlignment(Qt::AlignRight);
    spin->setMinimumWidth(90);
    return spin;
}

// The captions of the three groups on "Oversteektijd" share one column, so
// that their numbers line up.
constexpr int OpschriftKolom = 0;
constexpr int GetalKolom = 1;
constexpr int EenheidKolom = 2;

int OpschriftBreedte(const QWidget* venster)
{
    // The width of the longest caption, that of the computed crossing time, plus a little spacing.
    // All three groups use it, so the number column starts at the same place in each.
    return venster->fontMetrics().horizontalAdvance(QStringLiteral("Oversteeklengte / oversteeksnelheid = ")) + 8;
}

QGridLayout* GetalRooster(QGroupBox* groep, int opschriftBreedte)
{
    auto* rooster = new QGridLayout(groep);
    rooster->setColumnMinimumWidth(OpschriftKolom, opschriftBreedte);
    // The unit column takes all spare width, so captions and numbers stay packed to the left.
    rooster->setColumnStretch(EenheidKolom, 1);
    return rooster;
}

void GetalRij(QGridLayout* rooster, int rij, QLabel* opschrift, QWidget* getal, const QString& eenheid)
{
    // A null caption leaves column 0 empty, as for a result under its sum line.
    if (opschrift)
        rooster->addWidget(opschrift, rij, OpschriftKolom);
    rooster->addWidget(getal, rij, GetalKolom, Qt::AlignRight);
    rooster->addWidget(Label(QString(), eenheid), rij, EenheidKolom);
}

}  // namespace

TOversteekbaarheidForm::TOversteekbaarheidForm(QWidget* ouder)
    : TModuleForm(ouder, QStringLiteral("OversteekbaarheidForm"), QStringLiteral("Oversteekbaarheid van wegen"),
                  vdl::Module::Oversteekbaarheid, HelpOnderwerp)
{
    // The build order here is the tab order: Algemeen, Oversteektijd, Wachttijd.
    MaakAlgemeen();
    MaakOversteektijd();
    // Only the Wachttijd page runs RekenPaginaTonen when it is shown.
    ZetRekenPagina(MaakWachttijd());
    // Connections come after all pages exist, because they use every control. InvoerVolgen comes
    // last, as TModuleForm requires.
    VolgWijzigingen();
    InvoerVolgen();
}

void TOversteekbaarheidForm::KoppelAan(const VensterKoppeling& koppeling)
{
    // The dialog is not created here; the holder makes it at the first trigger of the action.
    const auto form = KoppelModuleActie<TOversteekbaarheidForm>(koppeling, ActieId::ModuleOversteekbaarheid);
    // The life cycle's first step returns a made dialog to its first tab. The other two steps are
    // empty, and a dialog that was never made is skipped.
    koppeling.Levensloop.KoppelModule(vdl::Module::Oversteekbaarheid,
                                      {AlsGemaakt(form, &TOversteekbaarheidForm::EersteTabblad), {}, {}});
    KoppelRapportBron(koppeling.Rapport, vdl::Module::Oversteekbaarheid, form);
}

QWidget* TOversteekbaarheidForm::MaakAlgemeen()
{
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new QLineEdit;
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4 = new QLineEdit;
    Edit4->setObjectName(QStringLiteral("Edit4"));

    // Edit1 to Edit3 hold the three location lines and Edit4 the date and time of the count. The
    // project and RapportInvoer use them in this order.
    QGroupBox* locatie = Groep(QStringLiteral("GroupBox1"), QStringLiteral(" &Locatie: "));
    auto* regels = new QVBoxLayout(locatie);
    regels->addWidget(Edit1);
    regels->addWidget(Edit2);
    regels->addWidget(Edit3);
    QGroupBox* telling = Groep(QStringLiteral("GroupBox2"), QStringLiteral(" &Datum en tijd telling: "));
    (new QVBoxLayout(telling))->addWidget(Edit4);

    return Pagina(QStringLiteral("TabSheet1"), QStringLiteral("Algemeen"),
                  {Kop(QStringLiteral("Wachttijdberekening voor overstekend langzaam verkeer.")), locatie, telling});
}

QWidget* TOversteekbaarheidForm::MaakOversteektijd()
{
    return Pagina(QStringLiteral("TabSheet2"), QStringLiteral("Oversteektijd"),
                  {MaakOversteeklengteGroep(), MaakOversteeksnelheidGroep(), MaakOversteektijdGroep()});
}

QWidget* TOversteekbaarheidForm::MaakOversteeklengteGroep()
{
    CheckBox1 = new QCheckBox(QStringLiteral("&Middeneiland tussen rijbanen aanwezig"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit5 = MaatEdit(QStringLiteral("Edit5"));
    Edit6 = MaatEdit(QStringLiteral("Edit6"));
    Label6 = WaardeLabel(QStringLiteral("Label6"));

    QGroupBox* groep = Groep(QStringLiteral("GroupBox3"), QStringLiteral(" Oversteeklengte: "));
    QGridLayout* rooster = GetalRooster(groep, OpschriftBreedte(this));
    // The grid rows are: 0 the checkbox across the grid, 1 the road width, 2 the parking caption
    // with Edit6 as its buddy, 3 Edit6 with the setback caption, 4 the sum stroke over the number
    // and unit columns, 5 the total in Label6.
    rooster->addWidget(CheckBox1, 0, OpschriftKolom, 1, 3);
    GetalRij(rooster, 1, Label(QString(), QStringLiteral("Breedte rij&baan:"), Edit5), Edit5, QStringLiteral("m."));
    rooster->addWidget(Label(QString(), QStringLiteral("Breedte park&eerstrook (indien aanwezig)"), Edit6), 2,
                       OpschriftKolom, 1, 3);
    GetalRij(rooster, 3, Label(QString(), QStringLiteral("plus opstelafstand tot rijbaan:")), Edit6,
             QStringLiteral("m."));
    rooster->addWidget(Label(QString(), SomStreep), 4, GetalKolom, 1, 2);
    GetalRij(rooster, 5, nullptr, Label6, QStringLiteral("m."));
    return groep;
}

QWidget* TOversteekbaarheidForm::MaakOversteeksnelheidGroep()
{
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Item i is entry i of OversteekTypeTabel; ComboBox1Change and the stored TypeOverstekers rely
    // on that order.
    for (const vdl::OversteekType& type : vdl::OversteekTypeTabel)
        ComboBox1->addItem(Tekst(type.ItemTekst));
    Edit7 = MaatEdit(QStringLiteral("Edit7"));

    QGroupBox* groep = Groep(QStringLiteral("GroupBox4"), QStringLiteral(" Oversteeksnelheid: "));
    QGridLayout* rooster = GetalRooster(groep, OpschriftBreedte(this));
    rooster->addWidget(Label(QString(), QStringLiteral("&Doelgroep:"), ComboBox1), 0, OpschriftKolom);
    rooster->addWidget(ComboBox1, 0, GetalKolom, 1, 2, Qt::AlignLeft);
    GetalRij(rooster, 1, Label(QString(), QStringLiteral("&Snelheid:"), Edit7), Edit7, QStringLiteral("m/s"));
    return groep;
}

QWidget* TOversteekbaarheidForm::MaakOversteektijdGroep()
{
    Label12 = WaardeLabel(QStringLiteral("Label12"));
    Edit8 = MaatEdit(QStringLiteral("Edit8"));
    Label17 = WaardeLabel(QStringLiteral("Label17"));

    QGroupBox* groep = Groep(QStringLiteral("GroupBox5"), QStringLiteral(" Oversteektijd: "));
    QGridLayout* rooster = GetalRooster(groep, OpschriftBreedte(this));
    GetalRij(rooster, 0, Label(QString(), QStringLiteral("Oversteeklengte / oversteeksnelheid = ")), Label12,
             QStringLiteral("sec."));
    GetalRij(rooster, 1, Label(QString(), QStringLiteral("&Reactietijd:"), Edit8), Edit8, QStringLiteral("sec."));
    // Row 2 draws the sum stroke, and row 3 shows the result from OversteekRekenen in Label17.
    rooster->addWidget(Label(QString(), SomStreep), 2, GetalKolom, 1, 2);
    GetalRij(rooster, 3, Label(QString(), QStringLiteral("Benodigde oversteektijd:")), Label17, QStringLiteral("sec."));
    return groep;
}

QWidget* TOversteekbaarheidForm::MaakWachttijd()
{
    return Pagina(QStringLiteral("TabSheet3"), QStringLiteral("Wachttijd"),
                  {MaakHiaatverdelingGroep(), MaakWachttijdGroep(), MaakKwalificatieGroep()});
}

QWidget* TOversteekbaarheidForm::MaakHiaatverdelingGroep()
{
    CheckBox2 = new QCheckBox(QStringLiteral("Verkeersstroom op de rijbaan is &Poisson-verdeeld"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    // Checked by default, so a new dialog assumes a Poisson distribution until a project is
    // loaded.
    CheckBox2->setChecked(true);
    ComboBox3 = new QComboBox;
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // Item i is entry i of SnelheidRijbaanTabel, and its index is stored as SnelheidRijbaan.
    for (const vdl::SnelheidRijbaan& band : vdl::SnelheidRijbaanTabel)
        ComboBox3->addItem(Tekst(band.ItemTekst));
    SpinEdit1 = IntensiteitEdit(QStringLiteral("SpinEdit1"));
    SpinEdit2 = IntensiteitEdit(QStringLiteral("SpinEdit2"));
    Label21 = WaardeLabel(QStringLiteral("Label21"));
    Label23 = WaardeLabel(QStringLiteral("Label23"));
    Label25 = WaardeLabel(QStringLiteral("Label25"));

    // The sum: spin edit, factor, weighed intensity and its unit.
    auto* som = new QGridLayout;
    // Column 2 holds the weighed values and is at least as wide as the stroke, so the stroke in
    // row 2 sits under them.
    som->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(Streepjes));
    // Column 4 stays empty and takes the spare width, which keeps the sum to the left.
    som->setColumnStretch(4, 1);
    som->addWidget(SpinEdit1, 0, 0);
    // The factors 1,0 and 0,3 are caption text only; the values in Label21 and Label23 come from
    // OversteekRekenen.
    som->addWidget(Label(QString(), QStringLiteral("&mvt/u x 1,0 = "), SpinEdit1), 0, 1);
    som->addWidget(Label21, 0, 2);
    som->addWidget(SpinEdit2, 1, 0);
    som->addWidget(Label(QString(), QStringLiteral("&fietsers/u x 0,3 = "), SpinEdit2), 1, 1);
    som->addWidget(Label23, 1, 2);
    som->addWidget(Label(QString(), SomStreep), 2, 2, 1, 2);
    som->addWidget(Label25, 3, 2);
    som->addWidget(Label(QString(), QStringLiteral("vtg/u")), 3, 3);

    auto* snelheid = new QHBoxLayout;
    snelheid->addWidget(Label(QString(), QStringLiteral("&Snelheid op de rijbaan:"), ComboBox3));
    snelheid->addWidget(ComboBox3);
    snelheid->addStretch();

    QGroupBox* groep = Groep(QStringLiteral("GroupBox6"), QStringLiteral(" Hiaatverdeling op rijbaan: "));
    auto* kolom = new QVBoxLayout(groep);
    kolom->addWidget(CheckBox2);
    kolom->addLayout(snelheid);
    kolom->addSpacing(4);
    kolom->addWidget(Label(QString(), QStringLiteral("Intensiteiten op rijbaan:")));
    kolom->addLayout(som);
    return groep;
}

QWidget* TOversteekbaarheidForm::MaakWachttijdGroep()
{
    Label30 = Blauw(Label(QStringLiteral("Label30"), QString()));
    QGroupBox* groep = Groep(QStringLiteral("GroupBox7"), QStringLiteral(" Wachttijd: "));
    auto* rij = new QHBoxLayout(groep);
    rij->addWidget(Blauw(Label(QString(), QStringLiteral("Gemiddelde wachttijd:"))));
    rij->addWidget(Label30, 1);
    return groep;
}

QWidget* TOversteekbaarheidForm::MaakKwalificatieGroep()
{
    KwalificatieGroupBox = Groep(QStringLiteral("KwalificatieGroupBox"), QStringLiteral(" Kwalificatie: "));
    // Wide enough for the caption of every speed band, so the dialog keeps its size.
    int breedte = 0;
    // Takes the widest title over all speed bands, because LabelsBijwerken sets the title to
    // KwalificatieKop while the dialog runs.
    for (const vdl::SnelheidRijbaan& band : vdl::SnelheidRijbaanTabel)
        breedte = std::max(breedte, fontMetrics().horizontalAdvance(QStringLiteral(" Kwalificatie bij snelheid ") +
                                                                    Tekst(band.ItemTekst) + QStringLiteral(": ")));
    KwalificatieGroupBox->setMinimumWidth(breedte + 40);

    auto* rooster = new QGridLayout(KwalificatieGroupBox);
    rooster->setColumnStretch(1, 1);
    rooster->setHorizontalSpacing(24);
    rooster->addWidget(Label(QString(), QStringLiteral("Gemiddelde wachttijd")), 0, 0);
    rooster->addWidget(Label(QString(), QStringLiteral("Kwalificatie")), 0, 1);
    rooster->addWidget(Streep(QStringLiteral("Shape1")), 1, 0, 1, 2);
    // Row k sits at grid row 2 + k, under the heads and the stroke. For k = 0 the names are
    // Label33 for the range and Label38 for the name; for k = 1 they are Label34 and Label39.
    for (std::size_t k = 0; k < FKwalificatieRijen.size(); ++k) {
        const int rij = 2 + static_cast<int>(k);
        // The range label starts empty; LabelsBijwerken fills it from KwalificatieRijen.
        FKwalificatieRijen[k] = Label(QStringLiteral("Label%1").arg(33 + k), QString());
        rooster->addWidget(FKwalificatieRijen[k], rij, 0);
        // The qualification name is fixed text from KwalificatieNamen.
        rooster->addWidget(Label(QStringLiteral("Label%1").arg(38 + k), Tekst(vdl::KwalificatieNamen[k])), rij, 1);
    }
    return KwalificatieGroupBox;
}

void TOversteekbaarheidForm::VolgWijzigingen()
{
    connect(CheckBox1, &QCheckBox::toggled, this, &TOversteekbaarheidForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TOversteekbaarheidForm::CheckBox2Click);
    // Only the user's choice applies the type's defaults; loading keeps the stored speed.
    connect(ComboBox1, &QComboBox::activated, this, &TOversteekbaarheidForm::ComboBox1Change);
    // textChanged also fires on setText, so loading and ComboBox1Change recalculate as well.
    for (GetalEdit* edit : {Edit5, Edit6, Edit7, Edit8})
        connect(edit, &QLineEdit::textChanged, this, &TOversteekbaarheidForm::LabelsBijwerken);
    for (QSpinBox* spin : {SpinEdit1, SpinEdit2})
        connect(spin, &QSpinBox::valueChanged, this, &TOversteekbaarheidForm::LabelsBijwerken);
    // Unlike activated, currentIndexChanged also fires on setCurrentIndex in GegevensLaden.
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, &TOversteekbaarheidForm::LabelsBijwerken);
}

void TOversteekbaarheidForm::CheckBox1Click(bool aan)
{
    // toggled fires on setChecked too, so loading a project with a median island into an unchecked
    // box also shows the message. Melden then holds it until the dialog is on screen.
    if (aan) {
        Melden([] {
            EVcl::MesInfo(Tekst(vdl::ApplicatieNaam), QString(), Tekst(vdl::MeldingMiddeneiland),
                          QStringLiteral("&OK"));
        });
    }
}

void TOversteekbaarheidForm::CheckBox2Click(bool aan)
{
    // Only unchecking warns. As with CheckBox1, loading a non-Poisson project into a checked box
    // also warns.
    if (!aan) {
        Melden([] {
            EVcl::MesWarning(Tekst(vdl::ApplicatieNaam), QString(), Tekst(vdl::MeldingNietPoisson),
                             QStringLiteral("&OK"));
        });
    }
}

void TOversteekbaarheidForm::ComboBox1Change(int index)
{
    // Guards against -1 for no item and against any index past the table.
    if (index < 0 || static_cast<std::size_t>(index) >= vdl::OversteekTypeTabel.size())
        return;
    const vdl::OversteekType& type = vdl::OversteekTypeTabel[static_cast<std::size_t>(index)];
    // Overwrites both typed values with the type's defaults, and each setText recalculates through
    // textChanged.
    Edit7->setText(Tekst(type.Snelheid));
    Edit8->setText(Tekst(type.Reactie));
}

vdl::OversteekRapportInvoer TOversteekbaarheidForm::RapportInvoer()
{
    TabSheet3Show();
    vdl::OversteekRapportInvoer r;
    r.Locatie = {RecordTekst(Edit1->text()), RecordTekst(Edit2->text()), RecordTekst(Edit3->text())};
    r.Telling = RecordTekst(Edit4->text());
    // The input is read from the controls as they are now, while the results come from the last
    // LabelsBijwerken.
    r.Invoer = Invoer();
    r.Resultaat = FResultaat;
    // Without a speed band the rows keep what they showed before.
    r.Resultaat.KwalificatieRijen.clear();
    // The row texts are taken from the labels, so the report lists what the dialog shows.
    for (const QLabel* rij : FKwalificatieRijen)
        r.Resultaat.KwalificatieRijen.push_back(RecordTekst(rij->text()));
    return r;
}

void TOversteekbaarheidForm::LabelsBijwerken()
{
    // Recomputes the whole result from the controls on every call and keeps it in FResultaat for
    // RapportInvoer.
    FResultaat = vdl::OversteekLabelTeksten(vdl::OversteekRekenen(Invoer()));
    const vdl::OversteekTeksten& teksten = FResultaat;
    Label6->setText(Tekst(teksten.Oversteeklengte));
    Label12->setText(Tekst(teksten.OversteekduurZonderReactie));
    Label17->setText(Tekst(teksten.BenodigdeOversteektijd));
    Label21->setText(Tekst(teksten.IntensiteitMvt));
    Label23->setText(Tekst(teksten.FietsersOmgerekend));
    Label25->setText(Tekst(teksten.IntensiteitTotaal));
    Label30->setText(Tekst(teksten.WachttijdTekst));
    KwalificatieGroupBox->setTitle(Tekst(teksten.KwalificatieKop));
    // Without a speed band the ranges stay as they were.
    for (std::size_t k = 0; k < teksten.KwalificatieRijen.size() && k < FKwalificatieRijen.size(); ++k)
        FKwalificatieRijen[k]->setText(Tekst(teksten.KwalificatieRijen[k]));
}

void TOversteekbaarheidForm::GegevensLaden()
{
    const vdl::ProjectData& project = Project();
    // The numbers come from OversteekInvoerUitProject, while the four texts are read straight from
    // the project.
    const vdl::OversteekInvoer invoer = vdl::OversteekInvoerUitProject(project);
    Edit1->setText(Tekst(project.OverstLocatie1));
    Edit2->setText(Tekst(project.OverstLocatie2));
    Edit3->setText(Tekst(project.OverstLocatie3));
    Edit4->setText(Tekst(project.OverstTelling));
    CheckBox1->setChecked(invoer.Middeneiland);
    Edit5->setText(Tekst(invoer.BreedteRijbaan));
    Edit6->setText(Tekst(invoer.BreedteParkeer));
    // setCurrentIndex does not emit activated, so the speed and reaction time set next are the
    // stored ones, not the type's defaults.
    ComboBox1->setCurrentIndex(invoer.TypeOverstekers);
    Edit7->setText(Tekst(invoer.Snelheid));
    Edit8->setText(Tekst(invoer.Reactie));
    CheckBox2->setChecked(invoer.Poisson);
    ComboBox3->setCurrentIndex(invoer.SnelheidRijbaan);
    // Each setter that changes a value recalculates through its signal.
    SpinEdit1->setValue(static_cast<int>(invoer.MvtIntRijbaan));
    SpinEdit2->setValue(static_cast<int>(invoer.FietsIntRijbaan));
    // Also when no control changed, for a first opening.
    LabelsBijwerken();
}

void TOversteekbaarheidForm::GegevensOpslaan()
{
    vdl::ProjectData& project = Project();
    project.OverstLocatie1 = RecordTekst(Edit1->text());
    project.OverstLocatie2 = RecordTekst(Edit2->text());
    project.OverstLocatie3 = RecordTekst(Edit3->text());
    project.OverstTelling = RecordTekst(Edit4->text());
    const vdl::OversteekInvoer invoer = Invoer();
    project.OverstMiddeneiland = invoer.Middeneiland;
    // Invoer carries the texts of the number edits, and StringToReal turns them into the stored
    // reals.
    project.OverstBreedteRijbaan = vdl::StringToReal(invoer.BreedteRijbaan);
    project.OverstBreedteParkeer = vdl::StringToReal(invoer.BreedteParkeer);
    project.OverstTypeOverstekers = invoer.TypeOverstekers;
    project.OverstSnelheid = vdl::StringToReal(invoer.Snelheid);
    project.OverstReactie = vdl::StringToReal(invoer.Reactie);
    project.OverstPoisson = invoer.Poisson;
    project.OverstSnelheidRijbaan = invoer.SnelheidRijbaan;
    // The spin boxes hold int values, which are stored as 32-bit integers.
    project.OverstMvtIntRijbaan = static_cast<std::int32_t>(invoer.MvtIntRijbaan);
    project.OverstFietsIntRijbaan = static_cast<std::int32_t>(invoer.FietsIntRijbaan);
}

vdl::OversteekInvoer TOversteekbaarheidForm::Invoer() const
{
    // Reads every calculation input from the controls. LabelsBijwerken, RapportInvoer and
    // GegevensOpslaan all take their input from here.
    vdl::OversteekInvoer invoer;
    invoer.Middeneiland = CheckBox1->isChecked();
    invoer.BreedteRijbaan = Edit5->Getal();
    invoer.BreedteParkeer = Edit6->Getal();
    invoer.TypeOverstekers = ComboBox1->currentIndex();
    invoer.Snelheid = Edit7->Getal();
    invoer.Reactie = Edit8->Getal();
    invoer.Poisson = CheckBox2->isChecked();
    invoer.SnelheidRijbaan = ComboBox3->currentIndex();
    invoer.MvtIntRijbaan = SpinEdit1->value();
    invoer.FietsIntRijbaan = SpinEdit2->value();
    return invoer;
}
