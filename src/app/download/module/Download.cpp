/*
 * Runs one GET for the module's entry. Starten sends the request and arms a single-shot timer that
 * aborts the reply. readyRead gathers the body up to the size limit, and finished reports once and
 * then deletes the object.
 */
#include "Download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

bool IsSucces(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

}  // namespace

TDownload::TDownload(const DownloadModule::Verzoek& verzoek, QObject* ouder)
    : QObject(ouder), FVerzoek(verzoek), FNetwerk(new QNetworkAccessManager(this))
{}

void TDownload::Starten()
{
    QNetworkRequest verzoek(FVerzoek.adres);
    verzoek.setHeader(QNetworkRequest::UserAgentHeader, FVerzoek.userAgent);
    FReply = FNetwerk->get(verzoek);
    connect(FReply, &QNetworkReply::readyRead, this, &TDownload::GegevensLezen);
    connect(FReply, &QNetworkReply::finished, this, &TDownload::Afgelopen);

    FTijdslimiet = new QTimer(this);
    FTijdslimiet->setSingleShot(true);
    connect(FTijdslimiet, &QTimer::timeout, FReply, &QNetworkReply::abort);
    FTijdslimiet->start(FVerzoek.grenzen.tijdslimiet);
}

void TDownload::GegevensLezen()
{
    if (FTeGroot || !FReply->isOpen())
        return;
    const qint64 grootste = FVerzoek.grenzen.grootsteAntwoord;
    // Reads at most one byte past the limit, so an oversized body shows without buffering more:
    // with a 65536-byte limit and 65000 held, up to 537 bytes are read.
    FInhoud += FReply->read(grootste + 1 - FInhoud.size());
    if (FInhoud.size() > grootste) {
        FTeGroot = true;
        FReply->abort();
    }
}

void TDownload::Afgelopen()
{
    FTijdslimiet->stop();
    // Picks up bytes still buffered when finished arrives; a reply aborted by the timer or the
    // size check fails through its error.
    GegevensLezen();
    const bool gelukt = !FTeGroot && IsSucces(*FReply);
    FReply->deleteLater();
    emit Klaar(gelukt, gelukt ? FInhoud : QByteArray());
    deleteLater();
}
