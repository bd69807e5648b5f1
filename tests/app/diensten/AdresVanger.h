#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Catches what the desktop would open, so no browser or viewer starts.
class AdresVanger : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adressen;
public slots:
    void Openen(const QUrl& adres) { adressen.append(adres); }
};
