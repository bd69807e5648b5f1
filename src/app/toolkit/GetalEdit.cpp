/*
 * Checks typed numbers in two steps, a character pattern and then the project file's parser.
 * GetalEdit's validator runs that check on each keystroke. On textChanged, every text that parses
 * is stored in comma form for Getal and, when asked, as the validator's fallback. On
 * editingFinished, a number the user edited is rewritten with the desktop's separator.
 */
#include "toolkit/GetalEdit.h"

#include "model/BestandsGetal.h"
#include "toolkit/DecimaalTeken.h"

#include <algorithm>

namespace {

// The point form with `teken` as its separator.
std::string MetScheidingsteken(std::string puntVorm, char teken)
{
    std::replace(puntVorm.begin(), puntVorm.end(), '.', teken);
    return puntVorm;
}

std::optional<std::string> PuntVorm(const QString& tekst)
{
    return vdl::GetalInPuntVorm(tekst.toStdString());
}

}  // namespace

QValidator::State GetypteGetalToestand(const QString& tekst, bool negatiefToegestaan)
{
    qsizetype i = 0;
    qsizetype einde = tekst.size();
    // Blanks at both ends are skipped, not rejected.
    while (i < einde && tekst[i] == u' ')
        ++i;
    while (einde > i && tekst[einde - 1] == u' ')
        --einde;
    if (i < einde && (tekst[i] == u'-' || tekst[i] == u'+')) {
        if (!negatiefToegestaan)
            return QValidator::Invalid;
        ++i;
    }
    bool scheidingGezien = false;
    for (; i < einde; ++i) {
        const char16_t c = tekst[i].unicode();
        if (c >= u'0' && c <= u'9')
            continue;
        // Either ',' or '.' passes once, so "7,5" and "7.5" pass but "7.5.1" is Invalid.
        if ((c == u',' || c == u'.') && !scheidingGezien) {
            scheidingGezien = true;
            continue;
        }
        return QValidator::Invalid;
    }
    // Text that fits the pattern but does not parse, such as "-", stays Intermediate so typing can
    // go on.
    return PuntVorm(tekst) ? QValidator::Acceptable : QValidator::Intermediate;
}

GetalValidator::GetalValidator(bool negatiefToegestaan, QObject* ouder)
    : QValidator(ouder), FNegatiefToegestaan(negatiefToegestaan)
{}

QValidator::State GetalValidator::validate(QString& tekst, int&) const
{
    return GetypteGetalToestand(tekst, FNegatiefToegestaan);
}

void GetalValidator::fixup(QString& tekst) const
{
    // Without a stored number, the rejected text stays as it is.
    if (!HerstelTekst.isEmpty())
        tekst = HerstelTekst;
}

GetalEdit::GetalEdit(const QString& naam, GetalRegels regels, QWidget* ouder)
    : QLineEdit(ouder),
      FValidator(new GetalValidator(regels.negatief, this)),
      FLaatsteGetalBijVerlaten(regels.laatsteGetalBijVerlaten)
{
    setObjectName(naam);
    setValidator(FValidator);
    connect(this, &QLineEdit::textChanged, this, &GetalEdit::TekstGewijzigd);
    connect(this, &QLineEdit::editingFinished, this, &GetalEdit::BewerkingKlaar);
}

std::string GetalEdit::Getal() const
{
    return FLaatsteGetal.value_or(text().toStdString());
}

std::optional<double> GetalEdit::Waarde() const
{
    return vdl::BestandsTekstNaarReal(text().toStdString());
}

void GetalEdit::TekstGewijzigd(const QString& tekst)
{
    const std::optional<std::string> puntVorm = PuntVorm(tekst);
    if (!puntVorm)
        return;
    // Stored with a comma whatever separator was typed.
    FLaatsteGetal = MetScheidingsteken(*puntVorm, ',');
    if (FLaatsteGetalBijVerlaten)
        FValidator->HerstelTekst = tekst;
}

// What the user typed shows as the desktop writes numbers: "7.5 " becomes "7,5" in Dutch.
void GetalEdit::BewerkingKlaar()
{
    // Texts set by code are not marked modified, so only the user's typing is rewritten. setText
    // below clears the flag and runs TekstGewijzigd again.
    if (!isModified())
        return;
    if (const std::optional<std::string> puntVorm = PuntVorm(text()))
        setText(QString::fromStdString(MetScheidingsteken(*puntVorm, DecimaalTeken())));
}
