/*
 * Merges small JSON texts into an object with one member of each supported kind and checks the
 * value left behind and the number of warnings. The members start with telling values, mostly 9,
 * so the result shows whether a member was kept, merged, replaced or cleared. Values that do not
 * fit are logged and do not stop the merge, whereas a text that cannot be parsed as an object
 * changes nothing.
 */
#include "game/net/ObjectSynchronizer.h"

#include "base/log/Console.h"
#include "base/types/JsonWriter.h"

#include <gtest/gtest.h>

namespace Halberd {
namespace {

// The numbers matter: HIGH is 2 and MID is 1, and the cases use both names and numbers.
enum class Rank
{
    LOW,
    MID,
    HIGH
};
ENUM_NAMES(Rank, LOW, MID, HIGH)

class Part final : public Object
{
    DECLARE_TYPE(Part, Object);

public:
    static void Describe(TypeBuilder<Part>& type)
    {
        // The mark on the type itself covers both fields, which is why neither needs its own; in
        // Answer each field is marked singly.
        type.Mark(SyncProperty());
        type.Field("a", &Part::a);
        type.Field("b", &Part::b);
    }

    int a = 0;
    int b = 0;
};

class Answer final : public Object
{
    DECLARE_TYPE(Answer, Object);

public:
    static void Describe(TypeBuilder<Answer>& type)
    {
        type.Mark(SyncModel{.name = "answer"});
        // Left unmarked on purpose: an answer that names gems must not change it.
        type.Field("gems", &Answer::gems);
        type.Field("gold", &Answer::gold).Mark(SyncProperty());
        type.Field("id", &Answer::id).Mark(SyncProperty());
        type.Field("flag", &Answer::flag).Mark(SyncProperty());
        type.Field("text", &Answer::text).Mark(SyncProperty());
        type.Field("rank", &Answer::rank).Mark(SyncProperty());
        type.Field("list", &Answer::list).Mark(SyncProperty());
        type.Field("array", &Answer::array).Mark(SyncProperty{.isArray = true});
        type.Field("absentList", &Answer::absentList).Mark(SyncProperty());
        type.Field("part", &Answer::part).Mark(SyncProperty());
        type.Field("absentPart", &Answer::absentPart).Mark(SyncProperty());
        type.Field("parts", &Answer::parts).Mark(SyncProperty());
        type.Field("partsById", &Answer::partsById).Mark(SyncProperty());
        type.Field("counts", &Answer::counts).Mark(SyncProperty());
        type.Field("last", &Answer::last).Mark(SyncProperty());
    }

    // Tells a merge into the existing part from a new one: after {"a": 1} a kept part still has b
    // at 9, a new one would have 0.
    Answer() { part->b = 9; }

    int gems = 9;
    int gold = 9;
    uint32_t id = 9;
    bool flag = true;
    std::optional<std::string> text = "old";
    Rank rank = Rank::MID;
    std::vector<int> list = {9};
    std::vector<int> array = {9};
    std::optional<std::vector<int>> absentList;
    Ref<Part> part = New<Part>();
    Ref<Part> absentPart;
    std::vector<Ref<Part>> parts = {New<Part>()};
    OrderedMap<uint32_t, Ref<Part>> partsById = {{9, New<Part>()}};
    OrderedMap<Rank, int> counts = {{Rank::LOW, 9}};
    int last = 0;
};

TEST(ObjectSynchronizerTest, MergesEachKindOfMemberLeniently)
{
    struct Case
    {
        std::string member;
        std::string sent;
        std::string expected;
        size_t warnings = 0;
    };
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 3181971283 is too large
    // for an int but fits uint32_t. A number that cannot be read becomes 0, not the old 9. A list
    // drops a bad element, an array keeps its length and fills up with 0, and a list of parts ends
    // up empty. Enum values are read from numbers only, but enum keys from exact names or numbers,
    // so "low" is refused.
    const Case cases[] = {
        {"gems", "5", "9"},
        {"gold", "\"5\"", "5"},
        {"gold", "2.5", "2"},
        {"gold", "3.5", "4"},
        {"gold", "\"many\"", "0", 2},
        {"gold", "null", "0", 2},
        {"gold", "3181971283", "0", 2},
        {"id", "3181971283", "3181971283"},
        {"id", "-1", "0", 2},
        {"flag", "0", "false"},
        {"flag", "[]", "false", 2},
        {"text", "true", "\"True\""},
        {"text", "null", "null"},
        {"text", "{}", "null", 2},
        {"rank", "2", "2"},
        {"rank", "\"HIGH\"", "1", 2},
        {"list", "[1, \"x\", 3]", "[1,3]", 2},
        {"list", "null", "[]", 2},
        {"array", "[1, \"x\", 3]", "[1,3,0]", 2},
        {"array", "null", "[9]", 2},
        {"absentList", "[1]", "null", 2},
        {"part", R"({"a": 1})", R"({"a":1,"b":9})"},
        {"part", "null", R"({"a":0,"b":9})", 2},
        {"absentPart", R"({"a": "x", "b": 1})", R"({"a":0,"b":1})", 2},
        {"absentPart", "[]", "null"},
        {"parts", R"([{"a": 1}, {}])", R"([{"a":1,"b":0},{"a":0,"b":0}])"},
        {"parts", R"([{"a": 1}, 2])", "[]", 2},
        {"partsById", R"({"2": {"a": 1}, "x": {}, "1": 5})", R"({"2":{"a":1,"b":0},"1":{"a":0,"b":0}})", 4},
        {"partsById", "[]", "{}"},
        {"counts", R"({"HIGH": 1, "1": 2, "low": 3, "LOW": "x"})", R"({"HIGH":1,"MID":2})", 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.member + " " + test.sent);
        // Made anew for each case, so the count below holds the warnings of this case alone.
        const ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
        Answer answer;
        // The member last follows the one under test, so its value of 1 shows that the merge went
        // on after a bad value.
        ObjectSynchronizer().SyncObject(answer, "{\"" + test.member + "\": " + test.sent + ", \"last\": 1}");
        EXPECT_EQ(JsonWriter().Write(answer).At(test.member).ToText(), test.expected);
        EXPECT_EQ(console.Lines().size(), test.warnings);
        EXPECT_EQ(answer.last, 1);
    }
}

TEST(ObjectSynchronizerTest, ATextThatIsNoObjectChangesNothing)
{
    const ConsoleCapture console(ConsoleCapture::Terminal::MUTE);
    // The last two texts start like an object and name gold but break inside its value, and gold
    // must still keep its 9.
    for (const char* text : {"", "<html>", "[1]", R"({"gold": 1.2.3})", R"({"gold": "\uZZZZ"})"}) {
        Answer answer;
        ObjectSynchronizer().SyncObject(answer, text);
        EXPECT_EQ(answer.gold, 9) << text;
    }
}

TEST(ObjectSynchronizerTest, OnlyAMarkedModelCanBePulled)
{
    // Answer's mark gives just a name, so "id" is the default identifier. Part is marked as a
    // property and not as a model, so asking for its model throws.
    EXPECT_EQ(ObjectSynchronizer::GetSyncModel(TypeOf<Answer>()).identifier, "id");
    EXPECT_THROW(ObjectSynchronizer::GetSyncModel(TypeOf<Part>()), ArgumentError);
}

} // namespace
} // namespace Halberd
