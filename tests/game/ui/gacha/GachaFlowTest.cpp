#include "engine/device/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/prompts/PromptModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/ContextualOffer.h"
#include "game/data/store/ContextualOffersModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/events/StoreEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/meta/gacha/GachaSequenceService.h"
#include "game/meta/store/StoreCommands.h"
#include "game/startup/JobSequence.h"
#include "game/startup/config/InitPlayerJob.h"
#include "game/ui/gacha/GachaLinkWidget.h"
#include "game/ui/gacha/GachaOddsPopup.h"
#include "game/ui/gacha/GachaTileWidgets.h"
#include "game/ui/gacha/TamberlinChoicePopup.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/offers/DoublePromptPopup.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/SceneQueries.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

constexpr uint32_t RECRUIT_CRATE = 2001;

int ShownChildren(std::string_view scene, std::string_view path)
{
    int count = 0;
    for (const Ref<SceneObject>& child : Find(scene, path)->Children()) {
        count += child->IsActiveSelf() ? 1 : 0;
    }
    return count;
}

/// A player of the sample game in the hub, past the tutorial, against the real local server, with the gacha's
/// screens.
class GachaFlow : public ServedGameTest
{
protected:
    GachaFlow()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        UseEmptyScenes({"GachaContentScreen", "GachaSequenceScreen_3D", "GachaSoldierScreen_3D",
                        "GachaSoldierScreen_2D", "GachaPurchasedScreen", SceneHelper::POP_UPS_SCENE_NAME});
        Global<Scenes>().LoadNow(SceneHelper::POP_UPS_SCENE_NAME);
        Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        // As the start-up does after the login: a record for every soldier, those not recruited yet locked.
        const auto jobs = New<JobSequence>(TypesOf<InitPlayerJob>());
        jobs->Run();
        EXPECT_TRUE(RunUntil([&] { return jobs->AreAllJobDone(); }, 2));
        // The prompts wait for the player to have passed the start screen.
        States().ChangeState<TapToPlayState>();
        RunFrames(2);
        States().ChangeState<HUBState>();
        FinishStartup();
        RunFrames(2);
        Send<StoreEvent>(StoreEvent::GET_STORE_INFO);
        EXPECT_TRUE(RunUntil([&] { return store.FindOfferByReference(RECRUIT_CRATE) != nullptr; }));
    }

    bool RunUntilState(const TypeInfo& state, double seconds = 30)
    {
        return RunUntil([&] { return States().CurrentStateType() == &state; }, seconds);
    }

    /// Into build/<preset>/screens/, for a look at the screens.
    void Shoot(std::string_view name)
    {
        const std::filesystem::path folder = BuildPath("screens");
        std::filesystem::create_directories(folder);
        Global<RenderSystem>().SaveScreenshot(folder / fmt::format("gacha-{}.png", name));
    }

    /// The popup once it is in front and has drawn itself, or null.
    SceneObject* WaitForPopup(std::string_view name)
    {
        const std::string path = fmt::format("/PopUps/Container/{}", name);
        SceneObject* popup = nullptr;
        const bool isShown = RunUntil([&] {
            popup = Global<Scenes>().FindObject(path);
            return popup && popup->IsActiveInHierarchy();
        });
        RunSeconds(0.5);
        return isShown ? popup : nullptr;
    }

    void OpenContent()
    {
        States().ChangeState<GachaContentState>(New<OfferContentStateContext>(RECRUIT_CRATE));
        ASSERT_TRUE(RunUntil([] { return IsShown("GachaContentScreen", "GachaContentScreen/Root"); }));
    }

    static std::vector<SceneObject*> ShownTiles()
    {
        std::vector<SceneObject*> tiles;
        for (const auto& tile :
             Find("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Stage/Row/Content")->Children()) {
            if (tile->IsActiveSelf()) {
                tiles.push_back(tile.Get());
            }
        }
        return tiles;
    }

    static float ScrolledTo()
    {
        return Find("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Stage/Row")
            ->RequireComponent<ScrollView>()
            .HorizontalNormalizedPosition();
    }

    /// The row has scrolled to its end, and its last tile stands in the middle of the screen at every shape.
    void ExpectTheLastTileInTheMiddleAtEveryShape()
    {
        if (ShownTiles().size() > 1) {
            EXPECT_EQ(ScrolledTo(), 1.0f);
        }
        const Vector2Int size = Global<Screen>().Size();
        for (const Vector2Int& shape : {size, Vector2Int(2048, 1536), Vector2Int(2532, 1170), size}) {
            Global<Screen>().SetResolution(shape);
            RunFrames(3);
            // Within the unit that the padding's whole number drops, in pixels of a scaled stage.
            EXPECT_NEAR(ScreenCenterOf(*ShownTiles().back()).x, shape.x / 2.0f, shape.x / 200.0f)
                << shape.x << "x" << shape.y;
        }
    }

    /// Shows the purchase of `count` rewards of gold, with their reveal.
    void ShowPurchase(std::size_t count)
    {
        store.lastLootPurchased.assign(count, RewardList{{{ItemIdHelper::GOLD, 10}}});
        States().ChangeState<GachaPurchasedState>();
        RunFrames(2);
        ASSERT_EQ(ShownTiles().size(), count);
    }

    void Continue()
    {
        Tap(*Find("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Buttons/Continue"));
        ASSERT_TRUE(RunUntilState(TypeOf<GachaContentState>()));
    }

    StoreModel& store = Get<StoreModel>();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
};

TEST_F(GachaFlow, TheContentScreenShowsTheOfferItsRaritiesAndItsOdds)
{
    OpenContent();
    constexpr const char* ROOT = "GachaContentScreen/Root";
    EXPECT_EQ(TextOf("GachaContentScreen", fmt::format("{}/Info/Title", ROOT)), "RECRUIT CRATE");
    EXPECT_TRUE(IsShown("GachaContentScreen", fmt::format("{}/Info/Odds", ROOT))) << "the crate's table shows its odds";
    // Salvage's four parts, two field tags, one veteran's tags and three recruits.
    const std::pair<const char*, int> categories[] = {
        {"Top/Left/Common", 4}, {"Top/Right/Uncommon", 2}, {"Bottom/Left/Rare", 1}, {"Bottom/Right/Legendary", 3}};
    for (const auto& [category, tiles] : categories) {
        const std::string path = fmt::format("{}/Categories/Grid/{}", ROOT, category);
        ASSERT_TRUE(IsShown("GachaContentScreen", path)) << category;
        EXPECT_EQ(ShownChildren("GachaContentScreen", path + "/Tiles"), tiles) << category;
    }
    EXPECT_EQ(TextOf("GachaContentScreen", fmt::format("{}/Categories/Grid/Bottom/Right/Legendary/Title", ROOT)),
              "RECRUIT");
    EXPECT_EQ(store.CurrentStoreOffer()->reference, RECRUIT_CRATE);
    RunSeconds(0.5);
    Shoot("content");
}

/// The odds of each drop, then a group unfolded and folded again.
TEST_F(GachaFlow, TheOddsListEachDropAndUnfoldAGroupInPlace)
{
    OpenContent();
    Tap(*Find("GachaContentScreen", "GachaContentScreen/Root/Info/Odds"));
    SceneObject* popupObject = WaitForPopup("GachaOddsPopup");
    ASSERT_NE(popupObject, nullptr);
    const GachaOddsPopup& popup = popupObject->RequireComponent<GachaOddsPopup>();
    ASSERT_EQ(popup.Columns().size(), 2u) << "one column a drop";

    // The crate: its three tags in a row, then the salvage group; the recruit draw: its three soldiers.
    const GachaOddsColumn& crate = popup.Columns()[0];
    ASSERT_EQ(crate.size(), 2u);
    const auto& tags = Cast<GachaOddsItemRowUIData>(crate[0].Get())->items;
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_FLOAT_EQ(tags[0]->odds, 15);
    const auto* salvage = Cast<GachaOddsGroupUIData>(crate[1].Get());
    ASSERT_NE(salvage, nullptr);
    EXPECT_FLOAT_EQ(salvage->odds, 55);
    EXPECT_EQ(salvage->minQuantity, 1);
    EXPECT_EQ(salvage->maxQuantity, 3);
    EXPECT_EQ(salvage->name, "Salvage") << "a group shows its category's name";
    EXPECT_TRUE(salvage->icon) << "and its picture";
    EXPECT_EQ(popup.Columns()[1].size(), 1u);
    EXPECT_EQ(TextOf("Popup", "PopUps/Container/GachaOddsPopup/Root/Drops"), "2 DROPS GUARANTEED");
    Shoot("odds");

    const auto tapSalvage = [&] {
        const std::vector<GachaOddsGroupWidget*> groups = popupObject->GetComponentsInChildren<GachaOddsGroupWidget>();
        if (groups.empty()) {
            return false;
        }
        Tap(groups.front()->Owner());
        return true;
    };
    ASSERT_TRUE(tapSalvage());
    RunFrames(3);
    ASSERT_EQ(crate.size(), 4u) << "the salvage's four parts come in two rows under it";
    EXPECT_FLOAT_EQ(Cast<GachaOddsItemRowUIData>(crate[2].Get())->items[0]->odds, 25);
    Shoot("odds-unfolded");
    ASSERT_TRUE(tapSalvage());
    RunFrames(3);
    EXPECT_EQ(crate.size(), 2u) << "folded again";
}

/// Whatever frame the popup opens on, and so whether its refresh waits for the next, a rarity shows its rewards.
TEST_F(GachaFlow, ARarityShowsTheRewardsItMayGiveWheneverItOpens)
{
    OpenContent();
    const std::string info = "GachaContentScreen/Root/Categories/Grid/Top/Left/Common/Info";
    for (int opening = 0; opening < 5; ++opening) {
        SCOPED_TRACE(opening);
        RunFrames(opening);
        Tap(*Find("GachaContentScreen", info));
        SceneObject* popup = WaitForPopup("GachaCategoryInfoPopup");
        ASSERT_NE(popup, nullptr);
        RunSeconds(2);
        int shown = 0;
        for (const ItemTileWidget* tile : popup->GetComponentsInChildren<ItemTileWidget>()) {
            shown += tile->Owner().IsActiveInHierarchy();
        }
        EXPECT_EQ(shown, 4) << "the salvage's four parts";
        Tap(*popup->Find("Root/Close"));
        ASSERT_TRUE(RunUntil([&] {
            const SceneObject* closed = Global<Scenes>().FindObject("/PopUps/Container/GachaCategoryInfoPopup");
            return !closed || !closed->IsActiveInHierarchy();
        }));
    }
}

/// The tutorial's choice of a first recruit lists the offers of its category and opens the one chosen.
TEST_F(GachaFlow, TheFirstRecruitChoiceListsItsOffersAndOpensTheChosenGacha)
{
    // The category holds two offers of the test's own in place of the sample's first recruits.
    std::erase_if(store.offers, [](const Ref<StoreOffer>& offer) { return offer->category == "999"; });
    const auto pack = New<StoreOffer>();
    pack->reference = 9002;
    pack->type = StoreOfferTypeEnum::PERMANENT;
    pack->category = "999";
    pack->nameKey = "GACHA_OFFER_DEFINE_NAME_RECRUIT_CRATE";
    const auto crate = New<StoreOffer>(*store.FindOfferByReference(RECRUIT_CRATE));
    crate->reference = 9003;
    crate->category = "999";
    store.offers.push_back(pack);
    store.offers.push_back(crate);
    store.UpdateOffers(Get<IAPModel>(), Get<LootTablesConfigModel>());
    TamberlinChoicePopup::Open();

    constexpr const char* OFFERS = "PopUps/Container/TamberlinChoicePopup/Root/Offers";
    ASSERT_TRUE(RunUntil([&] { return IsShown("Popup", fmt::format("{}/First", OFFERS)); }));
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("Popup", fmt::format("{}/Second", OFFERS)));
    EXPECT_FALSE(IsShown("Popup", fmt::format("{}/Third", OFFERS))) << "two offers in the category";
    Shoot("first-recruit");
    // In the store's own order.
    std::vector<uint32_t> listed;
    for (const Ref<StoreOffer>& offer : store.offers) {
        if (offer->category == "999") {
            listed.push_back(offer->reference);
        }
    }
    ASSERT_EQ(listed.size(), 2u);
    Tap(*Find("Popup", fmt::format("{}/{}", OFFERS, listed[0] == 9003 ? "First" : "Second")));
    ASSERT_TRUE(RunUntilState(TypeOf<GachaContentState>()));
    EXPECT_EQ(store.CurrentStoreOffer()->reference, 9003u);
}

/// A link to the crate on another screen: its price in the look of what the player can pay, and the gacha itself in
/// event play.
TEST_F(GachaFlow, AGachaLinkShowsWhetherThePlayerCanPayAndOpensTheGachaInEventPlay)
{
    SceneObject& canvas = *Find("Popup", "PopUps");
    SceneObject& object = Instantiate(*GameAccessor::Assets().Load<Template>("UI/Gacha/Link"), &canvas);
    auto& link = object.RequireComponent<GachaLinkWidget>();
    auto& button = object.Find("Open")->RequireComponent<HB_TitlePriceButton>();
    link.Initialize(store, session, Get<PlayerProgressionModel>(), Get<ApplicationStateProxyService>());
    const Ref<StoreOffer> crate = store.FindOfferByReference(RECRUIT_CRATE);
    const auto gold =
        GameAccessor::Assets().Load<Sprite>(Get<ItemsConfigModel>().itemsById.At(ItemIdHelper::GOLD)->iconPath);
    ASSERT_NE(gold, nullptr);

    link.SetOffer(crate, nullptr, gold, true);
    EXPECT_EQ(button.CurrentStateId(), ButtonStateId(ButtonStateEnum::CALL_TO_ACTION)) << "150 gold pays for 60";
    EXPECT_EQ(TextOf("Popup", "PopUps/Link/Name"), "Recruit Crate");
    Get<PlayerProgressionModel>().RemoveItems(ItemIdHelper::GOLD, 100);
    link.RefreshAll();
    EXPECT_EQ(button.CurrentStateId(), ButtonStateId(ButtonStateEnum::NOT_ENOUGH));
    link.SetOffer(nullptr, nullptr, nullptr, true);
    EXPECT_EQ(button.CurrentStateId(), ButtonStateId(ButtonStateEnum::NOT_ENOUGH)) << "a missing offer changes nothing";

    Get<TeamDeploymentModel>().SetCurrentGameMode(GameMode::EVENT);
    Tap(button.Owner());
    ASSERT_TRUE(RunUntilState(TypeOf<GachaContentState>())) << "a tap still opens the gacha";
    EXPECT_EQ(store.CurrentStoreOffer()->reference, RECRUIT_CRATE);
}

/// Two offers side by side, the one of higher priority on the left; a card's button leads to its offer.
TEST_F(GachaFlow, ADoublePromptPutsTheHigherPriorityOnTheLeftAndLeadsToTheOfferChosen)
{
    const auto pack = New<StoreOffer>();
    pack->reference = 9004;
    pack->type = StoreOfferTypeEnum::PERMANENT;
    pack->nameKey = "TUTORIAL_SOLDIER_CHOICE_POPUP_TITLE";
    pack->currencyType = ItemIdHelper::GOLD;
    pack->price = 30;
    pack->orderPriority = 50;
    const auto prompt = New<PromptOffer>();
    prompt->title = "GACHA_OFFER_DEFINE_NAME_RECRUIT_CRATE";
    prompt->prompts.resize(2);
    prompt->prompts[0].SetOffer(store.FindOfferByReference(RECRUIT_CRATE));
    prompt->prompts[1].SetOffer(pack);
    Get<PromptModel>().currentOffer = prompt;
    DoublePromptPopup::Open();

    constexpr const char* OFFERS = "PopUps/Container/DoublePromptPopup/Root/Offers";
    ASSERT_TRUE(RunUntil([&] { return IsShown("Popup", fmt::format("{}/Right", OFFERS)); }));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("Popup", fmt::format("{}/Left/Name", OFFERS)), "Choose your first recruit") << "priority 50 first";
    EXPECT_EQ(TextOf("Popup", fmt::format("{}/Right/Name", OFFERS)), "Recruit Crate");
    EXPECT_EQ(TextOf("Popup", fmt::format("{}/Right/Price/Amount", OFFERS)), "60");
    Shoot("double-prompt");
    Tap(*Find("Popup", fmt::format("{}/Right/Buy", OFFERS)));
    ASSERT_TRUE(RunUntilState(TypeOf<GachaContentState>()));
    EXPECT_EQ(store.CurrentStoreOffer()->reference, RECRUIT_CRATE);
}

/// The popup fills its cards before they were ever shown, as it does in the game: a card that ends says so under
/// its timer all the same.
TEST_F(GachaFlow, ADoublePromptCardFilledBeforeItIsShownCaptionsItsTimer)
{
    SceneObject& hidden = *Find("Popup", "PopUps");
    hidden.SetActive(false);
    SceneObject& object = Instantiate(*GameAccessor::Assets().Load<Template>("UI/Gacha/DoublePromptCard"), &hidden);
    auto& card = object.RequireComponent<DoublePromptOfferItemWidget>();
    const Ref<StoreOffer> crate = store.FindOfferByReference(RECRUIT_CRATE);
    crate->endDate = "2036-01-01T00:00:00Z";

    ASSERT_TRUE(card.Populate(nullptr, {}, crate, nullptr, true, 3600, {}, {}));
    hidden.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(TextOf("Popup", "PopUps/DoublePromptCard/Timer/Title"), "Ends in ");
}

/// A player short of gold is offered what supplies it, and a tile leads to its offer.
TEST_F(GachaFlow, TheOffersForWhatThePlayerLacksShowTheNeedAndLeadToAnOffer)
{
    const auto gold = New<StoreOffer>();
    gold->reference = 9001;
    gold->type = StoreOfferTypeEnum::PERMANENT;
    gold->category = "102";
    gold->nameKey = "GACHA_OFFER_DEFINE_NAME_RECRUIT_CRATE";
    gold->currencyType = ItemIdHelper::CASH;
    gold->price = 500;
    const auto offer = New<ContextualOffer>();
    offer->offers = {store.FindOfferByReference(RECRUIT_CRATE), gold};
    ContextualOffersModel& model = Get<ContextualOffersModel>();
    model.itemId = ItemIdHelper::GOLD;
    model.amount = 40;
    model.SetOffer(offer);

    SceneObject* popup = WaitForPopup("ContextualOffersPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf("Popup", "PopUps/Container/ContextualOffersPopup/Root/Need/Amount"), "40");
    EXPECT_FALSE(IsShown("Popup", "PopUps/Container/ContextualOffersPopup/Root/SeeAll")) << "no filter to all offers";
    EXPECT_EQ(ShownChildren("Popup", "PopUps/Container/ContextualOffersPopup/Root/Offers"), 2);
    Shoot("contextual");

    Tap(*popup->Find("Root/Offers")->Children().front());
    ASSERT_TRUE(RunUntilState(TypeOf<GachaContentState>()));
    EXPECT_EQ(store.CurrentStoreOffer()->reference, RECRUIT_CRATE) << "the contextual offer is shown";
}

TEST_F(GachaFlow, AFreeOpeningPlaysTheCratePresentsTheRecruitRevealsTheRewardsAndComesBack)
{
    OpenContent();
    // As the buy button does.
    GameAccessor::Dispatch(PurchaseUnrealOfferCommand(store.CurrentStoreOffer()));
    ASSERT_TRUE(RunUntilState(TypeOf<GachaSequenceState>()));

    // Two locks: the crate waits for a tap once it has landed.
    ASSERT_TRUE(RunUntil([] { return IsShown("GachaSequenceScreen_3D", "GachaSequenceOverlay/Root/Hint"); }, 10));
    ASSERT_TRUE(RunUntil([&] { return Get<GachaSequenceService>().State() == GachaState::UNLOCKING; }, 2));
    Shoot("crate");
    TapAt({568, 320});
    ASSERT_TRUE(RunUntil([] { return !IsShown("GachaSequenceScreen_3D", "GachaSequenceOverlay/Root/Hint"); }, 2));
    ASSERT_TRUE(RunUntil([&] { return Get<GachaSequenceService>().State() == GachaState::OPENED; }, 10));
    Shoot("crate-open");
    ASSERT_TRUE(RunUntilState(TypeOf<GachaSoldierState>(), 20)) << "the recruit crate always gives a soldier";

    ASSERT_TRUE(RunUntil([] { return IsShown("GachaSoldierScreen_2D", "GachaSoldierScreen/Root"); }));
    ASSERT_EQ(session.fullSoldierIds.size(), 1u);
    const uint32_t recruit = session.fullSoldierIds.front();
    EXPECT_FALSE(TextOf("GachaSoldierScreen_2D", "GachaSoldierScreen/Root/Identity/Block/Names/First").empty());
    EXPECT_FALSE(IsShown("GachaSoldierScreen_2D", "GachaSoldierScreen/Root/Continue"));
    ASSERT_TRUE(RunUntil([] { return IsShown("GachaSoldierScreen_2D", "GachaSoldierScreen/Root/Continue"); }, 6));
    EXPECT_TRUE(IsShown("GachaSoldierScreen_2D", "GachaSoldierScreen/Root/ItemSlot/Item"));
    RunSeconds(0.6);
    Shoot("soldier");
    Tap(*Find("GachaSoldierScreen_2D", "GachaSoldierScreen/Root/Continue"));

    ASSERT_TRUE(RunUntilState(TypeOf<GachaPurchasedState>()));
    ASSERT_TRUE(RunUntil([] { return IsShown("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Buttons"); }, 5))
        << "after a soldier the rewards show at once";
    // The crate's one row, then the recruit: the tags that came with them are a bonus, which the rewards leave out.
    EXPECT_EQ(ShownChildren("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Stage/Row/Content"), 2);
    ASSERT_TRUE(RunUntil([&] {
        const Ref<SoldierProgression>* soldier =
            Get<PlayerProgressionModel>().soldierIdToSoldierProgression.Find(recruit);
        return soldier && (*soldier)->unlocked;
    })) << "the recruit has joined the squad";
    EXPECT_TRUE(Saved().soldierIdToSoldierProgression.Contains(recruit));
    RunSeconds(0.6);
    Shoot("rewards");

    // Shown at once, the row rests on its last reward, in the middle of the screen, whatever shape the window
    // takes.
    const std::vector<SceneObject*> tiles = ShownTiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_FALSE(tiles.back()->Find("Card/Item/Name")->RequireComponent<CustomText>().GetText().empty())
        << "a reward says what it is";
    ExpectTheLastTileInTheMiddleAtEveryShape();

    Tap(*Find("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Buttons/Continue"));
    EXPECT_TRUE(RunUntilState(TypeOf<GachaContentState>()))
        << "back where the gacha was opened, not in " << States().CurrentStateType()->Name();

    // The first opening brings the advert of a second, which waits for the hub and leads back to the crate.
    States().ChangeState<HUBState>();
    SceneObject* prompt = WaitForPopup("BasicPromptPopup");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(TextOf("Popup", "PopUps/Container/BasicPromptPopup/Root/Title"), "Recruit Crate");
    Shoot("prompt");
    Tap(*prompt->Find("Root/Offer"));
    EXPECT_TRUE(RunUntilState(TypeOf<GachaContentState>()));
    EXPECT_EQ(store.CurrentStoreOffer()->reference, RECRUIT_CRATE);
}

TEST_F(GachaFlow, ARevealScrollsTileByTileAndRestsOnTheLastTileInTheMiddleHoweverManyThereAre)
{
    OpenContent();
    for (const std::size_t count : {1u, 3u, 9u}) {
        ShowPurchase(count);
        // Each step of the scroll stands still on the next tile before the one after is revealed.
        std::vector<float> stops;
        float last = -1;
        ASSERT_TRUE(RunUntil(
            [&] {
                const float position = ScrolledTo();
                if (position == last && (stops.empty() || stops.back() != position)) {
                    stops.push_back(position);
                }
                last = position;
                return IsShown("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Buttons");
            },
            30))
            << "the reveal of " << count << " rewards ends";
        RunSeconds(0.5);
        if (count == 9) {
            ASSERT_EQ(stops.size(), count);
            for (std::size_t tile = 0; tile < count; ++tile) {
                EXPECT_NEAR(stops[tile], static_cast<float>(tile) / static_cast<float>(count - 1), 1e-5f) << tile;
            }
        }
        if (count == 3) {
            Shoot("revealed-row");
        }
        ExpectTheLastTileInTheMiddleAtEveryShape();
        Continue();
    }
}

TEST_F(GachaFlow, ASkipStopsTheRevealAndRestsTheRowOnItsLastTileInTheMiddle)
{
    OpenContent();
    // During the spreading, and between two reveals while a step of the scroll runs.
    for (const double revealedFor : {0.2, 1.6}) {
        ShowPurchase(3);
        RunSeconds(revealedFor);
        ASSERT_FALSE(IsShown("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Buttons"));
        Tap(*Find("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Skip"));
        ASSERT_TRUE(RunUntil([] { return IsShown("GachaPurchasedScreen", "GachaPurchasedScreen/Root/Buttons"); }, 1))
            << "after " << revealedFor << " s";
        // A step that the skip stopped would move the row on.
        RunSeconds(1);
        ExpectTheLastTileInTheMiddleAtEveryShape();
        Continue();
    }
}

} // namespace
} // namespace Testing
