/*
 * Stages the squad's intro on the battle arena. When the battle cinematic service announces one,
 * the view builds the props of that cinematic, seats the blue team's bodies on the props' spawn
 * points, hides the red team and pushes the fog back. A watcher on the vehicle's animator then
 * reports its progress, and an IntroCinematicCommand goes out once the clip has played through.
 * The service's stop signal undoes the staging of soldiers, props and fog. Props are built once
 * per cinematic key and afterwards switched on and off, while positions saved per agent id carry
 * the soldiers' places from launch to stop.
 */
#include "game/ui/cinematics/SoldierIntroCinematicView.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "base/Error.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/RenderSettings.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameParts.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/services/cinematic/IntroCinematicCommand.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/cinematics/CinematicClipLibraries.h"
#include "game/data/rendering/RenderConfig.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/animation/MorphologyHelper.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/presentation/rendering/RenderSettingsModel.h"
#include "game/ui/cinematics/CinematicProps.h"

namespace Halberd {

using Quillon::Agent;

namespace {

constexpr char STATE_IDLE[] = "Idle";
// Layer-qualified name: its hash tells the watcher which state to listen for, and
// VehiculeStateUpdate compares against the same name, so both uses have to change together.
constexpr char STATE_VEHICLE_CINEMATIC[] = "Cinematic.Cinematic";
// Fired on the props' animators and on the soldiers' animation modules alike, so both sets of
// controllers depend on this name.
constexpr char TRIGGER_CINEMATIC[] = "Cinematic";
constexpr char STATE_STAND_FULL[] = "Main Layer Stances.Unit_Stand";
constexpr char STATE_STAND[] = "Unit_Stand";

// Null when the agent has no animation module, so callers test the result.
Engine::Animator* FirstAnimator(const Agent& agent)
{
    const Ref<Quillon::AnimationModule> animation = agent.GetModule<Quillon::AnimationModule>();
    return animation ? animation->GetAnimator(0) : nullptr;
}

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The idle and action index lists of the library for a soldier's body; none for a body that has none.
std::pair<const std::vector<int>*, const std::vector<int>*> ClipLists(const CinematicAnimationClipLibrary& library,
                                                                      const SoldierConfig& soldier)
{
    // The pointers aim into the library's own vectors and hold only as long as it does;
    // CinematicSelectedHandler keeps its Ref until the soldiers are placed.
    if (soldier.morphology == MorphologyHelper::MAN_STD) {
        return {&library.manStdAnimationIdleIndexes, &library.manStdAnimationIndexes};
    }
    if (soldier.morphology == MorphologyHelper::FEM_STD) {
        return {&library.femStdAnimationIdleIndexes, &library.femStdAnimationIndexes};
    }
    if (soldier.morphology == MorphologyHelper::MAN_HVY) {
        if (soldier.weaponFamily == WeaponFamily::SHD) {
            return {&library.manHvyShdAnimationIdleIndexes, &library.manHvyShdAnimationIndexes};
        }
        return {&library.manHvyAnimationIdleIndexes, &library.manHvyAnimationIndexes};
    }
    // Null lists make PlaceSoldiers resolve every clip index to -1, so such a soldier gets no
    // cinematic clips but is still placed and triggered.
    return {nullptr, nullptr};
}

} // namespace

void SoldierIntroCinematicView::Describe(TypeBuilder<SoldierIntroCinematicView>& type)
{
    type.Field("_cinematicRoot", &Self::_cinematicRoot);
}

SoldierIntroCinematicView::SoldierIntroCinematicView() = default;

SoldierIntroCinematicView::~SoldierIntroCinematicView() = default;

void SoldierIntroCinematicView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _arenaConfigModel = GetModel<ArenaConfigModel>();
    _renderSettingsModel = GetTesselModel<RenderSettingsModel>(this);
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    _battleCinematicService = GetService<BattleCinematicService>();
    // Only the launch signal is bound here. The stop signal is bound by a launch and released by
    // StopCinematic, so a stop with nothing staged does not reach this view.
    if (_battleCinematicService) {
        _battleCinematicService->soldiersIntroCinematicTriggered.SetBound({this, &Self::CinematicSelectedHandler},
                                                                          true);
    }
}

void SoldierIntroCinematicView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleCinematicService) {
        _battleCinematicService->soldiersIntroCinematicTriggered.Unbind({this, &Self::CinematicSelectedHandler});
        _battleCinematicService->soldiersIntroCinematicStopped.Unbind({this, &Self::StopCinematic});
    }
    // Set only between a launch and its stop: the view may be destroyed in mid-intro, and the
    // watcher would otherwise keep a callback to it.
    if (_mainStateMachineWatcher) {
        _mainStateMachineWatcher->stateUpdate.Unbind({this, &Self::VehiculeStateUpdate});
        _mainStateMachineWatcher->SetHearing(*this, AnimationName(STATE_VEHICLE_CINEMATIC).hash, false);
    }
}

// The team that rides the props. Without the model the list is empty and the loops over it do
// nothing.
std::vector<Ref<SoldierAgent>> SoldierIntroCinematicView::GetCinematicSoldiers() const
{
    return battleSoldiersModel ? battleSoldiersModel->BlueTeam() : std::vector<Ref<SoldierAgent>>{};
}

std::vector<Ref<SoldierAgent>> SoldierIntroCinematicView::GetNonCinematicSoldiers() const
{
    return battleSoldiersModel ? battleSoldiersModel->RedTeam() : std::vector<Ref<SoldierAgent>>{};
}

// Asked both before the fog is pushed back and before it is restored, so the fog is left alone
// under a config without a visual setting.
bool SoldierIntroCinematicView::HasVisualSetting() const
{
    const Ref<RenderConfig> current = _renderSettingsModel ? _renderSettingsModel->CurrentConfig() : nullptr;
    return current && current->visualSetting;
}

// Appends rather than replaces, so vehicles add up in the order they are created: with two
// vehicles of four spawn points each, index 5 is the second place of the second vehicle.
void SoldierIntroCinematicView::GetAgentRootPositions(SceneObject& prop, std::vector<Handle<SceneObject>>& roots)
{
    if (const CinematicPropsBehaviour* props = prop.GetComponent<CinematicPropsBehaviour>()) {
        roots.insert(roots.end(), props->agentSpawns.begin(), props->agentSpawns.end());
    }
}

void SoldierIntroCinematicView::CinematicSelectedHandler(const ArenaCinematicInfo& info)
{
    // Done at every launch: animated props are children of this root, so those built earlier
    // follow a new offset or flip too.
    if (_cinematicRoot) {
        _cinematicRoot->transform.SetLocalPosition(info.offset);
        _cinematicRoot->transform.SetLocalEulerAngles(info.flip ? EULER_FLIP : EULER_ZERO);
    }
    const CinematicConfig* config =
        _arenaConfigModel ? _arenaConfigModel->cinematicsById.Find(info.cinematicKey) : nullptr;
    if (!config) {
        // Nothing to show: the intro ends at once rather than wait for a vehicle that never comes.
        LiveLogger::LogError("No cinematic " + std::to_string(info.cinematicKey) + " for the squad's intro");
        EndIntroAtOnce();
        return;
    }
    // May be null; PlaceSoldiers then skips the clip override and stages the soldiers with the
    // animations they have.
    const Ref<CinematicAnimationClipLibrary> library =
        Assets().Load<CinematicAnimationClipLibrary>(ANIMATION_CONFIG_FOLDER + config->soldierAnimation);
    const uint32_t key = info.cinematicKey;
    // Without this record a second launch would append another set of props and spawn points to
    // the lists already stored under the key.
    if (std::find(_cinematicLaunched.begin(), _cinematicLaunched.end(), key) == _cinematicLaunched.end()) {
        CreateProps(key, *config);
        _cinematicLaunched.push_back(key);
    }
    // Looked up at every launch, so that a second one is followed like the first.
    _mainStateMachineWatcher = _cinematicKeyToVehicleWatcher.GetOr(key, nullptr);
    if (_mainStateMachineWatcher) {
        _mainStateMachineWatcher->stateUpdate.SetBound({this, &Self::VehiculeStateUpdate}, true);
        _mainStateMachineWatcher->SetHearing(*this, AnimationName(STATE_VEHICLE_CINEMATIC).hash, true);
    }
    // CreateProps adds an entry under the key even when the config names no props, so this lookup
    // and the one below find a list, possibly empty.
    for (const Handle<SceneObject>& prop : _cinematicKeyToAnimatedSceneObject.At(key)) {
        if (!prop) {
            continue;
        }
        prop->SetActive(true);
        if (Engine::Animator* animator = prop->GetComponent<Engine::Animator>()) {
            // A reused prop is put back to the start of its idle state and stepped before the
            // trigger, so that each launch begins from the same pose.
            animator->Play(STATE_IDLE, 0, 0.0f);
            animator->Update(1);
            animator->SetTrigger(TRIGGER_CINEMATIC);
        }
    }
    for (const Handle<SceneObject>& prop : _cinematicKeyToStaticSceneObject.At(key)) {
        if (prop) {
            prop->SetActive(true);
        }
    }
    // Must follow the placing of the root and the creation of the props, because the soldiers'
    // world positions are read once they hang on the spawn points.
    PlaceSoldiers(key, library.Get());
    for (const Ref<SoldierAgent>& soldier : GetNonCinematicSoldiers()) {
        const Ref<Agent>& agent = soldier->quilAgent;
        if (agent && agent->HasBody()) {
            // Only the renderers are switched off; the agents' scene objects stay active.
            for (Engine::Renderer* renderer : agent->actor->sceneObject->GetComponentsInChildren<Engine::Renderer>()) {
                renderer->SetEnabled(false);
            }
        }
    }
    // The distance is saved before the addition, which is relative: if the fog ended at 80, then
    // 80 is what StopCinematic puts back.
    if (HasVisualSetting()) {
        Engine::RenderSettings& settings = Engine::RenderSettings::Current();
        _originalFogDist = settings.fogEndDistance;
        settings.fogEndDistance += FOG_DIST_ADDED_DURING_CINEMATIC;
    }
    _isPlaying = true;
    // Bound before the watcher check below, so that a stop raised in answer to EndIntroAtOnce
    // still finds StopCinematic listening.
    _battleCinematicService->soldiersIntroCinematicStopped.SetBound({this, &Self::StopCinematic}, true);
    // Without a watcher VehiculeStateUpdate would never run, and no command would report the end
    // of the clip.
    if (!_mainStateMachineWatcher) {
        LiveLogger::LogError("Cannot find any StateMachineWatcher for cinematic " + config->configId +
                                 ", cinematic is interupted",
                             InvalidOperationError("Cinematic configuration error"));
        EndIntroAtOnce();
    }
}

// Reports a progress of 1, the value at which VehiculeStateUpdate takes a clip as played through.
// It undoes no staging itself; that stays with StopCinematic.
void SoldierIntroCinematicView::EndIntroAtOnce()
{
    IntroCinematicCommand command;
    command.normalizedProgressionTime = 1;
    Dispatch(command);
}

void SoldierIntroCinematicView::CreateProps(uint32_t key, const CinematicConfig& config)
{
    std::vector<Handle<SceneObject>>& animated = _cinematicKeyToAnimatedSceneObject.GetOrAdd(key);
    std::vector<Handle<SceneObject>>& roots = _cinematicKeyToAgentRoots.GetOrAdd(key);
    // k counts config entries, not created props, so the vehicle indexes still match when a
    // template is missing: with three paths, the second missing and vehicle index 2, the third
    // prop is still recognised although it is second in the list.
    for (int k = 0; k < static_cast<int>(config.animatedPropsPath.size()); ++k) {
        const Ref<Engine::Template> original =
            Assets().Load<Engine::Template>(TEMPLATES_FOLDER + config.animatedPropsPath[k]);
        if (!original) {
            LiveLogger::LogWarning("No cinematic prop at " + std::string(TEMPLATES_FOLDER) +
                                   config.animatedPropsPath[k]);
            continue;
        }
        SceneObject& prop = Instantiate(*original, _cinematicRoot.Get());
        prop.transform.SetLocalPosition(Math::ZERO);
        prop.transform.SetLocalRotation(Math::IDENTITY);
        animated.emplace_back(&prop);
        if (!Contains(config.animatedVehiculeIndexes, k)) {
            continue;
        }
        const Engine::Animator* animator = prop.GetComponent<Engine::Animator>();
        // One watcher is kept per key, so with several animated vehicles the last in config order
        // is the one followed, while the spawn points of all of them are gathered.
        _cinematicKeyToVehicleWatcher.Set(key,
                                          animator ? animator->GetBehaviour<Quillon::StateMachineWatcher>() : nullptr);
        GetAgentRootPositions(prop, roots);
    }
    std::vector<Handle<SceneObject>>& still = _cinematicKeyToStaticSceneObject.GetOrAdd(key);
    for (int k = 0; k < static_cast<int>(config.staticPropsPath.size()); ++k) {
        const Ref<Engine::Template> original =
            Assets().Load<Engine::Template>(TEMPLATES_FOLDER + config.staticPropsPath[k]);
        if (!original) {
            LiveLogger::LogWarning("No cinematic prop at " + std::string(TEMPLATES_FOLDER) + config.staticPropsPath[k]);
            continue;
        }
        // No parent and a world position of zero: unlike the animated props, static ones ignore
        // the root's offset and flip.
        SceneObject& prop = Instantiate(*original, nullptr);
        prop.transform.SetPosition(Math::ZERO);
        prop.transform.SetRotation(Math::IDENTITY);
        still.emplace_back(&prop);
        // A static vehicle adds spawn points, after those of the animated ones, but no watcher; a
        // cinematic with static vehicles alone is therefore ended at once by the launch.
        if (Contains(config.staticVehiculeIndexes, k)) {
            LiveLogger::LogWarning("Found a static vehicule on cinematic " + config.configId);
            GetAgentRootPositions(prop, roots);
        }
    }
}

void SoldierIntroCinematicView::PlaceSoldiers(uint32_t key, const CinematicAnimationClipLibrary* library)
{
    const std::vector<Handle<SceneObject>>& roots = _cinematicKeyToAgentRoots.At(key);
    const std::vector<Ref<SoldierAgent>> soldiers = GetCinematicSoldiers();
    // The index in the team picks both the spawn point and the clips. A soldier without a body
    // leaves its place empty instead of shifting the others: if soldier 1 is skipped, soldier 2
    // still takes roots[2].
    for (int i = 0; i < static_cast<int>(soldiers.size()); ++i) {
        const Ref<Agent>& agent = soldiers[i]->quilAgent;
        if (!agent || !agent->HasBody()) {
            continue;
        }
        const Ref<SoldierConfig> config = BattleHelper::GetBlackboardSoldierConfig(*agent);
        const Ref<Quillon::AnimationModule> animation = agent->GetModule<Quillon::AnimationModule>();
        if (library && config && animation) {
            const auto [idle, action] = ClipLists(*library, *config);
            std::vector<std::string> names;
            std::vector<Ref<Engine::AnimationClip>> clips;
            for (const std::vector<int>* list : {idle, action}) {
                // With an idle list of {4, 7}, soldier 1 gets clip 7, while soldier 2 is past the
                // end and gets -1, which the range check below drops.
                const int clipIndex = list && i < static_cast<int>(list->size()) ? (*list)[i] : -1;
                if (clipIndex >= 0 && clipIndex < static_cast<int>(library->animationClips.size())) {
                    // Name and clip are pushed together, so the two vectors keep the same length
                    // and match entry by entry.
                    names.emplace_back(CINEMATIC_ANIMATIONS[names.size()]);
                    clips.push_back(library->animationClips[clipIndex]);
                }
            }
            animation->OverrideAnimations(0, names, clips);
        }
        SceneObject& actor = *agent->actor->sceneObject;
        // Saved before the reparenting moves the body; StopCinematic reads it to send the soldier
        // back.
        _agentIdToDeployPosition.Set(agent->id, actor.transform.Position());
        // Fewer spawn points than soldiers: the others wait on their deployment places.
        if (i < static_cast<int>(roots.size()) && roots[i]) {
            // Parenting makes the body ride along with the prop's animation, and the zeroed local
            // transform sets it exactly on the spawn point.
            actor.SetParent(roots[i].Get());
            actor.transform.SetLocalPosition(Math::ZERO);
            actor.transform.SetLocalRotation(Math::IDENTITY);
            // The agent's own position is kept apart from the scene object's, so it has to be
            // brought in line after the move, as StopCinematic does on the way back.
            agent->actor->position = actor.transform.Position();
        } else {
            LiveLogger::LogWarning(agent->Name() + " has no spawn point in the intro and waits on its place");
        }
        Engine::Animator* animator = FirstAnimator(*agent);
        if (animator) {
            // Being in another state only earns a warning, since the Play below forces the stand
            // anyway.
            if (!animator->GetCurrentState(0).IsName(STATE_STAND_FULL)) {
                LiveLogger::LogWarning(agent->Name() + " is not in stand before start cinematic");
            }
            animator->Play(STATE_STAND, 0, 0.0f);
        }
        // Fired after the stand state is forced, so the cinematic starts from there.
        if (animation) {
            animation->Trigger(TRIGGER_CINEMATIC);
        }
    }
}

void SoldierIntroCinematicView::VehiculeStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo)
{
    // Normalized time counts passes through the clip: 0.98 returns here, 1.02 goes on.
    if (!stateInfo.IsName(STATE_VEHICLE_CINEMATIC) || stateInfo.normalizedTime < 1) {
        return;
    }
    // Released before dispatching, because later updates past the end would pass the same test and
    // send the command again. The pointer itself stays set until StopCinematic.
    _mainStateMachineWatcher->stateUpdate.Unbind({this, &Self::VehiculeStateUpdate});
    _mainStateMachineWatcher->SetHearing(*this, AnimationName(STATE_VEHICLE_CINEMATIC).hash, false);
    IntroCinematicCommand command;
    command.normalizedProgressionTime = stateInfo.normalizedTime;
    Dispatch(command);
}

// The key selects which props to hide; the soldiers are found through the team and their saved
// positions.
void SoldierIntroCinematicView::StopCinematic(uint32_t cinematicKey)
{
    _battleCinematicService->soldiersIntroCinematicStopped.Unbind({this, &Self::StopCinematic});
    for (const Ref<SoldierAgent>& soldier : GetCinematicSoldiers()) {
        const Ref<Agent>& agent = soldier->quilAgent;
        if (!agent || !agent->HasBody()) {
            continue;
        }
        SceneObject& actor = *agent->actor->sceneObject;
        // Detached before the props are deactivated below, since a child goes inactive along with
        // its parent.
        actor.SetParent(nullptr);
        // An agent with no saved position, such as one that had no body at launch, stays where it
        // is.
        if (const Vector3* deployed = _agentIdToDeployPosition.Find(agent->id)) {
            actor.transform.SetPosition(*deployed);
            agent->actor->position = *deployed;
        }
        if (const Ref<Quillon::AnimationModule> animation = agent->GetModule<Quillon::AnimationModule>()) {
            animation->Trigger(TRIGGER_CINEMATIC);
        }
        if (Engine::Animator* animator = FirstAnimator(*agent)) {
            animator->Update(1);
        }
    }
    // Find rather than At, so a key that was never launched simply hides nothing.
    if (const std::vector<Handle<SceneObject>>* animated = _cinematicKeyToAnimatedSceneObject.Find(cinematicKey)) {
        for (const Handle<SceneObject>& prop : *animated) {
            if (!prop) {
                continue;
            }
            if (Engine::Animator* animator = prop->GetComponent<Engine::Animator>()) {
                // Rewound while the prop is still active, before it is switched off.
                animator->Play(STATE_IDLE, 0, 0.0f);
            }
            prop->SetActive(false);
        }
    }
    if (const std::vector<Handle<SceneObject>>* still = _cinematicKeyToStaticSceneObject.Find(cinematicKey)) {
        for (const Handle<SceneObject>& prop : *still) {
            if (prop) {
                prop->SetActive(false);
            }
        }
    }
    if (HasVisualSetting()) {
        Engine::RenderSettings::Current().fogEndDistance = _originalFogDist;
    }
    // Matters when the intro is cut short: the clip has not reached its end, so
    // VehiculeStateUpdate has not yet released the watcher.
    if (_mainStateMachineWatcher) {
        _mainStateMachineWatcher->stateUpdate.Unbind({this, &Self::VehiculeStateUpdate});
        _mainStateMachineWatcher->SetHearing(*this, AnimationName(STATE_VEHICLE_CINEMATIC).hash, false);
    }
    _mainStateMachineWatcher = nullptr;
    _isPlaying = false;
}

} // namespace Halberd
