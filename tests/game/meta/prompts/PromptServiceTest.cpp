/*
 * Sends the game through its startup, hub, store, deployment and battle reward states and checks
 * which prompt popup comes up on arrival. The fixture sets the server time and puts two adverts
 * into the store model before a state is entered. Entering TapToPlayState then gives PromptModel
 * its offers, so the tests go there first. PromptsShown runs the frames and closes what it finds,
 * which means that a count covers what came up since the call before it.
 */
#include "base/containers/Lists.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/prompts/PromptModel.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/net/ObjectSynchronizer.h"
#include "game/ui/items/ItemTileWidget.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

/// A server advert for the hub with two offers, and one for anywhere with one, both due at once.
class PromptService : public GameTest
{
protected:
    PromptService()
    {
        UseEmptyScenesWithPopups();
        Get<DateModel>().SetServerUTC("2026-03-02T12:00:00Z");
        Get<StoreModel>().adHocAdvert = {
            Advert("hub", 1, R"([{"offer": {"reference": 5}}, {"offer": {"reference": 6}}])"),
            Advert("anywhere", 0, R"([{"offer": {"reference": 7}}])")};
    }

    static Ref<PromptOffer> Advert(std::string name, int location, std::string_view prompts)
    {
        auto offer = New<PromptOffer>();
        // The doubled braces are fmt's escapes for plain ones. The prompts go in as they are, so
        // they must already be a JSON array. The name is not part of the JSON and is set
        // afterwards, for the tests to tell the offers apart.
        ObjectSynchronizer().SyncObject(
            *offer, fmt::format(R"({{"locOptValue": {}, "maxAppearances": 1, "prompts": {}}})", location, prompts));
        offer->name = std::move(name);
        return offer;
    }

    /// How many of the popups asked for since the last call were of that type. Each is closed in turn, so that the
    /// next can come to the front.
    int PromptsShown(std::string_view popup)
    {
        RunFrames(2);
        int count = 0;
        // Popups of other types are closed as well but add nothing, so a result of 0 does not mean
        // that the screen stayed empty.
        for (Handle<IPopup> shown = GameAccessor::Popup().CurrentPopup(); shown;
             shown = GameAccessor::Popup().CurrentPopup()) {
            count += shown->TypeName() == popup ? 1 : 0;
            shown->Close();
            RunFrames(2);
        }
        return count;
    }

    void Enter(const TypeInfo& state) { States().ChangeState(state); }
};

TEST_F(PromptService, TheHubShowsItsOwnPromptOnceAndThenOneForAnywhere)
{
    Enter(TypeOf<TapToPlayState>());
    EXPECT_EQ(Count(Get<PromptModel>().Offers()), 2);
    Enter(TypeOf<HUBState>());
    EXPECT_EQ(PromptsShown("DoublePromptPopup"), 1);
    EXPECT_EQ(Get<PromptModel>().currentOffer->name, "hub");

    // The hub's advert allows one appearance and has had it. The store therefore gets the advert
    // for anywhere, and the return to the hub brings no second double popup.
    Enter(TypeOf<StoreState>());
    EXPECT_EQ(PromptsShown("BasicPromptPopup"), 1);
    Enter(TypeOf<HUBState>());
    EXPECT_EQ(PromptsShown("DoublePromptPopup"), 0);
}

TEST_F(PromptService, NothingShowsOnTheWayBackFromABattlesRewards)
{
    Enter(TypeOf<TapToPlayState>());
    Enter(TypeOf<RewardBattlePVEState>());
    Enter(TypeOf<HUBState>());
    EXPECT_EQ(PromptsShown("DoublePromptPopup"), 0);

    // The detour through the store makes the next arrival one that does not come from the rewards.
    // The hub's prompt has not been used up by the silent arrival before.
    Enter(TypeOf<StoreState>());
    Enter(TypeOf<HUBState>());
    EXPECT_EQ(PromptsShown("DoublePromptPopup"), 1);
}

TEST_F(PromptService, TheTeamDeploymentShowsOnlyAPromptForAnywhere)
{
    Enter(TypeOf<TapToPlayState>());
    Enter(TypeOf<TeamDeploymentState>());
    EXPECT_EQ(PromptsShown("BasicPromptPopup"), 1);
    EXPECT_EQ(Get<PromptModel>().currentOffer->name, "anywhere");

    Enter(TypeOf<HUBState>());
    EXPECT_EQ(PromptsShown("DoublePromptPopup"), 1);
}

TEST_F(PromptService, AnAdvertOfOneOfferWithItsOwnPictureOpensTheAdvancedPopupWithTheOffersRewards)
{
    ASSERT_TRUE(LoadConfiguration());
    Get<StoreModel>().adHocAdvert = {
        Advert("tickets", 1, R"([{"offer": {"reference": 8, "lootReferences": [3947807824]},
                                                             "itemImage": "UI/Store/Offers/PatrolTickets"}])")};
    Enter(TypeOf<TapToPlayState>());
    Enter(TypeOf<HUBState>());
    RunFrames(2);
    // The popup is read directly, since PromptsShown would close it before its tiles could be
    // counted.
    const Handle<IPopup> popup = GameAccessor::Popup().CurrentPopup();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->TypeName(), "AdvancedPromptPopup");

    // The sample's patrol tickets: one tile, shown at once.
    const std::vector<ItemTileWidget*> tiles =
        popup->Owner().GetComponentsInChildren<ItemTileWidget>(Inactive::INCLUDE);
    // Inactive tiles are fetched too, so the count is limited to those that are active together
    // with all their parents.
    EXPECT_EQ(
        std::ranges::count_if(tiles, [](const ItemTileWidget* tile) { return tile->Owner().IsActiveInHierarchy(); }),
        1);
}

} // namespace
} // namespace Testing
