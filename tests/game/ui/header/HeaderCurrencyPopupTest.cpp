/*
 * Taps energy tiles in the header and checks what the store makes of it, with the local server
 * answering. The constructor loads the header and popup scenes, connects, enters the hub and then
 * begins to count the store's offer updates. TapTileOf shows a single currency, taps it and leaves
 * time for the answer, after which the tests look at the current popup and at the count.
 */
#include "engine/scene/Scenes.h"
#include "framework/core/GameParts.h"
#include "framework/popups/IPopup.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/ui/header/HeaderView.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// The header's energy tiles on the real local server, whose resources sell fuel and no arena pass.
class HeaderCurrencyPopupTest : public ServedGameTest
{
protected:
    HeaderCurrencyPopupTest()
    {
        UseEmptyScenes({"Header", "Popup"});
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        // Both scenes are loaded before the connection is made and the hub is entered, so the
        // header to tap and the place for popups are there from the start.
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Header", "Popup"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") && Global<Scenes>().Find("Header"); }));
        Connect();
        Get<StoreModel>().SetState(Tessel::ModelState::READY);
        States().ChangeState<HUBState>();
        RunFrames(2);
        // Bound last, so that offer updates during the set-up are not counted. The handler uses
        // this fixture's counter and is tied to the game's lifecycle.
        Get<StoreModel>().offersUpdated.Bind({&Game::Instance().lifecycle, [this] { ++storeAnswers; }});
    }

    /// Taps the tile of the currency, and lets the answers come.
    void TapTileOf(uint32_t currency)
    {
        // Just one currency is shown, so its tile is the row's first child.
        Global<Scenes>().FindComponent<HeaderView>()->DisplayCurrencyTiles({currency}, true);
        RunFrames(2);
        Tap(*Global<Scenes>().Find("Header")->Find("Header/Root/Currencies")->Children().at(0));
        // The request goes to a server and its answer comes some frames later, so the tests look
        // only after this pause.
        RunSeconds(3);
    }

    int storeAnswers = 0;
};

TEST_F(HeaderCurrencyPopupTest, AnEnergysPlusOpensTheOfferThatSellsIt)
{
    TapTileOf(ItemIdHelper::CAMPAIGN_ENERGY);
    const Handle<IPopup> popup = Game::Instance().popup.CurrentPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TypeName(), "StoreCurrencyPopup");
    // The popup's type alone would not show what it sells, so the store's current offer is checked
    // too.
    EXPECT_EQ(Get<StoreModel>().CurrentStoreOffer()->identifier, "FUEL_CAN");
}

TEST_F(HeaderCurrencyPopupTest, ACurrencyThatNoOfferSellsCostsOneRequestAndOpensNothing)
{
    TapTileOf(ItemIdHelper::ARENA_ENERGY);
    // TapTileOf has already waited three seconds. Five more give a repeated request time to be
    // answered, which would raise the count above 1.
    RunSeconds(5);
    EXPECT_FALSE(Game::Instance().popup.CurrentPopup());
    EXPECT_EQ(storeAnswers, 1) << "the answer is looked at, and not asked for again";
}

} // namespace
} // namespace Testing
