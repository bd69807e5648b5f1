/*
 * Checks that TekenenBewaakt runs a drawing callable and reports how it went: true with no message
 * when the callable returns normally, false with exactly one message when it throws. A lack of
 * drawing resources or of memory gives a warning with a fixed memory text. Any other exception
 * gives an error showing the exception's own text.
 */
#include "app/toolkit/MeldingOpnemer.h"
#include "report/TekenBewaking.h"

#include <gtest/gtest.h>

#include <new>

TEST(TekenBewaking, GelukteTekeningZonderMelding)
{
    MeldingOpnemer meldingen;
    bool getekend = false;
    EXPECT_TRUE(TekenenBewaakt([&] { getekend = true; }));
    EXPECT_TRUE(getekend);
    EXPECT_TRUE(meldingen.Meldingen().isEmpty());
}

TEST(TekenBewaking, GebrekAanMiddelenWaarschuwtAndereFoutenMetHunTekst)
{
    const QString geheugen =
        "Onvoldoende geheugen voor optimale werking. Sluit 1 of meerdere programma's af en "
        "start Vandrelo opnieuw.";
    const struct {
        const char* wat;
        std::function<void()> tekenen;
        EVcl::Soort soort;
        QString tekst;
    } gevallen[] = {
        {"no drawing resources", [] { throw OnvoldoendeTekenMiddelen(); }, EVcl::Waarschuwing, geheugen},
        {"no memory", [] { throw std::bad_alloc(); }, EVcl::Waarschuwing, geheugen},
        {"other failure", [] { throw std::runtime_error("Geen rapport voor de module \"Slop\"."); }, EVcl::Fout,
         "Geen rapport voor de module \"Slop\"."},
    };
    for (const auto& geval : gevallen) {
        // A fresh recorder for each case, so each case counts only its own message.
        MeldingOpnemer meldingen;
        EXPECT_FALSE(TekenenBewaakt(geval.tekenen)) << geval.wat;
        ASSERT_EQ(meldingen.Meldingen().size(), 1) << geval.wat;
        const EVcl::Melding& m = meldingen.Meldingen().first();
        EXPECT_EQ(m.soort, geval.soort) << geval.wat;
        EXPECT_EQ(m.caption, "Vandrelo");
        EXPECT_TRUE(m.title.isEmpty());
        EXPECT_EQ(m.msg, geval.tekst) << geval.wat;
        EXPECT_EQ(m.knoppen, QStringList({"&OK"}));
    }
}
