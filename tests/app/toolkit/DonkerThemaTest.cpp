#include "app/report/RapportOmgeving.h"

#include "app/toolkit/Contrast.h"

#include "harders/HardersForm.h"
#include "modules/FactorForm.h"
#include "report/SchetsBeeld.h"
#include "report/TekenDoel.h"
#include "toolkit/Thema.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>

#include <algorithm>

// The dark theme: light on dark grey on the screen (the dialog's sketch and
// the report window), black on white on paper and in files. Dark mode stays
// on once switched on, so these tests have a program of their own.

namespace {

class DonkerThema : public RapportTest {
protected:
    void SetUp() override
    {
        RapportTest::SetUp();
        Thema::DonkerModusInschakelen();
    }

    // The colours of every font and pen of the last page composed.
    std::set<std::tuple<int, int, int>> PaginaKleuren() const
    {
        std::set<std::tuple<int, int, int>> kleuren;
        const auto neem = [&kleuren](vdl::RgbKleur k) { kleuren.insert({k.Rood, k.Groen, k.Blauw}); };
        for (const vdl::MetafileRecord& record : FHoofd->Rapport().RapportMetafile().Records()) {
            if (const auto* font = std::get_if<vdl::LettertypeRecord>(&record))
                neem(font->Waarde.Kleur);
            else if (const auto* pen = std::get_if<vdl::PenRecord>(&record))
                neem(pen->Waarde.Kleur);
        }
        return kleuren;
    }
};

// Where `w` lies on the picture of its window.
QRect Vak(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The colour of most pixels in `vak`: the background there.
QColor Achtergrond(const QImage& beeld, const QRect& vak)
{
    QMap<QRgb, int> aantal;
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            ++aantal[beeld.pixel(x, y)];
    return QColor::fromRgb(std::max_element(aantal.keyValueBegin(), aantal.keyValueEnd(), [](auto a, auto b) {
                               return a.second < b.second;
                           })->first);
}

// The pixel of `vak` that stands out most from `achtergrond`: the core of the text.
double GrootsteContrast(const QImage& beeld, const QRect& vak, const QColor& achtergrond)
{
    double grootste = 1;
    for (int y = vak.top(); y <= vak.bottom(); ++y)
        for (int x = vak.left(); x <= vak.right(); ++x)
            grootste = std::max(grootste, Contrast(beeld.pixelColor(x, y), achtergrond));
    return grootste;
}

const std::set<std::tuple<int, int, int>> Licht = {{240, 240, 240}};
const std::set<std::tuple<int, int, int>> Zwart = {{0, 0, 0}};

}  // namespace

TEST_F(DonkerThema, DeSchetsVanDeDialoogIsDonker)
{
    QWidget hoofdVenster;
    THardersForm dialoog(&hoofdVenster);
    dialoog.FormActivate();
    const QImage beeld = dialoog.findChild<SchetsBeeld*>("HardersImage")->Beeld();
    ASSERT_FALSE(beeld.isNull());
    EXPECT_EQ(beeld.pixelColor(3, 3), QColor(45, 45, 45));
    EXPECT_EQ(beeld.pixelColor(144, 144), QColor(45, 45, 45));
    int licht = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            licht += qGray(beeld.pixel(x, y)) > 200;
    EXPECT_GT(licht, 300) << "the roads and texts in light grey";
}

TEST_F(DonkerThema, HetVoorbeeldIsDonkerDeExportEnDeAfdrukZwartOpWit)
{
    StartMetProject();
    ModuleOk("ActionModuleHarders");
    Kies("ActionRapportAfdrukvoorbeeld");
    TPapierForm* venster = Venster();
    ASSERT_NE(venster, nullptr);
    WachtOpTekenen(*venster);
    EXPECT_EQ(Vel(*venster).pixelColor(3, 3), QColor(45, 45, 45));
    EXPECT_EQ(PaginaKleuren(), Licht);
    // The sketch of the page in the same light grey.
    EXPECT_FALSE(FHoofd->Rapport().TekeningMetafile().Records().empty());

    FBestandKeuze = Pad("rapport");
    FGekozenFilter = "SVG (*.svg)";
    Kies("ActionRapportExporteren");
    EXPECT_EQ(PaginaKleuren(), Zwart);
    QFile svg(Pad("rapport.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray inhoud = svg.readAll();
    EXPECT_TRUE(inhoud.contains("fill=\"#ffffff\"")) << "on white paper";
    EXPECT_FALSE(inhoud.contains("#2d2d2d"));
    EXPECT_FALSE(inhoud.contains("#f0f0f0"));

    FBestandKeuze = Pad("afdruk");
    FAntwoorden = {EVcl::MrYes};
    Kies("ActionRapportAfdrukken");
    EXPECT_TRUE(QFile::exists(Pad("afdruk.pdf")));
    EXPECT_EQ(PaginaKleuren(), Zwart);
}

// Tab pages and group boxes lie on the panel grey, edits lighter on them;
// disabled text ("Lengte wachtruimte (Lw):" without the waiting space) stays
// legible there, at 4.5:1 at least.
TEST_F(DonkerThema, PaginasEnGroepenOpPaneelgrijsMetLeesbareUitgeschakeldeTekst)
{
    Project().OpstelruimteAanwezig = "0";
    QWidget hoofdVenster;
    THardersForm dialoog(&hoofdVenster);
    dialoog.show();
    auto* paginas = dialoog.findChild<QTabWidget*>("PageControl1");
    paginas->setCurrentIndex(1);
    QImage beeld = dialoog.grab().toImage();

    const QRect pagina = Vak(paginas->currentWidget());
    EXPECT_EQ(beeld.pixelColor(pagina.left() + 10, pagina.bottom() - 4), Thema::DonkerPaneel);
    const QLabel* lengte = dialoog.findChild<QLabel*>("Label6");
    ASSERT_FALSE(lengte->isEnabled());
    const QColor achterLengte = Achtergrond(beeld, Vak(lengte));
    EXPECT_EQ(achterLengte, Thema::DonkerPaneel);
    EXPECT_GE(GrootsteContrast(beeld, Vak(lengte), achterLengte), 4.5);

    paginas->setCurrentIndex(0);
    beeld = dialoog.grab().toImage();
    const QRect omschrijving = Vak(dialoog.findChild<QLineEdit*>("Edit1"));
    EXPECT_GT(qGray(beeld.pixel(omschrijving.center())), qGray(Thema::DonkerPaneel.rgb())) << "edits lighter";
    dialoog.hide();

    // A group box on a dialog's own background is a panel too.
    TFactorForm factor(&hoofdVenster);
    factor.show();
    const QImage factorBeeld = factor.grab().toImage();
    const QRect groep = Vak(factor.findChild<QGroupBox*>("GroupBox1"));
    EXPECT_EQ(factorBeeld.pixelColor(groep.left() + 6, groep.bottom() - 6), Thema::DonkerPaneel);
    EXPECT_EQ(factorBeeld.pixelColor(2, 2), Thema::DonkerVenster);
}
