#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/scene/SceneObject.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/ui/cinematics/CinematicProps.h"
#include "game/ui/cinematics/CinematicTimelineView.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A cinematic's timeline that hides the soldiers' canvases for a second and then brings them back with the boss panel.
class SoldierCanvasClipTest : public GameTest
{
protected:
    SoldierCanvasClipTest()
    {
        FinishStartup();
        const auto timeline = New<Engine::Timeline>();
        timeline->clips = {Clip(0, false, false), Clip(1, true, true)};
        SceneObject& object = SceneObject::Create("Cinematic");
        object.AddComponent<CinematicTimelineView>();
        director = &object.AddComponent<Engine::TimelineDirector>();
        director->timeline = timeline;
        Get<BattleSoldiersModel>().onActionCamBegin.Bind(
            Event<bool>::Listener::Unowned([this](bool showBoss) { calls.push_back({false, showBoss}); }));
        Get<BattleSoldiersModel>().onActionCamEnd.Bind(
            Event<bool>::Listener::Unowned([this](bool showBoss) { calls.push_back({true, showBoss}); }));
        RunFrames(1);
    }

    static Ref<SoldierCanvasClipAsset> Clip(float start, bool showUI, bool showBossUI)
    {
        const auto clip = New<SoldierCanvasClipAsset>();
        clip->start = start;
        clip->duration = 1;
        clip->showUI = showUI;
        clip->showBossUI = showBossUI;
        return clip;
    }

    Handle<Engine::TimelineDirector> director;
    /// Shown or not, with the boss panel or not, in the order the soldiers model heard them.
    std::vector<std::pair<bool, bool>> calls;
};

TEST_F(SoldierCanvasClipTest, EachClipTellsTheSoldiersModelOnceThoughItRunsEveryFrame)
{
    director->Play();
    RunSeconds(0.5);
    EXPECT_TRUE(Get<BattleSoldiersModel>().IsActionCamRunning());
    RunSeconds(2);
    EXPECT_FALSE(Get<BattleSoldiersModel>().IsActionCamRunning());
    const std::vector<std::pair<bool, bool>> expected = {{false, false}, {true, true}};
    EXPECT_EQ(calls, expected);
}

} // namespace
} // namespace Testing
