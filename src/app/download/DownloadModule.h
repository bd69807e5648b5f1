#pragma once

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <functional>

class QObject;

// The network code is a module of its own, loaded at the first download:
// a session without an update check never maps the network libraries.
namespace DownloadModule {

struct Grenzen {
    std::chrono::milliseconds tijdslimiet{30000};  // for the whole answer
    qint64 grootsteAntwoord = 64 * 1024;           // bytes
};

struct Verzoek {
    QUrl adres;
    QByteArray userAgent;
    Grenzen grenzen;
};

// `gelukt` when `inhoud` is the whole body of a successful answer.
using Klaar = std::function<void(bool gelukt, const QByteArray& inhoud)>;

// The module's entry: one GET in the background, a child of `ouder`, that
// calls `klaar` once unless `ouder` is deleted first.
using Starter = void (*)(const Verzoek& verzoek, QObject* ouder, Klaar klaar);
inline constexpr const char* StarterNaam = "VandreloDownloadStarten";
inline constexpr const char* BestandsNaam = "vandrelo-download.so";

// The entry of the module next to the program (a build) or in the installed
// module folder; null when neither loads, and then nothing is downloaded.
Starter Laden();

// What the client calls itself, with the program's addition after a blank.
QByteArray UserAgent(const QString& userAgentAddition);

}  // namespace DownloadModule
