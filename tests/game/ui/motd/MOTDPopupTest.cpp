/*
 * Opens the message-of-the-day popup against the sample server and checks the order of the
 * messages, the buttons each kind shows, the counting of views and the reason reported on leaving.
 * The fixture listens to the model's motdClosed signal and gathers the reasons in a list, which
 * the tests compare as a whole. A last test covers the sign of bonus values and needs no popup.
 */
#include "game/ui/motd/MOTDPopup.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/motd/MOTDItemConfig.h"
#include "game/data/motd/MOTDModel.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/motd/MOTDBonusWidget.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

/// The sample server's messages of the day, opened from the hub's button.
class MOTDPopupTest : public ServedGameTest
{
protected:
    MOTDPopupTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        LoadPopups();
        MOTDModel& model = Get<MOTDModel>();
        // The callback captures the fixture and appends to its list, so the fixture must live as
        // long as the signal can fire.
        model.motdClosed.Bind({&model, [this](const MOTDClosure& closure) { exits.push_back(closure.exitReason); }});
    }

    Handle<MOTDPopup> Open()
    {
        Handle<MOTDPopup> popup = MOTDPopup::Open();
        RunSeconds(1);
        return popup;
    }

    static SceneObject& Find(const MOTDPopup& popup, std::string_view path) { return *popup.Owner().Find(path); }

    static std::string Text(const MOTDPopup& popup, std::string_view path)
    {
        return Find(popup, path).RequireComponent<CustomText>().GetText();
    }

    // Keeps the order of Items(), so comparing the result checks the sorting as well as the
    // content.
    std::vector<std::string> Keys(const MOTDPopup& popup) const
    {
        std::vector<std::string> keys;
        for (const Ref<MOTDItemConfig>& message : popup.Items()) {
            keys.push_back(message->key);
        }
        return keys;
    }

    // Reasons in the order in which they were reported; a reason too many fails a test just as a
    // missing one does.
    std::vector<std::string> exits;
};

TEST_F(MOTDPopupTest, ListsTheMessagesByPriorityAndShowsTheFirst)
{
    const Handle<MOTDPopup> popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Keys(*popup), (std::vector<std::string>{"THE_REACH", "TEAGUE", "FIELD_REPORT"}));
    EXPECT_EQ(Text(*popup, "Root/Message/Name"), "The Reach is calling");
    EXPECT_EQ(Text(*popup, "Root/Message/Type"), "NEW FRONT");
    EXPECT_TRUE(Find(*popup, "Root/Message/Buttons/Action").IsActiveSelf());
    EXPECT_FALSE(Find(*popup, "Root/Message/Buttons/Find").IsActiveSelf());
    // Three messages fill three tabs, so the fourth stays hidden.
    EXPECT_FALSE(Find(*popup, "Root/Tabs/Tab4").IsActiveSelf());
    EXPECT_FALSE(Find(*popup, "Root/Message/Bonuses/Bonus1").IsActiveSelf());
    // A soldier's message leads to where the soldier's tokens are found, and has no link to read more.
    popup->DoOnSelected(1, false);
    EXPECT_TRUE(Find(*popup, "Root/Message/Buttons/Find").IsActiveSelf());
    EXPECT_FALSE(Find(*popup, "Root/Message/Buttons/ReadMore").IsActiveSelf());
    EXPECT_FALSE(Find(*popup, "Root/Message/Buttons/Action").IsActiveSelf());
}

TEST_F(MOTDPopupTest, CountsOneViewPerMessageAndOpeningAndSaysHowThePlayerLeft)
{
    const Handle<MOTDPopup> popup = Open();
    // Opening shows message 0, then the tabs go to 2, 0 and 2. Both messages are seen twice in one
    // opening, yet each counts 1. The three changes give three "change_tab" reasons, and Close()
    // adds "exit".
    popup->DoOnSelected(2, false);
    popup->DoOnSelected(0, false);
    popup->DoOnSelected(2, false);
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::FormatMOTDViewsCount("THE_REACH")), 1);
    EXPECT_EQ(Global<Preferences>().GetInt(PrefHelper::FormatMOTDViewsCount("FIELD_REPORT")), 1);
    popup->Close();
    RunSeconds(1);
    EXPECT_EQ(exits, (std::vector<std::string>{"change_tab", "change_tab", "change_tab", "exit"}));
}

TEST_F(MOTDPopupTest, TheNewFrontsButtonLeadsToTheCampaignsAndClosesThePopup)
{
    const Handle<MOTDPopup> popup = Open();
    Tap(Find(*popup, "Root/Message/Buttons/Action"));
    // The current state is tested first, as there may be none while the switch is under way.
    ASSERT_TRUE(
        RunUntil([] { return States().CurrentState() && States().CurrentState()->Is<PVECampaignChoiceState>(); }));
    RunSeconds(1);
    EXPECT_FALSE(popup && popup->IsShowed());
    // Closing by the button reports this one reason; no "exit" follows it.
    EXPECT_EQ(exits, std::vector<std::string>{"click_button"});
}

TEST(MOTDBonus, WritesItsValueWithItsSign)
{
    EXPECT_EQ(MOTDBonusWidget::SignedValue(15), "+15");
    EXPECT_EQ(MOTDBonusWidget::SignedValue(-5), "-5");
    // Zero takes no sign, unlike 15, which becomes "+15".
    EXPECT_EQ(MOTDBonusWidget::SignedValue(0), "0");
}

} // namespace
} // namespace Testing
