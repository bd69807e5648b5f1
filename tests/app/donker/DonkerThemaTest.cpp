#include "app/report/RapportOmgeving.h"

#include "harders/HardersForm.h"
#include "report/SchetsBeeld.h"
#include "report/TekenDoel.h"
#include "toolkit/Thema.h"

#include <QFile>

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
