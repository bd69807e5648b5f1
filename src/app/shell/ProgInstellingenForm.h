#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TLinkLabel;
class THoofdForm;

// "Programma-instellingen": the user's preferences for the report, Pelvaro,
// the theme and the update check.
class TProgInstellingenForm : public QDialog {
    Q_OBJECT
public:
    explicit TProgInstellingenForm(QWidget* ouder = nullptr);

    // Loads the controls, shows the dialog modally and stores on OK.
    // Returns true when the user confirmed.
    bool Tonen();

    // Hands the dialog to the main window's action "Programma-&instellingen",
    // made the first time it is asked for; after the dialog the theme is
    // decided again, which may switch dark mode on and close the report
    // windows.
    static void KoppelAan(THoofdForm& hoofdForm);

    void GegevensLaden();
    void GegevensOpslaan();

    // The report font by its stored name; Edit1 also names the family the
    // desktop draws for it when that is another ("Arial" is Liberation Sans).
    void LettertypeZetten(const QString& naam);
    // The family the report is drawn in, which the font dialog starts on.
    QString GebruiktLettertype() const;

private:
    QWidget* MaakThemaGroep();
    QWidget* MaakUpdatesGroep();
    QWidget* MaakOpmaakGroep();
    QWidget* MaakPelvaroGroep();
    QLayout* MaakKnoppenRij();

    void FontButtonClick();
    void Button3Click();

    QRadioButton* InterfaceRadioButtonSystemSettings;
    QRadioButton* InterfaceRadioButtonLight;
    QRadioButton* InterfaceRadioButtonDark;
    QCheckBox* UpdCheckBox;
    QLineEdit* Edit1;
    QToolButton* FontButton;
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QLineEdit* Edit4;
    QPushButton* Button3;
    TLinkLabel* Label7;
    QPushButton* HelpButton;
    QPushButton* Button1;
    QPushButton* Button2;
    QString FLettertypeNaam;
};
