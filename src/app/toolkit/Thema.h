#pragma once

#include <QColor>
#include <QImage>

#include <optional>

class QPalette;
class QStyle;

// Light by default; a dark Fusion palette when the settings or the desktop
// ask for it. Dark mode, once on, stays on for the rest of the run.
namespace Thema {

// The dark palette's colours.
inline const QColor DonkerVenster{32, 32, 32};  // windows and dialogs, tool bar, status bar, message text
inline const QColor DonkerPaneel{45, 45, 45};   // tab pages, group boxes, message button band
inline const QColor DonkerKnop{65, 65, 65};     // buttons, hot track
inline const QColor DonkerInvoer{64, 64, 64};   // edits, spin boxes, combo boxes
// Disabled text: at least 4.5:1 against the panel colour behind it.
inline const QColor DonkerUitgeschakeld{150, 150, 150};
inline const QColor DonkerTekst{240, 240, 240};
inline const QColor DonkerLink{0, 230, 255};  // what is blue in the light theme
inline const QColor Accent{0, 120, 215};      // both themes: marks and frames

// The program's style, light until the theme is decided: Fusion with the
// program's own icons where it would read a picture file. Set before the
// first window is made, so that no window is polished twice.
void StijlInstellen();

bool DonkerModusMogelijk();
bool DesktopWiltDonker();
bool DonkerModusAan();
void DonkerModusInschakelen();

// The decision itself: whether the program is dark, and the InterfaceTheme
// that remains (1 when dark mode is not possible here).
struct Besluit {
    bool donker;
    int interfaceTheme;
};

// Applies what InterfaceTheme `interfaceTheme` (1 follow the desktop, 2
// light, 3 dark) asks for: switches dark mode on when it asks for it.
struct Toepassing {
    Besluit besluit;
    bool desktopDonker;  // asked only when following the desktop
    bool nuDonker;       // switched on now: the caller closes its report windows
};
Toepassing ThemaToepassen(int interfaceTheme);
Besluit ThemaBeslissen(int interfaceTheme, bool donkerMogelijk, bool desktopDonker);

// The desktop's colour-scheme preference (freedesktop: 0 none, 1 dark,
// 2 light): dark or light, or nothing when it states no preference.
std::optional<bool> DonkerVolgensKleurSchema(uint kleurSchema);
// Fallback when the desktop does not say: a palette is dark when its window
// is darker than its text.
bool PaletIsDonker(const QPalette& palet);

QPalette DonkerPalet();

// The program's style with disabled icons in the dark theme's grey
// (UitgeschakeldBeeld): the standard fading turns the light parts of an icon
// white, which looks brighter than the enabled icon on a dark background.
// The caller owns it.
QStyle* MaakDonkereStijl();

// Every pixel grey, with the value Round(0.2 * (red + green + blue)); the
// transparency stays.
QImage UitgeschakeldBeeld(const QImage& beeld);

}  // namespace Thema
