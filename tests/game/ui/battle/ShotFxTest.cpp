/*
 * Tests the short-lived effects of a shot: the muzzle flash, the impact decal and the flying
 * trail. Each test instantiates a small template written in the fixture, then steps through frames
 * of fixed length and looks at the renderer or the object's position. Flashes are followed by the
 * name of the texture on show, impacts by the values handed to the shader, and trails by where
 * they are at a given time.
 */
#include "base/math/Random.h"
#include "base/types/TypeRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/effects/EffectTypes.h"
#include "engine/effects/LineRenderers.h"
#include "engine/loop/Time.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/fx/FxTypes.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/battle/BattleHudTypes.h"
#include "game/ui/battle/ImpactFx.h"
#include "game/ui/battle/MuzzleFlashBehaviour.h"
#include "game/ui/battle/effects/BattleEffectTypes.h"
#include "game/ui/battle/effects/shots/GunTrailComponent.h"
#include "support/engine/EngineTest.h"
#include "support/engine/TestContent.h"

namespace Halberd {
namespace {

/// Flashes of one to four pictures: Beam, Glow, Ring and Smoke in that order. Frames last 10 ms.
class ShotFxTest : public Testing::EngineTest
{
protected:
    // The templates below name their components by type, so the types are registered before any
    // template can be loaded.
    ShotFxTest()
    {
        Engine::RegisterEffectTypes(Global<TypeRegistry>());
        RegisterFxTypes(Global<TypeRegistry>());
        RegisterBattleHudTypes(Global<TypeRegistry>());
        RegisterBattleEffectTypes(Global<TypeRegistry>());
        TestClock().frameTime = 0.01;
        // Repeating and Single build on FlipBook and replace only what they list. Repeating
        // therefore keeps the four pictures and the lifetime of 0.05, and Single stays animated
        // with just one picture.
        content.Mount({
            {"Fx/FlipBook.template.yaml", R"(
MeshRenderer:
MuzzleFlashBehaviour:
  gunshotTextures: [Textures/Effects/Beam, Textures/Effects/Glow, Textures/Effects/Ring, Textures/Effects/Smoke]
  lifetime: 0.05
  animated: true
)"},
            {"Fx/Repeating.template.yaml", R"(
use: Fx/FlipBook
MuzzleFlashBehaviour: {animated: false, timePerShot: 0.1}
)"},
            {"Fx/Single.template.yaml", R"(
use: Fx/FlipBook
MuzzleFlashBehaviour: {gunshotTextures: [Textures/Effects/Glow]}
)"},
            {"Fx/Impact.template.yaml", R"(
MeshRenderer:
ImpactFx: {size: [2, 4], frames: [4, 4, 0, 0], camBulletDot: 0.5}
)"},
            {"Fx/GunTrail.template.yaml", R"(
GunTrailComponent: {trailObject: Trail, curve: [[0, 0], [1, 1]], duration: 0.2}
/Trail:
  TrailRenderer: {time: 0.1}
)"},
        });
    }

    Engine::SceneObject& Make(const std::string& path)
    {
        return Engine::Instantiate(*Engine::Resources::Load<Engine::Template>(path));
    }

    // Gives the picture on show as text: "-" while the renderer is off, "none" when it is on but
    // has no texture. The texture is read from the renderer's own properties, which is where the
    // flash puts it.
    static std::string Shown(const Engine::SceneObject& flash)
    {
        const auto& renderer = flash.RequireComponent<Engine::MeshRenderer>();
        if (!renderer.IsEnabled()) {
            return "-";
        }
        const Engine::Texture* texture = renderer.properties.GetTexture(ShaderModel::mainTex);
        return texture ? texture->name : "none";
    }

    Testing::ScratchContent content;
};

TEST_F(ShotFxTest, AnAnimatedFlashPlaysItsPicturesOnceAndHidesItsObject)
{
    Engine::SceneObject& flash = Make("Fx/FlipBook");
    const double start = Time::RealTime();
    std::vector<std::string> seen = {Shown(flash)};
    // The limit of one second ends the loop even if the flash never hides itself.
    while (flash.IsActiveSelf() && Time::RealTime() - start < 1) {
        RunFrames();
        // The flash may hide during the frame just run, so it is asked again before its picture is
        // recorded.
        if (flash.IsActiveSelf() && seen.back() != Shown(flash)) {
            seen.push_back(Shown(flash));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Beam", "Glow", "Ring", "Smoke"}));
    // Four pictures of 0.05 s, and a frame for each change.
    EXPECT_NEAR(Time::RealTime() - start, 0.2, 0.06);
    EXPECT_FALSE(flash.IsActiveSelf());

    // Enabled again, it starts over.
    flash.SetActive(true);
    // The first picture is there as soon as the object is active, without waiting for a frame.
    EXPECT_EQ(Shown(flash), "Beam");
}

TEST_F(ShotFxTest, ARepeatingFlashShowsEachPictureForItsLifetimeThenStaysDark)
{
    // The seed makes the opening picture repeatable. The test still reads it instead of assuming
    // it, because the sequence goes on with Glow whatever came first.
    Global<Random>().Seed(7);
    Engine::SceneObject& flash = Make("Fx/Repeating");
    auto& behaviour = flash.RequireComponent<MuzzleFlashBehaviour>();
    const std::string opening = Shown(flash);
    EXPECT_NE(opening, "-");

    // Shown for 0.05 s, then dark for 0.1 + 0.05 s, then the next picture in order.
    std::vector<std::string> seen;
    // One cycle takes at least 0.05 + 0.15 = 0.2 s, or 20 frames. 95 frames cover four cycles and
    // stop while Beam is lit again, which the pause below relies on.
    for (int frame = 0; frame < 95; ++frame) {
        RunFrames();
        const std::string now = Shown(flash);
        if (seen.empty() || seen.back() != now) {
            seen.push_back(now);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{opening, "-", "Glow", "-", "Ring", "-", "Smoke", "-", "Beam"}));

    // Half a second would be enough for several changes, so an unchanged picture shows that the
    // timer stands still. Beam is the first in the list, hence index 0.
    behaviour.isPaused = true;
    RunSeconds(0.5);
    EXPECT_EQ(Shown(flash), "Beam");
    EXPECT_EQ(behaviour.currentIdx(), 0);
}

TEST_F(ShotFxTest, AFlashWithOnePictureNeverChanges)
{
    Engine::SceneObject& flash = Make("Fx/Single");
    // Many times the lifetime of 0.05 s. Although the flash is animated, a single picture neither
    // advances nor hides the object.
    RunSeconds(1);
    EXPECT_EQ(Shown(flash), "Glow");
    EXPECT_TRUE(flash.IsActiveSelf());
}

TEST_F(ShotFxTest, AnImpactIsDrawnInsideItsSizeAndHandedToTheShader)
{
    Engine::SceneObject& decal = Make("Fx/Impact");
    auto& impact = decal.RequireComponent<ImpactFx>();
    // Each Reset draws new values, so the ranges are tried many times. With a size of 2 by 4, x
    // stays within half the width either way and y between 0 and half the height.
    for (int draw = 0; draw < 50; ++draw) {
        impact.Reset();
        const Vector4 drawn = impact.impactParams();
        EXPECT_TRUE(drawn.x >= -1 && drawn.x <= 1) << drawn.x;
        EXPECT_TRUE(drawn.y >= 0 && drawn.y <= 2) << drawn.y;
        EXPECT_TRUE(drawn.z >= 0.5f && drawn.z <= 1) << drawn.z;
        EXPECT_TRUE(drawn.w >= 0 && drawn.w <= 360) << drawn.w;
    }

    // Time is added before the renderer is switched on, and the shader must still receive it
    // together with the drawn values, the frames and the dot from the template.
    impact.UpdateImpact(0.25f);
    impact.SetActive(true);
    const auto& renderer = decal.RequireComponent<Engine::MeshRenderer>();
    EXPECT_TRUE(renderer.IsEnabled());
    EXPECT_EQ(renderer.properties.GetVector(ImpactFx::IMPACT_SHADERPARAM), impact.impactParams());
    EXPECT_EQ(renderer.properties.GetVector(ImpactFx::IMPACT_FRAMES_SHADERPARAM), Vector4(4, 4, 0, 0));
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(ImpactFx::TIME_SHADERPARAM), 0.25f);
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(ImpactFx::CAM_BULLET_DOT_SHADERPARAM), 0.5f);

    // The argument is a step and not a point in time: 0.25 + 0.5 gives 0.75.
    impact.UpdateImpact(0.5f);
    EXPECT_FLOAT_EQ(renderer.properties.GetFloat(ImpactFx::TIME_SHADERPARAM), 0.75f);
    impact.Reset();
    EXPECT_EQ(impact.elapsedTime, 0);
    impact.SetActive(false);
    EXPECT_FALSE(renderer.IsEnabled());
}

TEST_F(ShotFxTest, AGunTrailFliesAlongItsCurveForItsDurationAndHidesOnArrival)
{
    Engine::SceneObject& gun = Make("Fx/GunTrail");
    Engine::SceneObject& trail = *gun.FindDescendant("Trail");
    // Fetched while the trail is still inactive, so the same reference shows the renderer coming
    // on at launch and going off on arrival.
    const auto& renderer = trail.RequireComponent<Engine::TrailRenderer>();
    EXPECT_FALSE(trail.IsActiveSelf()) << "hidden until launched";

    gun.RequireComponent<GunTrailComponent>().Launch({0, 1, 0}, {0, 1, 10});
    EXPECT_TRUE(trail.IsActiveSelf());
    EXPECT_TRUE(renderer.IsEnabled());
    RunSeconds(0.1);
    // The curve is a straight line, so 0.1 of 0.2 s covers 5 of the 10 units. One frame moves the
    // trail by 0.5, which the tolerance of 0.6 allows for.
    EXPECT_NEAR(trail.transform.Position().z, 5, 0.6f) << "half-way at half the duration";
    EXPECT_NEAR(trail.transform.Position().y, 1, 1e-5f);
    // Brings the flight to 0.22 s, just past its duration. The trail must end exactly on its
    // target and not beyond it.
    RunSeconds(0.12);
    EXPECT_FALSE(trail.IsActiveSelf()) << "gone once the curve reaches 1";
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_NEAR(trail.transform.Position().z, 10, 1e-4f);
}

} // namespace
} // namespace Halberd
