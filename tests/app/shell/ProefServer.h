/*
 * HTTP test server on the loopback address. It collects each request until the blank line that
 * ends its headers, records it, and then acts as the test chose: write the stored answer and
 * close, close without a word, or keep the connection open and stay silent. All connections share
 * one behaviour, which starts as silence, so a test sets an answer or a behaviour before the code
 * under test connects. Adres gives the update URL on the bound port; Verzoeken lists the raw
 * requests in the order they arrived.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

// A small HTTP server on 127.0.0.1 that answers every request in one way
// chosen by the test and keeps what it was asked.
class ProefServer : public QTcpServer {
public:
    enum class Gedrag { Antwoorden, Sluiten, Zwijgen };

    ProefServer()
    {
        // No port is given, so the system picks a free one, which serverPort() reports later.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, &ProefServer::Verbonden);
    }

    // A complete HTTP answer with this status and body.
    void Antwoord(const QByteArray& body, int status = 200, const QByteArray& reden = "OK")
    {
        RuwAntwoord("HTTP/1.1 " + QByteArray::number(status) + ' ' + reden +
                    "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body);
    }
    void RuwAntwoord(const QByteArray& bytes)
    {
        FGedrag = Gedrag::Antwoorden;
        FAntwoord = bytes;
    }
    void ZetGedrag(Gedrag gedrag) { FGedrag = gedrag; }

    QString Adres() const { return QStringLiteral("http://127.0.0.1:%1/upd/vdl/").arg(serverPort()); }
    const QList<QByteArray>& Verzoeken() const { return FVerzoeken; }

private:
    void Verbonden()
    {
        while (QTcpSocket* socket = nextPendingConnection()) {
            // Each socket deletes itself once the peer has disconnected.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Partial reads collect per socket until the header terminator arrives; a body
                // after the headers is not waited for.
                QByteArray& verzoek = FGelezen[socket];
                verzoek += socket->readAll();
                if (!verzoek.contains("\r\n\r\n"))
                    return;
                FVerzoeken.append(FGelezen.take(socket));
                if (FGedrag == Gedrag::Zwijgen)
                    return;
                if (FGedrag == Gedrag::Antwoorden)
                    socket->write(FAntwoord);
                socket->disconnectFromHost();
            });
        }
    }

    Gedrag FGedrag = Gedrag::Zwijgen;
    QByteArray FAntwoord;
    QList<QByteArray> FVerzoeken;
    QHash<QTcpSocket*, QByteArray> FGelezen;
};
