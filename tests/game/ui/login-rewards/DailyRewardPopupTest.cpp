/*
 * Opens the daily reward popup against a local server and checks what it shows, when it lets the
 * player leave and what a claim changes. The fixture logs in with login rewards on offer; its
 * helpers then read texts, button states and day tiles below the popup's own object. Results are
 * checked in the popup, in the player's model and in the saved data. The handle may turn empty
 * once the popup has closed, so it is tested before use.
 */
#include "game/ui/login-rewards/DailyRewardPopup.h"
#include "engine/scene/SceneObject.h"
#include "framework/popups/PopupManager.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/login-rewards/DailyLoginType.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/login-rewards/CalendarItemTileWidget.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// A new player's first day against the sample server, which offers its login rewards.
class DailyRewardPopupTest : public ServedGameTest
{
protected:
    // The base fixture is told to offer the rewards at construction, before Connect logs the
    // player in.
    DailyRewardPopupTest() : ServedGameTest({.offersLoginRewards = true})
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        LoadPopups();
    }

    // Runs a second of frames, so that callers meet the popup after its opening.
    Handle<DailyRewardPopup> Open()
    {
        Handle<DailyRewardPopup> popup = DailyRewardPopup::Open();
        RunSeconds(1);
        return popup;
    }

    // Inside this class the name hides other functions called Find. The path is relative to the
    // popup and must exist, as the result is dereferenced.
    static SceneObject& Find(const DailyRewardPopup& popup, std::string_view path) { return *popup.Owner().Find(path); }

    static std::string Text(const DailyRewardPopup& popup, std::string_view path)
    {
        return Find(popup, path).RequireComponent<CustomText>().GetText();
    }

    // The button keeps its state as a plain number; the cast relies on those numbers matching
    // ButtonStateEnum.
    static ButtonStateEnum StateOf(const DailyRewardPopup& popup, std::string_view path)
    {
        return static_cast<ButtonStateEnum>(
            Find(popup, path).RequireComponent<HB_StandardButton>().CurrentStateId().value);
    }

    // Leaves out tiles that are inactive themselves or through a parent. The order found is kept,
    // so front() is the first day.
    static std::vector<CalendarItemTileWidget*> Days(const DailyRewardPopup& popup)
    {
        std::vector<CalendarItemTileWidget*> days;
        for (CalendarItemTileWidget* day : popup.Owner().GetComponentsInChildren<CalendarItemTileWidget>()) {
            if (day->Owner().IsActiveInHierarchy()) {
                days.push_back(day);
            }
        }
        return days;
    }
};

TEST_F(DailyRewardPopupTest, TheFirstShowingHoldsThePlayerUntilTheDaysRewardIsClaimedAndThenCloses)
{
    ASSERT_EQ(Get<PlayerProgressionModel>().availableDailyLogins, std::vector<int>{DailyLoginType::DAILY});
    const Handle<DailyRewardPopup> popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsClosable());
    EXPECT_FALSE(Find(*popup, "Root/Close").IsActiveSelf());

    // Every day of the month's calendar, the first being today's.
    EXPECT_GE(Days(*popup).size(), 28u);
    EXPECT_EQ(Days(*popup).front()->Owner().Find("Day")->RequireComponent<CustomText>().GetText(), "DAY 1");
    EXPECT_TRUE(Days(*popup).front()->Owner().Find("Border")->IsActiveSelf());
    EXPECT_FALSE(Days(*popup)[1]->Owner().Find("Border")->IsActiveSelf());
    EXPECT_EQ(StateOf(*popup, "Root/Calendar/Claim"), ButtonStateEnum::CALL_TO_ACTION);

    // The first lifetime tier is a week of logins.
    EXPECT_EQ(Text(*popup, "Root/Lifetime/Progress/Current"), "1");
    EXPECT_EQ(Text(*popup, "Root/Lifetime/Progress/Goal"), "/7");
    // One login of seven is done, which leaves 6; the lifetime claim stays locked until the goal
    // is met.
    EXPECT_EQ(Text(*popup, "Root/Lifetime/DaysLeft"), "6 DAYS TO GO");
    EXPECT_EQ(StateOf(*popup, "Root/Lifetime/Claim"), ButtonStateEnum::LOCK);

    const int cash = Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::CASH);
    Tap(Find(*popup, "Root/Calendar/Claim"));
    // Looks once before and once after the delay: with a delay of 2 seconds, at 1 and at 3.
    RunSeconds(DailyRewardPopup::CLOSE_DELAY / 2);
    EXPECT_TRUE(popup);
    RunSeconds(DailyRewardPopup::CLOSE_DELAY);
    // Accepts both an empty handle and a popup that still exists but is no longer shown.
    EXPECT_FALSE(popup && popup->IsShowed());
    EXPECT_EQ(Get<PlayerProgressionModel>().GetItemQuantity(ItemIdHelper::CASH), cash + 500);
    EXPECT_EQ(Saved().availableDailyLogins, std::vector<int>());
}

TEST_F(DailyRewardPopupTest, ALaterShowingCanBeClosedAndShowsTodayCollected)
{
    // The first showing reports that it is not closable, yet a direct Close() ends it. The second
    // may be closed though the reward is still unclaimed.
    Open()->Close();
    RunSeconds(1);
    const Handle<DailyRewardPopup> popup = Open();
    EXPECT_TRUE(popup->IsClosable());
    EXPECT_TRUE(Find(*popup, "Root/Close").IsActiveSelf());

    // Stands in for a claim by emptying the list in the model; the popup is then opened anew to
    // read it.
    Get<PlayerProgressionModel>().availableDailyLogins.clear();
    popup->Close();
    RunSeconds(1);
    const Handle<DailyRewardPopup> claimed = Open();
    EXPECT_TRUE(Days(*claimed).front()->Owner().Find("Check")->IsActiveSelf());
    EXPECT_EQ(StateOf(*claimed, "Root/Calendar/Claim"), ButtonStateEnum::LOCK);
}

} // namespace
} // namespace Testing
