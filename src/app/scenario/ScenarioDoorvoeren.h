#pragma once

struct VensterKoppeling;

// What follows a change of the project's scenarios made in a window: the
// project is modified, and the actions and the selector show it; when
// another scenario became active, the module dialogs that exist load its
// demand. An open preview shows the change at once (the comparison page
// shows the names too).
void ScenarioWijzigingDoorvoeren(const VensterKoppeling& koppeling, bool andereVraag);
