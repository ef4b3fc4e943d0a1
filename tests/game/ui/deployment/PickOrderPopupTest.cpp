#include "game/ui/deployment/orders/PickOrderPopup.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/popups/PopupManager.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_BasicPriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/deployment/orders/OrderTacticWidgets.h"
#include "game/ui/deployment/orders/OrderTileWidget.h"
#include "support/engine/Taps.h"
#include "support/game/TeamDeploymentTest.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr uint32_t FOCUS_FIRE = 1;
constexpr uint32_t HOLD = 2;
constexpr uint32_t COMBAT_AID = 7;
constexpr int RANK_1_COST = 10;

/// The order popup of the first campaign mission, opened from the tactical step's first order slot and driven by taps,
/// against the real local server.
class PickOrderPopupTest : public Testing::TeamDeploymentTest
{
protected:
    PickOrderPopupTest() : TeamDeploymentTest({SceneHelper::POP_UPS_SCENE_NAME}) {}

    /// Goes to the tactical step and taps the order slot.
    void Open(int slot = 0)
    {
        // The start-up sorts them by the level that unlocks them, which is their order in the configuration.
        OrdersConfigModel& orders = Get<OrdersConfigModel>();
        orders.orderIdsSortedByPlayerLevel = orders.ordersById.Keys();
        // And it grants what the player's level has reached.
        PlayerProgressionModel& player = Get<PlayerProgressionModel>();
        player.playerUnlockables =
            Get<UnlockablesConfigModel>().GetReached(UpgradeMetric::PLAYER_LEVEL, player.playerLevel);
        OpenTeamDeployment();
        GoToTactics();
        Testing::Tap(InScreen("TeamDeployment/Root/Tactical/Field/Orders/Slots/Order" + std::to_string(slot + 1)));
        ASSERT_TRUE(RunUntil([] { return Popup() != nullptr && Popup()->IsShowed(); }));
        RunFrames(2);
    }

    static PickOrderPopup* Popup() { return dynamic_cast<PickOrderPopup*>(GameAccessor::Popup().CurrentPopup().Get()); }

    SceneObject& InPopup(const std::string& path) const
    {
        SceneObject* found = Popup()->Owner().Find(path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    std::string Text(const std::string& path) const { return InPopup(path).RequireComponent<CustomText>().SeenText(); }

    OrderTileWidget& Tile(uint32_t orderId) const
    {
        for (const Ref<SceneObject>& cell : InPopup("Root/Selection/Orders/Viewport/Content").Children()) {
            auto* tile = cell->GetComponent<OrderTileWidget>();
            if (tile && tile->OrderId() == orderId) {
                return *tile;
            }
        }
        throw std::runtime_error("no tile for the order " + std::to_string(orderId));
    }

    OrderTacticChoiceWidget& Rank(int rank) const
    {
        for (const Ref<SceneObject>& cell : InPopup("Root/Detail/Tactics").Children()) {
            auto* tile = cell->GetComponent<OrderTacticChoiceWidget>();
            if (tile && tile->TacticRank() == rank) {
                return *tile;
            }
        }
        throw std::runtime_error("no tile for the rank " + std::to_string(rank));
    }

    /// Its object takes the tile's name.
    HB_BasicPriceButton& BuyButton(int rank) const
    {
        return *Rank(rank).Owner().GetComponentsInChildren<HB_BasicPriceButton>(Inactive::INCLUDE).at(0);
    }

    /// NORMAL while the button is hidden.
    ButtonStateEnum BuyState(int rank) const
    {
        const HB_BasicPriceButton& buy = BuyButton(rank);
        if (!buy.Owner().IsActiveSelf()) {
            return ButtonStateEnum::NORMAL;
        }
        return static_cast<ButtonStateEnum>(buy.CurrentStateId().value);
    }

    ButtonStateEnum SaveState() const
    {
        return static_cast<ButtonStateEnum>(
            InPopup("Root/Save").RequireComponent<HB_BaseButton>().CurrentStateId().value);
    }

    const PlayerLoadout& Loadout() const { return *Get<PlayerProgressionModel>().playerLoadouts.at(0); }
};

TEST_F(PickOrderPopupTest, OnATabletThePopupGrowsAsFarAsTheWidthAllowsAndItsFrameFollows)
{
    Open();
    const auto bounds = [](SceneObject& object) {
        return object.RequireComponent<RectTransform>().ScreenBounds(nullptr);
    };
    SceneObject& frame = *Global<Scenes>().FindObject("PopUps/Backgrounds/Big");
    float phoneShare = 0;
    for (const Vector2Int& size : {Vector2Int{1920, 1080}, Vector2Int{2532, 1170}, Vector2Int{2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Global<Screen>().SetNativeSize(size);
        RunFrames(2);
        const Rect window = bounds(InPopup("Root"));
        const Rect drawnFrame = bounds(frame);
        EXPECT_NEAR(drawnFrame.width, window.width, 1);
        EXPECT_NEAR(drawnFrame.height, window.height, 1);
        EXPECT_GE(window.x, 0);
        EXPECT_LE(window.XMax(), static_cast<float>(size.x));
        // The canvas is as wide in units at 16:9 as at 4:3: a share of the width is a size in units.
        const float share = window.width / static_cast<float>(size.x);
        if (size.x == 1920) {
            phoneShare = share;
        } else if (size.x == 2048) {
            EXPECT_GT(share, 1.05f * phoneShare);
        }
    }
}

TEST_F(PickOrderPopupTest, PickingTheOtherSlotsOrderSwapsTheSlotsAndOnlySavingKeepsIt)
{
    Open();
    EXPECT_EQ(Text("Root/Detail/Name"), "ORDER 1: FOCUS FIRE");
    EXPECT_EQ(Text("Root/Detail/Charge"), "CHARGE TIME: 25s");
    const std::vector<uint32_t> before = Loadout().selectedOrderIds;
    ASSERT_EQ(before, (std::vector<uint32_t>{FOCUS_FIRE, HOLD}));
    EXPECT_EQ(SaveState(), ButtonStateEnum::LOCK);

    // A locked order is shown, not taken.
    Testing::Tap(Tile(COMBAT_AID).Owner());
    RunFrames(2);
    EXPECT_EQ(Text("Root/Detail/Name"), "ORDER 1: FOCUS FIRE");
    EXPECT_EQ(SaveState(), ButtonStateEnum::LOCK);

    Testing::Tap(Tile(HOLD).Owner());
    RunFrames(2);
    EXPECT_EQ(Text("Root/Detail/Name"), "ORDER 1: HOLD");
    EXPECT_EQ(SaveState(), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(Loadout().selectedOrderIds, before);
    // Each tile shows the slot that would hold it.
    EXPECT_EQ(Tile(HOLD).Owner().Find("Slot/Number")->RequireComponent<CustomText>().GetText(), "1");
    EXPECT_EQ(Tile(FOCUS_FIRE).Owner().Find("Slot/Number")->RequireComponent<CustomText>().GetText(), "2");

    // Taking the first order back undoes the swap, and there is nothing to save.
    Testing::Tap(Tile(FOCUS_FIRE).Owner());
    RunFrames(2);
    EXPECT_EQ(SaveState(), ButtonStateEnum::LOCK);

    Testing::Tap(Tile(HOLD).Owner());
    RunFrames(2);
    Testing::Tap(InPopup("Root/Save"));
    ASSERT_TRUE(RunUntil([] { return Popup() == nullptr; }));
    RunFrames(3);
    EXPECT_EQ(Loadout().selectedOrderIds, (std::vector<uint32_t>{HOLD, FOCUS_FIRE}));
    const OrdersConfigModel& orders = Get<OrdersConfigModel>();
    EXPECT_EQ(context->ordersData.orders[0].icon, orders.ordersById.At(HOLD)->sprite);
    EXPECT_EQ(context->ordersData.orders[1].icon, orders.ordersById.At(FOCUS_FIRE)->sprite);
    EXPECT_FALSE(Get<PlayerSessionModel>().isPickOrderOpen);

    // The second slot opens on its own order.
    Testing::Tap(InScreen("TeamDeployment/Root/Tactical/Field/Orders/Slots/Order2"));
    ASSERT_TRUE(RunUntil([] { return Popup() != nullptr && Popup()->IsShowed(); }));
    EXPECT_EQ(Text("Root/Detail/Name"), "ORDER 2: FOCUS FIRE");
}

TEST_F(PickOrderPopupTest, ABoughtRankOpensAtItsFirstTacticAndOnlyATacticChangeIsSaved)
{
    Arrange([](GameServer::Player& edited) {
        edited.record.playerLevel = 8;
        edited.Give(ItemIdHelper::ORDER_CURRENCY, 5);
    });
    const int currency = Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::ORDER_CURRENCY);
    ASSERT_GE(currency, RANK_1_COST);
    Open();
    // Two ranks are on sale, and only the first can be bought.
    EXPECT_EQ(BuyState(0), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(BuyState(1), ButtonStateEnum::LOCK);
    EXPECT_FALSE(Rank(0).IsTacticUnlocked());

    Testing::Tap(BuyButton(0).Owner());
    ASSERT_TRUE(RunUntil([this] { return Rank(0).IsTacticUnlocked(); }));
    EXPECT_EQ(Rank(0).TacticSelected(), 0);
    EXPECT_EQ(Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::ORDER_CURRENCY), currency - RANK_1_COST);
    EXPECT_EQ(Saved().itemIdToQuantity.At(ItemIdHelper::ORDER_CURRENCY), currency - RANK_1_COST);
    EXPECT_EQ(Text("Root/Currency/Amount"), std::to_string(currency - RANK_1_COST));
    EXPECT_EQ(Loadout().orderIdToTactics.At(FOCUS_FIRE).at(0), 0);
    // The purchase is in the loadout already: there is nothing to save. The next rank is the one on sale now.
    EXPECT_EQ(SaveState(), ButtonStateEnum::LOCK);
    EXPECT_EQ(BuyState(1), ButtonStateEnum::NOT_ENOUGH);

    // A rank of two tactics switches between them at each tap; switching back leaves nothing to save.
    Testing::Tap(Rank(0).Owner());
    RunFrames(2);
    EXPECT_EQ(Rank(0).TacticSelected(), 1);
    EXPECT_EQ(SaveState(), ButtonStateEnum::CALL_TO_ACTION);
    Testing::Tap(Rank(0).Owner());
    RunFrames(2);
    EXPECT_EQ(Rank(0).TacticSelected(), 0);
    EXPECT_EQ(SaveState(), ButtonStateEnum::LOCK);

    Testing::Tap(Rank(0).Owner());
    RunFrames(2);
    Testing::Tap(InPopup("Root/Save"));
    ASSERT_TRUE(RunUntil([] { return Popup() == nullptr; }));
    EXPECT_EQ(Loadout().orderIdToTactics.At(FOCUS_FIRE).at(0), 1);
    EXPECT_EQ(Loadout().selectedOrderIds, (std::vector<uint32_t>{FOCUS_FIRE, HOLD}));
}

} // namespace
} // namespace Halberd
