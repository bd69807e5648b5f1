/*
 * Dialog that collects a scenario name and, when asked, a factor, and passes both to the caller's
 * callback on OK. accept checks only that the factor field holds a number; the callback alone
 * judges the name and makes the change, and a non-empty message from it is shown at the name field
 * while the dialog stays open. Without a factor field the callback gets 1.
 */
#include "scenario/ScenarioNaamForm.h"

#include "toolkit/DialoogKnoppen.h"
#include "toolkit/GetalEdit.h"
#include "toolkit/VeldFout.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TScenarioNaamForm::TScenarioNaamForm(QWidget* ouder, const QString& titel, const QString& voorstel, bool metFactor,
                                     Uitvoeren uitvoeren)
    : QDialog(ouder), FUitvoeren(std::move(uitvoeren))
{
    setObjectName(QStringLiteral("ScenarioNaamForm"));
    setWindowTitle(titel);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    NaamEdit = new QLineEdit(voorstel);
    NaamEdit->setObjectName(QStringLiteral("NaamEdit"));
    NaamEdit->setMinimumWidth(280);
    // Selecting the proposal lets the first keystroke replace it.
    NaamEdit->selectAll();

    auto* velden = new QFormLayout;
    auto* naamLabel = new QLabel(QStringLiteral("&Naam:"));
    naamLabel->setBuddy(NaamEdit);
    velden->addRow(naamLabel, NaamEdit);
    if (metFactor) {
        // A negative factor sets every intensity to 0, as the factor tool does.
        FactorEdit = new GetalEdit(QStringLiteral("FactorEdit"), {.negatief = true, .laatsteGetalBijVerlaten = false});
        // Dutch notation with a decimal comma; OK without editing passes 1.
        FactorEdit->setText(QStringLiteral("1,0"));
        FactorEdit->setAlignment(Qt::AlignRight);
        auto* factorLabel = new QLabel(QStringLiteral("&Factor op alle intensiteiten:"));
        factorLabel->setBuddy(FactorEdit);
        velden->addRow(factorLabel, FactorEdit);
    }

    VeldenBovenKnoppen(this, velden);
    NaamEdit->setFocus();
}

void TScenarioNaamForm::accept()
{
    // Stays 1 when the dialog was made without a factor field.
    double factor = 1;
    if (FactorEdit) {
        const std::optional<double> waarde = FactorEdit->Waarde();
        // An empty field and a non-number get different messages, both followed by an example of a
        // valid factor.
        if (!waarde) {
            const QString tekst = FactorEdit->text().trimmed();
            VeldFout(FactorEdit, (tekst.isEmpty() ? QStringLiteral("Er is geen factor ingevuld.")
                                                  : QStringLiteral("De factor \"%1\" is geen getal.").arg(tekst)) +
                                     QStringLiteral("\nVul een getal in, bijvoorbeeld 1,15."));
            return;
        }
        factor = *waarde;
    }
    // As typed: what a name may hold is the core's rule alone.
    const std::string fout = FUitvoeren(NaamEdit->text().toStdString(), factor);
    if (!fout.empty()) {
        VeldFout(NaamEdit, QString::fromStdString(fout));
        return;
    }
    // Reached only when the callback returned an empty string, meaning the change was made.
    QDialog::accept();
}
