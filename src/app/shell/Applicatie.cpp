/*
 * Process-wide setup of the Qt application: name, window icon, style and Qt's Dutch translation.
 * QtVertalingLaden installs its translator at most once and keeps it in a static, so a later call
 * returns true without loading again.
 */
#include "shell/Applicatie.h"

#include "diensten/Eu.h"
#include "model/ProjectData.h"
#include "toolkit/Iconen.h"
#include "toolkit/Thema.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void ApplicatieInrichten()
{
    QApplication::setApplicationName(QString::fromUtf8(vdl::ApplicatieNaam));
    QApplication::setWindowIcon(Iconen::ProgrammaIcoon());
    // The desktop's own file dialogs follow its language, not the program's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    Thema::StijlInstellen();
    QtVertalingLaden();
}

bool QtVertalingLaden()
{
    static QTranslator* vertaling = nullptr;
    if (vertaling)
        return true;
    auto* nieuw = new QTranslator(QCoreApplication::instance());
    const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!nieuw->load(QStringLiteral("qtbase_nl"), map) || !QCoreApplication::installTranslator(nieuw)) {
        Eu::Log(QStringLiteral("Geen Nederlandse vertaling van Qt in ") + map);
        // A translator that failed to load or install is deleted and the static stays null, so a
        // later call tries again.
        delete nieuw;
        return false;
    }
    vertaling = nieuw;
    return true;
}
