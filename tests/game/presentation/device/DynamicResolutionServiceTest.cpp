/*
 * Starts the game's device side with a device model that turns ready while nobody listens, then
 * checks that its resolution bounds still limit the dynamic scale. The test plays a loaded hub
 * scene long enough for the scale to climb from the lower bound to the upper one.
 */
#include "engine/scene/Scenes.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/device/DeviceParamsProviderModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/presentation/rendering/DynamicResolutionModel.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class DynamicResolutionServiceTest : public GameTest
{
};

TEST_F(DynamicResolutionServiceTest, TheBoundsOfADeviceModelThatIsReadyAlreadyHoldAtOnce)
{
    auto& device = Get<DeviceParamsProviderModel>();
    // Without its listeners the model turns READY unheard below, so the bounds can only take
    // effect by being read once tesselReady fires.
    device.stateChanged.Dispose();
    device.minResolutionScale = 0.5f;
    device.maxResolutionScale = 0.6f;
    device.SetState(Tessel::ModelState::READY);
    Get<TesselStateModel>().tesselReady.Execute();

    DynamicResolutionModel& resolution = Get<DynamicResolutionModel>();
    resolution.SetResolutionScale(0.5f);
    UseEmptyScenes();
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"HUBScreen_2D", "HUBScreen_3D"}});
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("HUBScreen_3D") != nullptr; }));

    // Fast frames raise the scale a step at each measure, up to the device's bound.
    RunSeconds(12);
    EXPECT_FLOAT_EQ(resolution.ResolutionScale(), 0.6f);
}

} // namespace
} // namespace Testing
