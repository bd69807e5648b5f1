#pragma once

#include <QLabel>
#include <QUrl>

// A web address shown as a link: the link colour of the theme, underlined,
// a hand cursor, and a click opens the address in the desktop's browser.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* ouder = nullptr);

    void ZetAdres(const QString& tekst, const QUrl& adres);
    QUrl Adres() const { return FAdres; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl FAdres;
};
