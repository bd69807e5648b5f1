// The pages and controls of the Slop dialog.
#include "modules/SlopForm.h"

#include "model/Module.h"
#include "modules/SlopTeksten.h"
#include "toolkit/GetalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace ModuleOpbouw;

// One arrow step of an intensity spin box changes it by 500.
constexpr int IntensiteitStap = 500;

// Gives the button an object name, so it can be found by that name.
QRadioButton* RadioButton(const QString& naam, const QString& tekst)
{
    auto* knop = new QRadioButton(tekst);
    knop->setObjectName(naam);
    return knop;
}

// "1" or "2 of meer", each carrying the code the project stores.
QComboBox* RijstrookCombo(const QString& naam)
{
    // Each item shows its text from SlopRijstrokenTekst and carries the code from
    // SlopRijstrokenCode as item data, in the order one lane, then two or more.
    auto* combo = new QComboBox;
    combo->setObjectName(naam);
    for (vdl::SlopRijstroken rijstroken : {vdl::SlopRijstroken::Een, vdl::SlopRijstroken::TweeOfMeer})
        combo->addItem(QString::fromUtf8(vdl::SlopRijstrokenTekst(rijstroken)),
                       QString::fromLatin1(vdl::SlopRijstrokenCode(rijstroken)));
    return combo;
}

// Buttons side by side, the rest of the row empty.
QHBoxLayout* Naast(std::initializer_list<QWidget*> knoppen)
{
    // The trailing stretch keeps the buttons together at the left instead of spreading them across
    // the row.
    auto* rij = new QHBoxLayout;
    for (QWidget* knop : knoppen)
        rij->addWidget(knop);
    rij->addStretch();
    return rij;
}

}  // namespace

// Four-armed is checked at construction, so a new dialog starts as a four-armed intersection.
QWidget* TSlopForm::MaakAlgemeen()
{
    RadioButton3 = RadioButton(QStringLiteral("RadioButton3"), QStringLiteral("Vierarmig &kruispunt"));
    RadioButton3->setChecked(true);
    RadioButton4 = RadioButton(QStringLiteral("RadioButton4"), QStringLiteral("&T-kruispunt"));
    Edit1 = NaamEdit(QStringLiteral("Edit1"));

    QGroupBox* groep = Groep({}, QStringLiteral(" Algemene gegevens: "));
    auto* rooster = new QGridLayout(groep);
    rooster->addWidget(Label({}, QStringLiteral("Type:")), 0, 0);
    rooster->addLayout(Naast({RadioButton3, RadioButton4}), 0, 1);
    rooster->addWidget(Label({}, QStringLiteral("O&mschrijving kruispunt:"), Edit1), 1, 0);
    rooster->addWidget(Edit1, 1, 1);
    // The mnemonics &1 to &4 move focus to each arm's edit through the label's buddy.
    const char* const armTeksten[4] = {"Arm &1 (rechts):", "Arm &2 (onder):", "Arm &3 (links):", "Arm &4 (boven):"};
    for (int arm = 0; arm < 4; ++arm) {
        // Per the header, these edits are Edit2 to Edit5, after Edit1 for the description.
        FArmEdits[arm] = Edit(Naam("Edit", arm + 2));
        QLabel* opschrift =
            Label(arm == 3 ? QStringLiteral("Label5") : QString(), QString::fromUtf8(armTeksten[arm]), FArmEdits[arm]);
        rooster->addWidget(opschrift, arm + 2, 0);
        rooster->addWidget(FArmEdits[arm], arm + 2, 1);
        // Arm 4's label and edit go into FArm4, alongside the arm-4 widgets that MaakDimensie and
        // MaakIntensiteiten add.
        if (arm == 3)
            FArm4 << opschrift << FArmEdits[arm];
    }
    return Pagina(QStringLiteral("TabSheet1"), QStringLiteral("Algemeen"),
                  {Kop(QStringLiteral("Noodzaakbepaling capaciteitsuitbreiding voorrangskruispunt.")), groep});
}

QWidget* TSlopForm::MaakDimensie()
{
    CheckBox1 = new QCheckBox(QStringLiteral("&Deelkruispunten afzonderlijk beschouwen."));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    QGroupBox* kruisingsvlak = Groep({}, QStringLiteral(" Kruisingsvlak: "));
    (new QVBoxLayout(kruisingsvlak))->addWidget(CheckBox1);

    // Index 0 and 1 are the main-road directions 1 to 3 and 3 to 1; index 2 and 3 are the side
    // roads of arms 2 and 4.
    for (int i = 0; i < 4; ++i)
        FRijstrookCombos[i] = RijstrookCombo(Naam("ComboBox", i + 1));

    QGroupBox* hoofdweg = Groep({}, QStringLiteral(" Hoofdweg: "));
    auto* hoofdwegRooster = new QGridLayout(hoofdweg);
    // The stretch in column 2 keeps label and combo at their natural widths on the left.
    hoofdwegRooster->setColumnStretch(2, 1);
    // The heading spans all three columns.
    hoofdwegRooster->addWidget(
        Label({}, QStringLiteral("Aantal rechtdoorgaande rijstroken op de hoofdweg over\ngrotere afstand:")), 0, 0, 1,
        3);
    hoofdwegRooster->addWidget(Label({}, QStringLiteral("Van arm &1 naar arm 3:"), FRijstrookCombos[0]), 1, 0);
    hoofdwegRooster->addWidget(FRijstrookCombos[0], 1, 1);
    hoofdwegRooster->addWidget(Label({}, QStringLiteral("Van arm &3 naar arm 1:"), FRijstrookCombos[1]), 2, 0);
    hoofdwegRooster->addWidget(FRijstrookCombos[1], 2, 1);

    QGroupBox* zijwegen = Groep({}, QStringLiteral(" Aantal opstelvakken op de zijweg(en): "));
    auto* zijwegRooster = new QGridLayout(zijwegen);
    zijwegRooster->setColumnStretch(2, 1);
    zijwegRooster->addWidget(Label({}, QStringLiteral("Arm &2:"), FRijstrookCombos[2]), 0, 0);
    zijwegRooster->addWidget(FRijstrookCombos[2], 0, 1);
    QLabel* label13 = Label(QStringLiteral("Label13"), QStringLiteral("Arm &4:"), FRijstrookCombos[3]);
    zijwegRooster->addWidget(label13, 1, 0);
    zijwegRooster->addWidget(FRijstrookCombos[3], 1, 1);
    // Arm 4's side-road combo and its label join FArm4.
    FArm4 << label13 << FRijstrookCombos[3];

    // The speed of 50 km/u or less is checked at construction.
    RadioButton1 = RadioButton(QStringLiteral("RadioButton1"), QStringLiteral("\u2264 50 k&m/u"));
    RadioButton1->setChecked(true);
    RadioButton2 = RadioButton(QStringLiteral("RadioButton2"), QStringLiteral("> 50 km/&u"));
    QGroupBox* snelheid = Groep({}, QStringLiteral(" Werkelijk gereden snelheid op de hoofdweg (arm 1-3): "));
    (new QVBoxLayout(snelheid))->addLayout(Naast({RadioButton1, RadioButton2}));

    return Pagina(QStringLiteral("TabSheet2"), QStringLiteral("Dimensie"),
                  {kruisingsvlak, hoofdweg, zijwegen, snelheid});
}

QWidget* TSlopForm::MaakIntensiteiten()
{
    QGroupBox* etmaal = Groep({}, QStringLiteral(" Etmaalintensiteiten (naderingsrichting): "));
    auto* rooster = new QGridLayout;
    // Every intensity spin box runs from 0 to vdl::IntensiteitMaximum in steps of 500, with arm
    // n's box named SpinEdit n.
    for (int arm = 0; arm < 4; ++arm) {
        auto* spin = new QSpinBox;
        spin->setObjectName(Naam("SpinEdit", arm + 1));
        spin->setRange(0, vdl::IntensiteitMaximum);
        spin->setSingleStep(IntensiteitStap);
        spin->setAlignment(Qt::AlignRight);
        spin->setMinimumWidth(110);
        FSpinEdits[arm] = spin;
        // For arm 4, the label, spin box and unit get object names and go into FArm4; the other
        // arms' labels stay unnamed.
        const bool arm4 = arm == 3;
        QLabel* opschrift =
            Label(arm4 ? QStringLiteral("Label19") : QString(), QStringLiteral("Arm &%1:").arg(arm + 1), spin);
        QLabel* eenheid = Label(arm4 ? QStringLiteral("Label20") : QString(), QStringLiteral("pae/etmaal"));
        rooster->addWidget(opschrift, arm, 0);
        rooster->addWidget(spin, arm, 1);
        rooster->addWidget(eenheid, arm, 2);
        if (arm4)
            FArm4 << opschrift << spin << eenheid;
    }
    // The Factor button is not inside the grid; it sits at the top right of the group, beside the
    // four rows.
    QToolButton* factorKnop = BeeldKnop(QStringLiteral("FactorButton"), QStringLiteral("Factor"),
                                        QStringLiteral("Vermenigvuldig intensiteiten met factor..."));
    connect(factorKnop, &QToolButton::clicked, this, &TSlopForm::FactorButtonClick);
    auto* etmaalLayout = new QHBoxLayout(etmaal);
    etmaalLayout->addLayout(rooster);
    etmaalLayout->addStretch();
    etmaalLayout->addWidget(factorKnop, 0, Qt::AlignTop);

    NeSpinEdit = new QSpinBox;
    NeSpinEdit->setObjectName(QStringLiteral("NeSpinEdit"));
    // N ranges over the 24 hours of a day and starts at 8.
    NeSpinEdit->setRange(1, 24);
    NeSpinEdit->setValue(8);
    NeSpinEdit->setAlignment(Qt::AlignRight);
    Edit7 = new GetalEdit(QStringLiteral("Edit7"));
    Edit7->setAlignment(Qt::AlignRight);
    // Edit7 is held to about the width of the N spin box, so the two column-1 fields line up.
    Edit7->setMaximumWidth(NeSpinEdit->sizeHint().width() + 20);
    // Label21 is kept as a member, and its mnemonic &u moves focus to Edit7.
    Label21 = Label(QStringLiteral("Label21"), QStringLiteral("Het Ne drukste &uur is"), Edit7);
    QGroupBox* neUur = Groep({}, QStringLiteral(" Ne drukste uur: "));
    auto* neUurRooster = new QGridLayout(neUur);
    neUurRooster->setColumnStretch(3, 1);
    neUurRooster->addWidget(Label({}, QStringLiteral("&Berekening voor het"), NeSpinEdit), 0, 0);
    neUurRooster->addWidget(NeSpinEdit, 0, 1);
    neUurRooster->addWidget(Label({}, QStringLiteral("e drukste uur")), 0, 2);
    neUurRooster->addWidget(Label21, 1, 0);
    neUurRooster->addWidget(Edit7, 1, 1);
    neUurRooster->addWidget(Label({}, QStringLiteral("% van de etmaalintensiteit")), 1, 2);

    Edit6 = Edit(QStringLiteral("Edit6"));
    // The group's title carries the mnemonic &D; Edit6 is its only child.
    QGroupBox* telling = Groep({}, QStringLiteral(" &Datum intensiteitstelling: "));
    (new QVBoxLayout(telling))->addWidget(Edit6);

    return Pagina(QStringLiteral("TabSheet3"), QStringLiteral("Intensiteiten"), {etmaal, neUur, telling});
}

QWidget* TSlopForm::MaakRekenen()
{
    QLabel* uitleg = Label({}, QStringLiteral("Op basis van de snelheid, de intensiteiten en de vormgeving wordt een "
                                              "waarde voor 'a' berekend. Deze waarde geeft aan of verkeerskundige "
                                              "maatregelen noodzakelijk zijn om het verkeer te kunnen afwikkelen."));
    uitleg->setWordWrap(true);
    // Label44 starts empty and in blue; the result line is written into it later.
    Label44 = Blauw(Label(QStringLiteral("Label44"), QString()));
    QGroupBox* berekening = Groep({}, QStringLiteral(" Berekening: "));
    auto* kolom = new QVBoxLayout(berekening);
    kolom->addWidget(uitleg);
    kolom->addSpacing(8);
    kolom->addWidget(Label44);
    // The table of limits comes below the calculation on the same page.
    return Pagina(QStringLiteral("TabSheet4"), QStringLiteral("Rekenen"), {berekening, MaakGrenzen()});
}

// The limits of `a` for both kinds of intersection, as a fixed table.
QWidget* TSlopForm::MaakGrenzen()
{
    QGroupBox* grenzen = Groep({}, QStringLiteral(" Grenzen voor a: "));
    auto* rooster = new QGridLayout(grenzen);
    rooster->setHorizontalSpacing(16);
    rooster->setVerticalSpacing(3);
    // The stretch gives the verdict column the free width.
    rooster->setColumnStretch(2, 1);
    rooster->addWidget(Label({}, QStringLiteral("Kruispunt")), 0, 0);
    rooster->addWidget(Label({}, QStringLiteral("T-kruispunt")), 0, 1);
    // The line under the headings spans all three columns.
    rooster->addWidget(Streep(QStringLiteral("Shape18")), 1, 0, 1, 3);
    // The three tables are read with the same index, bounded by the size of SlopOordelen; rows
    // start at 2, under the headings and the line.
    for (std::size_t i = 0; i < vdl::SlopOordelen.size(); ++i) {
        const int rij = 2 + static_cast<int>(i);
        rooster->addWidget(Label({}, QString::fromUtf8(vdl::SlopGrenzenKruispunt[i])), rij, 0);
        rooster->addWidget(Label({}, QString::fromUtf8(vdl::SlopGrenzenTKruispunt[i])), rij, 1);
        rooster->addWidget(Label({}, QString::fromUtf8(vdl::SlopOordelen[i])), rij, 2);
    }
    return grenzen;
}
