/*
 * Checks the duel that closes a battle: who is chosen to face the last victim, how the two are
 * placed and armed on the stage, and when the stage is cleared. The fixture builds its own small
 * world of hand-made agents and hands the dead victim to the soldiers model. A test then registers
 * shooters on the victim's health module, fires the duel signal of the cinematic service and reads
 * the view's victim and shooter. The agents carry just the modules a test needs, so one that uses
 * weapons adds the hands and the stuff module itself.
 */
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/stats/StatusKind.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/cinematics/DuelSoldierViews.h"
#include "support/game/ArenaBattleTest.h"

namespace Testing {
namespace {

using Quillon::Agent;

/// The duel stage of the battle's cinematic scene after a victory over bare soldiers: the last enemy to die, the Blue
/// soldiers who may have shot it, and a turret that one of them deployed.
class DuelSoldierViewTest : public ArenaBattleTest
{
protected:
    // The scenes are loaded before the view is looked up in them, and the teams are added before
    // anybody joins one. The victim dies before it is named as the last one, so each test starts
    // with the fight already decided.
    DuelSoldierViewTest()
    {
        EXPECT_TRUE(LoadScene("GameplayStory"));
        EXPECT_TRUE(LoadScene("InBattle_Cinematic"));
        duel = Global<Scenes>().FindComponents<LastEnemyDeathDuelSoldierView>().at(0);
        for (const char* name : {TeamHelper::BLUE, TeamHelper::RED}) {
            world->AddTeam(New<Quillon::Team>(name));
        }
        victim = &Join("Victim", TeamHelper::RED, 1);
        victim->GetModule<HealthModule>()->Kill();
        soldiers.lastVictim = soldiers.GetSoldierAgent(victim->id);
    }

    // Builds a soldier with 100 health and enters it in the world, in its team and in the soldiers
    // model. The team must already be in the world. The order of calls matters to the tests: the
    // first living Blue soldier to join is the one expected when the real shooter is ruled out.
    Agent& Join(const std::string& name, const std::string& team, uint32_t soldierId,
                WeaponFamily family = WeaponFamily::AR)
    {
        const auto agent = New<Agent>();
        agent->actor = New<Quillon::Actor>(SceneObject::Create(name));
        agent->AddModule(New<HealthModule>(100.0f));
        agent->AddModule(New<StatusModule>());
        agent->AddModule(New<Quillon::ArchetypeModule>(New<Quillon::Archetype>()));
        const auto weapon = New<WeaponConfig>();
        weapon->weaponFamilyId = static_cast<int>(family);
        agent->AddModule(New<WeaponModule>(weapon));
        const auto config = New<SoldierConfig>();
        config->id = soldierId;
        const auto blackboard = New<Quillon::BlackboardModule>();
        // The same config goes to the blackboard here and to the soldiers model below. The shooter
        // test later changes its id through the blackboard to make the killer the same kind of
        // soldier as the victim.
        blackboard->data->Set<SoldierConfig>(BlackboardHelper::SOLDIER, config);
        agent->AddModule(blackboard);
        world->AddAgent(agent);
        world->GetTeamByName(team)->Add(*agent);
        soldiers.AddAgent(*agent, config, *world);
        return *agent;
    }

    /// A weapon of the killer's on its back, carried in its hand once used.
    Ref<Quillon::SmartObject> Arm(Agent& soldier, WeaponSlot slot, const std::string& name) const
    {
        // Needs a child called "Back" under the soldier's actor and a StuffModule on the soldier,
        // so a test sets up both before its first call.
        SceneObject& prop = SceneObject::Create(name, soldier.actor->sceneObject->Find("Back"));
        const auto weapon = New<Quillon::SmartObject>(name, SmartObjectHelper::WEAPON_LAYER, 0.5f, &prop);
        // Matches the anchor label that the stage test gives to its interactor, which is how the
        // weapon finds the hand.
        weapon->data->Set<std::string>(BlackboardHelper::ANCHOR, "Hand");
        soldier.GetModule<StuffModule>()->AddStuff(slot, weapon);
        return weapon;
    }

    /// The victim's last shooter so far.
    Agent& Aim(Agent& shooter) const
    {
        victim->GetModule<HealthModule>()->RegisterForTargetedByAgentSet(shooter);
        return shooter;
    }

    BattleCinematicService& cinematics = Get<BattleCinematicService>();
    BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Handle<LastEnemyDeathDuelSoldierView> duel;
    Handle<Agent> victim;
};

TEST_F(DuelSoldierViewTest, TheLastKillersShooterIsTheOneWhoCouldHaveFiredThatShot)
{
    Agent& first = Join("First", TeamHelper::BLUE, 2);
    Agent& deployer = Join("Deployer", TeamHelper::BLUE, 3);
    Agent& killer = Join("Killer", TeamHelper::BLUE, 4);
    Agent& turret = Join("Turret", TeamHelper::BLUE, 5);
    // The deployed job together with the family's parent leads from the turret back to the soldier
    // who is credited with its shot.
    turret.jobName = JobHelper::DEPLOYED;
    const auto family = New<FamilyModule>();
    turret.AddModule(family);
    family->SetParent(deployer);
    Aim(killer);

    // The cases build on one another and have to run in this order, since no change is undone. The
    // killer stays the last shooter through the first three, and from then on a newcomer or the
    // turret takes its place. The deployer must be alive for the turret's first case and dead for
    // its second.
    const struct
    {
        const char* name;
        std::function<void()> change;
        // Null where the victim is expected to stand alone.
        Agent* shooter;
    } cases[] = {
        {"the killer", [] {}, &killer},
        {"a stunned killer", [&] { killer.GetModule<StatusModule>()->AddStatus(StatusKind::STUN, 60, *victim); },
         &first},
        {"a killer of the victim's own kind", [&] { BattleHelper::GetBlackboardSoldierConfig(killer)->id = 1; },
         &first},
        {"a killer with a shotgun", [&] { Aim(Join("Shotgun", TeamHelper::BLUE, 6, WeaponFamily::SG)); }, &first},
        {"a dead killer", [&] { Aim(Join("Dead", TeamHelper::BLUE, 7)).GetModule<HealthModule>()->Kill(); }, &first},
        {"a turret: the soldier who deployed it", [&] { Aim(turret); }, &deployer},
        {"a turret whose deployer is dead: the first of its team", [&] { deployer.GetModule<HealthModule>()->Kill(); },
         &first},
        {"nobody who could have: the victim stands alone",
         [&] {
             // Killer and Shotgun are still alive at this point but stay ruled out: one has the
             // victim's id 1, the other carries a shotgun. Deployer and Dead died in earlier
             // cases, so with these two gone no candidate is left.
             for (Agent* soldier : {&first, &turret}) {
                 soldier->GetModule<HealthModule>()->Kill();
             }
         },
         nullptr},
    };
    for (const auto& [name, change, shooter] : cases) {
        SCOPED_TRACE(name);
        // The change comes before the trigger because the shooter is picked when the duel starts.
        // The skip and the frame after it end this duel, so that the next case triggers a new one
        // instead of meeting one that still plays.
        change();
        cinematics.duelSoldierCinematicTriggered.Execute();
        EXPECT_EQ(duel->Victim(), victim.Get());
        EXPECT_EQ(duel->Shooter(), shooter);
        cinematics.cinematicSkipped.Execute();
        RunFrames(1);
    }
}

TEST_F(DuelSoldierViewTest, TheDuelStandsBothSoldiersUpOnTheStageWhichGoesOnlyWhenAnotherCameraTakesOver)
{
    Agent& killer = Join("Killer", TeamHelper::BLUE, 4);
    Aim(killer);
    SceneObject& body = *killer.actor->sceneObject;
    const auto interactor = New<Quillon::SmartObjectInteractor>();
    interactor->anchorLabels = {"Hand"};
    interactor->anchors = {&SceneObject::Create("Hand", &body)};
    // Arm hangs each weapon under this object, so it has to exist before the first call.
    SceneObject::Create("Back", &body);
    const auto hands = New<Quillon::SmartObjectModule>(interactor);
    killer.AddModule(hands);
    killer.AddModule(New<StuffModule>());
    // The rifle stays on the back in the main slot while the launcher is the one in use. The duel
    // therefore has to swap them, and the check on the hand below could not pass by leaving things
    // as they were.
    const Ref<Quillon::SmartObject> rifle = Arm(killer, WeaponSlot::MAIN, "Rifle");
    hands->Use(Arm(killer, WeaponSlot::ACTIVE, "Launcher"), "Hand");
    const Ref<Quillon::ArchetypeModule> archetype = killer.GetModule<Quillon::ArchetypeModule>();
    // Given only so that its absence after the trigger proves that the duel cleared it.
    archetype->AddTag("BATTLE_RUNNING");
    SceneObject& stage = duel->Owner();

    cinematics.duelSoldierCinematicTriggered.Execute();
    EXPECT_TRUE(duel->IsPlaying());
    EXPECT_EQ(killer.actor->sceneObject->Parent(), stage.Find("One"));
    EXPECT_EQ(victim->actor->sceneObject->Parent(), stage.Find("Two"));
    EXPECT_FALSE(archetype->HasTag("BATTLE_RUNNING")) << "released from its rules, it has no tags";
    EXPECT_EQ(hands->GetCurrentSmartObject(SmartObjectHelper::WEAPON_LAYER), rifle);
    EXPECT_EQ(rifle->actor->Parent(), body.Find("Hand")) << "the main weapon is back in the shooter's hand";
    EXPECT_EQ(Get<CameraModel>().ActiveCameraKind(), CameraKind::SOLDIER_DUEL);
    // Can be taken only once the duel has started, as that is what puts the bullet under the
    // props. Its address is kept to be compared with the one in the second duel.
    SceneObject& bullet = *stage.Find("Props")->Children().at(0);

    ASSERT_TRUE(RunUntil([&] { return !duel->IsPlaying(); }, 10)) << "the duel ends by itself";
    EXPECT_FALSE(stage.Find("One")->IsActiveSelf()) << "the soldiers and the props go at the stop";
    EXPECT_TRUE(stage.Find("DuelCamera")->IsActiveSelf()) << "the stage's camera stays while it is live";
    // Switching to the battle camera is what lets the stage's own camera go. Had it been turned
    // off at the stop, nothing would have been filming until another camera took over.
    GameAccessor::Execute(ActivateCameraCommand{.cameraKind = CameraKind::BATTLE});
    EXPECT_FALSE(stage.Find("DuelCamera")->IsActiveSelf());

    // The killer still holds a rifle of the same family, so the props must again hold one bullet
    // and not two.
    cinematics.duelSoldierCinematicTriggered.Execute();
    EXPECT_EQ(stage.Find("Props")->Children().size(), 1u);
    EXPECT_EQ(stage.Find("Props")->Children().at(0).Get(), &bullet) << "a second duel with a rifle reuses its bullet";
    cinematics.cinematicSkipped.Execute();
    EXPECT_FALSE(duel->IsPlaying());
}

TEST_F(DuelSoldierViewTest, ADuelWhoseAnimationTellsNoEndStopsTheOutroAtOnce)
{
    Aim(Join("Killer", TeamHelper::BLUE, 4));
    // Without an animator nothing can report the end of the animation, so the duel has to stop
    // inside the trigger call. No frame is run before the checks for that reason.
    duel->_animator = nullptr;
    int stops = 0;
    cinematics.duelSoldierCinematicStopped.Bind(Signal<>::Listener::Unowned([&stops] { ++stops; }));
    cinematics.duelSoldierCinematicTriggered.Execute();
    EXPECT_FALSE(duel->IsPlaying());
    EXPECT_EQ(stops, 1);
    // The missing animator is reported exactly once.
    EXPECT_EQ(console.Take("Cannot find any StateMachineWatcher for the duel"), 1);
}

} // namespace
} // namespace Testing
