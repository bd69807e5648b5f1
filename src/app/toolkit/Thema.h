#pragma once

// Light by default; a dark Fusion palette when the settings or the desktop
// ask for it. Dark mode, once on, stays on for the rest of the run.
namespace Thema {

bool DonkerModusMogelijk();
bool DesktopWiltDonker();
bool DonkerModusAan();
void DonkerModusInschakelen();

// The theme decision of the settings: switches dark mode on when
// InterfaceTheme asks for it. Returns true when it switched it on now
// (the caller then closes its report windows).
bool ThemaToepassen();

}  // namespace Thema
