/*
 * Checks the events about orders, soldiers, the player's progress and settings. The tests fill the
 * progression, session and configuration models directly, then raise a model's signal or call its
 * setter, run frames and compare the events sent. The trackers read the models when the signal
 * comes, so the data has to be in place before it. Expected events are often written as JSON text
 * and parsed first, which leaves spacing out of the comparison.
 */
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/notifications/NotificationsModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

constexpr uint32_t SOLDIER = 41;
constexpr uint32_t WEAPON = 900;

class ProgressionTrackersTest : public Testing::TrackingTest
{
protected:
    ProgressionTrackersTest() { StartOnlineServices(); }

    /// A soldier the player has, at level 3 and rank 2, with one gear slot and its weapon.
    static void AddSoldier()
    {
        // The configurations supply the names used in events: soldier 41 is told as "rifleman" and
        // weapon 900 as "carbine". Without them there would be numbers but no reference ids to
        // tell.
        const auto config = New<SoldierConfig>();
        config->referenceId = "rifleman";
        Get<SoldiersConfigModel>().soldiersById.Set(SOLDIER, config);
        const auto weapon = New<ItemConfig>();
        weapon->referenceId = "carbine";
        Get<ItemsConfigModel>().itemsById.Set(WEAPON, weapon);

        const auto progression = New<SoldierProgression>();
        progression->soldierLevel = 3;
        progression->rank = 2;
        progression->slotEquipped = 1;
        progression->selectedWeaponId = WEAPON;
        progression->power = 120;
        Get<PlayerProgressionModel>().soldierIdToSoldierProgression.Set(SOLDIER, progression);
        // The same progression object goes into both models: one finds it by soldier id, the other
        // lists it as unlocked. A change to it is therefore seen through either.
        Get<PlayerSessionModel>().unlockedSoldiers.push_back(progression);
    }
};

// An order's tactics hold one entry per rank, with -1 for none. The event tells each entry plus
// one, so that 0 can mean empty: {0, 1, -1, -1} becomes 1, 2, 0, 0. Ranks past the end of a
// shorter list are 0 too, as for order 8 with its two entries.
TEST_F(ProgressionTrackersTest, EachSelectedOrderIsReportedWithItsTacticsForTheBattleBeingPrepared)
{
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
    progression.GetPlayerLoadout(GameMode::PVP, 0)->orderIdToTactics.Set(7, {0, 1, -1, -1});
    progression.GetPlayerLoadout(GameMode::PVP, 0)->orderIdToTactics.Set(8, {2, 0});

    // Outside any battle context, nothing.
    progression.SetLoadoutOrderIds(GameMode::PVP, 0, {7, 8}, 0);
    RunFrames();
    EXPECT_TRUE(Sent("ORDER_UPDATE").empty());

    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::PVP, 5));
    // Order 9 has no tactics in the loadout and is passed over, while 7 and 8 are told in the
    // order of the selection.
    progression.SetLoadoutOrderIds(GameMode::PVP, 0, {7, 9, 8}, 0);
    // Changing the tactics tells that one order again, as the third event. Its third entry, 0,
    // comes out as 1.
    progression.SetLoadoutOrderTactics(GameMode::PVP, 0, 7, {1, 1, 0, -1});
    RunFrames();
    const std::vector<Json> sent = Sent("ORDER_UPDATE");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].ToText(), Json::Parse(R"({"order_id": "7", "mission_id": "PVP", "order_state_rank1": 1,
        "order_state_rank2": 2, "order_state_rank3": 0, "order_state_rank4": 0})")
                                    .ToText());
    EXPECT_EQ(sent[1].At("order_id").AsText(), "8");
    EXPECT_EQ(sent[1].At("order_state_rank1").AsInt64(), 3);
    EXPECT_EQ(sent[1].At("order_state_rank4").AsInt64(), 0);
    EXPECT_EQ(sent[2].At("order_state_rank3").AsInt64(), 1);
}

// One signal leads to two events, and their order is checked: the soldier's state first, the
// player's after it.
TEST_F(ProgressionTrackersTest, AnUnlockIsToldAsTheSoldiersStateAndThenAsThePlayers)
{
    AddSoldier();
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
    progression.playerLevel = 6;
    progression.playerXp = 1500;
    progression.normalMissionCompletedCpt = 9;
    progression.normalObjectiveCompletedCpt = 21;
    progression.soldierUnlocked.Execute(SOLDIER);
    RunFrames();

    std::vector<std::string> names = SentNames();
    // Starting the online services in the fixture has already sent this event, which has nothing
    // to do with the unlock.
    std::erase(names, "player.info_supported");
    EXPECT_EQ(names, (std::vector<std::string>{"SOLDIER_STATE_UPDATE", "PLAYER_STATE_UPDATE"}));
    EXPECT_EQ(Sent("SOLDIER_STATE_UPDATE")[0].ToText(), Json::Parse(R"({"soldier_id": "rifleman",
        "soldier_update_type": "UNLOCK", "soldier_state_level": 3, "soldier_state_rank": 2, "soldier_state_grade": 0,
        "soldier_state_slots": 1, "soldier_state_weapon": "carbine"})")
                                                            .ToText());
    // With one unlocked soldier, the collection's power is that soldier's 120 and its count is 1.
    // The 9 missions and 21 objectives of the normal campaign fill the _n fields; the _h fields
    // stay 0, as nothing was set for them.
    EXPECT_EQ(Sent("PLAYER_STATE_UPDATE")[0].ToText(), Json::Parse(R"({"player_state_level": 6,
        "player_state_collection_p": 120, "player_state_collection_c": 1, "player_state_campaign_n": 9,
        "player_state_campaign_h": 0, "player_state_campaign_n_medals": 21, "player_state_campaign_h_medals": 0,
        "player_state_xp": 1500})")
                                                           .ToText());
}

TEST_F(ProgressionTrackersTest, EachUpgradeNamesItsKindAndAnUnknownSoldierIsNotReported)
{
    AddSoldier();
    PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
    progression.soldierTrained.Execute(SOLDIER);
    progression.soldierRankUpgraded.Execute(SOLDIER);
    progression.soldierGearEquipped.Execute(SOLDIER);
    progression.soldierGearLevelUpgraded.Execute(SOLDIER);
    progression.soldierWeaponChanged.Execute(SOLDIER);
    // No progression or configuration exists for id 42, so this signal must be dropped without an
    // event. The list below would otherwise have a sixth entry.
    progression.soldierTrained.Execute(SOLDIER + 1);
    RunFrames();

    std::vector<std::string> kinds;
    for (const Json& attributes : Sent("SOLDIER_STATE_UPDATE")) {
        kinds.push_back(attributes.At("soldier_update_type").AsText());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"LEVEL", "RANK", "GEAR_SLOT", "GEAR_GRADE", "WEAPON"}));
}

// The event's id is the set of families that were switched, as a number, and its state tells the
// direction. The cinematic setting goes by a text id instead, in the same kind of event.
TEST_F(ProgressionTrackersTest, ASettingSaysWhichFamiliesWereSwitchedAndHow)
{
    NotificationsModel& notifications = Get<NotificationsModel>();
    // 20 is 16 + 4, and 43 is 32 + 8 + 2 + 1, so the second mask has neither of the two switched
    // bits. Going from 43 to ALL switches them on and gives "1"; going back gives "0".
    constexpr auto PVP_AND_EVENT = static_cast<NotificationFamily>(20);
    notifications.notificationMask = NotificationFamily::ALL;
    notifications.NotifyNotificationMaskChanged(static_cast<NotificationFamily>(43), NotificationFamily::ALL,
                                                PVP_AND_EVENT);
    // The model's mask is brought up to date before the notification, so the stored value and the
    // new value passed along agree when the listeners run.
    notifications.notificationMask = static_cast<NotificationFamily>(43);
    notifications.NotifyNotificationMaskChanged(NotificationFamily::ALL, notifications.notificationMask, PVP_AND_EVENT);
    Get<PlayerSessionModel>().SetCinematicEnable(false);
    RunFrames();

    const std::vector<Json> sent = Sent("SETTING_UPDATE");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].ToText(), Json::Parse(R"({"setting_id": 20, "setting_state": "1"})").ToText());
    EXPECT_EQ(sent[1].ToText(), Json::Parse(R"({"setting_id": 20, "setting_state": "0"})").ToText());
    EXPECT_EQ(sent[2].ToText(), Json::Parse(R"({"setting_id": "CINEMATIC", "setting_state": "0"})").ToText());
}

} // namespace
} // namespace Halberd
