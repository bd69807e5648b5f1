/*
 * Asks for a future year and a name for a new scenario, and shows live the growth factor from the
 * base year at the yearly growth. Gekozen checks the typed year in stages: empty, not a year,
 * outside the allowed range, factor too large. Both the edit handler and accept use it, so the
 * label and the final check always agree. The name field follows the year while it still holds the
 * last proposal. accept hands the name and the factor to FUitvoeren; the dialog closes only when
 * that returns empty text.
 */
#include "scenario/ScenarioJaarForm.h"

#include "groei/GroeiTeksten.h"
#include "groei/OntwerpJaar.h"
#include "model/GroeiAannames.h"
#include "toolkit/DialoogKnoppen.h"
#include "toolkit/VeldFout.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The design horizon a study usually looks at, as the first proposal.
constexpr int VoorgesteldeJarenVooruit = 10;

int VoorgesteldJaar(int basisjaar)
{
    // The base year plus ten, but never past LaatsteBasisjaar. For example, base year 2024
    // proposes 2034 unless that lies beyond the last allowed year.
    return std::min(basisjaar + VoorgesteldeJarenVooruit, vdl::LaatsteBasisjaar);
}

QString JaarAdvies(int basisjaar)
{
    return QStringLiteral("Vul een jaar in van %1 tot en met %2, bijvoorbeeld %3.")
        .arg(vdl::EersteBasisjaar)
        .arg(vdl::LaatsteBasisjaar)
        .arg(VoorgesteldJaar(basisjaar));
}

QString Tekst(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

}  // namespace

TScenarioJaarForm::TScenarioJaarForm(QWidget* ouder, std::string actieveNaam, int basisjaar, int jaarlijkseGroei,
                                     Uitvoeren uitvoeren)
    : QDialog(ouder),
      FActieveNaam(std::move(actieveNaam)),
      FBasisjaar(basisjaar),
      FJaarlijkseGroei(jaarlijkseGroei),
      FUitvoeren(std::move(uitvoeren))
{
    setObjectName(QStringLiteral("ScenarioJaarForm"));
    setWindowTitle(QStringLiteral("Scenario toevoegen voor jaar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const int voorgesteldJaar = VoorgesteldJaar(FBasisjaar);
    JaarEdit = new QLineEdit(QString::number(voorgesteldJaar));
    JaarEdit->setObjectName(QStringLiteral("JaarEdit"));
    JaarEdit->setAlignment(Qt::AlignRight);
    // Room for five digit widths plus 16 pixels of padding, so a four-digit year fits with some
    // slack.
    JaarEdit->setFixedWidth(JaarEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);

    FactorLabel = new QLabel;
    FactorLabel->setObjectName(QStringLiteral("FactorLabel"));
    // Wide enough for its longest line, so that the dialog keeps its size while the year is typed.
    int breedste = 0;
    // The three samples stand for the three kinds of text the label can hold: the factor line, the
    // range error and the factor-too-large error.
    for (const QString& voorbeeld : {QStringLiteral("factor 100,00 bij -10,00 % per jaar vanaf 2200"),
                                     QStringLiteral("Het jaar 0000 ligt niet tussen 1900 en 2200."),
                                     QStringLiteral("De groei tot 2200 geeft een factor boven 100,00.")})
        breedste = std::max(breedste, FactorLabel->fontMetrics().horizontalAdvance(voorbeeld));
    FactorLabel->setMinimumWidth(breedste);

    // The proposal is remembered so that JaarGewijzigd can tell whether the user has since typed a
    // name of their own.
    FVoorgesteldeNaam = Tekst(vdl::NaamVoorJaar(FActieveNaam, voorgesteldJaar));
    NaamEdit = new QLineEdit(FVoorgesteldeNaam);
    NaamEdit->setObjectName(QStringLiteral("NaamEdit"));
    NaamEdit->setMinimumWidth(280);

    auto* velden = new QFormLayout;
    auto* jaarLabel = new QLabel(QStringLiteral("&Jaar:"));
    jaarLabel->setBuddy(JaarEdit);
    auto* jaarRij = new QHBoxLayout;
    jaarRij->addWidget(JaarEdit);
    jaarRij->addSpacing(8);
    jaarRij->addWidget(FactorLabel, 1);
    velden->addRow(jaarLabel, jaarRij);
    auto* naamLabel = new QLabel(QStringLiteral("&Naam:"));
    naamLabel->setBuddy(NaamEdit);
    velden->addRow(naamLabel, NaamEdit);

    VeldenBovenKnoppen(this, velden);

    // textEdited fires only for the user's edits, not for setText. The call right after it fills
    // the label for the proposed year.
    connect(JaarEdit, &QLineEdit::textEdited, this, &TScenarioJaarForm::JaarGewijzigd);
    JaarGewijzigd();
    JaarEdit->setFocus();
    // Selected, so the first keystroke replaces the proposed year.
    JaarEdit->selectAll();
}

TScenarioJaarForm::JaarKeuze TScenarioJaarForm::Gekozen() const
{
    // FactorHonderdsten is set only when every check passes, and callers treat its presence as
    // success. Fout and Advies hold the reason otherwise.
    JaarKeuze keuze;
    const QString tekst = JaarEdit->text().trimmed();
    const std::optional<int> jaar = vdl::JaarUitTekst(tekst.toStdString());
    if (tekst.isEmpty()) {
        keuze.Fout = QStringLiteral("Er is geen jaar ingevuld.");
        keuze.Advies = JaarAdvies(FBasisjaar);
        return keuze;
    }
    if (!jaar) {
        keuze.Fout = QStringLiteral("\"%1\" is geen jaartal.").arg(tekst);
        keuze.Advies = JaarAdvies(FBasisjaar);
        return keuze;
    }
    keuze.Jaar = *jaar;
    if (!vdl::IsGeldigBasisjaar(*jaar)) {
        keuze.Fout = QStringLiteral("Het jaar %1 ligt niet tussen %2 en %3.")
                         .arg(*jaar)
                         .arg(vdl::EersteBasisjaar)
                         .arg(vdl::LaatsteBasisjaar);
        keuze.Advies = JaarAdvies(FBasisjaar);
        return keuze;
    }
    // An empty factor is reported as the growth going above GroeiFactorMaximum.
    keuze.FactorHonderdsten = vdl::FactorVoorJaar(FBasisjaar, FJaarlijkseGroei, *jaar);
    if (!keuze.FactorHonderdsten) {
        keuze.Fout = QStringLiteral("De groei tot %1 geeft een factor boven %2.")
                         .arg(*jaar)
                         .arg(Tekst(vdl::FactorTekst(vdl::GroeiFactorMaximum)));
        keuze.Advies = QStringLiteral("Kies een eerder jaar.");
    }
    return keuze;
}

void TScenarioJaarForm::JaarGewijzigd()
{
    const JaarKeuze keuze = Gekozen();
    // On an invalid year the label shows the error instead of a factor, and the name is left as it
    // stands.
    if (!keuze.FactorHonderdsten) {
        FactorLabel->setText(keuze.Fout);
        return;
    }
    FactorLabel->setText(
        QStringLiteral("factor %1 bij %2 % per jaar vanaf %3")
            .arg(Tekst(vdl::FactorTekst(*keuze.FactorHonderdsten)), Tekst(vdl::PercentageTekst(FJaarlijkseGroei)))
            .arg(FBasisjaar));
    // The name follows each new year only while it still equals the previous proposal; once the
    // user edits it, the name stays theirs.
    if (NaamEdit->text() == FVoorgesteldeNaam) {
        FVoorgesteldeNaam = Tekst(vdl::NaamVoorJaar(FActieveNaam, keuze.Jaar));
        NaamEdit->setText(FVoorgesteldeNaam);
    }
}

void TScenarioJaarForm::accept()
{
    const JaarKeuze keuze = Gekozen();
    // The same check as the label uses. On failure the dialog stays open and the year field shows
    // the error with its advice.
    if (!keuze.FactorHonderdsten) {
        VeldFout(JaarEdit, keuze.Fout + QLatin1Char('\n') + keuze.Advies);
        return;
    }
    // As typed: what a name may hold is the core's rule alone.
    const std::string fout = FUitvoeren(NaamEdit->text().toStdString(), *keuze.FactorHonderdsten / 100.0);
    // A non-empty result is the rejection reason, shown on the name field, and the dialog stays
    // open.
    if (!fout.empty()) {
        VeldFout(NaamEdit, QString::fromStdString(fout));
        return;
    }
    QDialog::accept();
}
