#include "toolkit/Iconen.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// An icon that exists draws something: some pixels are not transparent.
bool TekentIets(const QIcon& icoon, int maat)
{
    const QImage beeld = icoon.pixmap(maat, maat).toImage();
    if (beeld.width() != maat || beeld.height() != maat)
        return false;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qAlpha(beeld.pixel(x, y)) > 0)
                return true;
    return false;
}

TEST(Iconen, ElkIcoonBestaatInElkeMaat)
{
    const QStringList namen = {"Nieuw",       "Openen",  "Opslaan",         "Afdrukvoorbeeld", "Afdrukken",
                               "Exporteren",  "RapportSluiten", "Projectgegevens", "Slop",     "Harders",
                               "BrilonStuwe", "Akcelik", "Oversteekbaarheid", "Inhoud",     "Updates",
                               "Lettertype",  "Help",    "Factor",          "Pelvaro",         "Plakken",
                               "Rijstroken"};
    for (const QString& naam : namen)
        for (int maat : {18, 24, 36})
            EXPECT_TRUE(TekentIets(Iconen::ActieIcoon(naam), maat)) << naam.toStdString() << " " << maat;
    EXPECT_TRUE(TekentIets(Iconen::ProgrammaIcoon(), 44));
    for (EVcl::Soort soort : {EVcl::Waarschuwing, EVcl::Fout, EVcl::Informatie, EVcl::Bevestiging})
        EXPECT_TRUE(TekentIets(Iconen::MeldingIcoon(soort), 32)) << soort;
    EXPECT_TRUE(Iconen::ActieIcoon("BestaatNiet").pixmap(24, 24).isNull());
}

// A 30-pixel tool bar takes the 36-pixel set from 40 pixels on; a 25-pixel
// button takes the 24-pixel set from 30 pixels on.
TEST(Iconen, BeeldGrootteVolgtDeSchaal)
{
    const QList<std::tuple<double, int, int>> gevallen = {
        {1.0, 24, 18}, {1.15, 24, 18}, {1.25, 24, 24}, {1.3, 24, 24}, {1.35, 36, 24}, {1.5, 36, 24}, {2.0, 36, 24}};
    for (const auto& [schaal, werkbalk, knop] : gevallen) {
        EXPECT_EQ(Iconen::BeeldGrootte(schaal), werkbalk) << schaal;
        EXPECT_EQ(Iconen::KnopBeeldGrootte(schaal), knop) << schaal;
    }
}

}  // namespace
