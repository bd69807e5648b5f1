/*
 * Dialog that lays the project's scenario comparison out as a table: two fixed columns for module
 * and figure, then one column per scenario. Each non-spontaneous show recomputes the comparison
 * from the project in Berekenen, which swaps the table and legend for a notice when there are no
 * rows, and TabelTonen then fills the cells, marking failing ones. KoppelAan ties the dialog to
 * its menu action and registers the comparison page as a report source that reads the project
 * directly; accept makes that page the document's report subject.
 */
#include "scenario/ScenarioVergelijkingForm.h"

#include "diensten/Help.h"
#include "groei/GroeiTeksten.h"
#include "model/Project.h"
#include "modules/ModuleForm.h"
#include "report/RapportInvoerUitProject.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/DialoogKnoppen.h"
#include "toolkit/Thema.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int HelpOnderwerp = 240;
constexpr int VasteKolommen = 2;  // module and figure, left of the scenarios

QString Tekst(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

QTableWidgetItem* Cel(const QString& tekst)
{
    auto* cel = new QTableWidgetItem(tekst);
    // The tool tip keeps the whole text readable when a narrow column cuts it off.
    cel->setToolTip(tekst);
    return cel;
}

}  // namespace

TScenarioVergelijkingForm::TScenarioVergelijkingForm(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("ScenarioVergelijkingForm"));
    setWindowTitle(QString::fromUtf8(vdl::ScenarioPaginaNaam));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* uitleg = new QLabel(
        QStringLiteral("Per scenario de maatgevende uitkomsten bij factor 1,00 en de kritieke groeifactor;\n") +
        Tekst(vdl::GroeiBereikTekst(vdl::GroeiBereik{})) + QStringLiteral("."));
    uitleg->setObjectName(QStringLiteral("Uitleg"));
    uitleg->setWordWrap(true);

    VergelijkingTabel = new QTableWidget;
    VergelijkingTabel->setObjectName(QStringLiteral("VergelijkingTabel"));
    VergelijkingTabel->verticalHeader()->hide();
    VergelijkingTabel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VergelijkingTabel->setSelectionMode(QAbstractItemView::NoSelection);
    VergelijkingTabel->setWordWrap(true);
    VergelijkingTabel->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    VergelijkingTabel->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    Legenda = new QLabel(Tekst(vdl::VergelijkingLegenda()) + QStringLiteral("\n") +
                         QString::fromUtf8(vdl::GroeiKritiekUitleg));
    Legenda->setObjectName(QStringLiteral("Legenda"));
    Legenda->setWordWrap(true);
    GeenVerkeer = new QLabel(QStringLiteral("Geen van de modules heeft verkeer in een van de scenario's."));
    GeenVerkeer->setObjectName(QStringLiteral("GeenVerkeer"));

    const DialoogKnoppen knoppen = MaakDialoogKnoppen(this, [this] { HelpTonen(HelpOnderwerp, this); });
    Button1 = knoppen.Button1;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(uitleg);
    layout->addWidget(VergelijkingTabel, 1);
    layout->addWidget(GeenVerkeer);
    layout->addWidget(Legenda);
    layout->addLayout(knoppen.Rij);

    // Without a screen a 1280x800 area is assumed; the size is capped at 1000x560 with 40 and 60
    // pixels of margin, so a 900x600 area gives 860x540.
    const QSize scherm = screen() ? screen()->availableGeometry().size() : QSize(1280, 800);
    resize(std::min(1000, scherm.width() - 40), std::min(560, scherm.height() - 60));
}

void TScenarioVergelijkingForm::KoppelAan(const VensterKoppeling& koppeling)
{
    KoppelModuleActie<TScenarioVergelijkingForm>(koppeling, ActieId::ProjectScenariosVergelijken);
    // The page needs no window: it is the project's comparison, as the window shows it.
    KoppelRapportBron(koppeling.Rapport, vdl::ScenarioPagina{},
                      [] { return vdl::RapportModuleInvoer{vdl::ScenarioRapportInvoerUitProject(Project())}; });
}

QColor TScenarioVergelijkingForm::FaalAchtergrond(const QPalette& palet)
{
    // A dark palette gets a dark red so its light text stays readable on failing cells.
    return Thema::PaletIsDonker(palet) ? QColor(120, 24, 24) : QColor(255, 214, 214);
}

// Each opening shows the scenarios as they are now.
void TScenarioVergelijkingForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore; only a show() by the
    // program recomputes the table.
    if (event->spontaneous())
        return;
    Berekenen();
    Button1->setFocus();
}

void TScenarioVergelijkingForm::Berekenen()
{
    FVergelijking = vdl::VergelijkScenarios(Project());
    // No rows means no module has traffic in any scenario.
    const bool verkeer = !FVergelijking.Rijen.empty();
    GeenVerkeer->setVisible(!verkeer);
    VergelijkingTabel->setVisible(verkeer);
    Legenda->setVisible(verkeer);
    TabelTonen();
}

void TScenarioVergelijkingForm::TabelTonen()
{
    const auto& v = FVergelijking;
    // clear drops items and header labels, so each call builds the table from scratch.
    VergelijkingTabel->clear();
    VergelijkingTabel->setColumnCount(VasteKolommen + static_cast<int>(v.Scenarios.size()));
    VergelijkingTabel->setRowCount(static_cast<int>(v.Rijen.size()));
    QStringList koppen{QStringLiteral("Module"), QStringLiteral("Uitkomst")};
    for (std::size_t s = 0; s < v.Scenarios.size(); ++s)
        koppen << Tekst(v.Scenarios[s]) + (s == Project().ActiefScenario ? QStringLiteral(" (actief)") : QString());
    VergelijkingTabel->setHorizontalHeaderLabels(koppen);

    const QColor faalAchtergrond = FaalAchtergrond(palette());
    for (int r = 0; r < VergelijkingTabel->rowCount(); ++r) {
        const vdl::VergelijkingRij& rij = v.Rijen[static_cast<std::size_t>(r)];
        // The module's name once, at the first of its rows.
        const bool nieuweModule = r == 0 || v.Rijen[static_cast<std::size_t>(r) - 1].Module != rij.Module;
        VergelijkingTabel->setItem(r, 0,
                                   Cel(nieuweModule ? QString::fromUtf8(vdl::ModuleKorteNaam(rij.Module)) : QString()));
        VergelijkingTabel->setItem(r, 1, Cel(Tekst(rij.Figuur)));
        for (std::size_t s = 0; s < rij.Cellen.size(); ++s) {
            const vdl::VergelijkingCel& cel = rij.Cellen[s];
            QTableWidgetItem* item = Cel(Tekst(vdl::GemarkeerdeCelTekst(cel)));
            if (cel.Faalt) {
                item->setBackground(faalAchtergrond);
                QFont vet = item->font();
                vet.setBold(true);
                item->setFont(vet);
            }
            // Scenario s goes in column 2 + s, so the third scenario (s = 2) lands in column 4.
            VergelijkingTabel->setItem(r, VasteKolommen + static_cast<int>(s), item);
        }
    }
    VergelijkingTabel->resizeColumnsToContents();
    // A long verdict wraps instead of pushing the other scenarios out of sight.
    constexpr int MaximaleKolomBreedte = 220;
    // Only scenario columns are capped: one measured at 300 pixels narrows to 220, one at 150
    // keeps its width.
    for (int k = VasteKolommen; k < VergelijkingTabel->columnCount(); ++k)
        VergelijkingTabel->setColumnWidth(k, std::min(VergelijkingTabel->columnWidth(k), MaximaleKolomBreedte));
    // Rows are sized after the widths are final, so wrapped verdicts get the height they need.
    VergelijkingTabel->resizeRowsToContents();
}

void TScenarioVergelijkingForm::accept()
{
    // Makes the comparison page the report's subject before closing.
    Document().RapportModule = vdl::ScenarioPagina{};
    QDialog::accept();
}
