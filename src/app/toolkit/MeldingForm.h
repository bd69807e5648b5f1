#pragma once

#include "toolkit/EVcl.h"

#include <QDialog>
#include <QList>

class QFrame;
class QLabel;
class QPushButton;

// The own message form: icon, bold heading, message, and a band of
// equal-width buttons in the order yes, no, OK, cancel. Esc and the close
// box give the cancel result (2); each button closes with its own result.
class TMeldingForm : public QDialog {
    Q_OBJECT
public:
    explicit TMeldingForm(const EVcl::Melding& melding, QWidget* ouder = nullptr);

    // The buttons as shown, left to right.
    const QList<QPushButton*>& Knoppen() const { return FKnoppen; }
    // The platform's button width: the narrowest a button gets, and a third
    // of the widest.
    static int StandaardKnopBreedte();
    // Gap between the buttons and margin of the band.
    int KnopAfstand() const;

    void reject() override;

private:
    QWidget* MaakTekstDeel(const EVcl::Melding& melding);
    QFrame* MaakKnoppenBand(const EVcl::Melding& melding);
    void KnoppenGelijkBreed();

    QList<QPushButton*> FKnoppen;
};
