#pragma once

#include <QString>

class QWidget;

// The user's preferences, read once at start-up and written once at the end.
struct ProgrammaInstellingenRecord {
    QString FontName;  // "Segoe UI" when installed, else "Arial"
    int FontSize = 11;
    int LineWidth = 1;
    QString PathToPelvaro;  // a pelvaro found on PATH, else empty
    int InterfaceTheme = 1;  // 1 follow the desktop, 2 light, 3 dark
    bool CheckForUpdates = true;
    QString CheckForUpdatesDate;
    QString CheckForUpdatesVersion;
    bool MainWindowMaximized = false;
    int MainWindowLeft = 0;
    int MainWindowTop = 0;
    int MainWindowWidth = 0;
    int MainWindowHeight = 0;

    bool operator==(const ProgrammaInstellingenRecord&) const = default;
};

ProgrammaInstellingenRecord& ProgrammaInstellingen();

// The file name of the program Pelvaro.
QString PelvaroProgramma();

// $XDG_CONFIG_HOME/Vandrelo/Vandrelo.ini
QString InstellingenBestand();

// Defaults, then whatever the settings file holds; a bad value is shown in
// a message. Only a regular file of at most 64 KB is read: anything else
// leaves the defaults, silently, as a missing file does.
void InstellingenOphalen();

// The same without a window: returns the message, or an empty text.
QString InstellingenLezen();

// Writes the settings and the main window's current place; false (after the
// message) when the file cannot be written.
bool InstellingenOpslaan(const QWidget& hoofdVenster);
