/*
 * Gives, removes, copies and looks up buffs for behaviour tree nodes, and handles two neighbours
 * of theirs, damage reflection and status immunity. The nodes read their parameters, stop if these
 * are invalid, and then work on the modules of the target agents, mostly the StatModule. Nodes
 * whose effect must not outlive the tree bind to its interruption and end in Start, and undo the
 * effect from there. For buffs, that undo depends on the id that Complete wrote to output 0.
 * Copying from the log instead keeps its progress per agent, so that each pass starts where the
 * last one stopped.
 */
#include "game/battle/nodes/combat/BuffNodes.h"

#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/grids/GridsConfigModel.h"
#include "game/data/symbols/EnumSymbols.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;

/// The stat that a bonus names, in any case, if it names one.
std::optional<StatType> StatOfBonus(const BonusConfig& bonus)
{
    return TryParseEnum<StatType>(bonus.stat, LetterCase::IGNORE);
}

} // namespace

void AddBuffActionNode::Start()
{
    // Interrupt and Terminate take the buff back, and these two bindings tie them to the tree.
    // They are made before Complete hands anything out.
    BindTreeInteruption();
    BindTreeTerminate();
}

bool AddBuffActionNode::Complete()
{
    const float flatValue = NumberParameter(2);
    const float percentValue = NumberParameter(3);
    const bool isRemovable = Parameter<bool>(4);
    const bool isDuplicable = Parameter<bool>(5);
    const float duration = NumberParameter(6);
    const auto stat = static_cast<int>(EnumParameter<StatType>(*this, 1));
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    const int givenId = HasParameter<int>(10) ? Parameter<int>(10) : 0;
    // An id of 0 counts as none given, so parameter 10 at 0 draws a new id just as an absent one
    // does. All targets share the one id, which lets a single output identify the buff on each of
    // them. The id is drawn before the validity check, so a rejected activation may use one up.
    const int buffId = givenId != 0 ? givenId : Buff::GetNextId();
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return true;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        // The call is virtual: in a debuff node it lands in the override that negates the values
        // and replaces the last argument with false.
        AddBuffToAgent(*target, buffId, stat, flatValue, percentValue, duration, isRemovable, isDuplicable, true);
    }
    // RemoveGivenBuffs reads the id back from this output. It is written even if no distributor
    // was found for a target.
    SetOutput<int>(0, buffId);
    return true;
}

void AddBuffActionNode::AddBuffToAgent(Quillon::Agent& agent, int buffId, int buffStatIndex, float statFlatValue,
                                       float statPercentValue, float duration, bool isRemovable, bool isDuplicable,
                                       bool isBuff)
{
    // Looked up per target, because a referee's distributor changes with the target. A target
    // without one is passed over, and the node doesn't fail.
    const Ref<AbilityModule> distributor = DistributorFor(agent);
    if (!distributor) {
        return;
    }
    const int requestId = HasParameter<int>(7) ? Parameter<int>(7) : StatModule::NO_REQUEST_ID;
    const bool bypassFeedback = HasParameter<bool>(8) && Parameter<bool>(8);
    const bool hideInHealthbar = HasParameter<bool>(9) && Parameter<bool>(9);
    // The request that a referee makes carries no request id, so parameter 7 has no effect on this
    // path.
    if (CurrentAgent().jobName == JobHelper::REFEREE) {
        distributor->AddBuffRequest(agent, buffId, buffStatIndex, isRemovable, isDuplicable, isBuff, statFlatValue,
                                    statPercentValue, duration, bypassFeedback, hideInHealthbar);
    } else {
        distributor->AddBuff(requestId, agent, buffId, buffStatIndex, isRemovable, isDuplicable, isBuff, statFlatValue,
                             statPercentValue, duration, bypassFeedback, hideInHealthbar);
    }
}

// Chooses by the running agent's job: a deployed agent uses its parent's ability module, a referee
// the target's, and other agents their own. Null means that the target gets no buff.
Ref<AbilityModule> AddBuffActionNode::DistributorFor(Quillon::Agent& target)
{
    Quillon::Agent& runner = CurrentAgent();
    if (runner.jobName == JobHelper::DEPLOYED) {
        // A deployed agent hands its buffs out through the soldier that put it down.
        const Ref<FamilyModule> family = runner.GetModule<FamilyModule>();
        return family ? GetModuleFromAgent<AbilityModule>(family->Parent().Get()) : nullptr;
    }
    if (runner.jobName == JobHelper::REFEREE) {
        return GetModuleFromAgent<AbilityModule>(&target);
    }
    return GetModuleFromAgent<AbilityModule>(&runner);
}

void AddBuffActionNode::RemoveGivenBuffs()
{
    // The tree may stop before Complete has written the id, or its file may declare no output. In
    // both cases there is no id to remove.
    if (!OutputExist(0) || !HasData<int>(GetOutputSymbol(0))) {
        return;
    }
    const int buffId = AccessData<int>(GetOutputSymbol(0));
    // The targets are resolved afresh from parameter 0 rather than remembered, so the removal
    // reaches the agents it yields now. Resolving them can fail the node, hence the check that
    // follows.
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    if (HasFailed()) {
        return;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        if (const Ref<StatModule> stats = target->GetModule<StatModule>()) {
            // With false, the removal doesn't count as a natural end, as when parameter 4 of the
            // remove node is false.
            stats->RemoveBuff(buffId, false);
        }
    }
}

void AddDebuffActionNode::AddBuffToAgent(Quillon::Agent& agent, int buffId, int buffStatIndex, float statFlatValue,
                                         float statPercentValue, float duration, bool isRemovable, bool isDuplicable,
                                         bool /*isBuff*/)
{
    // A flat value of 15 and a share of 0.2 go on as -15 and -0.2. The rest of the path, including
    // the choice of distributor, is the base node's.
    AddBuffActionNode::AddBuffToAgent(agent, buffId, buffStatIndex, -statFlatValue, -statPercentValue, duration,
                                      isRemovable, isDuplicable, false);
}

bool RemoveBuffOrDebuffActionNode::Complete()
{
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    // The optional keeps an absent id apart from every real value, 0 included.
    const std::optional<int> buffId = HasParameter<int>(1) ? std::optional(Parameter<int>(1)) : std::nullopt;
    const bool removeBuffs = HasParameter<bool>(2) && Parameter<bool>(2);
    const bool removeDebuffs = HasParameter<bool>(3) && Parameter<bool>(3);
    const bool isNotADispel = HasParameter<bool>(4) && Parameter<bool>(4);
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return true;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(target.Get());
        if (!stats) {
            continue;
        }
        // The three removals are independent and may all run for one target. The natural end flag
        // reaches only the removal by id.
        if (buffId) {
            stats->RemoveBuff(*buffId, isNotADispel);
        }
        if (removeBuffs) {
            stats->RemoveBuffs();
        }
        if (removeDebuffs) {
            stats->RemoveDebuffs();
        }
    }
    return true;
}

void CopyBuffsFromLogsActionNode::SetParams()
{
    // Without parameter 0, the running agent's own team.
    const Quillon::Team* team = CurrentAgent().team.Get();
    // This default has to come before the base SetParams, as setting it afterwards would overwrite
    // a team name stored there.
    _targetedTeamName = team ? team->name : std::string();
    AbstractLogActionNode::SetParams();
    // Parameter 1 has three states: true, false and absent. The reset makes absent mean both
    // kinds, whatever the last activation asked for.
    _buffType = BuffKind::ALL;
    if (HasParameter<bool>(1)) {
        _buffType = Parameter<bool>(1) ? BuffKind::BUFF : BuffKind::DEBUFF;
    }
}

bool CopyBuffsFromLogsActionNode::Complete()
{
    Quillon::Agent& agent = CurrentAgent();
    if (const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(&agent)) {
        Copy(agent, *stats);
    }
    return true;
}

void CopyBuffsFromLogsActionNode::Copy(Quillon::Agent& agent, StatModule& stats)
{
    // The threshold stays fixed during the pass while newIndex rises. With a threshold of 12 and
    // entries 12, 15 and 18, the pass considers 18 and 15, skips 12 and stores 18. As the walk
    // goes from newest to oldest, comparing with the rising value would shut out 15.
    const uint32_t copyIndex = _agentIdToCopyIndex.For(agent);
    uint32_t newIndex = copyIndex;
    // The log files a buff under its kind and its team; the team's entries are those of the targeted side.
    const int teamClassifier =
        _targetedTeamName == TeamHelper::BLUE ? LoggerClassifierMask::BLUE : LoggerClassifierMask::RED;
    const Entries entries = _logs;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto* log = Cast<BuffLog>(entry->Get());
        // Entries dropped here don't move the index. The list of copied ids is needed beside
        // HasBuff because a copy gets an id of its own, so HasBuff can't recognise the original by
        // it.
        if (!log || !log->HasClassifier(teamClassifier) || log->isStashed ||
            Contains(stats.copiedBuffIds, log->buffId) || stats.HasBuff(log->buffId)) {
            continue;
        }
        // Raised before the remaining tests, so an entry that they refuse, for instance for its
        // kind, still counts as seen and isn't considered by this node for this agent again.
        newIndex = std::max(newIndex, log->id);
        const Ref<StatModule> sourceStats = GetModuleFromAgentId<StatModule>(log->sourceId);
        // The log supplies only the ids; the values come from the live buff, so one that its
        // holder has since lost can't be copied.
        const Ref<Buff>* source = sourceStats ? sourceStats->BuffIdToBuff().Find(log->buffId) : nullptr;
        if (!source || log->id <= copyIndex || log->sourceId == agent.id || !IsOfKind(**source) ||
            !(*source)->isDuplicable) {
            continue;
        }
        const Buff& buff = **source;
        // Recorded at once, so that an older entry for the same buff later in this pass is
        // skipped.
        stats.copiedBuffIds.push_back(log->buffId);
        // The copy has a new id and is marked as not duplicable, which keeps it from being copied
        // in turn. Stat, values, kind and removability follow the original.
        const StatModule::BuffRequest request(&agent, Buff::GetNextId(), buff.StatIndex(), buff.isRemovable, false,
                                              !buff.IsDebuff(), false, buff.statFlatValue, buff.statPercentValue,
                                              buff.Duration(), false);
        stats.ApplyBuffRequest(request);
        stats.AddBuffRequest(request);
    }
    _agentIdToCopyIndex.For(agent) = newIndex;
}

bool CopyBuffsFromLogsActionNode::IsOfKind(const Buff& buff) const
{
    switch (_buffType) {
    case BuffKind::ALL:
        return true;
    case BuffKind::BUFF:
        return !buff.IsDebuff();
    case BuffKind::DEBUFF:
        return buff.IsDebuff();
    }
    return false;
}

// Follows a chain from the target's slot to the battle's grid, the slot's bonus id, the bonus and
// its stat. A broken link fails the node, and the outputs are written only after the last one, so
// a failure never leaves one output set without the other.
bool GetGridBuffInfoActionNode::Complete()
{
    const Ref<Quillon::Agent> target = Parameter<Quillon::Agent>(0);
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return true;
    }
    const Ref<Quillon::BlackboardModule> blackboard = GetModuleFromAgent<Quillon::BlackboardModule>(target.Get());
    if (!blackboard) {
        LiveLogger::LogError("Can't find a BlackboardModule for " + CurrentAgent().Name());
        Fail();
        return true;
    }
    int position[2] = {};
    // The order of the keys fixes the meaning of the positions: index 0 is the row and index 1 the
    // line, as the structured binding below unpacks them.
    const char* keys[2] = {BlackboardHelper::GRID_ROW, BlackboardHelper::GRID_LINE};
    for (int index = 0; index < 2; ++index) {
        if (!blackboard->data->ContainKey<int>(keys[index])) {
            LiveLogger::LogError(target->Name() + " can't find blackboard key " + keys[index]);
            Fail();
            return true;
        }
        position[index] = blackboard->data->Get<int>(keys[index]);
    }
    const auto [row, line] = position;

    const Handle<BattleModel> battle = GetTesselModel<BattleModel>(this);
    const std::string gridId = battle && battle->CurrentConfig() ? battle->CurrentConfig()->gridId : "";
    const Handle<GridsConfigModel> grids = Vantor::GameAccessor::GetModel<GridsConfigModel>();
    const Ref<GridConfig>* grid = grids ? grids->idToGridConfig.Find(gridId) : nullptr;
    if (!grid) {
        LiveLogger::LogError("Cannot get grid config data for agent " + target->Name() + " of team " +
                             target->teamName + " using grid id " + gridId);
        Fail();
        return true;
    }
    // The line goes before the row here, the reverse of the order in which they were read. A slot
    // without a bonus fails without an error in the log, unlike the other failures below.
    const std::string bonusId = (*grid)->GetBonusIdBySlot(target->teamName, line, row);
    if (bonusId.empty()) {
        Fail();
        return true;
    }
    const BonusConfig* bonus = grids->idToBonus.Find(bonusId);
    if (!bonus) {
        LiveLogger::LogError("Cannot get grid bonus data for agent " + target->Name() + " of team " + target->teamName +
                             " using grid bonus id " + bonusId);
        Fail();
        return true;
    }
    // The configuration is expected to name a stat; a bonus that names none is refused rather than guessed.
    const std::optional<StatType> stat = StatOfBonus(*bonus);
    if (!stat) {
        LiveLogger::LogError("Grid bonus " + bonusId + " names no stat: " + bonus->stat);
        Fail();
        return true;
    }
    SetOutput<Quillon::AbstractEnumSymbol>(0, New<StatSymbolEnum>(*stat));
    SetOutput<float>(1, bonus->value);
    return true;
}

bool RemoveGridBuffActionNode::Complete()
{
    const Ref<Quillon::Agent> target = Parameter<Quillon::Agent>(0);
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return true;
    }
    const Ref<Quillon::BlackboardModule> blackboard = GetModuleFromAgent<Quillon::BlackboardModule>(target.Get());
    if (!blackboard || !blackboard->data->ContainKey<int>(BlackboardHelper::GRID_BUFF_ID)) {
        return true;
    }
    // The result depends on the blackboard key, not on this lookup: a target that has the key but
    // no StatModule ends in the same failure.
    if (const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(target.Get())) {
        stats->RemoveBuff(blackboard->data->Get<int>(BlackboardHelper::GRID_BUFF_ID), false);
    }
    // The trees rely on this failure to run the rest of their list only when no grid buff was in place.
    Fail();
    return true;
}

void AddDamageReflectionActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
    const Quillon::AgentList targets = NodeParameters::WholeListParameter(*this, 0);
    _duration = NumberParameter(1);
    _percentage = NumberParameter(2);
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        // Reflection belongs to SoldierHealthModule, so targets with another kind of health module
        // are passed over without failing the node.
        if (const auto health = Cast<SoldierHealthModule>(GetModuleFromAgent<HealthModule>(target.Get()).Get())) {
            health->AddDamageReflection(_duration, _percentage);
        }
    }
}

// Reads the list from parameter 0 again, as Start keeps only the duration and the share.
void AddDamageReflectionActionNode::StopReflections()
{
    for (const Ref<Quillon::Agent>& target : NodeParameters::WholeListParameter(*this, 0)) {
        if (const auto health = Cast<SoldierHealthModule>(GetModuleFromAgent<HealthModule>(target.Get()).Get())) {
            health->StopDamageReflection();
        }
    }
}

bool IsImmuneToStatusNode::Complete()
{
    const Ref<Quillon::Agent> target = Parameter<Quillon::Agent>(0);
    // Only the soldier is checked here. If parameter 1 yields no status, the node succeeds, as it
    // does for a soldier that isn't immune.
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    const std::optional<StatusKind> status = NodeParameters::Enum<StatusKind>(*this, 1);
    const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(target.Get());
    // Without stats a soldier has no immunity either.
    if (status && stats && stats->IsImmuneToStatus(*status)) {
        Fail();
    }
    return true;
}

} // namespace Halberd
