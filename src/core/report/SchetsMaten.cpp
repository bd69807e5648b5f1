/*
 * Turns a sketch's square into pixel positions: each position is a fixed number of thousandths of
 * the side, added to the square's corner. The same layout therefore scales to both the dialog
 * image and the report page.
 */
#include "report/SchetsMaten.h"

#include "metafile/Canvas.h"

namespace vdl {

SchetsKader DialoogSchetsKader(int afbeeldingBreedte)
{
    return {0, 0, 2 * afbeeldingBreedte};
}

SchetsKader PaginaSchetsKader(int breedte, int hoogte)
{
    // For a 1000 x 800 page this gives corner (100, 64) and side 300.
    return {Rond(breedte * 100.0L / 1000.0L), Rond(hoogte * 80.0L / 1000.0L), Rond(breedte * 300.0L / 1000.0L)};
}

int SchetsP(const SchetsKader& kader, long double n)
{
    return Rond(kader.S / 1000.0L * n);
}

int SchetsLetterGrootte(const SchetsKader& kader, double monitorSchaal)
{
    return Rond(28.0L * kader.S / 1000.0L / monitorSchaal);
}

SchetsMaten SchetsMatenBerekenen(const SchetsKader& kader, bool wachtruimte)
{
    const auto x = [&kader](int n) { return kader.X0 + SchetsP(kader, n); };
    const auto y = [&kader](int n) { return kader.Y0 + SchetsP(kader, n); };
    SchetsMaten m;
    m.ML = x(20);
    m.MR = x(980);
    m.MT = y(20);
    m.MB = y(980);
    m.VL = x(300);
    m.VR = x(700);
    m.VM = x(500);
    m.K = SchetsP(kader, 30);
    // With the waiting space the horizontal road spans 200..800 and splits at 430 and 570; without
    // it, the road spans 300..700 and both middle lines coincide at 500.
    if (wachtruimte) {
        m.HT = y(200);
        m.HB = y(800);
        m.HM1 = y(430);
        m.HM2 = y(570);
    } else {
        m.HT = y(300);
        m.HB = y(700);
        m.HM1 = y(500);
        m.HM2 = y(500);
    }
    return m;
}

}  // namespace vdl
