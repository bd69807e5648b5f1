#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

// Asks the year J a new scenario stands for and its name. The copy gets the
// factor the project's growth gives from its base year to J, shown while the
// year is typed; the name proposed is the active one with its year replaced.
// OK hands name and factor to `uitvoeren`, which does the change or returns
// the Dutch message of why it cannot; then the message is shown and the
// dialog stays.
class TScenarioJaarForm : public QDialog {
    Q_OBJECT
public:
    using Uitvoeren = std::function<std::string(const std::string& naam, double factor)>;

    TScenarioJaarForm(QWidget* ouder, std::string actieveNaam, int basisjaar, int jaarlijkseGroei, Uitvoeren uitvoeren);

    void accept() override;

private:
    // The year typed with its factor, or the Dutch message of why it is none
    // to grow to and what to type instead.
    struct JaarKeuze {
        std::optional<int> FactorHonderdsten;
        int Jaar = 0;
        QString Fout;
        QString Advies;
    };
    JaarKeuze Gekozen() const;
    void JaarGewijzigd();

    std::string FActieveNaam;
    int FBasisjaar;
    int FJaarlijkseGroei;
    Uitvoeren FUitvoeren;
    QLineEdit* JaarEdit;
    QLabel* FactorLabel;
    QLineEdit* NaamEdit;
    // The name last proposed: while the user leaves it, it follows the year.
    QString FVoorgesteldeNaam;
};
