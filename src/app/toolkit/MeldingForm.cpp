/*
 * Builds a message dialog in two parts: a text part with the icon, the heading and the message,
 * and a band of buttons, with a sunken line between them in the light theme only. Heading and
 * message are wrapped here to one common width. The buttons are made first and collected in
 * FKnoppen, and the band's gaps and the equal button width are then derived from them, so that
 * order is required. Each button closes the dialog with the result of its kind. The fixed-size
 * layout makes the dialog exactly as large as its contents.
 */
#include "toolkit/MeldingForm.h"

#include "toolkit/Iconen.h"
#include "toolkit/Thema.h"

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int IcoonGrootte = 32;
constexpr int MaxTekstBreedte = 560;  // longer lines wrap
constexpr double DonkerDekking = 245.0 / 255.0;

// The caption as drawn: each single & (the shortcut marker) is removed and && becomes one &. For
// example, "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save & Quit".
QString ZonderSneltoets(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Done so that later splits on \n leave no \r at the end of a line.
QString EenRegelEinde(QString tekst)
{
    return tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// Rounded up: a label wraps a line that is a fraction of a pixel too wide.
int NatuurlijkeBreedte(const QLabel& label)
{
    // Each line is measured separately. For example, lines of 120.3 and 98.0 pixels give
    // ceil(120.3) + 1 = 122.
    const QFontMetricsF maat(label.font());
    qreal breedste = 0;
    for (const QString& regel : label.text().split(QLatin1Char('\n')))
        breedste = std::max(breedste, maat.horizontalAdvance(regel));
    return static_cast<int>(std::ceil(breedste)) + 1;
}

// A break at a blank leaves that blank at the end of the earlier line, so it is trimmed here.
QString ZonderBlancoAchteraan(const QString& regel)
{
    qsizetype lengte = regel.size();
    while (lengte > 0 && regel[lengte - 1].isSpace())
        --lengte;
    return regel.left(lengte);
}

// The text in lines no wider than `breedte`: broken at blanks where it can
// and inside a word that is too long by itself (a long path), so that no
// part of it is cut off.
QString Afgebroken(const QString& tekst, const QFont& font, int breedte)
{
    QTextOption optie;
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList regels;
    // Each paragraph is laid out on its own, so the existing line ends stay as breaks.
    for (const QString& alinea : tekst.split(QLatin1Char('\n'))) {
        QTextLayout opmaak(alinea, font);
        opmaak.setTextOption(optie);
        opmaak.beginLayout();
        for (QTextLine regel = opmaak.createLine(); regel.isValid(); regel = opmaak.createLine()) {
            regel.setLineWidth(breedte);
            // The part of the paragraph this line holds. Joining the parts with \n gives the label
            // the breaks computed here, because it does no wrapping of its own.
            regels.append(ZonderBlancoAchteraan(alinea.mid(regel.textStart(), regel.textLength())));
        }
        opmaak.endLayout();
    }
    return regels.join(QLatin1Char('\n'));
}

QString KnopNaam(EVcl::Knop knop)
{
    // Any value that is not listed, like cancel, gives KnopAnnuleren.
    switch (knop) {
    case EVcl::KnopJa: return QStringLiteral("KnopJa");
    case EVcl::KnopNee: return QStringLiteral("KnopNee");
    case EVcl::KnopOk: return QStringLiteral("KnopOk");
    case EVcl::KnopAnnuleren: break;
    }
    return QStringLiteral("KnopAnnuleren");
}

}  // namespace

TMeldingForm::TMeldingForm(const EVcl::Melding& melding, QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("MeldingForm"));
    setWindowTitle(melding.caption);
    // The font is used only where that family is installed; otherwise the application font stays.
    if (QFontDatabase::families().contains(QStringLiteral("Segoe UI")))
        setFont(QFont(QStringLiteral("Segoe UI"), 9));

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    // The dialog takes exactly the size its contents ask for and cannot be resized by the user.
    hoofd->setSizeConstraint(QLayout::SetFixedSize);
    hoofd->addWidget(MaakTekstDeel(melding));
    if (!Thema::DonkerModusAan()) {
        // The upper edge of a lowered band; its other edges lie outside the form.
        auto* rand = new QFrame(this);
        rand->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        hoofd->addWidget(rand);
    }
    hoofd->addWidget(MaakKnoppenBand(melding));

    // In dark mode the whole dialog is slightly see-through, at 245 of 255.
    if (Thema::DonkerModusAan())
        setWindowOpacity(DonkerDekking);
}

int TMeldingForm::StandaardKnopBreedte()
{
    return 75;
}

int TMeldingForm::KnopAfstand() const
{
    // The gap is a third of a button's height, so a 23-pixel button gives 7. Before any button
    // exists it is 5.
    return FKnoppen.isEmpty() ? 5 : FKnoppen.last()->sizeHint().height() / 3;
}

void TMeldingForm::reject()
{
    done(EVcl::MrCancel);
}

QWidget* TMeldingForm::MaakTekstDeel(const EVcl::Melding& melding)
{
    auto* deel = new QWidget(this);
    deel->setObjectName(QStringLiteral("TekstDeel"));
    deel->setAutoFillBackground(true);
    QPalette palet = deel->palette();
    // The light theme uses the palette's Base colour behind the text; the dark theme uses
    // DonkerVenster.
    palet.setColor(QPalette::Window, Thema::DonkerModusAan() ? Thema::DonkerVenster : palet.color(QPalette::Base));
    deel->setPalette(palet);

    auto* icoon = new QLabel(deel);
    icoon->setObjectName(QStringLiteral("Image2"));
    // The icon is rendered at the device pixel ratio so that it stays sharp on high-density
    // screens.
    icoon->setPixmap(
        Iconen::MeldingIcoon(melding.soort).pixmap(QSize(IcoonGrootte, IcoonGrootte), devicePixelRatioF()));
    icoon->setFixedSize(IcoonGrootte, IcoonGrootte);

    auto* kop = new QLabel(EenRegelEinde(melding.title), deel);
    kop->setObjectName(QStringLiteral("Kop"));
    QFont vet = kop->font();
    vet.setBold(true);
    vet.setPointSizeF(vet.pointSizeF() * 1.15);
    kop->setFont(vet);
    // A hidden heading is left out by the layout, together with the spacing after it.
    kop->setVisible(!melding.title.isEmpty());

    auto* bericht = new QLabel(EenRegelEinde(melding.msg), deel);
    bericht->setObjectName(QStringLiteral("Bericht"));

    // At least the width of a line of 51 blanks, as the platform's own message form is.
    const int minimaal = QFontMetrics(bericht->font()).horizontalAdvance(QString(51, QLatin1Char(' ')));
    // The widest of the minimum, the heading and the message, capped at 560. For example, a
    // minimum of 280 and a message of 700 give 560, and the message wraps.
    const int breedte = std::min(
        MaxTekstBreedte,
        std::max({minimaal, melding.title.isEmpty() ? 0 : NatuurlijkeBreedte(*kop), NatuurlijkeBreedte(*bericht)}));
    for (QLabel* label : {kop, bericht}) {
        // Plain text, so markup-like text is shown as it stands. Both labels get the same fixed
        // width so that they line up.
        label->setTextFormat(Qt::PlainText);
        label->setText(Afgebroken(label->text(), label->font(), breedte));
        label->setFixedWidth(breedte);
    }

    auto* teksten = new QVBoxLayout;
    teksten->setSpacing(QFontMetrics(bericht->font()).height());  // the empty line below a heading
    teksten->addWidget(kop);
    teksten->addWidget(bericht);
    teksten->addStretch();

    auto* rij = new QHBoxLayout(deel);
    rij->setContentsMargins(18, 18, 24, 18);
    rij->setSpacing(14);
    rij->addWidget(icoon, 0, Qt::AlignTop);
    rij->addLayout(teksten, 1);
    return deel;
}

QFrame* TMeldingForm::MaakKnoppenBand(const EVcl::Melding& melding)
{
    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("KnoppenBand"));
    band->setAutoFillBackground(true);
    QPalette palet = band->palette();
    palet.setColor(QPalette::Window, Thema::DonkerModusAan() ? Thema::DonkerPaneel : palet.color(QPalette::Button));
    band->setPalette(palet);

    for (qsizetype i = 0; i < melding.knoppen.size(); ++i) {
        // A button without a kind in knopSoorten counts as OK.
        const EVcl::Knop soort = melding.knopSoorten.value(i, EVcl::KnopOk);
        auto* knop = new QPushButton(melding.knoppen[i], band);
        knop->setObjectName(KnopNaam(soort));
        const int resultaat = EVcl::ResultaatVan(soort);
        // The result is captured by value, so each button keeps its own result.
        connect(knop, &QPushButton::clicked, this, [this, resultaat] { done(resultaat); });
        // A button becomes the default and gets the focus only when its kind equals standaardKnop.
        if (soort == melding.standaardKnop) {
            knop->setDefault(true);
            knop->setFocus();
        }
        FKnoppen.append(knop);
    }
    // This must come after the loop, because the width depends on every caption and the gap
    // depends on the last button.
    KnoppenGelijkBreed();

    // The margins are twice the gap left and right and once the gap at top and bottom. The
    // stretches on both sides centre the buttons.
    const int g = KnopAfstand();
    auto* rij = new QHBoxLayout(band);
    rij->setContentsMargins(2 * g, g, 2 * g, g);
    rij->setSpacing(g);
    rij->addStretch();
    for (QPushButton* knop : std::as_const(FKnoppen))
        rij->addWidget(knop);
    rij->addStretch();
    return band;
}

// All buttons get the width of the widest caption with a gap on each side
// (and never less than the style needs to draw it), at least the platform's
// width and at most three times that.
void TMeldingForm::KnoppenGelijkBreed()
{
    // Example with w = 75 and g = 7: a caption 100 pixels wide gives 114, and one of 300 gives
    // 314, which is capped at 225.
    const int w = StandaardKnopBreedte();
    const int g = KnopAfstand();
    int breedte = w;
    for (const QPushButton* knop : std::as_const(FKnoppen)) {
        // Measured without the & markers, as the caption is drawn.
        const int tekst = knop->fontMetrics().horizontalAdvance(ZonderSneltoets(knop->text()));
        breedte = std::max({breedte, tekst + 2 * g, knop->sizeHint().width()});
    }
    breedte = std::min(breedte, 3 * w);
    for (QPushButton* knop : std::as_const(FKnoppen))
        knop->setFixedWidth(breedte);
}
