/*
 * Builds a small modal dialog with one number field and uses it to multiply a list of spin boxes
 * by the number typed there. IntensiteitenMetFactor gets the single shared dialog from FactorForm
 * and runs it with exec. Only when the dialog is accepted does it read Factor and rescale each
 * spin box. accept refuses to close until the text parses. Because every call uses the same
 * instance, the last factor typed is shown again, and showEvent selects it so it can be typed
 * over.
 */
#include "modules/FactorForm.h"

#include "harders/Factor.h"
#include "model/ProjectData.h"
#include "toolkit/DialoogKnoppen.h"
#include "toolkit/EVcl.h"
#include "toolkit/EenmaligVenster.h"
#include "toolkit/GetalEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

TFactorForm::TFactorForm(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("FactorForm"));
    setWindowTitle(QStringLiteral("Factor"));

    // A negative factor is a number too: it sets every intensity to 0.
    FactorEdit = new GetalEdit(QStringLiteral("FactorEdit"), {.negatief = true, .laatsteGetalBijVerlaten = false});
    // Starts at one, so an OK without typing leaves every value where it was.
    FactorEdit->setText(QStringLiteral("1,0"));
    FactorEdit->setAlignment(Qt::AlignRight);
    auto* label1 = new QLabel(QStringLiteral("&Factor:"));
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(FactorEdit);

    auto* groep = new QGroupBox(QStringLiteral(" Vermenigvuldig intensiteiten met factor: "));
    groep->setObjectName(QStringLiteral("GroupBox1"));
    auto* rij = new QHBoxLayout(groep);
    rij->addWidget(label1);
    rij->addWidget(FactorEdit, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groep);
    layout->addLayout(MaakDialoogKnoppen(this).Rij);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(257);
}

std::optional<double> TFactorForm::Factor() const
{
    return FactorEdit->Waarde();
}

void TFactorForm::accept()
{
    // The dialog closes only when the text parsed to a number. Otherwise it stays open with an
    // explanation, so this method never hands Accepted to IntensiteitenMetFactor without a factor.
    if (Factor()) {
        QDialog::accept();
        return;
    }
    const QString tekst = FactorEdit->text().trimmed();
    const QString waarom = tekst.isEmpty() ? QStringLiteral("Er is geen factor ingevuld.")
                                           : QStringLiteral("De factor \"%1\" is geen getal.").arg(tekst);
    EVcl::MesError(QString::fromLatin1(vdl::ApplicatieNaam), QString(),
                   waarom + QStringLiteral("\nVul een getal in, bijvoorbeeld 1,5. Er is nog niets vermenigvuldigd."),
                   QStringLiteral("&OK"));
    // Focus and selection go back to the field, so the user can type over the rejected text at
    // once.
    FormActivate();
}

void TFactorForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFactorForm::FormActivate()
{
    FactorEdit->setFocus();
    FactorEdit->selectAll();
}

TFactorForm& FactorForm(QWidget* dialoog)
{
    static EenmaligVenster<TFactorForm> factor;
    // Climbs from the calling dialog's window through each parent window to the topmost one, so
    // the calling dialog does not own the form.
    QWidget* eigenaar = dialoog->window();
    while (QWidget* ouder = eigenaar->parentWidget())
        eigenaar = ouder->window();
    TFactorForm& form = factor.Geef([eigenaar] { return new TFactorForm(eigenaar); });
    // setParent resets the window flags, so the current flags are passed back to keep the form a
    // dialog window. Reparenting happens only when the top window differs from the one the form
    // was made under.
    if (form.parentWidget() != eigenaar)
        form.setParent(eigenaar, form.windowFlags());
    return form;
}

bool IntensiteitenMetFactor(QWidget* dialoog, const QList<QSpinBox*>& spinEdits)
{
    TFactorForm& form = FactorForm(dialoog);
    if (form.exec() != QDialog::Accepted)
        return false;
    // The 1.0 fallback leaves each value as it is should the dialog ever be accepted without a
    // number.
    const double factor = form.Factor().value_or(1.0);
    for (QSpinBox* spin : spinEdits)
        spin->setValue(vdl::MetFactor(spin->value(), factor, spin->minimum(), spin->maximum()));
    return true;
}
