/*
 * Exercises the text readers on untidy input: subtitles, number lists and JSON fields. The
 * subtitle tests place a file among the resources and then ask one parser for growing times,
 * because its answers depend on how far playback has come. The other tests call free functions
 * that keep nothing between calls.
 */
#include "game/helpers/parsing/EngineParserHelper.h"
#include "game/helpers/parsing/JsonExtension.h"
#include "game/helpers/parsing/SRTParser.h"
#include "support/engine/EngineTest.h"

namespace Halberd {

using SRTParserTest = Testing::EngineTest;

TEST_F(SRTParserTest, PlaysForwardThroughGapsToTheEnd)
{
    // The sample mixes a byte order mark, Windows line ends, a blank after "Hold" and a second
    // block with an unreadable number and time line. That block still counts: it takes the next
    // readable times, and its number follows on from 7 as 8.
    AddResources({{"Intro_en-US.txt", "\xEF\xBB\xBF"
                                      "7\r\n00:00:01,000 --> 00:00:03,500\r\nHold \r\nthe line\r\n\r\n"
                                      "oops\r\nbad --> times\r\n00:00:05,000 --> 00:00:06,000\r\nMove"}});
    SRTParser parser("Intro_en-US");

    EXPECT_EQ(parser.GetForTime(0.5f), &SubtitleBlock::Blank());
    const SubtitleBlock* first = parser.GetForTime(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(std::tuple(first->index, first->Length(), first->text), std::tuple(7, 2.5, "Hold the line"));
    // The end time belongs to the block, so 3.5 still shows it.
    EXPECT_EQ(parser.GetForTime(3.5f), first);
    EXPECT_EQ(parser.GetForTime(4), &SubtitleBlock::Blank());
    // Playback does not rewind: once 4 has passed the first block, asking for 2 finds the gap and
    // not "Hold the line".
    EXPECT_EQ(parser.GetForTime(2), &SubtitleBlock::Blank());

    const SubtitleBlock* second = parser.GetForTime(5);
    ASSERT_TRUE(second);
    EXPECT_EQ(std::tuple(second->index, second->text), std::tuple(8, "Move"));
    EXPECT_EQ(parser.GetForTime(6.1f), nullptr);
}

TEST_F(SRTParserTest, AMissingFileIsLoggedAndShowsNothing)
{
    EXPECT_EQ(SRTParser("Missing").GetForTime(0), nullptr);
    EXPECT_EQ(console.Take("Subtitle file is null"), 1);
}

TEST(EngineParserHelperTest, PicksNumbersOutOfText)
{
    using namespace EngineParserHelper;
    // A sign counts only when it touches its number, so "- 1.5" gives 1.5, and a second point
    // starts a new number: "1.5.5" is 1.5 and 0.5.
    EXPECT_EQ(DeserializeFloatListFromString("(-1.5, +.25; 3.) - 1.5.5"),
              (std::vector{-1.5f, 0.25f, 3.0f, 1.5f, 0.5f}));
    // Integers are plain runs of digits: the minus is dropped and the point separates 3 from 4.
    EXPECT_EQ(DeserializeIntListFromString("-12,x3.4"), (std::vector{12, 3, 4}));
    EXPECT_EQ(DeserializeQuaternion(JSON::CreateFromText(R"({"q":[1,2,3,4]})"), "q").w, 4);
    EXPECT_THROW(DeserializeVector3(JSON::CreateFromText(R"({"v":[1,2]})"), "v"), IndexError);
    EXPECT_EQ(TryParseFromDictionnary({{"count", ""}}, "count", 5), 5);
    EXPECT_TRUE(TryParseFromDictionnary({{"on", "TRUE"}}, "on", false));
}

TEST(JsonExtensionTest, ChecksAFieldAndItsKindWithoutTouchingTheNode)
{
    const Json node = Json::Parse(R"({"id": 7, "name": "Ada", "none": null})");
    EXPECT_TRUE(JsonExtension::CheckField(node, "id"));
    EXPECT_TRUE(JsonExtension::CheckField(node, "none"));
    EXPECT_FALSE(JsonExtension::CheckField(node, "rank"));
    EXPECT_TRUE(JsonExtension::CheckField(node, "id", &Json::IsInteger));
    EXPECT_FALSE(JsonExtension::CheckField(node, "name", &Json::IsInteger));
    // A missing field fails even when null is the kind asked for.
    EXPECT_FALSE(JsonExtension::CheckField(node, "rank", &Json::IsNull));
    EXPECT_FALSE(JsonExtension::CheckField(Json("text"), "id"));
    EXPECT_EQ(node.ToText(), R"({"id":7,"name":"Ada","none":null})");
}

} // namespace Halberd
