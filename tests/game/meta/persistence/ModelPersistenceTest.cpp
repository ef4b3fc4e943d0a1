/*
 * Checks that chosen parts of the models survive being saved and restored through persistence
 * events. Most tests follow one path: fill a model, send the save event, overwrite the model with
 * other values, send the restore event and compare. The overwriting matters, because a restore
 * that did nothing would otherwise pass. Restores look ids up in the current configuration, so
 * several tests also remove an entry to see what happens to a saved id that no longer leads
 * anywhere.
 */
#include "engine/device/Preferences.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/meta/persistence/ModelPersistenceController.h"
#include "game/meta/persistence/RewardListText.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

using Rewards = OrderedMap<uint32_t, int>;

class ModelPersistenceTest : public Testing::GameTest
{
protected:
    // The tests need loaded soldiers to choose from. This is an expectation because the fatal
    // assertions of the test library cannot be used in a constructor.
    ModelPersistenceTest() { EXPECT_TRUE(LoadConfiguration()); }

    static void Persist(const Tessel::EventId& eventId) { Send<ModelPersistenceEvent>(eventId); }

    /// A soldier whose id does not fit a signed 32-bit number, as most do.
    Ref<SoldierConfig> LargeIdSoldier() const
    {
        for (const auto& [id, soldier] : Get<SoldiersConfigModel>().soldiersById) {
            // The limit is 2147483648, one above the largest signed 32-bit number.
            if (id > 0x80000000u) {
                return soldier;
            }
        }
        // Throwing ends the test here. A null soldier could later compare equal to a null
        // selection and hide a failed restore.
        throw KeyNotFoundError("a soldier of a large id");
    }

    // Registers the event and the mission under their ids, in separate maps and with no link
    // between them. Only the event is returned, so a test fetches the mission from its map.
    Ref<EventConfig> AddEvent(uint32_t eventId, uint32_t missionId)
    {
        const auto event = New<EventConfig>();
        event->eventId = eventId;
        const auto mission = New<EventMissionConfig>();
        mission->missionId = missionId;
        events.idToEventConfig.Set(eventId, event);
        events.idToMissionConfig.Set(missionId, mission);
        return event;
    }

    PlayerSessionModel& session = Get<PlayerSessionModel>();
    EventModel& events = Get<EventModel>();
};

TEST_F(ModelPersistenceTest, RewardListsAreWrittenAsTextAndReadBackSkippingWhatIsNotAReward)
{
    EXPECT_EQ(RewardListText::Write(Rewards{{11, 5}, {22, 1}}), "11=5;22=1;");
    EXPECT_EQ(RewardListText::Write(Rewards()), "");
    // Every list is closed by a colon, the last one too, just as every reward is closed by a
    // semicolon.
    EXPECT_EQ(RewardListText::Write({RewardList{{{11, 5}, {22, 1}}}, RewardList{{{33, 2}}}}), "11=5;22=1;:33=2;:");

    // The third text holds the largest unsigned 32-bit id and a negative quantity, and both must
    // survive. In the last one "x=1", "22" and "=4" are skipped, while "33=2" is read although its
    // closing semicolon is missing.
    const std::pair<std::string, Rewards> texts[] = {
        {"11=5;22=1;", {{11, 5}, {22, 1}}},
        {"", {}},
        {"4294967295=-3;", {{4294967295u, -3}}},
        {"11=5;x=1;22;=4;33=2", {{11, 5}, {33, 2}}},
    };
    for (const auto& [text, rewards] : texts) {
        EXPECT_EQ(RewardListText::ReadRewards(text), rewards) << text;
    }
    // One message for each of the three skipped entries. The empty text and the missing last
    // semicolon add none.
    EXPECT_EQ(console.Take("A saved reward cannot be read"), 3);

    // The closing colon does not start another list, and lists without rewards are dropped. Empty
    // lists are therefore lost when a text is read back.
    const std::vector<RewardList> lists = RewardListText::ReadLists("11=5;:");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.at(0).rewards, (Rewards{{11, 5}}));
    EXPECT_TRUE(RewardListText::ReadLists("::").empty());
}

TEST_F(ModelPersistenceTest, TheLastBattleComesBackAfterARestart)
{
    BattleModel& battle = Get<BattleModel>();
    const Ref<SoldierConfig> mvp = LargeIdSoldier();
    battle.mvpCharacterRecap = New<CharacterRecap>();
    battle.mvpCharacterRecap->soldierConfig = mvp;
    battle.SetBattleWon(true);
    battle.missionObjective = 0b101;
    Get<RewardModel>().battleRewards = {{11, 5}, {22, 1}};
    Persist(ModelPersistenceEvent::SAVE_BATTLE_RESULT);
    Persist(ModelPersistenceEvent::SAVE_BATTLE_REWARD);

    // The recap is removed altogether, so the restore has to create one to hold the soldier.
    battle.mvpCharacterRecap = nullptr;
    battle.SetBattleWon(false);
    battle.missionObjective = 0;
    // This ally is added after the save and is no part of it, so the restore must leave it alone.
    const auto ally = New<CharacterRecap>();
    battle.alliesCharacterRecaps = {ally};
    Get<RewardModel>().battleRewards = {{22, 9}, {44, 2}};
    Persist(ModelPersistenceEvent::RESTORE_BATTLE_RESULT);
    Persist(ModelPersistenceEvent::RESTORE_BATTLE_REWARD);

    EXPECT_EQ(battle.mvpCharacterRecap->soldierConfig, mvp);
    EXPECT_TRUE(battle.BattleWon());
    EXPECT_EQ(battle.missionObjective, 0b101);
    EXPECT_EQ(battle.alliesCharacterRecaps, std::vector<Ref<CharacterRecap>>{ally});
    // The restore merges instead of replacing: 22 goes from 9 back to its saved 1, 44 stays
    // because nothing was saved for it, and 11 is added.
    EXPECT_EQ(Get<RewardModel>().battleRewards, (Rewards{{22, 1}, {44, 2}, {11, 5}}));
}

TEST_F(ModelPersistenceTest, ASelectionIsSavedWithTheSoldiersEventAndRestoredOnRequest)
{
    const Ref<SoldierConfig> soldier = LargeIdSoldier();
    // Set before the selection, because no save event is sent in this test: selecting the soldier
    // is what saves both the choice and this flag.
    session.isUnlockSoldierForcedByTutorial = true;
    Send<SoldierEvent>(SoldierEvent::SELECT_SOLDIER, soldier->id);
    EXPECT_EQ(session.SelectedSoldierConfig(), soldier);

    session.SetSelectedSoldierConfig(nullptr);
    session.isUnlockSoldierForcedByTutorial = false;
    Persist(ModelPersistenceEvent::RESTORE_SOLDIER_SELECTION);
    EXPECT_EQ(session.SelectedSoldierConfig(), soldier);
    EXPECT_TRUE(session.isUnlockSoldierForcedByTutorial);

    // Once the saved values are reset, a restore finds no soldier and the selection stays null.
    ModelPersistenceController::ResetAll();
    session.SetSelectedSoldierConfig(nullptr);
    Persist(ModelPersistenceEvent::RESTORE_SOLDIER_SELECTION);
    EXPECT_EQ(session.SelectedSoldierConfig(), nullptr);
}

TEST_F(ModelPersistenceTest, AnEventSessionKeepsItsLastMissionAndForgetsWhatNoLongerExists)
{
    // Both ids are above the signed 32-bit range, so they only come back intact if they are saved
    // as unsigned numbers.
    const Ref<EventConfig> event = AddEvent(4000000001u, 4000000002u);
    session.SetCurrentEventConfig(event);
    session.SetCurrentEventMissionConfig(events.idToMissionConfig.At(4000000002u));
    Persist(ModelPersistenceEvent::SAVE_EVENT_SESSION);

    // Without a mission the one saved before stays.
    session.SetCurrentEventMissionConfig(nullptr);
    Persist(ModelPersistenceEvent::SAVE_EVENT_SESSION);
    session.SetCurrentEventConfig(nullptr);
    Persist(ModelPersistenceEvent::RESTORE_EVENT_SESSION);
    EXPECT_EQ(session.CurrentEventConfig(), event);
    EXPECT_EQ(session.CurrentEventMissionConfig(), events.idToMissionConfig.At(4000000002u));
    // Restoring an event session also puts the deployment into event mode, which the test never
    // set itself.
    EXPECT_EQ(Get<TeamDeploymentModel>().CurrentGameMode(), GameMode::EVENT);

    // An event that is over, or none, changes nothing.
    events.idToEventConfig.Clear();
    session.SetCurrentEventConfig(nullptr);
    Persist(ModelPersistenceEvent::RESTORE_EVENT_SESSION);
    EXPECT_EQ(session.CurrentEventConfig(), nullptr);
    Persist(ModelPersistenceEvent::SAVE_EVENT_SESSION);
    // An event under id 0 is a trap: if the missing event were saved as 0 and then looked up like
    // any other id, this one would be found.
    events.idToEventConfig.Set(0, event);
    Persist(ModelPersistenceEvent::RESTORE_EVENT_SESSION);
    EXPECT_EQ(session.CurrentEventConfig(), nullptr);
}

TEST_F(ModelPersistenceTest, ThePurchaseComesBackWithItsOfferIfTheStoreStillHasIt)
{
    StoreModel& store = Get<StoreModel>();
    const auto offer = New<StoreOffer>();
    offer->reference = 3000000003u;
    store.offersByRef.Set(offer->reference, offer);
    store.SetCurrentStoreOffer(offer);
    // The second list is empty and does not survive the save, which is why one list is expected
    // back.
    store.lastLootPurchased = {RewardList{{{11, 5}}}, RewardList{}};
    store.gachaSequence = 3000000004u;
    Persist(ModelPersistenceEvent::SAVE_PURCHASED_OFFER);
    Persist(ModelPersistenceEvent::SAVE_PURCHASED_LOOT);
    Persist(ModelPersistenceEvent::SAVE_GACHA_SEQUENCE);

    store.SetCurrentStoreOffer(nullptr);
    store.lastLootPurchased.clear();
    store.gachaSequence = 0;
    // One event restores both the offer and the loot, although each was saved by its own.
    Persist(ModelPersistenceEvent::RESTORE_PURCHASED_OFFER_AND_LOOTS);
    Persist(ModelPersistenceEvent::RESTORE_GACHA_SEQUENCE);
    EXPECT_EQ(store.CurrentStoreOffer(), offer);
    ASSERT_EQ(store.lastLootPurchased.size(), 1u);
    EXPECT_EQ(store.lastLootPurchased.at(0).rewards, (Rewards{{11, 5}}));
    EXPECT_EQ(store.gachaSequence, 3000000004u);

    // The offer is still the current one here, so the restore has to clear it when the store no
    // longer knows its reference.
    store.offersByRef.Clear();
    Persist(ModelPersistenceEvent::RESTORE_PURCHASED_OFFER_AND_LOOTS);
    EXPECT_EQ(store.CurrentStoreOffer(), nullptr);
}

} // namespace
} // namespace Halberd
