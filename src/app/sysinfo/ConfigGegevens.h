#pragma once

#include "sysinfo/SysteemFeiten.h"

#include <QList>
#include <QString>

#include <array>

class QWidget;

// The support list: facts about the program, its folders and drives, the
// system, the screen and the printer, as key/value rows in a fixed order.
struct ConfigRij {
    QString Sleutel;
    QString Waarde;
};

// What the main window hands over.
struct ConfigInvoer {
    QString ApplicatieNaam;
    std::array<int, 4> Versie{};  // major, minor, release, build
    QString ProductVersie;
    QString ProgrammaMap;  // the program's folder, ending with "/"
    QString ConfigMap;     // the folder of the settings file
    QString Lettertype;    // the main window's font as "<name>, <size>"
};

// Gathers the rows group by group. A group that fails shows an error with
// the group's name and the list goes on with the next group. `venster` is
// the window whose screen counts.
QList<ConfigRij> ConfigGegevensVerzamelen(const ConfigInvoer& invoer, const QWidget* venster,
                                          const SysteemFeiten::Bronnen& bronnen = {});

// "*Start", one "key=value" line a row, "*End".
QString ConfigTekst(const QList<ConfigRij>& rijen);
