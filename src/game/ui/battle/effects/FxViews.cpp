/*
 * Ties scene effects to the AI world of layer 0 and to the battle. A view binds at once if the
 * world exists, or else waits for the manager's environmentAdded event; it then plays its effects
 * through one collection, which is made as soon as the world offers the effect service. The HB
 * layer adds soldier and battle-state callbacks on top of that binding. The last two classes drive
 * particles directly, one with the world's pause and resume events, the other on the calls of
 * whoever holds it.
 */
#include "game/ui/battle/effects/FxViews.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/InGameFxCollection.h"
#include "game/data/battle/BattleModel.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/ui/battle/effects/ParticleSystemFxComponents.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::Environment;
using Quillon::EnvironmentManager;

// OnEnvironmentAdded is virtual, so this call also runs a subclass's binding. HB_AbstractFxView
// calls this method before it fetches its battle model, so when the world already exists that
// binding runs with _battleModel still null and must not need it.
void AbstractFxView::Initialize()
{
    if (EnvironmentManager::Instance().GetEnvironment(0)) {
        OnEnvironmentAdded(0);
        return;
    }
    _isEnvironmentAwaited = true;
    EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
}

void AbstractFxView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    if (_isEnvironmentAwaited) {
        worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
        _isEnvironmentAwaited = false;
    }
    const Ref<Environment> world = worlds.GetEnvironment(layerId);
    if (!world) {
        return;
    }
    // Set before BindService, which looks for the service in this world.
    _environment = world;
    BindService();
}

bool AbstractFxView::BindService()
{
    // The collection is made once and then kept, so later calls end here.
    if (_fxCollection) {
        return true;
    }
    // The battle's effect service belongs to its world, and may come after it.
    if (_environment) {
        _fxService = EnvironmentExtension::GetService<HB_FxService>(*_environment);
    }
    // Without the service nothing is made and the result is false; each later play request comes
    // through here and tries again.
    if (_fxService) {
        _fxCollection = New<InGameFxCollection>(_fxService, _environment);
    }
    return _fxCollection != nullptr;
}

void AbstractFxView::PlayInGameFxBehaviour(const std::string& fxPath, Agent* sourceAgent, Agent* targetAgent,
                                           float lifetime, std::optional<Vector3> position,
                                           const FxParameters& parameters)
{
    // A request that comes before the service is dropped, not queued: the caller must ask again if
    // it still wants the effect.
    if (!BindService()) {
        return;
    }
    AbstractInGameFxBehaviour* effect =
        _fxCollection->AddFxBehaviour(fxPath, sourceAgent, targetAgent, lifetime, position, parameters);
    // The collection may return null, and then there is nothing to listen to. Otherwise the stop
    // event brings the effect's id back to OnFxBehaviourStopped, which takes it out of the
    // collection.
    if (effect) {
        effect->stopped.SetBound({this, &Self::OnFxBehaviourStopped}, true);
    }
}

void AbstractFxView::PlayInGameFxBehaviour(FxType fxType, Agent* sourceAgent, Agent* targetAgent, float lifetime,
                                           std::optional<Vector3> position, const FxParameters& parameters)
{
    if (!BindService()) {
        return;
    }
    // A type with no path is skipped without a message. One with a path goes through the overload
    // above, which also binds the stop event.
    if (const std::string* path = _fxService->ConvertFxTypeToFxPath(fxType)) {
        PlayInGameFxBehaviour(*path, sourceAgent, targetAgent, lifetime, position, parameters);
    }
}

void AbstractFxView::ReleaseFxBehaviour(FxType fxType)
{
    // No attempt to bind here: without a collection this view has played nothing that could be
    // released.
    if (_fxCollection) {
        _fxCollection->RemoveFxBehaviourByType(fxType);
    }
}

// Removes by id, so other running effects of the same type go on.
void AbstractFxView::OnFxBehaviourStopped(int uId)
{
    if (_fxCollection) {
        _fxCollection->RemoveFxBehaviourById(uId);
    }
}

void AbstractFxView::OnDestroy()
{
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
        _isEnvironmentAwaited = false;
    }
    if (_fxCollection) {
        _fxCollection->Dispose();
    }
}

void HB_AbstractFxView::Initialize()
{
    AbstractFxView::Initialize();
    _battleModel = GetModel<BattleModel>();
    InitializationComplete();
}

void HB_AbstractFxView::InitializationComplete()
{
    // Without a battle model the state callbacks never come, but the soldier callbacks still do,
    // since they depend on the world alone.
    if (!_battleModel) {
        return;
    }
    // A view made during the intro is told once and follows nothing more.
    if (_battleModel->BattleState() == BattleStateType::INTRO) {
        OnBattleReady();
        return;
    }
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
}

void HB_AbstractFxView::OnBattleStateChanged(BattleStateType state)
{
    switch (state) {
    case BattleStateType::INTRO:
        OnBattleReady();
        break;
    case BattleStateType::END_WAVE:
        OnBattleWaveEnded();
        break;
    case BattleStateType::CLEAN:
        OnBattleCleaned();
        break;
    default:
        break;
    }
}

void HB_AbstractFxView::OnEnvironmentAdded(int layerId)
{
    AbstractFxView::OnEnvironmentAdded(layerId);
    // The base leaves the handle null when the layer has no world, and BindEnvironment uses it
    // unchecked.
    if (_environment) {
        BindEnvironment();
    }
}

void HB_AbstractFxView::BindEnvironment()
{
    // Teams made later are not followed.
    for (const Ref<Quillon::Team>& team : _environment->Teams()) {
        team->agentAdded.SetBound({this, &Self::OnAgentAdded}, true);
    }
    // Additions are heard team by team, but one binding on the world covers removals.
    _environment->agentRemoved.SetBound({this, &Self::OnAgentRemoved}, true);
}

// Tells of a soldier at once if nothing is left to wait for: it has no body, its body has no
// assembly component, or initialize() returns true. Otherwise the news waits for the assembly's
// event and comes through OnAgentInitialized.
void HB_AbstractFxView::OnAgentAdded(Agent& agent)
{
    if (agent.jobName != JobHelper::SOLDIER) {
        return;
    }
    auto* assembly =
        agent.HasBody() ? agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>() : nullptr;
    if (!assembly || assembly->initialize()) {
        OnSoldierInitialized(agent);
        return;
    }
    assembly->initialized.SetBound({this, &Self::OnAgentInitialized}, true);
}

void HB_AbstractFxView::OnAgentInitialized(Agent& agent)
{
    // The assembly tells again at every change of room: only the first time counts.
    if (agent.HasBody()) {
        if (auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
            assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
        }
    }
    OnSoldierInitialized(agent);
}

// The unbinding keeps a soldier who leaves in mid-assembly from being announced after it has gone.
// OnSoldierRemoved is called for that soldier too, so a subclass must cope with a removal that no
// OnSoldierInitialized came before.
void HB_AbstractFxView::OnAgentRemoved(Agent& agent)
{
    if (agent.HasBody()) {
        if (auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
            assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
        }
    }
    if (agent.jobName == JobHelper::SOLDIER) {
        OnSoldierRemoved(agent);
    }
}

// Builds a new set at each call, so soldiers who join later are not in a set already handed out.
// Health is not checked: the fallen are included for as long as the world lists them, and
// FallenBodiesView relies on that to find its bodies. When nobody matches, the set is empty rather
// than null.
Ref<Quillon::AgentSet> HB_AbstractFxView::GetSoldiers(const std::string& teamName) const
{
    if (!_environment) {
        return nullptr;
    }
    Quillon::AgentList soldiers;
    for (const Ref<Agent>& agent : _environment->Agents()) {
        if (agent->jobName == JobHelper::SOLDIER && (teamName.empty() || agent->teamName == teamName)) {
            soldiers.push_back(agent);
        }
    }
    return New<Quillon::AgentSet>(std::move(soldiers));
}

void HB_AbstractFxView::OnDestroy()
{
    // The base disposes of the collection but leaves _environment set, so the world's events can
    // still be unbound below.
    AbstractFxView::OnDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    if (_environment) {
        for (const Ref<Quillon::Team>& team : _environment->Teams()) {
            team->agentAdded.Unbind({this, &Self::OnAgentAdded});
        }
        _environment->agentRemoved.Unbind({this, &Self::OnAgentRemoved});
    }
}

void SimpleFxView::Initialize()
{
    // May be null; the pause and resume handlers then do nothing.
    _particle = Owner().GetComponent<Engine::ParticleSystem>();
    if (EnvironmentManager::Instance().GetEnvironment(0)) {
        OnEnvironmentAdded(0);
        return;
    }
    _isEnvironmentAwaited = true;
    EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
}

void SimpleFxView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    if (_isEnvironmentAwaited) {
        worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
        _isEnvironmentAwaited = false;
    }
    _environment = worlds.GetEnvironment(layerId);
    if (_environment) {
        _environment->paused.SetBound({this, &Self::OnEnvironmentPaused}, true);
        _environment->resumed.SetBound({this, &Self::OnEnvironmentResumed}, true);
    }
}

void SimpleFxView::OnEnvironmentPaused(Environment&)
{
    if (_particle) {
        _particle->Pause(Engine::ChildSystems::INCLUDE);
    }
}

void SimpleFxView::OnEnvironmentResumed(Environment&)
{
    if (_particle) {
        _particle->Play(Engine::ChildSystems::INCLUDE);
    }
}

void SimpleFxView::OnDestroy()
{
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    if (_environment) {
        _environment->paused.Unbind({this, &Self::OnEnvironmentPaused});
        _environment->resumed.Unbind({this, &Self::OnEnvironmentResumed});
    }
}

void CinematicFxView::Initialize()
{
    _particleSystemFxComponent = Owner().GetComponent<ParticleSystemFxComponent>();
}

// Works out the lifetime from the particle component before resetting it. Without a component,
// lifetime keeps its earlier value.
void CinematicFxView::Reset()
{
    if (!_particleSystemFxComponent) {
        return;
    }
    lifetime = _particleSystemFxComponent->ComputeLifetime();
    _particleSystemFxComponent->Reset();
}

void CinematicFxView::Stop()
{
    // The base Stop may lead the holder to let go of this object. The extra reference keeps it
    // alive until the component has been read and stopped below.
    const Ref<CinematicFxView> keep = this;
    AbstractFxBehaviour::Stop();
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Stop();
    }
}

// Like Resume, acts on the particles alone and does not call the base class.
void CinematicFxView::Pause()
{
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Pause();
    }
}

void CinematicFxView::Resume()
{
    if (_particleSystemFxComponent) {
        _particleSystemFxComponent->Resume();
    }
}

} // namespace Halberd
