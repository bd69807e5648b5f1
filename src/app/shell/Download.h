#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>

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
    struct Grenzen {
        std::chrono::milliseconds tijdslimiet{30000};  // for the whole answer
        qint64 grootsteAntwoord = 64 * 1024;           // bytes
    };

    // `userAgentAddition` is appended to the client's user-agent text after a blank.
    TDownload(QNetworkAccessManager& netwerk, const QUrl& adres, const QString& userAgentAddition, Grenzen grenzen,
              QObject* ouder = nullptr);

    void Starten();

    static QByteArray UserAgent(const QString& userAgentAddition);

signals:
    // `gelukt` when `inhoud` is the whole body of a successful answer.
    void Klaar(bool gelukt, const QByteArray& inhoud);

private:
    void GegevensLezen();
    void Afgelopen();

    QNetworkAccessManager& FNetwerk;
    QUrl FURL;
    QString FUserAgentAddition;
    Grenzen FGrenzen;
    QNetworkReply* FReply = nullptr;
    QTimer* FTijdslimiet = nullptr;
    QByteArray FInhoud;
    bool FTeGroot = false;
};
