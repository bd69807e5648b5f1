#pragma once

// What every window of the program shares, set once before the first one:
// the program's name, its icon on every window, its style, and Qt's own
// dialogs and menus (file dialogs, the context menu of an edit box) in Dutch.
void ApplicatieInrichten();

// Loads Qt's Dutch texts whatever the user's locale is; false when the
// translation is not installed (Qt then speaks English).
bool QtVertalingLaden();
