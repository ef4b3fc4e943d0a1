/*
 * Pins the exact text the log writers produce and parses it back, so that the layout stays both
 * stable and valid JSON.
 */
#include "game/helpers/logs/CollectionLogs.h"
#include "game/helpers/logs/JsonWriterHelper.h"

#include <gtest/gtest.h>

namespace Halberd {

using namespace JsonWriterHelper;

TEST(LogWritingTest, MembersKeepTheirLayoutAndStayValidJson)
{
    std::string members;
    CreateLine("say \"", "a\\b\n", members);
    CreateLine("id", 4000000000u, members);
    CreateLine("time", 1.0f / 3, members);
    CreateLine("whole", 2.0, members);
    CreateArray("none", {}, members);
    // Elements go in as given, without quotes, so the text "1" comes out as the number 1.
    CreateArray("two", {"1", "2"}, members);
    // The closing true marks the last member, which gets no comma, since JSON allows none before
    // the brace.
    CreateLine("hit", true, members, true);
    std::string text;
    CreateObject("", members, text, true);

    EXPECT_EQ(text, R"({
"say \"" : "a\\b\n",
"id" : 4000000000,
"time" : 0.3333333,
"whole" : 2,
"none" : [
],
"two" : [
1,
2
],
"hit" : true
})");
    EXPECT_EQ(Json::Parse(text).At("say \"").AsText(), "a\\b\n");
    EXPECT_EQ(CopyObjectFromJson("copy", R"({"a":[1]})", "a"), "\"copy\": \n[\n  1\n]\n,\n");
}

TEST(LogWritingTest, Collections)
{
    EXPECT_EQ(LogCollection(std::vector{0.5f}), "count : 1\n0 : 0.5");
    EXPECT_EQ(LogCollectionOneLine(std::vector{1, 2}), "1,2");
    EXPECT_EQ(LogDictionary(OrderedMap<std::string, int>{{"a", 1}}), "dictionary count 1\n(a:1)\n");
}

} // namespace Halberd
