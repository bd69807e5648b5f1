#include "download/DownloadModule.h"

#include "Installatie.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

namespace DownloadModule {

namespace {

Starter Zoeken()
{
    // Only beside the program or in its installed folder: never a path from
    // the environment or the working folder.
    const QString programmaMap = QCoreApplication::applicationDirPath();
    const QString bestand = QString::fromLatin1(BestandsNaam);
    for (const QString& map :
         {programmaMap, programmaMap + '/' + QString::fromUtf8(Installatie::ModuleMapVanafProgramma)}) {
        QLibrary module(map + '/' + bestand);
        if (auto starter = reinterpret_cast<Starter>(module.resolve(StarterNaam)))
            return starter;
    }
    return nullptr;
}

}  // namespace

Starter Laden()
{
    static const Starter starter = Zoeken();
    return starter;
}

QByteArray UserAgent(const QString& userAgentAddition)
{
    const QByteArray standaard = QByteArrayLiteral("Mozilla/5.0");
    if (userAgentAddition.isEmpty())
        return standaard;
    return standaard + ' ' + userAgentAddition.toUtf8();
}

}  // namespace DownloadModule
