/*
 * Holds the shared pixel helpers: rounding to whole pixels, font height, the square round a
 * circle, and a line as two canvas calls.
 */
#include "metafile/Canvas.h"

#include "model/Afronden.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vdl {

int Rond(long double waarde)
{
    constexpr long double kleinste = std::numeric_limits<int>::min();
    constexpr long double grootste = std::numeric_limits<int>::max();
    if (std::isnan(waarde))
        return 0;
    return static_cast<int>(std::clamp(RondHalfEven(waarde), kleinste, grootste));
}

int LettertypePixels(int punten)
{
    // At 96 pixels an inch, 12 pt gives 12 * 96 / 72 = 16 pixels. 11 pt gives 14.67, which rounds
    // to 15.
    return Rond(static_cast<long double>(punten) * 96.0L / 72.0L);
}

Rechthoek CirkelRechthoek(Punt middelpunt, int straal)
{
    return {middelpunt.X - straal, middelpunt.Y - straal, middelpunt.X + straal, middelpunt.Y + straal};
}

void Lijn(Canvas& canvas, Punt van, Punt naar)
{
    // The line starts at van and leaves the current position at naar.
    canvas.MoveTo(van);
    canvas.LineTo(naar);
}

}  // namespace vdl
