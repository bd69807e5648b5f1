/*
 * Shows the support list in a read-only two-column table inside its own top-level window.
 * `ShowWindow` checks for a marker file that disables the function, places the window on its first
 * showing, collects the rows under a wait cursor and fills the table. `Rijen` reads the table back
 * so the copy button can put `ConfigTekst` of it on the clipboard. `KoppelAan` ties one lazily
 * made window to the main window's action, and gathers the input from the main window each time
 * the action fires.
 */
#include "sysinfo/ConfigGegevensForm.h"

#include "diensten/Eu.h"
#include "diensten/ProgInstellingen.h"
#include "model/ProjectData.h"
#include "toolkit/ActieRegister.h"
#include "toolkit/EVcl.h"
#include "toolkit/EenmaligVenster.h"

#include "Version.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Looked up in the program's folder; when the file exists, the window never opens.
const QString UitschakelBestand = QStringLiteral("NoConfigurationInfo.wnd");
constexpr int TitelBalkRuimte = 30;  // the frame is not known before the first showing

// Collects the input for the list from the main window, using the window's font as "<family>,
// <point size>", where Qt gives -1 as point size for a font set in pixels.
ConfigInvoer InvoerVan(const QWidget& hoofdVenster)
{
    const QFont lettertype = hoofdVenster.font();
    return {QString::fromUtf8(vdl::ApplicatieNaam),
            {Versie::Major, Versie::Minor, Versie::Release, Versie::Build},
            QString::fromUtf8(Versie::ProductVersie),
            Eu::ProgrammaMap(),
            QFileInfo(InstellingenBestand()).path(),
            lettertype.family() + QStringLiteral(", ") + QString::number(lettertype.pointSize())};
}

}  // namespace

// `Qt::Window` makes this a separate top-level window even though it has the main window as
// parent.
TConfigGegevensForm::TConfigGegevensForm(QWidget* ouder) : QWidget(ouder, Qt::Window)
{
    setObjectName(QStringLiteral("ConfigGegevensForm"));
    setWindowTitle(Titel);
    resize(640, 560);

    ValueListEditor1 = new QTableWidget(0, 2, this);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    // The key column fits its longest key, and the value column takes the rest of the width.
    ValueListEditor1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->horizontalHeader()->setHighlightSections(false);
    ValueListEditor1->verticalHeader()->hide();
    // Row height is the font height plus 6 pixels of padding.
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
    ValueListEditor1->setWordWrap(false);

    CopyButton = new QPushButton(QStringLiteral("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    connect(CopyButton, &QPushButton::clicked, this, &TConfigGegevensForm::CopyButtonClick);
    Button1 = new QPushButton(QStringLiteral("&Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // Both buttons get the width of the wider one, and at least 88 pixels.
    const int breedte = std::max({CopyButton->sizeHint().width(), Button1->sizeHint().width(), 88});
    CopyButton->setFixedWidth(breedte);
    Button1->setFixedWidth(breedte);

    // The Escape shortcut closes the window, like the Close button.
    auto* sluiten = new QAction(this);
    sluiten->setObjectName(QStringLiteral("ActionClose"));
    sluiten->setShortcut(Qt::Key_Escape);
    connect(sluiten, &QAction::triggered, this, &QWidget::close);
    addAction(sluiten);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(CopyButton);
    knoppen->addStretch();
    knoppen->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ValueListEditor1, 1);
    layout->addLayout(knoppen);
}

void TConfigGegevensForm::ShowWindow(const ConfigInvoer& invoer)
{
    if (QFileInfo::exists(Eu::MetSlash(invoer.ProgrammaMap) + UitschakelBestand)) {
        EVcl::MesInfo(invoer.ApplicatieNaam, Titel, QStringLiteral("This function is disabled."),
                      QStringLiteral("&OK"));
        return;
    }
    // Positioned only when not already on screen, so a window the user moved is not moved again
    // when the list is refreshed.
    if (isHidden() && parentWidget())
        OpHoofdvensterZetten();
    show();
    raise();
    activateWindow();
    // Collecting may take a while and may show error dialogs; the wait cursor is removed only
    // after the table is filled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ValueListEditor1->setRowCount(0);
    // Old rows are cleared first, so rows from an earlier opening never mix with new ones.
    LijstVullen(ConfigGegevensVerzamelen(invoer, this));
    // Selects the first value cell so the keyboard works in the table right away.
    if (ValueListEditor1->rowCount() > 0)
        ValueListEditor1->setCurrentCell(0, 1);
    ValueListEditor1->setFocus();
    QApplication::restoreOverrideCursor();
}

// Centred on the main window, but whole on its screen.
void TConfigGegevensForm::OpHoofdvensterZetten()
{
    const QWidget* hoofd = parentWidget();
    const QRect scherm = hoofd->screen()->availableGeometry();
    // Top-left point that puts this window's centre on the parent frame's centre.
    const QPoint midden = hoofd->frameGeometry().center() - rect().center();
    // The upper bounds keep the window inside the screen, keeping TitelBalkRuimte free below it;
    // `std::max` keeps the upper bound from falling below the lower one, so a window bigger than
    // the screen sticks to the left or top edge.
    move(qBound(scherm.left(), midden.x(), std::max(scherm.left(), scherm.right() - width())),
         qBound(scherm.top(), midden.y(), std::max(scherm.top(), scherm.bottom() - height() - TitelBalkRuimte)));
}

void TConfigGegevensForm::LijstVullen(const QList<ConfigRij>& rijen)
{
    // Sets the row count at once and creates an item for every cell, which `Rijen` relies on.
    ValueListEditor1->setRowCount(int(rijen.size()));
    for (int i = 0; i < rijen.size(); ++i) {
        ValueListEditor1->setItem(i, 0, new QTableWidgetItem(rijen[i].Sleutel));
        ValueListEditor1->setItem(i, 1, new QTableWidgetItem(rijen[i].Waarde));
    }
}

QList<ConfigRij> TConfigGegevensForm::Rijen() const
{
    QList<ConfigRij> rijen;
    // Reads what the table shows, in row order, for the copy button.
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i)
        rijen.append({ValueListEditor1->item(i, 0)->text(), ValueListEditor1->item(i, 1)->text()});
    return rijen;
}

void TConfigGegevensForm::CopyButtonClick()
{
    QApplication::clipboard()->setText(ConfigTekst(Rijen()));
}

void TConfigGegevensForm::KoppelAan(ActieRegister& acties)
{
    // The register's owner is the main window, used as parent and as the source of the input.
    QWidget* hoofdVenster = &acties.Eigenaar();
    // Shared by every call of the action handler, so all of them use the same window.
    auto venster = std::make_shared<EenmaligVenster<TConfigGegevensForm>>();
    acties.KoppelActie(ActieId::ExtraConfiguratiegegevens, [hoofdVenster, venster] {
        venster->Geef([hoofdVenster] { return new TConfigGegevensForm(hoofdVenster); })
            .ShowWindow(InvoerVan(*hoofdVenster));
    });
}
