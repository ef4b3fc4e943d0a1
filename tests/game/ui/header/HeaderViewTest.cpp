#include "game/ui/header/HeaderView.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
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
        for (const uint32_t currency : {ItemIdHelper::RAID_TOKENS, ItemIdHelper::GOLD}) {
            Get<ItemsConfigModel>().itemsById.Add(currency, New<ItemConfig>());
        }
        UseEmptyScenes({"Header"});
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Header"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Header") != nullptr; }));
        RunFrames(2);
        States().ChangeState<HUBState>();
        RunFrames(2);
    }

    static HeaderView& Header() { return *Global<Scenes>().FindComponent<HeaderView>(); }

    static SceneObject& Tile(int index)
    {
        return *Global<Scenes>().Find("Header")->Find("Header/Root/Currencies")->Children().at(index);
    }
};

TEST_F(HeaderViewTest, RaidTokensLeadToWhereTheyCanBeFound)
{
    Header().DisplayCurrencyTiles({ItemIdHelper::RAID_TOKENS}, true);
    RunFrames(2);
    Tap(Tile(0));
    RunFrames(2);

    ASSERT_TRUE(States().CurrentState()->Is<FindItemState>()) << States().CurrentState()->TypeName();
    EXPECT_EQ(States().GetState<FindItemState>()->GetStateContext()->findItemId, ItemIdHelper::RAID_TOKENS);
}

TEST_F(HeaderViewTest, InTheStoreTheCurrenciesOfferNoWayToMore)
{
    States().ChangeState<StoreState>();
    RunFrames(2);
    Header().RefreshCurrencyTiles(States().CurrentState().Get(), {ItemIdHelper::GOLD});
    RunFrames(2);
    EXPECT_FALSE(Tile(0).Find("Plus")->IsActiveSelf());
    Tap(Tile(0));
    RunFrames(2);
    EXPECT_EQ(Get<StoreModel>().CurrentStoreCategoryId(), "") << "a tap would have opened the currencies";

    States().ChangeState<HUBState>();
    RunFrames(2);
    Header().RefreshCurrencyTiles(States().CurrentState().Get(), {ItemIdHelper::GOLD});
    RunFrames(2);
    EXPECT_TRUE(Tile(0).Find("Plus")->IsActiveSelf());
}

TEST_F(HeaderViewTest, ACurrencyTheGameDoesNotHaveGetsNoTile)
{
    constexpr uint32_t UNKNOWN_CURRENCY = 12345;
    Header().DisplayCurrencyTiles({UNKNOWN_CURRENCY, ItemIdHelper::GOLD}, true);
    RunFrames(2);

    int shown = 0;
    for (const Ref<SceneObject>& tile : Global<Scenes>().Find("Header")->Find("Header/Root/Currencies")->Children()) {
        shown += tile->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Tile(0).IsActiveSelf());
}

TEST_F(HeaderViewTest, AGainOfAnAnimatedCurrencyCountsUpFromTheAmountBeforeIt)
{
    for (const uint32_t currency : {ItemIdHelper::GUILD_ORB_KEY, ItemIdHelper::CASH}) {
        Ref<ItemConfig> item = New<ItemConfig>();
        item->iconPath = "UI/Icons/Plus";
        Get<ItemsConfigModel>().itemsById.Add(currency, item);
    }
    Get<PlayerProgressionModel>().itemStock.itemIdToQuantity.Add(ItemIdHelper::CASH, 1000);
    States().ChangeState<GuildHUBState>();
    RunFrames(2);
    SceneObject& hub = *Global<Scenes>().Find("Header")->Find("Header/Root/Hub");
    Get<PlayerSessionModel>().lastCurrencySource = hub.GetComponentInChildren<Image>();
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

} // namespace
} // namespace Testing
