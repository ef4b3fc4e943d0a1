/*
 * Opens the screen that lists where an item can be had and follows its missions, milestones and
 * store offers to the states they lead to. Enter starts the search for one item through a state
 * context that the fixture keeps, and the tests then switch tabs, read the visible tiles and press
 * their buttons. Changes made to the models while the screen is open show only after the tab is
 * left and opened again, which several tests do on purpose. The last two tests run the text fit
 * check over German tab titles while the screen itself is in English.
 */
#include "base/text/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/TextFitCheck.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/data/unlockables/UnlockableConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/find-item/FindItemObjectiveTileWidget.h"
#include "game/ui/find-item/FindItemPVETileWidget.h"
#include "game/ui/find-item/FindItemView.h"
#include "game/ui/find-item/MilestoneTileWidget.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/store/StoreTileWidget.h"
#include "support/engine/Taps.h"
#include "support/game/GermanReadings.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

using namespace ItemIdHelper;

constexpr const char* SCREEN = "FindItemScreen";
// Ends with a slash, so a tab's name, or its name and "/Title", can be added directly.
constexpr const char* TABS = "FindItemScreen/Root/Places/Tabs/Bar/";

/// A new player's searches against the sample server. Gold comes from the campaign's missions, the daily objectives,
/// the login rewards and the arena season; cash from the store too.
class FindItemScreen : public ServedGameTest
{
protected:
    FindItemScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        LoadPopups();
        Connect();
        // As the start-up does with the login's offers.
        Get<StoreModel>().InitializeAfterLogin(Get<IAPModel>(), Get<LootTablesConfigModel>());
    }

    void Enter(uint32_t itemId)
    {
        // The fixture holds on to the context, so a test can see what the screen writes back to
        // it, such as the last visited tab.
        context = New<FindItemStateContext>(itemId);
        Get<ApplicationStateProxyService>().ChangeState<FindItemState>({.stateData = context});
        // Waits for the scene and the state together, because either one alone may be there before
        // the other.
        ASSERT_TRUE(
            RunUntil([] { return Global<Scenes>().Find(SCREEN) && States().CurrentState()->Is<FindItemState>(); }));
        RunSeconds(1);
    }

    // The path starts at the scene's root object. The scene must be loaded, so this and the
    // helpers built on it are for use after Enter.
    static SceneObject& Find(std::string_view path) { return *Global<Scenes>().Find(SCREEN)->Find(path); }
    static std::string Text(std::string_view path) { return Find(path).RequireComponent<CustomText>().GetText(); }
    static const FindItemView& View() { return Find(SCREEN).RequireComponent<FindItemView>(); }

    void TapTab(std::string_view tab)
    {
        Tap(Find(std::string(TABS) + std::string(tab)));
        // A tap takes effect over the following frames, so callers can read the selected tab and
        // its tiles straight after this.
        RunFrames(2);
    }

    /// The tiles of one kind that the list shows, in its order.
    template <class Tile>
    static std::vector<Tile*> Shown()
    {
        std::vector<Tile*> tiles;
        for (Tile* tile : Find(SCREEN).GetComponentsInChildren<Tile>()) {
            // Tiles of hidden tabs and unused ones are skipped, so the front of the result is the
            // first tile the player sees.
            if (tile->Owner().IsActiveInHierarchy()) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }

    /// The first mission may lie beyond the part of the row that shows, behind the events that give the item too.
    void Press(HB_TitlePriceButton& button)
    {
        // Clicks the button itself instead of tapping at its place on the screen, so it works even
        // when the tile is scrolled out of view.
        button.Click();
        RunFrames(2);
    }

    static ButtonStateEnum StateOf(const HB_TitlePriceButton& button)
    {
        // The button keeps its state as a plain id; the cast gives it the name that the tests
        // compare with.
        return static_cast<ButtonStateEnum>(button.CurrentStateId().value);
    }

    /// Opens the first mission that gives the item, as a player who has reached it, and shows the missions again.
    FindItemPVETileWidget& ReachFirstMission()
    {
        // Takes the first key of the located missions, so the searched item must be given by at
        // least one mission.
        const uint32_t missionId = Get<ItemLocatorModel>().locationsByMissionId.begin()->key;
        Get<PlayerProgressionModel>().missionIdToUnlockState.Set(missionId, true);
        // Going to another tab and back makes the list read the new unlock state; the tiles
        // already shown would otherwise stay as they were.
        TapTab("Milestones");
        TapTab("Missions");
        // Open missions are listed before locked ones, so the mission just unlocked comes to the
        // front. Tests keep this reference through later tab switches, which relies on the list
        // using the same tile again for the same mission.
        FindItemPVETileWidget& tile = *Shown<FindItemPVETileWidget>().front();
        EXPECT_EQ(tile.MissionId(), missionId);
        return tile;
    }

    static void Hold(uint32_t itemId, int quantity)
    {
        // Sets the stock outright instead of adding to it, so a quantity of 0 really leaves the
        // player with none.
        Get<PlayerProgressionModel>().itemStock.itemIdToQuantity.Set(itemId, quantity);
    }

    /// What the last purchase request offered to make up for.
    static uint32_t OfferedItem() { return Get<ContextualOffersModel>().itemId; }

    /// A run in English, as every play but the every-screen ones is, with the text check that a headless run makes,
    /// which judges the tabs in German too: in the compiled German texts, with the supply crates' tab title as `crates`
    /// has it.
    void EnterInEnglishWithGermanCrates(const std::string& crates)
    {
        // The result is not used; the call is there so that the check is at work before the
        // screen's texts appear.
        Global<TextFitCheck>();
        TextTable german = ReadSampleTexts(CultureHelper::DE_DE);
        // Makes sure that the key exists and holds the expected title. If it were renamed, the Set
        // below would add a text that no tab uses, and the test would prove nothing.
        ASSERT_EQ(german.Find("GATCHA")->value_or(""), "Nachschubkisten");
        german.Set("GATCHA", crates);
        // Has to come before Enter, so the check finds the changed texts when it judges the tabs.
        // The table is moved away here and must not be used afterwards.
        ReadOtherLanguagesFromGermanOnly(std::move(german));
        Enter(GOLD);
        RunFrames(3);
    }

    Ref<FindItemStateContext> context;
};

TEST_F(FindItemScreen, ListsTheMissionsOpenOnesFirstWithTheirRewardsAndLocksTheEmptyTabs)
{
    Enter(GOLD);
    EXPECT_EQ(View().SelectedTab(), FindItemView::MISSIONS_TAB_ID);
    const ItemLocatorModel& found = Get<ItemLocatorModel>();
    // The Missions tab counts three sources together: campaign missions, special operations and
    // daily operations.
    const int places =
        found.locationsByMissionId.Size() + found.locationsBySpecOpsId.Size() + found.locationsByDailyOpsId.Size();
    EXPECT_EQ(Text(std::string(TABS) + "Missions/Title"), fmt::format("MISSION ({})", places));
    // The store sells gold for real money alone: the two starter packs and the crate of gold.
    EXPECT_EQ(Text(std::string(TABS) + "Store/Title"), "STORE (3)");
    EXPECT_EQ(Text(std::string(TABS) + "Orbs/Title"), "SUPPLY CRATES (0)");

    FindItemPVETileWidget& first = ReachFirstMission();
    EXPECT_EQ(StateOf(first.fightButton()), ButtonStateEnum::CALL_TO_ACTION);
    // The button's name ends in the same part as its tile's name after the underscore: a tile
    // ending in "_4" has the button "FightButton_4".
    EXPECT_EQ(first.fightButton().Owner().Name(), "FightButton_" + Strings::Split(first.Owner().Name(), '_').at(1));
    EXPECT_TRUE(first.Owner().Find("Objectives")->IsActiveSelf());
    EXPECT_GT(first.rewardPool().GetAllTiles().size(), 0u);
    // Remembers whether a locked tile has been passed. Open, open, locked is accepted; locked,
    // open fails at the second tile.
    bool isLockedSeen = false;
    for (const FindItemPVETileWidget* tile : Shown<FindItemPVETileWidget>()) {
        const bool isLocked = tile->Owner().Find("Locked")->IsActiveSelf();
        EXPECT_FALSE(isLockedSeen && !isLocked) << "an open mission after a locked one";
        isLockedSeen = isLockedSeen || isLocked;
    }

    // An empty tab is locked: a tap does not open it.
    TapTab("Orbs");
    EXPECT_EQ(View().SelectedTab(), FindItemView::MISSIONS_TAB_ID);
    // The empty notice stays hidden too, as the Missions tab is still the one on show.
    EXPECT_FALSE(Find("FindItemScreen/Root/Places/Empty").IsActiveSelf());
}

TEST_F(FindItemScreen, AMissionWithNoDailyLimitThatLacksEnergyOffersTheEnergy)
{
    Enter(GOLD);
    FindItemPVETileWidget& tile = ReachFirstMission();
    // Zero attempts means no daily limit, so a lack of energy is the one thing left that can hold
    // the fight back.
    ASSERT_EQ(Get<CampaignsConfigModel>().missionsById.At(tile.MissionId())->attempts, 0);
    Hold(CAMPAIGN_ENERGY, 0);
    // The energy was taken away while the tile was on show, so the tab is opened anew to bring its
    // button up to date.
    TapTab("Milestones");
    TapTab("Missions");
    ASSERT_EQ(StateOf(tile.fightButton()), ButtonStateEnum::NOT_ENOUGH);

    Press(tile.fightButton());
    // The offered item is 0 until a purchase request is made, so any other value shows that the
    // press led to one.
    ASSERT_TRUE(RunUntil([] { return OfferedItem() != 0; }));
    EXPECT_EQ(OfferedItem(), CAMPAIGN_ENERGY);
    // The request comes up over the search; the press must not start the fight or leave the
    // screen.
    EXPECT_TRUE(States().CurrentState()->Is<FindItemState>());
}

TEST_F(FindItemScreen, AMissionOutOfItsDailyAttemptsOffersThemAndCountsDownToTheReset)
{
    Enter(GOLD);
    FindItemPVETileWidget& tile = ReachFirstMission();
    // Two attempts allowed and two completed today leave none. Both values are set after the tile
    // is reached and take effect with the tab switch below.
    Get<CampaignsConfigModel>().missionsById.At(tile.MissionId())->attempts = 2;
    Get<PlayerProgressionModel>().missionIdToDailyCompletion.Set(tile.MissionId(), 2);
    TapTab("Milestones");
    TapTab("Missions");
    ASSERT_EQ(StateOf(tile.fightButton()), ButtonStateEnum::NORMAL);
    // The button's title turns into the time left until the daily reset. No frame runs between
    // reading it and working out the expected text, so both belong to the same moment.
    const std::string countdown = tile.fightButton().Owner().Find("Title")->RequireComponent<CustomText>().GetText();
    EXPECT_EQ(countdown, StringFormatHelper::SecondToTime(Get<DateModel>().SecondsBeforeLocalReset()));

    Press(tile.fightButton());
    ASSERT_TRUE(RunUntil([] { return OfferedItem() != 0; }));
    // The missing thing is an attempt and not energy, so the offer has to be the item that
    // refreshes attempts.
    EXPECT_EQ(OfferedItem(), CAMPAIGN_ATTEMPT_REFRESH);
}

TEST_F(FindItemScreen, AnOpenMissionsFightLeadsToItsDeploymentAndItsClearWaitsForEveryStar)
{
    Enter(GOLD);
    FindItemPVETileWidget& tile = ReachFirstMission();
    // Copied before the fight begins, because the tile belongs to the screen that is about to be
    // left.
    const uint32_t missionId = tile.MissionId();
    // The mission is open but has not been played, so it lacks its stars and the clear button is
    // locked.
    EXPECT_EQ(StateOf(tile.clearButton()), ButtonStateEnum::LOCK);
    Press(tile.clearButton());
    EXPECT_EQ(OfferedItem(), 0u) << "a mission without every star offers no tickets";
    EXPECT_TRUE(States().CurrentState()->Is<FindItemState>());

    // The same tile can still fight, which shows that the locked clear button does not block the
    // mission as a whole.
    Press(tile.fightButton());
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<TeamDeploymentState>(); }));
    const Ref<BattleContext> battle = Get<TeamDeploymentModel>().CurrentBattleContext();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->missionId, missionId);
    // The deployment is marked as coming from the search, which tells it apart from the same
    // mission opened elsewhere.
    EXPECT_TRUE(battle->isFindItem);
}

TEST_F(FindItemScreen, MilestonesListTheLockedArenaAndGuildWarLastAndLeadToTheirScreens)
{
    Enter(GOLD);
    // Both must be among the places found, or the list below would be shorter and index 2 would
    // not be the arena.
    ASSERT_TRUE(Get<ItemLocatorModel>().soloPvp);
    ASSERT_TRUE(Get<ItemLocatorModel>().guildPvp);
    TapTab("Milestones");
    std::vector<int> types;
    for (const MilestoneTileWidget* tile : Shown<MilestoneTileWidget>()) {
        types.push_back(tile->MilestoneType());
    }
    // The order is not by number: types 2 and 3 are open and come first, while 0, the arena, and 1
    // follow.
    EXPECT_EQ(types, (std::vector<int>{2, 3, 0, 1}));
    MilestoneTileWidget& arena = *Shown<MilestoneTileWidget>().at(2);
    EXPECT_TRUE(arena.Owner().Find("Lock")->IsActiveSelf());
    // The level is read from the unlock config, so the expected text follows the data if the
    // arena's level changes.
    const int level = Get<UnlockablesConfigModel>().unlockablesByType.At(UnlockableType::PVP)->value;
    EXPECT_EQ(arena.Owner().Find("Lock/Text")->RequireComponent<CustomText>().GetText(),
              fmt::format("Requires level {}", level));

    // A tap on the locked arena must leave the player here. The open tile tapped next shows that
    // milestones do lead away when they are not locked.
    Tap(arena.Owner());
    RunFrames(2);
    EXPECT_TRUE(States().CurrentState()->Is<FindItemState>());
    Tap(Shown<MilestoneTileWidget>().front()->Owner());
    EXPECT_TRUE(RunUntil([] { return States().CurrentState()->Is<ObjectiveState>(); }));
}

TEST_F(FindItemScreen, AnOfferLeadsToThatOfferAndTheTabIsKeptForTheWayBack)
{
    // Cash is searched because the store sells it, so the Store tab has tiles to tap.
    Enter(CASH);
    const StoreModel& store = Get<StoreModel>();
    TapTab("Store");
    ASSERT_EQ(View().SelectedTab(), FindItemView::VENDOR_TAB_ID);
    // The chosen tab is written into the state's context, and that is what allows the screen to
    // open on it again later.
    EXPECT_EQ(context->lastVisitedTabIndex, FindItemView::VENDOR_TAB_ID);
    const std::vector<StoreTileWidget*> tiles = Shown<StoreTileWidget>();
    ASSERT_FALSE(tiles.empty());
    // Looks for an offer outside the resources category, so the test shows that the tap leads to
    // the offer's own place in the store and not merely to the category where cash is usually
    // sold.
    const auto other = std::ranges::find_if(tiles, [](const StoreTileWidget* tile) {
        return tile->currentOffer->category != StoreCategoryIdHelper::RESOURCES_ID;
    });
    ASSERT_NE(other, tiles.end());
    // Read before the tap, as the tile and its offer belong to the screen that the tap leaves.
    const uint32_t reference = (*other)->currentOffer->reference;
    Tap((*other)->Owner());
    ASSERT_TRUE(RunUntil([] { return States().CurrentState()->Is<StoreContentState>(); }));
    EXPECT_EQ(store.CurrentStoreOffer()->reference, reference);
}

TEST_F(FindItemScreen, AnObjectiveTileReportsItsObjectiveWhenItsButtonIsTapped)
{
    Enter(GOLD);
    // The tile is made by hand under the screen's root, so its button can be tapped without any
    // objective having to be in the list.
    SceneObject& object = Instantiate(*Resources::Load<Template>("UI/FindItem/ObjectiveTile"), &Find(SCREEN));
    auto& tile = object.RequireComponent<FindItemObjectiveTileWidget>();
    tile.InitObjectiveFindItemTile("GO");
    // The 3 is the index that the tile must hand back when tapped, not its place among other
    // tiles.
    tile.SetObjectiveFindItemTile(3, "Win a battle");
    std::vector<int> reported;
    // The callback is bound together with the tile's object and writes to the local list by
    // reference, so the list has to outlive the tap.
    tile.onGoButtonClicked.Bind({&object, [&reported](int index) { reported.push_back(index); }});
    RunFrames(2);
    EXPECT_EQ(object.Find("Title")->RequireComponent<CustomText>().GetText(), "Win a battle");
    Tap(tile.goButton().Owner());
    EXPECT_EQ(reported, std::vector<int>{3});
}

TEST_F(FindItemScreen, TheTextCheckJudgesTheTabsInGermanWhereTheRunIsInEnglish)
{
    // The unchanged German title goes through the same steps as the long one in the next test, so
    // the only difference between the two is its length.
    EnterInEnglishWithGermanCrates("Nachschubkisten");

    // The player still sees English; the German texts are used by the check alone.
    EXPECT_EQ(Text(std::string(TABS) + "Orbs/Title"), "SUPPLY CRATES (0)");
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "the German tabs fit their bar";
}

TEST_F(FindItemScreen, TheTextCheckReportsAGermanTabTitleTooLongForTheBarOfAnEnglishRun)
{
    EnterInEnglishWithGermanCrates("Nachschubkisten des Quartiermeisters aller Regimenter");

    // The message gives the language, the path and the text as the tab would show it, in capitals
    // and with its count. Taking it also removes it from the console, so the wider search below
    // finds only what is left; the order of the two matters.
    EXPECT_EQ(console.Take("Text does not fit: [de-DE] FindItemScreen/Root/Places/Tabs/Bar/Orbs/Title: "
                           "\"NACHSCHUBKISTEN DES QUARTIERMEISTERS ALLER REGIMENTER (0)\""),
              1);
    EXPECT_EQ(console.Take("Text does not fit:"), 0) << "English fits";
}

} // namespace
} // namespace Testing
