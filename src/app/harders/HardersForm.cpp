/*
 * Loads the open project's Harders fields into the dialog's controls, stores them back, and turns
 * the controls into the input for the Harders calculation. Whether a stream has its own lane is
 * held only by the colour of its marker: ZetEigenStrook paints it, and EigenStrook compares it
 * with aOnColor. The constructor first builds the pages and then resolves the names in
 * NietOpTKruispunt to widgets, so all pages must exist before that step. TabSheet5Show runs the
 * calculation and fills the result labels, and RapportInvoer and the report rely on the FResultaat
 * it leaves behind. Choosing a T-junction hides a fixed set of controls and zeroes six streams.
 */
#include "harders/HardersForm.h"

#include "diensten/Eu.h"
#include "harders/HardersExact.h"
#include "harders/HardersKeuzes.h"
#include "harders/HardersRekenen.h"
#include "harders/HardersTeksten.h"
#include "harders/RijstrookIndeling.h"
#include "model/DocumentLevensloop.h"
#include "model/Project.h"
#include "model/RecordTekst.h"
#include "modules/FactorForm.h"
#include "modules/IntensiteitenPlakken.h"
#include "modules/ModuleForm.h"
#include "modules/PelvaroExport.h"
#include "report/ModuleSchetsen.h"
#include "report/SchetsBeeld.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/EVcl.h"
#include "toolkit/KleurVlak.h"
#include "toolkit/Thema.h"
#include "toolkit/WachtCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <stdexcept>

namespace {

constexpr int HelpOnderwerp = 100;
// These exact texts are both stored in ProjectData::TypeKruispunt and compared against it when
// loading, so changing them breaks how saved projects load.
const QString Kruispunt = QStringLiteral("Kruispunt");
const QString TKruispunt = QStringLiteral("T-kruispunt");

// What a T-junction lacks: arm 4 and the streams 1, 5, 9, 10, 11 and 12.
const char* const NietOpTKruispunt[] = {
    "Label5",     "Edit5",   "Label25", "Label26",   "Label27",   "ComboBox9", "Label20",         "Label21",
    "Label22",    "Label24", "Label32", "Shape10",   "Shape11",   "Shape12",   "SetupArm4Button", "Label42",
    "Label43",    "Label50", "Label51", "Label58",   "Label59",   "Label60",   "Label61",         "Label62",
    "Label63",    "Label64", "Label65", "SpinEdit1", "SpinEdit5", "SpinEdit9", "SpinEdit10",      "SpinEdit11",
    "SpinEdit12", "Image1",  "Image5",  "Image9",    "Image10",   "Image11",   "Image12",         "Label9",
    "Label14",    "Label19", "Shape1",  "Shape5",    "Shape9",    "Label30",   "Panel3",          "Panel5",
    "Panel6",     "Panel7",  "Panel8"};
// Stream numbers start at 1; TypeKrp turns each into the index stroom - 1 of FSpinEdits.
constexpr int TStromen[] = {1, 5, 9, 10, 11, 12};

// The streams whose own lane the project stores; 5 and 11 never have one.
constexpr std::array<std::pair<int, std::string vdl::ProjectData::*>, 10> EigenStrookVelden = {{
    {1, &vdl::ProjectData::HardersDS1apart},
    {2, &vdl::ProjectData::HardersDS2apart},
    {3, &vdl::ProjectData::HardersDS3apart},
    {4, &vdl::ProjectData::HardersDS4apart},
    {6, &vdl::ProjectData::HardersDS6apart},
    {7, &vdl::ProjectData::HardersDS7apart},
    {8, &vdl::ProjectData::HardersDS8apart},
    {9, &vdl::ProjectData::HardersDS9apart},
    {10, &vdl::ProjectData::HardersDS10apart},
    {12, &vdl::ProjectData::HardersDS12apart},
}};

// The combo's item that carries `code`; a code no item carries leaves the combo as it was.
void KeuzeLaden(QComboBox* combo, const std::string& code)
{
    // Combo gives every item its code as item data, so findData returns -1 for an unknown code.
    const int index = combo->findData(QString::fromStdString(code));
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// A combo without a selection leaves the field as it was.
void KeuzeOpslaan(const QComboBox* combo, std::string& code)
{
    // currentIndex is -1 for an empty combo or one whose start code was not found.
    if (combo->currentIndex() >= 0)
        code = combo->currentData().toString().toStdString();
}

// What the combo's item means to the calculation; `zonderKeuze` for a combo without a selection.
template <typename T, std::size_t N>
T KeuzeWaarde(const QComboBox* combo, const std::array<vdl::HardersKeuze<T>, N>& keuzes, T zonderKeuze)
{
    // value_or also covers a selected code that the table does not list.
    return vdl::KeuzeWaarde(combo->currentData().toString().toStdString(), keuzes).value_or(zonderKeuze);
}

QString Tekst(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

}  // namespace

THardersForm::THardersForm(QWidget* ouder)
    : TModuleForm(ouder, QStringLiteral("HardersForm"), QStringLiteral("Methode Harders"), vdl::Module::Harders,
                  HelpOnderwerp)
{
    // Each page creates the members it owns; page 5 becomes the calculation page.
    MaakTabSheet1();
    MaakTabSheet2();
    MaakTabSheet3();
    MaakTabSheet4();
    ZetRekenPagina(MaakTabSheet5());
    PageControl1->setUsesScrollButtons(false);
    NaastDePaginasMetKnoppen(MaakRechterKolom());
    // Tab runs through the buttons as they stand under the sketch, after the pages.
    QWidget* vorige = PageControl1;
    for (const char* knop : {"PelvaroButton", "HelpButton", "Button1", "Button2"}) {
        // Each button is looked up by its objectName.
        QWidget* volgende = findChild<QPushButton*>(QLatin1String(knop));
        setTabOrder(vorige, volgende);
        vorige = volgende;
    }
    // The size with every control shown, so a T-junction keeps the dialog as it is.
    PageControl1->setMinimumSize(PageControl1->sizeHint());

    // Resolved once to pointers; in debug builds Q_ASSERT_X stops on a name that no child carries.
    for (const char* naam : NietOpTKruispunt) {
        QWidget* control = findChild<QWidget*>(QString::fromLatin1(naam));
        Q_ASSERT_X(control, "THardersForm", naam);
        FNietOpTKruispunt.append(control);
    }
    VerbindWijzigingen();
    InvoerVolgen();
    // The lane markers are not standard input controls, so their twelve colours are reported as a
    // list for StaatVolgen.
    StaatVolgen([this] {
        QVariantList kleuren;
        for (const KleurVlak* shape : FShapes)
            kleuren.append(shape->Kleur());
        return QVariant(kleuren);
    });
}

void THardersForm::KoppelAan(const VensterKoppeling& koppeling)
{
    const auto form = KoppelModuleActie<THardersForm>(koppeling, ActieId::ModuleHarders);
    koppeling.Levensloop.KoppelModule(vdl::Module::Harders, {AlsGemaakt(form, &THardersForm::EersteTabblad),
                                                             AlsGemaakt(form, &THardersForm::FormActivate),
                                                             AlsGemaakt(form, &THardersForm::TabSheet5Show)});
    KoppelRapportBron(koppeling.Rapport, vdl::Module::Harders, form);
}

QColor THardersForm::aOnColor()
{
    return Thema::Accent;
}

QColor THardersForm::Zilver()
{
    return {192, 192, 192};
}

void THardersForm::VerbindWijzigingen()
{
    // toggled fires for the button being switched off as well; the `aan` check means only the
    // newly checked button calls TypeKrp.
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan) {
            TypeKrp(Kruispunt);
            SchetsVolgen();
        }
    });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool aan) {
        if (aan) {
            TypeKrp(TKruispunt);
            SchetsVolgen();
        }
    });
    // Keeps the Lw label, combo and unit enabled only while the check box is ticked.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] {
        CheckBox1Click();
        SchetsVolgen();
    });
    for (QComboBox* rechtdoor : {ComboBox2, ComboBox3})
        connect(rechtdoor, &QComboBox::currentIndexChanged, this, &THardersForm::SchetsVolgen);
}

bool THardersForm::IsKruispunt() const
{
    // RadioButton3 and RadioButton4 share one parent and exclude each other, so this also answers
    // whether RadioButton4 is off.
    return RadioButton3->isChecked();
}

bool THardersForm::EigenStrook(int stroom) const
{
    // Expects stroom from 1 to 12; the value is not checked.
    return FShapes[std::size_t(stroom - 1)]->Kleur() == aOnColor();
}

void THardersForm::ZetEigenStrook(int stroom, bool aan)
{
    FShapes[std::size_t(stroom - 1)]->ZetKleur(aan ? aOnColor() : Zilver());
}

void THardersForm::TypeKrp(const QString& type)
{
    // Any text other than "Kruispunt" counts as a T-junction.
    const bool kruispunt = type == Kruispunt;
    if (kruispunt)
        RadioButton3->setChecked(true);
    else
        RadioButton4->setChecked(true);
    for (QWidget* control : std::as_const(FNietOpTKruispunt))
        control->setVisible(kruispunt);
    // The zeroed intensities are not restored when the user switches back to a four-arm junction.
    if (!kruispunt)
        for (int stroom : TStromen)
            FSpinEdits[std::size_t(stroom - 1)]->setValue(0);
}

void THardersForm::CheckBox1Click()
{
    const bool aan = CheckBox1->isChecked();
    Label6->setEnabled(aan);
    Label7->setEnabled(aan);
    ComboBox1->setEnabled(aan);
}

void THardersForm::GegevensLaden()
{
    const vdl::ProjectData& project = Project();
    // An unknown stored type leaves the radio buttons and the visibility as they are.
    if (project.TypeKruispunt == Kruispunt.toStdString())
        TypeKrp(Kruispunt);
    else if (project.TypeKruispunt == TKruispunt.toStdString())
        TypeKrp(TKruispunt);

    Edit1->setText(Tekst(project.Omschrijving));
    const std::array<const std::string*, 4> armen = {&project.Arm1, &project.Arm2, &project.Arm3, &project.Arm4};
    for (std::size_t arm = 0; arm < armen.size(); ++arm)
        FArmEdits[arm]->setText(Tekst(*armen[arm]));

    // Only the text "1" counts as ticked.
    CheckBox1->setChecked(project.OpstelruimteAanwezig == "1");
    // setChecked emits toggled only when the state changes, so the enabled state is synchronised
    // here explicitly.
    CheckBox1Click();

    KeuzeLaden(ComboBox1, project.HardersOpstelRuimteLengte);
    KeuzeLaden(ComboBox4, project.HardersSnelheid);
    KeuzeLaden(ComboBox5, project.HardersVoorrang);
    const std::array<const std::string*, 4> hellingen = {&project.HardersHellingArm1, &project.HardersHellingArm2,
                                                         &project.HardersHellingArm3, &project.HardersHellingArm4};
    for (std::size_t arm = 0; arm < hellingen.size(); ++arm)
        KeuzeLaden(FHellingCombos[arm], *hellingen[arm]);

    // All twelve are cleared first because EigenStrookVelden has no entry for streams 5 and 11,
    // which therefore always end up silver.
    for (int stroom = 1; stroom <= 12; ++stroom)
        ZetEigenStrook(stroom, false);
    for (const auto& [stroom, veld] : EigenStrookVelden)
        ZetEigenStrook(stroom, project.*veld == "1");

    // The stored value goes through vdl::RechtdoorCode before it is matched, while GegevensOpslaan
    // stores the combo's code directly.
    KeuzeLaden(ComboBox2, vdl::RechtdoorCode(project.HardersRechtdoorArm1));
    KeuzeLaden(ComboBox3, vdl::RechtdoorCode(project.HardersRechtdoorArm3));

    const vdl::Intensiteiten12 intensiteiten = vdl::OpgeslagenIntensiteiten(project, vdl::Module::Harders);
    // Index i holds stream i + 1, the same order FSpinEdits uses.
    for (std::size_t i = 0; i < FSpinEdits.size(); ++i)
        FSpinEdits[i]->setValue(intensiteiten[i]);
    Edit6->setText(Tekst(project.HardersTelling));
}

void THardersForm::SchetsTekenen()
{
    HardersImage->Tekenen(vdl::HardersSchets(HardersInvoerUitDialoog(), EigenStroken()), Project().NoordPijlNoorden);
}

void THardersForm::GegevensOpslaan()
{
    vdl::ProjectData& project = Project();
    // If neither button is checked, the stored type is kept.
    if (RadioButton3->isChecked())
        project.TypeKruispunt = Kruispunt.toStdString();
    else if (RadioButton4->isChecked())
        project.TypeKruispunt = TKruispunt.toStdString();
    project.Omschrijving = RecordTekst(Edit1->text());
    const std::array<std::string*, 4> armen = {&project.Arm1, &project.Arm2, &project.Arm3, &project.Arm4};
    for (std::size_t arm = 0; arm < armen.size(); ++arm)
        *armen[arm] = RecordTekst(FArmEdits[arm]->text());
    project.OpstelruimteAanwezig = CheckBox1->isChecked() ? "1" : "0";

    KeuzeOpslaan(ComboBox1, project.HardersOpstelRuimteLengte);
    KeuzeOpslaan(ComboBox4, project.HardersSnelheid);
    KeuzeOpslaan(ComboBox5, project.HardersVoorrang);
    const std::array<std::string*, 4> hellingen = {&project.HardersHellingArm1, &project.HardersHellingArm2,
                                                   &project.HardersHellingArm3, &project.HardersHellingArm4};
    for (std::size_t arm = 0; arm < hellingen.size(); ++arm)
        KeuzeOpslaan(FHellingCombos[arm], *hellingen[arm]);

    for (const auto& [stroom, veld] : EigenStrookVelden)
        project.*veld = EigenStrook(stroom) ? "1" : "0";
    KeuzeOpslaan(ComboBox2, project.HardersRechtdoorArm1);
    KeuzeOpslaan(ComboBox3, project.HardersRechtdoorArm3);

    // Zero-initialised so that entries the loop does not write are 0.
    vdl::Intensiteiten12 intensiteiten{};
    for (std::size_t i = 0; i < FSpinEdits.size(); ++i)
        intensiteiten[i] = FSpinEdits[i]->value();
    vdl::IntensiteitenOpslaan(project, vdl::Module::Harders, intensiteiten);
    project.HardersTelling = RecordTekst(Edit6->text());
}

vdl::HardersInvoer THardersForm::HardersInvoerUitDialoog() const
{
    // A default-constructed HardersInvoer provides the fallbacks for Lw, Snelheid and Voorrang
    // when their combo has no known code.
    vdl::HardersInvoer invoer;
    invoer.TKruispunt = RadioButton4->isChecked();
    invoer.OpstelruimteAanwezig = CheckBox1->isChecked();
    invoer.Lw = KeuzeWaarde(ComboBox1, vdl::LwKeuzes, invoer.Lw);
    invoer.Snelheid = KeuzeWaarde(ComboBox4, vdl::SnelheidKeuzes, invoer.Snelheid);
    invoer.Voorrang = KeuzeWaarde(ComboBox5, vdl::VoorrangKeuzes, invoer.Voorrang);
    for (std::size_t arm = 0; arm < FHellingCombos.size(); ++arm)
        invoer.HellingArm[arm] = KeuzeWaarde(FHellingCombos[arm], vdl::HellingKeuzes, 0);
    // The calculation takes own-lane flags for only these six streams; the sketch gets all twelve
    // through EigenStroken.
    invoer.EigenStrook1 = EigenStrook(1);
    invoer.EigenStrook4 = EigenStrook(4);
    invoer.EigenStrook6 = EigenStrook(6);
    invoer.EigenStrook7 = EigenStrook(7);
    invoer.EigenStrook10 = EigenStrook(10);
    invoer.EigenStrook12 = EigenStrook(12);
    invoer.RechtdoorArm1 = KeuzeWaarde(ComboBox2, vdl::RechtdoorKeuzes, 2);
    invoer.RechtdoorArm3 = KeuzeWaarde(ComboBox3, vdl::RechtdoorKeuzes, 2);
    for (std::size_t i = 0; i < FSpinEdits.size(); ++i)
        invoer.Intensiteit[i] = FSpinEdits[i]->value();
    return invoer;
}

std::array<bool, 12> THardersForm::EigenStroken() const
{
    std::array<bool, 12> eigen{};
    for (int stroom = 1; stroom <= 12; ++stroom)
        eigen[std::size_t(stroom - 1)] = EigenStrook(stroom);
    return eigen;
}

vdl::HardersRapportInvoer THardersForm::RapportInvoer()
{
    // Recomputes first, so FResultaat matches the current controls even if the page was never
    // shown.
    TabSheet5Show();
    vdl::HardersRapportInvoer r;
    r.Namen = NamenUitDialoog(Edit1, FArmEdits);
    r.Invoer = HardersInvoerUitDialoog();
    r.EigenStrook = EigenStroken();
    r.Telling = RecordTekst(Edit6->text());
    r.Resultaat = FResultaat;
    return r;
}

void THardersForm::TabSheet5Show()
{
    QString fout;
    {
        WachtCursor wacht;
        const vdl::HardersInvoer invoer = HardersInvoerUitDialoog();
        const vdl::HardersResultaat resultaat = vdl::HardersRekenen(invoer);
        // Kept as a member so that RapportInvoer can hand on exactly what the labels show.
        FResultaat = vdl::HardersLabelTeksten(resultaat);
        for (std::size_t r = 0; r < FResultaatLabels.size(); ++r) {
            const vdl::HardersStroomTeksten& t = FResultaat.Stromen[r];
            // The order of these fields matches the five columns of FResultaatLabels[r].
            const std::array<const std::string*, 5> waarden = {&t.IPAE, &t.Po, &t.Rcap, &t.Wachttijd, &t.Acceptabel};
            for (std::size_t k = 0; k < waarden.size(); ++k)
                FResultaatLabels[r][k]->setText(Tekst(*waarden[k]));
        }
        // Becomes true only through SpeedButton18Click, and nothing in this dialog resets it.
        if (FExactBestandSchrijven) {
            try {
                // encodeName turns the path into the local file-system encoding that std::string
                // file APIs expect.
                vdl::HardersExactSchrijven(QFile::encodeName(ExactBestand()).toStdString(), invoer, resultaat);
            } catch (const std::exception& e) {
                fout = QString::fromLocal8Bit(e.what());
            }
        }
    }
    if (!fout.isEmpty())
        EVcl::MesError(QString::fromUtf8(vdl::ApplicatieNaam), QString(), fout, QStringLiteral("&OK"));
}

// The diagnostic file lands where the program was started, so whoever
// switched it on finds it beside the project they are examining.
QString THardersForm::ExactBestand()
{
    // QDir::current() is read at call time, so a changed working directory moves the file.
    return QDir::current().filePath(QString::fromLatin1(vdl::HardersExactBestandsnaam));
}

void THardersForm::SetupArmButtonClick(int arm)
{
    // Arm n owns streams 3n-2 to 3n; for example arm 2 gives eerste = 4, covering streams 4, 5 and
    // 6.
    const int eerste = (arm - 1) * 3 + 1;
    const vdl::ArmStroken nieuw = vdl::VolgendeRijstrookIndeling(
        arm, !IsKruispunt(), {EigenStrook(eerste), EigenStrook(eerste + 1), EigenStrook(eerste + 2)});
    // The three returned flags map in order to the first, second and third stream of the arm.
    ZetEigenStrook(eerste, nieuw.Rechtsaf);
    ZetEigenStrook(eerste + 1, nieuw.Rechtdoor);
    ZetEigenStrook(eerste + 2, nieuw.Linksaf);
    // The sketch is redrawn directly, because changing a marker's colour emits no signal connected
    // to SchetsVolgen.
    SchetsTekenen();
}

void THardersForm::SpeedButton18Click()
{
    FExactBestandSchrijven = true;
    EVcl::MesInfo(QString::fromUtf8(vdl::ApplicatieNaam), QString(),
                  QStringLiteral("Gedetailleerde gegevens worden naar een bestand geschreven"), QStringLiteral("&OK"));
}

void THardersForm::FactorButtonClick()
{
    // The QList copies only the pointers, so the rescaling acts on the dialog's own spin boxes.
    IntensiteitenMetFactor(this, QList<QSpinBox*>(FSpinEdits.begin(), FSpinEdits.end()));
}

void THardersForm::PasteIntButtonClick()
{
    IntensiteitenPlakken(vdl::Module::Harders, FSpinEdits);
}

vdl::PelvaroGegevens THardersForm::PelvaroGegevensUitDialoog() const
{
    vdl::PelvaroGegevens gegevens;
    // The true argument stands for a T-junction, taken from RadioButton4 as in
    // HardersInvoerUitDialoog.
    gegevens.Vorm = vdl::PelvaroKruispuntVorm(RadioButton4->isChecked());
    gegevens.Omschrijving = RecordTekst(Edit1->text());
    gegevens.Telling = RecordTekst(Edit6->text());
    for (std::size_t arm = 0; arm < FArmEdits.size(); ++arm)
        gegevens.Armen[arm] = RecordTekst(FArmEdits[arm]->text());
    for (std::size_t i = 0; i < FSpinEdits.size(); ++i)
        gegevens.Intensiteit[i] = FSpinEdits[i]->value();
    return gegevens;
}

void THardersForm::PelvaroButtonClick()
{
    PelvaroExporteren(vdl::PelvaroRegels(PelvaroGegevensUitDialoog()));
}
