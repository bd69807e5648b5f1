#pragma once

#include <QDialog>
#include <QHash>
#include <QPageLayout>

#include <functional>

class Printers;
class QComboBox;
class QLabel;

// "Afdrukinstellingen": which printer the report goes to, and its page
// (paper, orientation, margins) through the platform's page set-up.
// Nothing changes until OK.
class TAfdrukInstellingenForm : public QDialog {
    Q_OBJECT
public:
    TAfdrukInstellingenForm(Printers& printers, QWidget* ouder = nullptr);

    void accept() override;
    // Opens the page set-up of the chosen printer, its orientation fixed upright.
    void PaginaInstellingClick();
    // Shows the page set-up; tests answer it themselves.
    std::function<int(QDialog& dialoog)> PaginaInstellingTonen = [](QDialog& dialoog) { return dialoog.exec(); };

private:
    QString Gekozen() const;
    QPageLayout Opmaak(const QString& printer) const;
    void PaginaTonen();

    Printers& FPrinters;
    QComboBox* ComboBox1;
    QLabel* PaginaLabel;
    QHash<QString, QPageLayout> FGewijzigd;  // pages set up in this dialog
};

// A page in words: "A4, staand, marges 6,4 x 6,4 mm".
QString PaginaOmschrijving(const QPageLayout& opmaak);
