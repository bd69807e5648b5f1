/*
 * Tests how TConfigGegevensForm::KoppelAan ties the configuration info window to the main window.
 * The menu action is enabled, the window is made on first choice and filled from the main window's
 * font, settings folder, program folder and version, and choosing the action again reuses it.
 */
#include "app/QStringAfdruk.h"
#include "app/shell/HoofdFormOmgeving.h"

#include "sysinfo/ConfigGegevensForm.h"

namespace {

class ConfigGegevensKoppeling : public HoofdFormTest {};

TEST_F(ConfigGegevensKoppeling, MenuOpentEenVensterMetDeGegevensVanHetHoofdvenster)
{
    Maak();
    // The action stays disabled until KoppelAan has run.
    EXPECT_FALSE(Ingeschakeld("ActionExtraConfiguratiegegevens"));
    TConfigGegevensForm::KoppelAan(*FHoofd);
    FHoofd->show();
    EXPECT_TRUE(Ingeschakeld("ActionExtraConfiguratiegegevens"));
    // Made on first use, not at start.
    EXPECT_EQ(FHoofd->findChild<TConfigGegevensForm*>(), nullptr);

    Kies("ActionExtraConfiguratiegegevens");
    auto* venster = FHoofd->findChild<TConfigGegevensForm*>();
    ASSERT_NE(venster, nullptr);
    EXPECT_TRUE(venster->isVisible());
    const QList<ConfigRij> rijen = venster->Rijen();
    // Value of the first row with that key, or empty when no row has it.
    const auto waarde = [&rijen](const QString& sleutel) {
        for (const ConfigRij& rij : rijen)
            if (rij.Sleutel == sleutel)
                return rij.Waarde;
        return QString();
    };
    const QFont lettertype = FHoofd->font();
    EXPECT_TRUE(waarde("ApplFont").startsWith(lettertype.family() + ", " + QString::number(lettertype.pointSize())));
    EXPECT_EQ(waarde("DirConfig"), QFileInfo(InstellingenBestand()).path() + "/");
    EXPECT_EQ(waarde("DirAppl"), QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(waarde("ApplVer"), "3.1.0 build 73");

    // Closing only hides the window: choosing again shows the same one, and no second window is
    // made.
    venster->close();
    Kies("ActionExtraConfiguratiegegevens");
    EXPECT_EQ(FHoofd->findChildren<TConfigGegevensForm*>().size(), 1);
    EXPECT_TRUE(venster->isVisible());
}

}  // namespace
