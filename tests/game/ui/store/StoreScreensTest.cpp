/*
 * Takes the store's buy button, tab screen, content screen and currency popup through their flows
 * against a local server. The fixture loads the configuration and texts, connects, and then builds
 * the offers in StoreModel, which the tests look up by identifier. Screens and buttons learn which
 * offer they show from StoreModel's current offer or from a state's context, so that has to be set
 * before they are opened. Scene loads and purchases finish some frames later, hence the waits with
 * RunUntil.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/StateContexts.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/store/StoreBuyButtonView.h"
#include "game/ui/store/StoreContentView.h"
#include "game/ui/store/StoreCurrencyPopup.h"
#include "game/ui/store/StoreTileWidgets.h"
#include "game/ui/store/StoreView.h"
#include "server/Rules.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

// The state's id is read back as a ButtonStateEnum value, which relies on the buttons numbering
// their states as that enum does.
ButtonStateEnum StateOf(const HB_AbstractStateButton& button)
{
    return static_cast<ButtonStateEnum>(button.CurrentStateId().value);
}

/// The store's screens for a new player of the real local server, with the sample store.
class StoreScreens : public ServedGameTest
{
protected:
    StoreScreens()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        Get<StoreModel>().UpdateOffers(Get<IAPModel>(), Get<LootTablesConfigModel>());
    }

    // An unknown identifier fails the test and yields null, but ADD_FAILURE does not stop the test
    // there.
    static Ref<StoreOffer> Offer(std::string_view identifier)
    {
        for (const Ref<StoreOffer>& offer : Get<StoreModel>().offers) {
            if (offer->identifier == identifier) {
                return offer;
            }
        }
        ADD_FAILURE() << identifier;
        return nullptr;
    }

    // The view is not handed an offer: the current offer is set in the model first, and the view
    // is then added to a plain button made from the template.
    HB_TitlePriceButton& MakeBuyButton(std::string_view identifier)
    {
        Get<StoreModel>().SetCurrentStoreOffer(Offer(identifier));
        SceneObject& object = Instantiate(*Resources::Load<Template>("UI/Buttons/TitlePrice"));
        object.AddComponent<StoreBuyButtonView>();
        RunFrames(2);
        return object.RequireComponent<HB_TitlePriceButton>();
    }

    int Gold() { return Saved().itemIdToQuantity.GetOr(ItemIdHelper::GOLD, 0); }
};

TEST_F(StoreScreens, TheBuyButtonFollowsWhatThePlayerCanAfford)
{
    struct Case
    {
        std::string offer;
        int gold;
        ButtonStateEnum state;
    };
    // The pouch costs 50 gold, so 50 is just enough and 49 is one short. The rations stay open to
    // a player with no gold at all.
    const Case cases[] = {
        {"SCRIP_POUCH", 50, ButtonStateEnum::CALL_TO_ACTION},
        {"SCRIP_POUCH", 49, ButtonStateEnum::NOT_ENOUGH},
        {"FIELD_RATIONS", 0, ButtonStateEnum::CALL_TO_ACTION},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.offer + " with " + std::to_string(entry.gold));
        PlayerProgressionModel& player = Get<PlayerProgressionModel>();
        // AddItems takes a difference, so the wanted amount is turned into one: going from 50 to
        // 49 adds -1.
        player.AddItems(ItemIdHelper::GOLD, entry.gold - player.GetItemQuantity(ItemIdHelper::GOLD));
        HB_TitlePriceButton& button = MakeBuyButton(entry.offer);
        EXPECT_EQ(StateOf(button), entry.state);
        // The button is removed and a frame passes before the next case makes its own.
        button.Owner().Destroy();
        RunFrames(1);
    }
}

TEST_F(StoreScreens, ADoubleTapBuysOnceAndLocksTheButton)
{
    const int gold = Gold();
    bool isPurchased = false;
    Get<StoreModel>().offerPurchased.Bind(
        {&Get<StoreModel>(), [&](StoreOffer&, const std::vector<RewardList>&) { isPurchased = true; }});
    HB_TitlePriceButton& button = MakeBuyButton("SCRIP_POUCH");

    button.Click();
    // The lock must be there as soon as Click returns, before any frame runs, as the second tap
    // follows immediately.
    EXPECT_EQ(StateOf(button), ButtonStateEnum::LOCK);
    button.Click();
    ASSERT_TRUE(RunUntil([&] { return isPurchased; }));
    // A second purchase would need time to come through; after this wait the gold must be down by
    // 50, not 100.
    RunSeconds(1);
    EXPECT_EQ(Gold(), gold - 50);
}

TEST_F(StoreScreens, AnExpiredOfferLocksTheButtonAtTheNextFrame)
{
    const Ref<StoreOffer> offer = Offer("SALVAGE_CASE");
    HB_TitlePriceButton& button = MakeBuyButton("SALVAGE_CASE");
    EXPECT_EQ(StateOf(button), ButtonStateEnum::CALL_TO_ACTION);

    // The end date is still ten seconds ahead and yet the button locks: an offer closes a little
    // before its written end.
    offer->endDate = Get<DateModel>().GetCurrentDateTime(true).AddSeconds(10).ToText();
    RunFrames(1);
    EXPECT_EQ(StateOf(button), ButtonStateEnum::LOCK);
}

TEST_F(StoreScreens, EachStoreShowsTheTabsOfItsOwnCategories)
{
    States().ChangeState<StoreState>();
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("StoreScreen") != nullptr; }));
    RunSeconds(0.5);
    // The scene and the object inside it share the name "StoreScreen", so the name is looked up
    // twice: first the scene, then its object.
    StoreView& view = Global<Scenes>().Find("StoreScreen")->Find("StoreScreen")->RequireComponent<StoreView>();
    EXPECT_TRUE(view.HasCategoryOffers("101"));
    EXPECT_TRUE(view.HasCategoryOffers("103"));
    // Category 201 must have no offers in this store, while 101 and 103 do; 101 is the tab showing
    // at the start.
    EXPECT_FALSE(view.HasCategoryOffers("201"));
    ASSERT_FALSE(view.VisibleOffers().empty());
    EXPECT_EQ(view.VisibleOffers().front()->identifier, "FIELD_RATIONS") << "the highest priority comes first";
    for (const Ref<StoreOffer>& offer : view.VisibleOffers()) {
        EXPECT_EQ(offer->category, "101");
    }
}

/// The French "MEILLEURE AFFAIRE" has to shrink to fit its tag: "DURÉE LIMITÉE" of the offer beside it stands at its
/// size.
TEST_F(StoreScreens, TheRowsTagsStandAtTheSizeOfTheLongest)
{
    // The culture and its texts are set before the store opens, so the tags are laid out in French
    // from the start.
    Get<LocalizationModel>().SetCulture(CultureHelper::FR_FR);
    Get<LocalizationModel>().AddContent(ReadSampleTexts(CultureHelper::FR_FR));
    States().ChangeState<StoreState>();
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("StoreScreen") != nullptr; }));
    RunSeconds(0.5);
    std::vector<CustomText*> labels;
    SceneObject& screen = *Global<Scenes>().Find("StoreScreen")->Find("StoreScreen");
    for (StoreOfferTagWidget* tag : screen.GetComponentsInChildren<StoreOfferTagWidget>()) {
        for (CustomText* label : tag->Owner().GetComponentsInChildren<CustomText>()) {
            labels.push_back(label);
        }
    }
    ASSERT_GE(labels.size(), 2u);
    // The first label's size serves as the reference that the others must match.
    const int shared = labels.front()->GetLayout().FontSize();
    int largest = 0;
    for (CustomText* label : labels) {
        EXPECT_EQ(label->GetLayout().FontSize(), shared) << label->GetText();
        // FittedFontSize is what a label could take by itself. The largest of them must exceed the
        // shared size, or no label would have been held back and the test would prove nothing.
        largest = std::max(largest, label->FittedFontSize());
    }
    EXPECT_LT(shared, largest) << "one of them would stand larger on its own";
}

TEST_F(StoreScreens, TheContentScreenListsEveryTableInOrderAndSkipsAMissingOne)
{
    const Ref<StoreOffer> offer = Offer("RECRUIT_KIT");
    const uint32_t salvage = Offer("SALVAGE_CASE")->lootReferences.front();
    // The unknown id 12345 stands between two good ones, so the screen has to carry on past it to
    // reach the salvage table: 3 + 0 + 4 = 7 tiles.
    offer->lootReferences = {offer->lootReferences.front(), 12345, salvage};
    Get<StoreModel>().SetCurrentStoreOffer(offer);
    States().ChangeState<StoreContentState>(New<OfferContentStateContext>(offer->reference));
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("StoreContentScreen") != nullptr; }));
    RunSeconds(0.5);

    const auto& view =
        Global<Scenes>().Find("StoreContentScreen")->Find("StoreContentScreen")->RequireComponent<StoreContentView>();
    EXPECT_EQ(view.ItemTileCount(), 7) << "three of the kit, none of the missing table, four of the salvage";
    EXPECT_EQ(console.Take("Cannot find lootReferences(12345) for offer:"), 1);

    // A purchase of another offer leaves the screen where it is.
    Get<StoreModel>().offerPurchased.Execute(*Offer("SCRIP_POUCH"), {});
    RunFrames(2);
    EXPECT_TRUE(States().CurrentState()->Is<StoreContentState>());
    // The signal is raised by hand, without a purchase on the server; with the displayed offer it
    // moves the flow on to OfferPurchasedState.
    Get<StoreModel>().offerPurchased.Execute(*offer, {});
    RunFrames(2);
    EXPECT_TRUE(States().CurrentState()->Is<OfferPurchasedState>());
}

TEST_F(StoreScreens, ClosingTheCurrencyPopupClearsItsContextualOfferASecondLater)
{
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
    RunFrames(2);
    StoreModel& store = Get<StoreModel>();
    store.SetCurrentStoreOffer(Offer("SCRIP_POUCH"));
    // While a contextual offer is set, CurrentStoreOffer returns it in place of the ordinary one.
    // The pouch set above stays underneath and shows again once the contextual offer is cleared.
    store.SetCurrentContextualStoreOffer(Offer("FUEL_CAN"));
    int closings = 0;
    store.offerPopupClosed.Bind({&store, [&] { ++closings; }});

    const Handle<StoreCurrencyPopup> popup = StoreCurrencyPopup::Open();
    ASSERT_TRUE(RunUntil([&] { return popup && popup->IsShowed(); }));
    popup->Close();
    // Half a second after closing, the closing has been announced but the contextual offer still
    // stands. The further second brings the total to 1.5 s, past the delay after which it is
    // cleared.
    RunSeconds(0.5);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(store.CurrentStoreOffer()->identifier, "FUEL_CAN") << "the popup has gone, its offer not yet";
    RunSeconds(1);
    EXPECT_FALSE(store.CurrentContextualStoreOffer());
    EXPECT_EQ(store.CurrentStoreOffer()->identifier, "SCRIP_POUCH");
}

} // namespace
} // namespace Testing
