/*
 * One HTTP GET that collects the body up to a size limit and reports the result once through
 * Klaar. Starten sends the request and arms a single-shot timer that aborts the reply;
 * GegevensLezen appends data as it arrives and aborts once more than grootsteAntwoord bytes are
 * held; Afgelopen reads what is left and reports success only for a 2xx status with no error and
 * no overflow. After Klaar the object deletes itself.
 */
#include "shell/Download.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// What the client calls itself before the program's addition.
const QByteArray StandaardUserAgent = QByteArrayLiteral("Mozilla/5.0");

bool IsSucces(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without an HTTP status gives 0 and fails.
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

}  // namespace

TDownload::TDownload(QNetworkAccessManager& netwerk, const QUrl& adres, const QString& userAgentAddition,
                     Grenzen grenzen, QObject* ouder)
    : QObject(ouder), FNetwerk(netwerk), FURL(adres), FUserAgentAddition(userAgentAddition), FGrenzen(grenzen)
{}

QByteArray TDownload::UserAgent(const QString& userAgentAddition)
{
    if (userAgentAddition.isEmpty())
        return StandaardUserAgent;
    return StandaardUserAgent + ' ' + userAgentAddition.toUtf8();
}

void TDownload::Starten()
{
    QNetworkRequest verzoek(FURL);
    verzoek.setHeader(QNetworkRequest::UserAgentHeader, UserAgent(FUserAgentAddition));
    FReply = FNetwerk.get(verzoek);
    connect(FReply, &QNetworkReply::readyRead, this, &TDownload::GegevensLezen);
    connect(FReply, &QNetworkReply::finished, this, &TDownload::Afgelopen);

    FTijdslimiet = new QTimer(this);
    FTijdslimiet->setSingleShot(true);
    connect(FTijdslimiet, &QTimer::timeout, FReply, &QNetworkReply::abort);
    FTijdslimiet->start(FGrenzen.tijdslimiet);
}

void TDownload::GegevensLezen()
{
    if (FTeGroot || !FReply->isOpen())
        return;
    // Reads at most one byte past the limit: with a limit of 100 and 90 held it asks for 11,
    // enough to detect overflow.
    FInhoud += FReply->read(FGrenzen.grootsteAntwoord + 1 - FInhoud.size());
    if (FInhoud.size() > FGrenzen.grootsteAntwoord) {
        FTeGroot = true;
        FReply->abort();
    }
}

void TDownload::Afgelopen()
{
    FTijdslimiet->stop();
    GegevensLezen();
    const bool gelukt = !FTeGroot && IsSucces(*FReply);
    FReply->deleteLater();
    // A failure hands over an empty array, never a partial body.
    emit Klaar(gelukt, gelukt ? FInhoud : QByteArray());
    deleteLater();
}
