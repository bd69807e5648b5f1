#pragma once

#include "model/Module.h"
#include "report/RapportInvoer.h"
#include "toolkit/EenmaligVenster.h"
#include "toolkit/FormulierWijzigingen.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class ActieRegister;
class DocumentLevensloop;
class RapportBeheer;

// What a window that a main-window action opens is hung into: the actions,
// the report and the document's life cycle.
struct VensterKoppeling {
    ActieRegister& Acties;
    RapportBeheer& Rapport;
    DocumentLevensloop& Levensloop;
};
class QVBoxLayout;

// What the module dialogs share: the page control above the buttons
// "&OK", "&Annuleren" and Help, loading at each opening, and OK that stores
// the controls, marks the document only after a real change and makes the
// module the one the report shows.
class TModuleForm : public QDialog {
    Q_OBJECT
public:
    // Controls := the project; the loading itself counts as no change.
    void FormActivate();
    // The dialog opens on its first page the next time.
    void EersteTabblad();
    bool FormulierGewijzigd() const { return FWijzigingen.Gewijzigd(); }
    void accept() override;

protected:
    // `module` is what RapportModule takes on OK.
    TModuleForm(QWidget* ouder, const QString& naam, const QString& caption, vdl::Module module, int helpOnderwerp);

    // A page of PageControl1 with `inhoud` from the top down; showing
    // `rekenPagina` runs RekenPaginaTonen.
    QWidget* Pagina(const QString& naam, const QString& titel, std::initializer_list<QWidget*> inhoud);
    void ZetRekenPagina(QWidget* rekenPagina) { FRekenPagina = rekenPagina; }
    // A column right of the pages, for the dialogs with a sketch.
    void NaastDePaginas(QLayout* kolom);
    // The same column ending in the closing row, which then stands under the
    // sketch instead of under the pages.
    void NaastDePaginasMetKnoppen(QVBoxLayout* kolom);
    // A button of the dialog's own at the left of the closing row.
    void KnopInSluitRij(QPushButton* knop);
    // The last step of the subclass's constructor: every input is followed from here on.
    void InvoerVolgen() { FWijzigingen.VolgAlles(this); }
    // A state that no control holds (lane markers), followed like an input.
    void StaatVolgen(FormulierWijzigingen::Waarde waarde) { FWijzigingen.Volg(std::move(waarde)); }

    // A message of the dialog (EVcl): shown at once, or, while the dialog is
    // being opened, as soon as it is on screen, so that it stands over it.
    void Melden(std::function<void()> melding);

    virtual void GegevensLaden() = 0;
    virtual void GegevensOpslaan() = 0;
    virtual void RekenPaginaTonen() = 0;
    // A dialog with a sketch draws it here from its controls as they are.
    virtual void SchetsTekenen() {}
    // A control that the sketch shows changed: it is drawn again, except
    // while loading, which draws it once at its end.
    void SchetsVolgen();

    void showEvent(QShowEvent* event) override;

    QTabWidget* PageControl1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* HelpButton;

private:
    void PaginaGewisseld();

    vdl::Module FModule;
    QVBoxLayout* FLayout;
    QHBoxLayout* FPaginaRij;
    QHBoxLayout* FSluitRij;
    QWidget* FRekenPagina = nullptr;
    bool FOpenen = false;
    bool FLaden = false;
    QList<std::function<void()>> FUitgesteld;  // messages of the opening, not shown yet
    FormulierWijzigingen FWijzigingen;
};

// Hands a dialog to a main-window action; `geefDialoog` gives it, with the
// actions' owner as its owner.
void KoppelActieAanDialoog(const VensterKoppeling& koppeling, const QString& actieNaam,
                           std::function<QDialog*(QWidget* eigenaar)> geefDialoog);

// The module dialog of a main-window action: created at its first use (so
// start-up and the idle program do not pay for it) and kept for the run.
// The holder stays empty until then.
template <class Form>
using ModuleFormHouder = std::shared_ptr<EenmaligVenster<Form>>;

template <class Form>
ModuleFormHouder<Form> KoppelModuleActie(const VensterKoppeling& koppeling, const QString& actieNaam)
{
    auto houder = std::make_shared<EenmaligVenster<Form>>();
    KoppelActieAanDialoog(koppeling, actieNaam, [houder](QWidget* eigenaar) -> QDialog* {
        return &houder->Geef([eigenaar] { return new Form(eigenaar); });
    });
    return houder;
}

// The step of a module dialog that the document's life cycle asks for; it
// does nothing while the dialog was never made (its first opening loads).
template <class Form, class Stap>
std::function<void()> AlsGemaakt(ModuleFormHouder<Form> houder, Stap stap)
{
    return [houder, stap] {
        if (Form* form = houder->Gemaakt())
            std::invoke(stap, *form);
    };
}

// A text of the project in its edit box, shown from its start as a long
// description is read.
void TekstLaden(QLineEdit* edit, const std::string& tekst);

// The description (Edit1) and the street names (Edit2 .. Edit5) of a
// dialog, as its report prints them.
vdl::KruispuntNamen NamenUitDialoog(const QLineEdit* omschrijving, const std::array<QLineEdit*, 4>& armen);

// The report's source for `module`: the dialog in the
// holder, whose RapportInvoer() runs its calculation and gives its controls
// and result labels. The report asks for it only after the dialog's OK made
// it the reported module, so the dialog exists by then.
void KoppelRapportBron(RapportBeheer& rapport, const vdl::RapportOnderwerp& module,
                       std::function<vdl::RapportModuleInvoer()> bron);

template <class Form>
void KoppelRapportBron(RapportBeheer& rapport, const vdl::RapportOnderwerp& module, ModuleFormHouder<Form> houder)
{
    KoppelRapportBron(rapport, module, [houder, module]() -> vdl::RapportModuleInvoer {
        Form* form = houder->Gemaakt();
        if (!form)
            throw std::logic_error("De dialoog van " + vdl::RapportOnderwerpNaam(module) + " bestaat niet.");
        return form->RapportInvoer();
    });
}

// Building blocks of the pages.
namespace ModuleOpbouw {

QGroupBox* Groep(const QString& naam, const QString& titel);
// A control's name of a numbered series: Naam("SpinEdit", 3) is "SpinEdit3".
QString Naam(const char* voorvoegsel, int nummer);
QLineEdit* Edit(const QString& naam);
// `naam` may be empty for a caption that nothing refers to.
QLabel* Label(const QString& naam, const QString& tekst, QWidget* maatje = nullptr);
// A result: right-aligned, "0" until the first calculation.
QLabel* WaardeLabel(const QString& naam);
// A label in the theme's blue.
QLabel* Blauw(QLabel* label);
// The framed line that says what the module is for.
QWidget* Kop(const QString& tekst);
// A grey line of one pixel under column heads.
QWidget* Streep(const QString& naam);
// The same upright, beside rows of a table.
QWidget* StaandeStreep(const QString& naam);
// A button inside a page with a picture of the icon set (Iconen) and a hint.
QToolButton* BeeldKnop(const QString& naam, const QString& icoon, const QString& hint);
// The description edit (Edit1) of a dialog with a sketch: one least width
// for all of them, so that a long name shows as far in each; the street
// names beside it take the column's width.
QLineEdit* NaamEdit(const QString& naam);
// The side of a dialog's sketch image.
inline constexpr int TekeningZijde = 288;
// "TekeningPanel": the framed square of a dialog's sketch, 290 x 290,
// around its image; its layout is a grid of one cell, so that a small
// control can lie over a corner of the image.
QFrame* TekeningPanel(QWidget* image);

}  // namespace ModuleOpbouw
