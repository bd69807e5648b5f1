#pragma once

#include "sysinfo/ConfigGegevens.h"

#include <QWidget>

class QPushButton;
class QTableWidget;
class ActieRegister;

// "Configuration info": the support list in a two-column grid, filled anew
// each time it opens, and copied to the clipboard on request. Its texts are
// English, for the support desk.
class TConfigGegevensForm : public QWidget {
    Q_OBJECT
public:
    static inline const QString Titel = QStringLiteral("Configuration info");

    explicit TConfigGegevensForm(QWidget* ouder = nullptr);

    // Fills and shows the window without waiting; with the marker file
    // "NoConfigurationInfo.wnd" next to the program only a message says
    // that the function is disabled.
    void ShowWindow(const ConfigInvoer& invoer);

    void CopyButtonClick();
    QList<ConfigRij> Rijen() const;

    // Hands the window to the main window's action "&Configuratiegegevens";
    // the window is made the first time it is asked for.
    static void KoppelAan(ActieRegister& acties);

private:
    void OpHoofdvensterZetten();
    void LijstVullen(const QList<ConfigRij>& rijen);

    QTableWidget* ValueListEditor1;
    QPushButton* CopyButton;
    QPushButton* Button1;
};
