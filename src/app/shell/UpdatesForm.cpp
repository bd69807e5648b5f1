/*
 * Builds the Updates dialog. It has a block naming the maker with a link, and a version block with
 * the running version, the version last announced by the server, and a Check button. Tonen
 * refreshes every text from constants and the settings record before running modally. The Check
 * button only sets "Checking..." and emits CheckGevraagd, leaving the check to whatever is
 * connected; that code later calls UpdVerLabelZetten. Announced text is stripped of control
 * characters and drawn in a fixed-hint, elided label, so it cannot grow the dialog or be rendered
 * as markup.
 */
#include "shell/UpdatesForm.h"

#include "diensten/ProgInstellingen.h"
#include "model/ProjectData.h"
#include "toolkit/LinkLabel.h"

#include "Version.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int MinimaleBreedte = 314;

// One line, cut with an ellipsis where the text does not fit; its size
// never follows the text, so the window keeps its size whatever the update
// server or a hand-edited settings file announce.
class AfgekaptLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The hint is the width of "Checking...", the longest text the form itself puts here, plus
    // margins. The grid may give more width through the column stretch, but a long version never
    // asks for it.
    QSize sizeHint() const override
    {
        const QMargins marges = contentsMargins();
        return {fontMetrics().horizontalAdvance(QStringLiteral("Checking...")) + marges.left() + marges.right(),
                fontMetrics().height() + marges.top() + marges.bottom()};
    }
    // Making the minimum equal to the hint keeps the layout from shrinking the label below
    // "Checking...".
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // The text is drawn elided to the contents width; visualAlignment mirrors the alignment for
    // right-to-left layouts.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect vlak = contentsRect();
        style()->drawItemText(&painter, vlak, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, vlak.width()),
                              foregroundRole());
    }
};

// Control characters would break the line or set off a terminal's escapes
// in a copied text: they are left out.
QString ZonderBesturingstekens(const QString& tekst)
{
    // The result is never longer than the input, so reserving its size avoids regrowing the
    // string.
    QString schoon;
    schoon.reserve(tekst.size());
    // Only the Other_Control category is dropped; for example "1.2\n3" becomes "1.23", while
    // letters, digits and spaces stay.
    for (const QChar teken : tekst)
        if (teken.category() != QChar::Other_Control)
            schoon += teken;
    return schoon;
}

QLabel* MaakLabel(const QString& naam, const QString& tekst, QWidget* ouder)
{
    auto* label = new QLabel(tekst, ouder);
    label->setObjectName(naam);
    return label;
}

}  // namespace

TUpdatesForm::TUpdatesForm(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("UpdatesForm"));
    setWindowTitle(QStringLiteral("Updates"));

    Button1 = new QPushButton(QStringLiteral("&Sluiten"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // As the default button, pressing Enter closes the dialog through reject.
    Button1->setDefault(true);
    Button1->setMinimumWidth(88);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(Button1);

    auto* hoofd = new QVBoxLayout(this);
    // The dialog's size follows the layout and cannot be dragged; AfgekaptLabel keeps long
    // versions from changing that size.
    hoofd->setSizeConstraint(QLayout::SetFixedSize);
    hoofd->setContentsMargins(12, 12, 12, 12);
    hoofd->setSpacing(10);
    hoofd->addWidget(MaakInfoGroep());
    hoofd->addWidget(MaakVersieGroep());
    hoofd->addLayout(knoppen);
    setMinimumWidth(MinimaleBreedte);
}

QGroupBox* TUpdatesForm::MaakInfoGroep()
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label1 = MaakLabel(QStringLiteral("Label1"), QString(), GroupBox1);
    QFont vet = Label1->font();
    vet.setBold(true);
    Label1->setFont(vet);
    Label2 = MaakLabel(QStringLiteral("Label2"), QStringLiteral("Van dit programma verschijnen regelmatig nieuwe"),
                       GroupBox1);
    Label3 = MaakLabel(QStringLiteral("Label3"), QStringLiteral("versies. Download de meest actuele versie via:"),
                       GroupBox1);
    Label4 = new TLinkLabel(GroupBox1);
    Label4->setObjectName(QStringLiteral("Label4"));

    auto* kolom = new QVBoxLayout(GroupBox1);
    kolom->setSpacing(2);
    kolom->addWidget(Label1);
    kolom->addSpacing(6);
    kolom->addWidget(Label2);
    kolom->addWidget(Label3);
    kolom->addSpacing(4);
    kolom->addWidget(Label4, 0, Qt::AlignLeft);
    return GroupBox1;
}

QGroupBox* TUpdatesForm::MaakVersieGroep()
{
    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label5 = MaakLabel(QStringLiteral("Label5"), QStringLiteral("Huidige versie:"), GroupBox2);
    CurVerLabel = MaakLabel(QStringLiteral("CurVerLabel"), QString(), GroupBox2);
    Label7 = MaakLabel(QStringLiteral("Label7"), QStringLiteral("Beschikbare versie:"), GroupBox2);
    // The version comes from the update server: shown as plain text, never as markup.
    UpdVerLabel = new AfgekaptLabel(GroupBox2);
    UpdVerLabel->setObjectName(QStringLiteral("UpdVerLabel"));
    UpdVerLabel->setTextFormat(Qt::PlainText);
    UpdateCheckButton = new QPushButton(QStringLiteral("&Check"), GroupBox2);
    UpdateCheckButton->setObjectName(QStringLiteral("UpdateCheckButton"));
    // With autoDefault off, focusing Check does not make it the default, so Enter still closes the
    // dialog instead of starting a check.
    UpdateCheckButton->setAutoDefault(false);
    UpdateCheckButton->setMinimumWidth(88);
    connect(UpdateCheckButton, &QPushButton::clicked, this, &TUpdatesForm::UpdateCheckButtonClick);

    auto* rooster = new QGridLayout(GroupBox2);
    rooster->setHorizontalSpacing(12);
    rooster->setColumnStretch(1, 1);
    rooster->addWidget(Label5, 0, 0);
    rooster->addWidget(CurVerLabel, 0, 1);
    rooster->addWidget(Label7, 1, 0);
    rooster->addWidget(UpdVerLabel, 1, 1);
    // The button spans both version rows and is centred between them.
    rooster->addWidget(UpdateCheckButton, 0, 2, 2, 1, Qt::AlignVCenter);
    return GroupBox2;
}

QString TUpdatesForm::HuidigeVersie()
{
    return QStringLiteral("%1.%2.%3.%4").arg(Versie::Major).arg(Versie::Minor).arg(Versie::Release).arg(Versie::Build);
}

void TUpdatesForm::TekstenZetten()
{
    Label1->setText(QString::fromUtf8(vdl::MakerNaamRegel));
    Label4->ZetAdres(QString::fromUtf8(vdl::MakerWebAdres), QUrl(QString::fromUtf8(vdl::MakerWebUrl)));
    GroupBox2->setTitle(QLatin1Char(' ') + QString::fromUtf8(vdl::ApplicatieNaam) + QLatin1Char(' '));
    CurVerLabel->setText(HuidigeVersie());
    // This shows the version saved by the last successful check, which may be empty; the label
    // then shows "?".
    UpdVerLabelZetten(ProgrammaInstellingen().CheckForUpdatesVersion);
}

void TUpdatesForm::Tonen()
{
    TekstenZetten();
    Button1->setFocus();
    exec();
}

void TUpdatesForm::UpdVerLabelZetten(const QString& versie)
{
    const QString getoond = ZonderBesturingstekens(versie);
    // If nothing is left after cleaning, for example a text made only of control characters, "?"
    // is shown.
    UpdVerLabel->setText(getoond.isEmpty() ? QStringLiteral("?") : getoond);
}

void TUpdatesForm::UpdateCheckButtonClick()
{
    // The placeholder stays until UpdVerLabelZetten is next called. A failed or empty answer does
    // not call it, so the label keeps showing "Checking...".
    UpdVerLabel->setText(QStringLiteral("Checking..."));
    emit CheckGevraagd();
}
