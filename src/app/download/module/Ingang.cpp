/*
 * Exports the module's entry: it builds a TDownload under the caller's parent, forwards its Klaar
 * signal to the callback, and starts the request.
 */
#include "Download.h"

#include <type_traits>
#include <utility>

// The one symbol the program looks up, of the type DownloadModule::Starter.
extern "C" Q_DECL_EXPORT void VandreloDownloadStarten(const DownloadModule::Verzoek& verzoek, QObject* ouder,
                                                      DownloadModule::Klaar klaar)
{
    auto* download = new TDownload(verzoek, ouder);
    QObject::connect(download, &TDownload::Klaar, download,
                     [klaar = std::move(klaar)](bool gelukt, const QByteArray& inhoud) { klaar(gelukt, inhoud); });
    download->Starten();
}

// Stops the build if the export's signature ever differs from Starter.
static_assert(std::is_same_v<decltype(&VandreloDownloadStarten), DownloadModule::Starter>);
