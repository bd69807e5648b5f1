/*
 * Runs the Brilon/Stuwe roundabout dialog: the constructor builds four pages and a drawing column,
 * then links the signals. Arm check boxes drive RotondeVormGewijzigd, which hides the rows of
 * absent arms, sets their entries to one lane and sets their relations to zero. Lane combos drive
 * ControleerDimensie and the sketch. GegevensLaden and GegevensOpslaan move data between project
 * and controls. Invoer takes one reading of the controls that the sketch, the calculation and the
 * report share. TabSheet4Show stores the result texts in FResultaat for RapportInvoer, and the
 * buttons run the factor, paste and Pelvaro actions.
 */
#include "modules/BrilonForm.h"

#include "harders/StroomIntensiteiten.h"
#include "model/DocumentLevensloop.h"
#include "model/Project.h"
#include "model/RecordTekst.h"
#include "modules/BrilonInvoerUitProject.h"
#include "modules/BrilonTeksten.h"
#include "modules/FactorForm.h"
#include "modules/IntensiteitenPlakken.h"
#include "modules/PelvaroExport.h"
#include "report/ModuleSchetsen.h"
#include "report/SchetsBeeld.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/EVcl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr int HelpOnderwerp = 160;

QString Tekst(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

// The lane combos' items carry the number of lanes as the code the project stores.
int Rijstroken(const QComboBox* combo)
{
    // For the item "2" this gives 2. With no current item, currentData is an invalid QVariant, so
    // the result is 0.
    return combo->currentData().toString().toInt();
}

void RijstrokenLaden(QComboBox* combo, int rijstroken)
{
    // findData returns -1 for a count with no item, which leaves the combo with no selection;
    // Rijstroken then gives 0 and RijstrookCode an empty string.
    combo->setCurrentIndex(combo->findData(QString::number(rijstroken)));
}

std::string RijstrookCode(const QComboBox* combo)
{
    // Returns the stored text code itself, for example "1", not the number.
    return combo->currentData().toString().toStdString();
}

}  // namespace

TBrilonForm::TBrilonForm(QWidget* ouder)
    : TModuleForm(ouder, QStringLiteral("BrilonForm"), QStringLiteral("Rotondemodel Brilon/Stuwe"), vdl::Module::Brilon,
                  HelpOnderwerp)
{
    MaakAlgemeen();
    MaakDimensie();
    MaakIntensiteiten();
    ZetRekenPagina(MaakRekenen());
    // The pages must exist before the size hint is taken, and MaakAlgemeen leaves every arm
    // checked, so the hint covers all four arms.
    NaastDePaginas(MaakTekeningKolom());
    // The size with every arm shown, so that hiding one keeps the dialog as it is.
    PageControl1->setMinimumSize(PageControl1->sizeHint());
    // The signals are linked only after every control exists and the defaults are set, so building
    // the dialog triggers no handlers.
    VolgWijzigingen();
    InvoerVolgen();
}

void TBrilonForm::KoppelAan(const VensterKoppeling& koppeling)
{
    const auto form = KoppelModuleActie<TBrilonForm>(koppeling, ActieId::ModuleBrilonStuwe);
    koppeling.Levensloop.KoppelModule(vdl::Module::Brilon, {AlsGemaakt(form, &TBrilonForm::EersteTabblad),
                                                            AlsGemaakt(form, &TBrilonForm::FormActivate),
                                                            AlsGemaakt(form, &TBrilonForm::TabSheet4Show)});
    KoppelRapportBron(koppeling.Rapport, vdl::Module::Brilon, form);
}

// The check boxes follow every change of state, also from loading; the lane
// combos only the user's choice, so neither loading nor a correction in
// code checks the dimensions. The sketch follows every lane and arm, from
// the user or from code.
void TBrilonForm::VolgWijzigingen()
{
    for (QCheckBox* checkBox : FArmCheckBoxen) {
        connect(checkBox, &QCheckBox::toggled, this, &TBrilonForm::RotondeVormGewijzigd);
        connect(checkBox, &QCheckBox::toggled, this, &TBrilonForm::SchetsVolgen);
    }
    // Because ControleerDimensie sets ComboBox5 in code, that change emits currentIndexChanged but
    // not activated. The sketch redraws, but the check does not run again.
    for (QComboBox* combo : FToeritCombos)
        connect(combo, &QComboBox::activated, this, &TBrilonForm::ControleerDimensie);
    connect(ComboBox5, &QComboBox::activated, this, &TBrilonForm::ControleerDimensie);
    for (QComboBox* combo : FToeritCombos)
        connect(combo, &QComboBox::currentIndexChanged, this, &TBrilonForm::SchetsVolgen);
    connect(ComboBox5, &QComboBox::currentIndexChanged, this, &TBrilonForm::SchetsVolgen);
}

bool TBrilonForm::RelatieAangeboden(std::size_t relatie) const
{
    // relatie is a zero-based index into vdl::BrilonRelaties, while VanArm and NaarArm count from
    // 1, hence the -1. If arm 3 is unchecked, every relation from or to arm 3 is not offered.
    const vdl::BrilonRelatie& r = vdl::BrilonRelaties[relatie];
    return FArmCheckBoxen[r.VanArm - 1]->isChecked() && FArmCheckBoxen[r.NaarArm - 1]->isChecked();
}

void TBrilonForm::RotondeVormGewijzigd()
{
    // Per arm, the name, the entry lanes and the result panel on the Rekenen page are shown or
    // hidden together.
    for (std::size_t arm = 0; arm < FArmCheckBoxen.size(); ++arm) {
        const bool doetMee = FArmCheckBoxen[arm]->isChecked();
        for (QWidget* control :
             {static_cast<QWidget*>(FArmLabels[arm]), static_cast<QWidget*>(FArmEdits[arm]),
              static_cast<QWidget*>(FToeritLabels[arm]), static_cast<QWidget*>(FToeritCombos[arm]), FPanels[arm]})
            control->setVisible(doetMee);
        // Index 0 is the one-lane item, so an absent arm cannot keep a two-lane entry that
        // ControleerDimensie would still count.
        if (!doetMee)
            FToeritCombos[arm]->setCurrentIndex(0);
    }
    for (std::size_t relatie = 0; relatie < FRelatieRijen.size(); ++relatie)
        for (QWidget* control : FRelatieRijen[relatie])
            control->setVisible(RelatieAangeboden(relatie));
    // Runs after the visibility pass and uses the same RelatieAangeboden test, so exactly the
    // hidden relation rows are set to zero.
    VerborgenRelatiesLeeg();
}

// A relation that is not offered counts as nothing.
void TBrilonForm::VerborgenRelatiesLeeg()
{
    // Also runs after a paste, so both the shape change and the paste leave hidden relations at
    // zero.
    for (std::size_t relatie = 0; relatie < FSpinEdits.size(); ++relatie)
        if (!RelatieAangeboden(relatie))
            FSpinEdits[relatie]->setValue(0);
}

void TBrilonForm::ControleerDimensie()
{
    // Example: arm 2 entry "2" with circle "1" sets the circle to 2 and warns. A circle of 2 or 3,
    // or with no selection, is left as it is.
    const bool tweeStrokenToerit = std::any_of(FToeritCombos.begin(), FToeritCombos.end(),
                                               [](const QComboBox* combo) { return Rijstroken(combo) == 2; });
    if (!tweeStrokenToerit || Rijstroken(ComboBox5) != 1)
        return;
    RijstrokenLaden(ComboBox5, 2);
    EVcl::MesWarning(QString::fromUtf8(vdl::ApplicatieNaam), QString(),
                     QStringLiteral("Indien 1 rijstrook op de rotonde aanwezig is, kunnen de toeritten maximaal uit 1 "
                                    "rijstrook bestaan. Het aantal rijstroken op de rotonde is automatisch aangepast."),
                     QStringLiteral("&OK"));
}

void TBrilonForm::GegevensLaden()
{
    const vdl::ProjectData& project = Project();
    TekstLaden(Edit1, project.Omschrijving);
    // Pointers to the four project strings let one loop pair them with FArmEdits by index.
    const std::array<const std::string*, 4> armen = {&project.Arm1, &project.Arm2, &project.Arm3, &project.Arm4};
    for (std::size_t arm = 0; arm < armen.size(); ++arm)
        TekstLaden(FArmEdits[arm], *armen[arm]);

    const vdl::BrilonInvoer invoer = vdl::BrilonInvoerUitProject(project);
    // The check boxes are loaded first. Any toggled signal runs RotondeVormGewijzigd, which resets
    // combos and spin edits; loading those afterwards keeps the project's values.
    for (std::size_t arm = 0; arm < FArmCheckBoxen.size(); ++arm)
        FArmCheckBoxen[arm]->setChecked(invoer.DoetMee[arm]);
    for (std::size_t arm = 0; arm < FToeritCombos.size(); ++arm)
        RijstrokenLaden(FToeritCombos[arm], invoer.RijstrokenToerit[arm]);
    RijstrokenLaden(ComboBox5, invoer.RijstrokenRotonde);
    TekstLaden(Edit6, project.BrilonTelling);
    for (std::size_t relatie = 0; relatie < FSpinEdits.size(); ++relatie)
        FSpinEdits[relatie]->setValue(invoer.Intensiteit[relatie]);
}

void TBrilonForm::SchetsTekenen()
{
    // The sketch follows the controls through Invoer, not the saved project; only the north-arrow
    // setting comes from the project.
    BrilonImage->Tekenen(vdl::BrilonSchets(Invoer()), Project().NoordPijlNoorden);
}

void TBrilonForm::GegevensOpslaan()
{
    vdl::ProjectData& project = Project();
    project.Omschrijving = RecordTekst(Edit1->text());
    const std::array<std::string*, 4> armen = {&project.Arm1, &project.Arm2, &project.Arm3, &project.Arm4};
    for (std::size_t arm = 0; arm < armen.size(); ++arm)
        *armen[arm] = RecordTekst(FArmEdits[arm]->text());

    // Pointer arrays let one loop write all four arms' participation and entry lane codes.
    const std::array<bool*, 4> doetMee = {&project.BrilonArm1DoetMee, &project.BrilonArm2DoetMee,
                                          &project.BrilonArm3DoetMee, &project.BrilonArm4DoetMee};
    const std::array<std::string*, 4> toeritten = {&project.BrilonRijstrokenArm1, &project.BrilonRijstrokenArm2,
                                                   &project.BrilonRijstrokenArm3, &project.BrilonRijstrokenArm4};
    for (std::size_t arm = 0; arm < doetMee.size(); ++arm) {
        *doetMee[arm] = FArmCheckBoxen[arm]->isChecked();
        *toeritten[arm] = RijstrookCode(FToeritCombos[arm]);
    }
    // Lane counts are saved as the combo's text code, the same code RijstrokenLaden searches for.
    project.BrilonRijstrokenRotonde = RijstrookCode(ComboBox5);
    project.BrilonTelling = RecordTekst(Edit6->text());

    // The array is zero-initialised and then filled with all twelve relations, including the
    // hidden ones, which are zero.
    vdl::Intensiteiten12 intensiteiten{};
    for (std::size_t relatie = 0; relatie < FSpinEdits.size(); ++relatie)
        intensiteiten[relatie] = FSpinEdits[relatie]->value();
    vdl::IntensiteitenOpslaan(project, vdl::Module::Brilon, intensiteiten);
}

vdl::BrilonInvoer TBrilonForm::Invoer() const
{
    vdl::BrilonInvoer invoer;
    for (std::size_t arm = 0; arm < FArmCheckBoxen.size(); ++arm) {
        invoer.DoetMee[arm] = FArmCheckBoxen[arm]->isChecked();
        invoer.RijstrokenToerit[arm] = Rijstroken(FToeritCombos[arm]);
    }
    invoer.RijstrokenRotonde = Rijstroken(ComboBox5);
    for (std::size_t relatie = 0; relatie < FSpinEdits.size(); ++relatie)
        invoer.Intensiteit[relatie] = FSpinEdits[relatie]->value();
    return invoer;
}

void TBrilonForm::TabSheet4Show()
{
    // The results are recomputed from the current controls on every call. Each arm's six texts
    // fill its labels in the same column order as FResultaatLabels.
    FResultaat = vdl::BrilonLabelTeksten(vdl::BrilonRekenen(Invoer()));
    for (std::size_t arm = 0; arm < FResultaat.size(); ++arm) {
        const vdl::BrilonArmTeksten& t = FResultaat[arm];
        const std::array<const std::string*, 6> waarden = {&t.IntensiteitRotonde, &t.IntensiteitToerit,
                                                           &t.CapaciteitToerit,   &t.IcVerhouding,
                                                           &t.GemWachtrij,        &t.GemWachttijd};
        for (std::size_t k = 0; k < waarden.size(); ++k)
            FResultaatLabels[arm][k]->setText(Tekst(*waarden[k]));
    }
}

vdl::BrilonRapportInvoer TBrilonForm::RapportInvoer()
{
    // Recomputing first makes the reported result rows belong to the reported inputs.
    TabSheet4Show();
    vdl::BrilonRapportInvoer r;
    r.Namen = NamenUitDialoog(Edit1, FArmEdits);
    r.Invoer = Invoer();
    r.Telling = RecordTekst(Edit6->text());
    r.Resultaat = FResultaat;
    return r;
}

void TBrilonForm::FactorButtonClick()
{
    // The QList holds copies of the twelve pointers, so the factor dialog changes the spin edits
    // themselves.
    IntensiteitenMetFactor(this, QList<QSpinBox*>(FSpinEdits.begin(), FSpinEdits.end()));
}

// The Harders streams of arms that do not take part here are not taken over.
void TBrilonForm::PasteIntButtonClick()
{
    // Only a successful paste clears hidden relations. A false return leaves every spin edit as it
    // was.
    if (IntensiteitenPlakken(vdl::Module::Brilon, FSpinEdits))
        VerborgenRelatiesLeeg();
}

vdl::PelvaroGegevens TBrilonForm::PelvaroGegevensUitDialoog() const
{
    vdl::PelvaroGegevens gegevens;
    // The four flags start false and are then set from the check boxes, so PelvaroRotondeVorm sees
    // the current shape.
    std::array<bool, 4> doetMee{};
    for (std::size_t arm = 0; arm < FArmCheckBoxen.size(); ++arm)
        doetMee[arm] = FArmCheckBoxen[arm]->isChecked();
    gegevens.Vorm = vdl::PelvaroRotondeVorm(doetMee);
    gegevens.Omschrijving = RecordTekst(Edit1->text());
    gegevens.Telling = RecordTekst(Edit6->text());
    for (std::size_t arm = 0; arm < FArmEdits.size(); ++arm)
        gegevens.Armen[arm] = RecordTekst(FArmEdits[arm]->text());
    // The twelve relation values are taken as they are shown, including the zeros of hidden
    // relations.
    for (std::size_t relatie = 0; relatie < FSpinEdits.size(); ++relatie)
        gegevens.Intensiteit[relatie] = FSpinEdits[relatie]->value();
    return gegevens;
}

void TBrilonForm::PelvaroButtonClick()
{
    PelvaroExporteren(vdl::PelvaroRegels(PelvaroGegevensUitDialoog()));
}
