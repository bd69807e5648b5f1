#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The small borderless window with the program's name and version: shown
// briefly at start-up without waiting, and modally from the Help menu;
// centred on the main window and kept above it.
class TOpstartInfoForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int OpstartDuurMs = 1800;

    explicit TOpstartInfoForm(QWidget* hoofdVenster);

    // Fills the window; from the menu with the maker's notice and modal,
    // otherwise it returns at once.
    void Tonen(bool vanuitMenu);

    // The start-up showing ends OpstartDuurMs after this call.
    void Timer1Starten();
    void Timer1Timer();

    static QString VersieTekst();
    static QString BuildTekst();

signals:
    // The start-up showing has ended (not one from the menu).
    void OpstartVoorbij();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* MaakLogoPaneel();
    QWidget* MaakTekstDeel();
    void KleurenZetten();
    // In the middle of the main window.
    void Centreren();

    QFrame* BackPanel;
    QFrame* evcltpLogoPanel;
    QLabel* IconImage;
    QLabel* ntLabel8;
    QLabel* ntLabel2;
    QLabel* ntLabel1;
    QLabel* ntLabel3;
    QPushButton* Button1;
    QTimer* Timer1;
};
