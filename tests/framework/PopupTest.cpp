/*
 * Drives popups through opening, queueing, closing and restarting in a mounted test scene. Opening
 * a popup starts a chain: the current popup is announced, the underlay and frame appear, and the
 * popup is shown and given its context. The tests watch that chain in two ways, through the words
 * in the journal and through the scene roots that are switched on. An underlay that blurs the
 * screen finishes a frame later, so several tests close, replace or reset things while the chain
 * is still waiting for it.
 */
#include "base/tasks/Future.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/game/Game.h"
#include "framework/popups/PopupHandlers.h"
#include "framework/popups/ShowPopupAndWaitForClose.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"
#include "support/framework/Journal.h"
#include "support/framework/TestPopups.h"

namespace Testing {
namespace {

class AlarmPopup final : public BasePopup<AlarmPopup>
{
    DECLARE_TYPE(AlarmPopup, BasePopup);

public:
    // The mark names the scene object, so this popup appears as "PopUps/Alarm" and not under its
    // class name.
    static void Describe(TypeBuilder<AlarmPopup>& type) { type.Mark(PopupInfo{"Alarm"}); }

    int Priority() const override { return PopupPriority::HIGH; }
};

class BlurredPopup final : public BasePopup<BlurredPopup>
{
    DECLARE_TYPE(BlurredPopup, BasePopup);
};

// Neither registered by the fixture nor given a template, so that opening it fails.
class LostPopup final : public BasePopup<LostPopup>
{
    DECLARE_TYPE(LostPopup, BasePopup);
};

/// Its window is sized, as a screen's popups are.
class WindowPopup final : public BasePopup<WindowPopup>
{
    DECLARE_TYPE(WindowPopup, BasePopup);
};

class BlurUnderlayView final : public BasePopupUnderlayView
{
    DECLARE_TYPE(BlurUnderlayView, BasePopupUnderlayView);

    // Does not show anything yet. The base class's Show waits for the blurred picture, as the
    // capture must not contain the underlay itself.
    void Show() override
    {
        Game::Instance().screenBlurMaker.CaptureAndBlurScreenshot({this, &BlurUnderlayView::OnBlurReady});
    }

    void OnBlurReady()
    {
        Super::Show();
        // Tells the waiting chain that the underlay is there, so that the frame and the popup can
        // follow.
        onShown.Raise(*this);
    }
};

class BlurUnderlay final : public BasePopupUnderlayComponent
{
    DECLARE_TYPE(BlurUnderlay, BasePopupUnderlayComponent);

    const TypeInfo& PopupComponentViewType() const override { return TypeOf<BlurUnderlayView>(); }
};

struct NotingAnimation final : Object, IPopupAnimationComponent
{
    void MakePopupAppear(IPopup& popup) override { Journal::Note("animate"); }
    void MakeBackgroundAppear(BasePopupComponentView& view) override { Journal::Note(view.TypeName()); }
    void Stop() override { Journal::Note("stop"); }
};

class PopupTest : public EngineTest, public GameAccessor
{
protected:
    PopupTest()
    {
        // The types must be known before the scene is loaded, since its components are created
        // from them.
        RegisterTestPopups(Global<TypeRegistry>());
        Global<TypeRegistry>().Add<AlarmPopup, BlurredPopup, WindowPopup, BlurUnderlayView, BlurUnderlay>();
        MountTestContent("popups");
        Global<Scenes>().LoadNow("Popup");
        Popup().currentPopupChanged.Add([](IPopup* popup) { Journal::Note(popup ? popup->TypeName() : "none"); });
    }

    /// The owners of the roots that are switched on.
    static std::string Visible()
    {
        std::string names;
        for (const SceneObject* object : Global<Scenes>().Objects()) {
            // A view or popup is switched on through its child named "Root", so the parent's path
            // tells which one it is.
            if (object->Name() == "Root") {
                names += (names.empty() ? "" : " ") + object->Parent()->Path();
            }
        }
        return names;
    }
};

TEST_F(PopupTest, ARoutineCanWaitUntilItsPopupCloses)
{
    Handle<IPopup> shown;
    // Catches the popup that the routine opens, as the routine itself does not hand it out.
    Popup().currentPopupChanged.Add({&Game::Instance().lifecycle, [&](IPopup* popup) { shown = popup; }});
    const Future<> wait = StartTask(Game::Instance().lifecycle, ShowPopupAndWaitForClose<NoticePopup>("Hello"));
    RunFrames(3);
    EXPECT_FALSE(wait.IsDone());

    shown->Close();
    RunFrames();
    EXPECT_TRUE(wait.HasSucceeded());
    // The listener writes to a local variable of this test, so it has to go before that variable
    // does.
    Popup().currentPopupChanged.Clear();
}

TEST_F(PopupTest, RunsTheChainBeforeTheContextArrivesAndCleansUpAfterTheLast)
{
    NotingAnimation animation;
    Popup().animationController->RegisterAnimationComponent(animation);

    const Handle<NoticePopup> popup = NoticePopup::Open("a");
    // The popup is shown before its context arrives: it still notes "?" on showing and is called
    // "a" from its init onwards.
    EXPECT_EQ(Journal::Take(), "NoticePopup animate FrameView ?.show a.init");
    EXPECT_EQ(Visible(), "PopUps/NoticePopup Underlay Frame");

    popup->Close();
    EXPECT_EQ(Journal::Take(), "a.hide a.closed stop none");
    EXPECT_EQ(Visible(), "");
    // Closing hides the popup at once, but its object is destroyed with the next frame.
    RunFrames();
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, AHigherPriorityGoesInFrontAndEqualsWaitInOrder)
{
    const Handle<NoticePopup> first = NoticePopup::Open("a");
    Journal::Take();
    NoticePopup::Open("b");
    // The second popup has the same priority, so it gets its context but stays hidden behind the
    // first.
    EXPECT_EQ(Journal::Take(), "?.hide b.init");

    const Handle<AlarmPopup> alarm = AlarmPopup::Open();
    // The alarm goes ahead of both notices, and each of them is told to hide, even the one that
    // was waiting.
    EXPECT_EQ(Journal::Take(), "a.hide b.hide AlarmPopup");
    EXPECT_EQ(Visible(), "PopUps/Alarm Underlay Frame");

    alarm->Close();
    // With the alarm gone, "a" returns to the front and "b" is hidden again. When "a" closes, it
    // is the turn of "b".
    EXPECT_EQ(Journal::Take(), "b.hide NoticePopup a.show");
    first->Close();
    EXPECT_EQ(Journal::Take(), "a.hide a.closed NoticePopup b.show");
}

TEST_F(PopupTest, CloseAllDestroysWithoutClosedEvents)
{
    const Handle<NoticePopup> shown = NoticePopup::Open("a");
    const Handle<NoticePopup> waiting = NoticePopup::Open("b");
    Journal::Take();
    Popup().CloseAll();
    RunFrames();
    // Nothing but the change to no popup is noted: neither the shown nor the waiting notice
    // reports a hide or a close.
    EXPECT_EQ(Journal::Take(), "none");
    EXPECT_FALSE(shown || waiting || Popup().IsShowingPopup());
}

TEST_F(PopupTest, AListenerMayCloseThePopupInMidChain)
{
    Popup().currentPopupChanged.Add([](IPopup* popup) {
        if (popup) {
            // This runs inside Open, before the chain has shown anything, and the rest of the
            // chain must then not switch on any view.
            popup->Close();
        }
    });
    NoticePopup::Open("a");
    EXPECT_EQ(Visible(), "");
}

TEST_F(PopupTest, ABlurredPopupWaitsForTheEndOfTheFrame)
{
    BlurredPopup::Open();
    // The picture is captured at the end of the frame, so nothing is visible until one has run.
    EXPECT_EQ(Visible(), "");
    RunFrames();
    EXPECT_EQ(Visible(), "PopUps/BlurredPopup Blur Frame");
}

TEST_F(PopupTest, ALateUnderlayThatNobodyWantsAnyMoreStaysHidden)
{
    BlurredPopup::Open();
    // The blur is still on its way here. Its callback comes in the next frame and finds no popup
    // to serve.
    Popup().CloseAll();
    RunFrames();
    EXPECT_EQ(Visible(), "");

    BlurredPopup::Open();
    // The alarm uses the plain underlay and takes over while the blur is pending, so the late blur
    // underlay must not join it.
    AlarmPopup::Open();
    RunFrames();
    EXPECT_EQ(Visible(), "PopUps/Alarm Underlay Frame");
}

TEST_F(PopupTest, WorksAgainAfterASoftRestartInMidChain)
{
    BlurredPopup::Open();
    NoticePopup::Open("a");
    // At this point one popup waits for its blur and another waits in the queue. The reset and the
    // reloaded scene must leave nothing of either.
    Game::Instance().Reset();
    Global<Scenes>().Unload("Popup");
    Global<Scenes>().Load("Popup");
    RunFrames(2);
    EXPECT_FALSE(Popup().IsShowingPopup());

    AlarmPopup::Open();
    EXPECT_EQ(Visible(), "PopUps/Alarm Underlay Frame");
}

TEST_F(PopupTest, TheFrameTakesTheSizeOfItsPopupsWindowAsDrawnAndFollowsItWhenTheWindowChanges)
{
    const RectTransform& frame = Global<Scenes>().FindObject("Frame")->RequireComponent<RectTransform>();
    const Handle<WindowPopup> popup = WindowPopup::Open();
    RectTransform& window = popup->Root().RequireComponent<RectTransform>();
    // The frame has its size as soon as the popup is open, without waiting for a frame to run.
    EXPECT_EQ(frame.Size(), Vector2(450, 300));

    // As a screen's popup does on a squarer screen: taller, or larger.
    window.SetSizeDelta({300, 260});
    // At a scale of one the drawn size equals the size just set, so the frame has to follow to 300
    // by 260.
    popup->Root().transform.SetLocalScale(Vector3(1));
    RunFrames();
    EXPECT_EQ(frame.Size(), Vector2(300, 260));

    // A popup whose window has no rectangle leaves the frame as the last one left it.
    popup->Close();
    NoticePopup::Open("a");
    RunFrames();
    EXPECT_EQ(frame.Size(), Vector2(300, 260));
}

TEST_F(PopupTest, OpeningFailsWithoutATemplateOrWithoutTheViews)
{
    EXPECT_THROW(LostPopup::Open(), FileError);

    // With the scene go the container and its views, so even a popup that could be opened before
    // now fails.
    Global<Scenes>().Unload("Popup");
    RunFrames();
    EXPECT_THROW(AlarmPopup::Open(), KeyNotFoundError);
    EXPECT_EQ(console.Take("PopupContainer is not registered"), 1);
}

} // namespace
} // namespace Testing
