#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TLinkLabel;

// "Updates": where newer versions come from, the current version, the newest
// one the update server announced, and a button to ask it now.
class TUpdatesForm : public QDialog {
    Q_OBJECT
public:
    explicit TUpdatesForm(QWidget* ouder = nullptr);

    // Fills the texts and shows the window modally.
    void Tonen();
    void TekstenZetten();

    // The newest version found, without control characters and cut to the
    // window's width; "?" while none is known.
    void UpdVerLabelZetten(const QString& versie);

    static QString HuidigeVersie();

signals:
    void CheckGevraagd();

private:
    QGroupBox* MaakInfoGroep();
    QGroupBox* MaakVersieGroep();
    void UpdateCheckButtonClick();

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    TLinkLabel* Label4;
    QGroupBox* GroupBox2;
    QLabel* Label5;
    QLabel* CurVerLabel;
    QLabel* Label7;
    QLabel* UpdVerLabel;
    QPushButton* UpdateCheckButton;
    QPushButton* Button1;
};
