/*
 * Asks for one multiplication factor in a small modal dialog and scales a list of spin boxes by
 * it. FactorForm keeps one dialog alive in a QPointer and reparents it to the outermost window of
 * whatever dialog calls it. IntensiteitenMetFactor runs that dialog modally and, only on OK,
 * parses the entered text and rescales each spin box within its own minimum and maximum.
 */
#include "harders/FactorForm.h"

#include "harders/Factor.h"
#include "model/GetalTekst.h"
#include "toolkit/DialoogKnoppen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QVBoxLayout>

TFactorForm::TFactorForm(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("FactorForm"));
    setWindowTitle(QStringLiteral("Factor"));

    // The start text uses a decimal comma; FormActivate selects it all on every show, so typing
    // replaces it.
    FactorEdit = new QLineEdit(QStringLiteral("1,0"));
    FactorEdit->setObjectName(QStringLiteral("FactorEdit"));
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

QString TFactorForm::FactorTekst() const
{
    return FactorEdit->text();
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
    // Survives between calls; QPointer turns null once the dialog is deleted along with an earlier
    // owner, and then a new one is made.
    static QPointer<TFactorForm> form;
    QWidget* eigenaar = dialoog->window();
    // Climbs to the top-level window that has no parent, so a call from a nested dialog still gets
    // the outermost window as owner.
    while (QWidget* ouder = eigenaar->parentWidget())
        eigenaar = ouder->window();
    if (!form)
        form = new TFactorForm(eigenaar);
    else if (form->parentWidget() != eigenaar)
        form->setParent(eigenaar, form->windowFlags());
    return *form;
}

bool IntensiteitenMetFactor(QWidget* dialoog, const QList<QSpinBox*>& spinEdits)
{
    TFactorForm& form = FactorForm(dialoog);
    // A cancelled dialog leaves every spin box unchanged.
    if (form.exec() != QDialog::Accepted)
        return false;
    for (QSpinBox* spin : spinEdits) {
        const double factor = vdl::StringToReal(form.FactorTekst().toStdString());
        // The spin box's own bounds go along, and QSpinBox::setValue clamps to its range in any
        // case.
        spin->setValue(vdl::MetFactor(spin->value(), factor, spin->minimum(), spin->maximum()));
    }
    return true;
}
