/*
 * Tests the help window: each topic number shows its own titled page in the shared style. An
 * unknown topic falls back to the contents page, and every link in a page points to an existing
 * page. HelpTonen reuses one help window as a child of the given parent, and Escape in the page
 * closes it. A file-URL handler catches the address that LeesMijOpenen hands to the desktop, so
 * nothing is actually opened.
 */
#include "AdresVanger.h"
#include "diensten/Eu.h"
#include "diensten/Help.h"
#include "diensten/HelpForm.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// Each number has a page in the resources as :/help/<number>.html.
const QList<int> Onderwerpen = {20, 40, 60, 80, 100, 160, 180, 200};

TEST(Help, ElkOnderwerpOpentZijnEigenPagina)
{
    THelpForm help;
    QSet<QString> titels;
    for (int onderwerp : Onderwerpen) {
        SCOPED_TRACE(onderwerp);
        help.OnderwerpTonen(onderwerp);
        EXPECT_EQ(help.HuidigOnderwerp(), onderwerp);
        const QString titel = help.findChild<QTextBrowser*>("HelpBrowser")->documentTitle();
        EXPECT_FALSE(titel.isEmpty());
        titels.insert(titel);
    }
    // As many distinct titles as topics, so no two topics show the same page.
    EXPECT_EQ(titels.size(), Onderwerpen.size());
}

TEST(Help, ElkOnderwerpKrijgtDeGedeeldeOpmaak)
{
    THelpForm help;
    for (int onderwerp : Onderwerpen) {
        SCOPED_TRACE(onderwerp);
        help.OnderwerpTonen(onderwerp);
        const QTextDocument* document = help.findChild<QTextBrowser*>("HelpBrowser")->document();
        const QTextCharFormat kop = document->begin().charFormat();
        // The first block of each page is its heading; it must have the colour from the shared
        // stylesheet.
        EXPECT_EQ(kop.foreground().color(), QColor(0x00, 0x78, 0xD7)) << "the heading colour of stijl.css";
    }
}

TEST(Help, OnbekendOnderwerpToontDeInhoud)
{
    THelpForm help;
    help.OnderwerpTonen(999);
    // Topic 999 has no page, so the window shows topic 20, the contents.
    EXPECT_EQ(help.HuidigOnderwerp(), 20);
}

TEST(Help, KoppelingenWijzenNaarBestaandeOnderwerpen)
{
    THelpForm help;  // registers the topics
    const QRegularExpression koppeling(QStringLiteral("href=\"([^\"]+)\""));
    for (int onderwerp : Onderwerpen) {
        QFile pagina(QStringLiteral(":/help/%1.html").arg(onderwerp));
        ASSERT_TRUE(pagina.open(QIODevice::ReadOnly)) << onderwerp;
        const QString tekst = QString::fromUtf8(pagina.readAll());
        // Every href is resolved relative to :/help/ and must exist as a resource.
        for (const QRegularExpressionMatch& treffer : koppeling.globalMatch(tekst))
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + treffer.captured(1)))
                << onderwerp << " -> " << treffer.captured(1).toStdString();
    }
}

TEST(Help, HelpTonenHergebruiktEenVenster)
{
    QWidget hoofd;
    HelpTonen(80, &hoofd);
    HelpTonen(160, &hoofd);
    const QList<THelpForm*> vensters = hoofd.findChildren<THelpForm*>();
    // The second call reused the first window and only switched its topic to 160.
    ASSERT_EQ(vensters.size(), 1);
    EXPECT_TRUE(vensters.first()->isVisible());
    EXPECT_EQ(vensters.first()->HuidigOnderwerp(), 160);
    vensters.first()->close();
}

// Escape in the page itself, where the focus is after a link or a scroll.
TEST(Help, EscapeSluitHetVenster)
{
    QWidget hoofd;
    HelpTonen(80, &hoofd);
    THelpForm* help = hoofd.findChild<THelpForm*>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    // The key goes to the browser, not the form, because that is where the focus is after
    // following a link or scrolling.
    QTest::keyClick(help->findChild<QTextBrowser*>("HelpBrowser"), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST(Help, LeesMijOpentHetBestandNaastHetProgramma)
{
    Eu::Initialiseren();
    AdresVanger vanger;
    // The handler is global to the application, so it is removed right after the call and later
    // tests are not affected.
    QDesktopServices::setUrlHandler("file", &vanger, "Openen");
    LeesMijOpenen();
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(vanger.adressen.size(), 1);
    EXPECT_EQ(vanger.adressen.first(), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/LeesMij.txt"));
}

}  // namespace
