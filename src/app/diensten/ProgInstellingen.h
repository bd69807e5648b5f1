#pragma once

#include <QString>

#include <vector>

class QWidget;

// A count column's destination as last confirmed in "Telling inlezen", by
// its header: stream 1..12 (0: nowhere) and the name of its vehicle class.
struct OnthoudenTellingKolom {
    QString Kop;
    int Stroom = 0;
    QString Klasse;

    bool operator==(const OnthoudenTellingKolom&) const = default;
};

// A class's pae factor as the user changed it, in hundredths.
struct OnthoudenPaeFactor {
    QString Klasse;
    int PaeHonderdsten = 100;

    bool operator==(const OnthoudenPaeFactor&) const = default;
};

// The user's preferences, read once at start-up and written once at the end.
struct ProgrammaInstellingenRecord {
    QString FontName;  // "Segoe UI" when installed, else "Arial"
    int FontSize = 11;
    int LineWidth = 1;
    QString PathToPelvaro;   // a pelvaro found on PATH, else empty
    int InterfaceTheme = 1;  // 1 follow the desktop, 2 light, 3 dark
    bool CheckForUpdates = true;
    QString CheckForUpdatesDate;
    QString CheckForUpdatesVersion;
    bool MainWindowMaximized = false;
    int MainWindowLeft = 0;
    int MainWindowTop = 0;
    int MainWindowWidth = 0;
    int MainWindowHeight = 0;
    // Written in a section of their own, and only once there is a mapping.
    std::vector<OnthoudenTellingKolom> TellingKolommen;
    std::vector<OnthoudenPaeFactor> TellingPaeFactoren;

    bool operator==(const ProgrammaInstellingenRecord&) const = default;
};

ProgrammaInstellingenRecord& ProgrammaInstellingen();

// Applies the theme of the settings (Thema::ThemaToepassen); InterfaceTheme
// keeps what remains of it (1 where dark mode is not possible). True when
// dark mode was switched on now: the caller closes its report windows.
bool ThemaVolgensInstellingen();

// The file name of the program Pelvaro.
QString PelvaroProgramma();

// $XDG_CONFIG_HOME/Vandrelo/Vandrelo.ini
QString InstellingenBestand();

// Defaults, then whatever the settings file holds; a bad value is shown in
// a message. Only a regular file of at most 64 KiB is read. Any other file
// under that name (too large, unreadable, a folder, a FIFO) leaves the
// defaults and is kept aside as "Vandrelo.ini.onleesbaar", with one
// message; where it cannot be moved, this run saves no settings over it.
// A missing file leaves the defaults silently.
void InstellingenOphalen();

// Reads as InstellingenOphalen does, without a window and without moving a
// file: returns the message of a bad value, or an empty text.
QString InstellingenLezen();

// Writes the settings and the main window's current place, never more than
// the reader takes (the count mapping is left out, then a text too long for
// the file is written as its default); false when nothing was written: after the message when the file
// cannot be written, silently over a file kept in place at the start.
bool InstellingenOpslaan(const QWidget& hoofdVenster);
