/*
 * Drives the event list through the real state machine and checks which tiles it shows, what state
 * they are in and where a tap leads. A test first puts events in the event model, each also
 * unlocking its mission, and then enters a choice state, which loads the scene whose tiles are
 * read back. Times are offsets from the server's current time, so the same event can be announced,
 * open or closed by choice of numbers. The last test skips the screen, builds the information view
 * alone and feeds it through the event selection command.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventGroupConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/events/EventRewardConfigs.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/campaigns/CampaignTileWidget.h"
#include "game/ui/events/CampaignInfoPopup.h"
#include "game/ui/events/EventCampaignChoiceView.h"
#include "game/ui/events/EventInfoView.h"
#include "game/ui/items/ItemTileWidget.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

// Names both the scene and its root object, which is why View looks it up twice in a row.
constexpr const char* SCREEN = "CampaignChoiceScreen";

/// The event list over events of the test's making, against the sample server, for a player of level 5.
class EventChoiceScreen : public ServedGameTest
{
protected:
    // EXPECT is used here because a constructor cannot hold gtest's ASSERT macros. The level is
    // written last, so 5 stands whatever connecting puts in the progression model.
    EventChoiceScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        Get<PlayerProgressionModel>().playerLevel = 5;
    }

    /// An event that opens `startsIn` seconds from now and closes `closesIn` seconds from now, on the server's clock.
    Ref<EventConfig> Add(uint32_t id, EventKind kind, int startsIn, int closesIn, int levelRequired = 1)
    {
        // One reading of the clock serves all three times, so the gaps between announcement, start
        // and close are exact.
        const DateTime now = Get<DateModel>().GetCurrentDateTime(true);
        auto event = New<EventConfig>();
        event->eventId = id;
        event->type = kind;
        event->isTimeZoneGlobal = true;
        event->levelRequired = levelRequired;
        // The mission id is ten times the event id: event 1 owns mission 10. A test that adds a
        // mission config must use the same number to tie it to the event.
        event->missionIds = {id * 10};
        event->inGameTitle = "TITLE_EVENT";
        // Announced two days back, so an event whose start still lies ahead is already due to be
        // listed, as event 3 is in the first test.
        event->announceTime = now.AddDays(-2).ToIsoText() + "Z";
        event->startingTime = now.AddSeconds(startsIn).ToIsoText() + "Z";
        event->closingTime = now.AddSeconds(closesIn).ToIsoText() + "Z";
        Get<PlayerProgressionModel>().missionIdToUnlockState.Set(id * 10, true);
        EventModel& events = Get<EventModel>();
        events.idToEventConfig.Set(id, event);
        // The list follows this order, so the order of the Add calls decides the expected ids. An
        // id added twice would replace its config but stand here twice.
        events.orderedEventIds.push_back(id);
        // The caller shares this object with the model, so fields set on the result before the
        // screen opens, such as groupId, reach the list.
        return event;
    }

    // Returns void because ASSERT_TRUE needs it. Events have to be added before this call in order
    // to be there when the list is built.
    template <class State>
    void Enter()
    {
        States().ChangeState<State>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        // Finding the scene only proves that it is loaded; the extra half second gives the screen
        // time to fill and settle before tiles are read or tapped.
        RunSeconds(0.5);
    }

    // Valid only while the scene is loaded, since neither lookup is checked for null.
    static const EventCampaignChoiceView& View()
    {
        return Global<Scenes>().Find(SCREEN)->Find(SCREEN)->RequireComponent<EventCampaignChoiceView>();
    }

    static std::vector<CampaignTileWidget*> Tiles()
    {
        std::vector<CampaignTileWidget*> tiles;
        for (const Ref<SceneObject>& child :
             Global<Scenes>().Find(SCREEN)->Find("CampaignChoiceScreen/Root/Tiles")->Children()) {
            // Inactive children are passed over, so indexes into the result count only the tiles a
            // player sees, in the order of the children.
            if (child->IsActiveInHierarchy()) {
                tiles.push_back(&child->RequireComponent<CampaignTileWidget>());
            }
        }
        return tiles;
    }

    // Gives the ids in display order, so a comparison checks the sorting as well as the selection.
    static std::vector<uint32_t> Ids()
    {
        std::vector<uint32_t> ids;
        for (const CampaignTileWidget* tile : Tiles()) {
            ids.push_back(tile->Id());
        }
        return ids;
    }
};

// The player is level 5 and has no guild. Event 2 drops out as a daily, and event 4 because it
// closed 60 seconds ago. Event 3 stays although it starts in two hours, and event 5 stays although
// it asks for level 20.
TEST_F(EventChoiceScreen, ListsTheOpenSpecialEventsWithTheirStateAndLeavesOutTheDailyAndTheClosed)
{
    Add(1, EventKind::POINTS, -3600, 86400);
    Add(2, EventKind::DAILY_FARM, -3600, 86400);
    Add(3, EventKind::LEADERBOARD, 7200, 86400);
    Add(4, EventKind::POINTS, -7200, -60);
    Add(5, EventKind::RAID, -3600, 86400, 20);
    Add(6, EventKind::GUILD_EVENT, -3600, 1800);
    Enter<EventCampaignChoiceState>();

    EXPECT_EQ(View().CurrentFilter(), EventTypeFilter::SPECIAL);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{1, 3, 5, 6}));
    const std::vector<CampaignTileWidget*> tiles = Tiles();
    // The indexes follow the ids just checked: 0 is event 1, 1 is event 3, 2 is event 5 and 3 is
    // event 6.
    EXPECT_EQ(tiles[0]->TileState(), CampaignTileStateEnum::AVAILABLE);
    EXPECT_EQ(tiles[1]->TileState(), CampaignTileStateEnum::ANNOUCED);
    EXPECT_EQ(tiles[2]->TileState(), CampaignTileStateEnum::LOCKED);
    // A guild event asks for a guild.
    EXPECT_EQ(tiles[3]->TileState(), CampaignTileStateEnum::LOCKED);
}

TEST_F(EventChoiceScreen, TheDailyOperationsListOnlyTheDailyAndLeadToTheirMissions)
{
    Add(1, EventKind::POINTS, -3600, 86400);
    Add(2, EventKind::DAILY_FARM, -3600, 86400);
    Enter<DailyCampaignChoiceState>();
    EXPECT_EQ(Ids(), std::vector<uint32_t>{2});

    // The part that takes the tap is a child named after its tile with "_Mask" added, so the path
    // is built from the tile's own name.
    Tap(*Tiles()[0]->Owner().Find(Tiles()[0]->Owner().Name() + "_Mask"));
    ASSERT_TRUE(RunUntil([] { return States().CurrentState()->Is<DailyMissionChoiceState>(); }));
}

// Events 1 and 2 share group 9, while groupId 0 leaves event 3 on its own. The group's tile
// carries id 1 although event 2 asks for the lower level; the level order shows only inside the
// group, where level 1 comes before level 3.
TEST_F(EventChoiceScreen, AGroupShowsAsOneTileThatListsItsEventsByLevel)
{
    EventModel& events = Get<EventModel>();
    events.groups.Set(9, EventGroupConfig{.title = "SUBTITLE_EVENT"});
    Add(1, EventKind::POINTS, -3600, 86400, 3)->groupId = 9;
    Add(2, EventKind::POINTS, -3600, 86400, 1)->groupId = 9;
    Add(3, EventKind::POINTS, -3600, 86400)->groupId = 0;
    Enter<EventCampaignChoiceState>();
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{1, 3}));

    Tap(*Tiles()[0]->Owner().Find(Tiles()[0]->Owner().Name() + "_Mask"));
    ASSERT_TRUE(RunUntil([] { return States().CurrentState()->Is<EventChildCampaignChoiceState>(); }));
    // The child list is reached by a tap and not through Enter, so the settling time has to be
    // given here again.
    RunSeconds(0.5);
    EXPECT_EQ(View().CurrentFilter(), EventTypeFilter::EVENT_CHILD);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{2, 1}));
}

TEST_F(EventChoiceScreen, AnAnnouncedEventBecomesAvailableOnTheTickAfterItsStart)
{
    // Two seconds must outlast the loading and the half second in Enter, or the announced state
    // would already be over when it is checked. The three seconds run later then pass the start
    // for certain.
    Add(1, EventKind::POINTS, 2, 86400);
    Enter<EventCampaignChoiceState>();
    CampaignTileWidget& tile = *Tiles()[0];
    SceneObject& clock = *tile.Owner().Find("Timer/Icon");
    const CustomText& timer = tile.Owner().Find("Timer/Text")->RequireComponent<CustomText>();
    EXPECT_EQ(tile.TileState(), CampaignTileStateEnum::ANNOUCED);
    EXPECT_FALSE(clock.IsActiveSelf());
    // Kept as a copy, because the timer's own colour changes when the event opens.
    const Color announcedColor = timer.GetColor();

    RunSeconds(3);
    // The tile has to be updated in place. Were it rebuilt, the references to the tile, its clock
    // and its timer would point at objects no longer shown, so the test stops here in that case.
    ASSERT_EQ(Tiles()[0], &tile);
    EXPECT_EQ(tile.TileState(), CampaignTileStateEnum::AVAILABLE);
    // The opened tile shows its clock and its timer's own colour again, not the announcement's dimmed one.
    EXPECT_TRUE(clock.IsActiveSelf());
    EXPECT_NE(timer.GetColor(), announcedColor);
}

TEST_F(EventChoiceScreen, TheInfoButtonShowsEveryRewardOnceOverItsWholeRange)
{
    LootTablesConfigModel& tables = Get<LootTablesConfigModel>();
    // Makes a table with a single gold reward of the given range, so two tables differ only in
    // their quantities.
    const auto table = [&](uint32_t id, int min, int max) {
        auto reward = New<LootReward>();
        reward->itemId = ItemIdHelper::GOLD;
        reward->minQuantity = min;
        reward->maxQuantity = max;
        auto lootTable = New<LootTable>();
        lootTable->singleLootRewards = {reward};
        tables.lootTablesById.Set(id, lootTable);
    };
    // Gold is reachable by two ways, 10 to 20 from the leaderboard and 5 to 15 from the mission.
    // The popup must merge them into one entry from the smaller minimum, 5, to the larger maximum,
    // 20.
    table(901, 10, 20);
    table(902, 5, 15);
    const Ref<EventConfig> event = Add(1, EventKind::LEADERBOARD, -3600, 86400);
    event->eventLeaderboardRewardConfigs = {{.rewardId = 901}};
    auto mission = New<EventMissionConfig>();
    // Mission 10 is the one that Add gave to event 1, so its reward counts among that event's
    // rewards.
    mission->missionId = 10;
    mission->eventId = 1;
    mission->rewardId = 902;
    Get<EventModel>().idToMissionConfig.Set(10, mission);
    // The fixture does not load the popups itself, and this is the one test here that opens one.
    LoadPopups();
    Enter<EventCampaignChoiceState>();

    Tap(*Tiles()[0]->Owner().Find("InfoParent")->Children().at(0));
    ASSERT_TRUE(RunUntil([] { return GameAccessor::Popup().CurrentPopup() != nullptr; }));
    RunSeconds(1);
    // A cast to a reference throws if some other popup is open, so the checks below cannot read
    // the wrong one.
    const auto& popup = dynamic_cast<const CampaignInfoPopup&>(*GameAccessor::Popup().CurrentPopup());
    ASSERT_EQ(popup.PossibleRewards().size(), 1u);
    EXPECT_EQ(popup.PossibleRewards()[0]->minQuantity, 5);
    EXPECT_EQ(popup.PossibleRewards()[0]->maxQuantity, 20);
    EXPECT_EQ(popup.Owner().Find("Root/Header/Title")->RequireComponent<CustomText>().GetText(), "EVENTS");
}

TEST_F(EventChoiceScreen, TheEventInformationListsTheChosenEventsRewardsOnceAndAgainForAnother)
{
    LootTablesConfigModel& tables = Get<LootTablesConfigModel>();
    // Each table gives exactly 5 of one item, gold in 911 and cash in 912, so the number of tiles
    // equals the number of different items.
    for (const auto& [tableId, itemId] : {std::pair{911u, ItemIdHelper::GOLD}, std::pair{912u, ItemIdHelper::CASH}}) {
        auto reward = New<LootReward>();
        reward->itemId = itemId;
        reward->minQuantity = 5;
        reward->maxQuantity = 5;
        auto lootTable = New<LootTable>();
        lootTable->singleLootRewards = {reward};
        tables.lootTablesById.Set(tableId, lootTable);
    }
    Add(1, EventKind::POINTS, -3600, 86400)->eventStepRewardConfigs = {{.rewardId = 911}};
    Add(2, EventKind::POINTS, -3600, 86400)->eventStepRewardConfigs = {{.rewardId = 911}, {.rewardId = 912}};
    SceneObject& info = Instantiate(*Resources::Load<Template>("UI/Events/EventInfo"));
    EventInfoView& view = info.RequireComponent<EventInfoView>();

    // The view is given no event directly; the selection has to be made before RefreshAll for it
    // to show that event's rewards.
    GameAccessor::Execute(SelectEventCommand{.eventId = 1});
    view.RefreshAll();
    const std::vector<Handle<ItemTileWidget>> first = view.PossibleRewardsTiles();
    ASSERT_EQ(first.size(), 1u);
    view.RefreshAll();
    // Refreshing for the same event must neither add tiles nor replace them, so the very same
    // handles are expected.
    EXPECT_EQ(view.PossibleRewardsTiles(), first);

    GameAccessor::Execute(SelectEventCommand{.eventId = 2});
    view.RefreshAll();
    // Gives the replaced tile time to be destroyed, after which the handle kept from the first
    // event tests false.
    RunFrames();
    EXPECT_EQ(view.PossibleRewardsTiles().size(), 2u);
    EXPECT_FALSE(first.front());
}

} // namespace
} // namespace Testing
