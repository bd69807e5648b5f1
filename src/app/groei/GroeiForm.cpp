/*
 * A growth sensitivity dialog. The constructor builds the range and assumption boxes, a table, an
 * explanation and a scrolling grid of charts. Every change in a box reruns Berekenen, which checks
 * the input, sweeps a copy of the project over the range, and refills the table and charts.
 * showEvent reloads the boxes from the last confirmed range and the project's assumptions. accept
 * writes changed assumptions back to the project and keeps the range for the report.
 */
#include "groei/GroeiForm.h"

#include "diensten/Help.h"
#include "groei/FactorSpinBox.h"
#include "groei/GrafiekBeeld.h"
#include "groei/GroeiTeksten.h"
#include "model/Project.h"
#include "modules/ModuleForm.h"
#include "report/RapportInvoerUitProject.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/DialoogKnoppen.h"
#include "toolkit/EVcl.h"
#include "toolkit/GetalEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int HelpOnderwerp = 220;
// Charts per grid row: chart i goes to row i / 3, column i % 3.
constexpr int GrafiekKolommen = 3;

QString Tekst(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

}  // namespace

TGroeiForm::TGroeiForm(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("GroeiForm"));
    setWindowTitle(QString::fromUtf8(vdl::GroeiPaginaNaam));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // One column per header text; the rows are set again on each Berekenen.
    KritiekeTabel = new QTableWidget(0, static_cast<int>(vdl::GroeiTabelKoppen.size()));
    KritiekeTabel->setObjectName(QStringLiteral("KritiekeTabel"));
    QStringList koppen;
    for (const char* kop : vdl::GroeiTabelKoppen)
        koppen << QString::fromUtf8(kop);
    KritiekeTabel->setHorizontalHeaderLabels(koppen);
    KritiekeTabel->verticalHeader()->hide();
    // A read-only display with no editing, selection, focus or scroll bars; TabelTonen fixes its
    // height to its rows.
    KritiekeTabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KritiekeTabel->setSelectionMode(QAbstractItemView::NoSelection);
    KritiekeTabel->setFocusPolicy(Qt::NoFocus);
    KritiekeTabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KritiekeTabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns fit their contents, and the last one takes the remaining width.
    KritiekeTabel->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    KritiekeTabel->horizontalHeader()->setStretchLastSection(true);
    KritiekeTabel->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Uitleg = new QLabel(QString::fromUtf8(vdl::GroeiKritiekUitleg));
    Uitleg->setObjectName(QStringLiteral("Uitleg"));
    GeenVerkeer = new QLabel(QString::fromUtf8(vdl::GroeiZonderVerkeer));
    GeenVerkeer->setObjectName(QStringLiteral("GeenVerkeer"));

    auto* grafieken = new QWidget;
    FGrafiekenRooster = new QGridLayout(grafieken);
    FGrafiekenRooster->setContentsMargins(0, 0, 0, 0);
    GrafiekenGebied = new QScrollArea;
    GrafiekenGebied->setObjectName(QStringLiteral("GrafiekenGebied"));
    // The grid follows the viewport's size, so the charts fill the area; scroll bars appear only
    // when their minimum sizes do not fit.
    GrafiekenGebied->setWidgetResizable(true);
    GrafiekenGebied->setFrameShape(QFrame::NoFrame);
    GrafiekenGebied->setWidget(grafieken);

    // Help opens this dialog's topic; Button1 is kept so that it gets the focus at each opening.
    const DialoogKnoppen knoppen = MaakDialoogKnoppen(this, [this] { HelpTonen(HelpOnderwerp, this); });
    Button1 = knoppen.Button1;

    auto* invoer = new QHBoxLayout;
    // MaakBereik creates BereikFout, so it must run before BereikFout is added; the stretch of 1
    // gives the error text the rest of the row.
    invoer->addWidget(MaakBereik());
    invoer->addWidget(MaakAannames());
    invoer->addWidget(BereikFout, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(invoer);
    layout->addWidget(KritiekeTabel);
    layout->addWidget(Uitleg);
    layout->addWidget(GeenVerkeer);
    // The chart area takes the height that the fixed-height table leaves.
    layout->addWidget(GrafiekenGebied, 1);
    layout->addLayout(knoppen.Rij);

    // Three charts side by side, as far as the screen allows.
    const QSize scherm = screen() ? screen()->availableGeometry().size() : QSize(1280, 800);
    // For example, a 1366 by 768 screen gives 1180 by 708; with no screen, the fallback of 1280 by
    // 800 gives 1180 by 740.
    resize(std::min(1180, scherm.width() - 40), std::min(860, scherm.height() - 60));
}

QWidget* TGroeiForm::MaakBereik()
{
    // From and to start at 0 and step by five hundredths; the step box starts at one hundredth, so
    // a step of zero cannot be entered.
    VanEdit = new FactorSpinBox(QStringLiteral("VanEdit"), 0, 5);
    TotEdit = new FactorSpinBox(QStringLiteral("TotEdit"), 0, 5);
    StapEdit = new FactorSpinBox(QStringLiteral("StapEdit"), 1, 1);
    BereikFout = new QLabel;
    BereikFout->setObjectName(QStringLiteral("BereikFout"));
    BereikFout->setStyleSheet(QStringLiteral("color: #C40000;"));
    BereikFout->setWordWrap(true);

    auto* groep = new QGroupBox(QStringLiteral(" Factor op alle intensiteiten: "));
    groep->setObjectName(QStringLiteral("GroupBox1"));
    auto* rij = new QHBoxLayout(groep);
    const struct {
        const char* naam;
        const char* tekst;
        FactorSpinBox* spin;
    } velden[] = {{"Label1", "&Van:", VanEdit},
                  {"Label2", "&Tot en met:", TotEdit},
                  {"Label3", "In &stappen van:", StapEdit}};
    for (const auto& veld : velden) {
        auto* label = new QLabel(QString::fromUtf8(veld.tekst));
        label->setObjectName(QString::fromUtf8(veld.naam));
        label->setBuddy(veld.spin);
        rij->addWidget(label);
        rij->addWidget(veld.spin);
        rij->addSpacing(12);
        // Any change in a box recomputes at once; showEvent blocks these signals while it fills
        // the boxes.
        connect(veld.spin, &QSpinBox::valueChanged, this, &TGroeiForm::Berekenen);
    }
    return groep;
}

QWidget* TGroeiForm::MaakAannames()
{
    BasisjaarEdit = new QSpinBox;
    BasisjaarEdit->setObjectName(QStringLiteral("BasisjaarEdit"));
    BasisjaarEdit->setRange(vdl::EersteBasisjaar, vdl::LaatsteBasisjaar);
    BasisjaarEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A negative growth can be typed; Aannames checks the limits.
    GroeiEdit = new GetalEdit(QStringLiteral("GroeiEdit"), {.negatief = true, .laatsteGetalBijVerlaten = false});
    GroeiEdit->setMaxLength(8);
    GroeiEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Sized to fit the text "-10,000" plus 16 pixels for the frame and margins.
    GroeiEdit->setFixedWidth(GroeiEdit->fontMetrics().horizontalAdvance(QStringLiteral("-10,000")) + 16);

    auto* groep = new QGroupBox(QStringLiteral(" Groeiaannamen: "));
    groep->setObjectName(QStringLiteral("GroupBox2"));
    auto* rij = new QHBoxLayout(groep);
    auto* jaarLabel = new QLabel(QStringLiteral("&Basisjaar:"));
    jaarLabel->setObjectName(QStringLiteral("Label4"));
    jaarLabel->setBuddy(BasisjaarEdit);
    auto* groeiLabel = new QLabel(QStringLiteral("&Groei per jaar:"));
    groeiLabel->setObjectName(QStringLiteral("Label5"));
    groeiLabel->setBuddy(GroeiEdit);
    rij->addWidget(jaarLabel);
    rij->addWidget(BasisjaarEdit);
    rij->addSpacing(12);
    rij->addWidget(groeiLabel);
    rij->addWidget(GroeiEdit);
    rij->addWidget(new QLabel(QStringLiteral("%")));
    connect(BasisjaarEdit, &QSpinBox::valueChanged, this, &TGroeiForm::Berekenen);
    // Each keystroke recomputes; a growth that is not yet valid only shows the error text.
    connect(GroeiEdit, &QLineEdit::textChanged, this, &TGroeiForm::Berekenen);
    return groep;
}

void TGroeiForm::KoppelAan(const VensterKoppeling& koppeling)
{
    // The action creates the form at its first use; the report gets the same form as the source of
    // its growth page.
    const auto form = KoppelModuleActie<TGroeiForm>(koppeling, ActieId::ProjectGroeigevoeligheid);
    KoppelRapportBron(koppeling.Rapport, vdl::GroeiPagina{}, form);
}

vdl::GroeiBereik TGroeiForm::Bereik() const
{
    return {VanEdit->value(), TotEdit->value(), StapEdit->value()};
}

std::optional<vdl::GroeiAannames> TGroeiForm::Aannames() const
{
    // Nothing comes back when the text does not parse or the growth falls outside the allowed
    // yearly range.
    const std::optional<int> groei = vdl::HonderdstenUitTekst(GroeiEdit->text().toStdString());
    if (!groei || !vdl::IsGeldigeJaarlijkseGroei(*groei))
        return std::nullopt;
    return vdl::GroeiAannames{BasisjaarEdit->value(), *groei};
}

std::string TGroeiForm::InvoerFout() const
{
    // The range is checked first, so its message wins when both the range and the growth are
    // wrong.
    if (std::string fout = vdl::GroeiBereikFout(Bereik()); !fout.empty())
        return fout;
    if (!Aannames())
        return "De groei per jaar is een percentage van " + vdl::PercentageTekst(vdl::KleinsteJaarlijkseGroei) +
               " tot en met " + vdl::PercentageTekst(vdl::GrootsteJaarlijkseGroei) + " in hooguit twee decimalen.";
    return {};
}

// Each opening starts from the range last confirmed and the project as it is
// now; a base year the project has not fixed shows as the year of today.
void TGroeiForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring a minimised window, keep what was typed; only an
    // opening by the program reloads the boxes.
    if (event->spontaneous())
        return;
    const vdl::GroeiAannames& project = Project().Groei;
    // accept compares the typed assumptions with these to decide whether the project changed.
    FGetoondeAannames = {vdl::BasisjaarOf(project, int(vdl::Vandaag().year())), project.JaarlijkseGroei};
    const QList<QWidget*> velden = {VanEdit, TotEdit, StapEdit, BasisjaarEdit, GroeiEdit};
    // Signals are blocked so that filling five boxes does not recompute on half-set input; one
    // Berekenen follows.
    for (QWidget* veld : velden)
        veld->blockSignals(true);
    VanEdit->setValue(FBevestigdBereik.Van);
    TotEdit->setValue(FBevestigdBereik.Tot);
    StapEdit->setValue(FBevestigdBereik.Stap);
    BasisjaarEdit->setValue(*FGetoondeAannames.Basisjaar);
    GroeiEdit->setText(Tekst(vdl::PercentageTekst(FGetoondeAannames.JaarlijkseGroei)));
    for (QWidget* veld : velden)
        veld->blockSignals(false);
    Berekenen();
    Button1->setFocus();
}

void TGroeiForm::Berekenen()
{
    const std::string fout = InvoerFout();
    BereikFout->setText(Tekst(fout));
    if (!fout.empty())
        return;
    // A copy: the typed assumptions are tried without touching the project until OK.
    vdl::ProjectData data = Project();
    data.Groei = *Aannames();
    FResultaat = vdl::GroeiGevoeligheid(data, Bereik());
    Uitleg->setText(
        QString::fromUtf8(vdl::GroeiKritiekUitleg) + "\n" +
        Tekst(vdl::GroeiJaarUitleg(vdl::GroeiTabelKoppen[4], FResultaat.Basisjaar, FResultaat.JaarlijkseGroei)));
    // With no module result, the table, explanation and charts are hidden and only the no-traffic
    // text shows.
    const bool verkeer = !FResultaat.Modules.empty();
    GeenVerkeer->setVisible(!verkeer);
    KritiekeTabel->setVisible(verkeer);
    Uitleg->setVisible(verkeer);
    GrafiekenGebied->setVisible(verkeer);
    TabelTonen();
    GrafiekenTonen();
}

void TGroeiForm::TabelTonen()
{
    const std::vector<vdl::GroeiTabelRij> rijen = vdl::GroeiTabel(FResultaat);
    // The rows follow each result; setItem replaces any item already in a cell.
    KritiekeTabel->setRowCount(static_cast<int>(rijen.size()));
    for (int r = 0; r < KritiekeTabel->rowCount(); ++r) {
        for (int k = 0; k < KritiekeTabel->columnCount(); ++k) {
            auto* cel = new QTableWidgetItem(Tekst(rijen[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]));
            KritiekeTabel->setItem(r, k, cel);
        }
    }
    // As high as its rows: the charts below get the rest.
    KritiekeTabel->resizeRowsToContents();
    // The header, the frame on both sides, and every row, so all rows show without a scroll bar.
    int hoogte = KritiekeTabel->horizontalHeader()->sizeHint().height() + 2 * KritiekeTabel->frameWidth();
    for (int r = 0; r < KritiekeTabel->rowCount(); ++r)
        hoogte += KritiekeTabel->rowHeight(r);
    KritiekeTabel->setFixedHeight(hoogte);
}

void TGroeiForm::GrafiekenTonen()
{
    const int aantal = static_cast<int>(FResultaat.Modules.size());
    // Charts are only ever added: surplus ones are hidden, so a later, larger result reuses them.
    while (FGrafieken.size() < aantal) {
        const int i = static_cast<int>(FGrafieken.size());
        auto* grafiek = new GrafiekBeeld(QStringLiteral("Grafiek%1").arg(i + 1));
        // For example, the fourth chart (i = 3) goes to row 1, column 0.
        FGrafiekenRooster->addWidget(grafiek, i / GrafiekKolommen, i % GrafiekKolommen);
        FGrafieken.append(grafiek);
    }
    for (int i = 0; i < FGrafieken.size(); ++i) {
        GrafiekBeeld* grafiek = FGrafieken[i];
        grafiek->setVisible(i < aantal);
        if (i < aantal)
            grafiek->Tonen(FResultaat.Modules[static_cast<std::size_t>(i)], FResultaat.Bereik,
                           vdl::JarenVan(FResultaat));
    }
}

void TGroeiForm::accept()
{
    // OK with invalid input shows the message and leaves the dialog open.
    const std::string fout = InvoerFout();
    if (!fout.empty()) {
        EVcl::MesError(QString::fromUtf8(vdl::ApplicatieNaam), QString(), Tekst(fout), QStringLiteral("&OK"));
        return;
    }
    // Changed assumptions are the project's, the base year then fixed with them.
    if (*Aannames() != FGetoondeAannames) {
        Project().Groei = *Aannames();
        Document().BestandGewijzigd = true;
    }
    // The confirmed range is what the next opening and RapportInvoer start from.
    FBevestigdBereik = Bereik();
    Document().RapportModule = vdl::GroeiPagina{};
    QDialog::accept();
}

vdl::GroeiRapportInvoer TGroeiForm::RapportInvoer() const
{
    // Built from the project's stored assumptions, not from unconfirmed typing, together with the
    // confirmed range.
    return vdl::GroeiRapportInvoerUitProject(Project(), FBevestigdBereik);
}
