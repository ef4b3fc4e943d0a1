/*
 * Renders two cinematics of a running battle off screen, saves a picture of each, and checks that
 * the subject stands in front of the active camera and near the middle of its width. The fixture
 * sets up the device, the scenes and a light and walks the battle through its states; each test
 * then launches one cinematic through the service and lets it run before looking.
 */
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/presentation/sound/SoundModel.h"
#include "game/ui/cinematics/BTOrderCinematicView.h"
#include "game/ui/cinematics/OrderCinematicFxBehaviours.h"
#include "game/ui/cinematics/SoldierCinematicViews.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/game/ArenaBattleTest.h"

#include <fstream>

namespace Testing {
namespace {

/// The cinematics' own shots, drawn by the software renderer and kept in "pictures/" of the build's folder.
class CinematicPicturesTest : public ArenaBattleTest
{
protected:
    // The drawing device is put in place before the cinematic scenes are loaded. The battle then
    // passes through setup and intro, with 4 seconds for the intro, since the cinematics under
    // test belong to a running battle.
    CinematicPicturesTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        Get<SoundModel>().InitBus();
        EXPECT_TRUE(LoadScene("GameplayStory"));
        EXPECT_TRUE(LoadScene("InBattle_Cinematic"));
        // A light is added by hand, turned to shine down at an angle.
        SceneObject& sun = SceneObject::Create("Sun");
        sun.transform.SetEulerAngles({50, -30, 0});
        sun.AddComponent<Light>();
        Enter(BattleStateType::ARENA_SETUP);
        Enter(BattleStateType::INTRO);
        RunSeconds(4);
        Enter(BattleStateType::BATTLE_RUNNING);
        RunFrames(2);
    }

    // Saves whatever the screen holds at that moment, so frames must have run since the launch. A
    // picture of the same name is replaced.
    static void Keep(std::string_view name)
    {
        // Does nothing when the folder already exists, so it can run before every picture.
        std::filesystem::create_directories(Testing::BuildPath("pictures"));
        const std::string path = Testing::BuildPath("pictures/" + std::string(name) + ".png");
        // Binary mode keeps the bytes of the PNG from being changed as line ends on Windows. The
        // unnamed stream closes the file at the end of the statement.
        std::ofstream(path, std::ios::binary) << Global<RenderSystem>().ReadScreen().ToPng();
    }

    BattleCinematicService& cinematics = Get<BattleCinematicService>();
};

TEST_F(CinematicPicturesTest, TheOrderCameraFilmsTheSetPieceOfTheOrder)
{
    // at(0) throws if the scene has no such view, which ends the test here with a clear cause.
    const Handle<BTOrderCinematicView> view = Global<Scenes>().FindComponents<BTOrderCinematicView>().at(0);
    cinematics.LaunchOrderCinematic({}, FxType::ORDER_AIR_STRIKE_CINEMATIC, "AIR_STRIKE", false);
    RunSeconds(1.6);
    ASSERT_TRUE(view->CurrentEffect());
    // The picture is kept before the camera is checked, so there is something to look at when
    // those checks fail.
    Keep("order-cinematic-air-strike");
    const Camera* camera = Get<CameraModel>().ActiveCamera();
    ASSERT_TRUE(camera);
    // Viewport coordinates run from 0 to 1 across the picture, and z is the distance in front of
    // the camera, negative behind it. An x of 0.5 is the middle; 0.05 would fail as too close to
    // the edge.
    const Vector3 seen = camera->WorldToViewportPoint(view->CurrentEffect()->Owner().transform.Position());
    EXPECT_GT(seen.z, 0) << "the set piece is before the camera";
    EXPECT_GT(seen.x, 0.1f);
    EXPECT_LT(seen.x, 0.9f);
}

TEST_F(CinematicPicturesTest, TheAbilityCinematicShowsTheSoldierOnItsStage)
{
    const Ref<SoldierConfig> soldier = GameAccessor::GetModel<SoldiersConfigModel>()->soldiersById.Values().front();
    // The soldier is given a progression before the launch, as though the player owned it.
    Get<PlayerProgressionModel>().soldierIdToSoldierProgression.Set(soldier->id, New<SoldierProgression>());
    const Handle<SoldierAbilityCinematicView> view =
        Global<Scenes>().FindComponents<SoldierAbilityCinematicView>().at(0);
    cinematics.LaunchSoldierAbilityCinematic(soldier->id, FxType::NONE, nullptr, "", 0);
    // The view does not show at once after the launch, so frames run until it does, with a limit
    // of 10.
    ASSERT_TRUE(RunUntil([&] { return view->IsShowing(); }, 10));
    RunSeconds(1);
    Keep("ability-cinematic");
    const Camera* camera = Get<CameraModel>().ActiveCamera();
    ASSERT_TRUE(camera);
    // Aims one unit above the soldier's root instead of at the root itself. The band allowed
    // below, 0.2 to 0.8, is narrower than the one for the order's set piece.
    const Vector3 seen = camera->WorldToViewportPoint(view->_soldierRoot->transform.Position() + Vector3(0, 1, 0));
    EXPECT_GT(seen.z, 0);
    EXPECT_GT(seen.x, 0.2f);
    EXPECT_LT(seen.x, 0.8f);
}

} // namespace
} // namespace Testing
