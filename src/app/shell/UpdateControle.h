#pragma once

#include "download/DownloadModule.h"
#include "toolkit/EenmaligVenster.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QTimer;
class TBallonHint;
class THoofdForm;
class TUpdatesForm;

// Asks the update server whether a newer build exists: once a day at
// start-up when the user allows it, and from the updates window. A newer
// build is announced in the status bar and with a balloon at the "Updates"
// button. The network never holds up the window and every failure is silent.
class TUpdateControle : public QObject {
    Q_OBJECT
public:
    // Takes over the action "&Updates" and the daily check of the main
    // window, whose child it becomes.
    explicit TUpdateControle(THoofdForm& hoofdForm);

    void CheckForUpdate();
    // Acts on the version in the update server's answer.
    void DownloadVerwerken(const QByteArray& antwoord);

    // A check runs from CheckForUpdate until DownloadVerwerken is done; a
    // second one meanwhile is not started.
    bool Bezig() const { return FBezig; }

    // http://<update server>/upd/vdl/, or VANDRELO_UPDATE_URL when set.
    static QUrl UpdateAdres();
    static QString UserAgentAddition();

    struct Tijden {
        int verwerkWachtMs = 2000;  // after the transfer, before the evaluation
        int ballonVertragingMs = 500;
        int ballonDuurMs = 3000;
        DownloadModule::Grenzen download;
    };
    void ZetTijden(const Tijden& tijden) { FTijden = tijden; }

    TUpdatesForm* UpdatesForm() const;  // null until first shown
    TBallonHint* BallonHint() const;    // null until first shown

private:
    void UpdatesTonen();
    void DownloadKlaar(bool gelukt, const QByteArray& antwoord);
    void UpdateAankondigen();
    void ShowBalloonTimerTimer();

    THoofdForm& FHoofdForm;
    Tijden FTijden;
    EenmaligVenster<TUpdatesForm> FUpdatesForm;
    EenmaligVenster<TBallonHint> FBallonHint;
    QTimer* ShowBalloonTimer;
    bool FBezig = false;
};
