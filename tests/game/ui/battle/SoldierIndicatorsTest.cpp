/*
 * Drives the soldier canvas through agents built by hand and checks two of its indicators: the
 * marker that counts the enemies aiming at a soldier, and the gauge of a reloading weapon. A test
 * joins agents to a team, lays the canvas over one of them, then changes health, tags or weapon
 * state and reads the images that result. Teams and modules are in place before the canvas
 * receives its agent. Most checks follow the change directly, without running a frame, so they
 * also hold the indicators to reacting at once.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "engine/assets/Resources.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/battle/indicators/IsTargetedBehaviour.h"
#include "game/ui/battle/indicators/SoldierReloadBehaviour.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

/// A world of bare soldiers, "Blue" against "Red", each with a body, health and an archetype.
class SoldierIndicatorsTest : public GameTest
{
protected:
    SoldierIndicatorsTest()
    {
        // Members are initialised before this body runs, so the world already exists when the
        // teams are added to it.
        blue = world->AddTeam(New<Quillon::Team>(TeamHelper::BLUE));
        red = world->AddTeam(New<Quillon::Team>(TeamHelper::RED));
    }

    Ref<Agent> Join(Quillon::Team& team)
    {
        const auto agent = New<Agent>();
        agent->jobName = JobHelper::SOLDIER;
        agent->actor = New<Quillon::Actor>(SceneObject::Create("Body"));
        agent->AddModule(New<HealthModule>(100.0f));
        agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        world->AddAgent(agent);
        // The team comes last, so anything that reacts to a new member finds the agent with its
        // body and modules complete.
        team.Add(*agent);
        return agent;
    }

    SceneObject& CanvasOver(Agent& agent)
    {
        SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
        // Widgets on inactive objects are included, because parts of the canvas start hidden and
        // still need their agent.
        for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, agent);
        }
        // One frame passes before the canvas is handed back, so that what the widgets set up on
        // their first frame is there for the caller.
        RunFrames(1);
        return canvas;
    }

    // Looks at the scene's root objects themselves and not below them: a marker stands at the top
    // of the scene, not under the canvas that caused it.
    static std::vector<IsTargetedBehaviour*> Markers()
    {
        std::vector<IsTargetedBehaviour*> markers;
        for (const Ref<SceneObject>& root : Global<Scenes>().Active().Roots()) {
            if (auto* marker = root->GetComponent<IsTargetedBehaviour>()) {
                markers.push_back(marker);
            }
        }
        return markers;
    }

    static Engine::Image& CountImage(IsTargetedBehaviour& marker)
    {
        return marker.Owner().Find("Flat/Count")->RequireComponent<Engine::Image>();
    }

    // The target's health module keeps the record of who aims at it, so the call goes to the
    // target and the shooter is the argument.
    static void Aim(Agent& shooter, Agent& target)
    {
        target.GetModule<HealthModule>()->RegisterForTargetedByAgentSet(shooter);
    }

    // Compares the sprite assets themselves, so it relies on a path giving the same loaded sprite
    // each time it is required.
    static bool Shows(const Engine::Image& image, std::string_view sprite)
    {
        return image.GetSprite() == Resources::Require<Engine::Sprite>(sprite);
    }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Ref<Quillon::Team> blue;
    Ref<Quillon::Team> red;
};

TEST_F(SoldierIndicatorsTest, TheMarkerCountsTheLivingEnemiesAimingAtAPlayersSoldier)
{
    const Ref<Agent> soldier = Join(*blue);
    std::vector<Ref<Agent>> enemies;
    for (int index = 0; index < 7; ++index) {
        enemies.push_back(Join(*red));
    }
    // The enemy's canvas comes first, while no other canvas exists, so an empty list can be put
    // down to the enemy alone.
    CanvasOver(*enemies[0]);
    EXPECT_TRUE(Markers().empty()) << "an enemy has no marker";

    CanvasOver(*soldier);
    ASSERT_EQ(Markers().size(), 1u);
    IsTargetedBehaviour& marker = *Markers().front();
    // Enemies 0, 1 and 2 take aim, which makes three.
    for (int index = 0; index < 3; ++index) {
        Aim(*enemies[index], *soldier);
    }
    EXPECT_TRUE(Shows(CountImage(marker), "UI/Skins/Targeted3"));

    // The test raises the killed event itself, after the health is zero, so the recount finds
    // enemy 2 already dead: 3 - 1 = 2.
    HealthModule& dying = *enemies[2]->GetModule<HealthModule>();
    dying.SetHealth(0);
    dying.killed.Execute(dying);
    EXPECT_TRUE(Shows(CountImage(marker), "UI/Skins/Targeted2")) << "a death recounts at once";

    // Enemies 3 to 6 join the two still alive, 2 + 4 = 6, one more than the marker can show.
    for (int index = 3; index < 7; ++index) {
        Aim(*enemies[index], *soldier);
    }
    EXPECT_TRUE(Shows(CountImage(marker), "UI/Skins/Targeted5")) << "six aim: five is the most shown";

    soldier->GetModule<Quillon::ArchetypeModule>()->AddTag(TagHelper::DEPLOY);
    EXPECT_FALSE(CountImage(marker).Owner().IsActiveSelf()) << "hidden while the soldier deploys";
    soldier->GetModule<Quillon::ArchetypeModule>()->RemoveTag(TagHelper::DEPLOY);
    EXPECT_TRUE(CountImage(marker).Owner().IsActiveSelf());

    HealthModule& health = *soldier->GetModule<HealthModule>();
    // The soldier's own death, unlike an enemy's, removes the whole marker; a frame runs before
    // the roots are searched again so that the removal can take effect.
    health.killed.Execute(health);
    RunFrames(1);
    EXPECT_TRUE(Markers().empty()) << "the marker goes with its soldier";
}

TEST_F(SoldierIndicatorsTest, AnUnaimedMarkerStaysInvisible)
{
    const Ref<Agent> soldier = Join(*blue);
    CanvasOver(*soldier);
    ASSERT_EQ(Markers().size(), 1u);
    // The marker exists from the start and is hidden by its alpha, not by being absent or
    // inactive, so a check for its existence says nothing about whether it can be seen.
    EXPECT_EQ(CountImage(*Markers().front()).RendererAlpha(), 0);
}

TEST_F(SoldierIndicatorsTest, TheReloadGaugeShowsOnlyWhileTheWeaponReloads)
{
    const Ref<Agent> soldier = Join(*blue);
    const auto weapon = New<WeaponModule>(New<WeaponConfig>());
    // The weapon has to be on the soldier before the canvas gets the agent, as in a finished
    // soldier.
    soldier->AddModule(weapon);
    SceneObject& canvas = CanvasOver(*soldier);
    SceneObject& gauge = *canvas.Find("Gauges/Reload")->Children().back();
    SceneObject& track = *gauge.Find("Track");
    EXPECT_FALSE(track.IsActiveSelf());

    weapon->SetState(WeaponState::RELOADING);
    EXPECT_TRUE(track.IsActiveSelf());
    EXPECT_EQ(track.Find("Fill")->RequireComponent<Engine::Image>().FillAmount(), 0);
    // The fill is set to full by hand so that the zero after the next reload proves a reset;
    // without this line the fill could simply have stayed at its first value.
    track.Find("Fill")->RequireComponent<Engine::Image>().SetFillAmount(1);
    weapon->SetState(WeaponState::AMMO_ENDED);
    EXPECT_FALSE(track.IsActiveSelf());
    weapon->SetState(WeaponState::RELOADING);
    EXPECT_EQ(track.Find("Fill")->RequireComponent<Engine::Image>().FillAmount(), 0) << "each reload starts empty";
}

} // namespace
} // namespace Testing
