/*
 * Changes, sorts by and draws from the threat that agents feel towards one another. The table
 * nodes look up the subject's entry in the owner's threat module, pass it to a virtual
 * ApplyAction, and undo the change on Interrupt or Terminate. Their subclasses replace that one
 * step and keep the rest of the flow. The picking node at the end uses no threat table: it weighs
 * agents by their place on the grid, and its Start must run before Complete because the weights
 * come from the constants model.
 */
#include "game/battle/nodes/combat/ThreatNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/threat/Threat.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace Halberd {

namespace {

using Quillon::Agent;
using Quillon::WarnOn;

/// The entry of the subject in the table of that agent's threat module, if both exist.
Ref<Threat> FindThreat(const Agent& owner, const Agent& subject)
{
    // The owner is the one who feels the threat and the subject the one who causes it; swapping
    // the arguments would read the wrong table.
    const Ref<ThreatModule> threats = owner.GetModule<ThreatModule>();
    return threats ? threats->threats.GetOr(subject.id, nullptr) : nullptr;
}

std::optional<PickAgentByThreatInAgentSetActionNode::GridPoint> GridPointOf(const Quillon::DataContainer& data)
{
    // Each of the two keys is looked up once, in the one box of ints.
    const Quillon::DataContainer::DataBox* ints = data.GetDataBox<int>();
    const Quillon::DataValue* row = ints ? ints->Find(BlackboardHelper::GRID_ROW) : nullptr;
    const Quillon::DataValue* line = ints ? ints->Find(BlackboardHelper::GRID_LINE) : nullptr;
    // A point needs both values, so a row without a line counts as no point.
    if (!row || !line) {
        return std::nullopt;
    }
    return PickAgentByThreatInAgentSetActionNode::GridPoint{Quillon::DataTraits<int>::Unpack(*row),
                                                            Quillon::DataTraits<int>::Unpack(*line)};
}

} // namespace

void GenerateThreatActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool GenerateThreatActionNode::Complete()
{
    ModifyThreatToAgents(false);
    return true;
}

void GenerateThreatActionNode::ApplyAction(Threat& threat, float deltaThreat) const
{
    threat.SetBaseThreat(threat.BaseThreat() + deltaThreat);
}

// Complete calls this with false, Interrupt and Terminate with true. Both parameters are read on
// each call, so the reverse pass works with the agents and the amount as they stand at that
// moment.
void GenerateThreatActionNode::ModifyThreatToAgents(bool isReverse)
{
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return;
    }
    const float amount = NumberParameter(1);
    const Agent& subject = CurrentAgent();
    for (const Ref<Agent>& target : targets) {
        if (const Ref<Threat> threat = target ? FindThreat(*target, subject) : nullptr) {
            // The sign is flipped here and not in ApplyAction, so a subclass needs no reverse
            // case. With an amount of 5, generating adds 5 and later adds -5.
            ApplyAction(*threat, isReverse ? -amount : amount);
        }
    }
}

void RemoveThreatActionNode::ApplyAction(Threat& threat, float deltaThreat) const
{
    // The reverse pass hands in the negated amount, and subtracting it restores the threat: with
    // 5, a base of 20 falls to 15, then 15 - (-5) gives 20 again.
    threat.SetBaseThreat(threat.BaseThreat() - deltaThreat);
}

void SetThreatActionNode::ApplyAction(Threat& threat, float deltaThreat) const
{
    threat.SetBaseThreat(deltaThreat);
}

void SetAsIgnoredThreatActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool SetAsIgnoredThreatActionNode::Complete()
{
    // A parameter that is absent or holds no agents is a failure here, whereas a set that merely
    // matches nobody passes and marks no entry.
    if (!ParametersExist(0) || !HoldsAgents(*this, 0)) {
        FailInvalidParameter(0, WarnOn::CONSOLE);
        return false;
    }
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    if (HasFailed()) {
        return false;
    }
    if (HasParameter<Agent>(1)) {
        // Kept in the field and not in a local, because SetBackThreat needs to know later whose
        // entries to clear.
        _ignoredAgent = Quillon::SceneParameter<Agent>(*this, 1).Get();
        if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
            return false;
        }
    } else {
        _ignoredAgent = &CurrentAgent();
    }
    // Covers both sources of the agent, the parameter and the running agent.
    if (!_ignoredAgent || !_ignoredAgent->HasBody()) {
        FailInvalidAgent(WarnOn::CONSOLE);
        return false;
    }
    for (const Ref<Agent>& target : targets) {
        if (const Ref<Threat> threat = target ? FindThreat(*target, *_ignoredAgent) : nullptr) {
            ApplyAction(*threat);
        }
    }
    return true;
}

void SetAsIgnoredThreatActionNode::ApplyAction(Threat& threat) const
{
    threat.Ignore(true);
}

void UnsetAsIgnoredThreatActionNode::ApplyAction(Threat& threat) const
{
    // SetBackThreat also passes false, so undoing this node leaves the mark cleared.
    threat.Ignore(false);
}

void SetAsIgnoredThreatActionNode::SetBackThreat()
{
    // Nothing has been marked yet, for instance when the tree stops before Complete got as far as
    // choosing the agent.
    if (!_ignoredAgent) {
        return;
    }
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    for (const Ref<Agent>& target : targets) {
        // Targets may have left the scene since they were marked, and their tables are no longer
        // touched then.
        if (!Quillon::IsInScene(target)) {
            continue;
        }
        if (const Ref<Threat> threat = FindThreat(*target, *_ignoredAgent)) {
            threat->Ignore(false);
        }
    }
}

void SetAgentAsHighestThreatActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool SetAgentAsHighestThreatActionNode::Complete()
{
    const Ref<Agent> agent = Quillon::SceneParameter<Agent>(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    // A running agent without a threat module still completes the node, with no effect.
    if (const Ref<ThreatModule> threats = GetModuleFromAgent<ThreatModule>(&CurrentAgent())) {
        ApplyAction(*threats, *agent);
    }
    return true;
}

void SetAgentAsHighestThreatActionNode::ApplyAction(ThreatModule& threats, Agent& agent) const
{
    threats.SetAgentAsHighestThreat(&agent);
}

void SetAgentAsHighestThreatActionNode::ClearHighestThreat()
{
    if (const Ref<ThreatModule> threats = GetModuleFromAgent<ThreatModule>(&CurrentAgent())) {
        threats->SetAgentAsHighestThreat(nullptr);
    }
}

void UnsetAgentAsHighestThreatActionNode::ApplyAction(ThreatModule& threats, Agent& agent) const
{
    // Works on the entry directly, and an agent without an entry is passed over.
    if (const Ref<Threat> threat = threats.threats.GetOr(agent.id, nullptr)) {
        threat->Force(false);
    }
}

bool DefineThreatTargetActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    const Ref<ThreatModule> threats = GetModuleFromAgent<ThreatModule>(&CurrentAgent());
    SetOutput<Agent>(0, threats ? threats->HighestThreatAgent().Get() : nullptr);
    return true;
}

bool OrderAgentSetByThreatActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    const Ref<ThreatModule> threats = GetModuleFromAgent<ThreatModule>(&CurrentAgent());
    const Ref<Quillon::AgentSet> set = Quillon::SetParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    // Agents without an entry come first, then the others by rising threat.
    const auto key = [&threats](const Ref<Agent>& agent) {
        // With no threat module every agent gets the same key, and the stable sort then leaves the
        // list in its old order.
        const Ref<Threat> threat = threats && agent ? threats->threats.GetOr(agent->id, nullptr) : nullptr;
        // The first half of the pair decides before the threat is compared. Agents with threats 7
        // and 3 and one without an entry get (1, 7), (1, 3) and (0, 0), and end up as no entry, 3,
        // 7.
        return threat ? std::pair(1, threat->Total()) : std::pair(0, 0.0f);
    };
    std::ranges::stable_sort(set->Agents(),
                             [&key](const Ref<Agent>& a, const Ref<Agent>& b) { return key(a) < key(b); });
    set->Reset();
    return true;
}

std::optional<PickAgentByThreatInAgentSetActionNode::GridPoint>
PickAgentByThreatInAgentSetActionNode::GetAgentGridPointOrNull(const Agent& agent)
{
    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    if (!blackboard) {
        return std::nullopt;
    }
    Quillon::DataContainer& data = *blackboard->data;
    // A complete point on the agent's own blackboard wins over any spot.
    if (const std::optional<GridPoint> point = GridPointOf(data)) {
        return point;
    }
    for (const char* spot : {BlackboardHelper::COVER, BlackboardHelper::OUT_OF_COVER, BlackboardHelper::DEPLOY_COVER}) {
        if (const Ref<Quillon::SmartObject> smartObject = data.Get<Quillon::SmartObject>(spot, nullptr)) {
            // The first spot found ends the search, even if its data holds no point; later names
            // are tried only while the earlier ones are unset.
            return GridPointOf(*smartObject->data);
        }
    }
    return std::nullopt;
}

void PickAgentByThreatInAgentSetActionNode::Start()
{
    _constants = Vantor::GameAccessor::GetModel<ConstantsConfigModel>();
}

bool PickAgentByThreatInAgentSetActionNode::Complete()
{
    const Ref<Quillon::AgentSet> set = Quillon::SetParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    const Quillon::AgentList agents = set->Matches();
    if (agents.empty()) {
        SetOutput<Agent>(0, nullptr);
        Fail();
        return false;
    }
    Ref<Agent> pick = agents.front();
    // A single match is taken without a draw, so neither it nor the running agent needs a point on
    // the grid.
    if (agents.size() > 1) {
        const std::optional<GridPoint> own = GetAgentGridPointOrNull(CurrentAgent());
        if (!own) {
            Fail();
            return false;
        }
        pick = GetRandomAgentFromAgentSetByThreat(agents, own->row);
    }
    SetOutput<Agent>(0, pick);
    // An empty pick returns false without calling Fail, unlike the exits above.
    return pick != nullptr;
}

// Draws one agent with a chance proportional to its weight. Agents without a grid point never
// become candidates. With weights 1 and 3 the sum is 4; a random value of 0.5 gives a draw of 2,
// which passes the running total 1 and falls below 4, so the second agent is returned.
Ref<Agent> PickAgentByThreatInAgentSetActionNode::GetRandomAgentFromAgentSetByThreat(const Quillon::AgentList& agents,
                                                                                     int row) const
{
    std::vector<std::pair<Ref<Agent>, float>> candidates;
    candidates.reserve(agents.size());
    float sum = 0;
    for (const Ref<Agent>& agent : agents) {
        if (const std::optional<GridPoint> point = agent ? GetAgentGridPointOrNull(*agent) : std::nullopt) {
            const float weight = Weight(*point, row);
            candidates.emplace_back(agent, weight);
            sum += weight;
        }
    }
    // The order decides which part of the range belongs to whom, not how large that part is, so
    // the chances stay the same.
    std::ranges::stable_sort(candidates, {}, &std::pair<Ref<Agent>, float>::second);
    const float draw = sum * Global<Random>().Value();
    float total = 0;
    for (const auto& [agent, weight] : candidates) {
        total += weight;
        // The strict comparison keeps agents of weight 0 from being picked. When all weights are
        // 0, draw and total are both 0 and the loop ends without a pick.
        if (draw < total) {
            return agent;
        }
    }
    return nullptr;
}

float PickAgentByThreatInAgentSetActionNode::Weight(const GridPoint& point, int row) const
{
    static constexpr std::array LINE_IDS{ConstantsIdHelper::GRID_THREAT_LINE_1, ConstantsIdHelper::GRID_THREAT_LINE_2,
                                         ConstantsIdHelper::GRID_THREAT_LINE_3};
    static constexpr std::array ROW_IDS{ConstantsIdHelper::GRID_THREAT_ROW_SAME,
                                        ConstantsIdHelper::GRID_THREAT_ROW_NEAR,
                                        ConstantsIdHelper::GRID_THREAT_ROW_FAR};
    const int distance = std::abs(point.row - row);
    // Guards both array accesses below: lines count from 1 and indexes from 0, and a distance of 3
    // or more has no factor. Such agents weigh 0 and stay in the list without a chance.
    if (point.line < 1 || point.line > Count(LINE_IDS) || distance >= Count(ROW_IDS)) {
        return 0;
    }
    const ConstantsConfigModel::Table& constants = _constants->constantsById;
    return constants.At(static_cast<uint32_t>(LINE_IDS[point.line - 1])) *
           constants.At(static_cast<uint32_t>(ROW_IDS[distance]));
}

} // namespace Halberd
