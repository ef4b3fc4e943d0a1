/*
 * Assigns a team's soldiers their places in the arena, by reserved grid points, by cover lists per
 * spawn index or by the nearest open point, and answers tree queries about grid points. The base
 * Complete fixes the order: fetch the models when needed, clear the state of the last run, then
 * deploy the team. No strategy moves an actor; the result is left on the soldier's blackboard and
 * in its archetype tags. The DEPLOY tag also links the strategies, since the out-of-cover one
 * passes over soldiers that already carry it.
 */
#include "game/battle/nodes/DeployNodes.h"
#include "game/battle/assembly/CoverLogger.h"
#include "game/battle/debug/CoverLoggerComponent.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/ArchetypeHelper.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

using Quillon::Agent;
using Quillon::WarnOn;

/// The module of the soldier, looked up once.
template <class T>
Ref<T> CachedModule(Quillon::AgentTable<Handle<T>>& table, const Agent& soldier)
{
    // A missing module is remembered as well: its empty handle is found here, and the soldier gets
    // none until the table is cleared. The handle has to be locked at each call, as the module can
    // be gone since it was stored.
    if (const Handle<T>* cached = table.Find(soldier.id)) {
        return cached->Lock();
    }
    const Ref<T> module = soldier.GetModule<T>();
    table.Set(soldier.id, module.Get());
    return module;
}

void LogCannotAssignCover(const Agent& soldier, const std::string& teamName)
{
    LiveLogger::LogError("cannot assign cover for agent " + soldier.Name() + " of team " + teamName);
}

std::string LoadedSceneNames()
{
    std::string names;
    for (const Ref<Engine::Scene>& scene : Global<Engine::Scenes>().All()) {
        names += scene->Name() + "\n";
    }
    return names;
}

/// Ground distance, squared: heights do not count.
float SqrGroundDistance(Vector3 a, Vector3 b)
{
    // The points (0, 5, 0) and (3, 0, 4) give 9 + 16 = 25, whatever their heights. The square is
    // enough for comparing distances and saves the root.
    const float x = a.x - b.x;
    const float z = a.z - b.z;
    return x * x + z * z;
}

/// The grid points that the arena registered for the team of the optional agent parameter, or else of the running
/// agent.
std::vector<Ref<Quillon::SmartObject>> GridPointsOfTeam(Quillon::ActionBehaviourNode& node, int agentIndex)
{
    const Ref<Agent> reference = node.ParameterOr<Agent>(agentIndex, node.FindCurrentAgent());
    const Handle<TacticalDeployModel> deploy = GetTesselModel<TacticalDeployModel>(&node);
    if (!reference || !deploy) {
        return {};
    }
    const std::vector<Ref<Quillon::SmartObject>>* points = deploy->deploymentGridData.Find(reference->teamName);
    std::vector<Ref<Quillon::SmartObject>> found;
    if (!points) {
        return found;
    }
    // Empty entries are dropped, so callers can dereference every point they get. The result is
    // therefore not indexed like the registered list, and a position in it is no grid index.
    for (const Ref<Quillon::SmartObject>& point : *points) {
        if (point) {
            found.push_back(point);
        }
    }
    return found;
}

} // namespace

bool AbstractDeployTeamActionNode::Complete()
{
    const Ref<Quillon::AgentSet> soldiers = Parameter<Quillon::AgentSet>(0);
    const std::string teamName = Parameter<std::string>(1);
    if (HasFailed() || !soldiers) {
        FailInvalidParameters(WarnOn::CONSOLE);
        return true;
    }
    // The battle model's handle decides for the derived class's models too. Once it is set,
    // FetchModels is not called again until OnDispose clears it, so an override of OnDispose has
    // to call the base for its own models to be fetched anew. While no battle model is found, both
    // lookups repeat at each run.
    if (!_battleModel) {
        _battleModel = GetTesselModel<BattleModel>(this);
        FetchModels();
    }
    // This comes before the wave test, so the state of the last run is cleared even when nobody is
    // deployed.
    PrepareRun();
    // BLUE is deployed at wave index 0 only: at index 1, RED gets its places while BLUE is left as
    // it stands and the node succeeds. Without a battle model the wave counts as the first.
    const bool isLaterWave = _battleModel && _battleModel->WaveIndex() > 0;
    if (teamName == TeamHelper::BLUE && isLaterWave) {
        return true;
    }
    DeployTeam(soldiers->Matches(), teamName);
    return true;
}

void AbstractDeployTeamActionNode::OnDispose()
{
    _battleModel.Reset();
}

void DeployToGridPointsActionNode::FetchModels()
{
    _tacticalDeployModel = GetTesselModel<TacticalDeployModel>(this);
}

void DeployToGridPointsActionNode::PrepareRun()
{
    // This pairs with GetFakeGridPosition, the fallback of FindGridIndex, and so has to run before
    // the first soldier is placed.
    if (_tacticalDeployModel) {
        _tacticalDeployModel->ResetFakeGridPosition();
    }
}

void DeployToGridPointsActionNode::DeployTeam(const Quillon::AgentList& soldiers, const std::string& teamName)
{
    if (!_tacticalDeployModel) {
        return;
    }
    const int waveIndex = _battleModel ? _battleModel->WaveIndex() : 0;
    TacticalDeployModel::GridPositions left = _tacticalDeployModel->GetSoldierGridPositions(teamName, waveIndex);
    for (const Ref<Agent>& soldier : soldiers) {
        const int gridIndex = FindGridIndex(*soldier, teamName, left);
        if (DeployToGridPoint(*soldier, teamName, gridIndex)) {
            // A taken position leaves the table, so soldiers with equal ids get different points.
            // If the table lists index 2 and then index 5 for id 7, the first such soldier gets 2
            // and the second gets 5. A refused soldier leaves its position to the next.
            left.Remove(gridIndex);
        }
    }
}

int DeployToGridPointsActionNode::FindGridIndex(const Agent& soldier, const std::string& teamName,
                                                const OrderedMap<int, uint32_t>& left)
{
    const Ref<StatModule> stats = soldier.GetModule<StatModule>();
    const Ref<SoldierProgression>& progression = stats ? stats->GetSoldierProgression() : nullptr;
    // A soldier without stats or progression is searched for as id 0.
    const uint32_t soldierId = progression ? progression->soldierId : 0;
    for (const auto& [gridIndex, gridSoldierId] : left) {
        if (gridSoldierId == soldierId) {
            return gridIndex;
        }
    }
    // Only the log level depends on the mode: a miss is an error in GAME and a warning elsewhere.
    // In both cases the soldier goes on with a fallback index from the model.
    const std::string warning = fmt::format("Don't find any grid position for soldier id {0}", soldierId);
    if (ApplicationModel::Mode() == ApplicationMode::GAME) {
        LiveLogger::LogError(warning);
    } else {
        LiveLogger::LogWarning(warning);
    }
    return _tacticalDeployModel->GetFakeGridPosition(teamName);
}

bool DeployToGridPointsActionNode::DeployToGridPoint(Agent& soldier, const std::string& teamName, int gridIndex)
{
    const std::vector<Ref<Quillon::SmartObject>>* points = _tacticalDeployModel->deploymentGridData.Find(teamName);
    if (!points) {
        LiveLogger::LogError("Did not found deploy grid data for team " + teamName + ". Loaded scenes :\n " +
                             LoadedSceneNames());
        LogCannotAssignCover(soldier, teamName);
        return false;
    }
    // Fallback indexes pass through this test as well. With 12 points, 0 to 11 are accepted, while
    // -1 and 12 are refused.
    if (gridIndex < 0 || gridIndex >= Count(*points)) {
        LiveLogger::LogError(fmt::format("Cannot get grid position cover as grid position index {0} is out of cover "
                                         "bounds for agent {1} of team {2}",
                                         gridIndex, soldier.Name(), teamName));
        LogCannotAssignCover(soldier, teamName);
        return false;
    }
    const Ref<Quillon::SmartObject>& point = At(*points, gridIndex);
    const Ref<Quillon::BlackboardModule> blackboard = soldier.GetModule<Quillon::BlackboardModule>();
    const Ref<Quillon::ArchetypeModule> archetype = soldier.GetModule<Quillon::ArchetypeModule>();
    // Everything is tested before the first write, so a refused soldier keeps its blackboard and
    // tags as they were, SLEEP included.
    if (!point || !blackboard || !archetype) {
        LogCannotAssignCover(soldier, teamName);
        return false;
    }
    blackboard->data->Set<Quillon::SmartObject>(BlackboardHelper::DEPLOY_COVER, point);
    // DEPLOY_COVER is written for either kind of point, but COVER only for a point of the cover
    // layer. For any other point the two tags tell that the soldier deploys in the open.
    if (point->layer == SmartObjectHelper::COVER_LAYER) {
        blackboard->data->Set<Quillon::SmartObject>(BlackboardHelper::COVER, point);
    } else {
        archetype->AddTag(TagHelper::EXIT_SPRINT);
        archetype->AddTag(TagHelper::OOCOVER);
    }
    archetype->AddTag(TagHelper::DEPLOY);
    archetype->RemoveTag(TagHelper::SLEEP);
    return true;
}

void DeployToGridPointsActionNode::OnDispose()
{
    AbstractDeployTeamActionNode::OnDispose();
    _tacticalDeployModel.Reset();
}

void DeployToOptimalCoverActionNode::FetchModels()
{
    _arenaConfigModel = Vantor::GameAccessor::GetModel<ArenaConfigModel>();
}

void DeployToOptimalCoverActionNode::PrepareRun()
{
    // Covers are reserved for one run. Without this reset, a second run would find the covers of
    // the first still taken. The module tables are not touched here and last until OnDispose.
    _coverUsed.Clear();
    _agentIdToCoverIndex.Clear();
    _coverIndexToAgentId.Clear();
}

int DeployToOptimalCoverActionNode::PriorityOf(const Agent& soldier) const
{
    const int* spawnIndex = _battleModel ? _battleModel->agentIdToSpawnIndex.Find(soldier.id) : nullptr;
    // The index is checked against the table's size before it is used. The result -1 sorts the
    // soldier behind those with a priority of 0 or more.
    if (!spawnIndex || *spawnIndex < 0 || *spawnIndex >= Count(SPAWN_INDEX_PRIORITY)) {
        return -1;
    }
    return At(SPAWN_INDEX_PRIORITY, *spawnIndex);
}

void DeployToOptimalCoverActionNode::DeployTeam(const Quillon::AgentList& soldiers, const std::string& teamName)
{
    // Without a battle, its configuration or the arenas, nobody is deployed or woken, yet the node
    // does not fail.
    if (!_battleModel || !_battleModel->CurrentConfig() || !_arenaConfigModel) {
        return;
    }
    const CoverTemplateConfig* coverTemplate =
        _arenaConfigModel->coverTemplatesByName.Find(_battleModel->CurrentConfig()->templateSceneName);
    if (!coverTemplate) {
        return;
    }
    const CoverTemplateConfig::CoverIndexTable& spawnIndexToCovers = teamName == TeamHelper::BLUE
                                                                         ? coverTemplate->blueSpawnIndexToCoverIndexes
                                                                         : coverTemplate->redSpawnIndexToCoverIndexes;
    // The sort needs a copy, as the caller's list is constant. The order matters because covers go
    // to whoever comes first. Priorities 1, 3, 3 put the second soldier first, then the third,
    // then the first: equal ones keep their order.
    Quillon::AgentList ordered = soldiers;
    StableSortByDescending(ordered, [&](const Ref<Agent>& soldier) { return PriorityOf(*soldier); });
    for (const Ref<Agent>& soldier : ordered) {
        const Ref<Quillon::BlackboardModule> blackboard = BlackboardOf(*soldier);
        const Ref<SoldierConfig> config =
            blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
        // This skips the removal of SLEEP below as well. Such a soldier gets no DEPLOY tag here,
        // so the out-of-cover strategy can still take it.
        if (config && ArchetypeHelper::HasNoCover(config->coverPriorityScore)) {
            continue;
        }
        const int* spawnIndex = _battleModel->agentIdToSpawnIndex.Find(soldier->id);
        const std::vector<int>* coverIndexes = spawnIndex ? spawnIndexToCovers.Find(*spawnIndex) : nullptr;
        if (coverIndexes) {
            DeployToCover(*soldier, *coverIndexes);
        }
        // The soldier is woken even when no cover was found for it.
        if (const Ref<Quillon::ArchetypeModule> archetype = ArchetypeOf(*soldier)) {
            archetype->RemoveTag(TagHelper::SLEEP);
        }
    }
}

// Takes the first free cover of the list. With the list 4, 2, -1, 6 and cover 4 taken, the soldier
// gets 2; with 4 and 2 taken, the search ends at -1 and never reaches 6.
void DeployToOptimalCoverActionNode::DeployToCover(Agent& soldier, const std::vector<int>& coverIndexes)
{
    for (const int coverIndex : coverIndexes) {
        if (_coverUsed.Contains(coverIndex)) {
            continue;
        }
        // A negative entry closes the list: the soldier gets no cover.
        if (coverIndex < 0) {
            return;
        }
        _coverUsed.Add(coverIndex);
        const Ref<Quillon::SmartObject> cover = _battleModel->coverIndexToSmartObject.GetOr(coverIndex, nullptr);
        if (const Ref<Quillon::BlackboardModule> blackboard = BlackboardOf(soldier)) {
            blackboard->data->Set<Quillon::SmartObject>(BlackboardHelper::DEPLOY_COVER, cover);
            blackboard->data->Set<Quillon::SmartObject>(BlackboardHelper::COVER, cover);
        }
        // The two tables are inverses of each other: they are written together here and cleared
        // together in PrepareRun.
        _agentIdToCoverIndex.Set(soldier.id, coverIndex);
        _coverIndexToAgentId.Set(coverIndex, soldier.id);
        LOG_COVER_FINDING(LogDeployCoverConditional(fmt::format("{} deploys to cover {}", soldier.Name(), coverIndex)));
        // With the constant false this block never runs, but it must still compile, since the
        // function is not a template.
        if constexpr (CoverLogger::IS_COVER_FINDING_ON) {
            if (cover) {
                CoverLoggerComponent::instance().RegisterDeploy(soldier, *cover);
            }
        }
        if (const Ref<Quillon::ArchetypeModule> archetype = ArchetypeOf(soldier)) {
            archetype->AddTag(TagHelper::DEPLOY);
        }
        return;
    }
}

Ref<Quillon::ArchetypeModule> DeployToOptimalCoverActionNode::ArchetypeOf(const Agent& soldier)
{
    return CachedModule(_agentIdToArchetypeModule, soldier);
}

Ref<Quillon::BlackboardModule> DeployToOptimalCoverActionNode::BlackboardOf(const Agent& soldier)
{
    return CachedModule(_agentIdToBlackboardModule, soldier);
}

void DeployToOptimalCoverActionNode::OnDispose()
{
    AbstractDeployTeamActionNode::OnDispose();
    _arenaConfigModel.Reset();
    _agentIdToArchetypeModule.Clear();
    _agentIdToBlackboardModule.Clear();
    _agentIdToTargetModule.Clear();
    // PrepareRun is reused here to drop the cover reservations and both index tables.
    PrepareRun();
}

void DeployToOptimalOutOfCoverActionNode::DeployTeam(const Quillon::AgentList& soldiers, const std::string& teamName)
{
    const Ref<Quillon::Environment> world = CurrentAgent().GetEnvironment().Lock();
    if (!world) {
        return;
    }
    std::vector<Ref<Quillon::SmartObject>> candidates;
    for (const Ref<Quillon::SmartObject>& point :
         world->GetSmartObjectsByLayer(SmartObjectHelper::OUT_OF_COVER_LAYER)) {
        // The cast gives nothing for a component of another kind, so only open points that allow
        // deployment become candidates.
        const auto outOfCover = Cast<OutOfCoverSmartObjectComponent>(
            AbstractCoverSmartObjectComponent::GetComponentFromSmartObject(*point).Get());
        if (outOfCover && outOfCover->allowDeployment) {
            candidates.push_back(point);
        }
    }
    // From the world's origin outwards; at equal distance, from the team's own side inwards.
    const float side = teamName == TeamHelper::BLUE ? -1.0f : 1.0f;
    // For BLUE, points at x = 4 and x = -4 at equal distance get the keys -4 and 4, so x = 4 comes
    // first; for RED it is the other way round. This order only settles ties in the search below,
    // which picks by distance to the soldier.
    StableSortBy(candidates, [side](const Ref<Quillon::SmartObject>& point) {
        const Vector3 position = point->Position();
        return std::tuple(Math::LengthSquared(position), side * position.x);
    });

    // The list is walked from its end, and each soldier takes its point away from the rest, so the
    // last soldiers choose first.
    for (int index = Count(soldiers) - 1; index >= 0; --index) {
        Agent& soldier = *At(soldiers, index);
        const Ref<Quillon::ArchetypeModule> archetype = ArchetypeOf(soldier);
        // Soldiers that another strategy has placed keep their place, and no skipped agent has its
        // tags changed.
        if (soldier.jobName != JobHelper::SOLDIER || !archetype || archetype->HasTag(TagHelper::DEPLOY)) {
            continue;
        }
        int nearest = -1;
        float nearestDistance = 0;
        for (int candidate = 0; candidate < Count(candidates); ++candidate) {
            const float distance = SqrGroundDistance(At(candidates, candidate)->Position(), soldier.actor->position);
            // The strict comparison keeps the earlier candidate on a tie: distances 9, 4, 4 give
            // index 1. The value -1 means that none has been seen yet, so the first candidate is
            // taken at any distance.
            if (nearest < 0 || distance < nearestDistance) {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
        if (nearest >= 0) {
            if (const Ref<Quillon::BlackboardModule> blackboard = BlackboardOf(soldier)) {
                blackboard->data->Set<Quillon::SmartObject>(BlackboardHelper::DEPLOY_COVER, At(candidates, nearest));
            }
            archetype->AddTag(TagHelper::DEPLOY);
            archetype->AddTag(TagHelper::OOCOVER);
            archetype->AddTag(TagHelper::EXIT_SPRINT);
            // The removal has to follow the blackboard write, because afterwards the index no
            // longer names the chosen point.
            RemoveAt(candidates, nearest);
        }
        // When the candidates run out, the soldier is still woken, but without a point or the
        // DEPLOY tag.
        archetype->RemoveTag(TagHelper::SLEEP);
    }
}

Ref<Quillon::ArchetypeModule> DeployToOptimalOutOfCoverActionNode::ArchetypeOf(const Agent& soldier)
{
    return CachedModule(_agentIdToArchetypeModule, soldier);
}

Ref<Quillon::BlackboardModule> DeployToOptimalOutOfCoverActionNode::BlackboardOf(const Agent& soldier)
{
    return CachedModule(_agentIdToBlackboardModule, soldier);
}

void DeployToOptimalOutOfCoverActionNode::OnDispose()
{
    AbstractDeployTeamActionNode::OnDispose();
    _agentIdToArchetypeModule.Clear();
    _agentIdToBlackboardModule.Clear();
}

bool FindClosestGridPositionActionNode::Complete()
{
    const Vector3 origin = Parameter<Vector3>(0);
    std::vector<Ref<Quillon::SmartObject>> points = GridPointsOfTeam(*this, 1);
    // An absent agent, model or team list also arrives here as an empty list, and front() below
    // needs an element.
    if (points.empty()) {
        Fail();
        return true;
    }
    // At equal distance the point registered first wins, as the sort is stable.
    StableSortBy(points, [origin](const Ref<Quillon::SmartObject>& point) {
        return Math::DistanceSquared(point->Position(), origin);
    });
    SetOutput<Quillon::SmartObject>(0, points.front());
    return true;
}

bool FindRandomFreeGridPositionActionNode::Complete()
{
    std::vector<Ref<Quillon::SmartObject>> freePoints;
    for (const Ref<Quillon::SmartObject>& point : GridPointsOfTeam(*this, 0)) {
        // The draw is among points that nobody uses at this moment. Choosing one does not reserve
        // it here, so a later run can give the same point while it stays unused.
        if (point->NumAgentsUsing() == 0) {
            freePoints.push_back(point);
        }
    }
    if (freePoints.empty()) {
        Fail();
        return true;
    }
    // Both outputs come from this one draw, so the position belongs to the point in output 0.
    const Ref<Quillon::SmartObject>& chosen = At(freePoints, Global<Random>().Range(0, Count(freePoints)));
    SetOutput<Quillon::SmartObject>(0, chosen);
    SetOutput<Vector3>(1, chosen->Position());
    return true;
}

} // namespace Halberd
