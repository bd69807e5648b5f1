#pragma once

#include "download/DownloadModule.h"

#include <QByteArray>
#include <QObject>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One GET of a plain address in the background; the body stays in memory
// (no file: a name in a shared folder could be a link someone planted).
// Every failure is silent: no connection, an HTTP error, an answer that
// takes longer than the time limit or is larger than the size limit. The
// object deletes itself once it has reported.
class TDownload : public QObject {
    Q_OBJECT
public:
    TDownload(const DownloadModule::Verzoek& verzoek, QObject* ouder);

    void Starten();

signals:
    // `gelukt` when `inhoud` is the whole body of a successful answer.
    void Klaar(bool gelukt, const QByteArray& inhoud);

private:
    void GegevensLezen();
    void Afgelopen();

    DownloadModule::Verzoek FVerzoek;
    QNetworkAccessManager* FNetwerk;
    QNetworkReply* FReply = nullptr;
    QTimer* FTijdslimiet = nullptr;
    QByteArray FInhoud;
    bool FTeGroot = false;
};
