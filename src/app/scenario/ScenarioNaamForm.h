#pragma once

#include <QDialog>

#include <functional>
#include <string>

class GetalEdit;
class QLineEdit;

// Asks the name of a scenario, and for a copy with a factor the factor too.
// OK hands them to `uitvoeren`, which does the change or returns the Dutch
// message of why it cannot; then the message is shown and the dialog stays.
class TScenarioNaamForm : public QDialog {
    Q_OBJECT
public:
    using Uitvoeren = std::function<std::string(const std::string& naam, double factor)>;

    TScenarioNaamForm(QWidget* ouder, const QString& titel, const QString& voorstel, bool metFactor,
                      Uitvoeren uitvoeren);

    void accept() override;

private:
    QLineEdit* NaamEdit;
    GetalEdit* FactorEdit = nullptr;
    Uitvoeren FUitvoeren;
};
