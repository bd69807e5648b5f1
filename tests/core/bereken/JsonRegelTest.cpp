#include "bereken/JsonRegel.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonRegel, MembersInOrderWithEscapes)
{
    vdl::Json binnen = {{"Po", "750"}, {"DoetMee", false}};
    vdl::Json buiten = {{"a \"b\"", "c\\d\ne\x01"},
                        {"Stroom", binnen},
                        {"Meldingen", {"één", "twee"}},
                        {"Leeg", vdl::Json::array()},
                        {"Getallen", {1.18, 112, -3}}};
    EXPECT_EQ(vdl::JsonRegel(buiten),
              "{\"a \\\"b\\\"\": \"c\\\\d\\ne\\u0001\", \"Stroom\": {\"Po\": \"750\", "
              "\"DoetMee\": false}, \"Meldingen\": [\"één\", \"twee\"], \"Leeg\": [], "
              "\"Getallen\": [1.18, 112, -3]}");
    EXPECT_EQ(vdl::JsonRegel(vdl::Json::object()), "{}");
    EXPECT_EQ(vdl::JsonRegel({{"Leeg", vdl::Json::object()}, {"Niets", nullptr}, {"Del", "a\x7F"}}),
              "{\"Leeg\": {}, \"Niets\": null, \"Del\": \"a\x7F\"}");
}

// A file name on Linux is bytes: what does not decode as UTF-8 must not
// make the line invalid.
TEST(JsonRegel, TextThatIsNoUtf8GetsTheReplacementCharacter)
{
    // Invalid bytes in keys and values alike, and a sequence cut short at the end of a string,
    // each become one replacement character, U+FFFD, which UTF-8 encodes as EF BF BD.
    const vdl::Json regel = {{"Bestand", "kruis\xE9punt.vdl"}, {"Fout\xFF", "ok"}, {"Kort", "\xC3"}};
    EXPECT_EQ(vdl::JsonRegel(regel),
              "{\"Bestand\": \"kruis\xEF\xBF\xBDpunt.vdl\", \"Fout\xEF\xBF\xBD\": \"ok\", "
              "\"Kort\": \"\xEF\xBF\xBD\"}");
}

}  // namespace
