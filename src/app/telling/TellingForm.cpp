/*
 * Reads a traffic count from a file or the clipboard, lets the user give each column a direction
 * and vehicle class, edit the pae factors of the classes and pick an hour, and then applies that
 * hour to the active or a new scenario. TellingLezen parses the bytes into FTelling. KolommenTonen
 * builds a pair of combo boxes per column, and Indeling reads them back. UrenBerekenen derives
 * FUren from FTelling, Indeling and FKlassen and selects an hour, after which UurGekozen fills the
 * hour details and enables OK. accept applies the choice, and OnthoudIndeling stores headers and
 * factors in the program settings, which KlassenVolgensInstellingen and OnthoudenBestemming read
 * on the next show.
 */
#include "telling/TellingForm.h"

#include "diensten/ProgInstellingen.h"
#include "model/GetalTekst.h"
#include "model/Project.h"
#include "model/ScenarioBewerkingen.h"
#include "modules/ModuleForm.h"
#include "telling/TellingTabel.h"
#include "telling/TellingTeksten.h"
#include "telling/TellingToepassen.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/DialoogKnoppen.h"
#include "toolkit/EVcl.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Number of leading intervals previewed per column; a column with more gets a trailing "...".
constexpr int EersteWaarden = 4;
// Headers remembered at most, the latest count's first: enough for every
// count a user keeps coming back to, and the settings file stays small.
constexpr std::size_t OnthoudenKoppen = 200;

// fromStdString reads the bytes as UTF-8.
QString Tekst(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

// Rows are selected whole, one at a time, with no row header; callers may still change the
// selection mode afterwards.
QTableWidget* MaakTabel(const QString& naam, const QStringList& koppen)
{
    auto* tabel = new QTableWidget(0, koppen.size());
    tabel->setObjectName(naam);
    tabel->setHorizontalHeaderLabels(koppen);
    tabel->verticalHeader()->hide();
    tabel->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabel->horizontalHeader()->setStretchLastSection(true);
    return tabel;
}

// The flags leave out ItemIsEditable, so the user can select the cell but not type in it; only the
// pae factor cells of KlassenTabel are made without this helper and stay editable.
QTableWidgetItem* VasteCel(const QString& tekst, Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* cel = new QTableWidgetItem(tekst);
    cel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cel->setTextAlignment(uitlijning);
    return cel;
}

// The standard classes with the factors the user changed last.
std::vector<vdl::VoertuigKlasse> KlassenVolgensInstellingen()
{
    std::vector<vdl::VoertuigKlasse> klassen = vdl::StandaardKlassen();
    // A remembered factor is applied only when its class name still exists among the standard
    // classes and that class is not counted apart; other entries are skipped. The order and size
    // of the standard list are kept, which OnthoudIndeling relies on.
    for (const OnthoudenPaeFactor& factor : ProgrammaInstellingen().TellingPaeFactoren) {
        const auto index = vdl::KlasseIndex(klassen, factor.Klasse.toStdString());
        if (index && !klassen[*index].Apart)
            klassen[*index].PaeHonderdsten = factor.PaeHonderdsten;
    }
    return klassen;
}

// The remembered destination of a header, when its class is still known.
std::optional<vdl::KolomBestemming> OnthoudenBestemming(const QString& kop,
                                                        const std::vector<vdl::VoertuigKlasse>& klassen)
{
    // OnthoudIndeling stores each header once, newest first, so the first match is the latest
    // choice. When its class is gone the result is nothing, and the caller falls back to the
    // automatic destination.
    for (const OnthoudenTellingKolom& kolom : ProgrammaInstellingen().TellingKolommen) {
        if (kolom.Kop != kop)
            continue;
        const auto klasse = vdl::KlasseIndex(klassen, kolom.Klasse.toStdString());
        if (!klasse)
            return std::nullopt;
        return vdl::KolomBestemming{kolom.Stroom, *klasse};
    }
    return std::nullopt;
}

}  // namespace

// The settings classes are loaded before KlassenTonen, and Button1 is set before UrenBerekenen,
// because UurGekozen enables or disables it; with no count yet the hour table stays empty and OK
// is disabled.
TTellingForm::TTellingForm(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("TellingForm"));
    setWindowTitle(QStringLiteral("Telling inlezen"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(MaakTellingGroep());
    auto* midden = new QHBoxLayout;
    midden->addWidget(MaakKolommenGroep(), 3);
    midden->addWidget(MaakKlassenGroep(), 1);
    hoofd->addLayout(midden, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(MaakUrenGroep(), 3);
    onder->addWidget(MaakDoelGroep(), 2);
    hoofd->addLayout(onder, 1);
    const DialoogKnoppen knoppen = MaakDialoogKnoppen(this);
    Button1 = knoppen.Button1;
    hoofd->addLayout(knoppen.Rij);
    resize(980, 700);
    FKlassen = KlassenVolgensInstellingen();
    KlassenTonen();
    UrenBerekenen();
}

void TTellingForm::KoppelAan(const VensterKoppeling& koppeling)
{
    KoppelModuleActie<TTellingForm>(koppeling, ActieId::ProjectTellingInlezen);
}

QWidget* TTellingForm::MaakTellingGroep()
{
    auto* groep = new QGroupBox(QStringLiteral(" Telling: "));
    auto* rooster = new QGridLayout(groep);
    BestandButton = new QPushButton(QStringLiteral("&Bestand..."));
    BestandButton->setObjectName(QStringLiteral("BestandButton"));
    BestandButton->setToolTip(QStringLiteral("Een telling als CSV of tekst met tabs openen"));
    PlakButton = new QPushButton(QStringLiteral("&Plakken"));
    PlakButton->setObjectName(QStringLiteral("PlakButton"));
    PlakButton->setToolTip(QStringLiteral("Cellen plakken die uit een spreadsheet zijn gekopieerd"));
    BronLabel = new QLabel(QStringLiteral("Nog geen telling ingelezen."));
    BronLabel->setObjectName(QStringLiteral("BronLabel"));
    BronLabel->setWordWrap(true);
    FoutLabel = new QLabel;
    FoutLabel->setObjectName(QStringLiteral("FoutLabel"));
    FoutLabel->setWordWrap(true);
    FoutLabel->setStyleSheet(QStringLiteral("color: #d03030; font-weight: bold;"));
    // Stays hidden until a read fails, and TellingLezen hides it again after the next successful
    // read.
    FoutLabel->hide();
    rooster->addWidget(BestandButton, 0, 0);
    rooster->addWidget(PlakButton, 0, 1);
    rooster->addWidget(BronLabel, 0, 2);
    rooster->addWidget(FoutLabel, 1, 0, 1, 3);
    rooster->setColumnStretch(2, 1);
    connect(BestandButton, &QPushButton::clicked, this, &TTellingForm::BestandKiezen);
    connect(PlakButton, &QPushButton::clicked, this, &TTellingForm::Plakken);
    return groep;
}

QWidget* TTellingForm::MaakKolommenGroep()
{
    auto* groep = new QGroupBox(QStringLiteral(" Kolommen: "));
    auto* laag = new QVBoxLayout(groep);
    KolommenTabel = MaakTabel(QStringLiteral("KolommenTabel"),
                              {QStringLiteral("Kolom"), QStringLiteral("Kop"), QStringLiteral("Eerste waarden"),
                               QStringLiteral("Richting"), QStringLiteral("Klasse")});
    // Columns are edited through the combo boxes in their cells, so row selection would serve no
    // purpose.
    KolommenTabel->setSelectionMode(QAbstractItemView::NoSelection);
    laag->addWidget(KolommenTabel);
    auto* uitleg = new QLabel(
        QStringLiteral("Kolommen met richting \"-\" tellen niet mee. Koppen als R7, 7 of Richting 7 (eventueel met "
                       "een klasse erachter, zoals R7 zwaar) horen vanzelf bij hun richting."));
    uitleg->setWordWrap(true);
    laag->addWidget(uitleg);
    return groep;
}

QWidget* TTellingForm::MaakKlassenGroep()
{
    auto* groep = new QGroupBox(QStringLiteral(" Voertuigklassen: "));
    auto* laag = new QVBoxLayout(groep);
    KlassenTabel = MaakTabel(QStringLiteral("KlassenTabel"), {QStringLiteral("Klasse"), QStringLiteral("pae")});
    laag->addWidget(KlassenTabel);
    auto* uitleg = new QLabel(QStringLiteral("Fietsen worden apart geteld en tellen niet mee in de pae."));
    uitleg->setWordWrap(true);
    laag->addWidget(uitleg);
    // cellChanged also fires when the program sets items; KlassenTonen blocks the table's signals,
    // so only edits by the user reach KlasseGewijzigd.
    connect(KlassenTabel, &QTableWidget::cellChanged, this, [this](int rij, int) { KlasseGewijzigd(rij); });
    return groep;
}

QWidget* TTellingForm::MaakUrenGroep()
{
    auto* groep = new QGroupBox(QStringLiteral(" Uren (schuivend per interval): "));
    auto* laag = new QVBoxLayout(groep);
    UrenTabel = MaakTabel(QStringLiteral("UrenTabel"), {QStringLiteral("Uur"), QStringLiteral("Totaal (pae)"),
                                                        QStringLiteral("Spitsuurfactor"), QString()});
    laag->addWidget(UrenTabel, 1);
    IntensiteitenLabel = new QLabel;
    IntensiteitenLabel->setObjectName(QStringLiteral("IntensiteitenLabel"));
    IntensiteitenLabel->setWordWrap(true);
    IntensiteitenLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    laag->addWidget(IntensiteitenLabel);
    // Any selection change that reaches this handler counts as the user's choice. UrenBerekenen
    // blocks signals while it selects, so its own choice of the peak hour does not set the flag.
    connect(UrenTabel, &QTableWidget::itemSelectionChanged, this, [this] {
        FUurDoorGebruiker = true;
        UurGekozen();
    });
    return groep;
}

QWidget* TTellingForm::MaakDoelGroep()
{
    auto* groep = new QGroupBox(QStringLiteral(" Invoegen in: "));
    auto* laag = new QVBoxLayout(groep);
    ActiefRadio = new QRadioButton;
    ActiefRadio->setObjectName(QStringLiteral("ActiefRadio"));
    NieuwRadio = new QRadioButton(QStringLiteral("een &nieuw scenario:"));
    NieuwRadio->setObjectName(QStringLiteral("NieuwRadio"));
    ScenarioEdit = new QLineEdit;
    ScenarioEdit->setObjectName(QStringLiteral("ScenarioEdit"));
    ScenarioEdit->setMaxLength(60);
    laag->addWidget(ActiefRadio);
    laag->addWidget(NieuwRadio);
    laag->addWidget(ScenarioEdit);
    laag->addSpacing(8);
    laag->addWidget(new QLabel(QStringLiteral("Modules:")));
    HardersCheck = new QCheckBox(QStringLiteral("Methode &Harders (richtingen 1 tot en met 12)"));
    HardersCheck->setObjectName(QStringLiteral("HardersCheck"));
    BrilonCheck = new QCheckBox(QStringLiteral("Rotondemodel Brilon/&Stuwe (richtingen 1 tot en met 12)"));
    BrilonCheck->setObjectName(QStringLiteral("BrilonCheck"));
    SlopCheck = new QCheckBox(QStringLiteral("Intensiteitscriterium van S&lop (etmaal per arm)"));
    SlopCheck->setObjectName(QStringLiteral("SlopCheck"));
    SlopLabel = new QLabel;
    SlopLabel->setObjectName(QStringLiteral("SlopLabel"));
    SlopLabel->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(HardersCheck), static_cast<QWidget*>(BrilonCheck),
                       static_cast<QWidget*>(SlopCheck), static_cast<QWidget*>(SlopLabel)})
        laag->addWidget(w);
    laag->addStretch(1);
    // The name field is usable only while "new scenario" is checked.
    connect(NieuwRadio, &QRadioButton::toggled, ScenarioEdit, &QLineEdit::setEnabled);
    return groep;
}

void TTellingForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restore, and leaves the
    // user's choices alone; only a show by the program resets the form.
    if (event->spontaneous())
        return;
    const vdl::ProjectData& project = Project();
    // ActiefScenario is used as an index without a check, so it must be within Scenarios.
    ActiefRadio->setText(
        QStringLiteral("het &actieve scenario \"%1\"").arg(Tekst(project.Scenarios[project.ActiefScenario].Naam)));
    ActiefRadio->setChecked(true);
    ScenarioEdit->setEnabled(false);
    HardersCheck->setChecked(true);
    BrilonCheck->setChecked(true);
    // What was changed and not confirmed last time is gone.
    FKlassen = KlassenVolgensInstellingen();
    KlassenTonen();
    // FTelling survives between shows, so its columns are redrawn with the reloaded classes and
    // remembered destinations.
    KolommenTonen();
    UrenBerekenen();
}

void TTellingForm::BestandKiezen()
{
    const QString naam =
        QFileDialog::getOpenFileName(this, QStringLiteral("Telling inlezen"), QString(),
                                     QStringLiteral("Tellingen (*.csv *.txt *.tsv);;Alle bestanden (*)"));
    if (naam.isEmpty())
        return;
    QFile bestand(naam);
    // On failure the previous count and tables remain as they were.
    if (!bestand.open(QIODevice::ReadOnly)) {
        EVcl::MesError(QStringLiteral("Vandrelo"), QString(),
                       QStringLiteral("Kan telling \"%1\" niet openen.").arg(naam), QStringLiteral("&OK"));
        return;
    }
    // One byte more than the reader takes, so that it can tell the file is too large.
    TellingLezen(bestand.read(qint64(vdl::TellingGrootsteLengte) + 1), QFileInfo(naam).fileName());
}

void TTellingForm::Plakken()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Without clipboard data, empty bytes go to the same reader, and its outcome is shown like any
    // other.
    TellingLezen(data ? data->text().toUtf8() : QByteArray(), QStringLiteral("het klembord"));
}

bool TTellingForm::TellingLezen(const QByteArray& bytes, const QString& bron)
{
    // LeesTelling yields either a count or a TellingFout. The flag is cleared so that a new count,
    // or a failed read, starts by selecting the peak hour.
    auto gelezen = vdl::LeesTelling(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    FUurDoorGebruiker = false;
    if (const auto* fout = std::get_if<vdl::TellingFout>(&gelezen)) {
        // The previous count is dropped on an error, so both tables empty and OK becomes disabled.
        FTelling.reset();
        FoutLabel->setText(QStringLiteral("%1: %2").arg(bron, Tekst(vdl::TellingFoutMelding(*fout))));
        FoutLabel->show();
        BronLabel->setText(QStringLiteral("Geen telling ingelezen."));
        KolommenTonen();
        UrenBerekenen();
        return false;
    }
    FTelling = std::get<vdl::Telling>(std::move(gelezen));
    FoutLabel->hide();
    const vdl::Telling& telling = *FTelling;
    // Minute just after the last interval, measured from the day of Datum; integer division by
    // MinutenPerDag below gives the number of whole days the count runs past that day.
    const int eind = telling.Begin(telling.Aantallen.size());
    QString datum;
    QString eindDatum;
    if (telling.Datum) {
        datum = Tekst(vdl::DatumTekst(*telling.Datum)) + " ";
        // A count that runs past midnight names the day it ends on.
        const std::chrono::year_month_day laatste{std::chrono::sys_days{*telling.Datum} +
                                                  std::chrono::days{eind / vdl::MinutenPerDag}};
        if (laatste != *telling.Datum)
            eindDatum = Tekst(vdl::DatumTekst(laatste)) + " ";
    }
    // Singular only for exactly one, so 0 gives "0 intervallen" and 1 gives "1 interval".
    const auto aantal = [](std::size_t n, const char* een, const char* meer) {
        return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? een : meer));
    };
    // Each multi-argument arg fills the lowest remaining markers in order: first %1 and %2, then
    // %3, then %4 to %7.
    BronLabel->setText(QStringLiteral("%1: %2 van %3 minuten, %4%5 tot %6, %7 met tellingen.")
                           .arg(bron, aantal(telling.Aantallen.size(), "interval", "intervallen"))
                           .arg(telling.IntervalMinuten)
                           .arg(datum, Tekst(vdl::TijdTekst(telling.BeginMinuut)),
                                eindDatum + Tekst(vdl::TijdTekst(eind)),
                                aantal(telling.Kolommen.size(), "kolom", "kolommen")));
    KolommenTonen();
    UrenBerekenen();
    return true;
}

void TTellingForm::KolommenTonen()
{
    // Clearing the rows also deletes the old combo boxes, and their connections with them.
    KolommenTabel->setRowCount(0);
    if (!FTelling)
        return;
    const vdl::Telling& telling = *FTelling;
    // Computed once for all columns, and used only for a header without a usable remembered
    // destination.
    const vdl::TellingIndeling automatisch = vdl::AutomatischeIndeling(telling.Kolommen, FKlassen);
    KolommenTabel->setRowCount(int(telling.Kolommen.size()));
    for (std::size_t k = 0; k < telling.Kolommen.size(); ++k) {
        const int rij = int(k);
        const QString kop = Tekst(telling.Kolommen[k]);
        KolommenTabel->setItem(rij, 0, VasteCel(QString::number(telling.KolomNummers[k]), Qt::AlignCenter));
        KolommenTabel->setItem(rij, 1, VasteCel(kop));
        QStringList waarden;
        // Aantallen is indexed by interval, then column, so this takes column k of the first
        // intervals.
        for (std::size_t i = 0; i < telling.Aantallen.size() && i < EersteWaarden; ++i)
            waarden << QString::number(telling.Aantallen[i][k]);
        if (telling.Aantallen.size() > EersteWaarden)
            waarden << QStringLiteral("...");
        KolommenTabel->setItem(rij, 2, VasteCel(waarden.join(QStringLiteral("  "))));

        auto* richting = new QComboBox;
        richting->setObjectName(QStringLiteral("Richting%1").arg(rij + 1));
        // Item 0 is "-", so a combo index equals the direction number, with 0 meaning the column
        // is not counted; the destination is written to and read from currentIndex without
        // conversion.
        richting->addItem(QStringLiteral("-"));
        for (int s = 1; s <= vdl::AantalStromen; ++s)
            richting->addItem(QStringLiteral("Richting %1").arg(s));
        auto* klasse = new QComboBox;
        klasse->setObjectName(QStringLiteral("Klasse%1").arg(rij + 1));
        // Items follow FKlassen order, so a combo index is the class index.
        for (const vdl::VoertuigKlasse& k2 : FKlassen)
            klasse->addItem(Tekst(k2.Naam));

        const vdl::KolomBestemming doel = OnthoudenBestemming(kop, FKlassen).value_or(automatisch[k]);
        richting->setCurrentIndex(doel.Stroom);
        klasse->setCurrentIndex(int(doel.Klasse));
        KolommenTabel->setCellWidget(rij, 3, richting);
        KolommenTabel->setCellWidget(rij, 4, klasse);
        // Connected only after the start index is set, so building the rows does not recompute the
        // hours once per combo box.
        connect(richting, &QComboBox::currentIndexChanged, this, [this] { UrenBerekenen(); });
        connect(klasse, &QComboBox::currentIndexChanged, this, [this] { UrenBerekenen(); });
    }
    KolommenTabel->resizeColumnsToContents();
}

void TTellingForm::KlassenTonen()
{
    // Without the blocker, each setItem would emit cellChanged and call KlasseGewijzigd, which
    // calls this function again.
    const QSignalBlocker stil(KlassenTabel);
    KlassenTabel->setRowCount(int(FKlassen.size()));
    for (std::size_t k = 0; k < FKlassen.size(); ++k) {
        KlassenTabel->setItem(int(k), 0, VasteCel(Tekst(FKlassen[k].Naam)));
        // Classes counted apart show a read-only "apart"; the others show their factor as editable
        // text.
        auto* factor = FKlassen[k].Apart ? VasteCel(QStringLiteral("apart"), Qt::AlignRight | Qt::AlignVCenter)
                                         : new QTableWidgetItem(Tekst(vdl::PaeFactorTekst(FKlassen[k].PaeHonderdsten)));
        factor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        KlassenTabel->setItem(int(k), 1, factor);
    }
    KlassenTabel->resizeColumnsToContents();
}

void TTellingForm::KlasseGewijzigd(int rij)
{
    // Rows outside FKlassen and classes counted apart are ignored.
    if (rij < 0 || std::size_t(rij) >= FKlassen.size() || FKlassen[std::size_t(rij)].Apart)
        return;
    // Invalid text gives no factor. Either way the table is redrawn: an accepted value reappears
    // in its standard form, and a rejected one is replaced by the old value.
    const auto factor = vdl::PaeFactorUitTekst(KlassenTabel->item(rij, 1)->text().toStdString());
    if (factor)
        FKlassen[std::size_t(rij)].PaeHonderdsten = *factor;
    else
        EVcl::MesError(QStringLiteral("Vandrelo"), QString(),
                       QStringLiteral("Een pae-factor is een getal van 0 tot en met 10 met ten hoogste twee "
                                      "decimalen, zoals 1,5."),
                       QStringLiteral("&OK"));
    KlassenTonen();
    UrenBerekenen();
}

vdl::TellingIndeling TTellingForm::Indeling() const
{
    // One destination per table row; max guards the -1 that an empty class combo box would return.
    vdl::TellingIndeling indeling(std::size_t(KolommenTabel->rowCount()));
    for (int rij = 0; rij < KolommenTabel->rowCount(); ++rij) {
        const auto* richting = qobject_cast<QComboBox*>(KolommenTabel->cellWidget(rij, 3));
        const auto* klasse = qobject_cast<QComboBox*>(KolommenTabel->cellWidget(rij, 4));
        indeling[std::size_t(rij)] = {richting->currentIndex(), std::size_t(std::max(0, klasse->currentIndex()))};
    }
    return indeling;
}

void TTellingForm::UrenBerekenen()
{
    // Read before the table is rebuilt, so that the user's hour can be selected again afterwards.
    const int vorige = GekozenUur();
    FUren = FTelling ? vdl::UurTotalen(*FTelling, Indeling(), FKlassen) : std::vector<vdl::UurTotaal>();
    const std::size_t spits = vdl::SpitsuurIndex(FUren);
    {
        const QSignalBlocker stil(UrenTabel);
        UrenTabel->setRowCount(int(FUren.size()));
        for (std::size_t u = 0; u < FUren.size(); ++u) {
            const vdl::UurTotaal& uur = FUren[u];
            // FTelling is dereferenced only inside the loop, which runs only when FUren is
            // non-empty, and that needs a count.
            const int begin = FTelling->Begin(uur.EersteInterval);
            // Each row spans sixty minutes from the start of its first interval.
            const QString tijden = Tekst(vdl::TijdTekst(begin, '.') + "-" + vdl::TijdTekst(begin + 60, '.'));
            // An all-zero count has no bold peak row, though the peak index is still selected
            // below.
            const bool isSpits = u == spits && uur.TotaalHonderdsten > 0;
            auto* naam = VasteCel(tijden);
            auto* totaal = VasteCel(Tekst(vdl::PaeTekst(uur.TotaalHonderdsten)), Qt::AlignRight | Qt::AlignVCenter);
            auto* factor = VasteCel(Tekst(vdl::SpitsuurfactorTekst(uur, FTelling->IntervallenPerUur())),
                                    Qt::AlignRight | Qt::AlignVCenter);
            auto* merk = VasteCel(isSpits ? QStringLiteral("spitsuur") : QString());
            if (isSpits) {
                for (QTableWidgetItem* cel : {naam, totaal, factor, merk}) {
                    QFont vet = cel->font();
                    vet.setBold(true);
                    cel->setFont(vet);
                }
            }
            UrenTabel->setItem(int(u), 0, naam);
            UrenTabel->setItem(int(u), 1, totaal);
            UrenTabel->setItem(int(u), 2, factor);
            UrenTabel->setItem(int(u), 3, merk);
        }
        UrenTabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    // The user's hour is kept only when they picked it themselves and it still exists; otherwise
    // the peak is selected. Example: after choosing row 5 and then editing a factor, row 5 stays
    // selected; after reading a new count the peak is selected.
    const bool houden = FUurDoorGebruiker && vorige >= 0 && std::size_t(vorige) < FUren.size();
    if (!FUren.empty()) {
        // Blocked so that this choice by the program does not set FUurDoorGebruiker; UurGekozen is
        // then called directly.
        const QSignalBlocker stil(UrenTabel);
        UrenTabel->selectRow(houden ? vorige : int(spits));
        UrenTabel->scrollToItem(UrenTabel->item(houden ? vorige : int(spits), 0));
    }
    UurGekozen();
}

int TTellingForm::GekozenUur() const
{
    const QList<QTableWidgetItem*> gekozen = UrenTabel->selectedItems();
    // With whole-row selection the first selected item gives the row; -1 when nothing is selected.
    return gekozen.isEmpty() ? -1 : gekozen.front()->row();
}

void TTellingForm::KiesUur(int index)
{
    // Not blocked, so this goes through the selection handler and counts as a choice by the user.
    UrenTabel->selectRow(index);
}

void TTellingForm::UurGekozen()
{
    const int uur = GekozenUur();
    // OK needs both a count and a selected hour; without them the hour details and Slop option are
    // cleared.
    const bool gekozen = FTelling && uur >= 0;
    Button1->setEnabled(gekozen);
    if (!gekozen) {
        IntensiteitenLabel->clear();
        ScenarioEdit->clear();
        SlopCheck->setEnabled(false);
        SlopCheck->setChecked(false);
        SlopLabel->clear();
        return;
    }
    const vdl::TellingIndeling indeling = Indeling();
    const std::size_t eerste = FUren[std::size_t(uur)].EersteInterval;
    const vdl::StroomIntensiteiten stromen = vdl::UurIntensiteiten(*FTelling, indeling, FKlassen, eerste);
    QStringList delen;
    for (int s = 0; s < vdl::AantalStromen; ++s) {
        // Only directions with traffic are listed, for example "R3 120 (+4 fietsen)".
        if (stromen.Pae[std::size_t(s)] != 0 || stromen.Apart[std::size_t(s)] != 0)
            delen << QStringLiteral("R%1 %2").arg(s + 1).arg(stromen.Pae[std::size_t(s)]) +
                         (stromen.Apart[std::size_t(s)]
                              ? QStringLiteral(" (+%1 fietsen)").arg(stromen.Apart[std::size_t(s)])
                              : QString());
    }
    IntensiteitenLabel->setText(Tekst(vdl::UurTellingTekst(*FTelling, eerste)) + QStringLiteral(", pae/uur: ") +
                                (delen.isEmpty() ? QStringLiteral("geen verkeer") : delen.join(QStringLiteral(", "))));
    // A proposed name replaces the field unless the user picked the hour and typed a name of their
    // own; a name starting with "Telling " counts as an earlier proposal.
    if (!FUurDoorGebruiker || ScenarioEdit->text().isEmpty() ||
        ScenarioEdit->text().startsWith(QStringLiteral("Telling ")))
        ScenarioEdit->setText(Tekst(vdl::VoorgesteldeScenarioNaam(*FTelling, eerste)));

    // An empty SlopNeUur gives 0, and so does text that is not a number, since QString::toInt
    // returns 0 on failure.
    const int neUur = Project().SlopNeUur.empty() ? 0 : QString::fromStdString(Project().SlopNeUur).toInt();
    const auto etmaal = vdl::SlopEtmaalCijfers(*FTelling, indeling, FKlassen, neUur);
    // The day figures give either a message, which disables and unchecks the Slop option, or four
    // arm totals with the percentage of the chosen busiest hour.
    if (const auto* fout = std::get_if<std::string>(&etmaal)) {
        SlopCheck->setEnabled(false);
        SlopCheck->setChecked(false);
        SlopLabel->setText(Tekst(*fout));
    } else {
        const vdl::SlopEtmaal& cijfers = std::get<vdl::SlopEtmaal>(etmaal);
        SlopCheck->setEnabled(true);
        SlopLabel->setText(QStringLiteral("Etmaal arm 1 tot en met 4: %1, %2, %3, %4 pae; het %5e drukste uur is %6% "
                                          "van de etmaalintensiteit.")
                               .arg(cijfers.Armen[0])
                               .arg(cijfers.Armen[1])
                               .arg(cijfers.Armen[2])
                               .arg(cijfers.Armen[3])
                               .arg(neUur)
                               .arg(Tekst(vdl::RealToString(cijfers.NeUurPercentage, 2))));
    }
}

// Called only after accept has checked FTelling. The current count's headers come first, and a
// header repeated in the count keeps its first column's choice. Older entries follow unless their
// header was just stored, and the list is cut to OnthoudenKoppen, dropping the oldest.
void TTellingForm::OnthoudIndeling()
{
    ProgrammaInstellingenRecord& instellingen = ProgrammaInstellingen();
    const vdl::TellingIndeling indeling = Indeling();
    std::vector<OnthoudenTellingKolom> kolommen;
    const auto bekend = [&](const QString& kop) {
        return std::any_of(kolommen.begin(), kolommen.end(), [&](const auto& k) { return k.Kop == kop; });
    };
    for (std::size_t k = 0; k < indeling.size(); ++k) {
        const QString kop = Tekst(FTelling->Kolommen[k]);
        if (!bekend(kop))
            kolommen.push_back({kop, indeling[k].Stroom, Tekst(FKlassen[indeling[k].Klasse].Naam)});
    }
    for (const OnthoudenTellingKolom& eerder : instellingen.TellingKolommen)
        if (!bekend(eerder.Kop))
            kolommen.push_back(eerder);
    if (kolommen.size() > OnthoudenKoppen)
        kolommen.resize(OnthoudenKoppen);
    instellingen.TellingKolommen = std::move(kolommen);

    // Compared by index with the standard classes, which works because FKlassen keeps their order
    // and size; only factors that differ are stored.
    const std::vector<vdl::VoertuigKlasse> standaard = vdl::StandaardKlassen();
    instellingen.TellingPaeFactoren.clear();
    for (std::size_t k = 0; k < FKlassen.size(); ++k)
        if (FKlassen[k].PaeHonderdsten != standaard[k].PaeHonderdsten)
            instellingen.TellingPaeFactoren.push_back({Tekst(FKlassen[k].Naam), FKlassen[k].PaeHonderdsten});
}

void TTellingForm::accept()
{
    const int uur = GekozenUur();
    // Without a count or an hour the dialog stays open.
    if (!FTelling || uur < 0)
        return;
    const vdl::TellingIndeling indeling = Indeling();
    const vdl::TellingMetKeuze keuze{*FTelling, indeling, FKlassen, FUren[std::size_t(uur)].EersteInterval};
    const vdl::TellingModules modules{HardersCheck->isChecked(), BrilonCheck->isChecked(),
                                      SlopCheck->isEnabled() && SlopCheck->isChecked()};
    std::optional<std::string> nieuw;
    if (NieuwRadio->isChecked())
        nieuw = ScenarioEdit->text().toStdString();
    // An empty string means success; a message keeps the dialog open without changing the
    // settings.
    const std::string fout = vdl::TellingToepassen(Project(), keuze, modules, nieuw);
    if (!fout.empty()) {
        EVcl::MesError(QStringLiteral("Vandrelo"), QString(), Tekst(fout), QStringLiteral("&OK"));
        return;
    }
    // The settings are remembered only after a successful apply.
    Document().BestandGewijzigd = true;
    OnthoudIndeling();
    QDialog::accept();
}
