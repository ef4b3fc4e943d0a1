/*
 * Stages a duel between two soldiers as the battle's outro, and casts it with the last victim and
 * a soldier fit to be shown as the shooter. When the service triggers the duel, the start handler
 * finds the two agents, moves their actors under the duel's roots, poses them, places the props
 * and plays the cinematic state. A state-machine watcher reports when that state has played
 * through; that, a skip or a missing watcher leads to CinematicStop. The camera's root stays on
 * after the stop, until another kind of camera is active. The derived view supplies the casting,
 * posing, props and playing.
 */
#include "game/ui/cinematics/DuelSoldierViews.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/archetypes/Parangon.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponFxModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"

namespace Halberd {

using Quillon::Agent;

namespace {

constexpr char CINEMATIC_LAYER[] = "Cinematic";
constexpr char STATE_CINEMATIC_FULL[] = "Cinematic.Cinematic";
constexpr char STATE_CINEMATIC[] = "Cinematic";
constexpr char TRIGGER_CINEMATIC[] = "Cinematic";
constexpr char TAG_ACTIVE_ABILITY[] = "ACTIVE_ABILITY";
constexpr char TAG_PASSIVE_ABILITY[] = "PASSIVE_ABILITY";
constexpr const char* TAGS_ADDED_TO_STAND[] = {"SLEEP", "IDLE"};
constexpr const char* TAGS_REMOVED_TO_STAND[] = {"KILLED", "DYING", "REVIVE", "HAS_TARGET", "HAS_TARGET_IN_RANGE"};
constexpr const char* PARAMETERS_CLEARED_TO_STAND[] = {"Dead",    "Reload",  "Turn180", "Turn45L",
                                                       "Turn45R", "Turn90L", "Turn90R"};
constexpr char POSE_STAND[] = "Stand";
constexpr char STATE_EMPTY[] = "NulState";
constexpr char STATE_STAND[] = "Unit_Stand";

Engine::Animator* FirstAnimator(const Agent& agent)
{
    const Ref<Quillon::AnimationModule> animation = agent.GetModule<Quillon::AnimationModule>();
    return animation ? animation->GetAnimator(0) : nullptr;
}

SceneObject* ActorObject(const Agent& agent)
{
    return agent.HasBody() ? agent.actor->sceneObject.Get() : nullptr;
}

const WeaponConfig* Weapon(const Agent* agent)
{
    const Ref<WeaponModule> weapon = agent ? agent->GetModule<WeaponModule>() : nullptr;
    return weapon ? weapon->Config().Get() : nullptr;
}

} // namespace

// The duel

void AbstractDuelSoldierView::Describe(TypeBuilder<AbstractDuelSoldierView>& type)
{
    type.Field("duelCameraTemplate", &Self::duelCameraTemplate);
    type.Field("_rootProps", &Self::_rootProps);
    type.Field("_rootCamera", &Self::_rootCamera);
    type.Field("_rootSoldierOne", &Self::_rootSoldierOne);
    type.Field("_rootSoldierTwo", &Self::_rootSoldierTwo);
    type.Field("_animator", &Self::_animator);
    type.Method("SetFloatOnSoldierOne", &Self::SetFloatOnSoldierOne);
    type.Method("SetFloatOnSoldierTwo", &Self::SetFloatOnSoldierTwo);
    type.Method("SetTriggerOnSoldierOne", &Self::SetTriggerOnSoldierOne);
    type.Method("SetTriggerOnSoldierTwo", &Self::SetTriggerOnSoldierTwo);
}

AbstractDuelSoldierView::AbstractDuelSoldierView() = default;

AbstractDuelSoldierView::~AbstractDuelSoldierView() = default;

Agent* AbstractDuelSoldierView::Shooter() const
{
    return _agent1.Get();
}

Agent* AbstractDuelSoldierView::Victim() const
{
    return _agent2.Get();
}

void AbstractDuelSoldierView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battleCinematicService = GetService<BattleCinematicService>();
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    _cameraModel = GetModel<CameraModel>();
    _battleCinematicModel = GetTesselModel<BattleCinematicModel>(this);
    if (_battleCinematicService) {
        _battleCinematicService->duelSoldierCinematicTriggered.SetBound({this, &Self::CinematicStartHandler}, true);
    }
    if (duelCameraTemplate && _rootCamera) {
        SceneObject& camera = Instantiate(*duelCameraTemplate, _rootCamera.Get());
        camera.transform.SetPosition(_rootCamera->transform.Position());
        camera.transform.SetRotation(_rootCamera->transform.Rotation());
    }
}

// Also leaves the watcher and the camera model, since the view can be destroyed in mid-duel or
// while it waits for the camera to change.
void AbstractDuelSoldierView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleCinematicService) {
        _battleCinematicService->duelSoldierCinematicTriggered.Unbind({this, &Self::CinematicStartHandler});
        _battleCinematicService->cinematicSkipped.Unbind({this, &Self::CinematicSkippedHandler});
    }
    UnbindWatcher();
    if (_cameraModel) {
        _cameraModel->onActiveCameraChanged.UnbindAll(this);
    }
}

void AbstractDuelSoldierView::CinematicStartHandler()
{
    // Every living soldier is stopped and loses its ability tags, not only the two who take part.
    if (battleSoldiersModel) {
        for (const Ref<SoldierAgent>& soldier : battleSoldiersModel->AliveSoldierAgents()) {
            if (const Ref<Quillon::ArchetypeModule> archetype = soldier->GetModule<Quillon::ArchetypeModule>()) {
                archetype->RemoveTag(TAG_ACTIVE_ABILITY);
                archetype->RemoveTag(TAG_PASSIVE_ABILITY);
            }
            if (const Ref<Quillon::LocomotionModule> locomotion = soldier->GetModule<Quillon::LocomotionModule>()) {
                locomotion->Stop();
            }
        }
    }
    // Cleared first because FindAgents may return without setting the shooter; the one from an
    // earlier duel would otherwise be staged again.
    _agent1 = nullptr;
    _agent2 = nullptr;
    FindAgents(_agent1, _agent2);
    const int cinematicLayer = Engine::Layer::Named(CINEMATIC_LAYER).index;
    const std::pair<Agent*, Handle<SceneObject>> places[] = {{_agent1.Get(), _rootSoldierOne},
                                                             {_agent2.Get(), _rootSoldierTwo}};
    _soldierOneAnimator = _agent1 ? FirstAnimator(*_agent1) : nullptr;
    _soldierTwoAnimator = _agent2 ? FirstAnimator(*_agent2) : nullptr;
    for (const auto& [agent, root] : places) {
        SceneObject* actor = agent ? ActorObject(*agent) : nullptr;
        if (actor && root) {
            SetRoot(*actor, *root);
            SetLayer(cinematicLayer, *actor);
        }
    }
    // These two roots come on before SetUpSoldier, which plays states on the animators now beneath
    // them. The props and camera roots follow once the props are in place.
    for (const Handle<SceneObject>& root : {_rootSoldierOne, _rootSoldierTwo}) {
        if (root) {
            root->SetActive(true);
        }
    }
    SetUpSoldier(_agent1.Get(), _agent2.Get());
    if (_rootProps) {
        SpawnProps(_agent1.Get(), _agent2.Get(), *_rootProps);
    }
    ActivateAllRoots(true);
    _stateMachineWatcher = _animator ? _animator->GetBehaviour<Quillon::StateMachineWatcher>() : nullptr;
    // Bound before Play, so that entering the cinematic state can't be missed.
    if (_stateMachineWatcher) {
        _stateMachineWatcher->stateEnter.SetBound({this, &Self::AnimatorStateEnterHandler}, true);
    }
    // Must be set before CinematicStop can be reached, as that does nothing while it is false; the
    // missing-watcher branch below relies on it.
    _isPlaying = true;
    Play(Engine::AnimationHash(TRIGGER_CINEMATIC), _agent1.Get(), _agent2.Get());
    _battleCinematicService->cinematicSkipped.SetBound({this, &Self::CinematicSkippedHandler}, true);
    if (!_stateMachineWatcher) {
        // Nothing would tell the duel's end, and the outro would wait for a tap.
        LiveLogger::LogError("Cannot find any StateMachineWatcher for the duel of " + Owner().Name() +
                             ", so the duel ends at once");
        CinematicStop();
    }
}

// Waits for the duel's own state and ignores any other the machine enters. Then it trades the
// enter event for the update event, because the end of the state is read from its progress.
void AbstractDuelSoldierView::AnimatorStateEnterHandler(Engine::Animator&, const Engine::AnimatorStateInfo& state)
{
    if (!state.IsName(STATE_CINEMATIC_FULL)) {
        return;
    }
    _stateMachineWatcher->stateEnter.Unbind({this, &Self::AnimatorStateEnterHandler});
    _stateMachineWatcher->stateUpdate.SetBound({this, &Self::AnimatorStateUpdateHandler}, true);
    _stateMachineWatcher->SetHearingEvery(*this, true);
}

void AbstractDuelSoldierView::AnimatorStateUpdateHandler(Engine::Animator&, const Engine::AnimatorStateInfo& state)
{
    // Normalized time counts plays of the state: 0.98 is still running, 1.0 or more means that it
    // has played through once.
    if (state.normalizedTime < 1) {
        return;
    }
    _stateMachineWatcher->stateUpdate.Unbind({this, &Self::AnimatorStateUpdateHandler});
    _stateMachineWatcher->SetHearingEvery(*this, false);
    CinematicStop();
}

// Hides the props and soldiers at once and leaves the rest to CinematicStop. Clean therefore runs
// with these roots already inactive, whereas at a natural end it runs before they are hidden. The
// camera root isn't touched, since the duel camera may still be the active one.
void AbstractDuelSoldierView::CinematicSkippedHandler()
{
    UnbindWatcher();
    for (const Handle<SceneObject>& root : {_rootProps, _rootSoldierOne, _rootSoldierTwo}) {
        if (root) {
            root->SetActive(false);
        }
    }
    CinematicStop();
}

// Ends the duel once, whether the state has played through, a skip came or no watcher was found.
// The flag is cleared before anything is notified, so a call that comes back here from the model
// or the service returns at once.
void AbstractDuelSoldierView::CinematicStop()
{
    if (!_isPlaying) {
        return;
    }
    _isPlaying = false;
    if (_battleCinematicModel) {
        _battleCinematicModel->SetCurrentBattleCinematicStop();
    }
    _battleCinematicService->cinematicSkipped.Unbind({this, &Self::CinematicSkippedHandler});
    _battleCinematicService->StopOutroCinematic();
    if (_animator) {
        _animator->SetTrigger(TRIGGER_CINEMATIC);
    }
    Clean(_agent1.Get(), _agent2.Get());
    UnbindWatcher();
    for (const Handle<SceneObject>& root : {_rootProps, _rootSoldierOne, _rootSoldierTwo}) {
        if (root) {
            root->SetActive(false);
        }
    }
    // The camera root must outlast the duel camera, so it goes off only in CameraChangedHandler.
    // Unbinding first keeps a single binding if an earlier wait is still open.
    if (_cameraModel) {
        _isWaitingForCamera = true;
        _cameraModel->onActiveCameraChanged.UnbindAll(this);
        _cameraModel->onActiveCameraChanged.Bind({this, &Self::CameraChangedHandler});
    }
}

// Camera changes that still leave the duel camera active are passed over. The first one that
// doesn't ends the wait and turns off all four roots.
void AbstractDuelSoldierView::CameraChangedHandler(Engine::Camera*)
{
    if (_cameraModel->IsActiveCamera(CameraKind::SOLDIER_DUEL)) {
        return;
    }
    _cameraModel->onActiveCameraChanged.UnbindAll(this);
    _isWaitingForCamera = false;
    ActivateAllRoots(false);
}

// Drops both handlers without asking which phase the duel is in, and does nothing without a
// watcher. After a skip it runs twice, here and again through CinematicStop.
void AbstractDuelSoldierView::UnbindWatcher()
{
    if (_stateMachineWatcher) {
        _stateMachineWatcher->stateEnter.Unbind({this, &Self::AnimatorStateEnterHandler});
        _stateMachineWatcher->stateUpdate.Unbind({this, &Self::AnimatorStateUpdateHandler});
        _stateMachineWatcher->SetHearingEvery(*this, false);
    }
}

void AbstractDuelSoldierView::SetRoot(SceneObject& object, SceneObject& root)
{
    object.SetParent(&root);
    object.transform.SetLocalPosition(Math::ZERO);
    object.transform.SetLocalRotation(Math::IDENTITY);
}

// Changes only objects that own a renderer; the others beneath the object keep their layer.
void AbstractDuelSoldierView::SetLayer(int layer, SceneObject& object)
{
    for (Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        renderer->Owner().layer = layer;
    }
}

void AbstractDuelSoldierView::ActivateAllRoots(bool active)
{
    for (const Handle<SceneObject>& root : {_rootCamera, _rootProps, _rootSoldierOne, _rootSoldierTwo}) {
        if (root) {
            root->SetActive(active);
        }
    }
}

// The event's string names the animator parameter; its float is the value and goes unused for a
// trigger. A soldier who wasn't found has no animator, and the event is dropped.
void AbstractDuelSoldierView::SetOnSoldier(Engine::Animator* animator, const Engine::AnimationEvent& event,
                                           bool isTrigger)
{
    if (!animator) {
        return;
    }
    if (isTrigger) {
        animator->SetTrigger(event.stringParameter);
    } else {
        animator->SetFloat(event.stringParameter, event.floatParameter);
    }
}

void AbstractDuelSoldierView::SetFloatOnSoldierOne(const Engine::AnimationEvent& event)
{
    SetOnSoldier(_soldierOneAnimator.Get(), event, false);
}

void AbstractDuelSoldierView::SetFloatOnSoldierTwo(const Engine::AnimationEvent& event)
{
    SetOnSoldier(_soldierTwoAnimator.Get(), event, false);
}

void AbstractDuelSoldierView::SetTriggerOnSoldierOne(const Engine::AnimationEvent& event)
{
    SetOnSoldier(_soldierOneAnimator.Get(), event, true);
}

void AbstractDuelSoldierView::SetTriggerOnSoldierTwo(const Engine::AnimationEvent& event)
{
    SetOnSoldier(_soldierTwoAnimator.Get(), event, true);
}

// The last enemy's death

void LastEnemyDeathDuelSoldierView::Describe(TypeBuilder<LastEnemyDeathDuelSoldierView>& type)
{
    type.Field("bulletTemplateAR", &Self::bulletTemplateAR);
}

LastEnemyDeathDuelSoldierView::LastEnemyDeathDuelSoldierView() = default;

LastEnemyDeathDuelSoldierView::~LastEnemyDeathDuelSoldierView() = default;

// Decides who may be staged as the shooter: the agent must be alive, not stunned and not armed
// with a weapon of the SG family. It also may not share the victim's soldier id, so that two
// copies of one soldier aren't paired. What is unknown doesn't count against it: no weapon, no
// status module or no configuration on either side passes, but a missing health module fails.
bool LastEnemyDeathDuelSoldierView::IsValideShooter(const Agent* agent, const Agent& deadAgent)
{
    if (!agent) {
        return false;
    }
    const Ref<HealthModule> health = agent->GetModule<HealthModule>();
    if (!health || !health->IsAlive()) {
        return false;
    }
    const WeaponConfig* weapon = Weapon(agent);
    if (weapon && weapon->Family() == WeaponFamily::SG) {
        return false;
    }
    if (const Ref<StatusModule> status = agent->GetModule<StatusModule>(); status && status->Stunned()) {
        return false;
    }
    const Ref<SoldierConfig> own = BattleHelper::GetBlackboardSoldierConfig(*agent);
    const Ref<SoldierConfig> dead = BattleHelper::GetBlackboardSoldierConfig(deadAgent);
    return !own || !dead || own->id != dead->id;
}

// Takes the first valid shooter in the team's own order. Null if the world or the team can't be
// found, or if nobody in it qualifies.
Ref<Agent> LastEnemyDeathDuelSoldierView::GetFirsValidAgentInTeam(const std::string& teamName,
                                                                  const Agent& deadAgent) const
{
    const Quillon::Environment* world = deadAgent.GetEnvironment().Get();
    const Ref<Quillon::Team> team = world ? world->GetTeamByName(teamName) : nullptr;
    if (!team) {
        return nullptr;
    }
    for (const Ref<Agent>& agent : team->Agents()) {
        if (IsValideShooter(agent.Get(), deadAgent)) {
            return agent;
        }
    }
    return nullptr;
}

// Casts the last victim as agent2, then looks for agent1: first the last agent in the set that
// targets the victim, or the parent of a deployed one, then the first valid member of another
// team. agent1 can end up null, and without a victim it isn't set at all.
void LastEnemyDeathDuelSoldierView::FindAgents(Ref<Agent>& agent1, Ref<Agent>& agent2)
{
    const Ref<SoldierAgent> victim = battleSoldiersModel ? battleSoldiersModel->lastVictim : nullptr;
    agent2 = victim ? victim->quilAgent : nullptr;
    if (!agent2) {
        return;
    }
    const Ref<HealthModule> health = agent2->GetModule<HealthModule>();
    const Ref<Quillon::AgentSet> targeting = health ? health->TargetedByAgentSet() : nullptr;
    if (targeting && !targeting->Agents().empty()) {
        agent1 = targeting->Agents().back();
        if (agent1 && agent1->jobName == JobHelper::DEPLOYED) {
            const Ref<FamilyModule> family = agent1->GetModule<FamilyModule>();
            const Ref<Agent> parent = family ? family->Parent().Lock() : nullptr;
            // A deployed agent isn't cast as it stands. If its parent isn't valid either, its team
            // is searched, and that result is final even when null.
            agent1 =
                IsValideShooter(parent.Get(), *agent2) ? parent : GetFirsValidAgentInTeam(agent1->teamName, *agent2);
            return;
        }
        if (IsValideShooter(agent1.Get(), *agent2)) {
            return;
        }
    }
    // A rejected candidate may still be held here and would be staged if there were no world.
    agent1 = nullptr;
    const Quillon::Environment* world = agent2->GetEnvironment().Get();
    if (!world) {
        return;
    }
    // Only the first team whose name differs from the victim's is searched: with teams A, B and C
    // and a victim in A, B is tried and C isn't, even if B has nobody valid.
    for (const Ref<Quillon::Team>& team : world->Teams()) {
        if (team->name != agent2->teamName) {
            agent1 = GetFirsValidAgentInTeam(team->name, *agent2);
            return;
        }
    }
}

void LastEnemyDeathDuelSoldierView::SetUpSoldier(Agent* agent1, Agent* agent2)
{
    for (Agent* agent : {agent1, agent2}) {
        if (!agent) {
            continue;
        }
        if (const Ref<SoldierAnimationModule> animation = agent->GetModule<SoldierAnimationModule>()) {
            animation->StopLookAtSystem(true);
        }
        StandUpSoldier(*agent);
    }
    if (agent2) {
        if (const Ref<SoldierAnimationModule> animation = agent2->GetModule<SoldierAnimationModule>()) {
            animation->OverrideDeathAnimations();
        }
    }
}

// Takes a soldier out of the battle and into a neutral standing pose, whether it was fighting or
// already dead. Each module is optional and skipped if absent. The archetype, behaviour, weapon
// effects and health are left paused when this returns.
void LastEnemyDeathDuelSoldierView::StandUpSoldier(Agent& agent)
{
    if (const Ref<Quillon::AnimationModule> animation = agent.GetModule<Quillon::AnimationModule>()) {
        animation->SwitchPose(POSE_STAND);
    }
    if (const Ref<Quillon::ArchetypeModule> archetype = agent.GetModule<Quillon::ArchetypeModule>()) {
        for (const char* tag : TAGS_ADDED_TO_STAND) {
            archetype->AddTag(tag);
        }
        for (const char* tag : TAGS_REMOVED_TO_STAND) {
            archetype->RemoveTag(tag);
        }
        archetype->Pause();
        const Ref<Quillon::Parangon> parangon = archetype->GetParangon();
        parangon->ReleaseAgent(agent);
    }
    if (const Ref<Quillon::BehaviourModule> behaviour = agent.GetModule<Quillon::BehaviourModule>()) {
        behaviour->Pause();
    }
    if (const Ref<WeaponModule> weapon = agent.GetModule<WeaponModule>()) {
        weapon->StopShooting();
    }
    if (const Ref<WeaponFxModule> weaponFx = agent.GetModule<WeaponFxModule>()) {
        weaponFx->Pause();
        weaponFx->Reset();
    }
    if (const Ref<StuffModule> stuff = agent.GetModule<StuffModule>();
        stuff && !stuff->GetStuffs(WeaponSlot::MAIN).empty()) {
        const Ref<Quillon::SmartObject> mainWeapon = stuff->GetStuffs(WeaponSlot::MAIN).front();
        const Ref<Quillon::SmartObjectModule> objects = agent.GetModule<Quillon::SmartObjectModule>();
        // Back in the hand, in place of an ability's weapon.
        if (mainWeapon && objects) {
            objects->Use(mainWeapon, mainWeapon->data->Get<std::string>(BlackboardHelper::ANCHOR, std::string()));
        }
        // The layer is set here as well because the start handler set it on the actor before this
        // weapon was put back in the hand.
        if (mainWeapon && mainWeapon->actor) {
            mainWeapon->actor->SetActive(true);
            SetLayer(Engine::Layer::Named(CINEMATIC_LAYER).index, *mainWeapon->actor);
        }
    }
    if (const Ref<TargetModule> target = agent.GetModule<TargetModule>()) {
        target->SetTargetAgent(nullptr);
    }
    if (const Ref<Quillon::LocomotionModule> locomotion = agent.GetModule<Quillon::LocomotionModule>()) {
        locomotion->Stop();
        locomotion->ToggleMoveLookingAt(nullptr);
    }
    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->Pause();
        health->Reset();
    }
    Engine::Animator* animator = FirstAnimator(agent);
    if (!animator) {
        return;
    }
    // Starts at 1 to leave the table's first entry alone; the stand state is played on layer 0
    // below. An animator may have fewer layers than the table lists: with three layers, indexes up
    // to 2 are accepted and 3 is skipped.
    for (size_t i = 1; i < LAYER_INDEXES.size(); ++i) {
        if (LAYER_INDEXES[i] < animator->LayerCount()) {
            animator->Play(STATE_EMPTY, LAYER_INDEXES[i], 0.0f);
        }
    }
    for (const char* parameter : PARAMETERS_CLEARED_TO_STAND) {
        animator->SetBool(parameter, false);
    }
    animator->Play(STATE_STAND, 0, 0.0f);
    // Advances the animator by one second at once, so that the stand state and the cleared
    // parameters take effect now and not at its next regular update.
    animator->Update(1);
}

// Keeps one bullet per weapon family and creates it on first use, so a second duel with the same
// family reuses it. The same template serves whatever the family, and a missing weapon counts as
// AR. Without a template a new family gets no bullet, and Play then leaves out the particles.
void LastEnemyDeathDuelSoldierView::SpawnProps(Agent* agent1, Agent*, SceneObject& rootProps)
{
    const WeaponConfig* weapon = Weapon(agent1);
    const WeaponFamily key = weapon ? weapon->Family() : WeaponFamily::AR;
    if (!_weaponEnumToBullet.GetOr(key, nullptr) && bulletTemplateAR) {
        SceneObject& bullet = Instantiate(*bulletTemplateAR, &rootProps);
        SetRoot(bullet, rootProps);
        _weaponEnumToBullet.Set(key, &bullet);
    }
    _bullet = _weaponEnumToBullet.GetOr(key, nullptr);
    if (_bullet) {
        _bullet->SetActive(true);
    }
}

// Starts the state directly at START_TIME, a fraction of its length, and ignores the trigger and
// the agents it is given.
void LastEnemyDeathDuelSoldierView::Play(int, Agent*, Agent*)
{
    if (!_animator) {
        return;
    }
    _animator->Play(STATE_CINEMATIC, 0, START_TIME);
    const float length = _animator->GetCurrentState(0).length;
    if (!_bullet) {
        return;
    }
    for (Engine::ParticleSystem* particles : _bullet->GetComponentsInChildren<Engine::ParticleSystem>()) {
        // The bullet's particles are run ahead by the part of the state that was skipped, to keep
        // them in step with the animation: for a state of 4 s and a start fraction of 0.25 that
        // would be 1 s.
        particles->Simulate(length * START_TIME, Engine::ChildSystems::INCLUDE);
        particles->Play(Engine::ChildSystems::INCLUDE);
    }
}

} // namespace Halberd
