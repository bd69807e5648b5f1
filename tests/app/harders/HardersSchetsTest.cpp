/*
 * Adds to the Harders dialog tests access to the SchetsBeeld named HardersImage: its rendered
 * image, its drawing and the set of texts drawn in it. Tests compare whole images taken before and
 * after a change, so any pixel difference counts as a redraw and an identical image as none. Each
 * case that changes a control starts from an empty project and a fresh Openen.
 */
#include "HardersFormOmgeving.h"

#include "app/report/SchetsTeksten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

// The sketch beside the Harders inputs follows the controls at once, before OK.

namespace {

class HardersSchets : public HardersFormTest {
protected:
    const SchetsBeeld* Schets() const { return Control<SchetsBeeld>("HardersImage"); }
    QImage Beeld() const { return Schets()->Beeld(); }

    // Texts of the sketch as a set, so a test can ask whether a label such as "Arm 4" is present.
    std::set<std::string> Teksten() const { return SchetsTeksten(*Schets()); }
};

}  // namespace

TEST_F(HardersSchets, LadenTekentHetKruispuntVanHetProjectGladInZijnVierkant)
{
    Openen();
    const QImage beeld = Beeld();
    // The panel is 290×290, and the image fits inside its border at 288×288; the drawing is 576
    // wide, twice that size.
    ASSERT_EQ(beeld.size(), QSize(288, 288)) << "the image inside the panel's border";
    EXPECT_EQ(Schets()->Tekening().Breedte(), 576) << "drawn at twice the size";
    EXPECT_EQ(beeld.pixelColor(150, 150), QColor(Qt::white)) << "the crossing's middle is empty";
    // Halving the doubled picture leaves greys along the lines: smooth, not jagged.
    int grijs = 0;
    // Pixels with a grey level from 41 to 214 count as in-between greys; more than 200 of them
    // show that the lines are smoothed.
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            grijs += qGray(beeld.pixel(x, y)) > 40 && qGray(beeld.pixel(x, y)) < 215;
    EXPECT_GT(grijs, 200);
    EXPECT_TRUE(Teksten().count("Arm 4"));
    EXPECT_TRUE(Teksten().count("12")) << "the stream numbers of Harders";

    // Reloading as a T-junction removes the "Arm 4" text and the stream number 12.
    Project().TypeKruispunt = "T-kruispunt";
    Openen();
    EXPECT_FALSE(Teksten().count("Arm 4")) << "a T-junction has no arm 4";
    EXPECT_FALSE(Teksten().count("12"));
}

TEST_F(HardersSchets, ElkeKnopDieHetBeeldRaaktTekentOpnieuw)
{
    const auto klik = [this](const char* knop) { QTest::mouseClick(Control<QToolButton>(knop), Qt::LeftButton); };
    const struct {
        const char* control;
        std::function<void()> wijzig;
    } wijzigingen[] = {
        {"SetupArm1Button", [&] { klik("SetupArm1Button"); }},
        {"SetupArm2Button", [&] { klik("SetupArm2Button"); }},
        {"SetupArm3Button", [&] { klik("SetupArm3Button"); }},
        {"SetupArm4Button", [&] { klik("SetupArm4Button"); }},
        {"RadioButton4", [this] { Control<QRadioButton>("RadioButton4")->click(); }},
        {"CheckBox1", [this] { Control<QCheckBox>("CheckBox1")->click(); }},
        {"ComboBox2", [this] { Control<QComboBox>("ComboBox2")->setCurrentIndex(1); }},
        {"ComboBox3", [this] { Control<QComboBox>("ComboBox3")->setCurrentIndex(1); }},
    };
    // Each change must give an image that differs from the one taken just before it.
    for (const auto& w : wijzigingen) {
        Project() = {};
        Openen();
        const QImage voor = Beeld();
        w.wijzig();
        EXPECT_NE(Beeld(), voor) << w.control;
    }
}

TEST_F(HardersSchets, HetBeeldVolgtDeRijstrookknopRondEnNegeertAndereInvoer)
{
    Openen();
    const QImage begin = Beeld();
    auto* knop = Control<QToolButton>("SetupArm2Button");
    // A side road: own left-turn lane, own right-turn lane, none again.
    QTest::mouseClick(knop, Qt::LeftButton);
    const QImage linksaf = Beeld();
    QTest::mouseClick(knop, Qt::LeftButton);
    EXPECT_NE(Beeld(), linksaf);
    EXPECT_NE(Beeld(), begin);
    QTest::mouseClick(knop, Qt::LeftButton);
    // Three clicks on arm 2 bring the same lane flags back and produce an identical image; a
    // change in intensity does not redraw the sketch.
    EXPECT_EQ(Beeld(), begin) << "the same controls, the same picture";

    Control<QSpinBox>("SpinEdit3")->setValue(300);
    EXPECT_EQ(Beeld(), begin) << "intensities are not in the sketch";
}
