// Writes what the program shows of projects as text, so that two builds can
// be compared line by line: per project and per module the dialog as it
// opens (its controls page by page, where they stand, what they hold), the
// sketch it draws, the report page composed for export and for a printer
// (every record of the display list, in order) and the messages shown on
// the way. The windows are the program's own, reached as a user reaches
// them: the project opened in the main window, each dialog through its
// action and confirmed with OK.
//
//     tekenlijst_dump UITMAP PROJECT.vdl [...]
//
// Runs on the offscreen platform with a settings folder of its own.

#include "model/Project.h"
#include "report/RapportBeheer.h"
#include "report/SchetsBeeld.h"
#include "shell/HoofdForm.h"
#include "toolkit/EVcl.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

struct Dialoog {
    const char* actie;
    const char* naam;
};

const Dialoog Dialogen[] = {
    {"ActionModuleSlop", "Slop"},
    {"ActionModuleHarders", "Harders"},
    {"ActionModuleBrilonStuwe", "Brilon"},
    {"ActionModuleAkcelik", "Akcelik"},
    {"ActionModuleOversteekbaarheid", "Oversteekbaarheid"},
    {"ActionProjectGroeigevoeligheid", "Groeigevoeligheid"},
};

void Schrijven(const QString& pad, const QString& tekst)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "Kan %s niet schrijven\n", qPrintable(pad));
        std::exit(1);
    }
    bestand.write(tekst.toUtf8());
}

QString Inhoud(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return QStringLiteral("%1 [%2]").arg(combo->currentIndex()).arg(items.join(QLatin1Char('|')));
    }
    if (const auto* knop = qobject_cast<const QAbstractButton*>(w))
        return knop->text() + (knop->isCheckable() ? (knop->isChecked() ? " (aan)" : " (uit)") : "") +
               (knop->toolTip().isEmpty() ? QString() : " tip=" + knop->toolTip());
    if (const auto* groep = qobject_cast<const QGroupBox*>(w))
        return groep->title();
    if (const auto* tabel = qobject_cast<const QTableWidget*>(w)) {
        QStringList cellen;
        for (int r = 0; r < tabel->rowCount(); ++r)
            for (int k = 0; k < tabel->columnCount(); ++k)
                cellen << (tabel->item(r, k) ? tabel->item(r, k)->text() : QString());
        return cellen.join(QLatin1Char('|'));
    }
    return {};
}

// Every visible widget that has a name or shows a text, with its place in
// the dialog: the page structure in between does not matter, what the user
// sees does.
void WidgetsSchrijven(QTextStream& uit, QWidget* dialoog)
{
    uit << "venster " << dialoog->objectName() << ' ' << dialoog->width() << 'x' << dialoog->height() << " \""
        << dialoog->windowTitle() << "\"\n";
    for (QWidget* w : dialoog->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QString inhoud = Inhoud(w);
        if (w->objectName().isEmpty() && inhoud.isEmpty())
            continue;
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QPoint plaats = w->mapTo(dialoog, QPoint(0, 0));
        uit << w->metaObject()->className() << ' ' << w->objectName() << " @" << plaats.x() << ',' << plaats.y() << ' '
            << w->width() << 'x' << w->height() << (w->isEnabled() ? "" : " uit") << " \"" << inhoud << "\"\n";
    }
}

QString Meldingen(const QList<EVcl::Melding>& meldingen)
{
    QString tekst;
    for (const EVcl::Melding& m : meldingen)
        tekst += QStringLiteral("%1 \"%2\" \"%3\" \"%4\" [%5]\n")
                     .arg(m.soort)
                     .arg(m.caption, m.title, m.msg, m.knoppen.join(QLatin1Char('|')));
    return tekst;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "Gebruik: tekenlijst_dump UITMAP PROJECT.vdl [...]\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir instellingen;
    qputenv("XDG_CONFIG_HOME", instellingen.path().toUtf8());
    qputenv("XDG_CACHE_HOME", instellingen.path().toUtf8());
    QApplication app(argc, argv);
    const QDir uitMap(QString::fromLocal8Bit(argv[1]));

    QList<EVcl::Melding> meldingen;
    EVcl::ZetAntwoorder([&meldingen](const EVcl::Melding& melding) {
        meldingen.append(melding);
        return int(EVcl::MrOk);
    });

    THoofdForm hoofd({argv[0]});
    for (int i = 2; i < argc; ++i) {
        const QString project = QString::fromLocal8Bit(argv[i]);
        const QString map = uitMap.filePath(QFileInfo(project).completeBaseName());
        QDir().mkpath(map);
        meldingen.clear();
        if (!hoofd.Levensloop().ProjectBestandOpenen(std::string(argv[i]))) {
            std::fprintf(stderr, "Kan %s niet openen\n", argv[i]);
            return 1;
        }
        Schrijven(map + "/openen.meldingen.txt", Meldingen(meldingen));

        for (const Dialoog& d : Dialogen) {
            meldingen.clear();
            QString widgets;
            QString schets;
            // The dialog is modal: looked at page by page while it is open, then confirmed.
            QTimer::singleShot(0, [&] {
                auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialoog) {
                    std::fprintf(stderr, "Geen dialoog voor %s\n", d.actie);
                    std::exit(1);
                }
                QTextStream uit(&widgets);
                for (const SchetsBeeld* beeld : dialoog->findChildren<SchetsBeeld*>())
                    schets += QString::fromStdString(beeld->Tekening().Tekst());
                if (auto* paginas = dialoog->findChild<QTabWidget*>(QStringLiteral("PageControl1"))) {
                    for (int p = 0; p < paginas->count(); ++p) {
                        paginas->setCurrentIndex(p);
                        QCoreApplication::processEvents();
                        uit << "pagina " << p << ' ' << paginas->tabText(p) << '\n';
                        WidgetsSchrijven(uit, dialoog);
                    }
                } else {
                    QCoreApplication::processEvents();
                    WidgetsSchrijven(uit, dialoog);
                }
                dialoog->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            });
            hoofd.Actie(d.actie)->trigger();

            RapportBeheer& rapport = hoofd.Rapport();
            QString pagina;
            for (const auto& [doel, breedte, hoogte] :
                 {std::tuple{vdl::TekenDoel::Export, 800, 1131}, std::tuple{vdl::TekenDoel::Printer, 4961, 7016}}) {
                if (!rapport.TekstOpRapport(doel, breedte, hoogte)) {
                    std::fprintf(stderr, "Geen rapport voor %s\n", d.naam);
                    return 1;
                }
                pagina += QStringLiteral("pagina %1x%2\n").arg(breedte).arg(hoogte) +
                          QString::fromStdString(rapport.RapportMetafile().Tekst()) + QStringLiteral("schets\n") +
                          QString::fromStdString(rapport.TekeningMetafile().Tekst());
            }
            const QString basis = map + '/' + d.naam;
            Schrijven(basis + ".dialoog.txt", widgets);
            Schrijven(basis + ".schets.txt", schets);
            Schrijven(basis + ".rapport.txt", pagina);
            Schrijven(basis + ".meldingen.txt", Meldingen(meldingen));
        }
    }
    EVcl::ZetAntwoorder({});
    Document().BestandGewijzigd = false;
    return 0;
}
