/*
 * Checks which popups the hub queues on arrival and which of them it shows. The fixture sets the
 * player's level, rewards and tutorial mark, enters the hub, and then asks for one popup at a time
 * with a command. What a popup needs is looked at twice, when the queue fills and again when it is
 * asked for, so tests change the player before or after the arrival.
 */
#include "base/containers/Lists.h"
#include "engine/device/Preferences.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/states/HubStates.h"
#include "game/flow/states/StartupStates.h"
#include "game/flow/states/StoreStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/meta/hub-popups/HubPopupCommands.h"
#include "game/meta/hub-popups/HubPopupsQueuingModel.h"
#include "game/meta/hub-popups/PopupTriggerBase.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A player of level 2 with no name and a login reward to claim, past the forced tutorial.
class HubPopupsQueue : public GameTest
{
protected:
    HubPopupsQueue()
    {
        UseEmptyScenesWithPopups();
        Global<Preferences>().SetInt(PrefHelper::TUTORIAL_COMPLETED, 1);
        player.playerLevel = 2;
        player.availableDailyLogins = {1};
    }

    // The queue is filled by this arrival from the start screen. A later return from the store
    // does not fill it again, so a test sets what the queue should depend on before calling this.
    void ArriveInHub()
    {
        States().ChangeState<TapToPlayState>();
        States().ChangeState<HUBState>();
        RunFrames();
    }

    /// The popups that were asked for, in order: one that this build lacks is refused with a warning, and one that it
    /// has is shown and then closed.
    std::vector<std::string> TryShow()
    {
        GameAccessor::Dispatch(TryShowNextHubPopupCommand());
        RunFrames();
        std::vector<std::string> shown;
        if (const Handle<IPopup> popup = GameAccessor::Popup().CurrentPopup()) {
            shown.push_back(popup->GetType().Name());
            popup->Close();
            RunFrames();
        }
        constexpr std::string_view PREFIX = "The popup ";
        // The name is the word after the prefix, up to the next space or the end of the line.
        // Taking the log also empties it, so the next call does not find the same line again.
        for (const LogLine& line : console.Take()) {
            const std::size_t start = line.text.find(PREFIX);
            if (start != std::string::npos) {
                const std::size_t nameStart = start + PREFIX.size();
                shown.push_back(line.text.substr(nameStart, line.text.find(' ', nameStart) - nameStart));
            }
        }
        return shown;
    }

    int Queued() const { return Count(Get<HubPopupsQueuingModel>().popupTriggers); }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
};

TEST_F(HubPopupsQueue, EachDuePopupShowsOnceInQueueOrderAndTheOthersWaitForTheirLevel)
{
    ArriveInHub();
    EXPECT_EQ(Queued(), 4);
    EXPECT_EQ(TryShow(), std::vector<std::string>{"DailyRewardPopup"});
    EXPECT_EQ(TryShow(), std::vector<std::string>{});

    player.playerLevel = 4;
    States().ChangeState<StoreState>();
    // The level is now high enough, but popups wait while the player is outside the hub.
    EXPECT_EQ(TryShow(), std::vector<std::string>{});
    States().ChangeState<HUBState>();
    EXPECT_EQ(TryShow(), std::vector<std::string>{"PlayerNameRegistrationPopup"});

    // The message of the day waits all session for its day.
    EXPECT_EQ(Queued(), 1);
}

TEST_F(HubPopupsQueue, WhatIsNotWantedWhenTheQueueFillsIsNeverShownInTheSession)
{
    Get<PlayerModel>().username = "Ada";
    player.availableDailyLogins.clear();
    player.playerLevel = 4;
    ArriveInHub();
    EXPECT_EQ(Queued(), 1);

    // The name is missing now, but its popup was left out when the queue was filled, so nothing
    // comes.
    Get<PlayerModel>().username.clear();
    EXPECT_EQ(TryShow(), std::vector<std::string>{});
}

TEST_F(HubPopupsQueue, NothingShowsBeforeTheForcedTutorialIsComplete)
{
    Global<Preferences>().DeleteKey(PrefHelper::TUTORIAL_COMPLETED);
    ArriveInHub();
    EXPECT_EQ(TryShow(), std::vector<std::string>{});
    // The popups are held back and not dropped: the queue is as full as on arrival.
    EXPECT_EQ(Queued(), 4);
}

} // namespace
} // namespace Testing
