/*
 * Checks the game's header: which currency tiles a state shows, where a tap on them leads, how a
 * gain is counted up and where the row of tiles stands. The fixture loads the header scene alone
 * and enters the hub, after which tests change the state or call the view directly and let frames
 * run. Tiles come from a pool under one row object, so the helpers count and measure just the
 * active ones. Positions are compared in the bar's own units, except for the sparks of a gain,
 * which cross between canvases and are compared in pixels. The last fixture starts the game's
 * context later, to change the scene before the view starts.
 */
#include "game/ui/header/HeaderView.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/header/HeaderButtonStatus.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/kit/motion/MotionUIParticles.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "support/engine/Taps.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The header of the game in front of empty screens, shown on the hub.
class HeaderViewTest : public GameTest
{
protected:
    HeaderViewTest()
    {
        // A currency needs an entry in the item catalogue to get a tile, so the two that most
        // tests show are added first.
        for (const uint32_t currency : {ItemIdHelper::RAID_TOKENS, ItemIdHelper::GOLD}) {
            Get<ItemsConfigModel>().itemsById.Add(currency, New<ItemConfig>());
        }
        UseEmptyScenes({"Header"});
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Header"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Header") != nullptr; }));
        RunFrames(2);
        // The hub is entered once the header exists, and this is the resting state that the
        // position tests measure from.
        States().ChangeState<HUBState>();
        RunFrames(2);
    }

    static HeaderView& Header() { return *Global<Scenes>().FindComponent<HeaderView>(); }

    // The index counts the pool's children, active or not. Shown tiles fill the pool from the
    // front, so Tile(0) is the first currency drawn.
    static SceneObject& Tile(int index)
    {
        return *Global<Scenes>().Find("Header")->Find("Header/Root/Currencies")->Children().at(index);
    }

    static int ShownTiles()
    {
        int shown = 0;
        for (const Ref<SceneObject>& tile :
             Global<Scenes>().Find("Header")->Find("Header/Root/Currencies")->Children()) {
            shown += tile->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    /// The amount and the cap that tile `index` shows, as "2/3", or "4" without a cap.
    static std::string Count(int index)
    {
        // The cap's text brings its own slash, so "2" and "/3" join to "2/3". A tile without a cap
        // object, or with an inactive one, gives the amount alone.
        const CurrencyWidget& widget = *Tile(index).GetComponentInChildren<CurrencyWidget>();
        const std::string amount = widget.Owner().Find("Amount")->GetComponent<Text>()->GetText();
        const SceneObject* cap = widget.Owner().Find("Cap");
        return cap && cap->IsActiveSelf() ? amount + cap->GetComponent<Text>()->GetText() : amount;
    }

    // The rectangle that holds both the row of tiles and the hub button; its space is the common
    // measure of the helpers below.
    static SceneObject& Bar() { return *Global<Scenes>().Find("Header")->Find("Header/Root"); }

    /// Where an object of the bar ends on the right, in the bar's own units.
    static float RightEnd(SceneObject& object) { return RectTransform::Of(object).BoundsIn(Bar().transform).XMax(); }
    static float BarEnd() { return RectTransform::Of(Bar()).LocalRect().XMax(); }
    static float HubEnd() { return RightEnd(*Bar().Find("Hub")); }
    static float HubStart() { return RectTransform::Of(*Bar().Find("Hub")).BoundsIn(Bar().transform).x; }

    /// The right end of the rightmost tile shown.
    static float TilesEnd()
    {
        // With no tile shown the result stays at minus infinity, which no comparison with a real
        // edge takes for a match.
        float end = -std::numeric_limits<float>::infinity();
        for (const Ref<SceneObject>& tile : Bar().Find("Currencies")->Children()) {
            if (tile->IsActiveSelf()) {
                end = std::max(end, RightEnd(*tile));
            }
        }
        return end;
    }

    // Enters the state and refreshes the tiles with gold as the list the state would give. A state
    // with a rule of its own shows something else than gold, which is how the tests tell the two
    // cases apart.
    template <class State>
    void RefreshIn()
    {
        States().ChangeState<State>();
        RunFrames(2);
        Header().RefreshCurrencyTiles(States().CurrentState().Get(), {ItemIdHelper::GOLD});
        RunFrames(2);
    }
};

TEST_F(HeaderViewTest, RaidTokensLeadToWhereTheyCanBeFound)
{
    Header().DisplayCurrencyTiles({ItemIdHelper::RAID_TOKENS}, true);
    RunFrames(2);
    Tap(Tile(0));
    RunFrames(2);

    ASSERT_TRUE(States().CurrentState()->Is<FindItemState>()) << States().CurrentState()->TypeName();
    // The tap must hand over which item is wanted, as the state itself would be the same for
    // another currency.
    EXPECT_EQ(States().GetState<FindItemState>()->GetStateContext()->findItemId, ItemIdHelper::RAID_TOKENS);
}

TEST_F(HeaderViewTest, InTheStoreTheCurrenciesOfferNoWayToMore)
{
    States().ChangeState<StoreState>();
    RunFrames(2);
    // The row is refreshed with the state that is current, since the state decides whether a tile
    // offers the plus.
    Header().RefreshCurrencyTiles(States().CurrentState().Get(), {ItemIdHelper::GOLD});
    RunFrames(2);
    EXPECT_FALSE(Tile(0).Find("Plus")->IsActiveSelf());
    Tap(Tile(0));
    RunFrames(2);
    EXPECT_EQ(Get<StoreModel>().CurrentStoreCategoryId(), "") << "a tap would have opened the currencies";

    // The same tile gets its plus back on the hub, so the store's setting does not stick to the
    // pooled object.
    States().ChangeState<HUBState>();
    RunFrames(2);
    Header().RefreshCurrencyTiles(States().CurrentState().Get(), {ItemIdHelper::GOLD});
    RunFrames(2);
    EXPECT_TRUE(Tile(0).Find("Plus")->IsActiveSelf());
}

// The find-item screen, the guild's info and test screens and the reward screens draw the currencies that they are
// given, as the hub does; a screen of no rule leaves the tiles as they are.
TEST_F(HeaderViewTest, TheScreensThatListTheirCurrenciesRedrawThemWhenRefreshed)
{
    // Type descriptions rather than template arguments, so that one loop can enter the states in
    // turn and name the failing one.
    const TypeInfo* REDRAWN[] = {&TypeOf<FindItemState>(),
                                 &TypeOf<GuildTestState>(),
                                 &TypeOf<GuildInfoState>(),
                                 &TypeOf<RewardBattleEventState>(),
                                 &TypeOf<RewardBattlePVEState>(),
                                 &TypeOf<RewardBattlePVPState>(),
                                 &TypeOf<RewardBattleGuildPVPState>(),
                                 &TypeOf<RewardBattleGuildEnlistmentState>()};
    for (const TypeInfo* state : REDRAWN) {
        States().ChangeState(*state);
        RunFrames(2);
        // Two tiles are shown first to make the refresh visible: a state that redraws is left with
        // the one gold tile, and one that ignores the refresh keeps both.
        Header().DisplayCurrencyTiles({ItemIdHelper::RAID_TOKENS, ItemIdHelper::GOLD}, false);
        Header().RefreshCurrencyTiles(States().CurrentState().Get(), {ItemIdHelper::GOLD});
        RunFrames(1);
        EXPECT_EQ(ShownTiles(), 1) << state->Name();
        EXPECT_TRUE(Tile(0).Find("Plus")->IsActiveSelf()) << state->Name();
    }

    States().ChangeState<WeaponChangeState>();
    RunFrames(2);
    Header().DisplayCurrencyTiles({ItemIdHelper::RAID_TOKENS, ItemIdHelper::GOLD}, false);
    Header().RefreshCurrencyTiles(States().CurrentState().Get(), {ItemIdHelper::GOLD});
    RunFrames(1);
    // This state has no rule for its currencies, so the refresh with gold changes nothing and both
    // tiles remain.
    EXPECT_EQ(ShownTiles(), 2);
}

TEST_F(HeaderViewTest, ACurrencyTheGameDoesNotHaveGetsNoTile)
{
    constexpr uint32_t UNKNOWN_CURRENCY = 12345;
    // The unknown currency comes first in the list, so a tile taken for it before the check would
    // leave a gap at the front.
    Header().DisplayCurrencyTiles({UNKNOWN_CURRENCY, ItemIdHelper::GOLD}, true);
    RunFrames(2);

    int shown = 0;
    for (const Ref<SceneObject>& tile : Global<Scenes>().Find("Header")->Find("Header/Root/Currencies")->Children()) {
        shown += tile->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    // Gold stands in the first tile although it is second in the list: the unknown one is passed
    // over without using up a tile.
    EXPECT_TRUE(Tile(0).IsActiveSelf());
}

TEST_F(HeaderViewTest, AGainOfAnAnimatedCurrencyCountsUpFromTheAmountBeforeIt)
{
    // The guild hub shows cash in its second tile, after the guild's key. Both need a catalogue
    // entry, for without the key's the cash would move up to Tile(0). The icon path gives them a
    // picture to draw.
    for (const uint32_t currency : {ItemIdHelper::GUILD_ORB_KEY, ItemIdHelper::CASH}) {
        Ref<ItemConfig> item = New<ItemConfig>();
        item->iconPath = "UI/Icons/Plus";
        Get<ItemsConfigModel>().itemsById.Add(currency, item);
    }
    Get<PlayerProgressionModel>().itemStock.itemIdToQuantity.Add(ItemIdHelper::CASH, 1000);
    States().ChangeState<GuildHUBState>();
    RunFrames(2);
    SceneObject& hub = *Global<Scenes>().Find("Header")->Find("Header/Root/Hub");
    // The image from which the sparks of the next gain start. It has to be set before the items
    // are added.
    Get<PlayerSessionModel>().lastCurrencySource = hub.GetComponentInChildren<Image>();
    // A reference into the tile, so the checks below read the text as it changes.
    const Text& amount =
        *Tile(1).GetComponentInChildren<CurrencyWidget>()->Owner().Find("Amount")->GetComponent<Text>();
    ASSERT_EQ(amount.GetText(), "1000");

    Get<PlayerProgressionModel>().AddItems(ItemIdHelper::CASH, 200);
    RunFrames(2);
    EXPECT_EQ(amount.GetText(), "1000") << "the sparks fly before the count";
    // A second gain while the first counts makes the count end at the latest amount.
    Get<PlayerProgressionModel>().AddItems(ItemIdHelper::CASH, 50);
    EXPECT_TRUE(RunUntil([&] { return amount.GetText() == "1250"; }));
}

/// Where a rectangle on an overlay has its centre, in pixels.
Vector2 ScreenCentre(SceneObject& object)
{
    return RectTransform::Of(object).ScreenBounds(nullptr).Center();
}

/// A gain's source on a screen of its own, as the guild chat's donation button is, whose canvas scales as every
/// screen's does.
Image& NewGainSource()
{
    // The canvas is separate from the header's, so the sparks have to be carried from one canvas's
    // space to the other's.
    SceneObject& canvas = SceneObject::Create("Chat");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().screenMatchMode = ScreenMatchMode::EXPAND;
    RectTransform& button = SceneObject::Create("Donate", &canvas).AddComponent<RectTransform>();
    // Both anchors are the same point, so the size set below is the button's real size, and its
    // place moves with the screen: a quarter of the width and two fifths of the height.
    button.SetAnchors({0.25f, 0.4f}, {0.25f, 0.4f});
    button.SetSizeDelta({40, 40});
    return button.Owner().AddComponent<Image>();
}

// A wide screen scales the canvases by its height and a tall one by its width: the sparks still fly from the source to
// the currency's icon.
TEST_F(HeaderViewTest, TheSparksOfAGainLandOnTheIconAtEveryScreenShape)
{
    for (const uint32_t currency : {ItemIdHelper::GUILD_ORB_KEY, ItemIdHelper::CASH}) {
        Ref<ItemConfig> item = New<ItemConfig>();
        item->iconPath = "UI/Icons/Plus";
        Get<ItemsConfigModel>().itemsById.Add(currency, item);
    }
    Get<PlayerProgressionModel>().itemStock.itemIdToQuantity.Add(ItemIdHelper::CASH, 1000);
    States().ChangeState<GuildHUBState>();
    RunFrames(2);
    Image& source = NewGainSource();
    Get<PlayerSessionModel>().lastCurrencySource = &source;
    // The icon and the tile's gain target are different objects. The sparks head for the target,
    // so it has to lie over the icon at every size.
    SceneObject& icon = Tile(1).GetComponentInChildren<CurrencyWidget>()->GetCurrencyImage()->Owner();
    SceneObject& target = *Tile(1).Find("GainTarget");

    // The shapes run from about 1.78 to 1 over 2.22 to 1 down to 1.33 to 1, so that the canvases
    // scale by the height in some and by the width in others.
    for (const Vector2Int& size : {Vector2Int{1136, 640}, Vector2Int{1600, 720}, Vector2Int{2048, 1536}}) {
        Global<Screen>().SetNativeSize(size);
        RunFrames(2);
        // Each size needs a gain of its own, because the sparks are created when the amount rises.
        Get<PlayerProgressionModel>().AddItems(ItemIdHelper::CASH, 10);
        // A single frame, so that the sparks are still caught at their start.
        RunFrames(1);
        EXPECT_LT(Math::Distance(ScreenCentre(target), ScreenCentre(icon)), 0.5f) << size.x;
        // The sparks are found under the source's own object, and their position is compared with
        // its centre in pixels.
        const MovingMotionUIParticles& sparks = *source.Owner().GetComponentInChildren<MovingMotionUIParticles>();
        EXPECT_LT(Math::Distance(Vector2(sparks.GetTransform().Position()), ScreenCentre(source.Owner())), 0.5f)
            << size.x;
        // Lets this flight end before the screen changes again, so that the next round does not
        // find the old sparks.
        RunSeconds(2);
    }
}

TEST_F(HeaderViewTest, TheGuildWarCountsTheLivesAndEnlistmentAttemptsLeft)
{
    // The constants are the caps and the player's record holds what is used up: 3 lives less 1
    // lost shows as "2/3", and 5 attempts less 2 made shows as "3/5".
    Get<ConstantsConfigModel>().constantsById.Add(ConstantsIdHelper::GPVP_WAR_LIVES, 3);
    Get<ConstantsConfigModel>().constantsById.Add(ConstantsIdHelper::GPVP_ENLIST_BATTLEATTEMPTS, 5);
    GuildModel& guild = Get<GuildModel>();
    guild.playerInfo = New<GuildPvpPlayerConfig>();
    guild.playerInfo->warLost = 1;
    guild.playerInfo->enlistmentAttempts = 2;
    Get<PlayerProgressionModel>().itemStock.itemIdToQuantity.Add(ItemIdHelper::ASSIGNMENT_PASS, 4);

    RefreshIn<GuildWarChoiceState>();
    EXPECT_EQ(ShownTiles(), 1);
    EXPECT_EQ(Count(0), "2/3");

    // Outside an enlistment battle, the screens of the enlistment show the currencies their state lists.
    RefreshIn<GPVPEnlistmentState>();
    EXPECT_EQ(ShownTiles(), 1);
    // This is the gold that RefreshIn passes, of which the player has none; the enlistment's
    // attempts would show a cap.
    EXPECT_EQ(Count(0), "0");

    // The context has to be set before the refresh, as it is what turns the same state from
    // listing gold to counting attempts.
    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::GUILD_ENLIST, 1));
    RefreshIn<GPVPEnlistmentState>();
    ASSERT_EQ(ShownTiles(), 2);
    EXPECT_EQ(Count(0), "3/5");
    EXPECT_EQ(Count(1), "4") << "the assignment passes have no cap";
    // A tap on the passes must leave the state as it is, unlike the raid tokens' tile on the hub.
    Tap(Tile(1));
    RunFrames(2);
    EXPECT_TRUE(States().CurrentState()->Is<GPVPEnlistmentState>()) << "the guild's tiles lead nowhere";

    RefreshIn<GuildEnlistmentCollectionState>();
    EXPECT_EQ(ShownTiles(), 1) << "the passes show on the enlistment's own screen alone";

    // A spectator has no lives or attempts to count, so the guild's screens show no tiles, not
    // even the gold that is passed in.
    guild.isSpectator = true;
    RefreshIn<GuildEnlistmentCollectionState>();
    EXPECT_EQ(ShownTiles(), 0);
    RefreshIn<GuildWarChoiceState>();
    EXPECT_EQ(ShownTiles(), 0);
}

TEST_F(HeaderViewTest, TheTilesTakeTheHubButtonsPlaceOnlyWhileTheButtonsAreHiddenAndTheBarStretched)
{
    // Measured on the hub before anything moves. It is the place that the other statuses have to
    // restore.
    const float besideTheHub = TilesEnd();
    ASSERT_LT(besideTheHub, HubStart()) << "the tiles would cover the hub button";

    // The timeline's state asks for the stretched bar.
    States().ChangeState<TimelineState>();
    // The row slides to its new place, so positions are read only after the slide has had time to
    // end.
    RunSeconds(0.5);
    EXPECT_NEAR(TilesEnd(), HubEnd(), 0.01);
    // The row's rectangle reaches the end of the bar while its tiles stop at the hub button's
    // right edge, so the two ends are checked separately.
    EXPECT_NEAR(RightEnd(*Bar().Find("Currencies")), BarEnd(), 0.01);

    // Every other status brings the tiles back from there to where they stood at start.
    using enum HeaderButtonStatus;
    for (const HeaderButtonStatus status : {DEFAULT, DEFAULT_UNLESS_PVP, HUB, ONLY_HUB_BUTTON, HIDDEN}) {
        // Each status starts from the stretched bar. Without this the tiles would be at rest
        // already after the first round, and the later ones would prove nothing.
        Header().UpdateButtons(HIDDEN_STRETCHED);
        RunSeconds(0.5);
        Header().UpdateButtons(status);
        RunSeconds(0.5);
        EXPECT_NEAR(TilesEnd(), besideTheHub, 0.01) << EnumName(status);
    }
}

TEST_F(HeaderViewTest, TheTileRowKeepsBothItsPlacesWhenTheScreenChangesShape)
{
    // Kept as a distance from the bar's end, because the bar's width changes with the screen's
    // shape. With a bar ending at 500 and tiles at 380 the gap is 120, and it must be 120 at the
    // other widths too.
    const float gapAtRest = BarEnd() - TilesEnd();
    Header().UpdateButtons(HeaderButtonStatus::HIDDEN_STRETCHED);
    RunSeconds(0.5);
    // Each shape comes while the bar is stretched; the tiles then go back to rest on it.
    for (const Vector2Int& size : {Vector2Int{1600, 720}, Vector2Int{1136, 640}, Vector2Int{2048, 1536}}) {
        // The resize comes with no new status, so the row has to follow the changed bar by itself.
        Global<Screen>().SetNativeSize(size);
        RunSeconds(0.3);
        EXPECT_NEAR(TilesEnd(), HubEnd(), 0.01) << size.x;

        Header().UpdateButtons(HeaderButtonStatus::HUB);
        RunSeconds(0.5);
        EXPECT_NEAR(BarEnd() - TilesEnd(), gapAtRest, 0.01) << size.x;
        // Stretches the bar again, so that the next shape also arrives in that status.
        Header().UpdateButtons(HeaderButtonStatus::HIDDEN_STRETCHED);
        RunSeconds(0.5);
    }
}

TEST_F(HeaderViewTest, TheTileRowSlidesWhileTheBarShowsAndJumpsWhileItIsHidden)
{
    const float atRest = TilesEnd();
    Header().UpdateButtons(HeaderButtonStatus::HIDDEN_STRETCHED);
    RunFrames(1);
    // After one frame the tiles are strictly between both places, which shows that they slide and
    // do not jump.
    EXPECT_GT(TilesEnd(), atRest);
    EXPECT_LT(TilesEnd(), HubEnd());
    // The slide is over within this time, so the tiles have arrived at the hub button's edge.
    RunSeconds(0.3);
    EXPECT_NEAR(TilesEnd(), HubEnd(), 0.01);

    Bar().SetActive(false);
    Header().UpdateButtons(HeaderButtonStatus::HUB);
    // No frame runs between the update and this check, so a hidden bar must have its row moved
    // within the call. A slide would still be at its start here.
    EXPECT_NEAR(TilesEnd(), atRest, 0.01);
}

/// The header, whose tile pool is taken out of its bar before the view starts.
class HeaderWithoutARowParentTest : public GameTest
{
protected:
    // Without a context from the constructor, the scene can be loaded and altered while its view
    // has not started.
    HeaderWithoutARowParentTest() : GameTest(ContextStart::LATER) {}
};

TEST_F(HeaderWithoutARowParentTest, ATilePoolOutsideARectangleStaysWhereItIs)
{
    UseEmptyScenes({"Header"});
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Header"}});
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("Header") != nullptr; }));
    RunFrames(2);
    SceneObject* row = Global<Scenes>().Find("Header")->Find("Header/Root/Currencies");
    ASSERT_TRUE(row);
    // Leaves the row without a parent, and so without a rectangle to be placed in.
    row->SetParent(nullptr);
    // Read after the parent is taken away, so that a change of position caused by that does not
    // count as a move.
    const Vector3 place = row->transform.Position();

    // The view starts only now and finds the row already outside the bar.
    CreateContext();
    RunFrames(2);
    // The missing parent is reported exactly once, although frames go on running after it.
    EXPECT_EQ(console.Take("The header's tile pool has no rectangle for a parent"), 1);
    Global<Scenes>().FindComponent<HeaderView>()->UpdateButtons(HeaderButtonStatus::HIDDEN_STRETCHED);
    RunSeconds(0.5);
    // Asking for the stretched bar would move a row inside it; this one keeps its exact position,
    // and the call itself must cope with the missing rectangle.
    EXPECT_EQ(row->transform.Position(), place);
}

} // namespace
} // namespace Testing
