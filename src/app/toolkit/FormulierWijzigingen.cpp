/*
 * For each followed input, keeps a function that reads its current value and the value recorded at
 * loading, and reports a change when any pair differs. Volg records the value at the moment of
 * following. Geladen re-reads all of them, so it has to run after the dialog has filled its
 * controls. ControlWaarde gives an invalid result for a kind it cannot read, which is what
 * IsInvoer tests.
 */
#include "toolkit/FormulierWijzigingen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>

namespace {

// The value a control shows, or an invalid variant for a kind that is not followed.
QVariant ControlWaarde(const QWidget* control)
{
    if (const auto* spin = qobject_cast<const QSpinBox*>(control))
        return spin->value();
    if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(control))
        return spin->value();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    // Index and text together, so editing an editable combo's text counts even when the index
    // stays.
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return QVariantList{combo->currentIndex(), combo->currentText()};
    // Tested before the general checkable button, so a check box keeps its tri-state as an int.
    if (const auto* vak = qobject_cast<const QCheckBox*>(control))
        return int(vak->checkState());
    if (const auto* knop = qobject_cast<const QAbstractButton*>(control); knop && knop->isCheckable())
        return knop->isChecked();
    if (const auto* tekst = qobject_cast<const QPlainTextEdit*>(control))
        return tekst->toPlainText();
    if (const auto* tekst = qobject_cast<const QTextEdit*>(control))
        return tekst->toPlainText();
    return {};
}

// The edit of a spin box or combo box belongs to it.
bool IsDeelVanInvoer(const QWidget* control)
{
    const QWidget* ouder = control->parentWidget();
    return qobject_cast<const QLineEdit*>(control) &&
           (qobject_cast<const QAbstractSpinBox*>(ouder) || qobject_cast<const QComboBox*>(ouder));
}

}  // namespace

bool FormulierWijzigingen::IsInvoer(const QWidget* control)
{
    return control && ControlWaarde(control).isValid();
}

void FormulierWijzigingen::Volg(QWidget* control)
{
    Q_ASSERT_X(IsInvoer(control), "FormulierWijzigingen::Volg", "not an input control");
    // Once the control is destroyed, the reader yields an invalid variant instead of touching
    // freed memory.
    const QPointer<QWidget> gevolgd(control);
    Volg([gevolgd] { return gevolgd ? ControlWaarde(gevolgd) : QVariant(); });
}

void FormulierWijzigingen::Volg(Waarde waarde)
{
    QVariant nu = waarde();
    FGevolgd.append({std::move(waarde), std::move(nu)});
}

void FormulierWijzigingen::VolgAlles(QWidget* venster)
{
    const QList<QWidget*> controls = venster->findChildren<QWidget*>();
    for (QWidget* control : controls)
        if (IsInvoer(control) && !IsDeelVanInvoer(control))
            Volg(control);
}

void FormulierWijzigingen::Geladen()
{
    for (Gevolgd& gevolgd : FGevolgd)
        gevolgd.geladen = gevolgd.waarde();
}

bool FormulierWijzigingen::Gewijzigd() const
{
    // With nothing followed this is false. A destroyed control reads invalid, so it counts as
    // changed if its loaded value was valid.
    return std::any_of(FGevolgd.cbegin(), FGevolgd.cend(),
                       [](const Gevolgd& gevolgd) { return gevolgd.waarde() != gevolgd.geladen; });
}
