/*
 * Shows the program's name, version and maker in a frameless window: at start-up without waiting
 * and hidden again by a timer, or from the menu as a modal dialog with a close button. Tonen fills
 * the labels and colours, centres the window on its parent and shows it; the parent's moves and
 * resizes keep it centred while visible. Timer1Starten begins the start-up countdown, and
 * Timer1Timer hides the window and emits OpstartVoorbij unless a modal showing has taken over. The
 * constructor pushes a wait cursor, which is left to the caller to restore.
 */
#include "shell/OpstartInfoForm.h"

#include "model/ProjectData.h"
#include "shell/HoofdForm.h"
#include "toolkit/EVcl.h"
#include "toolkit/Iconen.h"
#include "toolkit/Thema.h"

#include "Version.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int IcoonMaat = 54;
const QSize LogoMaat(100, 28);

// The word mark on the accent band: a small roundabout and the name in
// white, the name's font shrunk until it fits beside the roundabout.
QPixmap LogoBeeld(qreal pixelRatio)
{
    // Drawn at the device pixel ratio, so the logo stays sharp on high-density screens at its 100
    // by 28 logical size.
    QPixmap beeld(LogoMaat * pixelRatio);
    beeld.setDevicePixelRatio(pixelRatio);
    beeld.fill(Qt::transparent);
    QPainter painter(&beeld);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.drawEllipse(QRectF(3, 7, 14, 14));
    painter.drawLine(QPointF(10, 2), QPointF(10, 7));
    painter.drawLine(QPointF(10, 21), QPointF(10, 26));

    const QRectF tekstVak(22, 0, LogoMaat.width() - 22, LogoMaat.height());
    const QString naam = QStringLiteral("vandrelo");
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    // Starts at 18 pixels and shrinks one pixel at a time until the name fits the 78-pixel text
    // box, stopping at 8 pixels even if it still does not fit.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(naam) > tekstVak.width())
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.drawText(tekstVak, Qt::AlignVCenter | Qt::AlignLeft, naam);
    return beeld;
}

QLabel* MaakLabel(const char* naam)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(naam));
    return label;
}

}  // namespace

TOpstartInfoForm::TOpstartInfoForm(QWidget* hoofdVenster) : QDialog(hoofdVenster, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("OpstartInfoForm"));
    // Pushed here and never popped in this window; the main window's NormaleCursor clears it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window manager may still place or move the main window while this one shows.
    if (hoofdVenster)
        hoofdVenster->installEventFilter(this);
    setFixedSize(490, 300);
    setAutoFillBackground(true);

    BackPanel = new QFrame(this);
    BackPanel->setObjectName(QStringLiteral("BackPanel"));
    BackPanel->setFrameShape(QFrame::NoFrame);
    BackPanel->setAutoFillBackground(true);
    // Able to take focus so it can hold it in showEvent, and key presses reach keyPressEvent.
    BackPanel->setFocusPolicy(Qt::StrongFocus);

    // The 10-pixel margin lets this window's accent colour show as a band around the back panel
    // (see KleurenZetten).
    auto* rand = new QVBoxLayout(this);
    rand->setContentsMargins(10, 10, 10, 10);
    rand->addWidget(BackPanel);

    auto* inhoud = new QVBoxLayout(BackPanel);
    inhoud->setContentsMargins(10, 10, 10, 10);
    inhoud->setSpacing(15);
    inhoud->addWidget(MaakLogoPaneel());

    IconImage = MaakLabel("IconImage");
    IconImage->setFixedSize(IcoonMaat, IcoonMaat);

    Button1 = new QPushButton(QStringLiteral("&Sluiten"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedSize(75, 25);
    // Visible only when opened from the menu (see Tonen).
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

    auto* rij = new QHBoxLayout;
    rij->setSpacing(16);
    rij->addWidget(IconImage, 0, Qt::AlignTop);
    rij->addWidget(MaakTekstDeel(), 1);
    rij->addWidget(Button1, 0, Qt::AlignTop);
    // The name and version sit a little above the middle of the free space.
    inhoud->addStretch(1);
    inhoud->addLayout(rij);
    inhoud->addStretch(2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single-shot, so the start-up window hides only once.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TOpstartInfoForm::Timer1Timer);
}

QWidget* TOpstartInfoForm::MaakLogoPaneel()
{
    evcltpLogoPanel = new QFrame;
    evcltpLogoPanel->setObjectName(QStringLiteral("evcltpLogoPanel"));
    evcltpLogoPanel->setFixedHeight(36);
    evcltpLogoPanel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(evcltpLogoPanel);
    layout->setContentsMargins(8, 0, 8, 0);
    auto* logo = MaakLabel("LogoImage");
    logo->setFixedSize(LogoMaat);
    logo->setPixmap(LogoBeeld(devicePixelRatioF()));
    layout->addWidget(logo, 0, Qt::AlignVCenter | Qt::AlignLeft);
    layout->addStretch();
    return evcltpLogoPanel;
}

QWidget* TOpstartInfoForm::MaakTekstDeel()
{
    auto* deel = new QWidget;
    auto* layout = new QVBoxLayout(deel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    ntLabel8 = MaakLabel("ntLabel8");
    QFont naamFont = ntLabel8->font();
    naamFont.setPointSize(24);
    naamFont.setBold(true);
    ntLabel8->setFont(naamFont);
    // A double click on the name shows the build text (see eventFilter).
    ntLabel8->installEventFilter(this);

    ntLabel2 = MaakLabel("ntLabel2");
    ntLabel1 = MaakLabel("ntLabel1");
    ntLabel3 = MaakLabel("ntLabel3");
    QFont linkFont = ntLabel3->font();
    linkFont.setUnderline(true);
    ntLabel3->setFont(linkFont);
    ntLabel3->setCursor(Qt::PointingHandCursor);
    // Underlined with a hand cursor so it reads as a link; a release opens the maker's web site.
    ntLabel3->installEventFilter(this);

    layout->addWidget(ntLabel8);
    layout->addWidget(ntLabel2);
    layout->addWidget(ntLabel1);
    layout->addWidget(ntLabel3);
    return deel;
}

QString TOpstartInfoForm::VersieTekst()
{
    return QStringLiteral("Versie %1.%2.%3 build %4")
        .arg(Versie::Major)
        .arg(Versie::Minor)
        .arg(Versie::Release)
        .arg(Versie::Build);
}

QString TOpstartInfoForm::BuildTekst()
{
    return QStringLiteral("Build: %1").arg(QString::fromUtf8(Versie::ProductVersie));
}

void TOpstartInfoForm::KleurenZetten()
{
    QPalette venster = palette();
    // The accent fills both this window's margin and the logo band; the back panel gets the normal
    // or dark window colour instead.
    venster.setColor(QPalette::Window, Thema::Accent);
    setPalette(venster);
    evcltpLogoPanel->setPalette(venster);

    QPalette achtergrond = QApplication::palette();
    if (Thema::DonkerModusAan())
        achtergrond.setColor(QPalette::Window, Thema::DonkerVenster);
    BackPanel->setPalette(achtergrond);
}

void TOpstartInfoForm::Tonen(bool vanuitMenu)
{
    // Colours are set on every showing, so a theme change since the last one is picked up.
    KleurenZetten();
    setWindowTitle(QString());
    ntLabel8->setText(QString::fromUtf8(vdl::ApplicatieNaam));
    ntLabel1->setText(VersieTekst());
    // The maker's note line appears only in the menu showing.
    ntLabel2->setText(vanuitMenu ? QString::fromUtf8(vdl::MakerNotitieRegel) : QString());
    ntLabel3->setText(QString::fromUtf8(vdl::MakerWebAdres));
    Button1->setVisible(vanuitMenu);
    Centreren();

    if (vanuitMenu) {
        exec();
    } else {
        show();
        // Gives the non-modal window the chance to paint before the caller carries on with the
        // start-up.
        QCoreApplication::processEvents();
    }
}

void TOpstartInfoForm::Centreren()
{
    // Without a parent the window stays where it is.
    if (const QWidget* hoofd = parentWidget())
        move(hoofd->frameGeometry().center() - rect().center());
}

void TOpstartInfoForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The icon is set on each showing rather than once in the constructor.
    IconImage->setPixmap(Iconen::ProgrammaIcoon().pixmap(IcoonMaat, IcoonMaat));
    BackPanel->setFocus();
}

void TOpstartInfoForm::Timer1Starten()
{
    Timer1->start(OpstartDuurMs);
}

void TOpstartInfoForm::Timer1Timer()
{
    Timer1->stop();
    // Opened from the menu meanwhile: that showing ends with its own button.
    if (isModal())
        return;
    hide();
    // The main window connects this to deleteLater for the start-up window.
    emit OpstartVoorbij();
}

void TOpstartInfoForm::keyPressEvent(QKeyEvent* event)
{
    // Any key closes the window, both at start-up and when opened from the menu.
    event->accept();
    reject();
}

bool TOpstartInfoForm::eventFilter(QObject* object, QEvent* event)
{
    // Only while visible; a hidden window does not follow the main window.
    if (object == parentWidget() && isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Centreren();
    if (object == ntLabel8 && event->type() == QEvent::MouseButtonDblClick) {
        EVcl::MesInfo(QString::fromUtf8(vdl::ApplicatieNaam), QString(), BuildTekst(), QStringLiteral("&OK"));
        return true;
    }
    if (object == ntLabel3 && event->type() == QEvent::MouseButtonRelease) {
        QDesktopServices::openUrl(QUrl(QString::fromUtf8(vdl::MakerWebUrl)));
        return true;
    }
    return QDialog::eventFilter(object, event);
}
