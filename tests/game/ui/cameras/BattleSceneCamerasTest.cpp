/*
 * Loads both battle scenes and checks that they fit together: the camera model knows a view for
 * each camera type, there is one battle camera and one fade view, and the battle camera starts
 * framing with the intro. The scenes must be loaded before the model is asked, as the views come
 * with them.
 */
#include "engine/scene/Scenes.h"
#include "game/data/cameras/CameraModel.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/cameras/BattleCameraView.h"
#include "game/ui/cameras/BattleFadeView.h"
#include "game/ui/cameras/CinematicCameraViews.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

using BattleSceneCamerasTest = ArenaBattleTest;

TEST_F(BattleSceneCamerasTest, TheBattleScenesCarryTheBattleCamerasAndOneCameraForEachShot)
{
    ASSERT_TRUE(LoadScene("GameplayStory"));
    ASSERT_TRUE(LoadScene("InBattle_Cinematic"));
    CameraModel& cameras = Get<CameraModel>();
    // The model keeps its views by type, so a view that is absent or was not registered shows up
    // as null under its type's name.
    for (const TypeInfo* type :
         {&TypeOf<BattleCameraView>(), &TypeOf<CinematicCameraView>(), &TypeOf<OrderCinematicCameraView>(),
          &TypeOf<SoldierCinematicCameraView>(), &TypeOf<SoldierDuelCameraView>()}) {
        EXPECT_TRUE(cameras.cameraViews.GetOr(type, nullptr)) << type->Name();
    }
    const std::vector<BattleCameraView*> battleCameras = Global<Scenes>().FindComponents<BattleCameraView>();
    ASSERT_EQ(battleCameras.size(), 1u);
    // Being loaded is not enough to start the framing; it stays off until INTRO is entered below.
    EXPECT_FALSE(battleCameras[0]->IsActivated());

    GameAccessor::Execute(ActivateCameraCommand{.cameraKind = CameraKind::DEFAULT});
    EXPECT_EQ(cameras.ActiveCamera(), battleCameras[0]->GetCamera()) << "the soldiers' canvases follow this camera";
    Enter(BattleStateType::ARENA_SETUP);
    Enter(BattleStateType::INTRO);
    EXPECT_TRUE(battleCameras[0]->IsActivated()) << "with no deploy shot to play, the framing starts with the intro";
    EXPECT_EQ(Global<Scenes>().FindComponents<BattleFadeView>().size(), 1u);
}

} // namespace
} // namespace Testing
