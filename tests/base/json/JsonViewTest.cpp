/*
 * Feeds well-formed and broken JSON text to the parser and to the read-only view, and checks what
 * comes back. Tables pair a text with the text it should be written back as. Random jumbles check
 * that lenient parsing ends in a value that can be written and parsed again. The rest covers how
 * accessors convert values or throw, and how long nested objects live.
 */
#include "base/json/JsonView.h"

#include "base/Error.h"

#include <gtest/gtest.h>
#include <random>

namespace Base {

TEST(JsonViewTest, ForgivesOrDropsMalformedParts)
{
    // Some faults empty the whole document, others cost just the faulty part. In the array `[1 }
    // 2,]` the stray brace becomes null and the last comma adds nothing. With a repeated key the
    // later value wins, so a ends as 3.
    const std::pair<std::string, const char*> cases[] = {
        {"", "{}"},
        {R"({"a":1)", "{}"},
        {"{a:1}", "{}"},
        {"[1]", "{}"},
        {"\xEF\xBB\xBF{\"a\":1}", "{}"},
        {R"({"a":[1:2]})", "{}"},
        {R"({"a":1,,"b":2 "a":3,} trailing)", R"({"a":3,"b":2})"},
        {R"({"a":[1 } 2,],"b":True})", R"({"a":[1,null,2],"b":null})"},
        {R"({"a":[1e5,1e-05,-7,12x,100000000000000000000]})", R"({"a":[100000.0,0.00001,-7,0,1e+20]})"},
        {R"({"a":"\q\é\u0041\/\n\ud83d\ude00"})", R"({"a":"A/\n😀"})"},
        {R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}", "{}"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JSON::CreateFromText(text).Value().ToText(), expected) << text.substr(0, 80);
    }
    for (const char* text : {R"({"a":"\u00)", R"({"a":"\u00zz"})", R"({"a":1.2.3})"}) {
        EXPECT_THROW(JSON::CreateFromText(text), FormatError) << text;
    }
}

TEST(JsonViewTest, LenientSyntaxEndsOnAnyJumbleOfTokens)
{
    // Braces, brackets and quotes that open something stand twice among the sixteen characters, so
    // nesting and strings come up more often. The fixed seed makes a failing round repeat.
    constexpr std::string_view ALPHABET = "{{[[]}:,\"\"\\1- tn";
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        while (text.size() < 24) {
            text += ALPHABET[random() % ALPHABET.size()];
        }
        const Json value = Json::Parse(text, Json::Syntax::LENIENT);
        ASSERT_EQ(Json::Parse(value.ToText()), value) << text;
    }
}

TEST(JsonViewTest, AccessorsConvert)
{
    // 2147483648 is one above the largest int, so it reads as unsigned but overflows ToInt. Halves
    // round to even: 2.5 gives 2 and 3.5 gives 4. The fallback serves a missing key, while a key
    // that holds null gives empty text.
    const JSON json = JSON::CreateFromText(R"({"half":2.5,"big":2147483648,"yes":true,"none":null,"word":"né",
                                               "list":[3.5,"7",true]})");
    EXPECT_EQ(json.ToInt("half"), 2);
    EXPECT_EQ(json.ToUInt("big"), 2147483648u);
    EXPECT_EQ(json.ToString("yes"), "True");
    EXPECT_EQ(json.ToStringSecure("none", "fallback"), "");
    EXPECT_TRUE(json.ToBooleanSecure("missing", true));
    EXPECT_TRUE(json.ToBoolean("half"));
    EXPECT_EQ(json.ToIntList("list"), (std::vector{4, 7, 1}));
    EXPECT_EQ(json.ToStringList("word"), (std::vector<std::string>{"n", "é"}));

    EXPECT_THROW(json.ToInt("big"), OverflowError);
    EXPECT_THROW(json.ToInt("missing"), KeyNotFoundError);
    EXPECT_THROW(json.ToUInt32Secure("word"), FormatError);
    EXPECT_THROW(json.ToFloat("list"), CastError);
    EXPECT_THROW(json.ToJSONList("list"), CastError);
    EXPECT_THROW(json.ToJSON("none").ToInt("a"), NullError);
}

TEST(JsonViewTest, NestedObjectsOutliveTheirDocument)
{
    // The document is a temporary that ends with this statement, so the nodes must keep their data
    // alive themselves.
    const std::vector<JSON> nodes = JSON::CreateFromText(R"({"nodes":[{"id":4},null]})").ToJSONList("nodes");
    EXPECT_EQ(nodes.at(0).ToInt("id"), 4);
    EXPECT_FALSE(nodes.at(1));
}

} // namespace Base
