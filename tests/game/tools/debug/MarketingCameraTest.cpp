/*
 * Checks that the marketing camera takes the view over and hands it back. The fixture builds an
 * inactive rig and four canvases; a test wakes the rig directly or through the console command,
 * then runs frames so that the camera acts on its changed fields. Its effects are read from the
 * virtual camera, the canvases' render modes, the rig's transform and the console.
 */
#include "game/tools/debug/MarketingCamera.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/tools/debug/MarketingCameraCommand.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// The marketing camera over a battle's interface canvases.
class MarketingCameraTest : public GameTest
{
protected:
    MarketingCameraTest()
    {
        for (const char* name : {"CanvasPlayer", "Backgrounds", "PopUps", "CanvasCommandSystem"}) {
            // The order matters to the tests, which reach the canvases by index: 3 is the command
            // panel's.
            canvases.push_back(&SceneObject::Create(name).AddComponent<Canvas>());
        }
        rig.AddComponent<VirtualCamera>().SetEnabled(false);
        // The rig is made inactive before the marketing camera is added, so the camera waits until
        // a test turns it on.
        rig.SetActive(false);
        camera = &rig.AddComponent<MarketingCamera>();
    }

    SceneObject& rig = SceneObject::Create("MarketingCamera");
    // Points to a component added to the rig, not owned by the fixture.
    MarketingCamera* camera = nullptr;
    std::vector<Canvas*> canvases;
};

TEST_F(MarketingCameraTest, TakesOverWhileOnAndGivesEverythingBack)
{
    rig.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(rig.GetComponent<VirtualCamera>()->IsEnabled());
    for (Canvas* canvas : {canvases[0], canvases[1], canvases[2]}) {
        EXPECT_EQ(canvas->renderMode, CanvasRenderMode::WORLD_SPACE);
    }
    // Outside the QA tool the command panel's canvas is left alone.
    EXPECT_EQ(canvases[3]->renderMode, CanvasRenderMode::SCREEN_SPACE_OVERLAY);
    EXPECT_EQ(console.Take("<color=white>CameraMarketingBehaviour - Pause battle: True</color>"), 1);

    // Two changes between frames that cancel out change nothing.
    camera->showUI = true;
    // The value is back where it was before the next frame, so no message about the interface may
    // appear.
    camera->showUI = false;
    RunFrames(1);
    EXPECT_EQ(console.Take("Show UI"), 0);

    camera->SetEnabled(false);
    // No frame runs after the camera is disabled: the virtual camera and the canvases must be
    // given back within that call.
    EXPECT_FALSE(rig.GetComponent<VirtualCamera>()->IsEnabled());
    EXPECT_EQ(canvases[0]->renderMode, CanvasRenderMode::SCREEN_SPACE_OVERLAY);
}

TEST_F(MarketingCameraTest, AttachesToAnObjectAndAimsAtAnother)
{
    SceneObject& soldier = SceneObject::Create("Soldier");
    soldier.transform.SetPosition({5, 0, 5});
    SceneObject& target = SceneObject::Create("Target");
    target.transform.SetPosition({5, 0, 20});
    rig.SetActive(true);
    camera->parentSceneObject = &soldier;
    RunFrames(1);
    EXPECT_EQ(console.Take("Attaching to game object: Soldier"), 1);
    EXPECT_EQ(rig.Parent(), &soldier);
    // Attaching moves the rig onto the soldier instead of keeping its old place in the world.
    EXPECT_EQ(rig.transform.Position(), (Vector3{5, 0, 5}));

    camera->lookAtSceneObject = &target;
    RunFrames(1);
    EXPECT_EQ(console.Take("Looking at game object: Target"), 1);
    // From (5, 0, 5) to (5, 0, 20) the direction is straight along z, so the forward vector's z is
    // 1.
    EXPECT_NEAR(rig.transform.Forward().z, 1, 1e-4);

    // Aimed, it no longer turns on the keys; it still moves on them.
    Global<Input>().PostPress(Key::E);
    Global<Input>().PostPress(Key::W);
    RunFrames(3);
    EXPECT_NEAR(rig.transform.Forward().z, 1, 1e-4);
    // Forward is along z, so W shows as a z beyond the soldier's 5.
    EXPECT_GT(rig.transform.Position().z, 5);
    console.Take("CameraMarketingBehaviour");
}

TEST_F(MarketingCameraTest, TheConsoleTurnsOnTheCameraThatWaitsInactiveInTheScene)
{
    MarketingCameraCommand command;
    // The command finds the rig while it is still inactive, and refuses to change the interface
    // until the camera is on.
    command.Run("ui");
    EXPECT_EQ(console.Take("[Marketing] The marketing camera is off: type \"marketing on\" first."), 1);

    command.Run("on");
    EXPECT_EQ(console.Take("[Marketing] The marketing camera films."), 1);
    RunFrames(1);
    EXPECT_TRUE(rig.IsActiveInHierarchy());
    EXPECT_TRUE(rig.GetComponent<VirtualCamera>()->IsEnabled());

    command.Run("off");
    EXPECT_EQ(console.Take("[Marketing] The battle camera is back."), 1);
    EXPECT_FALSE(rig.GetComponent<VirtualCamera>()->IsEnabled());
    console.Take("CameraMarketingBehaviour");
}

} // namespace
} // namespace Testing
