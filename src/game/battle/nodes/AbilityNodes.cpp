/*
 * Runs the work of the ability nodes in a behaviour tree: start, channel, pause, cancel or query
 * abilities. A node reads its parameters, finds the AbilityModule of the running agent or of its
 * targets, and forwards the request; unreadable input ends in a console warning. Nodes that wait
 * keep their progress per agent, since one node can serve several agents, and callbacks must find
 * the right agent themselves. The log nodes at the end take no target agent: they walk the
 * battle's history from the newest entry and find the soldiers through it.
 */
#include "game/battle/nodes/AbilityNodes.h"

#include "ai/runtime/agents/AgentExtension.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "base/log/Console.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/nodes/AgentOperands.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle/AbilityModel.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

namespace {

using Quillon::WarnOn;

// Gives an empty name for a parameter the piece does not have, so a warning text can be built
// whatever the node was given.
std::string SymbolName(Quillon::TreePiece& piece, int index)
{
    return piece.ParametersExist(index) ? piece.GetParametersSymbol(index).name : "";
}

// For a type name "X" and a first symbol "y" this gives "X param y". The fixed middle part means
// that the result is never empty, and ApplyToTargetModules relies on that.
std::string ParamSubject(Quillon::TreePiece& piece)
{
    return piece.TypeName() + " param " + SymbolName(piece, 0);
}

/// What the warning names when one of the first two parameters could not be read.
std::string PairSubject(Quillon::TreePiece& piece)
{
    return ParamSubject(piece) + " or " + SymbolName(piece, 1);
}

/// The ability's tree name of parameter 0, empty when it holds none.
std::string NameParameter(Quillon::TreePiece& piece)
{
    return piece.HasParameter<std::string>(0) ? piece.Parameter<std::string>(0) : std::string();
}

/// The ability's tree name of parameter 0, or empty after the warning of an empty name.
std::string AbilityName(Quillon::TreePiece& piece, const Quillon::Agent& agent)
{
    std::string name = NameParameter(piece);
    if (name.empty()) {
        Console::Warning("BT Name cannot be null or empty. " + Quillon::AgentExtension::LogRunningBTNames(agent));
    }
    return name;
}

// A missing optional number becomes the fallback and does not fail the node.
float NumberOr(Quillon::TreePiece& piece, int index, float fallback)
{
    return NodeParameters::HasNumber(piece, index) ? piece.NumberParameter(index) : fallback;
}

} // namespace

// Both bindings are needed: they are what leads to Interrupt and Terminate, and through them to
// the cooldown's restart when the tree stops either way.
void StartAbilityActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

// The name is checked before the module, so an empty name gets its own warning even for an agent
// without abilities.
bool StartAbilityActionNode::Complete()
{
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(&CurrentAgent());
    const std::string name = AbilityName(*this, CurrentAgent());
    if (name.empty()) {
        return false;
    }
    if (!abilities) {
        FailInvalidAgent(WarnOn::CONSOLE);
        return false;
    }
    abilities->Start(name);
    return true;
}

// Runs while the tree is being stopped, so a missing agent, module or name is passed over in
// silence. It reads the name through NameParameter because Complete has already warned of an empty
// one.
void StartAbilityActionNode::RestartCooldown()
{
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(FindCurrentAgent());
    const std::string name = NameParameter(*this);
    if (abilities && !name.empty()) {
        abilities->RestartCooldown(name);
    }
}

bool EndAbilityActionNode::Complete()
{
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(&CurrentAgent());
    const std::string name = AbilityName(*this, CurrentAgent());
    if (name.empty()) {
        return false;
    }
    if (!abilities) {
        FailInvalidAgent(WarnOn::CONSOLE);
        return false;
    }
    // Ending an ability is the same module call that StartAbilityActionNode makes when its tree is
    // stopped.
    abilities->RestartCooldown(name);
    return true;
}

void ChannelAbilityActionNode::Start()
{
    BindTreeInteruption();
    Quillon::Agent& agent = CurrentAgent();
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(&agent);
    if (!abilities) {
        FailInvalidAgent(WarnOn::CONSOLE);
        return;
    }
    // Clears what an earlier run left for this agent; otherwise Complete would succeed at once on
    // the old result.
    _agentIdToCompletion.Current() = false;
    if (HasParameter<bool>(1) && Parameter<bool>(1)) {
        _agentIdToCompletion.Current() = true;
    } else {
        // Bound before the channel is requested below, so an end raised during that very call is
        // still noticed.
        abilities->abilityChannelEnded.Bind({this, &ChannelAbilityActionNode::OnChannelEnded});
    }
    const std::string name = AbilityName(*this, agent);
    if (!name.empty()) {
        abilities->ChannelByBTName(name);
    }
}

// The signal comes from the module, at a time when another agent may be running the tree. The
// completion is therefore stored for the module's owner and not through Current(). Unbinding first
// makes one binding serve one channel end.
void ChannelAbilityActionNode::OnChannelEnded(AbilityModule& module, const AbilityConfig&)
{
    module.abilityChannelEnded.Unbind({this, &ChannelAbilityActionNode::OnChannelEnded});
    if (module.owner) {
        _agentIdToCompletion.For(*module.owner) = true;
    }
}

void ChannelAbilityActionNode::Interrupt()
{
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(&CurrentAgent());
    if (!abilities) {
        return;
    }
    // Unbound before the interruption, so that a channel end raised by it does not mark the agent
    // as completed.
    abilities->abilityChannelEnded.Unbind({this, &ChannelAbilityActionNode::OnChannelEnded});
    abilities->Interrupt(NameParameter(*this));
}

void WaitAbilityDurationActionNode::Start()
{
    BindTreeInteruption();
    Quillon::Agent& agent = CurrentAgent();
    const std::string name = Parameter<std::string>(0);
    // Checked after the read above, because reading is what shows whether the parameter is valid;
    // the name is not used before this point.
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return;
    }
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(&agent);
    if (!abilities) {
        FailInvalidAgent(WarnOn::CONSOLE);
        return;
    }
    const float duration = abilities->GetAbilityDuration(name);
    Ref<Quillon::Timer>& timer = _agentIdToTimer.Current();
    // One timer per agent, created on the first wait and used again later. The id keeps the names
    // apart: agent 7 gets "WaitAbilityDurationNode_7".
    if (!timer) {
        timer = New<Quillon::Timer>(TIMER_NAME + std::to_string(agent.id), duration, false, agent.GetEnvironment());
    }
    const Ref<Quillon::Timer> started = timer;
    // Starting brings back the first duration, so the new one is set afterwards.
    started->Start();
    started->SetTime(duration);
    started->stopped.Bind({this, &WaitAbilityDurationActionNode::OnAbilityDurationEnded});
    _agentIdToCompletion.Current() = false;
}

// The signal carries only the timer, so the agent is found by comparing timer identity. Current()
// would not do here, as the timer ends outside the agent's own run of the tree.
void WaitAbilityDurationActionNode::OnAbilityDurationEnded(Quillon::Timer& timer)
{
    for (const auto& [agentId, agentTimer] : _agentIdToTimer) {
        if (agentTimer.Get() == &timer) {
            timer.stopped.Unbind({this, &WaitAbilityDurationActionNode::OnAbilityDurationEnded});
            _agentIdToCompletion.GetOrAdd(agentId) = true;
            return;
        }
    }
}

void WaitAbilityDurationActionNode::Interrupt()
{
    // Find does not create an entry, so an agent interrupted before it ever had a timer is simply
    // skipped. The timer itself runs on; only its end is no longer heard.
    if (const Ref<Quillon::Timer>* timer = _agentIdToTimer.Find(CurrentAgent().id)) {
        (*timer)->stopped.Unbind({this, &WaitAbilityDurationActionNode::OnAbilityDurationEnded});
    }
}

void WaitAbilityDurationActionNode::OnDispose()
{
    // The timers outlive a single run of the tree, so they are cleaned up here with the node.
    for (const Ref<Quillon::Timer>& timer : _agentIdToTimer.Values()) {
        timer->CleanUp();
    }
}

bool ReloadAbilityActionNode::Complete()
{
    const Ref<Quillon::Agent> target = Parameter<Quillon::Agent>(0);
    const std::string name = Parameter<std::string>(1);
    // An unreadable parameter, an empty agent and an agent without a body all end in the same
    // warning, which names both parameters.
    if (HasFailed() || !target || !target->HasBody()) {
        FailAsInvalid(PairSubject(*this), WarnOn::CONSOLE);
        return false;
    }
    // A valid target without an ability module is no error: there is nothing to reload and the
    // node still completes.
    if (const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(target.Get())) {
        abilities->EndCooldown(name, false);
    }
    return true;
}

bool AddAbilityChargeActionNode::Complete()
{
    // The list is a member filled by ApplyAction, so it must be emptied first, or the output would
    // also hold agents of an earlier run.
    _agentsChargeCompleted.clear();
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    if (HasFailed()) {
        FailAsInvalid(PairSubject(*this), WarnOn::CONSOLE);
        return false;
    }
    // Without these parameters both deltas are 0, which asks for no change.
    const float deltaChargePercent = NumberOr(*this, 1, 0);
    const float deltaCharge = NumberOr(*this, 2, 0);
    for (const Ref<Quillon::Agent>& target : targets) {
        const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(target.Get());
        // Whether there is an active ability is asked before its state. Targets that are not
        // cooling down are skipped, so an ability that is ready or running is not touched and does
        // not count as completed by this node.
        if (!abilities || !abilities->GetAbilityByMode(AbilityMode::ACTIVE) ||
            abilities->GetAbilityState(AbilityMode::ACTIVE) != AbilityState::COOLINGDOWN) {
            continue;
        }
        ApplyAction(*abilities, deltaChargePercent, deltaCharge);
    }
    if (OutputExist(0)) {
        // Written even when no cooldown ended, so that the tree reads an empty set and not the
        // result of an earlier run. The set is built from the list's content at this moment.
        SetOutput<Quillon::AgentSet>(0, New<Quillon::AgentSet>(_agentsChargeCompleted));
    }
    return true;
}

// The time left is read after the change, so an agent is listed only if its cooldown has nothing
// left once the charge is added. With 3 seconds left, adding 2 leaves it out and adding 3 puts it
// in.
void AddAbilityChargeActionNode::ApplyAction(AbilityModule& module, float deltaChargePercent, float deltaCharge)
{
    module.ChangeActiveAbilityCurrentTime(deltaChargePercent, deltaCharge);
    if (module.GetAbilityTimeLeft(AbilityMode::ACTIVE) <= 0) {
        _agentsChargeCompleted.push_back(module.owner.Get());
    }
}

// Shares the target loop of the base class and changes only this step. It does not add to the
// completed list, which therefore stays as empty as Complete made it.
void RemoveAbilityChargeActionNode::ApplyAction(AbilityModule& module, float deltaChargePercent, float)
{
    module.ChangeActiveAbilityCurrentTime(-deltaChargePercent, 0);
}

bool ForceWaitChannelActionNode::Complete()
{
    const Quillon::AgentList targets = AgentsParameter(*this, 0);
    if (HasFailed()) {
        FailAsInvalid(ParamSubject(*this), WarnOn::CONSOLE);
        return false;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        if (const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(target.Get())) {
            abilities->ForceWaitForChannel();
        }
    }
    return true;
}

namespace {

/// The ability modules of parameter 0: each valid member of a set, or one agent, by default the running agent. Empty,
/// with what the warning names, when the parameter cannot be read or its agent is not valid.
std::optional<std::vector<Handle<AbilityModule>>> TargetModules(Quillon::TreePiece& piece, std::string& invalidSubject)
{
    std::vector<Handle<AbilityModule>> modules;
    // A set is tried before a single agent. Its invalid members are left out without a warning, so
    // a set with no usable member gives an empty list, which is a success, and not nullopt, which
    // is a failure.
    if (piece.HasParameter<Quillon::AgentSet>(0)) {
        const Ref<Quillon::AgentSet> set = piece.Parameter<Quillon::AgentSet>(0);
        if (!set) {
            invalidSubject = ParamSubject(piece);
            return std::nullopt;
        }
        for (const Ref<Quillon::Agent>& agent : set->Matches()) {
            const Ref<AbilityModule> module = agent && agent->HasBody() ? agent->GetModule<AbilityModule>() : nullptr;
            if (module) {
                modules.emplace_back(module.Get());
            }
        }
        return modules;
    }
    // The running agent is only the default: a parameter that holds an agent but gives none fails
    // below and does not fall back to it.
    Ref<Quillon::Agent> target = piece.FindCurrentAgent();
    if (piece.HasParameter<Quillon::Agent>(0)) {
        target = piece.Parameter<Quillon::Agent>(0);
        if (!target) {
            invalidSubject = ParamSubject(piece);
            return std::nullopt;
        }
    }
    // Also covers the default, when there is no running agent or it has no body. Each path that
    // returns nullopt sets a subject that is not empty, since the callers recognise a failure by
    // that text.
    if (!target || !target->HasBody()) {
        invalidSubject = "Nodes target param";
        return std::nullopt;
    }
    if (const Ref<AbilityModule> module = target->GetModule<AbilityModule>()) {
        modules.emplace_back(module.Get());
    }
    return modules;
}

/// Keeps the ability modules of parameter 0 in `kept` and applies `action` to each. Gives what the warning names when
/// they cannot be read, and nothing otherwise.
std::string ApplyToTargetModules(Quillon::TreePiece& piece, std::vector<Handle<AbilityModule>>& kept,
                                 void (AbilityModule::*action)())
{
    // Cleared before anything is read, so after a failure no modules of an earlier run remain for
    // ResumePaused to act on.
    kept.clear();
    std::string invalidSubject;
    std::optional<std::vector<Handle<AbilityModule>>> modules = TargetModules(piece, invalidSubject);
    if (!modules) {
        return invalidSubject;
    }
    kept = std::move(*modules);
    // Loops over a copy, because an action may set off a tree change that empties or replaces
    // `kept` meanwhile. The handles are tested one by one, as an earlier action may have ended a
    // later module.
    for (const Handle<AbilityModule>& module : std::vector(kept)) {
        if (module) {
            (module.Get()->*action)();
        }
    }
    return {};
}

} // namespace

// Both ways of stopping the tree must reach ResumePaused, or the modules would stay paused after
// it.
void PauseAbilityModuleActionNode::Start()
{
    BindTreeInteruption();
    BindTreeTerminate();
}

bool PauseAbilityModuleActionNode::Complete()
{
    const std::string invalidSubject =
        ApplyToTargetModules(*this, _agentIdToTargetAgents.Current(), &AbilityModule::Pause);
    if (!invalidSubject.empty()) {
        FailAsInvalid(invalidSubject, WarnOn::CONSOLE);
        return false;
    }
    return true;
}

// Undoes the running agent's latest pause. An agent that has not reached Complete has no entry,
// and nothing happens.
void PauseAbilityModuleActionNode::ResumePaused()
{
    std::vector<Handle<AbilityModule>>* paused = _agentIdToTargetAgents.Find(CurrentAgent().id);
    if (!paused) {
        return;
    }
    // The list is taken out before the first Resume, so a second or nested call finds it empty and
    // does not resume the same modules again.
    const std::vector<Handle<AbilityModule>> modules = std::exchange(*paused, {});
    for (const Handle<AbilityModule>& module : modules) {
        // The module may be gone by now, or already resumed by a ResumeAbilityModuleActionNode,
        // which does not touch this list.
        if (module && module->modulePaused) {
            module->Resume();
        }
    }
}

bool ResumeAbilityModuleActionNode::Complete()
{
    const std::string invalidSubject =
        ApplyToTargetModules(*this, _agentIdToTargetAgents.Current(), &AbilityModule::Resume);
    if (!invalidSubject.empty()) {
        FailAsInvalid(invalidSubject, WarnOn::CONSOLE);
        return false;
    }
    return true;
}

bool IsAgentActiveAbilityTypeActionNode::Complete()
{
    const std::optional<AbilityType> type = NodeParameters::Enum<AbilityType>(*this, 0);
    const Ref<Quillon::Agent> target = TargetOrSelf(1);
    if (HasFailed()) {
        FailAsInvalid(PairSubject(*this), WarnOn::CONSOLE);
        return false;
    }
    // Only a parameter that could not be read fails the node; otherwise it waits.
    if (!type || !target || !target->HasBody()) {
        WarnInvalid(PairSubject(*this), WarnOn::CONSOLE);
        return false;
    }
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(target.Get());
    // No module and no active ability both give null here, and the node then fails just as for a
    // different type.
    const AbilityConfig* active = abilities ? abilities->GetAbilityConfigByMode(AbilityMode::ACTIVE) : nullptr;
    if (!active || active->type != *type) {
        Fail();
    }
    return true;
}

bool GetCurrentCooldownActionNode::Complete()
{
    const Ref<Quillon::Agent> target = TargetOrSelf(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(target.Get());
    float percent = 0;
    // A soldier without active ability, or one whose cooldown lasts no time, has nothing elapsed.
    if (abilities && abilities->GetAbilityByMode(AbilityMode::ACTIVE)) {
        // With 3 seconds elapsed of 12 the output is 25. The test for a positive duration also
        // prevents a division by zero, and the output is then 0.
        const float duration = abilities->GetAbilityTimerDuration(AbilityMode::ACTIVE);
        if (duration > 0) {
            percent = abilities->GetAbilityCurrentTime(AbilityMode::ACTIVE) / duration * 100;
        }
    }
    SetOutput<float>(0, percent);
    return true;
}

// A state that cannot be read leaves `_state` as it was, at first COOLINGDOWN.
void FilterAgentsByActiveAbilityStateActionNode::SetParams()
{
    if (const std::optional<AbilityState> state = NodeParameters::Enum<AbilityState>(*this, 1)) {
        _state = *state;
    }
}

// Agents without the module or without an active ability are filtered out, whatever state is asked
// for.
bool FilterAgentsByActiveAbilityStateActionNode::IsValid(AbilityModule* module)
{
    return module && module->GetAbilityByMode(AbilityMode::ACTIVE) &&
           module->GetAbilityState(AbilityMode::ACTIVE) == _state;
}

bool SetAbilityTargetActionNode::Complete()
{
    // A parameter that holds no agents completes the node quietly; only one that holds them but
    // cannot be read gives a warning.
    if (!HoldsAgents(*this, 0)) {
        return true;
    }
    const Quillon::AgentList targets = NodeParameters::WholeListParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    Quillon::Agent& caster = CurrentAgent();
    const Ref<AbilityModule> abilities = GetModuleFromAgent<AbilityModule>(&caster);
    const AbilityConfig* active = abilities ? abilities->GetAbilityConfigByMode(AbilityMode::ACTIVE) : nullptr;
    if (!active) {
        return true;
    }
    for (const Ref<Quillon::Agent>& target : targets) {
        const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(target.Get());
        const Ref<FeedbackModule> feedback = GetModuleFromAgent<FeedbackModule>(target.Get());
        // The signal lives on the target's module and not on the caster's, so each target's own
        // listeners learn who aims at it and with which ability.
        if (health && health->IsAlive() && feedback) {
            feedback->abilityTargeted.Execute(caster, *active);
        }
    }
    return true;
}

bool AddManaActionNode::Complete()
{
    const float mana = NumberParameter(0);
    const bool toOwnTeam = Parameter<bool>(1);
    const Quillon::Agent& agent = CurrentAgent();
    // Turns "own or other" into a team name with one comparison. For a red agent, true compares
    // with BLUE, does not match and gives RED; false compares with RED, matches and gives BLUE.
    const std::string_view match = toOwnTeam ? TeamHelper::BLUE : TeamHelper::RED;
    const std::string_view team = agent.teamName == match ? TeamHelper::BLUE : TeamHelper::RED;
    if (const Handle<AbilityModel> model = GameAccessor::GetModel<AbilityModel>()) {
        model->AddMana(mana, team);
    }
    return true;
}

int AbstractAbilityLogActionNode::Classifier() const
{
    // Two bits joined: one for the team, one for abilities. A targeted name other than BLUE counts
    // as red.
    const int team = _targetedTeamName == TeamHelper::BLUE ? LoggerClassifierMask::BLUE : LoggerClassifierMask::RED;
    return team | LoggerClassifierMask::ABILITY;
}

Ref<AbilityModule> AbstractAbilityLogActionNode::AbilityModuleOf(Quillon::AgentId agentId)
{
    // A cached handle serves only while its module exists. Otherwise the module is looked up again
    // and the entry overwritten, so an agent without one is searched for at each call.
    if (const Handle<AbilityModule>* cached = _agentIdToAbilityModule.Find(agentId); cached && *cached) {
        return cached->Get();
    }
    const Ref<AbilityModule> module = GetModuleFromAgentId<AbilityModule>(agentId);
    _agentIdToAbilityModule.Set(agentId, module.Get());
    return module;
}

// Walks `_logs` from its end, where the newest entries are. The pointers still belong to `_logs`,
// so use the result at once and do not store it.
std::vector<const AbilityLog*> AbstractAbilityLogActionNode::NewestFirst() const
{
    std::vector<const AbilityLog*> logs;
    for (auto entry = _logs.rbegin(); entry != _logs.rend(); ++entry) {
        const auto* log = Cast<AbilityLog>(entry->Get());
        if (log && !log->isStashed) {
            logs.push_back(log);
        }
    }
    return logs;
}

bool CancelLastChannelingAbilityActionNode::Complete()
{
    for (const AbilityLog* log : NewestFirst()) {
        // Entries of soldiers that have left the world are passed over, and the search goes on to
        // older ones.
        if (log->state != AbilityState::CHANNELING || !GetLogAgent(log->sourceId)) {
            continue;
        }
        if (const Ref<AbilityModule> abilities = AbilityModuleOf(log->sourceId)) {
            abilities->Cancel(log->btName);
        }
        return true;
    }
    Fail();
    return false;
}

bool CancelTargetTeamAbilitiesActionNode::Complete()
{
    // The number of soldiers in the team is the most that can have a newest entry, so it tells the
    // loop below when to stop. Without a team it stays 0, the loop ends at once and the node
    // fails.
    int soldierCount = 0;
    if (const Quillon::Team* team = _environment ? _environment->GetTeamByName(_targetedTeamName).Get() : nullptr) {
        for (const Ref<Quillon::Agent>& agent : team->Agents()) {
            soldierCount += agent && agent->jobName == JobHelper::SOLDIER ? 1 : 0;
        }
    }
    std::vector<Quillon::AgentId> seen;
    std::vector<const AbilityLog*> kept;
    for (const AbilityLog* log : NewestFirst()) {
        if (Count(seen) >= soldierCount) {
            break;
        }
        // Only a soldier's newest entry decides. With two soldiers and the entries, newest first,
        // A ready, B channelling, A channelling, only B is kept. Soldiers that have left are not
        // added to `seen`, so they do not use up the count.
        if (Contains(seen, log->sourceId) || !GetLogAgent(log->sourceId)) {
            continue;
        }
        seen.push_back(log->sourceId);
        if (log->state == AbilityState::CHANNELING) {
            kept.push_back(log);
        }
    }
    if (kept.empty()) {
        Fail();
        return false;
    }
    // Cancelling starts after the choice is complete, so its effects on the abilities cannot
    // change who is chosen.
    for (const AbilityLog* log : kept) {
        if (const Ref<AbilityModule> abilities = AbilityModuleOf(log->sourceId)) {
            abilities->Cancel(log->btName);
        }
    }
    return true;
}

void GetLastAbilityLogActionNode::SetParams()
{
    // The base reads its own parameters first; this class adds only the state of parameter 1.
    AbstractAbilityLogActionNode::SetParams();
    _abilityStateTarget = EnumParameter<AbilityState>(*this, 1);
}

bool GetLastAbilityLogActionNode::Complete()
{
    _checkedAgentIds.clear();
    for (const AbilityLog* log : NewestFirst()) {
        if (Contains(_checkedAgentIds, log->sourceId)) {
            continue;
        }
        // The handle is kept between runs and looked up again once it is empty.
        Handle<HealthModule>& health = _agentIdToHealhModule.GetOrAdd(log->sourceId);
        if (!health) {
            health = GetModuleFromAgentId<HealthModule>(log->sourceId).Get();
        }
        if (!GetLogAgent(log->sourceId) || !health || !health->IsAlive()) {
            // Remembers only soldiers that are gone or dead, to skip the rest of their entries. A
            // living soldier whose entry does not match is not remembered, so an older entry of
            // the same soldier can still be the answer.
            _checkedAgentIds.push_back(log->sourceId);
            continue;
        }
        const Ref<AbilityModule> abilities = AbilityModuleOf(log->sourceId);
        // The entry holds only the ability's tree name, so the soldier's module is asked whether
        // that name is its active ability.
        if (!abilities || abilities->GetAbilityModeByBtName(log->btName) != AbilityMode::ACTIVE ||
            log->state != _abilityStateTarget) {
            continue;
        }
        SetOutput<Quillon::Agent>(0, GetLogAgent(log->sourceId));
        SetOutput<std::string>(1, log->btName);
        return true;
    }
    Fail();
    return false;
}

void GetLastAbilityLogActionNode::OnDispose()
{
    // The base clears its module cache; the health handles and the checked ids belong to this
    // class and are dropped here.
    AbstractAbilityLogActionNode::OnDispose();
    _agentIdToHealhModule.Clear();
    _checkedAgentIds.clear();
}

} // namespace Halberd
