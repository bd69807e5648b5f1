#include "toolkit/GebakkenIconen.h"
#include "toolkit/Iconen.h"
#include "toolkit/SvgTekenen.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>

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

const QStringList ActieNamen = {
    "Nieuw",           "Openen",     "Opslaan", "Afdrukvoorbeeld", "Afdrukken", "Exporteren",        "RapportSluiten",
    "Projectgegevens", "Slop",       "Harders", "BrilonStuwe",     "Akcelik",   "Oversteekbaarheid", "Inhoud",
    "Updates",         "Lettertype", "Help",    "Factor",          "Pelvaro",   "Plakken",           "Rijstroken"};

TEST(Iconen, ElkIcoonBestaatInElkeMaat)
{
    for (const QString& naam : ActieNamen)
        for (int maat : {18, 24, 36})
            EXPECT_TRUE(TekentIets(Iconen::ActieIcoon(naam), maat)) << naam.toStdString() << " " << maat;
    EXPECT_TRUE(TekentIets(Iconen::ProgrammaIcoon(), 44));
    for (EVcl::Soort soort : {EVcl::Waarschuwing, EVcl::Fout, EVcl::Informatie, EVcl::Bevestiging})
        EXPECT_TRUE(TekentIets(Iconen::MeldingIcoon(soort), 32)) << soort;
    EXPECT_TRUE(Iconen::ActieIcoon("BestaatNiet").pixmap(24, 24).isNull());
}

// The build bakes the sizes the windows ask for, each exactly as the program
// would draw it from its SVG file now.
TEST(Iconen, GebakkenBeeldenZijnDeTekeningen)
{
    Iconen::ProgrammaIcoon();  // registers the icons' resource
    for (const QString& naam : ActieNamen)
        for (int vak : {18, 24, 36})
            EXPECT_FALSE(GebakkenIcoon(":/iconen/" + naam + ".svg", QSize(vak, vak)).isNull()) << naam.toStdString();
    for (int vak : {16, 32, 44, 54, 64, 128})
        EXPECT_FALSE(GebakkenIcoon(":/iconen/Vandrelo.svg", QSize(vak, vak)).isNull()) << vak;
    EXPECT_TRUE(GebakkenIcoon(":/iconen/Nieuw.svg", QSize(23, 23)).isNull());
    EXPECT_TRUE(GebakkenIcoon(":/iconen/Nieuw.svg", QSize(24, 36)).isNull());

    ASSERT_GT(AantalGebakkenBeelden, 0);
    for (int i = 0; i < AantalGebakkenBeelden; ++i) {
        const GebakkenBeeld& gebakken = GebakkenBeelden[i];
        SCOPED_TRACE(testing::Message() << gebakken.bestand << " " << gebakken.vak);
        QSvgRenderer tekening(QString::fromUtf8(gebakken.bestand));
        ASSERT_TRUE(tekening.isValid());
        const QSize maat = SvgMaat(tekening, QSize(gebakken.vak, gebakken.vak));
        const QImage beeld = GebakkenIcoon(QString::fromUtf8(gebakken.bestand), QSize(gebakken.vak, gebakken.vak));
        EXPECT_EQ(beeld.size(), maat);
        EXPECT_TRUE(beeld == SvgTekenen(tekening, maat));
    }
}

// A size the build did not bake is drawn from the SVG file, as sharp.
TEST(Iconen, NietGebakkenMaatWordtGetekend)
{
    const QImage beeld = Iconen::ActieIcoon("Nieuw").pixmap(30, 30).toImage();
    QSvgRenderer tekening(QStringLiteral(":/iconen/Nieuw.svg"));
    EXPECT_TRUE(beeld.convertToFormat(QImage::Format_ARGB32_Premultiplied) == SvgTekenen(tekening, QSize(30, 30)));
}

// A 30-pixel tool bar takes the 36-pixel set from 40 pixels on; a 25-pixel
// button takes the 24-pixel set from 30 pixels on.
TEST(Iconen, BeeldGrootteVolgtDeSchaal)
{
    const QList<std::tuple<double, int, int>> gevallen = {{1.0, 24, 18},  {1.15, 24, 18}, {1.25, 24, 24}, {1.3, 24, 24},
                                                          {1.35, 36, 24}, {1.5, 36, 24},  {2.0, 36, 24}};
    for (const auto& [schaal, werkbalk, knop] : gevallen) {
        EXPECT_EQ(Iconen::BeeldGrootte(schaal), werkbalk) << schaal;
        EXPECT_EQ(Iconen::KnopBeeldGrootte(schaal), knop) << schaal;
    }
}

}  // namespace
