/*
 * Checks a keyed store of typed values and the authored records that fill it. The fixture listens
 * to both of the store's events and writes them into one list, so a test can compare what was
 * announced and in which order. Records go through their collection first and reach the store when
 * WriteTo runs, one after another.
 */
#include "ai/foundation/blackboard/BlackboardRawData.h"
#include "ai/runtime/agents/AgentSet.h"
#include "base/types/JsonReader.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Quillon {

namespace {

using testing::ElementsAre;

class DataContainerTest : public Testing::EngineTest
{
protected:
    DataContainerTest()
    {
        data.dataChanged.Bind({&data, [this](std::string_view key) { events.emplace_back(key); }});
        // A removal is logged with a leading "-", which keeps it apart from a change of the same
        // key in the shared list.
        data.dataRemoved.Bind({&data, [this](std::string_view key) { events.push_back("-" + std::string(key)); }});
    }

    DataContainer data;
    std::vector<std::string> events;
};

TEST_F(DataContainerTest, KeepsOneBoxPerTypeAndNeverConverts)
{
    data.Set<int>("a", 3);
    data.Set<AgentSet>("set", New<AgentSet>());

    // Asking with another type finds nothing and yields that type's default or the given fallback:
    // the int 3 is not read as 3.0f. The set is not found as a plain Object either, and an absent
    // quaternion is all zeros, not the identity.
    EXPECT_EQ(data.Get<float>("a"), 0.0f);
    EXPECT_FALSE(data.ContainKey<float>("a"));
    EXPECT_TRUE(data.ContainKey("a"));
    EXPECT_EQ(data.Get<float>("a", 7.0f), 7.0f);
    EXPECT_FALSE(data.Get<Object>("set"));
    EXPECT_EQ(data.Get<Quaternion>("absent"), Quaternion(0, 0, 0, 0));
}

TEST_F(DataContainerTest, AnnouncesOnlyRealChanges)
{
    data.Set<float>("zero", 0.0f);
    // Zero and negative zero compare equal, so this is no change. The repeated NaN is none either,
    // although NaN differs from itself under ==; the smallest step in another component does
    // count.
    data.Set<float>("zero", -0.0f);
    data.Set<Vector3>("nan", {NAN, 0, 0});
    data.Set<Vector3>("nan", {NAN, 0, 0});
    data.Set<Vector3>("nan", {NAN, 0, Math::SMALLEST_FLOAT});
    // The first null is announced because the key is new; the second changes nothing.
    data.Set<Agent>("none", nullptr);
    data.Set<Agent>("none", nullptr);
    // Removing an absent float is still announced, while a type of which nothing was stored
    // throws. Clear empties the store without any event.
    data.Remove<float>("absent");
    EXPECT_THROW(data.Remove<bool>("absent"), KeyNotFoundError);
    data.Clear();

    EXPECT_THAT(events, ElementsAre("zero", "nan", "nan", "none", "-absent"));
    EXPECT_FALSE(data.ContainKey("zero"));
}

TEST_F(DataContainerTest, TellsNoTextFromTheEmptyText)
{
    using Text = std::optional<std::string>;
    data.Set<Text>("name", std::nullopt);
    // A stored "no text" is a value of its own, so the fallback is not used. Plain and optional
    // strings share one entry, and going from no text to empty text counts as a change.
    EXPECT_EQ(data.Get<Text>("name", "fallback"), std::nullopt);
    data.Set<std::string>("name", "");
    EXPECT_EQ(data.Get<Text>("name"), "");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(DataContainerTest, ACopySharesObjectsButNotEntriesOrListeners)
{
    data.Set<AgentSet>("set", New<AgentSet>());
    DataContainer copy(data);
    // The copy has its own entries and no listeners, so this write appears neither in the first
    // store nor in the event list.
    copy.Set<int>("later", 1);

    EXPECT_EQ(copy.Get<AgentSet>("set"), data.Get<AgentSet>("set"));
    EXPECT_FALSE(data.ContainKey("later"));
    EXPECT_THAT(events, ElementsAre("set"));
}

TEST_F(DataContainerTest, AuthoredRecordsBecomeTypedValues)
{
    enum class Stance
    {
        STAND,
        CROUCH
    };
    // The enum has to be registered before the records are read, since record type 11 refers to
    // it; 12 has no registered type.
    BlackboardRawData::AddType(DataTypeOf<Stance>());
    BlackboardRawDataCollection records;
    JsonReader().Read(records, Json::Parse(R"({"rawList": [
        {"key": "dmg", "typeId": "FLOAT", "SingleValue": 1},
        {"key": "dmg", "typeId": 2, "SingleValue": 4},
        {"key": "anchor", "typeId": "STRING", "StringValue": "Hand"},
        {"key": "stance", "typeId": 11, "customData": [1]},
        {"key": "bad", "typeId": 12},
        {"key": "after", "typeId": "BOOL"}]})"));

    // Writing stops at the faulty record: the ones before it stay written and the one after it is
    // not reached. The later "dmg" overwrites the earlier, giving 4.
    EXPECT_THROW(records.WriteTo(data), IndexError);
    EXPECT_EQ(data.Get<float>("dmg"), 4.0f);
    EXPECT_EQ(data.Get<std::string>("anchor"), "Hand");
    EXPECT_EQ(data.Get<Stance>("stance"), Stance::CROUCH);
    EXPECT_FALSE(data.ContainKey("after"));
}

TEST_F(DataContainerTest, SettingARawValueReplacesTheKeysLastEntryWithOneOfTheValuesType)
{
    BlackboardRawDataCollection records;
    records.rawList = {{.key = "dmg", .singleValue = 1}, {.key = "anchor"}, {.key = "dmg", .singleValue = 2}};
    // Setting drops the key's last entry and appends a new one. The keys go from dmg, anchor, dmg
    // to the same order with 7 last, and setting anchor then moves it behind that 7.
    records.SetData("dmg", 7);
    records.SetData("anchor", "Hand");
    records.SetData("speed", 1.5f);
    records.SetData("alert", true);

    std::vector<std::pair<std::string, BlackboardRawDataType>> entries;
    for (const BlackboardRawData& record : records.rawList) {
        entries.emplace_back(record.key, record.typeId);
    }
    using enum BlackboardRawDataType;
    EXPECT_THAT(entries, ElementsAre(std::pair("dmg", BOOL), std::pair("dmg", INT), std::pair("anchor", STRING),
                                     std::pair("speed", FLOAT), std::pair("alert", BOOL)))
        << "the key's last entry goes, the first stays";
    // Both "dmg" records are written, but under different types, so reading the int still gives 7.
    records.WriteTo(data);
    EXPECT_EQ(data.Get<int>("dmg"), 7);
    EXPECT_EQ(data.Get<std::string>("anchor"), "Hand");
    EXPECT_EQ(data.Get<float>("speed"), 1.5f);
    EXPECT_TRUE(data.Get<bool>("alert"));
}

} // namespace

} // namespace Quillon
