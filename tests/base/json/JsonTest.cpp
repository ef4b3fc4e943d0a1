/*
 * Parses and writes JSON and checks that values survive the round trip, that bad input is refused
 * and that the readers do not convert loosely.
 */
#include "base/json/Json.h"

#include "base/Error.h"

#include <gtest/gtest.h>

namespace Base {

TEST(JsonTest, DocumentsReadBackAsTheyWereWritten)
{
    // The texts are compared exactly, so members keep their order, 4.0 stays apart from 4, and the
    // largest unsigned and smallest signed 64-bit integers keep all their digits.
    for (const char* text : {
             R"({"z":[1,-2,3.5,4.0,100000.0,1e+300],"a":{"b":null,"":true},"e":[],"o":{}})",
             R"("é \"\\\n\u0001")",
             "18446744073709551615",
             "-9223372036854775808",
             "0.30000000000000004",
             "[123456.78901234567,2.2250738585072014e-308]",
         }) {
        EXPECT_EQ(Json::Parse(text).ToText(), text);
        EXPECT_EQ(Json::Parse(Json::Parse(text).ToIndentedText()), Json::Parse(text));
    }
    // A float is written with the digits that a float needs. Widened to double first, it would
    // read 0.10000000149011612.
    EXPECT_EQ(Json(0.1f).ToText(), "0.1");
}

TEST(JsonTest, MalformedTextIsWrittenAsReplacementCharactersThatReadBack)
{
    const Json document = Json::Members{{"motd\xFF", "\xFF\xFEok\xE6\x97"}};
    const Json read = Json::Parse(document.ToText());
    // 0xFF and 0xFE become one replacement character each, and the cut-off sequence E6 97 becomes
    // one in all.
    EXPECT_EQ(read.ToText(), "{\"motd\uFFFD\":\"\uFFFD\uFFFDok\uFFFD\"}");
    EXPECT_EQ(Json::Parse(document.ToIndentedText()), read);
}

TEST(JsonTest, MalformedDocumentsAreRefused)
{
    for (const char* text : {"", "{", "[1,]", "1 2", "{a:1}", "\"\xFF\""}) {
        EXPECT_THROW(Json::Parse(text), FormatError) << text;
    }
    // The brackets match, so it is the depth of nesting that is refused.
    EXPECT_THROW(Json::Parse(std::string(5000, '[') + std::string(5000, ']')), FormatError);
}

TEST(JsonTest, ReadersAreStrict)
{
    const Json document = Json::Members{{"count", -1}, {"ratio", 1.0}};

    EXPECT_EQ(document.At("count").AsDouble(), -1.0);
    EXPECT_THROW(document.At("count").AsUInt64(), CastError);
    // 1.0 is a whole number but was given as a floating-point value, and it is not read as an
    // integer.
    EXPECT_THROW(document.At("ratio").AsInt64(), CastError);
    EXPECT_THROW(document.At("name"), KeyNotFoundError);
    // Looking for a member in a number finds nothing instead of throwing.
    EXPECT_EQ(document.At("count").Find("name"), nullptr);
}

TEST(JsonTest, AValueCanBeReplacedByItsOwnMember)
{
    Json document = Json::Parse(R"({"inner":{"a":[1]}})");
    // The source lies inside the value being replaced, so it must be taken out before the old
    // contents are freed.
    document = document.At("inner");
    EXPECT_EQ(document.ToText(), R"({"a":[1]})");
}

} // namespace Base
