/*
 * Launches one effect after another on two standing soldiers, lets each play for its number of
 * frames and writes the screen to a picture. The assertions check only that each launch gives an
 * effect; how it looks is left to whoever opens the pictures. All shots share the same scene,
 * soldiers and camera, so each effect is stopped and a frame is run before the next launch. The
 * fire-support effect comes after the loop because it needs positions and a threshold once it is
 * playing.
 */
#include "ai/runtime/agents/Agent.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/Renderer.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/modules/FxModules.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/ui/battle/effects/areas/AreaFxBehaviours.h"
#include "game/ui/battle/effects/soldiers/HoldCoverFxBehaviours.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/game/FightTest.h"

#include <fstream>

namespace Halberd {
namespace {

using Quillon::Agent;

/// Every effect template of the soldiers' bodies and of the ground, played on two soldiers of the sample game as the
/// battle plays them and filmed from close by. Each picture is kept as "pictures/effects/<template>.png" in the build's
/// folder, to be looked at.
class EffectsPictureTest : public Testing::FightTest
{
protected:
    EffectsPictureTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        SceneObject& sun = SceneObject::Create("Sun");
        sun.transform.SetEulerAngles({50, -30, 0});
        sun.AddComponent<Light>();
        SceneObject& object = SceneObject::Create("Camera");
        // x = 0.5 is midway between the soldiers at -1.5 and 2.5. From a height of 4.5, a pitch of
        // 30 degrees meets the ground about 7.8 ahead, near z = 1.8, so both soldiers are close to
        // the centre.
        object.transform.SetPosition({0.5f, 4.5f, -6});
        object.transform.SetEulerAngles({30, 0, 0});
        camera = &object.AddComponent<Camera>();
        camera->fieldOfView = 45;
        camera->clear = CameraClear::SOLID_COLOR;
        camera->backgroundColor = Color::FromHex(0x3C4650);
    }

    static void Keep(const std::string& name, const Bitmap& picture)
    {
        std::filesystem::create_directories(Testing::BuildPath("pictures/effects"));
        std::ofstream(Testing::BuildPath("pictures/effects/" + name + ".png"), std::ios::binary)
            << picture.ToPng(PngEffort::FASTEST);
    }

    // Reaches only the renderers that exist at the time of the call, so it has to follow the
    // enlisting.
    static void ShowBodies()
    {
        // Bodies show once their soldiers deploy, which these never do.
        for (Renderer* renderer : Global<Scenes>().FindComponents<Renderer>()) {
            renderer->SetEnabled(true);
        }
    }

    Handle<Camera> camera;
};

/// A template, what its launch gives, and how long to let it play before the picture.
struct Shot
{
    // Serves twice: as the template to launch and, without its first three characters, as the
    // picture's name.
    const char* path;
    FxParameters parameters;
    float lifetime = -1;
    // Frames to run before the picture is taken, counted apart from the lifetime, which goes to
    // the launch.
    int frames = 20;
    /// Played on the enemy, from the player's soldier.
    bool onEnemy = false;
};

TEST_F(EffectsPictureTest, EveryEffectShowsOnTheBattlefield)
{
    Agent& blue = Enlist({.name = "Haddad", .position = {-1.5f, 0, 0}});
    Agent& red = Enlist({.name = "Teague", .team = "Red", .position = {2.5f, 0, 2}, .heading = -120});
    ShowBodies();
    RunFrames(2);
    // The red soldier's position. The rows that aim pair it with (-1.5, 0, 0), where the blue one
    // stands, so moving either soldier means changing these too.
    const Vector3 ahead(2.5f, 0, 2);
    // Each row is filled by position: path, parameters, lifetime, frames, onEnemy. The grenade's
    // row launches with a lifetime of -1 on the red soldier, with the blue one as source, and is
    // pictured after 40 frames.
    const std::vector<Shot> shots = {
        {"Fx/Shields/Shield", {}, -1, 20},
        {"Fx/Shields/Siege", {}, 3, 30},
        {"Fx/Stealth/Stealth", {}, 10, 90},
        {"Fx/Stealth/Variant", {}, 10, 5},
        {"Fx/Warps/Generic", {}, -1, 25},
        {"Fx/Warps/Pulse", {}, 3, 20},
        {"Fx/Support/Heal", {}, 3, 25},
        {"Fx/Support/Flash", {Vector3(-1.5f, 1.5f, -2), false, false, false, 0.0f, Color::MAGENTA, 0.0f}, -1, 2},
        {"Fx/Support/OracleScan", {}, -1, 30},
        {"Fx/Support/CallingSMI", {}, -1, 20},
        {"Fx/Support/ReceivingSMI", {}, -1, 20},
        {"Fx/Statuses/Charmed", {}, 3, 30, true},
        {"Fx/Statuses/Taunted", {}, 3, 30, true},
        {"Fx/Statuses/BuffDebuff", {}, -1, 25},
        {"Fx/Statuses/Cleanse", {}, 3, 20},
        {"Fx/Hold/Activation", {}, -1, 12},
        {"Fx/Hold/Desactivation", {}, -1, 12},
        {"Fx/Hold/Duration", {}, 3, 40},
        {"Fx/Areas/Grenade", {2.5f}, -1, 40, true},
        {"Fx/Areas/HealStation", {3.0f}, -1, 40},
        {"Fx/Areas/StickyBomb", {2.0f}, -1, 40, true},
        {"Fx/Areas/ClearThePath", {6.0f, 90.0f, ahead, Vector3(-1.5f, 0, 0)}, -1, 40},
        {"Fx/Areas/PiercingRound", {7.0f, 20.0f, ahead, Vector3(-1.5f, 0, 0)}, -1, 40, true},
        {"Fx/Areas/Sentry", {2.0f, 6.0f, Vector3(0.0f), Vector2(0.5f, 0.86f), false}, 3, 40},
        {"Fx/Areas/AirSupport", {2.5f, 8.0f, Vector3(0.0f), Vector2(1, 0), true}, 3, 40, true},
        {"Fx/Areas/Quenrix", {4.5f}, -1, 20},
        {"Fx/Orders/Focused", {}, 3, 20, true},
        {"Fx/Orders/Burst", {}, -1, 10},
    };
    // Given once before the loop and not taken off between the shots.
    blue.GetModule<ShieldModule>()->AddShield(blue.id, 500);
    for (const Shot& shot : shots) {
        // The status is added before the launch, and to the blue soldier, who is also the target
        // since the stealth rows leave onEnemy false.
        if (std::string(shot.path).starts_with("Fx/Stealth")) {
            blue.GetModule<StatusModule>()->AddStatus(StatusKind::STEALTH, 20, blue);
        }
        Agent& target = shot.onEnemy ? red : blue;
        Agent& source = shot.onEnemy ? blue : red;
        AbstractInGameFxBehaviour* effect = target.GetModule<AbilityFxModule>()->PlayInGameFxBehaviour(
            shot.path, &source, shot.lifetime, std::nullopt, shot.parameters);
        ASSERT_TRUE(effect) << shot.path;
        // The cast gives null for other kinds of effect, which skip this step. A gauge runs one
        // extra frame before its thresholds are set to 3 out of 4.
        if (auto* gauge = dynamic_cast<HoldCoverDurationFxBehaviour*>(effect)) {
            RunFrames(1);
            gauge->SetMaximumTreshold(4);
            gauge->SetHoldThreshold(3);
        }
        RunFrames(shot.frames);
        // "Fx/Shields/Shield" becomes "Shields/Shield" and then "Shields_Shield". A slash left in
        // the name would point to a subdirectory that Keep does not create.
        std::string name = std::string(shot.path).substr(3);
        std::ranges::replace(name, '/', '_');
        Keep(name, Global<RenderSystem>().ReadScreen());
        effect->Stop();
        // Runs after every shot, whether or not the status was added for it.
        blue.GetModule<StatusModule>()->RemoveStatus(StatusKind::STEALTH);
        RunFrames(1);
    }

    // The fire-support strips, as the order view plays them.
    AbstractInGameFxBehaviour* support =
        blue.GetModule<AbilityFxModule>()->PlayInGameFxBehaviour("Fx/Orders/FireSupport", &blue, -1, std::nullopt, {});
    ASSERT_TRUE(support);
    RunFrames(1);
    // A cast to a reference throws std::bad_cast on a mismatch, so a template with another
    // behaviour fails the test here instead of giving null.
    auto& strips = dynamic_cast<FireSupportDurationFxBehaviour&>(*support);
    const Ref<PositionList> assisting = New<PositionList>();
    // The first assisting position is the red soldier's; at the second nobody stands. The main
    // position is the blue soldier's own.
    assisting->items = {ahead, {-3.5f, 0, 3}};
    strips.SetMainPosition(blue.actor->position);
    strips.SetAssistingPositions(assisting);
    // Follows both position calls and precedes the threshold, so keep this order when changing the
    // setup.
    strips.Reset();
    strips.SetFireSupportThreshold(1);
    RunFrames(10);
    Keep("Orders_FireSupport", Global<RenderSystem>().ReadScreen());
}

} // namespace
} // namespace Halberd
