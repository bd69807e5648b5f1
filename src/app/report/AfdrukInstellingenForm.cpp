/*
 * Lets the user pick the printer for the report and set up its page. Each page changed here is
 * kept in FGewijzigd, keyed by printer name, and accept() writes them all to Printers together
 * with the chosen printer. The combo's choice drives PaginaTonen, which describes that printer's
 * page as changed here, or else as Printers stores it. PaginaInstellingClick builds a QPrinter for
 * the chosen name and opens the platform page set-up on it with the orientation held upright. On
 * acceptance it stores the result.
 */
#include "report/AfdrukInstellingenForm.h"

#include "model/GetalTekst.h"
#include "report/Printers.h"
#include "toolkit/DialoogKnoppen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// Margins are shown with one decimal, written as vdl::RealToString writes numbers.
QString Millimeters(double waarde)
{
    return QString::fromStdString(vdl::RealToString(waarde, 1));
}

}  // namespace

namespace {

// Qt's page set-up on Linux handles a PDF printer as well as a desktop one,
// but its common part warns that it cannot: while it is made, that one
// warning is left out; every other message goes where it always goes.
class ZonderPdfPrinterWaarschuwing {
public:
    // The handler is installed for as long as the object lives, and whatever handler was in place
    // is remembered so it can be restored.
    ZonderPdfPrinterWaarschuwing() { FVorige = qInstallMessageHandler(Melding); }
    ~ZonderPdfPrinterWaarschuwing() { qInstallMessageHandler(FVorige); }
    // Copying is barred because a copy's destructor would reinstall the old handler a second time.
    ZonderPdfPrinterWaarschuwing(const ZonderPdfPrinterWaarschuwing&) = delete;
    ZonderPdfPrinterWaarschuwing& operator=(const ZonderPdfPrinterWaarschuwing&) = delete;

private:
    static void Melding(QtMsgType soort, const QMessageLogContext& context, const QString& tekst)
    {
        // Only a warning with exactly this text is dropped; any other warning, even one that
        // differs slightly, passes on.
        if (soort == QtWarningMsg && tekst == QLatin1String("QPageSetupDialog: Cannot be used on non-native printers"))
            return;
        // Messages go on to the handler that was in place before, or to Qt's default output when
        // there was none.
        if (FVorige)
            FVorige(soort, context, tekst);
        else
            qt_message_output(soort, context, tekst);
    }

    static inline QtMessageHandler FVorige = nullptr;
};

// The report is a portrait page: the orientation is shown, upright, but cannot be chosen.
void StaandVastzetten(QPageSetupDialog& dialoog)
{
    // The radio buttons are found by their object names inside Qt's own dialog; when a name is
    // absent, that step is skipped.
    if (auto* staand = dialoog.findChild<QRadioButton*>(QStringLiteral("portrait"))) {
        staand->setChecked(true);
        // The group holding the portrait button is disabled, unless that button sits directly on
        // the dialog, where disabling its parent would disable the whole page set-up.
        if (QWidget* groep = staand->parentWidget(); groep && groep != &dialoog)
            groep->setEnabled(false);
    }
    for (const char* naam : {"landscape", "reverseLandscape", "reversePortrait"})
        if (auto* knop = dialoog.findChild<QRadioButton*>(QLatin1String(naam)))
            knop->setEnabled(false);
}

}  // namespace

// Only the left and top margins are described, both in millimetres.
QString PaginaOmschrijving(const QPageLayout& opmaak)
{
    const QMarginsF marges = opmaak.margins(QPageLayout::Millimeter);
    return opmaak.pageSize().name() + QStringLiteral(", ") +
           (opmaak.orientation() == QPageLayout::Portrait ? QStringLiteral("staand") : QStringLiteral("liggend")) +
           QStringLiteral(", marges ") + Millimeters(marges.left()) + QStringLiteral(" x ") +
           Millimeters(marges.top()) + QStringLiteral(" mm");
}

TAfdrukInstellingenForm::TAfdrukInstellingenForm(Printers& printers, QWidget* ouder)
    : QDialog(ouder), FPrinters(printers)
{
    setObjectName(QStringLiteral("AfdrukInstellingenForm"));
    setWindowTitle(QStringLiteral("Afdrukinstellingen"));

    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(printers.Namen());
    // If the stored current printer is not in the list, the combo keeps its first item.
    ComboBox1->setCurrentText(printers.Huidige());
    ComboBox1->setMinimumWidth(260);
    // Each change of printer refreshes the page line below it.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TAfdrukInstellingenForm::PaginaTonen);

    auto* printerLabel = new QLabel(QStringLiteral("&Printer:"));
    printerLabel->setBuddy(ComboBox1);
    PaginaLabel = new QLabel;
    PaginaLabel->setObjectName(QStringLiteral("PaginaLabel"));
    auto* paginaKnop = new QPushButton(QStringLiteral("Pa&gina-instelling..."));
    paginaKnop->setObjectName(QStringLiteral("PaginaInstellingButton"));
    // Without auto-default, Enter in the dialog does not open the page set-up.
    paginaKnop->setAutoDefault(false);
    connect(paginaKnop, &QPushButton::clicked, this, &TAfdrukInstellingenForm::PaginaInstellingClick);

    auto* rooster = new QGridLayout;
    rooster->addWidget(printerLabel, 0, 0);
    rooster->addWidget(ComboBox1, 0, 1, 1, 2);
    rooster->addWidget(new QLabel(QStringLiteral("Pagina:")), 1, 0);
    rooster->addWidget(PaginaLabel, 1, 1);
    rooster->addWidget(paginaKnop, 1, 2);
    rooster->setColumnStretch(1, 1);

    VeldenBovenKnoppen(this, rooster);
    PaginaTonen();
}

QString TAfdrukInstellingenForm::Gekozen() const
{
    return ComboBox1->currentText();
}

QPageLayout TAfdrukInstellingenForm::Opmaak(const QString& printer) const
{
    // A page set up earlier in this dialog takes precedence over the one Printers stores for that
    // name.
    return FGewijzigd.value(printer, FPrinters.Opmaak(printer));
}

void TAfdrukInstellingenForm::PaginaTonen()
{
    // With no printers, the combo text is empty and the page line stays blank.
    PaginaLabel->setText(Gekozen().isEmpty() ? QString() : PaginaOmschrijving(Opmaak(Gekozen())));
}

void TAfdrukInstellingenForm::PaginaInstellingClick()
{
    const QString naam = Gekozen();
    if (naam.isEmpty())
        return;
    std::unique_ptr<QPrinter> printer;
    // The PDF choice gets a high-resolution PDF QPrinter of its own; any other name gets its
    // printer from Printers.
    if (Printers::IsPdf(naam)) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer = FPrinters.MaakPrinter(naam);
    }
    // The page starts from Opmaak, so reopening the set-up shows what was chosen here before.
    printer->setPageLayout(Opmaak(naam));
    std::unique_ptr<QPageSetupDialog> dialoog;
    {
        const ZonderPdfPrinterWaarschuwing stil;
        dialoog = std::make_unique<QPageSetupDialog>(printer.get(), this);
    }
    dialoog->setWindowTitle(QStringLiteral("Pagina-instelling - ") + naam);
    StaandVastzetten(*dialoog);
    // A cancelled set-up changes nothing; FGewijzigd and the page line stay as they were.
    if (PaginaInstellingTonen(*dialoog) != QDialog::Accepted)
        return;
    // The accepted layout goes through Printers::Staand before it is kept for this printer name.
    FGewijzigd.insert(naam, Printers::Staand(printer->pageLayout()));
    PaginaTonen();
}

void TAfdrukInstellingenForm::accept()
{
    // Every printer whose page was set up in this session is written, not only the one chosen at
    // the end.
    for (auto it = FGewijzigd.cbegin(); it != FGewijzigd.cend(); ++it)
        FPrinters.ZetOpmaak(it.key(), it.value());
    FPrinters.ZetHuidige(Gekozen());
    QDialog::accept();
}
