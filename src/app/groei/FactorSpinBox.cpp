/*
 * A spin box over whole hundredths: values are shown through FactorTekst and parsed through
 * FactorUitTekst. Typed text is accepted only as a number within the box's range.
 */
#include "groei/FactorSpinBox.h"

#include "groei/GroeiGevoeligheid.h"
#include "groei/GroeiTeksten.h"
#include "toolkit/GetalEdit.h"

FactorSpinBox::FactorSpinBox(const QString& naam, int minimum, int stap, QWidget* ouder) : QSpinBox(ouder)
{
    setObjectName(naam);
    setRange(minimum, vdl::GroeiFactorMaximum);
    setSingleStep(stap);
    setAlignment(Qt::AlignRight);
    setAccelerated(true);
}

QString FactorSpinBox::textFromValue(int waarde) const
{
    return QString::fromStdString(vdl::FactorTekst(waarde));
}

int FactorSpinBox::valueFromText(const QString& tekst) const
{
    // Text that does not parse keeps the current value instead of jumping.
    return vdl::FactorUitTekst(tekst.trimmed().toStdString()).value_or(value());
}

QValidator::State FactorSpinBox::validate(QString& tekst, int&) const
{
    // Partial input, as the shared number check judges it, passes through unchanged, so half-typed
    // text is not rejected.
    const QValidator::State getypt = GetypteGetalToestand(tekst, false);
    if (getypt != QValidator::Acceptable)
        return getypt;
    // A number, but a factor only in whole hundredths within the range.
    const auto honderdsten = vdl::FactorUitTekst(tekst.trimmed().toStdString());
    return honderdsten && *honderdsten >= minimum() && *honderdsten <= maximum() ? QValidator::Acceptable
                                                                                 : QValidator::Intermediate;
}
