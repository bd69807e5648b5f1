/*
 * Checks that JsonObject writes members in the order they are added, separated by ": " and ", ".
 * It escapes quotes, backslashes, newlines and other control characters, and writes an empty
 * object as {}.
 */
#include "bereken/JsonObject.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonObject, MembersInOrderWithEscapes)
{
    vdl::JsonObject binnen;
    binnen.Tekst("Po", "750").Waarheid("DoetMee", false);
    vdl::JsonObject buiten;
    buiten.Tekst("a \"b\"", "c\\d\ne\x01").Object("Stroom", binnen).Teksten("Meldingen", {"één", "twee"})
        .Teksten("Leeg", {});
    EXPECT_EQ(buiten.Json(), "{\"a \\\"b\\\"\": \"c\\\\d\\ne\\u0001\", \"Stroom\": {\"Po\": \"750\", "
                             "\"DoetMee\": false}, \"Meldingen\": [\"één\", \"twee\"], \"Leeg\": []}");
    EXPECT_EQ(vdl::JsonObject().Json(), "{}");
}

TEST(JsonObject, LedenAppendsTheMembersOfAnother)
{
    vdl::JsonObject regel;
    regel.Tekst("Bestand", "a.vdl").Leden(vdl::JsonObject().Tekst("Slop", "1").Waarheid("Ok", true));
    EXPECT_EQ(regel.Json(), "{\"Bestand\": \"a.vdl\", \"Slop\": \"1\", \"Ok\": true}");
    // An empty object on either side of Leden adds no stray separator.
    EXPECT_EQ(vdl::JsonObject().Leden(vdl::JsonObject().Tekst("a", "b")).Json(), "{\"a\": \"b\"}");
    EXPECT_EQ(vdl::JsonObject().Tekst("a", "b").Leden(vdl::JsonObject()).Json(), "{\"a\": \"b\"}");
}

}  // namespace
