/*
 * Checks when the store rating popup is due, when it is shown and what its answers lead to.
 * Reaching one of three set levels stores a mark in the preferences, and a later arrival in the
 * hub shows the popup and clears the mark. A substitute host provides the connection and records
 * opened pages. It has to be installed before the context is created, and for this reason the
 * fixture starts the context itself.
 */
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/meta/store-rating/StoreRatingCommands.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A device whose connection the test turns on and off, and which remembers the pages it opened.
class TestHost final : public ApplicationHost
{
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void KeepScreenAwake(bool) override {}
    // Reads the flag on each call, so a test can go offline and online again in its course.
    bool IsInternetReachable() const override { return isOnline; }

    bool isOnline = true;
    std::vector<std::string> openedUrls;
};

/// An Android device, with rating prompts at the levels 5, 10 and 15.
class StoreRating : public GameTest
{
protected:
    StoreRating() : GameTest(ContextStart::LATER)
    {
        // The platform flag and the host are in place before CreateContext, so what is built there
        // already finds an Android device.
        Global<SharedSymbols>().IS_ON_ANDROID_DEVICE = true;
        auto testHost = std::make_unique<TestHost>();
        // The pointer is kept before the ownership moves to Application. It stays usable only as
        // long as Application holds this host.
        host = testHost.get();
        Global<Application>().SetHost(std::move(testHost));
        CreateContext();
        UseEmptyScenesWithPopups();
        ConstantsConfigModel::Table& constants = Get<ConstantsConfigModel>().constantsById;
        constants.Set(ConstantsIdHelper::RATING_PROMPT_FIRST_LEVEL_TRIGGER, 5);
        constants.Set(ConstantsIdHelper::RATING_PROMPT_SECOND_LEVEL_TRIGGER, 10);
        constants.Set(ConstantsIdHelper::RATING_PROMPT_THIRD_LEVEL_TRIGGER, 15);
    }

    // Raises the signal alone. The level stored in the model is not changed here.
    void ReachLevel(int level) { Get<PlayerProgressionModel>().playerLevelChanged.Execute(level); }

    /// Whether the rating popup was shown. It is closed again.
    bool ArriveInHub()
    {
        // Going through the store first makes the hub a fresh arrival even when the game is
        // already there.
        States().ChangeState<StoreState>();
        States().ChangeState<HUBState>();
        RunFrames(2);
        const Handle<IPopup> popup = GameAccessor::Popup().CurrentPopup();
        if (!popup || popup->GetType().Name() != "StoreRatingPopup") {
            return false;
        }
        popup->Close();
        RunFrames();
        return true;
    }

    static bool IsDue() { return Global<Preferences>().GetInt(PrefHelper::APP_RATING_READY_TO_DISPLAY) == 1; }

    TestHost* host = nullptr;
};

TEST_F(StoreRating, ARatingLevelMakesThePromptDueAtTheNextHubArrivalOnline)
{
    // Level 6 is past the first trigger but not equal to one, so nothing becomes due. The level
    // must match exactly.
    ReachLevel(6);
    EXPECT_FALSE(IsDue());
    ReachLevel(5);
    EXPECT_TRUE(IsDue());

    // Being offline only postpones the prompt: the mark survives the arrival. Once shown, it is
    // cleared, and the next arrival stays quiet.
    host->isOnline = false;
    EXPECT_FALSE(ArriveInHub());
    EXPECT_TRUE(IsDue());

    host->isOnline = true;
    EXPECT_TRUE(ArriveInHub());
    EXPECT_FALSE(IsDue());
    EXPECT_FALSE(ArriveInHub());
}

TEST_F(StoreRating, AfterNeverThePromptIsNotShownAgain)
{
    GameAccessor::Dispatch(StoreRatingDeclinedForeverCommand());
    RunFrames();
    ReachLevel(15);
    // The refusal does not stop level 15 from setting the mark. It holds back the popup itself on
    // arrival.
    EXPECT_TRUE(IsDue());
    EXPECT_FALSE(ArriveInHub());
}

TEST_F(StoreRating, AcceptingOpensTheStorePageWhenTheBuildNamesOne)
{
    GameAccessor::Dispatch(StoreRatingAcceptedCommand());
    RunFrames();
    EXPECT_EQ(console.Take("The game's page in the app store is not set"), 1);

    Global<DeploymentSettings>().appStorePageUrl = "https://store.example/halberd";
    GameAccessor::Dispatch(StoreRatingAcceptedCommand());
    RunFrames();
    // The list has one entry after two acceptances: the first had no page to open and logged a
    // message instead.
    EXPECT_EQ(host->openedUrls, std::vector<std::string>{"https://store.example/halberd"});
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::APP_RATING_PROMPT_STATUS, 1), 1);
}

} // namespace
} // namespace Testing
