#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The program's message dialogs: one own form for every kind, with the
// caller's window title, an optional bold heading, the message and the
// caller's button captions.
class EVcl {
public:
    enum Soort { Waarschuwing = 0, Fout = 1, Informatie = 2, Bevestiging = 3 };
    enum Knop { KnopJa = 0, KnopNee = 1, KnopOk = 2, KnopAnnuleren = 3 };
    enum Resultaat { MrOk = 1, MrCancel = 2, MrYes = 6, MrNo = 7 };

    // An empty caption gives the button its English default ("&OK", ...).
    static int MesError(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnOk);
    static int MesInfo(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnOk);
    static int MesWarning(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnOk);
    // A question of yes or no: only MrYes is a yes (Escape closes it as no).
    static int MesYesNo(const QString& sCaption, const QString& sTitle, const QString& sMsg, const QString& sBtnYes,
                        const QString& sBtnNo, int DefaultButton);
    static int MesYesNoCancel(const QString& sCaption, const QString& sTitle, const QString& sMsg,
                              const QString& sBtnYes, const QString& sBtnNo, const QString& sBtnCancel,
                              int DefaultButton);

    // The result a button of this kind closes the dialog with.
    static int ResultaatVan(Knop knop);

    // A message belongs to the active dialog, else to the main window (also
    // right after a file dialog, when no window is active yet), and is
    // centred on it.
    static void ZetHoofdVenster(QWidget* hoofdVenster);
    static QWidget* Eigenaar();

    // One call of a message method, as a test answerer sees it.
    struct Melding {
        Soort soort;
        QString caption;
        QString title;
        QString msg;
        QStringList knoppen;           // captions in the order shown
        int standaardKnop;             // a Knop
        QList<Knop> knopSoorten = {};  // the kind of each button in knoppen
    };
    // While an answerer is installed no dialog is shown: each call is handed
    // to it and its return value is the result. An empty function restores
    // the dialogs.
    using Antwoorder = std::function<int(const Melding&)>;
    static void ZetAntwoorder(Antwoorder antwoorder);

private:
    static int Tonen(const Melding& melding);
};
