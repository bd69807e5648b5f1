/*
 * Writes the Pelvaro exchange file to the temporary folder, starts the program set in the program
 * settings with that file as its only argument, and removes the file again once the program has
 * had time to read it. The wait runs through a hook that ZetPelvaroUitstel can set; with none set,
 * a Qt single-shot timer on the application object runs it. A write that stops partway removes the
 * file and shows a message. A static counter lets only the newest export's delayed removal take
 * effect.
 */
#include "harders/PelvaroExport.h"

#include "model/ProjectData.h"
#include "shell/Eu.h"
#include "shell/ProgInstellingen.h"
#include "toolkit/EVcl.h"
#include "toolkit/WachtCursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTimer>

namespace {

constexpr std::chrono::milliseconds LeesTijd{3000};  // Pelvaro has read the file by then

PelvaroUitstel& Uitstel()
{
    static PelvaroUitstel uitstel;
    return uitstel;
}

// An empty hook, which is what the static holds until ZetPelvaroUitstel sets one, falls back to
// QTimer; a set hook gets the wait and the callback and itself decides when `daarna` runs.
void Wachten(std::chrono::milliseconds wachttijd, std::function<void()> daarna)
{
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

Schrijven BestandSchrijven(const QString& pad, const std::string& inhoud)
{
    QFile bestand(pad);
    // Truncate keeps the tail of a longer earlier export out of the new file.
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Schrijven::NietAangemaakt;
    const bool geschreven = bestand.write(inhoud.data(), qint64(inhoud.size())) == qint64(inhoud.size());
    bestand.close();
    // The error is read after close because close flushes; a short write or a failed flush both
    // give Afgebroken.
    return geschreven && bestand.error() == QFileDevice::NoError ? Schrijven::Gelukt : Schrijven::Afgebroken;
}

QString NietOpgeslagen(const QString& pad)
{
    return QStringLiteral("Kan bestand \"") + pad +
           QStringLiteral("\" niet opslaan. Mogelijk geen schrijfrechten of schijf is schrijfbeveiligd.");
}

}  // namespace

QString PelvaroUitwisselBestand()
{
    return Eu::TempMap() + QString::fromLatin1(vdl::PelvaroBestandsnaam);
}

void PelvaroExporteren(const std::array<std::string, vdl::PelvaroRegelAantal>& regels)
{
    // Only the deletion of the last export runs, so a second click within
    // the wait does not lose its file early.
    static unsigned exportNummer = 0;
    // Example: exports 1 and 2 start within 3000 ms; when export 1's wait ends, exportNummer is 2,
    // so the file stays for the program started by export 2.
    const unsigned ditNummer = ++exportNummer;
    const QString pad = PelvaroUitwisselBestand();

    Schrijven geschreven;
    {
        WachtCursor wacht;
        geschreven = BestandSchrijven(pad, vdl::PelvaroBestandsInhoud(regels));
    }
    if (geschreven == Schrijven::Afgebroken) {
        // A half-written file must reach neither Pelvaro nor the next run.
        QFile::remove(pad);
        Melding(NietOpgeslagen(pad));
        return;
    }
    if (geschreven == Schrijven::NietAangemaakt)
        Melding(NietOpgeslagen(pad));

    const QString programma = ProgrammaInstellingen().PathToPelvaro;
    // An empty program path is never started; that case and a failed start both show the message
    // and remove the file below.
    if (!programma.isEmpty() && QProcess::startDetached(programma, {pad})) {
        Wachten(LeesTijd, [pad, ditNummer] {
            if (ditNummer == exportNummer)
                QFile::remove(pad);
        });
        return;
    }
    Melding(QStringLiteral("Kan programma \"") + programma +
            QStringLiteral("\" niet starten. Controleer de \"Programma-instellingen\" in het menu \"Extra\"."));
    QFile::remove(pad);
}

void ZetPelvaroUitstel(PelvaroUitstel uitstel)
{
    Uitstel() = std::move(uitstel);
}
