#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vdl {

struct RgbKleur {
    std::uint8_t Rood = 0;
    std::uint8_t Groen = 0;
    std::uint8_t Blauw = 0;

    bool operator==(const RgbKleur&) const = default;
};

inline constexpr RgbKleur Zwart{0, 0, 0};
inline constexpr RgbKleur Wit{255, 255, 255};

enum class PenStijl { Doorgetrokken, Gestippeld, Gestreept };

struct Pen {
    RgbKleur Kleur = Zwart;
    int Breedte = 1;
    PenStijl Stijl = PenStijl::Doorgetrokken;

    bool operator==(const Pen&) const = default;
};

// The fill of ellipses and polygons: none, or solid in one colour.
struct Penseel {
    bool Gevuld = false;
    RgbKleur Kleur = Zwart;

    bool operator==(const Penseel&) const = default;
};

struct Lettertype {
    std::string Naam = "Arial";
    int Punten = 10;
    RgbKleur Kleur = Zwart;

    bool operator==(const Lettertype&) const = default;
};

// A position or size in whole pixels: halves round to the even neighbour.
// Beyond the range of an int it is the nearest int, and NaN is 0, so that an
// absurd size (a font of a billion points) still gives a defined figure.
int Rond(long double waarde);

// The character height of a font on the reference device (96 pixels an inch).
int LettertypePixels(int punten);

struct Punt {
    int X = 0;
    int Y = 0;

    bool operator==(const Punt&) const = default;
};

struct Rechthoek {
    int Links = 0;
    int Boven = 0;
    int Rechts = 0;
    int Onder = 0;

    bool operator==(const Rechthoek&) const = default;
};

// The square round a circle.
Rechthoek CirkelRechthoek(Punt middelpunt, int straal);

struct TekstMaat {
    int Breedte = 0;
    int Hoogte = 0;  // the font's line height: ascent plus descent

    bool operator==(const TekstMaat&) const = default;
};

// Measures texts the way the target will draw them; the app supplies one
// that knows the real fonts. Texts are UTF-8.
class TekstMeter {
public:
    virtual ~TekstMeter() = default;
    virtual TekstMaat Meet(const Lettertype& lettertype, const std::string& tekst) const = 0;
};

// A drawing surface in integer pixels of the target page, y growing
// downward. Texts are UTF-8, placed by their top-left corner, on a
// transparent background.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void ZetPen(const Pen& pen) = 0;
    virtual void ZetPenseel(const Penseel& penseel) = 0;
    virtual void ZetLettertype(const Lettertype& lettertype) = 0;

    virtual void MoveTo(Punt p) = 0;
    virtual void LineTo(Punt p) = 0;
    // Part of the ellipse in `r`, anticlockwise on the screen from where the
    // ray from its centre through `begin` meets it to where the ray through
    // `eind` does; the whole outline when both points are the same.
    virtual void Arc(const Rechthoek& r, Punt begin, Punt eind) = 0;
    // Outlined with the pen, filled with the brush.
    virtual void Ellipse(const Rechthoek& r) = 0;
    virtual void Polygon(const std::vector<Punt>& hoeken) = 0;
    virtual void TextOut(Punt linksBoven, const std::string& tekst) = 0;

    // The size of `tekst` in the current font.
    virtual TekstMaat TextExtent(const std::string& tekst) const = 0;
};

// A straight line from `van` to `naar`.
void Lijn(Canvas& canvas, Punt van, Punt naar);

}  // namespace vdl
