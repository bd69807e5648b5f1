/*
 * Writes the export lines to a file in a new private folder, starts the configured program on that
 * file and removes the file and folder after a delay. The delay goes through Uitstel(), a
 * function-local holder that ZetPelvaroUitstel replaces. Wachten uses that holder when it is set
 * and otherwise falls back to a single-shot timer on the application object. BestandSchrijven
 * returns one of three outcomes, so the caller can tell a file that was never made apart from one
 * left half written.
 */
#include "modules/PelvaroExport.h"

#include "diensten/PriveMap.h"
#include "diensten/ProgInstellingen.h"
#include "model/ProjectData.h"
#include "toolkit/EVcl.h"
#include "toolkit/WachtCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The wait between starting the program and calling opruimen.
constexpr std::chrono::milliseconds LeesTijd{3000};  // Pelvaro has read the file by then

PelvaroUitstel& Uitstel()
{
    static PelvaroUitstel uitstel;
    return uitstel;
}

void Wachten(std::chrono::milliseconds wachttijd, std::function<void()> daarna)
{
    // An empty std::function tests false, so clearing the holder brings back the application
    // timer.
    if (const PelvaroUitstel& uitstel = Uitstel())
        uitstel(wachttijd, std::move(daarna));
    else
        QTimer::singleShot(wachttijd, QCoreApplication::instance(), std::move(daarna));
}

void Melding(const QString& tekst)
{
    EVcl::MesError(QString::fromUtf8(vdl::ApplicatieNaam), QString(), tekst, QStringLiteral("&OK"));
}

enum class Schrijven { Gelukt, NietAangemaakt, Afgebroken };

// Made new, never through a link or over a file that was there.
Schrijven BestandSchrijven(const QString& pad, const std::string& inhoud)
{
    // With O_EXCL the open fails if anything, a link included, already exists at pad.
    const int fd = PriveMap::OpenEigenBestand(pad, O_WRONLY | O_CREAT | O_EXCL);
    QFile bestand;
    if (fd < 0 || !bestand.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        // QFile takes over the descriptor only when its open succeeds, through AutoCloseHandle, so
        // on failure it is closed here.
        if (fd >= 0)
            ::close(fd);
        return Schrijven::NietAangemaakt;
    }
    // A short write counts as failure, as does an error reported once close has flushed the file.
    const bool geschreven = bestand.write(inhoud.data(), qint64(inhoud.size())) == qint64(inhoud.size());
    bestand.close();
    return geschreven && bestand.error() == QFileDevice::NoError ? Schrijven::Gelukt : Schrijven::Afgebroken;
}

QString NietOpgeslagen(const QString& pad)
{
    return QStringLiteral("Kan bestand \"") + pad +
           QStringLiteral("\" niet opslaan. Mogelijk geen schrijfrechten of schijf is schrijfbeveiligd.");
}

}  // namespace

void PelvaroExporteren(const std::array<std::string, vdl::PelvaroRegelAantal>& regels)
{
    // A folder of its own for each export: nobody can have made the file
    // first, and a second click within the wait leaves the first one alone.
    const QString map = PriveMap::NieuweSubmap(QStringLiteral("Pelvaro-"));
    // Without a subfolder the path is built in the preferred folder only for the message, and
    // nothing is written there.
    const QString pad = (map.isEmpty() ? PriveMap::VoorkeurMap() : map) + QString::fromLatin1(vdl::PelvaroBestandsnaam);
    // The lambda captures by value because the timer may run it after this function has returned.
    // With no subfolder it does nothing, since this export wrote no file.
    const auto opruimen = [map, pad] {
        if (map.isEmpty())
            return;
        QFile::remove(pad);
        QDir().rmdir(map);
    };

    Schrijven geschreven = Schrijven::NietAangemaakt;
    if (!map.isEmpty()) {
        WachtCursor wacht;
        geschreven = BestandSchrijven(pad, vdl::PelvaroBestandsInhoud(regels));
    }
    if (geschreven == Schrijven::Afgebroken) {
        // A half-written file must reach neither Pelvaro nor the next run.
        opruimen();
        Melding(NietOpgeslagen(pad));
        return;
    }
    // The message is shown, yet the program is still started with the path.
    if (geschreven == Schrijven::NietAangemaakt)
        Melding(NietOpgeslagen(pad));

    const QString programma = ProgrammaInstellingen().PathToPelvaro;
    // startDetached passes the path as the program's single argument.
    if (!programma.isEmpty() && QProcess::startDetached(programma, {pad})) {
        Wachten(LeesTijd, opruimen);
        return;
    }
    Melding(QStringLiteral("Kan programma \"") + programma +
            QStringLiteral("\" niet starten. Controleer de \"Programma-instellingen\" in het menu \"Extra\"."));
    // When the program did not start, nothing will read the file, so it goes at once.
    opruimen();
}

void ZetPelvaroUitstel(PelvaroUitstel uitstel)
{
    Uitstel() = std::move(uitstel);
}
