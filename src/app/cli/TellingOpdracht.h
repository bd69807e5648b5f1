#pragma once

#include <optional>
#include <string>

struct Aanroep;

// What only the whole line of --telling tells: the project file it needs.
// Moves the count file into the request. The message of a wrong call, or nothing.
std::optional<std::string> TellingControleren(Aanroep& aanroep);

// "vandrelo --telling TELLING --project PROJECT [...]": puts the count into
// the project as TellingInProject says, the project's reals written with
// the desktop's decimal separator as the program saves them. Returns the
// exit code.
int TellingOpdrachtUitvoeren(const Aanroep& aanroep);
