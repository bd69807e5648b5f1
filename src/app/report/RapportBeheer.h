#pragma once

#include "metafile/Metafile.h"
#include "model/Module.h"
#include "report/Printers.h"
#include "report/QtTekstMeter.h"
#include "report/RapportBestand.h"
#include "report/RapportInvoer.h"
#include "report/TekenDoel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QWidget;
class ActieRegister;
class RapportGastheer;
class TPapierForm;

// The report of the main window: the page of the module last confirmed,
// shown in the report window, printed or exported, and the printers it goes
// to. It takes the module's lines from the module's dialog, which hands
// them over through a source of its own.
class RapportBeheer : public QObject {
    Q_OBJECT
public:
    // Takes the report actions of `acties`; its report windows open in
    // `gastheer`, its dialogs belong to the actions' owner.
    RapportBeheer(RapportGastheer& gastheer, ActieRegister& acties);

    // What the dialog of `module` (a module or the growth page) shows: its
    // calculation run as its page "Rekenen" runs it, then its controls and
    // result labels. RapportModule only names a module whose dialog was
    // confirmed, so the dialog is there when its source is asked.
    using Bron = std::function<vdl::RapportModuleInvoer()>;
    void BronKoppelen(const vdl::RapportOnderwerp& module, Bron bron);

    Printers& PrinterLijst() { return FPrinters; }

    // The one report window, in place of any open one.
    TPapierForm* MaakRapport();
    // The open report window, or null.
    TPapierForm* Venster() const;
    // After a dialog changed what the page shows: an open report window shows it at once.
    void VoorbeeldBijwerken();

    // Composes the page of RapportModule for `doel` at `breedte` x `hoogte`
    // into RapportMetafile (the sketch first into TekeningMetafile) and
    // gives it; null after a failure, which was shown.
    const vdl::Metafile* TekstOpRapport(vdl::TekenDoel doel, int breedte, int hoogte);
    const vdl::Metafile& RapportMetafile() const { return FRapportMetafile; }
    const vdl::Metafile& TekeningMetafile() const { return FTekeningMetafile; }

    void ActionRapportAfdrukinstellingenExecute();
    void ActionRapportAfdrukvoorbeeldExecute();
    void ActionRapportAfdrukkenExecute();
    void ActionRapportExporterenExecute();

    // The save dialogs of the export and of the "PDF" printer: gives the
    // chosen full path (empty when cancelled) and the chosen filter.
    struct OpslaanVraag {
        QString titel;
        QString voorstel;
        QStringList filters;  // "Metafile (*.wmf)", ...
    };
    std::function<QString(QWidget* ouder, const OpslaanVraag& vraag, QString* gekozenFilter)> OpslaanDialoog;
    // The printer set-up; true when the user confirmed it.
    std::function<bool(QWidget* ouder, Printers& printers)> InstellingenDialoog;

private:
    vdl::RapportModuleInvoer ModuleInvoer() const;
    // A file the user chose for `vraag`, with the extension of the chosen
    // filter; empty when cancelled or not to be overwritten.
    QString BestandKiezen(const OpslaanVraag& vraag);
    void PdfAfdrukken();
    void PrinterAfdrukken(const QString& naam);
    // Writes a file of the export or the "PDF" printer; tells the user when it failed.
    void BestandSchrijven(const std::vector<const vdl::Metafile*>& paginas, const RapportBestandOpmaak& opmaak,
                          const QString& naam);

    RapportGastheer& FGastheer;
    QWidget& FEigenaar;
    Printers FPrinters;
    std::map<vdl::RapportOnderwerp, Bron> FBronnen;
    QtTekstMeter FMeter;
    vdl::Metafile FRapportMetafile{FMeter};
    vdl::Metafile FTekeningMetafile{FMeter};
    QPointer<TPapierForm> FVenster;
};
