#pragma once

#include <QLineEdit>
#include <QValidator>

#include <optional>
#include <string>

// A free number field: typed with "," or "." as the decimal separator and
// read as the project file reads its numbers, so "7.5" is never 75.

// While typing: blanks around, digits with one separator, and a leading sign
// only where negatives are allowed. A number is Acceptable; a start of one
// ("", "-", ",") Intermediate; anything else Invalid.
QValidator::State GetypteGetalToestand(const QString& tekst, bool negatiefToegestaan);

class GetalValidator : public QValidator {
    Q_OBJECT
public:
    GetalValidator(bool negatiefToegestaan, QObject* ouder);

    State validate(QString& tekst, int& positie) const override;
    // Puts back HerstelTekst, when there is one, for a text that is no number.
    void fixup(QString& tekst) const override;

    QString HerstelTekst;

private:
    bool FNegatiefToegestaan;
};

struct GetalRegels {
    bool negatief = false;
    // Leaving a field that holds no number (yet) puts back the last number it
    // held, as a spin box does; without it the text stays for the caller to judge.
    bool laatsteGetalBijVerlaten = true;
};

class GetalEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit GetalEdit(const QString& naam, GetalRegels regels = {}, QWidget* ouder = nullptr);

    // The number as the calculations read it: the digits as typed with a
    // decimal comma and no blanks ("7,5" for " 7.5 "). While the text is no
    // number, the last number the field held.
    std::string Getal() const;
    // The text's value; nothing while the text is no number.
    std::optional<double> Waarde() const;

private:
    void TekstGewijzigd(const QString& tekst);
    void BewerkingKlaar();

    GetalValidator* FValidator;
    bool FLaatsteGetalBijVerlaten;
    std::optional<std::string> FLaatsteGetal;
};
