/*
 * Builds the help window: a text browser that shows HTML topics from compiled-in resources under
 * :/help, each named by its number, with contents, back and forward buttons. The constructor
 * registers the resource and lays a button bar over the browser. It ties the enabled state of back
 * and forward to the browser's history signals. OnderwerpTonen falls back to the contents topic
 * when a number has no page, and HuidigOnderwerp reads the number back from the file name of the
 * shown source.
 */
#include "diensten/HelpForm.h"

#include "model/ProjectData.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// The topics live in a static library: their resource must be registered by
// hand (outside any namespace, as the macro asks).
static void HelpBronnenRegistreren()
{
    // The static lambda runs Q_INIT_RESOURCE only once per run, however often the constructor or
    // OnderwerpTonen calls this.
    static const bool geregistreerd = [] {
        Q_INIT_RESOURCE(Help);
        return true;
    }();
    (void)geregistreerd;
}

namespace {

constexpr int InhoudOnderwerp = 20;

QToolButton* NavigatieKnop(const QString& naam, const QString& tekst, QWidget* ouder)
{
    auto* knop = new QToolButton(ouder);
    knop->setObjectName(naam);
    knop->setText(tekst);
    knop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    knop->setAutoRaise(true);
    return knop;
}

}  // namespace

THelpForm::THelpForm(QWidget* ouder) : QWidget(ouder, Qt::Window)
{
    HelpBronnenRegistreren();
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QString::fromLatin1(vdl::ApplicatieNaam) + QLatin1String(" - Help"));
    resize(720, 560);

    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    FBrowser->setOpenExternalLinks(true);
    FBrowser->document()->setDocumentMargin(16);

    QToolButton* inhoud = NavigatieKnop(QStringLiteral("InhoudKnop"), QStringLiteral("&Inhoud"), this);
    QToolButton* terug = NavigatieKnop(QStringLiteral("TerugKnop"), QStringLiteral("&Terug"), this);
    QToolButton* vooruit = NavigatieKnop(QStringLiteral("VooruitKnop"), QStringLiteral("&Vooruit"), this);
    // Both buttons start disabled because there is no history before a page is shown; the
    // browser's availability signals turn them on.
    terug->setEnabled(false);
    vooruit->setEnabled(false);
    connect(inhoud, &QToolButton::clicked, this, [this] { OnderwerpTonen(InhoudOnderwerp); });
    connect(terug, &QToolButton::clicked, FBrowser, &QTextBrowser::backward);
    connect(vooruit, &QToolButton::clicked, FBrowser, &QTextBrowser::forward);
    connect(FBrowser, &QTextBrowser::backwardAvailable, terug, &QToolButton::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, vooruit, &QToolButton::setEnabled);

    auto* balk = new QHBoxLayout;
    balk->setContentsMargins(6, 4, 6, 4);
    balk->addWidget(inhoud);
    balk->addWidget(terug);
    balk->addWidget(vooruit);
    balk->addStretch();

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    hoofd->setSpacing(0);
    hoofd->addLayout(balk);
    hoofd->addWidget(FBrowser, 1);
}

void THelpForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString THelpForm::OnderwerpAdres(int onderwerp)
{
    return QStringLiteral("qrc:/help/%1.html").arg(onderwerp);
}

void THelpForm::OnderwerpTonen(int onderwerp)
{
    HelpBronnenRegistreren();
    // The check uses the ":" resource path rather than the qrc URL, so an unknown number such as
    // 999 shows topic 20 instead of an empty page.
    const bool bestaat = QFile::exists(QStringLiteral(":/help/%1.html").arg(onderwerp));
    FBrowser->setSource(QUrl(OnderwerpAdres(bestaat ? onderwerp : InhoudOnderwerp)));
}

int THelpForm::HuidigOnderwerp() const
{
    // For "qrc:/help/60.html" the file name "60.html" gives the section "60", so the result is 60;
    // a source without a number gives 0.
    return FBrowser->source().fileName().section(QLatin1Char('.'), 0, 0).toInt();
}
