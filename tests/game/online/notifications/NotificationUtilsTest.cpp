/*
 * Pins the text form of a notification's data, from table to text and back, including what comes
 * of texts that are not well formed. Reading has three kinds of outcome besides a full table: no
 * text gives no value, a broken or foreign text gives an empty or shortened table, and a repeated
 * key or a malformed number throws.
 */
#include "game/online/notifications/NotificationUtils.h"

#include "base/Error.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

using NotificationUtils::DictionaryToJson;
using NotificationUtils::JSONtoDictionary;

// The text must be one that yields a value, since the result is dereferenced unchecked. The case
// of no text therefore calls JSONtoDictionary directly.
Json Read(const std::string& text)
{
    return *JSONtoDictionary(text);
}

TEST(NotificationUtilsTest, WritesEachKindOfValueWithoutEscapes)
{
    EXPECT_EQ(DictionaryToJson(std::nullopt), std::nullopt);
    EXPECT_EQ(DictionaryToJson(Json::Members()), "{}");
    const Json::Members data{
        {"k", "v"},
        {"n", 3},
        {"m", -4},
        {"d", 1.5},
        {"b", true},
        {"z", nullptr},
        {"q", "a\"b"},
        {"t", Json::Members{{"x", false}}},
        {"l", Json::Array{1, "x"}},
    };
    EXPECT_EQ(DictionaryToJson(data),
              R"({"k":"v","n":3,"m":-4,"d":1.5,"b":true,"z":null,"q":"a"b","t":{"x":false},"l":[1,"x"]})");
}

TEST(NotificationUtilsTest, ReadsTheValuesThatTheWriterWrites)
{
    const Json read = Read(R"({"a":1.5,"b":-2,"c":true,"d":null,"e":[1,"x"],"f":{"g":"h"}})");
    EXPECT_EQ(read.At("a").AsDouble(), 1.5);
    EXPECT_EQ(read.At("b").AsInt64(), -2);
    EXPECT_TRUE(read.At("c").AsBool());
    EXPECT_TRUE(read.At("d").IsNull());
    EXPECT_EQ(read.At("e"), (Json::Array{1, "x"}));
    EXPECT_EQ(read.At("f").At("g"), "h");
    EXPECT_EQ(JSONtoDictionary(std::nullopt), std::nullopt);
}

TEST(NotificationUtilsTest, WhatIsNoTableIsReadAsAnEmptyOne)
{
    for (const char* text : {"", "{", "[]", R"({"a":1)", "plain"}) {
        EXPECT_EQ(Read(text), Json(Json::Members())) << text;
    }
}

TEST(NotificationUtilsTest, AnEmptyTextEndsTheTableThatHoldsIt)
{
    EXPECT_EQ(Read(R"({"a":"","b":"c"})"), Json(Json::Members{{"a", ""}}));
    // Inside a list it ends the list and the table that holds it, but not the table around that one.
    EXPECT_EQ(Read(R"({"t":{"l":["x",""],"after":1},"next":2})"),
              Json(Json::Members{{"t", Json::Members{{"l", Json::Array{"x"}}}}, {"next", 2}}));
}

TEST(NotificationUtilsTest, AWordThatIsNoValueIsPassedOverAndNeverReadTwice)
{
    // In a list the unknown word leaves no element behind, while as a member's value it leaves its
    // key with null.
    EXPECT_EQ(Read(R"({"a":[nope,1],"b":2})"), Json(Json::Members{{"a", Json::Array{1}}, {"b", 2}}));
    EXPECT_EQ(Read(R"({"a":nope,"b":2})"), Json(Json::Members{{"a", nullptr}, {"b", 2}}));
}

TEST(NotificationUtilsTest, ARepeatedKeyOrAMalformedNumberFailsTheWholeReading)
{
    // 12345678901 is past the largest 32-bit integer, 2147483647. The last two have a sign or a
    // second point inside the number.
    for (const char* text : {R"({"a":1,"a":2})", R"({"a":12345678901})", R"({"a":1-2})", R"({"a":1.2.3})"}) {
        EXPECT_THROW(Read(text), FormatError) << text;
    }
}

} // namespace
} // namespace Halberd
