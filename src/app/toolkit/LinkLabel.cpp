/*
 * Styles a label as an underlined link with a hand cursor and opens its stored address when a left
 * click is released over it.
 */
#include "toolkit/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

TLinkLabel::TLinkLabel(QWidget* ouder) : QLabel(ouder)
{
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
    QFont onderstreept = font();
    onderstreept.setUnderline(true);
    setFont(onderstreept);
}

void TLinkLabel::ZetAdres(const QString& tekst, const QUrl& adres)
{
    setText(tekst);
    FAdres = adres;
    setToolTip(adres.toString());
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label before release opens nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // An invalid address opens nothing.
    if (FAdres.isValid())
        QDesktopServices::openUrl(FAdres);
}
