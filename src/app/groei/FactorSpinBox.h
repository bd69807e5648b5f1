#pragma once

#include <QSpinBox>

// A factor in whole hundredths, shown as "1,25" and typed with a decimal
// comma or point, whatever the desktop's language.
class FactorSpinBox : public QSpinBox {
    Q_OBJECT
public:
    FactorSpinBox(const QString& naam, int minimum, int stap, QWidget* ouder = nullptr);

protected:
    QString textFromValue(int waarde) const override;
    int valueFromText(const QString& tekst) const override;
    QValidator::State validate(QString& tekst, int& positie) const override;
};
