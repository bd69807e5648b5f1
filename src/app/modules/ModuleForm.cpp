/*
 * Provides the base class of the module dialogs and the helpers that wire them to main-window
 * actions and the report. The constructor puts a tab widget above a button row. Subclasses add
 * pages with Pagina, mark the calculation page and supply loading, saving and showing through pure
 * virtuals. Each non-spontaneous show runs FormActivate, while the FOpenen flag makes Melden hold
 * messages back until the dialog is on screen. accept saves the controls, flags the document only
 * on a real change and selects the module for the report. ModuleOpbouw creates named, pre-styled
 * widgets for the pages.
 */
#include "modules/ModuleForm.h"

#include "diensten/Help.h"
#include "model/Project.h"
#include "model/RecordTekst.h"
#include "report/RapportBeheer.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/DialoogKnoppen.h"
#include "toolkit/Iconen.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

TModuleForm::TModuleForm(QWidget* ouder, const QString& naam, const QString& caption, vdl::Module module,
                         int helpOnderwerp)
    : QDialog(ouder), FModule(module)
{
    setObjectName(naam);
    setWindowTitle(caption);
    // A fixed dialog: no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // This is connected before any page exists. PaginaGewisseld checks isVisible, so tab changes
    // caused by addTab during construction do not run RekenPaginaTonen.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TModuleForm::PaginaGewisseld);

    const DialoogKnoppen knoppen = MaakDialoogKnoppen(this, [this, helpOnderwerp] { HelpTonen(helpOnderwerp, this); });
    Button1 = knoppen.Button1;
    Button2 = knoppen.Button2;
    HelpButton = knoppen.HelpButton;

    FLayout = new QVBoxLayout(this);
    FLayout->setSizeConstraint(QLayout::SetFixedSize);
    FPaginaRij = new QHBoxLayout;
    FPaginaRij->addWidget(PageControl1);
    FLayout->addLayout(FPaginaRij);
    FSluitRij = knoppen.Rij;
    FLayout->addLayout(FSluitRij);
}

void TModuleForm::NaastDePaginas(QLayout* kolom)
{
    FPaginaRij->addLayout(kolom);
}

// Moves the closing row from under the pages into the given column, which is then placed right of
// the pages.
void TModuleForm::NaastDePaginasMetKnoppen(QVBoxLayout* kolom)
{
    FLayout->removeItem(FSluitRij);
    FSluitRij->setParent(nullptr);  // a layout takes no child that another one holds
    kolom->addLayout(FSluitRij);
    NaastDePaginas(kolom);
}

void TModuleForm::KnopInSluitRij(QPushButton* knop)
{
    // Inserted at index 0, so after several calls the button added last stands at the very start
    // of the row.
    FSluitRij->insertWidget(0, knop);
}

QWidget* TModuleForm::Pagina(const QString& naam, const QString& titel, std::initializer_list<QWidget*> inhoud)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(naam);
    auto* layout = new QVBoxLayout(pagina);
    for (QWidget* deel : inhoud)
        layout->addWidget(deel);
    // The stretch keeps the contents at the top when another page is taller.
    layout->addStretch();
    PageControl1->addTab(pagina, titel);
    return pagina;
}

void TModuleForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only an opening loads; the desktop showing the window again does not.
    if (event->spontaneous())
        return;
    // While FOpenen is set, Melden queues the messages raised by loading or by the calculation
    // page instead of showing them before the dialog appears.
    FOpenen = true;
    FormActivate();
    // Reopening on the calculation page changes no tab, so currentChanged does not fire; the page
    // is therefore shown from here.
    if (PageControl1->currentWidget() == FRekenPagina)
        RekenPaginaTonen();
    FOpenen = false;
}

void TModuleForm::Melden(std::function<void()> melding)
{
    if (!FOpenen) {
        melding();
        return;
    }
    // Queued: the dialog is on screen once its opening has returned. One
    // after the other, in the order they were raised.
    if (FUitgesteld.isEmpty()) {
        // Only the first queued message posts the timer, and later ones join the list it will
        // drain. The timer is bound to this, so it does not fire after the dialog is destroyed.
        QTimer::singleShot(0, this, [this] {
            // The list is emptied before the messages run. When the dialog is no longer visible by
            // then, the queued messages are discarded unseen.
            const QList<std::function<void()>> meldingen = std::exchange(FUitgesteld, {});
            if (isVisible())
                for (const auto& m : meldingen)
                    m();
        });
    }
    FUitgesteld.append(std::move(melding));
}

void TModuleForm::FormActivate()
{
    // FLaden makes SchetsVolgen skip the redraw that each control set during loading would cause;
    // the sketch is drawn once afterwards.
    FLaden = true;
    GegevensLaden();
    FLaden = false;
    SchetsTekenen();
    // Called after loading and drawing, so the state just loaded is the point from which changes
    // count.
    FWijzigingen.Geladen();
    Button1->setFocus();
}

void TModuleForm::SchetsVolgen()
{
    if (!FLaden)
        SchetsTekenen();
}

void TModuleForm::EersteTabblad()
{
    PageControl1->setCurrentIndex(0);
}

void TModuleForm::PaginaGewisseld()
{
    // Ignored while the dialog is hidden, so tab switches during construction or an EersteTabblad
    // on a hidden dialog do not calculate.
    if (isVisible() && PageControl1->currentWidget() == FRekenPagina)
        RekenPaginaTonen();
}

void TModuleForm::accept()
{
    // Saves first, then checks for changes. The module becomes RapportModule on every OK, even one
    // without a change.
    GegevensOpslaan();
    if (FormulierGewijzigd())
        Document().BestandGewijzigd = true;
    Document().RapportModule = FModule;
    QDialog::accept();
}

void KoppelActieAanDialoog(const VensterKoppeling& koppeling, const QString& actieNaam,
                           std::function<QDialog*(QWidget* eigenaar)> geefDialoog)
{
    // The main window refreshes its actions after every action.
    QWidget* eigenaar = &koppeling.Acties.Eigenaar();
    // Pointers are captured instead of the koppeling reference, so the action does not depend on
    // the VensterKoppeling passed in.
    RapportBeheer* rapport = &koppeling.Rapport;
    koppeling.Acties.KoppelActie(actieNaam, [eigenaar, rapport, geefDialoog] {
        // The dialog is fetched on each trigger, so a lazily made one is created at first use.
        // Only OK refreshes the report preview.
        if (geefDialoog(eigenaar)->exec() == QDialog::Accepted)
            rapport->VoorbeeldBijwerken();
    });
}

vdl::KruispuntNamen NamenUitDialoog(const QLineEdit* omschrijving, const std::array<QLineEdit*, 4>& armen)
{
    vdl::KruispuntNamen namen;
    namen.Omschrijving = RecordTekst(omschrijving->text());
    for (std::size_t arm = 0; arm < armen.size(); ++arm)
        namen.Arm[arm] = RecordTekst(armen[arm]->text());
    return namen;
}

void KoppelRapportBron(RapportBeheer& rapport, const vdl::RapportOnderwerp& module,
                       std::function<vdl::RapportModuleInvoer()> bron)
{
    rapport.BronKoppelen(module, std::move(bron));
}

void TekstLaden(QLineEdit* edit, const std::string& tekst)
{
    edit->setText(QString::fromStdString(tekst));
    edit->setCursorPosition(0);
}

namespace ModuleOpbouw {

namespace {

QFrame* GrijzeStreep(const QString& naam)
{
    auto* streep = new QFrame;
    streep->setObjectName(naam);
    // Without auto-fill the frame does not paint its Window colour, and the line would not show.
    streep->setAutoFillBackground(true);
    QPalette palet = streep->palette();
    palet.setColor(QPalette::Window, Qt::gray);
    streep->setPalette(palet);
    return streep;
}

// 288 + 2 adds one pixel on each side of the image, matching the 1-pixel contents margins in
// TekeningPanel.
constexpr int TekeningPanelZijde = TekeningZijde + 2;
constexpr int NaamEditBreedte = 280;
constexpr int KnopBeeldZijde = 18;

}  // namespace

QGroupBox* Groep(const QString& naam, const QString& titel)
{
    auto* groep = new QGroupBox(titel);
    groep->setObjectName(naam);
    return groep;
}

QString Naam(const char* voorvoegsel, int nummer)
{
    return QString::fromLatin1(voorvoegsel) + QString::number(nummer);
}

QLineEdit* Edit(const QString& naam)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(naam);
    return edit;
}

QLineEdit* NaamEdit(const QString& naam)
{
    QLineEdit* edit = Edit(naam);
    edit->setMinimumWidth(NaamEditBreedte);
    return edit;
}

QLabel* Label(const QString& naam, const QString& tekst, QWidget* maatje)
{
    auto* label = new QLabel(tekst);
    label->setObjectName(naam);
    // A buddy is set only when one is given, so the ampersand shortcut in the caption moves focus
    // to that control.
    if (maatje)
        label->setBuddy(maatje);
    return label;
}

QLabel* WaardeLabel(const QString& naam)
{
    QLabel* label = Label(naam, QStringLiteral("0"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* Blauw(QLabel* label)
{
    label->setForegroundRole(QPalette::Link);
    return label;
}

QWidget* Kop(const QString& tekst)
{
    auto* kader = new QFrame;
    kader->setFrameShape(QFrame::StyledPanel);
    kader->setFrameShadow(QFrame::Sunken);
    auto* layout = new QHBoxLayout(kader);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(new QLabel(tekst));
    return kader;
}

QWidget* Streep(const QString& naam)
{
    QFrame* streep = GrijzeStreep(naam);
    streep->setFixedHeight(1);
    return streep;
}

QWidget* StaandeStreep(const QString& naam)
{
    QFrame* streep = GrijzeStreep(naam);
    streep->setFixedWidth(1);
    return streep;
}

QToolButton* BeeldKnop(const QString& naam, const QString& icoon, const QString& hint)
{
    auto* knop = new QToolButton;
    knop->setObjectName(naam);
    knop->setIcon(Iconen::ActieIcoon(icoon));
    knop->setIconSize(QSize(KnopBeeldZijde, KnopBeeldZijde));
    knop->setToolTip(hint);
    return knop;
}

QFrame* TekeningPanel(QWidget* image)
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("TekeningPanel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFixedSize(TekeningPanelZijde, TekeningPanelZijde);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(image);
    return panel;
}

}  // namespace ModuleOpbouw
