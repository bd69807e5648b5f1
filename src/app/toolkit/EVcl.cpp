/*
 * Sends every message kind through Tonen. Tonen either hands the Melding to an installed answerer
 * or shows it in a modal TMeldingForm. The one-button kinds share EenKnop, with OK as the default
 * button. The question kinds fill in an English default for each empty caption. The answerer and
 * the main window live in function-local statics, made at first use.
 */
#include "toolkit/EVcl.h"

#include "toolkit/MeldingForm.h"

#include <QApplication>
#include <QPointer>

namespace {

EVcl::Antwoorder& HuidigeAntwoorder()
{
    static EVcl::Antwoorder antwoorder;
    return antwoorder;
}

QString OfStandaard(const QString& caption, const char* standaard)
{
    return caption.isEmpty() ? QString::fromLatin1(standaard) : caption;
}

EVcl::Melding EenKnop(EVcl::Soort soort, const QString& sCaption, const QString& sTitle, const QString& sMsg,
                      const QString& sBtnOk)
{
    return {soort, sCaption, sTitle, sMsg, {OfStandaard(sBtnOk, "&OK")}, EVcl::KnopOk, {EVcl::KnopOk}};
}

QPointer<QWidget>& HoofdVenster()
{
    // QPointer turns null once the main window is destroyed, so Eigenaar then falls back to the
    // active window.
    static QPointer<QWidget> venster;
    return venster;
}

}  // namespace

int EVcl::MesError(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnOk)
{
    return Tonen(EenKnop(Fout, sCaption, sTitle, sMsg, sBtnOk));
}

int EVcl::MesInfo(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnOk)
{
    return Tonen(EenKnop(Informatie, sCaption, sTitle, sMsg, sBtnOk));
}

int EVcl::MesWarning(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnOk)
{
    return Tonen(EenKnop(Waarschuwing, sCaption, sTitle, sMsg, sBtnOk));
}

int EVcl::MesYesNo(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnYes,
                   const QString& sBtnNo, int DefaultButton)
{
    return Tonen({Bevestiging,
                  sCaption,
                  sTitle,
                  sMsg,
                  {OfStandaard(sBtnYes, "&Yes"), OfStandaard(sBtnNo, "&No")},
                  DefaultButton,
                  {KnopJa, KnopNee}});
}

int EVcl::MesYesNoCancel(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnYes,
                         const QString& sBtnNo, const QString& sBtnCancel, int DefaultButton)
{
    return Tonen({Bevestiging,
                  sCaption,
                  sTitle,
                  sMsg,
                  {OfStandaard(sBtnYes, "&Yes"), OfStandaard(sBtnNo, "&No"), OfStandaard(sBtnCancel, "&Cancel")},
                  DefaultButton,
                  {KnopJa, KnopNee, KnopAnnuleren}});
}

int EVcl::ResultaatVan(Knop knop)
{
    // Annuleren and any value outside the enum reach the MrCancel return below.
    switch (knop) {
    case KnopJa: return MrYes;
    case KnopNee: return MrNo;
    case KnopOk: return MrOk;
    case KnopAnnuleren: break;
    }
    return MrCancel;
}

void EVcl::ZetHoofdVenster(QWidget* hoofdVenster)
{
    HoofdVenster() = hoofdVenster;
}

QWidget* EVcl::Eigenaar()
{
    // An open modal dialog wins over the main window, so a message raised from a dialog stacks
    // above it.
    if (QWidget* modaal = QApplication::activeModalWidget())
        return modaal;
    if (QWidget* hoofd = HoofdVenster())
        return hoofd;
    return QApplication::activeWindow();
}

void EVcl::ZetAntwoorder(Antwoorder antwoorder)
{
    HuidigeAntwoorder() = std::move(antwoorder);
}

int EVcl::Tonen(const Melding& melding)
{
    // An empty std::function tests false, so clearing the answerer brings the dialogs back.
    if (const Antwoorder& antwoorder = HuidigeAntwoorder())
        return antwoorder(melding);
    TMeldingForm form(melding, Eigenaar());
    // The form's exec result is the message's result.
    return form.exec();
}
