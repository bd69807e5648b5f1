/*
 * Dialog for Slop's intensity criterion. It builds its pages and a sketch panel, links itself to
 * its action, to the document lifecycle and to the report, and copies project fields into controls
 * and back. Invoer() collects the controls into vdl::SlopInvoer, which SlopRekenen evaluates.
 * Choosing a crossroads or a T-junction shows or hides the arm-4 controls in FArm4 and redraws the
 * sketch. FResultaat keeps the last label texts so that the report shows what the dialog shows.
 */
#include "modules/SlopForm.h"

#include "model/DocumentLevensloop.h"
#include "model/GetalTekst.h"
#include "model/Project.h"
#include "model/RecordTekst.h"
#include "modules/FactorForm.h"
#include "modules/SlopInvoerUitProject.h"
#include "modules/SlopTeksten.h"
#include "report/ModuleSchetsen.h"
#include "report/SchetsBeeld.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/EVcl.h"
#include "toolkit/GetalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The help topic passed to the module base.
constexpr int HelpOnderwerp = 80;
// GegevensOpslaan stores these texts in TypeKruispunt.
const std::string Kruispunt = "Kruispunt";
const std::string TKruispunt = "T-kruispunt";

QString Tekst(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

// The lane combos' items carry the codes the project stores.
QString RijstrookCode(vdl::SlopRijstroken rijstroken)
{
    // Each combo item carries this code as its data, so findData and currentData can compare with
    // it.
    return QString::fromLatin1(vdl::SlopRijstrokenCode(rijstroken));
}

void RijstrookLaden(QComboBox* combo, vdl::SlopRijstroken rijstroken)
{
    // If the code is not among the items, findData gives -1 and the combo ends up with no
    // selection. RijstrookOpslaan then leaves the project field untouched.
    combo->setCurrentIndex(combo->findData(RijstrookCode(rijstroken)));
}

vdl::SlopRijstroken Rijstroken(const QComboBox* combo)
{
    // Any data other than the TweeOfMeer code, an empty selection included, reads as Een.
    return combo->currentData() == RijstrookCode(vdl::SlopRijstroken::TweeOfMeer) ? vdl::SlopRijstroken::TweeOfMeer
                                                                                  : vdl::SlopRijstroken::Een;
}

// A combo without a selection leaves the field as it was.
void RijstrookOpslaan(const QComboBox* combo, std::string& veld)
{
    if (combo->currentIndex() >= 0)
        veld = combo->currentData().toString().toStdString();
}

}  // namespace

// The pages are built first, because VolgWijzigingen connects to controls that the Maak functions
// create.
TSlopForm::TSlopForm(QWidget* ouder)
    : TModuleForm(ouder, QStringLiteral("SlopForm"), QStringLiteral("Intensiteitscriterium van Slop"),
                  vdl::Module::Slop, HelpOnderwerp)
{
    MaakAlgemeen();
    MaakDimensie();
    MaakIntensiteiten();
    ZetRekenPagina(MaakRekenen());

    // The sketch sits in a column beside the pages, with stretch beneath it.
    SlopImage = new SchetsBeeld(QStringLiteral("SlopImage"), ModuleOpbouw::TekeningZijde);
    auto* kolom = new QVBoxLayout;
    kolom->addWidget(ModuleOpbouw::TekeningPanel(SlopImage));
    kolom->addStretch();
    NaastDePaginas(kolom);

    // The size with every arm shown, so that hiding one keeps the dialog as it is.
    PageControl1->setMinimumSize(PageControl1->sizeHint());
    // Signals are connected only after construction, so building the controls triggers none of the
    // handlers.
    VolgWijzigingen();
    InvoerVolgen();
}

void TSlopForm::KoppelAan(const VensterKoppeling& koppeling)
{
    // The lifecycle gets three callbacks, each wrapped by AlsGemaakt: the first tab, FormActivate
    // and ResultaatTonen. The dialog also becomes the report's source for Slop.
    const auto form = KoppelModuleActie<TSlopForm>(koppeling, ActieId::ModuleSlop);
    koppeling.Levensloop.KoppelModule(
        vdl::Module::Slop, {AlsGemaakt(form, &TSlopForm::EersteTabblad), AlsGemaakt(form, &TSlopForm::FormActivate),
                            AlsGemaakt(form, &TSlopForm::ResultaatTonen)});
    KoppelRapportBron(koppeling.Rapport, vdl::Module::Slop, form);
}

void TSlopForm::VolgWijzigingen()
{
    // Switching emits toggled on both buttons. Acting only on true runs exactly one handler per
    // switch.
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton3Click();
    });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan)
            RadioButton4Click();
    });
    connect(NeSpinEdit, &QSpinBox::valueChanged, this, &TSlopForm::NeSpinEditChange);
    // Both the storage-lane check box and each lane combo redraw the sketch.
    connect(CheckBox1, &QCheckBox::toggled, this, &TSlopForm::SchetsVolgen);
    for (QComboBox* combo : FRijstrookCombos)
        connect(combo, &QComboBox::currentIndexChanged, this, &TSlopForm::SchetsVolgen);
}

void TSlopForm::RadioButton3Click()
{
    for (QWidget* control : std::as_const(FArm4))
        control->show();
    SchetsVolgen();
}

// A T-junction has no arm 4: its controls go, with no storage lane and no traffic.
void TSlopForm::RadioButton4Click()
{
    for (QWidget* control : std::as_const(FArm4))
        control->hide();
    // The hidden controls are reset so that Invoer() carries no lane or traffic for the missing
    // arm.
    RijstrookLaden(FRijstrookCombos[3], vdl::SlopRijstroken::Een);
    FSpinEdits[3]->setValue(0);
    SchetsVolgen();
}

void TSlopForm::NeSpinEditChange()
{
    // For a value of 8 this reads "Het 8e drukste &uur is".
    Label21->setText(QStringLiteral("Het %1e drukste &uur is").arg(NeSpinEdit->value()));
}

void TSlopForm::GegevensLaden()
{
    const vdl::ProjectData& project = Project();
    const vdl::SlopInvoer invoer = vdl::SlopInvoerUitProject(project);
    // Checking a radio button runs its Click handler, and for a T-junction that resets the arm-4
    // combo and spin box. The loop below then loads the project values over that reset.
    if (invoer.TKruispunt)
        RadioButton4->setChecked(true);
    else
        RadioButton3->setChecked(true);
    CheckBox1->setChecked(invoer.DeelkruispuntenApart);

    TekstLaden(Edit1, project.Omschrijving);
    const std::array<const std::string*, 4> armen = {&project.Arm1, &project.Arm2, &project.Arm3, &project.Arm4};
    for (std::size_t arm = 0; arm < armen.size(); ++arm)
        TekstLaden(FArmEdits[arm], *armen[arm]);
    TekstLaden(Edit6, project.SlopTelling);

    const std::array<vdl::SlopRijstroken, 4> rijstroken = {invoer.Rechtdoor1, invoer.Rechtdoor3, invoer.Opstel2,
                                                           invoer.Opstel4};
    for (std::size_t i = 0; i < rijstroken.size(); ++i)
        RijstrookLaden(FRijstrookCombos[i], rijstroken[i]);
    if (invoer.SnelheidBoven50)
        RadioButton2->setChecked(true);
    else
        RadioButton1->setChecked(true);

    const std::array<std::int32_t, 4> etmaal = {invoer.EtmaalIntensiteitArm1, invoer.EtmaalIntensiteitArm2,
                                                invoer.EtmaalIntensiteitArm3, invoer.EtmaalIntensiteitArm4};
    for (std::size_t arm = 0; arm < etmaal.size(); ++arm)
        FSpinEdits[arm]->setValue(etmaal[arm]);
    Edit7->setText(Tekst(invoer.AandeelNeUurTekst));
    NeSpinEdit->setValue(invoer.NeUur);
    // setValue emits valueChanged only on an actual change, so the label is refreshed explicitly
    // when the loaded value equals the old one.
    NeSpinEditChange();
}

void TSlopForm::SchetsTekenen()
{
    SlopImage->Tekenen(vdl::SlopSchets(Invoer()), Project().NoordPijlNoorden);
}

void TSlopForm::GegevensOpslaan()
{
    vdl::ProjectData& project = Project();
    // If neither button is checked, TypeKruispunt keeps its old text.
    if (RadioButton3->isChecked())
        project.TypeKruispunt = Kruispunt;
    else if (RadioButton4->isChecked())
        project.TypeKruispunt = TKruispunt;
    // The check box is stored as "1" or "0".
    project.OpstelruimteAanwezig = CheckBox1->isChecked() ? "1" : "0";
    project.Omschrijving = RecordTekst(Edit1->text());
    const std::array<std::string*, 4> armen = {&project.Arm1, &project.Arm2, &project.Arm3, &project.Arm4};
    for (std::size_t arm = 0; arm < armen.size(); ++arm)
        *armen[arm] = RecordTekst(FArmEdits[arm]->text());
    project.SlopTelling = RecordTekst(Edit6->text());

    RijstrookOpslaan(FRijstrookCombos[0], project.SlopRechtdoor1);
    RijstrookOpslaan(FRijstrookCombos[1], project.SlopRechtdoor3);
    RijstrookOpslaan(FRijstrookCombos[2], project.SlopOpstel2);
    RijstrookOpslaan(FRijstrookCombos[3], project.SlopOpstel4);
    // Any state other than RadioButton1 checked is stored as ">50", matching SnelheidBoven50 in
    // Invoer().
    project.SlopSnelheid = RadioButton1->isChecked() ? "<=50" : ">50";

    project.SlopIntenArm1 = FSpinEdits[0]->value();
    project.SlopIntenArm2 = FSpinEdits[1]->value();
    project.SlopIntenArm3 = FSpinEdits[2]->value();
    project.SlopIntenArm4 = FSpinEdits[3]->value();
    // The text of Edit7 is stored as a number through StringToReal.
    project.Slop8eUur = vdl::StringToReal(Edit7->Getal());
    project.SlopNeUur = std::to_string(NeSpinEdit->value());
}

vdl::SlopInvoer TSlopForm::Invoer() const
{
    vdl::SlopInvoer invoer;
    invoer.TKruispunt = RadioButton4->isChecked();
    invoer.DeelkruispuntenApart = CheckBox1->isChecked();
    invoer.Rechtdoor1 = Rijstroken(FRijstrookCombos[0]);
    invoer.Rechtdoor3 = Rijstroken(FRijstrookCombos[1]);
    invoer.Opstel2 = Rijstroken(FRijstrookCombos[2]);
    invoer.Opstel4 = Rijstroken(FRijstrookCombos[3]);
    invoer.SnelheidBoven50 = !RadioButton1->isChecked();
    invoer.EtmaalIntensiteitArm1 = FSpinEdits[0]->value();
    invoer.EtmaalIntensiteitArm2 = FSpinEdits[1]->value();
    invoer.EtmaalIntensiteitArm3 = FSpinEdits[2]->value();
    invoer.EtmaalIntensiteitArm4 = FSpinEdits[3]->value();
    invoer.AandeelNeUurTekst = Edit7->Getal();
    invoer.NeUur = NeSpinEdit->value();
    return invoer;
}

void TSlopForm::TabSheet4Show()
{
    // Each message from the calculation is wrapped in a lambda for Melden that shows it in an
    // error box. The label is updated afterwards in any case.
    const vdl::SlopResultaat resultaat = vdl::SlopRekenen(Invoer());
    for (const std::string& melding : resultaat.Meldingen) {
        Melden([tekst = Tekst(melding)] {
            EVcl::MesError(QString::fromUtf8(vdl::ApplicatieNaam), QString(), tekst, QStringLiteral("&OK"));
        });
    }
    Label44Tonen(resultaat);
}

void TSlopForm::ResultaatTonen()
{
    // The same calculation as TabSheet4Show, but its messages are dropped.
    Label44Tonen(vdl::SlopRekenen(Invoer()));
}

vdl::SlopRapportInvoer TSlopForm::RapportInvoer()
{
    // Running the page first makes FResultaat match the current controls. NeUur comes from the
    // project, so it shows the last saved value rather than the spin box.
    TabSheet4Show();
    vdl::SlopRapportInvoer r;
    r.Namen = NamenUitDialoog(Edit1, FArmEdits);
    r.Invoer = Invoer();
    r.Telling = RecordTekst(Edit6->text());
    r.NeUur = Project().SlopNeUur;
    r.Resultaat = FResultaat;
    return r;
}

void TSlopForm::Label44Tonen(const vdl::SlopResultaat& resultaat)
{
    // Kept for RapportInvoer as well as for the label.
    FResultaat = vdl::SlopLabelTeksten(resultaat);
    Label44->setText(Tekst(FResultaat.Label44));
}

void TSlopForm::FactorButtonClick()
{
    // The four arm spin boxes go in arm order to IntensiteitenMetFactor.
    IntensiteitenMetFactor(this, QList<QSpinBox*>(FSpinEdits.begin(), FSpinEdits.end()));
}
