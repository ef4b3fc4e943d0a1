/*
 * Checks how the loading widget swaps a panel for its indicator and when it swaps them back. The
 * fixture builds the widget from a small template written in the test, creates a panel beside it
 * and moves the test clock by hand, so the delay is exact and needs no real waiting. Frames have
 * to run after each step of the clock for the widget to notice the time.
 */
#include "game/ui/guild/LoadingIconWidget.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// An indicator that stands in for one panel, and waits half a second before it gives the panel back.
class LoadingIconWidgetTest : public GameTest
{
protected:
    LoadingIconWidgetTest()
    {
        content.seesEngineContent = false;
        // The indicator starts switched off, so finding it active later is the doing of
        // ShowLoadingWidget.
        content.Mount({{"Loading.template.yaml", "LoadingIconWidget: {loadingIndicatorRoot: Indicator}\n"
                                                 "/Indicator: {active: false}\n"}});
        widget = &Instantiate(*Resources::Load<Template>("Loading")).RequireComponent<LoadingIconWidget>();
        panel = &SceneObject::Create("Panel");
        RunFrames();
    }

    bool IsLoading() const { return widget->Owner().Find("Indicator")->IsActiveSelf(); }

    ScratchContent content;
    LoadingIconWidget* widget = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(LoadingIconWidgetTest, TheContentComesBackHalfASecondAfterTheLastHide)
{
    widget->ShowLoadingWidget(panel);
    EXPECT_TRUE(IsLoading());
    EXPECT_FALSE(panel->IsActiveSelf());

    widget->HideLoadingWidget();
    TestClock().Advance(0.3);
    RunFrames();
    EXPECT_FALSE(panel->IsActiveSelf()) << "not at once";
    // The second hide comes at 0.3 seconds and moves the return from 0.5 to 0.8. At 0.6 the first
    // delay would have passed, yet the panel is still hidden; at 0.9 it is back.
    widget->HideLoadingWidget();
    TestClock().Advance(0.3);
    RunFrames();
    EXPECT_FALSE(panel->IsActiveSelf()) << "a second hide waits anew";
    TestClock().Advance(0.3);
    RunFrames();
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_FALSE(IsLoading());
}

TEST_F(LoadingIconWidgetTest, AHideWhileNothingLoadsGivesTheContentBackAtOnce)
{
    widget->ShowLoadingWidget(panel);
    // Resetting and switching the indicator off leaves the panel hidden with nothing loading.
    widget->ResetLoadingIndicator();
    widget->Owner().Find("Indicator")->SetActive(false);
    widget->HideLoadingWidget();
    // No frame runs and the clock stands still after the hide, so the panel must come back within
    // the call itself.
    EXPECT_TRUE(panel->IsActiveSelf());
}

} // namespace
} // namespace Testing
