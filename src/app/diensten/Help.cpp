#include "diensten/Help.h"

#include "diensten/Eu.h"
#include "diensten/HelpForm.h"
#include "toolkit/EenmaligVenster.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

void HelpTonen(int onderwerp, QWidget* ouder)
{
    // One help window for the run, reused like the program's other windows.
    // While a modal dialog runs, the window must belong to it, or the dialog
    // would block it.
    static EenmaligVenster<THelpForm> help;
    QWidget* eigenaar = QApplication::activeModalWidget();
    if (!eigenaar && ouder)
        eigenaar = ouder->window();
    THelpForm& venster = help.Geef([eigenaar] { return new THelpForm(eigenaar); });
    if (venster.parentWidget() != eigenaar)
        venster.setParent(eigenaar, venster.windowFlags());
    venster.OnderwerpTonen(onderwerp);
    venster.show();
    venster.raise();
    venster.activateWindow();
}

void LeesMijOpenen()
{
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(Eu::MeegeleverdBestand(Eu::ProgrammaMap(), QStringLiteral("LeesMij.txt"))));
}
