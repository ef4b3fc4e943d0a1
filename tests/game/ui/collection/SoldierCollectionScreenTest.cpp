/*
 * Drives the soldier collection and the soldier sheet through the game's state machine and taps,
 * then compares texts, button states and the server's saved record. A test first sets up the
 * player's tokens, cash or rank on the server, then opens the collection, and from a card goes on
 * to the sheet. Screens appear some frames after a state change and the server's answers take time
 * as well, so the tests wait with RunUntil before they read anything that depends on them.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/soldiers/TierConfig.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/ui/collection/SoldierCollectionTileWidget.h"
#include "platform/graphics/GlDevice.h"
#include "support/engine/Taps.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Halberd;

// Both the name of the scene and that of its root object.
constexpr const char* COLLECTION = "SoldierCollectionScreen";
// The root object's name alone; its scene is "SoldierSheetScreen_2D", which Find puts in its
// place.
constexpr const char* SHEET = "SoldierSheetScreen";

/// The collection and the sheet drawn from their real scenes, for a new player of the real local server who stands
/// at the hub, with every soldier of the configuration known. The sheet's 3D rooms are left empty.
class SoldierCollectionScreenTest : public ServedGameTest
{
protected:
    SoldierCollectionScreenTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        // The sheet opens the soldier's popups, which need the popups' canvas.
        UseEmptyScenes({COLLECTION, "SoldierSheetScreen_2D", SceneHelper::POP_UPS_SCENE_NAME});
        Global<Scenes>().LoadNow(SceneHelper::POP_UPS_SCENE_NAME);
        Connect();
        // Comes after Connect, and is repeated after each edit of the server's record, so that the
        // models know every soldier again before a screen reads them.
        FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());
        States().ChangeState<HUBState>();
        RunFrames(2);
    }

    // Returns once the cards can be read: the root has to become active, then four more frames
    // pass. An ASSERT that fails here leaves this helper and not the test that called it, so the
    // test's next lines still run.
    void OpenCollection()
    {
        States().ChangeState<SoldierCollectionState>();
        ASSERT_TRUE(RunUntil([] { return IsActive(COLLECTION, "Root"); }));
        RunFrames(4);
    }

    /// By the screen's root, which the sheet's scene names apart.
    static SceneObject* Find(std::string_view screen, std::string_view path)
    {
        // For example, Find(SHEET, "Root") looks for "SoldierSheetScreen/Root" in the scene
        // "SoldierSheetScreen_2D".
        const std::string_view scene = screen == SHEET ? "SoldierSheetScreen_2D" : screen;
        Scene* found = Global<Scenes>().Find(scene);
        // A scene that is not loaded gives null instead of an error, which lets IsActive be polled
        // while the scene is still on its way.
        return found ? found->Find(fmt::format("{}/{}", screen, path)) : nullptr;
    }

    // False for a scene not loaded, for a missing object and for one under an inactive parent
    // alike.
    static bool IsActive(std::string_view scene, std::string_view path)
    {
        const SceneObject* object = Find(scene, path);
        return object && object->IsActiveInHierarchy();
    }

    // Needs the object to exist, as the result of Find is used unchecked; wait for the screen
    // first.
    static std::string TextOf(std::string_view scene, std::string_view path)
    {
        return Find(scene, path)->RequireComponent<Text>().GetText();
    }

    /// The card that shows the soldier, among those of the list.
    static SoldierCollectionTileWidget& CardOf(uint32_t soldierId)
    {
        for (SoldierCollectionTileWidget* tile :
             Find(COLLECTION, "Root/List")->GetComponentsInChildren<SoldierCollectionTileWidget>()) {
            // Inactive tiles are passed over, whatever soldier they last carried. The tests look
            // the card up anew each time instead of keeping it.
            if (tile->Owner().IsActiveInHierarchy() && tile->SoldierID() == soldierId) {
                return *tile;
            }
        }
        throw std::runtime_error("no card for " + std::to_string(soldierId));
    }

    static std::string CardText(uint32_t soldierId, std::string_view path)
    {
        return CardOf(soldierId).Owner().Find(path)->RequireComponent<Text>().GetText();
    }

    /// A soldier that the new player does not own, with its token item and the price of its activation.
    struct Recruit
    {
        uint32_t soldierId = 0;
        uint32_t tokenId = 0;
        // Tokens and price are those of the tier's start rank.
        int tokens = 0;
        int price = 0;
    };

    /// The first in the collection's order, among those whose activation costs something when `costs` is set.
    Recruit FirstRecruit(bool costs = false) const
    {
        const PlayerProgressionModel& player = Get<PlayerProgressionModel>();
        for (const uint32_t id : Get<PlayerSessionModel>().SortedSoldierIds()) {
            if (player.HasSoldier(id)) {
                continue;
            }
            const SoldierConfig& soldier = *Get<SoldiersConfigModel>().GetSoldierConfigById(id);
            const TierConfig& tier = Get<SoldiersConfigModel>().tiersById.At(soldier.tierId);
            // A free recruit is of no use to the tests about cash: with a price of 0, giving the
            // player one less than the price would mean -1.
            if (costs && tier.currency.at(tier.startRank) == 0) {
                continue;
            }
            return {id, Get<ItemsConfigModel>().tokenIdsBySoldierId.At(id), tier.tokens.at(tier.startRank),
                    tier.currency.at(tier.startRank)};
        }
        throw std::runtime_error("every soldier is owned");
    }

    // Sets the quantities rather than adding to them, with exactly the tokens asked, so the gauge
    // is just full and the cash alone decides whether the activation can be paid.
    void GiveTokensAndCash(const Recruit& recruit, int cash)
    {
        Arrange([&](GameServer::Player& edited) {
            edited.record.itemIdToQuantity.Set(recruit.tokenId, recruit.tokens);
            edited.record.itemIdToQuantity.Set(ItemIdHelper::CASH, cash);
        });
        FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());
    }
};

TEST_F(SoldierCollectionScreenTest, TheCardsCountTheOwnedSoldiersAndNameWhatTheOthersNeed)
{
    const Recruit recruit = FirstRecruit();
    OpenCollection();
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    EXPECT_EQ(TextOf(COLLECTION, "Root/Header/SubTitle"),
              fmt::format("{}/{}", session.unlockedSoldiers.size(), session.allSoldiers.size()));

    // The front of the power order, whose card shows a number where the recruit's shows a word.
    const uint32_t strongest = session.SortedSoldierIds().front();
    const SoldierProgression& progression = *Get<PlayerProgressionModel>().soldierIdToSoldierProgression.At(strongest);
    EXPECT_EQ(CardText(strongest, "Power/Value"), std::to_string(progression.power));
    EXPECT_EQ(CardText(recruit.soldierId, "Power/Value"), "FIND");
    // The new player holds none of this recruit's tokens, so with a need of 20 the card would read
    // "0/20".
    EXPECT_EQ(CardText(recruit.soldierId, "Token/Count"), fmt::format("0/{}", recruit.tokens));
    EXPECT_FALSE(CardOf(recruit.soldierId).Owner().Find("Activate")->IsActiveSelf());
}

TEST_F(SoldierCollectionScreenTest, ARecruitWithItsTokensIsNewAndItsSheetActivatesItAtOnce)
{
    const Recruit recruit = FirstRecruit(true);
    // The 10 above the price is what has to be left in the saved record after the activation.
    GiveTokensAndCash(recruit, recruit.price + 10);
    OpenCollection();
    EXPECT_EQ(CardText(recruit.soldierId, "Power/Value"), "NEW");
    ASSERT_TRUE(CardOf(recruit.soldierId).Owner().Find("Activate")->IsActiveSelf());

    // The tap goes to the card's button and not to the card. It opens the sheet; the activation
    // itself is sent by the sheet's own button further down.
    Tap(*CardOf(recruit.soldierId).Owner().Find("Activate"));
    ASSERT_TRUE(RunUntil([] { return IsActive(SHEET, "Root"); }));
    EXPECT_TRUE(States().IsCurrentState<SoldierSheetState>()) << "the player can pay the activation";
    RunFrames(2);
    const auto& rankUp = Find(SHEET, "Root/Left/Rank/RankUp")->RequireComponent<HB_TitlePriceButton>();
    EXPECT_EQ(rankUp.CurrentStateId(), ButtonStateEnum::HIGHLIGHT);
    EXPECT_EQ(TextOf(SHEET, "Root/Left/Rank/RankUp/Title"), "ACTIVATE");
    EXPECT_EQ(TextOf(SHEET, "Root/Left/Power/Value"), "LOCKED");

    Tap(rankUp.Owner());
    // The player owns the soldier only when the server has answered, which takes some frames.
    ASSERT_TRUE(RunUntil([&] { return Get<PlayerProgressionModel>().HasSoldier(recruit.soldierId); }));
    // Read from the server's record: price + 10 - price = 10. A missing entry would count as 0 and
    // fail.
    EXPECT_EQ(Saved().itemIdToQuantity.GetOr(ItemIdHelper::CASH, 0), 10);
    // The label may change later than the model, so it gets a wait of its own.
    ASSERT_TRUE(RunUntil([] { return TextOf(SHEET, "Root/Left/Power/Value") != "LOCKED"; }));
}

TEST_F(SoldierCollectionScreenTest, ARecruitThatThePlayerCannotPayOpensTheSheetWithItsActivationPopup)
{
    const Recruit recruit = FirstRecruit(true);
    // One short of the price, the closest case that has to be refused.
    GiveTokensAndCash(recruit, recruit.price - 1);
    OpenCollection();
    Tap(*CardOf(recruit.soldierId).Owner().Find("Activate"));
    ASSERT_TRUE(RunUntil([] { return IsActive(SHEET, "Root"); }));
    EXPECT_TRUE(States().IsCurrentState<SoldierSheetActivatePopupState>());
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("SoldierSheet") != nullptr; }))
        << "the soldier's stand comes with the sheet";
    const auto& rankUp = Find(SHEET, "Root/Left/Rank/RankUp")->RequireComponent<HB_TitlePriceButton>();
    // The tokens are complete, so NOT_ENOUGH can only be about the cash.
    EXPECT_EQ(rankUp.CurrentStateId(), ButtonStateEnum::NOT_ENOUGH);
    EXPECT_FALSE(Get<PlayerProgressionModel>().HasSoldier(recruit.soldierId)) << "nothing is unlocked on credit";
    EXPECT_TRUE(RunUntil([] { return GameAccessor::Popup().IsShowingPopup(); })) << "the activation popup opens";
}

TEST_F(SoldierCollectionScreenTest, ASoldierAtTheTopRankCanOnlyShowItsTokens)
{
    const uint32_t strongest = Get<PlayerSessionModel>().SortedSoldierIds().front();
    const uint32_t tokenId = Get<ItemsConfigModel>().tokenIdsBySoldierId.At(strongest);
    Arrange([&](GameServer::Player& edited) {
        // The soldier has to be in the server's record already, as At looks up an existing entry.
        // Rank 10 is the top one here; the 7 tokens are there to show that they are still counted.
        edited.record.soldierIdToSoldierProgression.At(strongest)->rank = 10;
        edited.record.itemIdToQuantity.Set(tokenId, 7);
    });
    FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());
    OpenCollection();
    EXPECT_EQ(CardText(strongest, "Token/Count"), "MAX RANK");

    Tap(CardOf(strongest).Owner());
    ASSERT_TRUE(RunUntil([] { return IsActive(SHEET, "Root"); }));
    RunFrames(2);
    // At the top rank there is no next cost, so MAX takes the place of the number, while the gauge
    // below is drawn full whatever the tokens.
    EXPECT_EQ(TextOf(SHEET, "Root/Left/Rank/Amount"), "7/MAX");
    EXPECT_FALSE(Find(SHEET, "Root/Left/Rank/RankUp")->IsActiveSelf());
    const auto& find = Find(SHEET, "Root/Left/Rank/Find")->RequireComponent<HB_StandardButton>();
    EXPECT_EQ(find.CurrentStateId(), ButtonStateEnum::DISABLED);
    EXPECT_EQ(TextOf(SHEET, "Root/Left/Rank/Find/Title"), "MAX REACHED");
    EXPECT_FLOAT_EQ(Find(SHEET, "Root/Left/Rank/Gauge/Fill")->RequireComponent<Image>().FillAmount(), 1);
    EXPECT_EQ(Find(SHEET, "Root/Left/Rank/Gauge/Fill")->RequireComponent<Image>().GetColor(),
              CustomColorHelper::SUN_YELLOW);
}

TEST_F(SoldierCollectionScreenTest, GoingThroughTheHubSortsByPowerAgainAndLiftsTheFilter)
{
    OpenCollection();
    Tap(*Find(COLLECTION, "Root/Tools/Sort/Name"));
    RunFrames(3);
    PlayerSessionModel& session = Get<PlayerSessionModel>();
    EXPECT_EQ(session.soldierSortingMode, 1);
    // Set straight on the session, with no tap, because only its reset by the hub is under test.
    session.soldierCollectionFilterLock = true;

    States().ChangeState<HUBState>();
    RunFrames(3);
    EXPECT_EQ(session.soldierSortingMode, 0);
    EXPECT_FALSE(session.soldierCollectionFilterLock);
    // Holds whether the collection's scene was unloaded or merely hidden.
    EXPECT_FALSE(IsActive(COLLECTION, "Root"));
}

} // namespace
} // namespace Testing
