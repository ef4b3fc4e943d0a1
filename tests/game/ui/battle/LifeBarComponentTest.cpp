/*
 * Checks a segmented life bar by reading the fill of its normal, damage and heal layers while time
 * runs. A drop moves the normal layer at once and lets the damage layer follow later, whereas a
 * rise moves the heal layer first and lets the normal layer catch up. The last test puts the bar
 * under a character canvas, which passes health on to it and also places the reload gauge and the
 * top container.
 */
#include "game/ui/battle/health/LifeBarComponent.h"

#include "engine/assets/Resources.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/battle/canvases/BillboardComponents.h"
#include "game/ui/battle/indicators/SoldierReloadBehaviour.h"
#include "support/engine/Near.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

/// A life bar of 200 points with its damage and heal layers.
class LifeBarComponentTest : public GameTest
{
protected:
    // The segment template, both colours and the three containers must be in place before Setup,
    // which builds the segments from them.
    LifeBarComponentTest()
    {
        bar.LifeBarSegmentTemplate = Resources::Require<Template>("UI/Battle/LifeBarSegment");
        bar.primaryColor = Color::FromHex(0x3D8DFF);
        bar.secondaryColor = Color::FromHex(0xF0483E);
        bar.normalContainer = &SceneObject::Create("Normal", &root);
        bar.damageContainer = &SceneObject::Create("Damage", &root);
        bar.healContainer = &SceneObject::Create("Heal", &root);
        bar.Setup(200, true);
    }

    // Reads the first segment only, which here spans the whole bar: 150 of 200 points give a fill
    // of 0.75. The container must already have a segment.
    static float FillOf(const SceneObject& container)
    {
        return container.Children().front()->RequireComponent<Engine::Image>().FillAmount();
    }

    SceneObject& root = SceneObject::Create("LifeBar");
    LifeBarComponent& bar = root.AddComponent<LifeBarComponent>();
};

TEST_F(LifeBarComponentTest, ADropLeavesADamageTrailThatEmptiesAfterAMoment)
{
    EXPECT_EQ(bar.normalContainer->Children().front()->RequireComponent<Engine::Image>().GetColor(),
              Color::FromHex(0x3D8DFF));
    EXPECT_EQ(bar.damageContainer->Children().front()->RequireComponent<Engine::Image>().GetColor(),
              Color::FromHex(0xF0483E));

    bar.SetHealth(150);
    EXPECT_FLOAT_EQ(FillOf(*bar.normalContainer), 0.75f);
    // Three samples trace the trail: still full at 0.8 s, on its way at 1.5 s, and level with the
    // normal layer at 2.5 s.
    RunSeconds(0.8);
    EXPECT_FLOAT_EQ(FillOf(*bar.damageContainer), 1) << "the trail waits";
    RunSeconds(0.7);
    EXPECT_GT(FillOf(*bar.damageContainer), 0.75f);
    EXPECT_LT(FillOf(*bar.damageContainer), 1) << "and then empties";
    RunSeconds(1);
    EXPECT_FLOAT_EQ(FillOf(*bar.damageContainer), 0.75f);
}

TEST_F(LifeBarComponentTest, ARiseShowsAsHealFirstAndDeathEmptiesEverything)
{
    bar.SetHealth(100);
    // Lets the trail of the first drop run out, so that the rise starts from a settled bar at 100.
    RunSeconds(3);
    bar.SetHealth(160);
    // The heal layer jumps to the target, 160 / 200 = 0.8, while the normal layer waits at 0.5.
    // Once the normal layer has caught up, the heal layer is emptied.
    EXPECT_FLOAT_EQ(FillOf(*bar.healContainer), 0.8f);
    EXPECT_FLOAT_EQ(FillOf(*bar.normalContainer), 0.5f);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(FillOf(*bar.healContainer), 0);
    EXPECT_FLOAT_EQ(FillOf(*bar.normalContainer), 0.8f);

    // At zero the damage layer is cleared in the same call, without the usual wait.
    bar.SetHealth(0);
    EXPECT_FLOAT_EQ(FillOf(*bar.damageContainer), 0);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(FillOf(*bar.damageContainer), 0) << "no trail is left to run";
}

TEST_F(LifeBarComponentTest, ACharacterCanvasFeedsItsLifeBarAndKeepsItsReloadGaugeTowardTheCamera)
{
    SceneObject& eye = SceneObject::Create("Eye");
    // The main camera stands on the negative z side, so a gauge moved toward it must end up with z
    // below 0.
    eye.transform.SetPosition({0, 0, -10});
    eye.AddComponent<Engine::Camera>().isMain = true;
    auto& character = root.AddComponent<CanvasCharacterComponent>();
    character.lifeBar = &bar;
    SceneObject& holder = SceneObject::Create("ReloadHolder", &root);
    holder.transform.SetPosition({0, 2, 0});
    // The gauge hangs under a holder at (0, 2, 0), and its distance is measured from that point:
    // 1.25 toward the camera.
    character.reload = &SceneObject::Create("Reload", &holder).AddComponent<ReloadComponent>();
    character.topContainer = &SceneObject::Create("Top", &root);
    // The gauge is placed during a frame, after all the references above are set.
    RunFrames(1);

    character.SetHealth(50);
    EXPECT_FLOAT_EQ(FillOf(*bar.normalContainer), 0.25f);
    EXPECT_NEAR(Math::Length(character.reload->Owner().transform.Position() - Vector3(0, 2, 0)), 1.25f, 1e-4f);
    EXPECT_LT(character.reload->Owner().transform.Position().z, 0) << "toward the camera";
    character.SetCrouchUI();
    EXPECT_EQ(character.topContainer->transform.LocalPosition(), CanvasCharacterComponent::DELTA_HEIGHT_CROUCHING);
    character.SetStandUI();
    EXPECT_EQ(character.topContainer->transform.LocalPosition(), CanvasCharacterComponent::DELTA_HEIGHT_STANDING);
}

} // namespace
} // namespace Testing
