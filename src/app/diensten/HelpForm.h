#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's help window: the help topics, compiled in as HTML, in a
// browser with back, forward and contents.
class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* ouder = nullptr);

    // Shows topic number onderwerp; an unknown number shows the contents.
    void OnderwerpTonen(int onderwerp);
    int HuidigOnderwerp() const;

    static QString OnderwerpAdres(int onderwerp);

protected:
    // Escape closes the window, as it does a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* FBrowser;
};
