/*
 * Checks which camera view the model treats as active and how a shake's progress follows game
 * time. Views are filed under their runtime type, the key by which SetActiveCamera finds them.
 */
#include "game/data/cameras/CameraModel.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

class HubView final : public Object, public ICameraView
{
    DECLARE_TYPE(HubView, Object);

public:
    Camera* GetCamera() const override { return nullptr; }
    CameraKind Kind() const override { return CameraKind::HUB; }
};

using CameraModelTest = Testing::EngineTest;

TEST_F(CameraModelTest, OnlyALivingRegisteredViewIsActive)
{
    CameraModel model;
    int changes = 0;
    model.onActiveCameraChanged.Bind({&model, [&](Camera*) { ++changes; }});
    // No view is registered yet, so the request announces nothing.
    model.SetActiveCamera(TypeOf<HubView>());
    EXPECT_EQ(changes, 0);

    auto view = New<HubView>();
    model.cameraViews.Set(&view->GetType(), view);
    model.SetActiveCamera(TypeOf<HubView>());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(model.IsActiveCamera<HubView>());
    EXPECT_TRUE(model.IsActiveCamera(CameraKind::HUB));

    EXPECT_EQ(model.GetLastAnimatorEnterState<HubView>(), AnimatorHelper::CAMERA_NOTHING);
    model.RegisterAnimatorEnterState<HubView>(42);
    EXPECT_EQ(model.GetLastAnimatorEnterState<HubView>(), 42);

    // Dropping the test's reference ends the view, so the model must not keep it alive itself.
    view.Reset();
    EXPECT_EQ(model.ActiveCameraKind(), CameraKind::NO_CAMERA);
}

TEST_F(CameraModelTest, AShakeCountsFromItsRequest)
{
    CameraModel model;
    // Time passes before the request, so a shake counted from the start would already be over. One
    // second of two gives 0.5, and 2.1 seconds finish it.
    RunSeconds(5);
    model.AddCameraShakeConfig({.duration = 2});
    RunSeconds(1);
    EXPECT_NEAR(model.cameraShakeConfigs.at(0).GetProgression(), 0.5f, 0.02f);
    EXPECT_FALSE(model.cameraShakeConfigs.at(0).IsFinished());
    RunSeconds(1.1);
    EXPECT_TRUE(model.cameraShakeConfigs.at(0).IsFinished());
}

} // namespace
} // namespace Halberd
