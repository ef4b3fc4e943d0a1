/*
 * Checks the status widget of the soldier canvas, which shows one status at a time as an icon with
 * a gauge of the time left. The tests fire the status module's events directly, let time pass and
 * read the icon and the fill. Statuses that are not shown keep running, so the fill of one that
 * returns depends on all the time since it was added.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "engine/assets/Resources.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "game/ui/battle/statuses/SoldierStatusBehaviour.h"
#include "support/engine/Near.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

/// The game's soldier canvas over a soldier with health and statuses.
class SoldierStatusViewTest : public GameTest
{
protected:
    // The canvas is already instantiated by its member initialiser when this body runs. The
    // soldier gets its modules first, because SetAgent hands the widgets an agent they expect to
    // be complete.
    SoldierStatusViewTest()
    {
        soldier->AddModule(health);
        soldier->AddModule(statuses);
        world->AddAgent(soldier);
        for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, *soldier);
        }
        RunFrames(1);
    }

    // Fires the event without applying a status, so the widget works from the kind and duration
    // alone and keeps its own time.
    void Add(StatusKind kind, float duration) { statuses->statusAdded.Execute(*statuses, kind, duration); }
    void End(StatusKind kind) { statuses->statusEnded.Execute(*statuses, kind); }

    // The widget is the last child of its holder, looked up afresh on each call.
    SceneObject& Widget() const { return *canvas.Find("Gauges/Status")->Children().back(); }
    Engine::Image& Icon() const { return Widget().Find("Gauge/Icon")->RequireComponent<Engine::Image>(); }
    Engine::Image& Gauge() const { return Widget().Find("Gauge")->RequireComponent<Engine::Image>(); }
    bool ShowsIcon(std::string_view sprite) const
    {
        return Icon().GetSprite() == Resources::Require<Engine::Sprite>(sprite);
    }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Ref<Agent> soldier = New<Agent>();
    Ref<HealthModule> health = New<HealthModule>(100.0f);
    Ref<StatusModule> statuses = New<StatusModule>();
    SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
};

TEST_F(SoldierStatusViewTest, TheMostImportantStatusShowsAndTheOthersKeepTheirTime)
{
    EXPECT_FALSE(Gauge().Owner().IsActiveSelf());
    Add(StatusKind::BURN, 4);
    RunSeconds(1);
    EXPECT_TRUE(ShowsIcon("UI/Icons/Statuses/Burn"));
    // One of four seconds has gone, 3 / 4 = 0.75. The tolerance of 0.02 leaves 0.08 seconds of
    // room for frame steps.
    EXPECT_NEAR(Gauge().FillAmount(), 0.75f, 0.02f);

    Add(StatusKind::STUN, 2);
    RunSeconds(1);
    EXPECT_TRUE(ShowsIcon("UI/Icons/Star")) << "a stun goes before a burn";
    EXPECT_NEAR(Gauge().FillAmount(), 0.5f, 0.02f);

    End(StatusKind::STUN);
    RunFrames(1);
    EXPECT_TRUE(ShowsIcon("UI/Icons/Statuses/Burn"));
    // The burn has run for two seconds, one of them behind the stun: 2 / 4 = 0.5. Had it stopped
    // while hidden, it would still read 0.75.
    EXPECT_NEAR(Gauge().FillAmount(), 0.5f, 0.02f) << "the burn's gauge kept running";

    // A second burn replaces the first instead of joining it, and the gauge measures against the
    // new eight seconds.
    Add(StatusKind::BURN, 8);
    const auto& listed = Widget().RequireComponent<SoldierStatusBehaviour>().SortedActiveStatus();
    EXPECT_EQ(listed.size(), 1u) << "one entry for a kind";
    RunFrames(1);
    EXPECT_NEAR(Gauge().FillAmount(), 1.0f, 0.02f) << "and its gauge starts again from full";

    End(StatusKind::BURN);
    EXPECT_FALSE(Gauge().Owner().IsActiveSelf());
}

TEST_F(SoldierStatusViewTest, ATimelessStatusShowsAnEmptyGaugeAndPausingFreezesIt)
{
    // With a duration of 0 there is no time left to show as a share, so the fill stays at 0 while
    // the status lasts.
    Add(StatusKind::ROOT, 0);
    RunFrames(1);
    EXPECT_EQ(Gauge().FillAmount(), 0);

    Add(StatusKind::FEAR, 2);
    RunFrames(1);
    // The second spent in pause takes nothing from the fear, which shows ahead of the root. After
    // the resume one of its two seconds passes, 1 / 2 = 0.5.
    world->Pause(0);
    RunSeconds(1);
    EXPECT_NEAR(Gauge().FillAmount(), 1.0f, 0.02f);
    world->Resume(0);
    RunSeconds(1);
    EXPECT_NEAR(Gauge().FillAmount(), 0.5f, 0.02f);
}

TEST_F(SoldierStatusViewTest, NothingShowsWhileTheCanvasIsHiddenOrOnceTheSoldierIsDead)
{
    canvas.SetActive(false);
    // A status that arrives while the canvas is inactive is not caught up on when it returns.
    Add(StatusKind::STUN, 3);
    canvas.SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(Gauge().Owner().IsActiveSelf());
    End(StatusKind::STUN);

    health->killed.Execute(*health);
    Add(StatusKind::STUN, 3);
    // Death hides the widget's whole object, not just the gauge within it, and a later status does
    // not bring it back.
    EXPECT_FALSE(Widget().IsActiveSelf());
}

} // namespace
} // namespace Testing
