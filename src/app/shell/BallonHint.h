#pragma once

#include <QFrame>

class QLabel;
class QTimer;

// A small note with a bold title that points at a button and hides itself
// after a while. Unlike a tool tip it stays when the mouse moves.
class TBallonHint : public QFrame {
    Q_OBJECT
public:
    explicit TBallonHint(QWidget* ouder);

    void Tonen(QWidget* bij, const QString& titel, int duurMs);

    QString Titel() const;

private:
    QLabel* FTitel;
    QTimer* FVerbergTimer;
};
