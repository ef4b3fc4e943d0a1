/*
 * Writes battle records as CSV and JSON, reads the JSON back as display lines, and checks the
 * store that files an entry under several classifiers at once. Records hold agent ids, and the
 * names come from the configs passed to each conversion. Entries are shared between the classifier
 * lists, so a change made through one classifier shows in the others.
 */
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using namespace LoggerClassifierMask;
using testing::ElementsAre;

class BattleLogsTest : public Testing::EngineTest
{
protected:
    BattleLogsTest()
    {
        configs.Add(1, New<SoldierConfig>())->SetSystemNames("Ada", "");
        configs.Add(2, New<SoldierConfig>())->SetSystemNames("Bo", "");
    }

    LogHelper::AgentConfigs configs;
};

TEST_F(BattleLogsTest, ARecordIsWrittenAsCsvAndReadBackFromJson)
{
    HealthChangeDebugLog hit({DEBUG_HEALTH_CHANGE, RED}, 1, 2);
    hit.healthChange = -12.5f;
    hit.currentHealth = 80;
    hit.damageType = DamageType::ABILITY;
    StatusLog stun({STATUS, BLUE}, 2);
    stun.status = StatusKind::STUN;
    stun.duration = 1.5f;
    EXPECT_EQ(hit.ToCSV(configs), "Health change;Ada;Bo;0;-12.5;ABILITY");
    // A record without a second agent leaves that column empty, which keeps the later columns in
    // place.
    EXPECT_EQ(stun.ToCSV(configs), "Status;Bo;;0;STUN;1.5");
    EXPECT_EQ(stun.id, 2);
    EXPECT_THAT(stun.ToJson(configs), testing::StartsWith("\"timestamp\" : \"0.00\",\n\"action\" : 16,\n"));

    std::vector<EditorLog> logs;
    LogParser::Parse(
        R"({"logs": [{)" + hit.ToJson(configs) + R"(}, {"agentName": "?"}, {)" + stun.ToJson(configs) + "}]}", logs);
    ASSERT_EQ(logs.size(), 2);
    // The record was classified only as RED, for Ada; Bo's side is shown as the opposite one.
    EXPECT_EQ(logs[0].ToString(), "Health change | Red | Ada took -12.50 ABILITY(current:80.00 ) from Blue Bo");
    EXPECT_EQ(logs[1].ToString(), "Status | Blue | Bo STUN status added for 1.50");
    EXPECT_EQ(console.Take("action"), 1);
}

TEST_F(BattleLogsTest, AnEntryLeavesAllItsClassifiersTogether)
{
    DataClassifier<IEntry> store;
    const auto kill = New<KillLog>(std::vector{KILL, RED}, 1, 2);
    const auto redBuff = New<BuffLog>(std::vector{ANY_BUFF, RED}, 1);
    const auto blueBuff = New<BuffLog>(std::vector{ANY_BUFF, BLUE}, 2);
    store.AddEntry(kill);
    store.AddEntry(redBuff);
    store.AddEntry(blueBuff);

    // Stashing marks the entries filed under this classifier, and the kill is not among them
    // although it shares RED with one of them.
    store.Stash(ANY_BUFF);
    EXPECT_TRUE(blueBuff->isStashed);
    EXPECT_FALSE(kill->isStashed);

    store.RemoveEntry(*kill);
    // The kill has left RED as well, so the red buff moves up to index 0.
    EXPECT_EQ(store.ClassedDataAt(RED, 0), redBuff);
    // An index past the end gives an empty reference.
    EXPECT_FALSE(store.ClassedDataAt(KILL, 0));

    // Clearing one classifier removes its entries from the whole store, so the red buff disappears
    // from ANY_BUFF too.
    store.ClearClassEntries(RED);
    EXPECT_THAT(store.ClassedData(ANY_BUFF), ElementsAre(blueBuff));
    EXPECT_THAT(store.All(), ElementsAre(blueBuff));
}

} // namespace
} // namespace Halberd
