/*
 * Stages three soldiers a side, lets the battle camera move for 90 frames, keeps the screen as a
 * picture and checks the framing in viewport coordinates. The constructor builds the device, the
 * light, the camera and its view first, so the view is already active when the soldiers enlist. No
 * frame runs between reading the screen and the checks, so the numbers describe the same moment as
 * the picture.
 */
#include "ai/runtime/agents/Agent.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/game/Game.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/cameras/CameraIgnoreAgentModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/ui/cameras/BattleCameraView.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/game/FightTest.h"

#include <fstream>

namespace Halberd {
namespace {

using Quillon::Agent;

/// Three soldiers of each side, as the battle assembles them, filmed by the battle camera alone. The picture is kept as
/// "pictures/battle-camera-fight.png" in the build's folder.
class BattleCameraPictureTest : public Testing::FightTest
{
protected:
    BattleCameraPictureTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        // The views wait for the game's context, which the fights leave out.
        Vantor::Game::Instance().models.CreateModels(
            TypesOf<TesselStateModel, GameInitModel, CameraModel, CameraIgnoreAgentModel>());
        // Fired only after the models above exist, because it is raised on one of them, and before
        // the view is added below.
        Vantor::GameAccessor::GetModel<TesselStateModel>()->FireTesselReady();
        SceneObject& sun = SceneObject::Create("Sun");
        sun.transform.SetEulerAngles({50, -30, 0});
        sun.AddComponent<Light>();

        SceneObject& object = SceneObject::Create("BattleCamera");
        // The object stays inactive until its anchors, speed and margins are filled in, so the
        // view is not active half configured.
        object.SetActive(false);
        object.transform.SetPosition({-7.5f, 17, -35});
        object.transform.SetEulerAngles({24, 12, 0});
        auto& camera = object.AddComponent<Camera>();
        camera.fieldOfView = 40;
        camera.clear = CameraClear::SOLID_COLOR;
        camera.backgroundColor = Color::FromHex(0x5A6470);
        view = &object.AddComponent<BattleCameraView>();
        for (const Vector3& offset : {Vector3(-8, 17, -34), Vector3(8, 17, -34)}) {
            SceneObject& anchor = SceneObject::Create("Anchor", &object);
            // The offset is local to the camera object, so both anchors move and turn with it, one
            // 8 to its left and one 8 to its right.
            anchor.transform.SetLocalPosition(offset);
            view->rotationAnchors.emplace_back(&anchor);
        }
        view->cameraSpeed = 2;
        view->topScreenMargin = 0.2f;
        view->bottomScreenMargin = 0.08f;
        view->leftScreenMargin = 0.08f;
        view->rightScreenMargin = 0.08f;
        view->minimumDistance = 12;
        object.SetActive(true);
        RunFrames(1);
        // No camera service lists the views here.
        view->GetCamera()->SetEnabled(true);
        view->SetActivate(true);
    }

    static void Keep(const Bitmap& picture)
    {
        // The directory must exist first: an ofstream does not create it, and the write would fail
        // without a word.
        std::filesystem::create_directories(Testing::BuildPath("pictures"));
        std::ofstream(Testing::BuildPath("pictures/battle-camera-fight.png"), std::ios::binary)
            << picture.ToPng(PngEffort::FASTEST);
    }

    Handle<BattleCameraView> view;
};

TEST_F(BattleCameraPictureTest, TheWholeFightIsInViewWithThePlayersSideOnTheRight)
{
    // The order matters: the test later takes index 4, Kowal, as the leftmost soldier. Those
    // without a team are expected to be "Blue".
    const SoldierSetup recruits[] = {
        {.name = "Haddad", .position = {9, 0, -4}},
        {.name = "Okoro", .position = {11, 0, 0}},
        {.name = "Lindqvist", .position = {9, 0, 4}},
        {.name = "Teague", .team = "Red", .position = {-9, 0, -4}, .heading = 90},
        {.name = "Kowal", .team = "Red", .position = {-11, 0, 0}, .heading = 90},
        {.name = "Adeyemi", .team = "Red", .position = {-9, 0, 4}, .heading = 90},
    };
    ASSERT_TRUE(view);
    std::vector<Agent*> enlisted;
    for (const SoldierSetup& recruit : recruits) {
        enlisted.push_back(&Enlist(recruit));
    }
    ASSERT_TRUE(view);
    RunFrames(90);
    ASSERT_TRUE(view);
    // Bodies show once their soldiers deploy, which these never do.
    for (Renderer* renderer : Global<Scenes>().FindComponents<Renderer>()) {
        renderer->SetEnabled(true);
    }
    RunFrames(1);
    Keep(Global<RenderSystem>().ReadScreen());

    const Camera& camera = *view->GetCamera();
    EXPECT_TRUE(camera.IsEnabled());
    for (const Agent* soldier : enlisted) {
        const Vector3 feet = soldier->actor->sceneObject->transform.Position();
        const std::string& name = soldier->actor->sceneObject->Name();
        // The feet and a point raised by the soldier's height are both tested, so a head cut off
        // at the top fails too.
        for (const Vector3& point : {feet, feet + BattleCameraView::DELTA_SOLDIER_HEIGHT}) {
            const Vector3 seen = camera.WorldToViewportPoint(point);
            // The depth is checked as well, because a point behind the camera can still project to
            // an x and y within the picture.
            EXPECT_GT(seen.z, 0) << name;
            EXPECT_GT(seen.x, 0.02f) << name;
            EXPECT_LT(seen.x, 0.98f) << name;
            EXPECT_GT(seen.y, 0.02f) << name;
            EXPECT_LT(seen.y, 0.98f) << name;
        }
        const bool isPlayers = soldier->teamName == "Blue";
        // The equality works both ways: a blue soldier must be right of the middle, and a red one
        // must not be.
        EXPECT_EQ(camera.WorldToViewportPoint(feet).x > 0.5f, isPlayers) << name;
    }
    // Kowal stands at x = -11, the furthest left. A camera too far away would draw everyone
    // towards the middle and push this value above 0.25.
    const float leftmost = camera.WorldToViewportPoint(enlisted[4]->actor->sceneObject->transform.Position()).x;
    EXPECT_LT(leftmost, 0.25f) << "the fight fills the picture";
}

} // namespace
} // namespace Halberd
