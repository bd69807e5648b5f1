#include "app/QStringAfdruk.h"
#include "app/modules/ModuleTestHulp.h"
#include "app/shell/HoofdFormOmgeving.h"

#include "groei/GroeiForm.h"
#include "model/ProjectBestand.h"
#include "modules/FactorForm.h"
#include "modules/OversteekbaarheidForm.h"
#include "modules/SlopForm.h"
#include "toolkit/DecimaalTeken.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <functional>

// Numbers typed into the free number fields of the dialogs: a decimal point
// is a decimal separator as the comma is (never a factor ten), blanks around
// do not count, and the field takes only number text.

namespace {

// Selects the field's text, deletes it and types, key by key, as a user does.
void TypOver(QWidget* veld, const QString& tekst)
{
    if (auto* edit = qobject_cast<QLineEdit*>(veld))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(veld))
        spin->selectAll();
    QTest::keyClick(veld, Qt::Key_Backspace);
    QTest::keyClicks(veld, tekst);
}

// Types `tekst` and confirms the dialog with Enter in the field.
void TypEnBevestig(QWidget* veld, const QString& tekst)
{
    TypOver(veld, tekst);
    QTest::keyClick(veld, Qt::Key_Return);
}

QString MetDecimaalTeken(const char* puntVorm)
{
    return QString::fromLatin1(puntVorm).replace(u'.', QLatin1Char(DecimaalTeken()));
}

}  // namespace

// The dialogs with free number fields. Public, so that the table of fields can reach them.
class GetypteGetallen : public testing::Test {
public:
    void SetUp() override
    {
        Project() = {};
        Document() = {};
    }

    template <class Form>
    Form& Openen(Form& form)
    {
        form.hide();
        form.show();
        QCoreApplication::processEvents();
        return form;
    }

    // The factor dialog of the Slop dialog on 1000 pae on arm 1, `typ`
    // handling it; the factor it applied.
    double FactorToegepast(std::function<void(QWidget*)> typ)
    {
        Project().SlopIntenArm1 = 1000;
        Openen(FSlop);
        BijModaalVenster([&typ](QWidget* venster) {
            ASSERT_NE(qobject_cast<TFactorForm*>(venster), nullptr);
            typ(venster->findChild<QLineEdit*>("FactorEdit"));
        });
        QTest::mouseClick(Control<QToolButton>(&FSlop, "FactorButton"), Qt::LeftButton);
        return Control<QSpinBox>(&FSlop, "SpinEdit1")->value() / 1000.0;
    }

    MeldingOpnemer FMeldingen;
    QWidget FHoofdVenster;
    TSlopForm FSlop{&FHoofdVenster};
    TOversteekbaarheidForm FOversteek{&FHoofdVenster};
    TGroeiForm FGroei{&FHoofdVenster};
};

namespace {

// Every free number field, typed in its dialog and confirmed with Enter; the
// number the program took, in the field's own unit.
struct NummerVeld {
    const char* wat;
    std::function<double(GetypteGetallen&, const QString&)> typ;
};

template <class Form>
NummerVeld ModuleVeld(const char* wat, Form GetypteGetallen::*form, const char* naam,
                      double vdl::ProjectData::*opgeslagen)
{
    return {wat, [=](GetypteGetallen& test, const QString& tekst) {
                Form& dialoog = test.Openen(test.*form);
                QLineEdit* edit = Control<QLineEdit>(&dialoog, naam);
                TypEnBevestig(edit, tekst);
                EXPECT_FALSE(dialoog.isVisible()) << "Enter confirms the dialog";
                EXPECT_EQ(edit->text(), MetDecimaalTeken("1.5")) << "shown as the desktop writes numbers";
                return Project().*opgeslagen;
            }};
}

const std::vector<NummerVeld> Velden = {
    ModuleVeld("Slop, N-e drukste uur", &GetypteGetallen::FSlop, "Edit7", &vdl::ProjectData::Slop8eUur),
    ModuleVeld("Oversteekbaarheid, breedte rijbaan", &GetypteGetallen::FOversteek, "Edit5",
               &vdl::ProjectData::OverstBreedteRijbaan),
    ModuleVeld("Oversteekbaarheid, parkeerstrook", &GetypteGetallen::FOversteek, "Edit6",
               &vdl::ProjectData::OverstBreedteParkeer),
    ModuleVeld("Oversteekbaarheid, snelheid", &GetypteGetallen::FOversteek, "Edit7", &vdl::ProjectData::OverstSnelheid),
    ModuleVeld("Oversteekbaarheid, reactietijd", &GetypteGetallen::FOversteek, "Edit8",
               &vdl::ProjectData::OverstReactie),
    {"Factor",
     [](GetypteGetallen& test, const QString& tekst) {
         return test.FactorToegepast([&tekst](QWidget* edit) { TypEnBevestig(edit, tekst); });
     }},
    {"Groeigevoeligheid, van",
     [](GetypteGetallen& test, const QString& tekst) {
         auto* van = Control<QSpinBox>(&test.Openen(test.FGroei), "VanEdit");
         TypEnBevestig(van, tekst);
         return van->value() / 100.0;
     }},
};

}  // namespace

TEST_F(GetypteGetallen, KommaEnPuntZijnDecimaalTekensEnSpatiesErOmheenTellenNiet)
{
    for (const NummerVeld& veld : Velden) {
        for (const char* getypt : {"1,5", "1.5", " 1,5 ", " 1.5", "1.5 "}) {
            SCOPED_TRACE(std::string(veld.wat) + ": \"" + getypt + "\"");
            Project() = {};
            EXPECT_DOUBLE_EQ(veld.typ(*this, QString::fromLatin1(getypt)), 1.5);
        }
    }
    EXPECT_TRUE(FMeldingen.Meldingen().isEmpty());
}

// The faults as users met them: a point read as a factor ten.
TEST_F(GetypteGetallen, EenPuntGeeftDezelfdeUitkomstAlsEenKomma)
{
    const auto slopA = [this](const char* aandeel) {
        vdl::ProjectData data;
        data.SlopIntenArm1 = 5000;
        data.SlopIntenArm2 = 2000;
        data.SlopIntenArm3 = 5000;
        Project() = data;
        Openen(FSlop);
        Control<QTabWidget>(&FSlop, "PageControl1")->setCurrentIndex(0);
        TypOver(Control<QLineEdit>(&FSlop, "Edit7"), QString::fromLatin1(aandeel));
        Control<QTabWidget>(&FSlop, "PageControl1")->setCurrentIndex(3);
        return LabelTekst(&FSlop, "Label44");
    };
    // qz = 2000 x 6,3 % = 126: a = (sqrt(13) - 1) x 126 / 300.
    EXPECT_EQ(slopA("6,3"), "a = 1,09   :   Noodzaak maatregel twijfelachtig");
    EXPECT_EQ(slopA("6.3"), slopA("6,3"));

    Project() = {};
    Openen(FOversteek);
    Control<QLineEdit>(&FOversteek, "Edit6")->setText("0");
    TypOver(Control<QLineEdit>(&FOversteek, "Edit5"), "7.5");
    EXPECT_EQ(LabelTekst(&FOversteek, "Label6"), "7,5") << "crossing length in m";

    EXPECT_EQ(FactorToegepast([](QWidget* edit) { TypEnBevestig(edit, "1.5"); }), 1.5);
}

// Only number text gets in: keys that would make it something else are refused.
TEST_F(GetypteGetallen, AlleenGetalTekstKomtErIn)
{
    const struct {
        const char* getypt;
        const char* zonderMin;  // a width, speed or share
        const char* metMin;     // the factor
    } gevallen[] = {
        {"7,5x", "7,5", "7,5"}, {"1,5,2", "1,52", "1,52"}, {"1.5,", "1.5", "1.5"},
        {"abc", "", ""},        {"1e5", "15", "15"},       {"-1,5", "1,5", "-1,5"},
        {"1-", "1", "1"},       {"2 5", "2 ", "2 "},       {" 3,25 ", " 3,25 ", " 3,25 "},
    };
    Openen(FSlop);
    auto* aandeel = Control<QLineEdit>(&FSlop, "Edit7");
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.getypt);
        TypOver(aandeel, QString::fromLatin1(geval.getypt));
        EXPECT_EQ(aandeel->text(), QString::fromLatin1(geval.zonderMin));
    }
    FactorToegepast([&gevallen](QWidget* factor) {
        for (const auto& geval : gevallen) {
            SCOPED_TRACE(geval.getypt);
            TypOver(factor, QString::fromLatin1(geval.getypt));
            EXPECT_EQ(qobject_cast<QLineEdit*>(factor)->text(), QString::fromLatin1(geval.metMin));
        }
    });
}

// A field left without a number takes back the last one it held: nothing
// becomes a silent 0.
TEST_F(GetypteGetallen, EenVeldZonderGetalNeemtHetLaatsteGetalTerug)
{
    Project().Slop8eUur = 8.5;
    for (const char* onaf : {"", "-", ",", "  "}) {
        SCOPED_TRACE(std::string("\"") + onaf + "\"");
        Openen(FSlop);
        auto* aandeel = Control<QLineEdit>(&FSlop, "Edit7");
        TypOver(aandeel, "9");
        TypOver(aandeel, QString::fromLatin1(onaf));
        EXPECT_EQ(FSlop.Invoer().AandeelNeUurTekst, "9") << "the calculation meanwhile";
        QTest::keyClick(aandeel, Qt::Key_Return);
        EXPECT_EQ(aandeel->text(), "9");
        EXPECT_EQ(Project().Slop8eUur, 9.0);
    }
}

// A factor that is no number changes nothing; the factor window says why and
// stays open for a better one.
TEST_F(GetypteGetallen, FactorZonderGetalVeranderdNietsEnZegtWaarom)
{
    const struct {
        const char* getypt;
        const char* melding;
    } gevallen[] = {
        {"", "Er is geen factor ingevuld."},
        {"-", "De factor \"-\" is geen getal."},
        {" , ", "De factor \",\" is geen getal."},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.getypt);
        const qsizetype eerder = FMeldingen.Meldingen().size();
        bool blijftOpen = false;
        const double factor = FactorToegepast([&](QWidget* edit) {
            TypOver(edit, QString::fromLatin1(geval.getypt));
            QTest::mouseClick(edit->window()->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            blijftOpen = edit->window()->isVisible();
            QTest::mouseClick(edit->window()->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        });
        EXPECT_EQ(factor, 1.0);
        EXPECT_TRUE(blijftOpen);
        EXPECT_FALSE(FSlop.FormulierGewijzigd());
        ASSERT_EQ(FMeldingen.Meldingen().size(), eerder + 1);
        const EVcl::Melding& melding = FMeldingen.Meldingen().constLast();
        EXPECT_EQ(melding.caption, "Vandrelo");
        EXPECT_EQ(melding.msg, QString::fromUtf8(geval.melding) +
                                   "\nVul een getal in, bijvoorbeeld 1,5. Er is nog niets vermenigvuldigd.");
    }
}
