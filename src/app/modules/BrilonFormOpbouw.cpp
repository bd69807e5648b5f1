// The pages and controls of the Brilon/Stuwe dialog.
#include "modules/BrilonForm.h"

#include "model/Module.h"
#include "modules/BrilonTeksten.h"
#include "modules/IntensiteitenPlakken.h"
#include "modules/RichtingPijl.h"
#include "report/SchetsBeeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace {

using namespace ModuleOpbouw;

// Each spin-edit step changes an intensity by 10.
constexpr int IntensiteitStap = 10;

// Result labels per arm, in the order of the columns after "Arm n":
// circulating intensity, entry intensity, capacity, ratio, queue, waiting time.
constexpr std::array<std::array<int, 6>, 4> ResultaatLabelNummers = {{
    {14, 15, 16, 17, 20, 18},
    {22, 23, 24, 25, 27, 26},
    {29, 30, 31, 32, 34, 33},
    {37, 38, 39, 40, 68, 41},
}};
// Columns with index 3 and up (ratio, queue, waiting time) are painted blue in MaakBerekening.
constexpr std::size_t EersteBlauweKolom = 3;  // ratio, queue and waiting time are blue

// One item per number of lanes, 1 .. `hoogste`; the number is also the code the project stores.
QComboBox* RijstrookCombo(const QString& naam, int hoogste)
{
    // Each item's text and data are both the number. Rijstroken and RijstrookCode read the data,
    // so the shown text could change without affecting what is saved.
    auto* combo = new QComboBox;
    combo->setObjectName(naam);
    for (int rijstroken = 1; rijstroken <= hoogste; ++rijstroken)
        combo->addItem(QString::number(rijstroken), QString::number(rijstroken));
    return combo;
}

// The columns of the page "Rekenen": one width each, so that the heads and
// the four rows line up.
struct Kolommen {
    // Seven widths: the arm name column plus the six result columns.
    std::array<int, 7> breedte{};

    // Fixed cell widths with no spacing or margins make the head row and the four arm rows line up
    // column by column. The final stretch keeps the cells packed to the left.
    QHBoxLayout* Rij(const std::array<QLabel*, 7>& cellen, Qt::Alignment uitlijning) const
    {
        auto* rij = new QHBoxLayout;
        rij->setContentsMargins(0, 0, 0, 0);
        rij->setSpacing(0);
        for (std::size_t k = 0; k < cellen.size(); ++k) {
            cellen[k]->setFixedWidth(breedte[k]);
            cellen[k]->setAlignment(uitlijning);
            rij->addWidget(cellen[k]);
        }
        rij->addStretch();
        return rij;
    }
};

}  // namespace

QWidget* TBrilonForm::MaakAlgemeen()
{
    auto* armen = new QHBoxLayout;
    for (int arm = 0; arm < 4; ++arm) {
        auto* checkBox = new QCheckBox(QStringLiteral("Arm %1").arg(arm + 1));
        checkBox->setObjectName(Naam("CheckBox", arm + 1));
        // Every arm starts checked, so the dialog's minimum size is measured with all rows
        // visible.
        checkBox->setChecked(true);
        FArmCheckBoxen[arm] = checkBox;
        armen->addWidget(checkBox);
    }
    armen->addStretch();
    Edit1 = NaamEdit(QStringLiteral("Edit1"));

    QGroupBox* groep = Groep({}, QStringLiteral(" Algemene gegevens: "));
    auto* rooster = new QGridLayout(groep);
    rooster->addWidget(Label({}, QStringLiteral("Aantal a&rmen:"), FArmCheckBoxen[0]), 0, 0);
    rooster->addLayout(armen, 0, 1);
    rooster->addWidget(Label({}, QStringLiteral("O&mschrijving rotonde:"), Edit1), 1, 0);
    rooster->addWidget(Edit1, 1, 1);
    // The captions give each arm's position in the sketch; the mnemonics &1..&4 jump to the
    // matching edit.
    const char* const armTeksten[4] = {"Arm &1 (rechts):", "Arm &2 (onder):", "Arm &3 (links):", "Arm &4 (boven):"};
    for (int arm = 0; arm < 4; ++arm) {
        // The edits and labels are numbered from 2 because Edit1 and Label1 are the description
        // row.
        FArmEdits[arm] = Edit(Naam("Edit", arm + 2));
        FArmLabels[arm] = Label(Naam("Label", arm + 2), QString::fromUtf8(armTeksten[arm]), FArmEdits[arm]);
        rooster->addWidget(FArmLabels[arm], arm + 2, 0);
        rooster->addWidget(FArmEdits[arm], arm + 2, 1);
    }
    return Pagina(QStringLiteral("TabSheet1"), QStringLiteral("Algemeen"),
                  {Kop(QStringLiteral("Wachttijdberekeningen rotonde.")), groep});
}

QWidget* TBrilonForm::MaakDimensie()
{
    QGroupBox* toeritten = Groep({}, QStringLiteral(" Aantal rijstroken op toerit: "));
    auto* rooster = new QGridLayout(toeritten);
    rooster->setColumnStretch(2, 1);
    for (int arm = 0; arm < 4; ++arm) {
        // Entries offer one or two lanes; ComboBox5 below offers up to three for the circle.
        FToeritCombos[arm] = RijstrookCombo(Naam("ComboBox", arm + 1), 2);
        FToeritLabels[arm] = Label(Naam("Label", arm + 6), QStringLiteral("Arm &%1:").arg(arm + 1), FToeritCombos[arm]);
        rooster->addWidget(FToeritLabels[arm], arm, 0);
        rooster->addWidget(FToeritCombos[arm], arm, 1);
    }

    ComboBox5 = RijstrookCombo(QStringLiteral("ComboBox5"), 3);
    QGroupBox* rotonde = Groep({}, QStringLiteral(" Aantal rijstro&ken op rotonde: "));
    auto* rotondeLayout = new QHBoxLayout(rotonde);
    rotondeLayout->addWidget(ComboBox5);
    rotondeLayout->addStretch();

    return Pagina(QStringLiteral("TabSheet2"), QStringLiteral("Dimensie"), {toeritten, rotonde});
}

QWidget* TBrilonForm::MaakIntensiteiten()
{
    Edit6 = Edit(QStringLiteral("Edit6"));
    QGroupBox* telling = Groep({}, QStringLiteral(" &Datum en tijd telling (spitsuur): "));
    (new QHBoxLayout(telling))->addWidget(Edit6);

    QToolButton* plakKnop =
        BeeldKnop(QStringLiteral("PasteIntButton"), QStringLiteral("Plakken"), PlakKnopHint(vdl::Module::Brilon));
    connect(plakKnop, &QToolButton::clicked, this, &TBrilonForm::PasteIntButtonClick);
    auto* plakKader = new QFrame;
    plakKader->setFrameShape(QFrame::StyledPanel);
    (new QVBoxLayout(plakKader))->addWidget(plakKnop);

    auto* bovenRij = new QWidget;
    auto* bovenLayout = new QHBoxLayout(bovenRij);
    bovenLayout->setContentsMargins(0, 0, 0, 0);
    bovenLayout->addWidget(telling, 1);
    bovenLayout->addWidget(plakKader, 0, Qt::AlignBottom);

    auto* rooster = new QGridLayout;
    rooster->setVerticalSpacing(2);
    // rij = relatie-1 + (relatie-1)/3 puts relations 1-3 on rows 0-2, 4-6 on rows 4-6, 7-9 on rows
    // 8-10 and 10-12 on rows 12-14. Rows 3, 7 and 11 stay empty as spacers.
    for (int relatie = 1; relatie <= 12; ++relatie) {
        auto* spin = new QSpinBox;
        spin->setObjectName(Naam("SpinEdit", relatie));
        spin->setRange(0, vdl::IntensiteitMaximum);
        spin->setSingleStep(IntensiteitStap);
        spin->setAlignment(Qt::AlignRight);
        spin->setMinimumWidth(110);
        FSpinEdits[relatie - 1] = spin;
        // Each row shows the arrow drawn for its own relation number.
        auto* pijl = new RichtingPijl(relatie);
        pijl->setObjectName(Naam("Image", relatie));
        QLabel* opschrift = Label({}, QStringLiteral("Richting %1").arg(relatie), spin);
        QLabel* eenheid = Label({}, QStringLiteral("pae/uur"));
        // A little air between the arms.
        const int rij = relatie - 1 + (relatie - 1) / 3;
        rooster->addWidget(opschrift, rij, 0);
        rooster->addWidget(pijl, rij, 1);
        rooster->addWidget(spin, rij, 2);
        rooster->addWidget(eenheid, rij, 3);
        // The whole row is recorded, so RotondeVormGewijzigd can hide caption, arrow, spin edit
        // and unit together.
        FRelatieRijen[relatie - 1] = {opschrift, pijl, spin, eenheid};
    }
    // The empty spacer rows get a minimum height of 4, which separates one arm's three relations
    // from the next.
    for (int tussen : {3, 7, 11})
        rooster->setRowMinimumHeight(tussen, 4);

    QToolButton* factorKnop = BeeldKnop(QStringLiteral("FactorButton"), QStringLiteral("Factor"),
                                        QStringLiteral("Vermenigvuldig intensiteiten met factor..."));
    connect(factorKnop, &QToolButton::clicked, this, &TBrilonForm::FactorButtonClick);
    QGroupBox* intensiteiten = Groep({}, QStringLiteral(" Intensiteiten spitsuur: "));
    auto* intensiteitenLayout = new QHBoxLayout(intensiteiten);
    intensiteitenLayout->addLayout(rooster);
    intensiteitenLayout->addStretch();
    intensiteitenLayout->addWidget(factorKnop, 0, Qt::AlignTop);

    return Pagina(QStringLiteral("TabSheet3"), QStringLiteral("Intensiteiten"), {bovenRij, intensiteiten});
}

QWidget* TBrilonForm::MaakRekenen()
{
    return Pagina(QStringLiteral("TabSheet4"), QStringLiteral("Rekenen"), {MaakBerekening(), MaakGrenswaarden()});
}

QWidget* TBrilonForm::MaakBerekening()
{
    const QStringList koppen = {QStringLiteral("Arm"),
                                QStringLiteral("Inten-\nsiteit\nrotonde"),
                                QStringLiteral("Inten-\nsiteit\ntoerit"),
                                QStringLiteral("Capa-\nciteit\ntoerit"),
                                QStringLiteral("I/C-\nverhou-\nding"),
                                QStringLiteral("Gem.\nwacht-\nrij"),
                                QStringLiteral("Gem.\nwacht-\ntijd")};
    const QStringList voorbeelden = {QStringLiteral("Arm 4"),   QStringLiteral("99999"), QStringLiteral("99999"),
                                     QStringLiteral("99999"),   QStringLiteral("99,99"), QStringLiteral("999 pae"),
                                     QStringLiteral("999 sec.")};
    // Widths are measured with the form's font at build time; each is the wider of the multi-line
    // head and the widest sample, plus 10. For "Inten-\nsiteit\nrotonde", the head width is that
    // of its widest line.
    const QFontMetrics maat(font());
    Kolommen kolommen;
    for (int k = 0; k < 7; ++k)
        kolommen.breedte[k] =
            std::max(maat.boundingRect(QRect(), 0, koppen[k]).width(), maat.horizontalAdvance(voorbeelden[k])) + 10;

    QGroupBox* berekening = Groep({}, QStringLiteral(" Berekening: "));
    auto* kolom = new QVBoxLayout(berekening);
    kolom->setSpacing(3);
    std::array<QLabel*, 7> kopLabels;
    for (int k = 0; k < 7; ++k)
        kopLabels[k] = Label({}, koppen[k]);
    kolom->addLayout(kolommen.Rij(kopLabels, Qt::AlignRight | Qt::AlignBottom));
    kolom->addWidget(Streep(QStringLiteral("Shape16")));

    // The texts shown until the first calculation fills the labels.
    const QStringList beginTeksten = {QStringLiteral("0"), QStringLiteral("0"),     QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0 pae"), QStringLiteral("0 sec.")};
    for (int arm = 0; arm < 4; ++arm) {
        auto* panel = new QWidget;
        panel->setObjectName(Naam("Panel", arm + 1));
        FPanels[arm] = panel;
        std::array<QLabel*, 7> cellen;
        cellen[0] = Label({}, QStringLiteral("Arm %1").arg(arm + 1));
        for (std::size_t k = 0; k < 6; ++k) {
            // The label numbers come from ResultaatLabelNummers, for example arm 4's queue becomes
            // Label68.
            QLabel* label = Label(Naam("Label", ResultaatLabelNummers[arm][k]), beginTeksten[static_cast<int>(k)]);
            if (k >= EersteBlauweKolom)
                Blauw(label);
            FResultaatLabels[arm][k] = label;
            cellen[k + 1] = label;
        }
        // Each arm's row sits in its own panel, so RotondeVormGewijzigd can hide the row through
        // FPanels.
        panel->setLayout(kolommen.Rij(cellen, Qt::AlignRight | Qt::AlignVCenter));
        kolom->addWidget(panel);
    }
    return berekening;
}

// The legend of the waiting times; text only, no result is compared with it.
QWidget* TBrilonForm::MaakGrenswaarden()
{
    QGroupBox* grenswaarden = Groep({}, QStringLiteral(" Grenswaarden: "));
    auto* rooster = new QGridLayout(grenswaarden);
    rooster->setHorizontalSpacing(10);
    rooster->setVerticalSpacing(1);
    rooster->setColumnStretch(4, 1);
    rooster->addWidget(Label({}, QStringLiteral("Grootte van de\nwachttijd")), 0, 0, Qt::AlignBottom);
    rooster->addWidget(Label({}, QStringLiteral("Gemiddelde wacht-\ntijd (kenwaarde)")), 0, 1, Qt::AlignBottom);
    rooster->addWidget(Label({}, QStringLiteral("Acceptabel")), 0, 2, 1, 2, Qt::AlignBottom);
    rooster->addWidget(Streep(QStringLiteral("Shape13")), 1, 0, 1, 4);

    // Row 0 holds the heads and row 1 the rule, so the classes start at row 2.
    constexpr int EersteRij = 2;
    for (std::size_t i = 0; i < vdl::BrilonGrenswaarden.size(); ++i) {
        const vdl::BrilonGrenswaarde& grens = vdl::BrilonGrenswaarden[i];
        const int rij = EersteRij + static_cast<int>(i);
        rooster->addWidget(Label({}, QString::fromUtf8(grens.Klasse)), rij, 0);
        // Only the class and its waiting time come from each entry; the acceptability column is
        // filled by the loop below.
        rooster->addWidget(Label({}, QString::fromUtf8(grens.Wachttijd)), rij, 1, Qt::AlignCenter);
    }
    // "nee" beside the top rows and "ja" beside the others, each with a line along its rows.
    const QString lijnNamen[2] = {QStringLiteral("Shape2"), QStringLiteral("Shape3")};
    const std::size_t aantal = vdl::BrilonGrenswaarden.size();
    std::size_t van = 0;
    for (const QString& lijnNaam : lijnNamen) {
        // Each pass gathers the run of consecutive entries that share the answer at van. For
        // example, if the first three entries share one answer, the first line spans rows 2-4 and
        // the next run starts at row 5.
        const std::string_view antwoord = vdl::BrilonGrenswaarden[van].Acceptabel;
        std::size_t tot = van;
        while (tot < aantal && vdl::BrilonGrenswaarden[tot].Acceptabel == antwoord)
            ++tot;
        const int rij = EersteRij + static_cast<int>(van);
        const int rijen = static_cast<int>(tot - van);
        // A little air at both ends, so the two lines read as two.
        auto* lijn = new QWidget;
        auto* lijnLayout = new QVBoxLayout(lijn);
        lijnLayout->setContentsMargins(0, 2, 0, 2);
        lijnLayout->addWidget(StaandeStreep(lijnNaam));
        // The line spans column 2 over exactly the rows of its run, and the answer is centred
        // beside it in column 3.
        rooster->addWidget(lijn, rij, 2, rijen, 1);
        // A string_view is not null-terminated, so its size is passed explicitly.
        rooster->addWidget(Label({}, QString::fromUtf8(antwoord.data(), qsizetype(antwoord.size()))), rij, 3, rijen, 1,
                           Qt::AlignVCenter);
        // The next run starts where this one stopped.
        van = tot;
    }
    return grenswaarden;
}

QLayout* TBrilonForm::MaakTekeningKolom()
{
    QToolButton* pelvaroKnop = BeeldKnop(QStringLiteral("PelvaroButton"), QStringLiteral("Pelvaro"),
                                         QStringLiteral("Presenteer intensiteiten via Pelvaro (stromendiagram)"));
    connect(pelvaroKnop, &QToolButton::clicked, this, &TBrilonForm::PelvaroButtonClick);
    BrilonImage = new SchetsBeeld(QStringLiteral("BrilonImage"), TekeningZijde);
    auto* kolom = new QVBoxLayout;
    // The sketch sits above the Pelvaro button, and the stretch keeps both at the top of the
    // column.
    kolom->addWidget(TekeningPanel(BrilonImage));
    kolom->addWidget(pelvaroKnop, 0, Qt::AlignLeft);
    kolom->addStretch();
    return kolom;
}
