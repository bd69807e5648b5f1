#include "metafile/Canvas.h"

#include "model/Afronden.h"

#include <cmath>

namespace vdl {

int Rond(long double waarde)
{
    return static_cast<int>(RondHalfEven(waarde));
}

int LettertypePixels(int punten)
{
    return Rond(static_cast<long double>(punten) * 96.0L / 72.0L);
}

Rechthoek CirkelRechthoek(Punt middelpunt, int straal)
{
    return {middelpunt.X - straal, middelpunt.Y - straal, middelpunt.X + straal, middelpunt.Y + straal};
}

void Lijn(Canvas& canvas, Punt van, Punt naar)
{
    canvas.MoveTo(van);
    canvas.LineTo(naar);
}

}  // namespace vdl
