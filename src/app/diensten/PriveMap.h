#pragma once

#include <QString>

// The user's own folder for the files the program writes for itself (the
// diagnostic log, the Pelvaro exchange file). Nobody else may create or
// replace a file there, so a name in it cannot have been planted.
namespace PriveMap {

// The first of $XDG_CACHE_HOME/Vandrelo (default ~/.cache/Vandrelo),
// $XDG_RUNTIME_DIR/Vandrelo and <temporary folder>/Vandrelo-<uid> that is,
// or can be made into, a real folder (no link) of this user with mode 0700.
// A missing one is made; one of this user's own with other rights is set to
// 0700. Checked at every call; ends with "/"; empty when none qualifies.
QString Map();

// Where Map() would be when every folder can be made: for messages.
QString VoorkeurMap();

// A new folder of its own below Map(), mode 0700, named `voorvoegsel` and
// six random characters; ends with "/"; empty on failure.
QString NieuweSubmap(const QString& voorvoegsel);

// Opens `pad` with open(2) `vlaggen` (O_CREAT gives mode 0600), never
// through a link, and only when it is a regular file of this user; a FIFO
// or device never blocks the call. The descriptor, or -1.
int OpenEigenBestand(const QString& pad, int vlaggen);

}  // namespace PriveMap
