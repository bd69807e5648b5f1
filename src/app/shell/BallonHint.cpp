/*
 * Frameless tool-tip window with a bold title that Tonen places centred under a widget and shows,
 * and that a single-shot timer hides after the given time.
 */
#include "shell/BallonHint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

TBallonHint::TBallonHint(QWidget* ouder) : QFrame(ouder, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("BallonHint"));
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);

    FTitel = new QLabel(this);
    FTitel->setObjectName(QStringLiteral("BallonTitel"));
    FTitel->setForegroundRole(QPalette::ToolTipText);
    QFont vet = FTitel->font();
    vet.setBold(true);
    FTitel->setFont(vet);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(FTitel);

    FVerbergTimer = new QTimer(this);
    FVerbergTimer->setSingleShot(true);
    connect(FVerbergTimer, &QTimer::timeout, this, &QWidget::hide);
}

void TBallonHint::Tonen(QWidget* bij, const QString& titel, int duurMs)
{
    FTitel->setText(titel);
    // Resized to the new title first, so width() below is the width used for centring.
    adjustSize();
    // Below the middle of the button, as a balloon points up at it.
    const QPoint punt = bij->mapToGlobal(QPoint(bij->width() / 2, bij->height()));
    // A button 80 wide at global x 100 gives a point at x 140; a note 120 wide then starts at x
    // 80.
    move(punt.x() - width() / 2, punt.y() + 2);
    show();
    raise();
    // Starting a running timer restarts it, so a new note gets its full time.
    FVerbergTimer->start(duurMs);
}

QString TBallonHint::Titel() const
{
    return FTitel->text();
}
