/*
 * Instantiates small templates and checks what the post-creation controllers add once an agent or
 * a smart object has been made: modules, team, parent, held weapon and aim. The fixture registers
 * the effect and assembly types, then mounts the templates that use them. Instantiate() alone does
 * not give a finished agent: a test first sets the team index, parent or signal handlers, then
 * runs frames, and only then reads the agent from its AgentController. A handler bound after those
 * frames would miss the signals.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BrainFiles.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "base/types/TypeRegistry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/effects/EffectTypes.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/tessel/ContextHandler.h"
#include "game/battle/assembly/AssemblyTypes.h"
#include "game/battle/assembly/SceneAgentPostAgentCreationControllers.h"
#include "game/battle/assembly/SmartObjectPostCreationControllers.h"
#include "game/battle/assembly/WeaponSmartObjectComponent.h"
#include "game/battle/assembly/WeaponizedDeployedAgentPostAgentCreationControllers.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/OrderModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "support/ai/BehaviourTest.h"
#include "support/game/SampleConfig.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using ::testing::ElementsAre;
using enum OrderState;

// Both teams select an order with this same id, so only the team name tells their two orders
// apart.
constexpr uint32_t HOLD = 2;

// Keeps the order in which the agent holds its modules, so a comparison with ElementsAre checks
// the order as well as the set.
std::vector<std::string> ModuleNames(const Agent& agent)
{
    std::vector<std::string> names;
    for (const Ref<Quillon::AbstractModule>& module : agent.Modules()) {
        names.push_back(module->GetType().Name());
    }
    return names;
}

class PostCreationControllersTest : public Quillon::BehaviourTest
{
protected:
    PostCreationControllersTest()
    {
        RegisterEffectTypes(Global<TypeRegistry>());
        RegisterAssemblyTypes(Global<TypeRegistry>());
        // In these templates a key that starts with a slash is a child object, so Sentry begins
        // with Mount and Gun side by side. Turret sets destroyAfterInitialization to false because
        // its controller has to go on aiming after the agent is made, whereas Sentry's is gone by
        // then.
        content.Mount({
            {"Supervisor.archetype.yaml", "rules: {Idle: }"},
            {"OrderSupervisor.template.yaml", R"(
AgentController: {modules: [Behaviour, FSM, Archetype], tagCard: {archetype: Supervisor}}
OrderSupervisorPostAgentCreationController: {}
)"},
            {"TeamBonuses.template.yaml", R"(
AgentController: {modules: [Blackboard]}
TeamBonusSupervisorPostAgentCreationController: {}
)"},
            {"Sentry.template.yaml", R"(
AgentController: {modules: [Blackboard, SmartObject], interactor: {anchorLabels: [Mount], anchors: [Mount]}}
WeaponizedDeployedAgentPostAgentCreationController:
  _canBeTargeted: true
  activeAbilityWeapon: Gun
/Mount:
/Gun:
  SmartObjectController: {layer: Weapon, blackboardData: {rawList: [{key: anchor, typeId: STRING, StringValue: Mount}]}}
  /BulletRoot:
)"},
            {"Turret.animator.yaml", R"(
clips: {Still: {length: 1}, Aim: {length: 1000, loop: true}}
layers: {Base: {states: {Still: Still}}, Aim: {states: {Aim: Aim}}}
)"},
            {"Turret.template.yaml", R"(
Animator: {controller: Turret}
AgentController: {modules: [Blackboard, SmartObject]}
TurretPostAgentCreationController: {destroyAfterInitialization: false, _animator: ., activeAbilityWeapon: Gun}
/Gun:
  SmartObjectController: {layer: Weapon}
)"},
            {"CoverMesh.template.yaml", "AgentController: {}\nCoverPostAgentCreationController: {}"},
        });
    }

    /// The template's agent at that place, in the team of that place in the world's list (0 for none).
    Agent& Create(std::string_view templateName, int teamIndex = 0, Vector3 position = {})
    {
        SceneObject& object = Engine::Instantiate(
            *Engine::Resources::Require<Engine::Template>(std::string(templateName)), position, Math::IDENTITY);
        auto& controller = *object.GetComponent<Quillon::AgentController>();
        // Has to be set before the frames below, during which the controller makes its agent and
        // puts it in the team.
        controller.teamIndex = teamIndex;
        RunFrames(2);
        return *controller.agent;
    }
};

TEST_F(PostCreationControllersTest, EachTeamsOrderSupervisorFollowsItsOwnTeamsOrders)
{
    OrdersConfigModel configs;
    const Ref<OrderConfig> config = New<OrderConfig>();
    config->id = HOLD;
    config->tagInit = "ORDER_INIT_HOLD";
    configs.ordersById.Add(HOLD, config);
    // The model has to be in the context before GetTesselModel can hand it out on the next line.
    Tessel::ContextHandler::GetInstance().models.AddModel<OrdersModel>();
    OrdersModel& orders = *GetTesselModel<OrdersModel>(nullptr);
    orders.SetOrdersSelection(configs, "Blue", std::array{HOLD});
    orders.SetOrdersSelection(configs, "Red", std::array{HOLD});

    // Places 1 and 2 in the world's team list are Blue and Red. Both supervisors are created after
    // the selections, so their teams' orders are already there to follow.
    const Agent& blue = Create("OrderSupervisor", 1);
    const Agent& red = Create("OrderSupervisor", 2);
    for (const Agent* supervisor : {&blue, &red}) {
        // The first three come from the template, though not in the order it lists them; the other
        // four are added by the post-creation controller.
        EXPECT_THAT(ModuleNames(*supervisor),
                    ElementsAre("FsmModule", "BehaviourModule", "ArchetypeModule", "OrderModule", "AbilityFxModule",
                                "OrderFxModule", "FeedbackModule"));
    }

    // Only Red's order changes state. Its tagInit must reach Red's archetype and leave Blue's
    // alone, although Blue has an order with the same id and the same config.
    orders.SetOrderState(orders.FindOrder("Red", HOLD), INIT);
    EXPECT_TRUE(red.GetModule<Quillon::ArchetypeModule>()->HasTag("ORDER_INIT_HOLD"));
    EXPECT_FALSE(blue.GetModule<Quillon::ArchetypeModule>()->HasTag("ORDER_INIT_HOLD"));
    EXPECT_THAT(ModuleNames(Create("TeamBonuses", 1)),
                ElementsAre("BlackboardModule", "FeedbackModule", "ExtraLifeModule"));
}

TEST_F(PostCreationControllersTest, ADeployedAgentIsCreatedThenAttachedToItsParent)
{
    const Testing::SampleConfig config;
    const SoldierConfig& okoro = config.Soldier("Okoro");
    Agent& soldier = *SpawnAgent("Soldier", {}, "Blue");
    const auto parentStats = New<StatModule>(okoro, New<SoldierProgression>(okoro), okoro.rawStat,
                                             std::vector<Ref<Buff>>(), OrderedMap<uint32_t, float>());
    soldier.AddModule(parentStats);

    // The deploying node names the parent before the agent exists.
    SceneObject& object = Engine::Instantiate(*Engine::Resources::Require<Engine::Template>("Sentry"));
    auto& controller = *object.GetComponent<WeaponizedDeployedAgentPostAgentCreationController>();
    std::vector<std::string> heard;
    // Health and status are checked inside the handler because they must already be in place when
    // the agent is announced, before the attachment to the parent is reported.
    controller.agentCreated.Bind({&controller, [&](Agent& agent) {
                                      heard.push_back("created");
                                      EXPECT_FLOAT_EQ(agent.GetModule<HealthModule>()->Health(), 1);
                                      EXPECT_TRUE(agent.GetModule<StatusModule>()->HasStatus(StatusKind::INVINCIBLE));
                                  }});
    controller.agentInitialized.Bind({&controller, [&](Agent&) { heard.push_back("initialized"); }});
    // The controller is gone once the agent is made; the weapon it names stays.
    const Handle<Quillon::SmartObjectController> weapon = controller.activeAbilityWeapon;
    controller.UpdateParent(soldier, true);
    // Agent creation and attachment both happen within these frames, so the parent and both
    // handlers had to be set beforehand. Afterwards `controller` refers to a destroyed component
    // and must not be used; the agent is reached through the AgentController instead.
    RunFrames(2);

    const Agent& sentry = *object.GetComponent<Quillon::AgentController>()->agent;
    EXPECT_THAT(heard, ElementsAre("created", "initialized"));
    EXPECT_EQ(sentry.GetModule<FamilyModule>()->Parent(), &soldier);
    // Neither the template nor this test gives the sentry a team, so the name can only come from
    // the parent.
    EXPECT_EQ(sentry.teamName, "Blue");
    ASSERT_TRUE(sentry.GetModule<StatModule>());
    // The sentry gets a stat module of its own that starts from the parent's values; sharing the
    // parent's module would fail here.
    EXPECT_NE(sentry.GetModule<StatModule>(), parentStats);
    EXPECT_FLOAT_EQ(sentry.GetModule<StatModule>()->Stat().bsHp, parentStats->Stat().bsHp);
    EXPECT_TRUE(sentry.GetModule<HealthModule>()->IsAlive());
    EXPECT_TRUE(sentry.GetModule<StatusModule>()->HasStatus(StatusKind::INVINCIBLE));

    // It holds its gun at the mount, and aims with it from the active slot.
    ASSERT_TRUE(weapon);
    const Ref<Quillon::SmartObject> gun = weapon->smartObject;
    // The gun started as a direct child of the sentry. Its blackboard data names the anchor Mount,
    // which the sentry's interactor offers, so taking hold of the gun moves it there.
    EXPECT_EQ(gun->actor->Parent(), object.Find("Mount"));
    EXPECT_EQ(sentry.GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("Weapon"), gun);
    EXPECT_EQ(sentry.GetModule<Quillon::BlackboardModule>()->data->Get<Quillon::SmartObject>(
                  BlackboardHelper::ACTIVE_ABILITY_WEAPON),
              gun);
    EXPECT_TRUE(gun->HasComponent<WeaponSmartObjectComponent>());
    ASSERT_TRUE(sentry.GetModule<WeaponModule>());
    // The path runs through Mount because the gun has moved by now; in the template BulletRoot sat
    // under Gun at the top level.
    EXPECT_EQ(sentry.GetModule<WeaponFxModule>()->GetWeaponBulletAnchor(WeaponSlot::ACTIVE),
              object.Find("Mount/Gun/BulletRoot"));
}

TEST_F(PostCreationControllersTest, AnAgentWithoutAParentStaysUnattached)
{
    SceneObject& object = Engine::Instantiate(*Engine::Resources::Require<Engine::Template>("Sentry"));
    int attachments = 0;
    auto& controller = *object.GetComponent<WeaponizedDeployedAgentPostAgentCreationController>();
    controller.agentInitialized.Bind({&controller, [&](Agent&) { ++attachments; }});
    RunFrames(2);

    const Agent& sentry = *object.GetComponent<Quillon::AgentController>()->agent;
    // The signal reports the attachment to a parent. Without UpdateParent() it stays silent, even
    // though the agent itself has been made.
    EXPECT_EQ(attachments, 0);
    EXPECT_FALSE(sentry.GetModule<FamilyModule>());
    EXPECT_FALSE(sentry.team);
    // No team, so no weapon; the gun is held all the same.
    EXPECT_FALSE(sentry.GetModule<WeaponModule>());
    EXPECT_TRUE(sentry.GetModule<Quillon::SmartObjectModule>()->GetCurrentSmartObject("Weapon"));
}

TEST_F(PostCreationControllersTest, ACoverMeshJoinsTheSideItStandsOn)
{
    struct Case
    {
        float x;
        std::string_view team;
    };
    // The sign of x alone picks the side: 0.01 is already Blue, -0.01 is Red, and exactly 0
    // belongs to neither.
    for (const Case& test : {Case{0, ""}, Case{0.01f, "Blue"}, Case{-0.01f, "Red"}}) {
        SCOPED_TRACE(test.x);
        // Team index 0 means no team, so a team found on the mesh was chosen by the controller
        // from its position.
        const Agent& mesh = Create("CoverMesh", 0, {test.x, 0, 5});
        EXPECT_EQ(mesh.jobName, CoverPostAgentCreationController::KEY_JOB_COVER_MESH);
        EXPECT_EQ(mesh.team ? mesh.teamName : "", test.team);
    }
}

TEST_F(PostCreationControllersTest, ATurretAimsAtItsTargetOnEveryFrame)
{
    Agent& turret = Create("Turret", 1, {2, 0, 2});
    const Ref<Agent> target = SpawnAgent("Target", {7, 0, 2}, "Red");
    target->AddModule(New<HealthModule>(10.0f));
    const auto& animator = *turret.actor->sceneObject->GetComponent<Engine::Animator>();
    RunFrames(2);
    // Layer 1 is Aim, as Base takes 0. The Aim clip has a length of 1000, so the tolerance of
    // 0.001 equals one whole unit of playback, and a few frames of normal playing do not disturb
    // the reading.
    EXPECT_NEAR(animator.GetCurrentState(1).normalizedTime, 0.0f, 0.001f);

    turret.GetModule<TargetModule>()->SetTargetAgent(target.Get());
    // The target stands 5 units along +x from the turret, a quarter turn from +z, so the
    // controller sets the aiming animation to -0.25 without a further call.
    RunFrames(2);
    EXPECT_NEAR(animator.GetCurrentState(1).normalizedTime, -0.25f, 0.001f);
}

TEST_F(PostCreationControllersTest, ATurretTurnsAFractionOfItsAimingAnimation)
{
    const Vector3 turret{2, 0, 2};
    // Height does not matter: the target is 5 units up and 7 ahead along +z, which is still no
    // turn. From there the value falls by a quarter for each quarter turn: +x gives -0.25, -z
    // gives -0.5 and -x gives -0.75. It does not wrap to the shorter way, which would make the
    // last one 0.25.
    EXPECT_FLOAT_EQ(TurretPostAgentCreationController::AimTime(turret, {2, 5, 9}), 0);
    EXPECT_FLOAT_EQ(TurretPostAgentCreationController::AimTime(turret, {7, 0, 2}), -0.25f);
    EXPECT_FLOAT_EQ(TurretPostAgentCreationController::AimTime(turret, {2, 0, -3}), -0.5f);
    EXPECT_FLOAT_EQ(TurretPostAgentCreationController::AimTime(turret, {-3, 0, 2}), -0.75f);
}

TEST_F(PostCreationControllersTest, SpotsGetTheirCoverComponents)
{
    SceneObject& spot = SceneObject::Create("Spot");
    // The layer and the handler below are set up before frames run, since the smart objects are
    // made during those frames.
    spot.AddComponent<Quillon::SmartObjectController>().layer = "OutOfCover";
    auto& outOfCover = spot.AddComponent<OutOfCoverPostSmartObjectCreationController>();
    outOfCover.allowDeployment = true;
    SceneObject& ability = SceneObject::Create("Ability");
    ability.AddComponent<Quillon::SmartObjectController>();
    auto& announcer = ability.AddComponent<AbilitiesPostSmartObjectCreationController>();
    int announcements = 0;
    announcer.initialized.Bind({&announcer, [&] { ++announcements; }});
    RunFrames(3);

    const Ref<Quillon::SmartObject> smartObject = spot.GetComponent<Quillon::SmartObjectController>()->smartObject;
    ASSERT_TRUE(smartObject->HasComponent<OutOfCoverSmartObjectComponent>());
    // The controller is still on the object after its work is done, unlike the sentry's, which is
    // gone once its agent is made.
    EXPECT_TRUE(spot.GetComponent<OutOfCoverPostSmartObjectCreationController>());
    EXPECT_TRUE(announcer.initialize());
    // Three frames have run, but the signal belongs to the end of the set-up and comes once, not
    // on every frame.
    EXPECT_EQ(announcements, 1);
}

} // namespace
} // namespace Halberd
