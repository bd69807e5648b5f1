// The pages and controls of the Harders dialog.
#include "harders/HardersForm.h"

#include "harders/HardersKeuzes.h"
#include "harders/HardersVasteTeksten.h"
#include "model/Module.h"
#include "modules/IntensiteitenPlakken.h"
#include "modules/RichtingPijl.h"
#include "report/SchetsBeeld.h"
#include "toolkit/Iconen.h"
#include "toolkit/KleurVlak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ModuleOpbouw;

namespace {

// Side length in pixels of the square lane marker; the marker column width below adds 14 to it.
constexpr int MarkeringZijde = 11;
// Tiny on purpose: this is the hidden switch's button.
constexpr int SchakelaarZijde = 5;
constexpr int KnopBeeldZijde = 18;

// Result labels of the page "Rekenen", per row: stream caption, IPAE, Po, Rcap, Wachttijd, Acceptabel.
constexpr std::array<std::array<int, 6>, 8> ResultaatLabelNummers = {{
    {69, 70, 71, 72, 73, 74},
    {75, 76, 77, 109, 110, 111},
    {112, 113, 114, 115, 116, 117},
    {118, 119, 120, 121, 122, 123},
    {124, 125, 126, 127, 128, 129},
    {130, 131, 132, 133, 134, 135},
    {136, 137, 138, 139, 140, 141},
    {142, 143, 144, 145, 146, 147},
}};
// Caption of each result row, in row order; row r's labels come from ResultaatLabelNummers[r].
const char* const StroomNamen[8] = {"3", "4", "5", "6", "9", "10", "11", "12"};

// A drop-down list whose items carry the codes the project stores.
template <typename T, std::size_t N>
QComboBox* Combo(const QString& naam, const std::array<vdl::HardersKeuze<T>, N>& keuzes, const char* beginCode)
{
    auto* combo = new QComboBox;
    combo->setObjectName(naam);
    for (const vdl::HardersKeuze<T>& keuze : keuzes)
        combo->addItem(QString::fromUtf8(keuze.Tekst), QString::fromLatin1(keuze.Code));
    // If beginCode matches no item, findData yields -1 and the combo starts without a selection,
    // which KeuzeOpslaan then skips.
    combo->setCurrentIndex(combo->findData(QString::fromLatin1(beginCode)));
    return combo;
}

// A one-pixel grey line under column heads.
QFrame* Lijn(const QString& naam)
{
    auto* lijn = new QFrame;
    lijn->setObjectName(naam);
    lijn->setFixedHeight(1);
    // Without autoFillBackground the palette's Window colour is not painted, and the frame would
    // stay invisible.
    lijn->setAutoFillBackground(true);
    QPalette palet = lijn->palette();
    palet.setColor(QPalette::Window, QColor(128, 128, 128));
    lijn->setPalette(palet);
    return lijn;
}

}  // namespace

QWidget* THardersForm::MaakTabSheet1()
{
    auto* kader = new QFrame;
    kader->setFrameShape(QFrame::StyledPanel);
    auto* kaderLayout = new QHBoxLayout(kader);
    kaderLayout->addWidget(Label({}, QStringLiteral("Wachttijdberekeningen voorrangskruispunt.")));

    RadioButton3 = new QRadioButton(QStringLiteral("Vierarmig &kruispunt"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    // Checked here so the dialog starts as a four-arm junction before any project loads.
    RadioButton3->setChecked(true);
    RadioButton4 = new QRadioButton(QStringLiteral("&T-kruispunt"));
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    auto* type = new QHBoxLayout;
    type->addWidget(RadioButton3);
    type->addWidget(RadioButton4);
    type->addStretch();

    Edit1 = NaamEdit(QStringLiteral("Edit1"));
    const char* const armTeksten[4] = {"Arm &1 (rechts):", "Arm &2 (onder):", "Arm &3 (links):", "Arm &4 (boven):"};

    auto* groep = Groep({}, QStringLiteral(" Algemene gegevens: "));
    auto* rooster = new QGridLayout(groep);
    rooster->addWidget(Label({}, QStringLiteral("Type:")), 0, 0);
    rooster->addLayout(type, 0, 1);
    rooster->addWidget(Label(QStringLiteral("Label1"), QStringLiteral("O&mschrijving kruispunt:"), Edit1), 1, 0);
    rooster->addWidget(Edit1, 1, 1);
    for (int arm = 0; arm < 4; ++arm) {
        FArmEdits[arm] = new QLineEdit;
        // Produces Edit2 to Edit5 and Label2 to Label5; Edit5 and Label5 are in the T-junction
        // hide list, so the arm 4 row disappears.
        FArmEdits[arm]->setObjectName(Naam("Edit", arm + 2));
        rooster->addWidget(Label(Naam("Label", arm + 2), QString::fromUtf8(armTeksten[arm]), FArmEdits[arm]), arm + 2,
                           0);
        rooster->addWidget(FArmEdits[arm], arm + 2, 1);
    }
    return Pagina(QStringLiteral("TabSheet1"), QStringLiteral("Algemeen"), {kader, groep});
}

QWidget* THardersForm::MaakTabSheet2()
{
    CheckBox1 = new QCheckBox(QStringLiteral("Lin&ksafslaand verkeer rijdt om elkaar heen in plaats van"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // The second line of the check box's text, under its text.
    auto* langs = Label({}, QStringLiteral("voor elkaar langs."));
    // Indicator width plus label spacing lines this second line up under the check box's own text.
    langs->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                     style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    ComboBox1 = Combo(QStringLiteral("ComboBox1"), vdl::LwKeuzes, vdl::LwKeuzes[0].Code);
    Label6 = Label(QStringLiteral("Label6"), QStringLiteral("Lengte &wachtruimte (Lw):"), ComboBox1);
    Label7 = Label(QStringLiteral("Label7"), QStringLiteral("meter"));
    auto* lengte = new QHBoxLayout;
    lengte->addWidget(Label6);
    lengte->addWidget(ComboBox1);
    lengte->addWidget(Label7);
    lengte->addStretch();
    auto* kruisingsvlak = Groep({}, QStringLiteral(" Kruisingsvlak: "));
    auto* kruisingsvlakLayout = new QVBoxLayout(kruisingsvlak);
    kruisingsvlakLayout->setSpacing(2);
    kruisingsvlakLayout->addWidget(CheckBox1);
    kruisingsvlakLayout->addWidget(langs);
    kruisingsvlakLayout->addSpacing(6);
    kruisingsvlakLayout->addLayout(lengte);

    ComboBox4 = Combo(QStringLiteral("ComboBox4"), vdl::SnelheidKeuzes, vdl::SnelheidKeuzes[0].Code);
    auto* snelheid = Groep({}, QStringLiteral(" Snelheid op de hoofdweg (arm 1-3): "));
    auto* snelheidLayout = new QHBoxLayout(snelheid);
    snelheidLayout->addWidget(ComboBox4);
    snelheidLayout->addWidget(Label({}, QStringLiteral("km/&u"), ComboBox4));
    snelheidLayout->addStretch();

    ComboBox5 = Combo(QStringLiteral("ComboBox5"), vdl::VoorrangKeuzes, vdl::VoorrangKeuzes[0].Code);
    auto* voorrang = Groep({}, QStringLiteral(" Voorrangsregeling op de &zijweg(en): "));
    auto* voorrangLayout = new QHBoxLayout(voorrang);
    voorrangLayout->addWidget(ComboBox5);
    voorrangLayout->addStretch();

    auto* helling = Groep({}, QStringLiteral(" Helling: "));
    auto* hellingRooster = new QGridLayout(helling);
    hellingRooster->setColumnStretch(4, 1);
    for (int arm = 0; arm < 4; ++arm) {
        // Only the arm 4 row gets names (Label25 to Label27), because the T-junction hide list
        // needs them; the other rows stay unnamed.
        FHellingCombos[arm] = Combo(Naam("ComboBox", arm + 6), vdl::HellingKeuzes, vdl::HellingVlak);
        const bool arm4 = arm == 3;
        hellingRooster->addWidget(
            Label(arm4 ? "Label25" : QString(), QStringLiteral("Arm &%1:").arg(arm + 1), FHellingCombos[arm]), arm, 0);
        hellingRooster->addWidget(Label(arm4 ? "Label26" : QString(), QStringLiteral("De weg ligt")), arm, 1);
        hellingRooster->addWidget(FHellingCombos[arm], arm, 2);
        hellingRooster->addWidget(Label(arm4 ? "Label27" : QString(), QStringLiteral("het kruispunt")), arm, 3);
    }
    return Pagina(QStringLiteral("TabSheet2"), QStringLiteral("Dimensie (1)"),
                  {kruisingsvlak, snelheid, voorrang, helling});
}

QWidget* THardersForm::MaakTabSheet3()
{
    auto* stroken = Groep({}, QStringLiteral(" Richtingen met een eigen rijstrook: "));
    auto* rooster = new QGridLayout(stroken);
    rooster->setHorizontalSpacing(5);
    // The stretching column 9 keeps the grid packed to the left.
    rooster->setColumnStretch(9, 1);
    // Labels 8 .. 24: per arm "Arm n:" and the captions of its three streams.
    constexpr std::array<std::array<int, 4>, 4> labelNummers = {
        {{8, 9, 10, 11}, {12, 13, 14, 15}, {16, 17, 18, 19}, {20, 21, 22, 24}}};
    for (int arm = 0; arm < 4; ++arm) {
        rooster->addWidget(Label(Naam("Label", labelNummers[arm][0]), QStringLiteral("Arm %1:").arg(arm + 1)), arm, 0);
        for (int i = 0; i < 3; ++i) {
            // For example arm index 1 with i = 2 gives stream 6; the marker lands in FShapes[5].
            const int stroom = arm * 3 + i + 1;
            // Starts silver, meaning no lane of its own.
            auto* shape = new KleurVlak(Zilver(), MarkeringZijde);
            shape->setObjectName(Naam("Shape", stroom));
            FShapes[stroom - 1] = shape;
            // Captions go in columns 1, 3 and 5 and markers in 2, 4 and 6, leaving column 7 for
            // the button and 8 for the note.
            rooster->addWidget(
                Label(Naam("Label", labelNummers[arm][i + 1]), QStringLiteral("Richting %1").arg(stroom)), arm,
                1 + 2 * i);
            // Air after the marker, so it reads with its own caption, not the next one.
            rooster->addWidget(shape, arm, 2 + 2 * i, Qt::AlignLeft | Qt::AlignVCenter);
            // The column is kept at 11 + 14 = 25 pixels even though the marker itself is 11.
            rooster->setColumnMinimumWidth(2 + 2 * i, MarkeringZijde + 14);
        }
        QToolButton* knop = BeeldKnop(Naam("SetupArm", arm + 1) + "Button", QStringLiteral("Rijstroken"),
                                      QStringLiteral("Wijzig rijstrookindeling"));
        // arm is captured by value and passed on 1-based, as SetupArmButtonClick expects.
        connect(knop, &QToolButton::clicked, this, [this, arm] { SetupArmButtonClick(arm + 1); });
        rooster->addWidget(knop, arm, 7);
        // Both Label30 and Label32 are in the T-junction hide list.
        if (arm == 1 || arm == 3)
            rooster->addWidget(Label(arm == 1 ? "Label30" : "Label32", QStringLiteral("Maximaal 2 aparte rijstroken")),
                               arm, 8);
    }

    // Each starts at its table's first code; VerbindWijzigingen later ties their changes to the
    // sketch.
    ComboBox2 = Combo(QStringLiteral("ComboBox2"), vdl::RechtdoorKeuzes, vdl::RechtdoorKeuzes[0].Code);
    ComboBox3 = Combo(QStringLiteral("ComboBox3"), vdl::RechtdoorKeuzes, vdl::RechtdoorKeuzes[0].Code);
    auto* rechtdoor = Groep({}, QStringLiteral(" Aantal rechtdoorgaande rijstroken op de hoofdweg: "));
    auto* rechtdoorRooster = new QGridLayout(rechtdoor);
    rechtdoorRooster->setColumnStretch(2, 1);
    rechtdoorRooster->addWidget(Label({}, QStringLiteral("Van arm &1 naar arm 3:"), ComboBox2), 0, 0);
    rechtdoorRooster->addWidget(ComboBox2, 0, 1);
    rechtdoorRooster->addWidget(Label({}, QStringLiteral("Van arm &3 naar arm 1:"), ComboBox3), 1, 0);
    rechtdoorRooster->addWidget(ComboBox3, 1, 1);
    return Pagina(QStringLiteral("TabSheet3"), QStringLiteral("Dimensie (2)"), {stroken, rechtdoor});
}

QWidget* THardersForm::MaakTabSheet4()
{
    Edit6 = new QLineEdit;
    Edit6->setObjectName(QStringLiteral("Edit6"));
    auto* telling = Groep({}, QStringLiteral(" &Datum en tijd telling (spitsuur): "));
    auto* tellingLayout = new QHBoxLayout(telling);
    tellingLayout->addWidget(Edit6);

    QToolButton* plakKnop =
        BeeldKnop(QStringLiteral("PasteIntButton"), QStringLiteral("Plakken"), PlakKnopHint(vdl::Module::Harders));
    connect(plakKnop, &QToolButton::clicked, this, &THardersForm::PasteIntButtonClick);
    auto* plakKader = new QFrame;
    plakKader->setFrameShape(QFrame::StyledPanel);
    auto* plakLayout = new QVBoxLayout(plakKader);
    plakLayout->addWidget(plakKnop);

    auto* bovenRij = new QWidget;
    auto* bovenLayout = new QHBoxLayout(bovenRij);
    bovenLayout->setContentsMargins(0, 0, 0, 0);
    bovenLayout->addWidget(telling, 1);
    bovenLayout->addWidget(plakKader, 0, Qt::AlignBottom);

    auto* intensiteiten = Groep({}, QStringLiteral(" Intensiteiten spitsuur: "));
    auto* rooster = new QGridLayout;
    rooster->setVerticalSpacing(2);
    for (int stroom = 1; stroom <= 12; ++stroom) {
        auto* spin = new QSpinBox;
        spin->setObjectName(Naam("SpinEdit", stroom));
        // The lower bound of 0 is also what TypeKrp writes into the streams a T-junction lacks.
        spin->setRange(0, vdl::IntensiteitMaximum);
        spin->setSingleStep(10);
        spin->setAlignment(Qt::AlignRight);
        spin->setMinimumWidth(110);
        FSpinEdits[stroom - 1] = spin;
        auto* pijl = new RichtingPijl(stroom);
        pijl->setObjectName(Naam("Image", stroom));
        // A little air between the arms.
        const int rij = stroom - 1 + (stroom - 1) / 3;
        // The caption is Label(40 + 2n) and the unit Label(41 + 2n), so stream 1 uses 42/43 and
        // stream 12 uses 64/65, matching the hide list.
        rooster->addWidget(Label(Naam("Label", 40 + 2 * stroom), QStringLiteral("Richting %1").arg(stroom), spin), rij,
                           0);
        rooster->addWidget(pijl, rij, 1);
        rooster->addWidget(spin, rij, 2);
        rooster->addWidget(Label(Naam("Label", 41 + 2 * stroom), QStringLiteral("pae/uur")), rij, 3);
    }
    // These are the empty rows the row formula leaves, given a small fixed height.
    for (int tussen : {3, 7, 11})
        rooster->setRowMinimumHeight(tussen, 4);

    QToolButton* factorKnop = BeeldKnop(QStringLiteral("FactorButton"), QStringLiteral("Factor"),
                                        QStringLiteral("Vermenigvuldig intensiteiten met factor..."));
    connect(factorKnop, &QToolButton::clicked, this, &THardersForm::FactorButtonClick);
    auto* intensiteitenLayout = new QHBoxLayout(intensiteiten);
    intensiteitenLayout->addLayout(rooster);
    intensiteitenLayout->addStretch();
    intensiteitenLayout->addWidget(factorKnop, 0, Qt::AlignTop);
    return Pagina(QStringLiteral("TabSheet4"), QStringLiteral("Intensiteiten"), {bovenRij, intensiteiten});
}

QWidget* THardersForm::MaakTabSheet5()
{
    return Pagina(QStringLiteral("TabSheet5"), QStringLiteral("Rekenen"), {MaakBerekening(), MaakGrenswaarden()});
}

QGroupBox* THardersForm::MaakBerekening()
{
    // One width per column, so the heads and the eight row panels line up.
    const QFontMetrics maat(font());
    const QStringList koppen = {"Rich-\nting", "Inten-\nsiteit", "Gecor.\ncap.",
                                "Rest-\ncap.", "Wacht-\ntijd",   "Acceptabel"};
    // The widest text each column is expected to show.
    const QStringList voorbeelden = {"12", "-99999", "-99999", "-99999", ">20 sec.", "Acceptabel"};
    std::array<int, 6> breedtes{};
    for (int k = 0; k < 6; ++k)
        breedtes[k] =
            std::max(maat.boundingRect(QRect(), 0, koppen[k]).width(), maat.horizontalAdvance(voorbeelden[k])) + 12;
    // Numbers right-aligned, so that the digits of a column line up; "Ja"/"Nee" centred under its head.
    constexpr int AcceptabelKolom = 5;
    // Every head row, unit row and result panel is built by this lambda, so one list of widths
    // aligns all of them.
    const auto rij = [&breedtes](const std::array<QLabel*, 6>& cellen, Qt::Alignment hoogte = Qt::AlignVCenter) {
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int k = 0; k < 6; ++k) {
            cellen[k]->setMinimumWidth(breedtes[k]);
            cellen[k]->setAlignment((k == AcceptabelKolom ? Qt::AlignHCenter : Qt::AlignRight) | hoogte);
            layout->addWidget(cellen[k]);
        }
        layout->addStretch();
        return layout;
    };

    auto* groep = Groep({}, QStringLiteral(" Berekening: "));
    auto* kolom = new QVBoxLayout(groep);
    kolom->setSpacing(2);
    std::array<QLabel*, 6> kopLabels;
    std::array<QLabel*, 6> eenheden;
    for (int k = 0; k < 6; ++k) {
        kopLabels[k] = Label({}, koppen[k]);
        // Only the intensity and capacity columns, 1 to 3, have a unit.
        eenheden[k] = Label({}, k >= 1 && k <= 3 ? QStringLiteral("pae/u") : QString());
    }
    kolom->addLayout(rij(kopLabels, Qt::AlignBottom));
    kolom->addLayout(rij(eenheden));
    kolom->addWidget(Lijn(QStringLiteral("Shape16")));

    for (int r = 0; r < 8; ++r) {
        auto* panel = new QWidget;
        // Panel1 to Panel8 follow StroomNamen; Panel3 and Panel5 to Panel8 belong to streams 5, 9,
        // 10, 11 and 12 and are in the hide list.
        panel->setObjectName(Naam("Panel", r + 1));
        std::array<QLabel*, 6> cellen;
        // These texts show until the first calculation runs.
        const QStringList begin = {StroomNamen[r], "0", "0", "0", "0 sec.", "Ja"};
        for (int k = 0; k < 6; ++k) {
            cellen[k] = Label(Naam("Label", ResultaatLabelNummers[r][k]), begin[k]);
            // Columns 3 to 5 use the Link colour role.
            if (k >= 3)
                cellen[k]->setForegroundRole(QPalette::Link);  // blue, a light blue in the dark theme
            // The caption column 0 is not kept, so FResultaatLabels column k - 1 holds label
            // column k.
            if (k >= 1)
                FResultaatLabels[r][k - 1] = cellen[k];
        }
        panel->setLayout(rij(cellen));
        kolom->addWidget(panel);
    }
    return groep;
}

QGroupBox* THardersForm::MaakGrenswaarden()
{
    auto* groep = Groep({}, QStringLiteral(" Grenswaarden: "));
    auto* rooster = new QGridLayout(groep);
    rooster->setVerticalSpacing(1);
    rooster->setHorizontalSpacing(14);
    rooster->setColumnStretch(4, 1);
    rooster->addWidget(Label({}, QStringLiteral("Grootte van de wachttijd")), 0, 0, 1, 2, Qt::AlignBottom);
    // The reserve columns hold numbers: right-aligned, heads and all.
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    QLabel* kenwaardeKop = Label({}, QStringLiteral("Restcap.\nkenwaarde"));
    QLabel* grenzenKop = Label({}, QStringLiteral("Restcap.\ngrenzen"));
    // Aligning inside the label as well right-aligns both lines of the two-line head, not just the
    // label box.
    kenwaardeKop->setAlignment(Qt::AlignRight);
    grenzenKop->setAlignment(Qt::AlignRight);
    rooster->addWidget(kenwaardeKop, 0, 2, rechts);
    rooster->addWidget(grenzenKop, 0, 3, rechts);
    rooster->addWidget(Lijn(QStringLiteral("Shape13")), 1, 0, 1, 4);
    // Rows 0 and 1 hold the heads and the line, so the table's rows start at 2.
    int r = 2;
    for (const vdl::HardersGrenswaarde& w : vdl::HardersGrenswaarden) {
        const Qt::Alignment links = Qt::AlignLeft | Qt::AlignVCenter;
        rooster->addWidget(Label({}, QString::fromUtf8(w.Klasse)), r, 0, links);
        rooster->addWidget(Label({}, QString::fromUtf8(w.Wachttijd)), r, 1, links);
        rooster->addWidget(Label({}, QString::fromUtf8(w.Kenwaarde)), r, 2, rechts);
        rooster->addWidget(Label({}, QString::fromUtf8(w.Grenzen)), r, 3, rechts);
        ++r;
    }
    return groep;
}

QVBoxLayout* THardersForm::MaakRechterKolom()
{
    HardersImage = new SchetsBeeld(QStringLiteral("HardersImage"), TekeningZijde);
    QFrame* tekeningPanel = TekeningPanel(HardersImage);
    // The hidden switch: a flat button without a caption in the panel's lower right corner.
    auto* speedButton18 = new QToolButton;
    speedButton18->setObjectName(QStringLiteral("SpeedButton18"));
    speedButton18->setAutoRaise(true);
    speedButton18->setFixedSize(SchakelaarZijde, SchakelaarZijde);
    // Without focus, the button stays out of the tab chain.
    speedButton18->setFocusPolicy(Qt::NoFocus);
    connect(speedButton18, &QToolButton::clicked, this, &THardersForm::SpeedButton18Click);
    // The cast assumes TekeningPanel builds its frame on a QGridLayout; the button shares cell 0,0
    // with the sketch, pinned to the bottom right.
    static_cast<QGridLayout*>(tekeningPanel->layout())
        ->addWidget(speedButton18, 0, 0, Qt::AlignRight | Qt::AlignBottom);

    // Beside OK, where Enter must leave it alone.
    auto* pelvaroButton = new QPushButton;
    pelvaroButton->setObjectName(QStringLiteral("PelvaroButton"));
    pelvaroButton->setIcon(Iconen::ActieIcoon(QStringLiteral("Pelvaro")));
    pelvaroButton->setIconSize(QSize(KnopBeeldZijde, KnopBeeldZijde));
    pelvaroButton->setToolTip(QStringLiteral("Presenteer intensiteiten via Pelvaro (stromendiagram)"));
    // Not an auto-default button, so Enter in the dialog never triggers the export.
    pelvaroButton->setAutoDefault(false);
    connect(pelvaroButton, &QPushButton::clicked, this, &THardersForm::PelvaroButtonClick);
    KnopInSluitRij(pelvaroButton);
    // Matches the help button's icon to the export button beside it.
    HelpButton->setIconSize(pelvaroButton->iconSize());

    auto* kolom = new QVBoxLayout;
    kolom->addWidget(tekeningPanel);
    // The stretch keeps the sketch panel at the top of the right-hand column.
    kolom->addStretch();
    return kolom;
}
