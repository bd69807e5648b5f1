#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>
#include <vector>

class QWidget;

// Shared helpers: folders, the diagnostic log, the command-line file and
// small conversions. They swallow failures and return a neutral result.
namespace Eu {

// At the very start, before Qt: a TMPDIR that names no folder is dropped,
// so that Qt and the programs started from here use the system's.
void TmpdirControleren();
void Initialiseren();  // before any window: folders, log switch
void Finaliseren();    // after the last window
// A line in "EslLog.zzz" of the user's own folder (PriveMap), only when that
// file was there at Initialiseren.
void Log(const QString& bericht);

// Folder texts end with "/".
QString TempMap();  // TMPDIR when it names a folder, else /tmp
QString ProgrammaMap();
QString ProgrammaPad();
QString AppDataMap();  // $XDG_CONFIG_HOME, else ~/.config
QString MetSlash(const QString& map);

// A file that comes with the program ("LeesMij.txt"): next to the program
// first (the build folder, a copied program folder), else in the installed
// data folder beside the program's folder (<prefix>/share/vandrelo for
// <prefix>/bin). Where neither holds it, the name next to the program.
QString MeegeleverdBestand(const QString& programmaMap, const QString& naam);

// The project file named on the command line (blanks inside a name need
// no quotes); empty when there is none. Arguments and name are bytes as the
// system gives them, so a name that is no UTF-8 still opens.
std::string CommandLineFile(const std::vector<std::string>& argumenten);

bool HerstelVensterPlaats(QWidget& venster, bool gemaximaliseerd, int links, int boven, int breedte, int hoogte);

bool KopieerNaarMap(const QString& vanMap, const QString& naarMap, const QString& bestandsNaam);
bool TekstNaarBool(const QString& tekst, bool standaard);
QString BoolNaarTekst(bool waarde);
int TekstNaarIntOfStandaard(const QString& tekst, int standaard);
qint64 BestandsGrootte(const QString& pad);

}  // namespace Eu
