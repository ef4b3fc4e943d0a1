/*
 * Places soldiers on their spawn positions, starts the deployment through a deployer agent and
 * releases the soldiers once the battle runs. Placement turns tactical grid cells into arena
 * positions and records each soldier's cell. StartDeployerSupervisor notes which soldiers head for
 * cover, tags the deployer and updates its behaviour at once. The change to BATTLE_RUNNING then
 * clears the soldiers' idle and deploy tags. The deployer is looked up in the first wave and kept,
 * so later waves depend on that first call.
 */
#include "game/battle/services/deploy/BattleDeployService.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/brains/BehaviourModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Job.h"
#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/animation/AnimatorHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/SpawnDeploymentHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

using Quillon::ArchetypeModule;

namespace {

constexpr char DEPLOYER_TAG[] = "Deployer";
constexpr char REFEREE_JOB[] = "Referee";

// The battle states in which an awake soldier with the deploy tag counts as going to cover;
// SoldierAwakeHandler ignores it in the others.
constexpr BattleStateType DEPLOYING_STATES[] = {BattleStateType::INTRO, BattleStateType::END_TRANSITION,
                                                BattleStateType::CINEMATIC};

Ref<Quillon::Environment> BattleWorld()
{
    return Quillon::EnvironmentManager::Instance().GetEnvironment(0);
}

} // namespace

void BattleDeployService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    _arenaConfig = GetModel<ArenaConfigModel>();
    _soldiersModel = GetModel<BattleSoldiersModel>();
}

void BattleDeployService::OnCustomTesselReady()
{
    _battleModel = GetTesselModel<BattleModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    _tacticalDeploy = GetTesselModel<TacticalDeployModel>(this);
    if (_battleModel) {
        _battleModel->battleStateChanged.Bind({this, &BattleDeployService::BattleModel_BattleStateChanged});
    }
}

void BattleDeployService::Destroy()
{
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &BattleDeployService::BattleModel_BattleStateChanged});
    }
    VantorComplientService::Destroy();
}

void BattleDeployService::PlaceTeamSoldiers(const Soldiers& soldiers)
{
    // Must come before the loop, as GetSpawnIndex draws fake positions for soldiers that have no
    // cell of their own.
    _tacticalDeploy->ResetFakeGridPosition();
    const int wave = _battleModel->WaveIndex();
    // Working maps for this placement only: GetSpawnIndex removes each cell it hands out, so they
    // shrink as the loop runs.
    OrderedMap<std::string, TacticalDeployModel::GridPositions> positionsByTeam;
    positionsByTeam.Set(TeamHelper::BLUE, _tacticalDeploy->GetSoldierGridPositions(TeamHelper::BLUE, wave));
    positionsByTeam.Set(TeamHelper::RED, _tacticalDeploy->GetSoldierGridPositions(TeamHelper::RED, wave));

    for (const Ref<SoldierAgent>& soldier : soldiers) {
        const std::string team = soldier->IsBlueMember() ? TeamHelper::BLUE : TeamHelper::RED;
        const int gridIndex = GetSpawnIndex(*soldier, positionsByTeam.At(team));
        const Vector3 position = GetSpawnPosition(gridIndex, team);
        // Overwrites the index of an agent that was placed before, so the model keeps the latest
        // cell.
        _battleModel->agentIdToSpawnIndex.GetOrAdd(soldier->Id()) = gridIndex;
        Quillon::Agent& agent = *soldier->quilAgent;
        agent.actor->position = position;
        // The actor's position is set for each agent, but only one with a body has a scene object
        // to move along with it.
        if (agent.HasBody()) {
            agent.actor->sceneObject->transform.SetPosition(position);
        }
        if (const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>()) {
            blackboard->data->Set<int>(BlackboardHelper::SPAWN_INDEX, gridIndex);
        }
    }
}

// Takes the first cell that lists the soldier's id and removes it, so that two soldiers with the
// same id get different cells. With cells 2 and 5 both listing id 7, the first such soldier gets 2
// or 5, the next the other, and a third falls through to a fake position. A soldier without stats
// is searched for as id 0.
int BattleDeployService::GetSpawnIndex(const SoldierAgent& soldier, OrderedMap<int, uint32_t>& gridPositions)
{
    const Ref<StatModule> stats = soldier.GetModule<StatModule>();
    const uint32_t soldierId = stats ? stats->GetSoldierProgression()->soldierId : 0;
    for (const auto& [gridIndex, id] : gridPositions) {
        if (id == soldierId) {
            // gridIndex refers into the map's entry, so it is copied before Remove destroys that
            // entry. Returning at once also keeps the loop from going on over a changed map.
            const int found = gridIndex;
            gridPositions.Remove(found);
            return found;
        }
    }
    const std::string message = fmt::format("Don't find any grid position for soldier id {}", soldierId);
    if (ApplicationModel::Mode() == ApplicationMode::GAME) {
        LiveLogger::LogError(message);
    } else {
        LiveLogger::LogWarning(message);
    }
    return _tacticalDeploy->GetFakeGridPosition(soldier.TeamName());
}

// Goes through two tables: the grid index gives an arena spawn index, and that gives the position.
// If grid index 3 maps to spawn index 5, the result is spawnPositions[5]. For the red team, (4, 1,
// 2) becomes (-4, 0, 2): x changes sign, z stays and the height is set to 0.
Vector3 BattleDeployService::GetSpawnPosition(int gridIndex, std::string_view teamName) const
{
    const int spawnIndex = At(SpawnDeploymentHelper::ARENA_SPAWN_INDEX_BY_TACTIC_INDEX, gridIndex);
    const Vector3 position = At(_arenaConfig->spawnPositions, spawnIndex);
    // The enemy stands on the mirror of the player's side.
    return teamName == TeamHelper::RED ? Vector3(-position.x, 0, position.z) : position;
}

void BattleDeployService::StartDeployerSupervisor()
{
    const Ref<Quillon::Environment> world = BattleWorld();
    // Later waves skip the lookup and use the archetype kept from the first one.
    if (_battleModel->IsFirstWave() && world) {
        const Ref<Quillon::Agent> deployer = world->GetAgentByTag(DEPLOYER_TAG);
        _deployerArchetype = deployer ? deployer->GetModule<ArchetypeModule>() : nullptr;
    }
    if (!_deployerArchetype) {
        LiveLogger::LogError("No deployer in the battle's world: its soldiers cannot deploy");
        return;
    }
    // A deployer that still has the tag is already deploying; returning here keeps the count and
    // the set of soldiers going to cover from being reset midway.
    if (_deployerArchetype->HasTag(TagHelper::DEPLOY)) {
        return;
    }
    // Bound before the tag is added, so that a removal during the behaviour update below is
    // already caught.
    if (_battleModel->IsFirstWave()) {
        _deployerArchetype->BindTagRemoved(TagHelper::DEPLOY, {this, &BattleDeployService::DeployTagRemoved});
    }
    // Clears and refills the cover count before the deployment tree runs, so the tree starts after
    // the soldiers already awake have been counted.
    LookForSoldierGoingToCover();
    _deployerArchetype->AddTag(TagHelper::DEPLOY);
    // The deployment tree starts within this call.
    const Handle<Quillon::Agent> deployer = _deployerArchetype->owner;
    if (deployer && world) {
        if (const Ref<Quillon::BehaviourModule> behaviour = deployer->GetModule<Quillon::BehaviourModule>()) {
            behaviour->Update(*world);
        }
    }
}

// Considers both teams in the first wave and only the red one afterwards. A soldier that is awake
// is judged at once; a sleeping one is judged when its sleep tag is removed, so the count can
// still grow after this method returns.
void BattleDeployService::LookForSoldierGoingToCover()
{
    Soldiers soldiers;
    if (_battleModel->IsFirstWave()) {
        soldiers = _soldiersModel->BlueTeam();
    }
    const Soldiers& red = _soldiersModel->RedTeam();
    soldiers.insert(soldiers.end(), red.begin(), red.end());
    _numberOfSoldierGoingToCover = 0;
    _soldierIdGoingToCover.clear();
    for (const Ref<SoldierAgent>& soldier : soldiers) {
        const Ref<ArchetypeModule> archetype = soldier->GetModule<ArchetypeModule>();
        if (!archetype) {
            continue;
        }
        if (archetype->HasTag(TagHelper::SLEEP)) {
            archetype->BindTagRemoved(TagHelper::SLEEP, {this, &BattleDeployService::SoldierAwakeHandler});
        } else {
            SoldierAwakeHandler(*archetype);
        }
    }
}

void BattleDeployService::SoldierAwakeHandler(ArchetypeModule& archetype)
{
    // This method is called both as the tag's handler and directly for awake soldiers. Only the
    // first case has a binding to drop, and dropping it keeps a later sleep from counting the
    // soldier again.
    if (archetype.HasTagRemovedBinding(TagHelper::SLEEP, {this, &BattleDeployService::SoldierAwakeHandler})) {
        archetype.UnbindTagRemoved(TagHelper::SLEEP, {this, &BattleDeployService::SoldierAwakeHandler});
    }
    // Tag and state are read at the moment of waking, not when the handler was bound: a soldier
    // that wakes once the battle runs is not counted.
    if (archetype.owner && archetype.HasTag(TagHelper::DEPLOY) &&
        Contains(DEPLOYING_STATES, _battleModel->BattleState())) {
        _soldierIdGoingToCover.insert(archetype.owner->id);
        ++_numberOfSoldierGoingToCover;
    }
}

void BattleDeployService::DeployTagRemoved(ArchetypeModule& archetype)
{
    const TeamEnum impact = _battleModel->IsFirstWave() ? TeamEnum::ALL : TeamEnum::RED;
    Dispatch(ChangeAliveSoldiersVisibilityCommand{.isVisible = true, .impact = impact});
    archetype.UnbindTagRemoved(TagHelper::DEPLOY, {this, &BattleDeployService::DeployTagRemoved});
}

void BattleDeployService::UnlockUI()
{
    _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);
}

void BattleDeployService::WaveTransitionRepositionning(const Soldiers& soldiers)
{
    for (const Ref<SoldierAgent>& soldier : soldiers) {
        if (const Ref<WeaponModule> weapon = soldier->GetModule<WeaponModule>()) {
            weapon->InteruptBreak();
        }
    }
}

// The cover that the agent currently holds in the cover layer wins over the one noted on its
// blackboard. The noted one is accepted only if it has a cover component; otherwise the result is
// null, which callers must expect.
Ref<Quillon::SmartObject> BattleDeployService::FindDeployCoverForAgent(Quillon::Agent& agent)
{
    if (const Ref<Quillon::SmartObjectModule> smartObjects = agent.GetModule<Quillon::SmartObjectModule>()) {
        if (Ref<Quillon::SmartObject> cover = smartObjects->GetCurrentSmartObject(SmartObjectHelper::COVER_LAYER)) {
            return cover;
        }
    }
    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    const Ref<Quillon::SmartObject> deployCover =
        blackboard ? blackboard->data->Get<Quillon::SmartObject>(BlackboardHelper::DEPLOY_COVER, nullptr) : nullptr;
    if (deployCover && deployCover->GetComponent<CoverSmartObjectComponent>()) {
        return deployCover;
    }
    return nullptr;
}

void BattleDeployService::BattleModel_BattleStateChanged(BattleStateType state)
{
    if (state != BattleStateType::BATTLE_RUNNING) {
        return;
    }
    // The referees are updated before the soldiers lose their deploy tags below, so their
    // behaviour runs while those tags are still in place.
    if (const Ref<Quillon::Environment> world = BattleWorld()) {
        if (const Ref<Quillon::Job> referees = world->GetJobByName(REFEREE_JOB)) {
            const Quillon::AgentList agents = referees->Agents();
            for (const Ref<Quillon::Agent>& referee : agents) {
                if (const Ref<Quillon::BehaviourModule> behaviour = referee->GetModule<Quillon::BehaviourModule>()) {
                    behaviour->Update(*world);
                }
            }
        }
    }
    if (_battleModel->IsFirstWave()) {
        UnsetDeployIdleOnAllSoldiers("");
        return;
    }
    // After the first wave only the red team was deployed, so only its tags are cleared.
    UnsetDeployIdleOnAllSoldiers(TeamHelper::RED);
    Execute(ChangeAliveSoldiersStateCommand{.isIdle = false});
}

// BLUE and RED choose one team's list; another name chooses the alive soldiers.
void BattleDeployService::UnsetDeployIdleOnAllSoldiers(std::string_view teamName)
{
    Soldiers soldiers;
    if (teamName == TeamHelper::BLUE) {
        soldiers = _soldiersModel->BlueTeam();
    } else if (teamName == TeamHelper::RED) {
        soldiers = _soldiersModel->RedTeam();
    } else {
        soldiers = _soldiersModel->AliveSoldierAgents();
    }
    for (const Ref<SoldierAgent>& soldier : soldiers) {
        UnsetDeployIdleSoldier(*soldier);
    }
}

// Each module is optional, and a missing one skips only its own part. Tags, animator and movement
// wishes are cleared together, so that a soldier does not enter the fight still posed or moving as
// in the sprint to its cover.
void BattleDeployService::UnsetDeployIdleSoldier(const SoldierAgent& soldier)
{
    if (const Ref<ArchetypeModule> archetype = soldier.GetModule<ArchetypeModule>()) {
        archetype->RemoveTag(TagHelper::IDLE);
        archetype->RemoveTag(TagHelper::DEPLOY);
        archetype->RemoveTag(TagHelper::DEPLOY_TANK);
    }
    if (const Ref<Quillon::AnimationModule> animation = soldier.GetModule<Quillon::AnimationModule>()) {
        animation->Trigger(AnimatorHelper::BOOL_EXIT_SPRINT);
        animation->SetBool(AnimatorHelper::BOOL_POSE_SPRINT, false);
    }
    if (const Ref<SoldierAnimationModule> animation = soldier.GetModule<SoldierAnimationModule>()) {
        animation->SetWantSprint(false);
        animation->SetWantStraf(true);
    }
}

} // namespace Halberd
