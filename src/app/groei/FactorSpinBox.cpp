#include "groei/FactorSpinBox.h"

#include "groei/GroeiGevoeligheid.h"
#include "groei/GroeiTeksten.h"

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
    return vdl::FactorUitTekst(tekst.trimmed().toStdString()).value_or(value());
}

QValidator::State FactorSpinBox::validate(QString& tekst, int&) const
{
    const std::string getypt = tekst.trimmed().toStdString();
    if (const auto honderdsten = vdl::FactorUitTekst(getypt))
        return *honderdsten >= minimum() && *honderdsten <= maximum() ? QValidator::Acceptable
                                                                      : QValidator::Intermediate;
    // On the way to a number: empty, or digits with one separator.
    return getypt.find_first_not_of("0123456789,.") == std::string::npos ? QValidator::Intermediate
                                                                         : QValidator::Invalid;
}
