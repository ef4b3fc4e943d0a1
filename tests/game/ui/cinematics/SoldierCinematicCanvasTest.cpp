/*
 * Checks that a screen canvas is hidden while a cinematic plays and afterwards returns to the
 * state it had before. The view under test listens to two signals of the cinematic service, one
 * for the start and end of a cinematic and one for the return of an order's camera. Each case sets
 * the canvas, fires its signals in order and compares the final state.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/ui/cinematics/AbstractSoldierCinematicView.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A canvas of the battle screen that a cinematic hides.
class SoldierCinematicCanvasTest : public GameTest
{
protected:
    SoldierCinematicCanvasTest()
    {
        UseEmptyScenes();
        SceneObject& object = SceneObject::Create("CanvasPlayer");
        canvas = &object.AddComponent<Engine::Canvas>();
        // The view gets its canvas before the first frame runs.
        object.AddComponent<SoldierCinematicCanvasView>().canvas = canvas;
        RunFrames(1);
    }

    BattleCinematicService& cinematics = Get<BattleCinematicService>();
    Handle<Engine::Canvas> canvas;
};

TEST_F(SoldierCinematicCanvasTest, TheCanvasIsHiddenWhileACinematicPlaysAndComesBackOnlyIfItWasShown)
{
    SceneObject& effect = SceneObject::Create("OrderEffect");
    const auto played = [this](bool isPlaying) { cinematics.cinematicPlayed.Execute(isPlaying); };
    const auto orderCameraStopped = [&] { cinematics.orderCinematicCameraStopped.Execute(effect.transform, false); };
    // The double announcement guards the remembered state. If the second start stored the canvas
    // again, it would store it as hidden, and the end would leave it hidden although it was shown
    // before. The last case has the opposite risk: with no cinematic playing there is nothing to
    // restore, so a hidden canvas must stay hidden.
    const struct
    {
        const char* name;
        bool shownBefore;
        std::vector<std::function<void()>> steps;
        bool shownAfter;
    } cases[] = {
        {"played and ended", true, {[&] { played(true); }, [&] { played(false); }}, true},
        {"announced twice, as an ability's is",
         true,
         {[&] { played(true); }, [&] { played(true); }, [&] { played(false); }},
         true},
        {"hidden before it began", false, {[&] { played(true); }, [&] { played(false); }}, false},
        {"an order's camera back while it plays", true, {[&] { played(true); }, orderCameraStopped}, true},
        {"an order's camera back while none plays", false, {orderCameraStopped}, false},
    };
    for (const auto& [name, shownBefore, steps, shownAfter] : cases) {
        SCOPED_TRACE(name);
        canvas->SetEnabled(shownBefore);
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i]();
            // Checked after the first step only, and only where more follow. In these cases that
            // step starts a cinematic, while the single-step case never plays one.
            if (i == 0 && steps.size() > 1) {
                EXPECT_FALSE(canvas->IsEnabled()) << "hidden while the cinematic plays";
            }
        }
        EXPECT_EQ(canvas->IsEnabled(), shownAfter);
    }
}

} // namespace
} // namespace Testing
